/*
 * Turns a game mode into its name and back; parsing compares against GameModeName, so the two
 * directions cannot disagree.
 */
#include "src/game/GameMode.h"

std::string GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Tutorial: return "Tutorial";
        case GameMode::Classic: return "Classic";
        case GameMode::Timed: return "Timed";
        case GameMode::Blast: return "Blast";
        case GameMode::Advance: return "Advance";
    }
    return std::to_string(static_cast<int32_t>(mode));
}

std::optional<GameMode> ParseGameMode(std::string_view name) {
    // The bound is the highest enum value, so a mode added above 4 is not found by name until it
    // is raised.
    for (int v = 0; v <= 4; ++v)
        if (GameModeName(static_cast<GameMode>(v)) == name) return static_cast<GameMode>(v);
    return std::nullopt;
}
