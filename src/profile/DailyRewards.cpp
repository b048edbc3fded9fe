/*
 * Runs the daily reward window from opening to closing. Enabling it locks the continue button,
 * brings up the gems balance, fills the panels for the manager's due day and schedules the unlock.
 * The panels do the collecting; this code decides which days they show and what each one pays.
 * Both buttons close the window through PressGuard, and disabling it has the balance hidden
 * shortly afterwards.
 */
#include "src/profile/DailyRewards.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "src/profile/DailyRewardManager.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

DailyRewards::DailyRewards() { RegisterOperation(kEnableContinue, &DailyRewards::EnableContinueButton); }

void DailyRewards::OnEnable() {
    SetContinueUsable(false);
    if (UIController* ui = UIController::Instance()) ui->EnableCurrencyBalanceButton();
    DailyRewardManager* manager = DailyRewardManager::Instance();
    PrepareDailyRewardScreen(manager ? manager->currentRewardDay : 1);
    Invoke(kEnableContinue, kContinueDelay);
}

void DailyRewards::OnDisable() {
    // The delay runs on the UI controller, not on this window, which is being disabled.
    if (UIController* ui = UIController::Instance()) ui->Invoke("DisableCurrencyBalanceButton", 0.1);
}

int DailyRewards::GetRewardForDay(int day) {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return 0;
    const std::vector<int32_t>& rewards = profile->GetAppSettings().dailyRewardsSettings.allDayRewards;
    // Keeps size() - 1 below from wrapping round on an empty table.
    if (rewards.empty()) return 0;
    const size_t last = rewards.size() - 1;
    // Days start at 1; a day before that is paid as the first.
    const size_t index = day < 1 ? 0 : static_cast<size_t>(day - 1);
    // In a table of 7 entries, day 3 reads index 2, while day 9 would need index 8 and gets index
    // 6.
    return rewards[index < last ? index : last];
}

void DailyRewards::PrepareDailyRewardScreen(int currentRewardDay) {
    ProfileManager* profile = ProfileManager::Instance();
    // Without a reward table there is nothing to show, and nothing to collect.
    const bool anyReward = profile && !profile->GetAppSettings().dailyRewardsSettings.allDayRewards.empty();
    const int n = static_cast<int>(allDayRewards.size());
    // Due day 2 starts the row at day 1; due day 5 starts it at day 3, so the row runs 3, 4, 5 and
    // on to later days.
    const int first = currentRewardDay < 3 ? 1 : currentRewardDay - 2;
    for (int i = 0; i < n; ++i) {
        DailyRewardPanel* panel = allDayRewards[static_cast<size_t>(i)].Get();
        if (!panel) continue;
        panel->GetSceneObject()->SetActive(anyReward);
        if (!anyReward) {
            // Drops a collection still scheduled by an earlier showing, because SetReward, which
            // would cancel it, is skipped here.
            panel->CancelInvoke(DailyRewardPanel::kCollect);
            continue;
        }
        const int day = first + i;
        panel->SetReward(day, currentRewardDay, GetRewardForDay(day));
    }
}

void DailyRewards::EnableContinueButton() { SetContinueUsable(true); }

void DailyRewards::SetContinueUsable(bool usable) {
    if (!btnContinue) return;
    btnContinue->SetInteractable(usable);
    // A group on the button shows the player that it cannot be pressed yet.
    if (auto* group = btnContinue->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(usable ? 1.0f : 0.5f);
}

void DailyRewards::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

void DailyRewards::OnContinueButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
