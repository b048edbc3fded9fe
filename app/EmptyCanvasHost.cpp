#include "app/EmptyCanvasHost.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace App {

std::vector<std::string> EmptyCanvasHost::ModeNames() const {
    return {"Tutorial", "Classic", "Timed", "Blast", "Advance"};
}

std::string EmptyCanvasHost::Build(GameLaunch& launch) {
    Engine::SceneObject* canvas = launch.scene.CreateObject("Canvas", nullptr, true);
    // The scaler first: the canvas sizes itself from it as soon as it wakes.
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<Engine::Canvas>();
    return {};
}

}  // namespace App
