/*
 * Turns the app's start, pause, resume and quit callbacks into counted sessions. A launch and a
 * long enough stay in the background both schedule the same delayed check, which raises the stored
 * counters, rebuilds the session record and announces it. Pausing and quitting only write
 * timestamps, and a later check measures its spans from them.
 */
#include "src/profile/SessionManager.h"

#include "engine/platform/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/StoredDateTime.h"

using Engine::Clock;
using Engine::PlayerPrefs;
using Tilvane::StoredDateTime;

SessionManager::SessionManager() {
    RegisterOperation(kCheckForSessionStatus, &SessionManager::CheckForSessionStatus);
}

std::string SessionManager::SessionOfDayKey(const Engine::DateTime& day) {
    return "currentSessionOfDay_" + std::to_string(day.Year()) + "_" + std::to_string(day.DayOfYear());
}

void SessionManager::Start() {
    // A first-launch date that does not read is rewritten, as if it had never been stored.
    if (!StoredDateTime::Read(kFirstOpenDate)) StoredDateTime::Write(kFirstOpenDate, Clock::Now());
    Invoke(kCheckForSessionStatus, kSessionDelay);
}

void SessionManager::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        isFreshLauched = false;
        StoredDateTime::Write(kLastPauseTime, Clock::Now());
        StoredDateTime::Write(kLastAccessedDate, Clock::Now());
        return;
    }
    // A resume before any pause (as at launch) is no return from the background.
    if (isFreshLauched) return;
    // A clock set back gives a negative stay, which is below the threshold.
    if (std::optional<Engine::DateTime> paused = StoredDateTime::Read(kLastPauseTime))
        if (Clock::Now().SecondsSince(*paused) < backgroundThreshHoldTimeSpan.count()) return;
    // Reached from exactly 120 s upward, while 119 s away keeps the old session. A pause time that
    // does not read also lands here and counts as a new session.
    Invoke(kCheckForSessionStatus, kSessionDelay);
}

void SessionManager::OnApplicationQuit() { StoredDateTime::Write(kLastAccessedDate, Clock::Now()); }

double SessionManager::SecondsSinceStored(const char* key) {
    std::optional<Engine::DateTime> stored = StoredDateTime::Read(key);
    const Engine::DateTime now = Clock::Now();
    // A missing date is replaced by the same `now` it is compared with, so the result is exactly
    // zero.
    return now.SecondsSince(stored.value_or(now));
}

void SessionManager::CheckForSessionStatus() {
    const int count = PlayerPrefs::GetInt(kCurrentSessionCount, 0) + 1;
    PlayerPrefs::SetInt(kCurrentSessionCount, count);
    PlayerPrefs::DeleteKey(kLastPauseTime);
    // The day is taken when the delayed check runs, so a launch in the last half second before
    // midnight counts toward the next day.
    const std::string dayKey = SessionOfDayKey(Clock::Now());
    const int ofDay = PlayerPrefs::GetInt(dayKey, 0) + 1;
    PlayerPrefs::SetInt(dayKey, ofDay);
    // This check never writes the last-accessed date, so the span still reaches back to the latest
    // pause or quit.
    const TimeSpan sinceLast{SecondsSinceStored(kLastAccessedDate)};
    const TimeSpan sinceFirst{SecondsSinceStored(kFirstOpenDate)};
    currentSessionInfo.emplace(count, ofDay, sinceLast, sinceFirst);
    // Raised last, so a handler that asks for the current session's record already finds the new
    // one.
    OnSessionUpdatedEvent.Raise(*currentSessionInfo);
}
