/*
 * Opens the window belonging to each option button. The handlers differ only in which UIController
 * reference they pass to Open.
 */
#include "src/ui/OptionPanel.h"

#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

namespace {

UIController* Controller() { return UIController::Instance(); }

}  // namespace

// Touch is blocked before the window is activated, so a quick second tap cannot land on the window
// just opening.
void OptionPanel::Open(Engine::SceneObject* window) {
    if (PressGuard::AdmitAndBlock()) UIExtentions::Activate(window, true);
}

void OptionPanel::OnSettingsButtonPressed() { Open(Controller()->settingScreen.Get()); }
void OptionPanel::OnShopButtonPressed() { Open(Controller()->shopScreen.Get()); }
void OptionPanel::OnSelectLangaugeButtonPressed() { Open(Controller()->lanagueSelectionScreen.Get()); }
void OptionPanel::OnRateButtonPressed() { Open(Controller()->reviewScreen.Get()); }
void OptionPanel::OnThemeButtonPressed() { Open(Controller()->selectThemeScreen.Get()); }

}  // namespace Tilvane
