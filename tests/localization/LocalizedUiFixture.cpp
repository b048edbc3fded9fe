/*
 * Builds and tears down the small UI scene on which localization tests place labels and tap them.
 * The constructor resets the shared screen, input, audio and touch state before it creates the
 * camera, the canvas, the dispatcher and the managers, and the destructor puts the shared state
 * back for the next test. Tap sends pointer events through the dispatcher by way of real frames,
 * and the sounds that follow land in the recorder that Sounds empties.
 */
#include "tests/localization/LocalizedUiFixture.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/Transform.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/feedback/AudioController.h"
#include "src/feedback/UIFeedback.h"
#include "src/game/InputManager.h"

namespace Tilvane::Testing {

LocalizedUiFixture::LocalizedUiFixture() {
    Engine::Screen::SetSize(1080, 1920);
    Engine::Input::Clear();
    // The library outlives a single fixture, so the clip is added only if an earlier test has not
    // done so.
    if (!Engine::AudioLibrary::Find("button_click"))
        Engine::AudioLibrary::Add(Engine::AudioClip{"button_click", nullptr});
    Engine::AudioOutput::SetCurrent(&audio);
    InputManager::isTouchAvailable = true;

    camera = scene.CreateObject("Main Camera")->AddComponent<Engine::Camera>();
    canvasObject = scene.CreateObject("Canvas", nullptr, true);
    canvasObject->AddComponent<Engine::CanvasScaler>();
    canvas = canvasObject->AddComponent<Engine::Canvas>();
    dispatcher = std::make_unique<Engine::PointerDispatcher>(scene);
    Engine::SceneObject* managers = scene.CreateObject("Managers", canvasObject);
    managers->AddComponent<InputManager>();
    managers->AddComponent<AudioController>();
    managers->AddComponent<UIFeedback>();
}

LocalizedUiFixture::~LocalizedUiFixture() {
    // The dispatcher was built on the scene of the base fixture, so it goes first. The audio
    // output must be unset as well, because the recorder it points to dies with this object.
    dispatcher.reset();
    Engine::Input::Clear();
    Engine::AudioOutput::SetCurrent(nullptr);
    InputManager::isTouchAvailable = true;
}

Engine::Text* LocalizedUiFixture::Label(const std::string& name, const std::string& authored,
                                        Engine::SceneObject* parent, Engine::Vector2 position) {
    Engine::SceneObject* object = scene.CreateObject(name, parent ? parent : canvasObject, true);
    object->GetRectTransform()->SetAnchoredPosition(position);
    object->GetRectTransform()->SetSizeDelta({400, 100});
    auto* text = object->AddComponent<Engine::Text>();
    text->SetText(authored);
    return text;
}

// A failed ASSERT leaves only this method, not the calling test, and it needs the void return
// type. The canvas is refreshed first so that the rectangle reflects changes made since the last
// frame.
void LocalizedUiFixture::Tap(const Engine::SceneObject& target) {
    canvas->Refresh();
    auto rect = Engine::SceneInspector::CanvasRect(target);
    ASSERT_TRUE(rect) << target.Name();
    const Engine::Vector2 at = canvas->CanvasTopLeftToScreen(rect->Center());
    Engine::Input::QueuePointer(Engine::PointerAction::Down, at);
    // Press and release get a frame each, so that they are handled as two separate steps.
    Frame();
    Engine::Input::QueuePointer(Engine::PointerAction::Up, at);
    Frame();
}

std::vector<std::string> LocalizedUiFixture::Sounds() {
    std::vector<std::string> names;
    for (const auto& played : audio.Take()) names.push_back(played.name);
    return names;
}

}  // namespace Tilvane::Testing
