#pragma once

namespace Tilvane {

/// Why a game ends.
enum class GameOverReason : int {
    GRID_FILLED = 0,
    TIME_OVER = 1,
    BOMB_BLAST = 2,
};

}  // namespace Tilvane
