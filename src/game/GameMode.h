#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The playing modes. The names are part of persisted keys, so they never change.
enum class GameMode : int32_t {
    Tutorial = 0,
    Classic = 1,
    Timed = 2,
    Blast = 3,
    Advance = 4,
};

/// The member's name as written above ("Classic").
std::string GameModeName(GameMode mode);
/// The mode of that name (exact spelling), or nothing.
std::optional<GameMode> ParseGameMode(std::string_view name);
