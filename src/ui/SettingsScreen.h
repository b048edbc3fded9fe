#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The settings window: the four toggles (their own components), the language, support, privacy-policy
/// and data-settings buttons, and the app's version. Which buttons show is decided once, at its first
/// opening.
class SettingsScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(SettingsScreen)

    void OnCloseButtonPressed();
    void OnSupportButtonPressed();
    void OnPrivacyPolicyButtonPressed();
    void OnDataSettingsButtonPressed();
    void OnSelectLanguageButtonPressed();
    /// Opens `url` in the browser after 0.2 s.
    Engine::Routine NavigateToUrl(std::string url, std::string what);

    Engine::Ref<Engine::SceneObject> dataSettingsOption;
    Engine::Ref<Engine::SceneObject> supportButton;
    Engine::Ref<Engine::SceneObject> vibrationToggleButton;
    Engine::Ref<Engine::SceneObject> selectLanguageButton;
    Engine::Ref<Engine::Text> txtVersion;

    void Start() override;
};

}  // namespace Tilvane
