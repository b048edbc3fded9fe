#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/platform/DateTime.h"
#include "src/profile/SessionInfo.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

/// The daily reward: at every new session and every return from the background it decides whether a
/// reward is due and for which day of the streak, and asks for the daily reward window through the popup
/// queue. It keeps "lastRewardDay" (the streak day last collected) and "lastRewardCollectionDate" (when).
class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    ENGINE_COMPONENT_CLONE(DailyRewardManager)

    void Initialise();
    /// Listener of the new-session event.
    void OnSessionUpdated(SessionInfo info);
    /// The date test: a new day continues the streak, a missed day starts it again, a clock set back
    /// offers nothing and forgets the streak.
    void CheckForDailyReward();
    /// Stores `currentRewardDay` as collected now.
    void SaveCollectRewardInfo();
    /// Whether today's reward is still to be collected: nothing was collected on this calendar day (a
    /// window shown twice, or a resume and a new session close together, collect once).
    bool IsRewardDue() const;

    bool hasInitialised = false;
    bool isDailyRewardAvailable = false;
    int currentRewardDay = 1;

    static constexpr const char* kLastRewardDay = "lastRewardDay";
    static constexpr const char* kLastRewardCollectionDate = "lastRewardCollectionDate";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    /// Whole days from the last collection's calendar day to today's; nothing when none is stored.
    static std::optional<int64_t> DaysSinceCollection();
    /// Offers the daily reward window, unless this run holds its launch popups back or the window is
    /// queued already.
    void RequestWindow();
    static bool UsesDailyRewards();
    Engine::Subscription sessionUpdated_;
};

}  // namespace Tilvane
