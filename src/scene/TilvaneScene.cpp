#include "src/scene/TilvaneScene.h"

#include "engine/core/Scene.h"
#include "engine/core/WiringLog.h"
#include "engine/platform/Application.h"
#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/scenefile/WindowLoader.h"
#include "engine/ui/Camera.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InputManager.h"
#include "src/ads/AdSettingsLoader.h"
#include "src/profile/AppSettingsLoader.h"
#include "src/profile/RewardAddAnimation.h"
#include "src/scene/SceneComponentTypes.h"
#include "src/themes/ThemeAssets.h"
#include "src/tutorial/GamePlayUI.h"
#include "src/ui/HomeScreen.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"
namespace Tilvane {

const Engine::ComponentTypeRegistry& TilvaneScene::ComponentTypes() {
    static const Engine::ComponentTypeRegistry types = [] {
        Engine::ComponentTypeRegistry registry;
        RegisterSceneComponentTypes(registry);
        return registry;
    }();
    return types;
}

std::string TilvaneScene::Build(Engine::Scene& scene) {
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetBackgroundColor({0.051f, 0.078f, 0.192f, 1});
    // Every launch starts with the gate open, also a scripted relaunch after a game that closed it.
    InputManager::isTouchAvailable = true;
    UIController::holdLaunchPopups = false;
    UIController::holdTutorial = false;
    Engine::WiringLog::Clear();
    Engine::Application::ResetMoveTaskToBackCount();

    // The windows read the settings as they wake; a broken settings file stops the game here.
    GamePlaySettingsLoader::Result settings = GamePlaySettingsLoader::LoadShared();
    if (!settings.Ok())
        return settings.error.empty() ? "the \"GamePlaySettings\" asset could not be loaded" : settings.error;

    AppSettingsLoader::Result appSettings = AppSettingsLoader::LoadShared();
    if (!appSettings.Ok()) return appSettings.error;

    Ads::AdSettingsLoader::Result adSettings = Ads::AdSettingsLoader::LoadShared();
    if (!adSettings.Ok()) return adSettings.error;

    // Every window is painted from the theme: the theme assets are read (and their sprites generated) here,
    // so that a broken one stops the game before any window is built.
    ThemeAssets::SettingsResult themes = ThemeAssets::LoadSettings();
    if (!themes.Ok()) return themes.error;
    ThemeAssets::ThemeResult fixedTheme = ThemeAssets::LoadTheme(ThemeAssets::kDefaultThemeAsset);
    if (!fixedTheme.Ok()) return fixedTheme.error;

    Engine::WindowLoader loader(scene, ComponentTypes());
    // Templates copied at run time; their holder is never shown.
    Engine::SceneObject* templates = scene.CreateObject("Templates");
    templates->SetActive(false);
    Engine::WindowLoader::Result gems = loader.Load(RewardAddAnimation::kTemplateName, templates);
    if (!gems.Ok()) return gems.error;
    RewardAddAnimation::SetTemplate(gems.root);
    return loader.Load(kSceneFile, nullptr).error;
}

bool TilvaneScene::EnterGame(GameMode mode) {
    UIController* ui = UIController::Instance();
    GamePlayUI* game = ui ? ui->gameScreen.Get() : nullptr;
    if (!game) return false;
    UIController::holdLaunchPopups = true;
    Engine::SceneObject* home = ui->homeScreen ? ui->homeScreen->GetSceneObject() : nullptr;
    if (home && home->ActiveSelf()) UIExtentions::Deactivate(home);
    // The tutorial asked for by name is played, going on into Classic as from the home screen.
    if (mode == GameMode::Tutorial) {
        Tutorial::GamePlayUI* tutorial = ui->gameScreen_Tutorial.Get();
        if (!tutorial) return false;
        ui->cachedSelectedMode = GameMode::Classic;
        UIExtentions::Activate(tutorial->GetSceneObject(), true);
        return true;
    }
    UIController::holdTutorial = true;
    UIExtentions::Activate(game->GetSceneObject(), true);
    return game->StartGamePlay(mode);
}

}  // namespace Tilvane
