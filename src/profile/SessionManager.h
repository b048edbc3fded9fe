#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/DateTime.h"
#include "src/profile/SessionInfo.h"

/// Counts app sessions: one at every launch and one more whenever the app comes back after at least two
/// minutes in the background. Each new session updates the stored counters and is announced with its
/// `SessionInfo`. The dates it keeps ("firstOpenDate", "lastPauseTime", "lastAccessedDate") are stored
/// date-times; the counters are "currentSessionCount" and one "currentSessionOfDay_<year>_<day of year>"
/// per calendar day.
class SessionManager : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(SessionManager)
    SessionManager();

    /// Starts a new session: counts it, forgets the pause, and announces it. Reached by delayed calls.
    void CheckForSessionStatus();
    /// The current session's record; nothing before the first one.
    const std::optional<SessionInfo>& getCurrentSessionInfo() const { return currentSessionInfo; }

    /// The per-day counter's key for the calendar day of `day` ("currentSessionOfDay_2024_34").
    static std::string SessionOfDayKey(const Engine::DateTime& day);

    bool isFreshLauched = true;
    TimeSpan backgroundThreshHoldTimeSpan{120};
    std::optional<SessionInfo> currentSessionInfo;

    static inline Engine::Event<SessionInfo> OnSessionUpdatedEvent;

    static constexpr const char* kFirstOpenDate = "firstOpenDate";
    static constexpr const char* kLastPauseTime = "lastPauseTime";
    static constexpr const char* kLastAccessedDate = "lastAccessedDate";
    static constexpr const char* kCurrentSessionCount = "currentSessionCount";
    static constexpr const char* kCheckForSessionStatus = "CheckForSessionStatus";
    /// How long after a launch or a return the new session is counted.
    static constexpr double kSessionDelay = 0.5;

    void Start() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

private:
    /// Seconds from the date-time stored under `key` to now; zero when none is stored.
    static double SecondsSinceStored(const char* key);
};
