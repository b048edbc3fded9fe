/*
 * Runs the offer to continue a game that has just ended, pausing play on enable. A gem payment
 * schedules the rescue as a delayed call, while a rewarded video carrying the right tag rescues at
 * once. Both routes set isRescueDone, tell GamePlayUI and hide the offer, and OnDisable reads that
 * flag to decide whether play resumes. The pending call and closing_ gate the payment, video and
 * decline handlers, so a second answer finds them shut. A payment that fails is remembered, and
 * Update tries it again once the shop has closed.
 */
#include "src/game/RescueGame.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/game/GameAds.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InGameMessage.h"
#include "src/game/InputManager.h"
#include "src/localization/LocalizationExtentions.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

namespace {

/// Dims a button that cannot be used, or lights it again.
void SetUsable(Engine::Button* button, bool usable) {
    if (!button) return;
    button->SetInteractable(usable);
    const float alpha = usable ? 1.0f : 0.2f;
    // The group is preferred; the image is only the fallback, and its own red, green and blue are
    // written back so that nothing but the opacity changes.
    if (auto* group = button->GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(alpha);
    else if (auto* image = button->GetComponent<Engine::Image>())
        image->SetColor({image->GetColor().r, image->GetColor().g, image->GetColor().b, alpha});
}

}  // namespace

// Invoke, IsInvoking and CancelInvoke all address the delayed call by this string, so it has to be
// bound to the method before a payment can schedule it.
RescueGame::RescueGame() { RegisterOperation(kResumeOperation, &RescueGame::ResumeGameWithRescue); }

int RescueGame::Price() {
    ProfileManager* profile = ProfileManager::Instance();
    // Without a profile manager the price reads as 0. The setting is looked up on each call, so
    // the label and the deduction read it separately.
    return profile ? profile->GetAppSettings().rescueGameGemsAmount : 0;
}

void RescueGame::Awake() {
    if (txtRescueGemAmount) txtRescueGemAmount->SetText(std::to_string(Price()));
}

void RescueGame::SetRescueReason(GameOverReason reason) {
    // Another value leaves the title as it is.
    if (const char* tag = InGameMessage::KnownReasonTag(reason))
        Localization::LocalizationExtentions::SetTextWithTag(txtTitle.Get(), tag);
}

void RescueGame::OnEnable() {
    // Hide leaves this true; a second showing would ignore its buttons if it were not cleared
    // here.
    closing_ = false;
    if (GamePlayUI* game = GamePlayUI::Instance()) game->PauseGame();
    Engine::Ref<RescueGame> self(this);
    rewarded_ = GameAds::OnRewarded([self](const std::string& tag) {
        if (self) self->OnRewardedAdRewarded(tag);
    });
    if (UIController* ui = UIController::Instance()) ui->EnableCurrencyBalanceButton();
    // Read once, as the offer opens.
    SetUsable(BtnRescueWithAds.Get(), GameAds::IsRewardedAvailable());
}

void RescueGame::OnDisable() {
    rewarded_.Reset();
    attemptedRescueWithGems = false;
    if (UIController* ui = UIController::Instance()) ui->DisableCurrencyBalanceButton();
    // Only a rescued game resumes; after a decline the flag is false and this class leaves the
    // game paused. It is cleared after the test so that the next showing starts undecided.
    if (isRescueDone)
        if (GamePlayUI* game = GamePlayUI::Instance()) game->ResumeGame();
    isRescueDone = false;
}

bool RescueGame::PayAndSchedule() {
    CurrencyManager* currency = CurrencyManager::Instance();
    // The deduction comes first: when it fails nothing is scheduled, and the false result sends
    // the gem button's handler to the shop.
    if (!currency || !currency->DeductGems(Price())) return false;
    if (UIController* ui = UIController::Instance())
        if (gemsIcon) ui->PlayDeductGemsAnimation(gemsIcon->Position(), 0.1f);
    // From here IsRescuePending is true. A second tap half a second later finds the call still
    // waiting and returns before it can deduct again.
    Invoke(kResumeOperation, kRescueDelay);
    return true;
}

void RescueGame::OnContinueWithGemsButtonPressed() {
    if (!PressGuard::Admit() || IsRescuePending() || closing_) return;
    if (PayAndSchedule()) return;
    attemptedRescueWithGems = true;
    // The shop opens over the offer, which stays open underneath.
    if (UIController* ui = UIController::Instance()) UIExtentions::Activate(ui->shopScreen.Get(), true);
}

void RescueGame::ReattemptRescueWithGems() {
    if (!attemptedRescueWithGems || IsRescuePending() || closing_) return;
    PayAndSchedule();
}

void RescueGame::Update(float /*dt*/) {
    if (!attemptedRescueWithGems) return;
    UIController* ui = UIController::Instance();
    if (ui && ui->shopScreen && ui->shopScreen->ActiveSelf()) return;
    // Back from the shop: the gems bought there pay now; without enough the offer simply waits again.
    ReattemptRescueWithGems();
    // Cleared whatever the outcome, so one visit to the shop gives one retry instead of one per
    // frame. It must come after the call, which returns early when the flag is false.
    attemptedRescueWithGems = false;
}

void RescueGame::ResumeGameWithRescue() {
    // When this method is called directly, a call still scheduled would otherwise run the rescue a
    // second time.
    CancelInvoke(kResumeOperation);
    // Set before Hide, because the deactivation leads to OnDisable, which resumes the game only if
    // it finds this true.
    isRescueDone = true;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(1.0f);
    if (GamePlayUI* game = GamePlayUI::Instance()) game->OnRescueSuccessful();
    Hide();
}

void RescueGame::OnContinueWithWatchVideoButtonPressed() {
    if (!PressGuard::Admit() || IsRescuePending() || closing_) return;
    ShowRewardedToRescue();
}

void RescueGame::ShowRewardedToRescue() {
    // Availability is asked again because the button's state dates from the moment the offer
    // opened.
    if (GameAds::IsRewardedAvailable()) GameAds::ShowRewardedWithTag(rescueVideoTag);
}

void RescueGame::OnRewardedAdRewarded(const std::string& watchVidoTag) {
    // A reward for another tag is not this offer's; one arriving after a payment would rescue twice.
    if (watchVidoTag != rescueVideoTag || IsRescuePending() || closing_) return;
    isRescueDone = true;
    if (GamePlayUI* game = GamePlayUI::Instance()) game->OnRescueSuccessful();
    Hide();
}

void RescueGame::OnCloseButtonPressed() {
    if (!PressGuard::Admit()) return;
    DeclineRescue();
}

void RescueGame::DeclineRescue() {
    // Once the gems are paid a decline is ignored; otherwise the player would lose both the gems
    // and the game.
    if (IsRescuePending() || closing_) return;
    isRescueDone = false;
    if (GamePlayUI* game = GamePlayUI::Instance()) game->OnRescueCancelled();
    Hide();
}

// After this IsRescuePending is false, so the handlers answer again unless closing_ is set.
void RescueGame::CancelPendingRescue() { CancelInvoke(kResumeOperation); }

void RescueGame::Hide() {
    // The offer has ended; its closing animation takes no second answer.
    closing_ = true;
    UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
