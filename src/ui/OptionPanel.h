#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

/// The home screen's row of option buttons: settings, shop, language, rating and themes.
class OptionPanel : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(OptionPanel)

    void OnSettingsButtonPressed();
    void OnShopButtonPressed();
    void OnSelectLangaugeButtonPressed();
    /// Opens the review window directly, not through the popup queue.
    void OnRateButtonPressed();
    void OnThemeButtonPressed();

    Engine::Ref<Engine::SceneObject> themeSettingButton;

private:
    static void Open(Engine::SceneObject* window);
};

}  // namespace Tilvane
