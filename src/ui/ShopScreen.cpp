/*
 * Fills in the video offer each time the shop is enabled and passes a press on to the ad manager.
 * It also has the controller show the gems balance while the shop is open.
 */
#include "src/ui/ShopScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/ads/AdManager.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"
#include "src/ui/UiText.h"

namespace Tilvane {

void ShopScreen::OnEnable() {
    if (UIController* ui = UIController::Instance()) ui->EnableCurrencyBalanceButton();
    UpdateShopScreen();
}

void ShopScreen::OnDisable() {
    // The delayed call is placed on the controller, not on this screen, which is itself being
    // disabled.
    if (UIController* ui = UIController::Instance()) ui->Invoke("DisableCurrencyBalanceButton", 0.1);
}

void ShopScreen::UpdateShopScreen() {
    ProfileManager* profile = ProfileManager::Instance();
    const int reward = profile ? profile->GetAppSettings().watchVideoRewardAmount : 0;
    if (txtWatchVideoReward) {
        std::string text = UiText("txtGems_FR");
        // The 3 is the length of "{0}". With a reward of 20, "+{0}" becomes "+20"; a text without
        // the placeholder is shown unchanged.
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(reward));
        txtWatchVideoReward->SetText(text);
    }
    Ads::AdManager* ads = Ads::AdManager::Instance();
    const bool ready = ads && ads->IsRewardedAvailable();
    if (btnWatchVideo) {
        btnWatchVideo->SetAlpha(ready ? 1.0f : 0.5f);
        btnWatchVideo->SetInteractable(ready);
    }
}

void ShopScreen::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

void ShopScreen::OnGetFreeGemsButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (Ads::AdManager* ads = Ads::AdManager::Instance()) ads->ShowRewardedWithTag(kFreeGemsTag);
}

}  // namespace Tilvane
