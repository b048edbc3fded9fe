/*
 * Supplies the settings window to the shared opener, or null without a controller.
 */
#include "src/ui/SettingButton.h"

#include "src/ui/UIController.h"

namespace Tilvane {

Engine::SceneObject* SettingButton::Window() const {
    UIController* ui = UIController::Instance();
    return ui ? ui->settingScreen.Get() : nullptr;
}

}  // namespace Tilvane
