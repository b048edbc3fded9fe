#pragma once

namespace Engine {
class CommandRegistry;
}

namespace Tilvane {

/// The automation command `drag SLOT ROW COL [hold]`: drags the tray shape in slot SLOT (0 = leftmost) so
/// that its first active cell lands on board cell (ROW, COL), through real pointer events (see DragGesture),
/// releases it and lets frames run until the move has settled (MoveSettling). With `hold` the finger stays
/// down on the target and the command answers {"pointer": [X, Y]}, the canvas point an `up` would release
/// it at. An empty slot or a cell outside the board fails the script.
class DragCommand {
public:
    /// Game seconds a move may take to settle before the command gives up.
    static constexpr double kSettleSeconds = 10;

    static void Register(Engine::CommandRegistry& commands);
};

}  // namespace Tilvane
