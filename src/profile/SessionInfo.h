#pragma once
#include <chrono>

/// A span of time, in seconds.
using TimeSpan = std::chrono::duration<double>;

/// What one app session knows of itself when it starts.
struct SessionInfo {
    SessionInfo(int currentSessionCount, int currentSessionOfDay, TimeSpan durationSinceLastAccessed,
                TimeSpan durationSinceFirstTimeAccessed)
        : currentSessionCount(currentSessionCount),
          currentSessionOfDay(currentSessionOfDay),
          durationSinceLastAccessed(durationSinceLastAccessed),
          durationSinceFirstTimeAccessed(durationSinceFirstTimeAccessed) {}

    /// This session's number since the install, from 1.
    int currentSessionCount;
    /// This session's number within the calendar day, from 1.
    int currentSessionOfDay;
    /// Since the app was last paused or quit (zero when it never was).
    TimeSpan durationSinceLastAccessed;
    /// Since the first launch of the install.
    TimeSpan durationSinceFirstTimeAccessed;
};
