#pragma once

/// Whether this run's automatic sign-in to the leaderboard service has been started.
struct PlayModeState {
    static inline bool authenticated = false;
};
