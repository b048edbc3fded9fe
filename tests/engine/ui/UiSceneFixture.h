#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Screen.h"

namespace Engine::Testing {

/// A scene laid out as the game's: camera, canvas with scaler at 1080 × 1920, and the pointer dispatcher.
struct UiScene {
    Scene scene;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    SceneObject* canvasObject = nullptr;
    std::unique_ptr<PointerDispatcher> dispatcher;

    explicit UiScene(int width = 1080, int height = 1920) {
        Screen::SetSize(width, height);
        Input::Clear();
        camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        canvasObject = scene.CreateObject("Canvas", nullptr, true);
        canvasObject->AddComponent<CanvasScaler>();
        canvas = canvasObject->AddComponent<Canvas>();
        dispatcher = std::make_unique<PointerDispatcher>(scene);
    }
    ~UiScene() {
        dispatcher.reset();
        Input::Clear();
        Screen::SetSize(1080, 1920);
    }

    /// A touch-receiving image centred at `anchored` (canvas units from the parent's centre).
    SceneObject* AddImage(const std::string& name, SceneObject* parent, Vector2 anchored, Vector2 size) {
        SceneObject* o = scene.CreateObject(name, parent ? parent : canvasObject, true);
        auto* rt = o->GetRectTransform();
        rt->SetAnchoredPosition(anchored);
        rt->SetSizeDelta(size);
        o->AddComponent<Image>();
        return o;
    }

    /// Queues a pointer event at automation coordinates (canvas units, origin top left).
    void Pointer(PointerAction action, Vector2 canvasTopLeft) {
        Input::QueuePointer(action, canvas->CanvasTopLeftToScreen(canvasTopLeft));
    }
    void Frame() { scene.RunFrame(1.0 / 60.0); }
};

}  // namespace Engine::Testing
