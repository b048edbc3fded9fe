/*
 * Draws one day of the streak and collects its reward when that day is due. SetReward compares the
 * panel's day with the due day to choose the look, and when they are equal it schedules
 * AnimateAndProcessRewards. That delayed call asks DailyRewardManager again before it pays, so the
 * credit depends on the state at that moment and not on what was drawn.
 */
#include "src/profile/DailyRewardPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/DailyRewardManager.h"
#include "src/themes/ThemeManager.h"
#include "src/ui/UIController.h"
#include "src/ui/UiText.h"

namespace Tilvane {

namespace {

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image) image->GetSceneObject()->SetActive(shown);
}

}  // namespace

DailyRewardPanel::DailyRewardPanel() {
    // Ties the name that SetReward gives to Invoke and CancelInvoke to the method.
    RegisterOperation(kCollect, &DailyRewardPanel::AnimateAndProcessRewards);
}

void DailyRewardPanel::SetReward(int day, int currentRewardDay, int reward) {
    if (txtDay) {
        std::string text = UiText("txtDay_FR");
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(day));
        txtDay->SetText(text);
    }
    if (txtReward) txtReward->SetText(std::to_string(reward));
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    // A panel shown again (the window opened twice) must not collect for the earlier showing.
    CancelInvoke(kCollect);
    // With due day 3, day 4 is unmarked, day 3 is marked and set to collect, and day 2 is marked
    // and dimmed to 0.8.
    if (currentRewardDay < day) {
        Show(imgCheckmark, false);
        Show(imgCollectedBorder, false);
        if (group) group->SetAlpha(1);
    } else {
        Show(imgCheckmark, true);
        Show(imgCollectedBorder, true);
        if (ThemeManager* theme = ThemeManager::Instance()) {
            if (imgCheckmark) imgCheckmark->SetColor(theme->GetThemeColorWithTag("DCReward"));
            if (imgCollectedBorder)
                imgCollectedBorder->SetColor(theme->GetThemeColorWithTag("DCCollectBorder"));
        }
        if (day < currentRewardDay) {
            if (group) group->SetAlpha(kEarlierDayAlpha);
        } else {
            if (group) group->SetAlpha(1);
            Invoke(kCollect, kCollectDelay);
        }
    }
    rewardAmount = reward;
}

void DailyRewardPanel::AnimateAndProcessRewards() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    // SaveCollectRewardInfo below stores today's date, after which this test fails for the rest of
    // the day and stops a second payment.
    if (!manager || !manager->IsRewardDue()) return;
    if (UIController* ui = UIController::Instance())
        if (GemsRewardPlacement) ui->PlayAddGemsAnimationAtPosition(GemsRewardPlacement->Position(), 0);
    if (CurrencyManager* currency = CurrencyManager::Instance()) currency->AddGems(rewardAmount);
    manager->SaveCollectRewardInfo();
}

}  // namespace Tilvane
