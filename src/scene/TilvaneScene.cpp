#include "src/scene/TilvaneScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameScreenBuilder.h"
#include "src/game/InputManager.h"
#include "src/scene/GameScreen.h"
#include "src/scene/GameScreenLayout.h"
#include "src/scene/UiBuilder.h"
#include "src/themes/ThemeManager.h"
#include "src/ui/CanvasScaleHandler.h"

namespace Tilvane {

std::string TilvaneScene::Build(Engine::Scene& scene) {
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetBackgroundColor(UiBuilder::Hex("#0d1431"));
    // Every launch starts with the gate open, also a scripted relaunch after a game that closed it.
    InputManager::isTouchAvailable = true;

    Engine::SceneObject* canvas = scene.CreateObject("Canvas", nullptr, true);
    // The scaler first: the canvas sizes itself from it as soon as it wakes.
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(GameScreenLayout::kReference);
    canvas->AddComponent<CanvasScaleHandler>();
    canvas->AddComponent<Engine::Canvas>();
    // The managers before the screens, whose parts look them up as they are made.
    GameScreenBuilder::CreateManagers(canvas);

    // Every screen is painted from the theme, so the theme assets must be readable before any is built.
    if (ThemeManager* theme = ThemeManager::Instance(); theme && !theme->LoadError().empty())
        return theme->LoadError();
    GamePlayUI* controller = GameScreen::Build(scene, canvas);
    if (controller->gamePlaySettings) return {};
    return controller->settingsError.empty() ? "the \"GamePlaySettings\" asset could not be loaded"
                                             : controller->settingsError;
}

bool TilvaneScene::EnterGame(GameMode mode) {
    GamePlayUI* controller = GamePlayUI::Instance();
    return controller && controller->StartGamePlay(mode);
}

}  // namespace Tilvane
