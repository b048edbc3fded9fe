#pragma once

namespace Tilvane {

class Block;
class BlockShape;
class BlockShapesController;
class GamePlay;
class GamePlayUI;

/// How automation finds the parts of the running game: the controller, the board rules, the tray, its
/// slots and the board's cells. Every accessor answers null (or 0) for a part that is not there.
class GameView {
public:
    static GamePlayUI* Controller();
    static GamePlay* Board();
    static BlockShapesController* Tray();
    /// The game has ended and takes no more moves: its end was announced and the input gate closed (until a
    /// rescue or a new game).
    static bool GameOver();

    /// Rows (and columns) of the board built now; 0 before a game.
    static int BoardSize();
    static bool HasBoard() { return BoardSize() > 0; }
    static Block* Cell(int row, int column);

    static int SlotCount();
    /// The shape resting in (or dragged from) slot `slot`, or null.
    static BlockShape* HeldShape(int slot);
};

}  // namespace Tilvane
