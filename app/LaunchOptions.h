#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace App {

/// What the command line asked for.
struct LaunchOptions {
    struct WindowSize {
        int width = 0;
        int height = 0;
    };

    /// Run without a window: fixed 1/60 s steps, simulated clock, commands from the script or standard input.
    bool headless = false;
    /// Overrides the user's data folder (where the preferences file lives).
    std::optional<std::string> dataDir;
    /// Seeds the platform's random source.
    std::optional<uint32_t> seed;
    /// The local date-time at launch.
    std::optional<Engine::DateTime> clock;
    /// The mode to enter at launch, as the home screen's button would; absent: the game starts as a player's
    /// launch does. Checked against the game's mode names before start-up.
    std::optional<std::string> mode;
    /// Automation commands from this file ("-": standard input).
    std::optional<std::string> script;
    /// Play this many whole games through real pointer events.
    std::optional<int> autoplayGames;
    /// Size of the window (headless: of the simulated screen).
    std::optional<WindowSize> window;
    bool help = false;
    bool version = false;

    /// The mode a run that needs one (autoplay) uses when none was given.
    static constexpr const char* DefaultMode = "Classic";
};

}  // namespace App
