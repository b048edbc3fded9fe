#pragma once
#include "src/game/GameModeSettings.h"

namespace Tilvane {

class BoardRules;

/// What a piece of a board (cell, shape, tray, board builder, fit test) asks of the game it belongs to:
/// the settings of the mode being played and the board rules. The game's pieces answer with the game's,
/// the tutorial's pieces with the tutorial's; either may be null while its game is not set up.
struct PlayContext {
    const GameModeSettings* mode = nullptr;
    BoardRules* rules = nullptr;

    /// The game's: the game controller's mode settings and the game's board rules.
    static PlayContext Game();
};

}  // namespace Tilvane
