#pragma once

namespace Tilvane {

class Block;
class BlockShape;
class BlockShapesController;
class BoardRules;
class GamePlay;
class GamePlayUI;
namespace Tutorial {
class GamePlay;
}

/// How automation finds the parts of the running game: the controller, the board rules, the tray, its
/// slots and the board's cells. Every accessor answers null (or 0) for a part that is not there.
class GameView {
public:
    static GamePlayUI* Controller();
    /// The board being played: the tutorial's while its screen shows, else the game's.
    static BoardRules* Board();
    /// The game's board rules (bombs and all), or null while the tutorial's board is the one played.
    static GamePlay* GameBoard();
    /// The tutorial's board rules while its screen shows, else null.
    static Tutorial::GamePlay* TutorialBoard();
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
