#pragma once

/// The leaderboard's identifier at the service (a setting of the build).
struct GPGSIds {
    static constexpr const char* leaderboard_top_player = "tilvane_top_player";
};
