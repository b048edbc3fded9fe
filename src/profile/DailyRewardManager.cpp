#include "src/profile/DailyRewardManager.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/ProfileManager.h"
#include "src/profile/SessionManager.h"
#include "src/profile/StoredDateTime.h"
#include "src/ui/UIController.h"

namespace Tilvane {

using Engine::PlayerPrefs;

void DailyRewardManager::Start() { Initialise(); }

void DailyRewardManager::Initialise() { hasInitialised = true; }

void DailyRewardManager::OnEnable() {
    sessionUpdated_ =
        SessionManager::OnSessionUpdatedEvent.Subscribe([this](SessionInfo info) { OnSessionUpdated(info); });
}

void DailyRewardManager::OnDisable() { sessionUpdated_.Reset(); }

bool DailyRewardManager::UsesDailyRewards() {
    ProfileManager* profile = ProfileManager::Instance();
    return profile && profile->GetAppSettings().useDailyRewards && !UIController::holdLaunchPopups;
}

void DailyRewardManager::OnSessionUpdated(SessionInfo info) {
    if (!UsesDailyRewards()) return;
    if (info.currentSessionCount == 1) {
        isDailyRewardAvailable = true;
        currentRewardDay = 1;
        RequestWindow();
        return;
    }
    CheckForDailyReward();
}

void DailyRewardManager::OnApplicationPause(bool pauseStatus) {
    // A return from the background checks as a new session does, under the same setting.
    if (!pauseStatus && hasInitialised && UsesDailyRewards()) CheckForDailyReward();
}

std::optional<int64_t> DailyRewardManager::DaysSinceCollection() {
    std::optional<Engine::DateTime> last = StoredDateTime::Read(kLastRewardCollectionDate);
    if (!last) return std::nullopt;
    return (Engine::Clock::Now().Date().Ticks() - last->Date().Ticks()) / Engine::DateTime::TicksPerDay;
}

void DailyRewardManager::CheckForDailyReward() {
    std::optional<int64_t> days = DaysSinceCollection();
    if (!days) {
        // Nothing collected yet (the first reward was left on its day, or its date does not read): the
        // first day is offered until it has been collected.
        currentRewardDay = 1;
        isDailyRewardAvailable = true;
        RequestWindow();
    } else if (*days < 0) {
        // The clock was set back: no reward, and the streak starts again.
        PlayerPrefs::DeleteKey(kLastRewardDay);
        currentRewardDay = 0;
        isDailyRewardAvailable = false;
    } else if (*days == 1) {
        currentRewardDay = PlayerPrefs::GetInt(kLastRewardDay, 0) + 1;
        isDailyRewardAvailable = true;
        RequestWindow();
    } else if (*days >= 2) {
        PlayerPrefs::DeleteKey(kLastRewardDay);
        currentRewardDay = 1;
        isDailyRewardAvailable = true;
        RequestWindow();
    }
}

bool DailyRewardManager::IsRewardDue() const {
    std::optional<int64_t> days = DaysSinceCollection();
    return !days || *days >= 1;
}

void DailyRewardManager::RequestWindow() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // A resume and the new session it starts both ask; one window is enough.
    const auto& queue = ui->orderedPopupStack;
    if (std::find(queue.begin(), queue.end(), UIController::kDailyReward) != queue.end()) return;
    ui->ShowDailyRewardsPopup();
}

void DailyRewardManager::SaveCollectRewardInfo() {
    PlayerPrefs::SetInt(kLastRewardDay, currentRewardDay);
    StoredDateTime::Write(kLastRewardCollectionDate, Engine::Clock::Now());
}

}  // namespace Tilvane
