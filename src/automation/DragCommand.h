#pragma once
#include "engine/backend/headless/CommandResult.h"

namespace Engine {
class CommandRegistry;
}

namespace Tilvane {

/// The automation command `drag SLOT ROW COL [hold]`: drags the tray shape in slot SLOT (0 = leftmost) so
/// that its first active cell lands on board cell (ROW, COL), through real pointer events (see DragGesture),
/// releases it and lets frames run until the move has settled (MoveSettling). With `hold` the finger stays
/// down on the target and the command answers {"pointer": [X, Y]}, the canvas point an `up` would release
/// it at. An empty slot, a cell outside the board or a game that is already over fails the script.
///
/// A game that ends while the finger is down closes the input gate, which drops the rest of the gesture: the
/// drag, or the `up` after a `drag ... hold`, then answers {"interrupted": "the game ended during the drag"}
/// and the script goes on. (Register replaces the engine's `up` for that.)
class DragCommand {
public:
    /// Game seconds a move may take to settle before the command gives up.
    static constexpr double kSettleSeconds = 10;
    static constexpr const char* kGameEnded = "the game ended during the drag";

    static void Register(Engine::CommandRegistry& commands);

private:
    static Engine::CommandResult Interrupted();
};

}  // namespace Tilvane
