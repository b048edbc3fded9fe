/*
 * Finds the parts of the running game afresh on every call and keeps no pointers of its own.
 * TutorialBoard decides which board is being played; Board follows it, and the tray, slots and
 * cells follow Board, so they all describe the same game.
 */
#include "src/automation/GameView.h"

#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ShapeContainer.h"
#include "src/tutorial/GamePlay.h"

namespace Tilvane {

GamePlayUI* GameView::Controller() { return GamePlayUI::Instance(); }

Tutorial::GamePlay* GameView::TutorialBoard() {
    // Registered only once its screen has been shown, so a scene without the tutorial never makes one.
    Tutorial::GamePlay* tutorial = Tutorial::GamePlay::Registered();
    // Being registered is not enough: the tutorial counts only while its object and all its
    // parents are active.
    return tutorial && tutorial->GetSceneObject()->ActiveInHierarchy() ? tutorial : nullptr;
}

GamePlay* GameView::GameBoard() { return TutorialBoard() ? nullptr : GamePlay::Instance(); }

BoardRules* GameView::Board() {
    if (Tutorial::GamePlay* tutorial = TutorialBoard()) return tutorial;
    return GamePlay::Instance();
}

BlockShapesController* GameView::Tray() {
    BoardRules* board = Board();
    return board ? board->blockShapeController.Get() : nullptr;
}

bool GameView::GameOver() {
    GamePlayUI* ui = Controller();
    // While the game-over routine is still running the answer stays false, although the ending has
    // begun.
    return ui && ui->IsGameEnding() && !ui->IsRoutineRunning(GamePlayUI::kGameOverRoutine);
}

int GameView::BoardSize() {
    BoardRules* board = Board();
    return board ? board->BoardSize() : 0;
}

Block* GameView::Cell(int row, int column) {
    BoardRules* board = Board();
    // The column's upper bound is checked below against the row's own length.
    if (!board || row < 0 || column < 0 || row >= board->BoardSize()) return nullptr;
    const BoardRules::Line& line = board->GetEntireRow(row);
    return column < static_cast<int>(line.size()) ? line[static_cast<size_t>(column)].Get() : nullptr;
}

int GameView::SlotCount() {
    BlockShapesController* tray = Tray();
    return tray ? static_cast<int>(tray->allShapeContainers.size()) : 0;
}

BlockShape* GameView::HeldShape(int slot) {
    BlockShapesController* tray = Tray();
    if (!tray || slot < 0 || slot >= static_cast<int>(tray->allShapeContainers.size())) return nullptr;
    ShapeContainer* container = tray->allShapeContainers[static_cast<size_t>(slot)].Get();
    // A slot can lack its container as well as a shape; both give null.
    return container ? container->HeldShape() : nullptr;
}

}  // namespace Tilvane
