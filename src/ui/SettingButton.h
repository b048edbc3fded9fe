#pragma once
#include "src/ui/WindowOpenerButton.h"

namespace Tilvane {

/// A button that opens the settings window from wherever it is placed.
class SettingButton : public WindowOpenerButton {
public:
    ENGINE_COMPONENT_CLONE(SettingButton)
    void OnSettingsButtonClicked() { Open(); }

    Engine::Ref<Engine::Button> btnSetting;

protected:
    Engine::Ref<Engine::Button>& OwnButton() override { return btnSetting; }
    Engine::SceneObject* Window() const override;
};

}  // namespace Tilvane
