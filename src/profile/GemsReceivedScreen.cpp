/*
 * Shows what a watched video pays and plays the gems flight. It credits nothing itself:
 * CurrencyManager adds the gems before it activates this window, and the label reads the same
 * setting, watchVideoRewardAmount. The balance is brought up on enabling and taken down by a
 * delayed call once the window is disabled.
 */
#include "src/profile/GemsReceivedScreen.h"

#include "engine/ui/Text.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

void GemsReceivedScreen::OnEnable() {
    ProfileManager* profile = ProfileManager::Instance();
    if (txtGemsReceived && profile)
        txtGemsReceived->SetText("+" + std::to_string(profile->GetAppSettings().watchVideoRewardAmount));
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The balance the gems fly to shows over this window.
    ui->EnableCurrencyBalanceButton();
    ui->PlayAddGemsAnimationAtPosition({0, 0, 0}, 0.2f);
}

void GemsReceivedScreen::OnDisable() {
    if (UIController* ui = UIController::Instance()) ui->Invoke("DisableCurrencyBalanceButton", 0.1);
}

void GemsReceivedScreen::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

void GemsReceivedScreen::OnOkButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
