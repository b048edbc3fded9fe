/*
 * Carries out the bomb and rescue operations of the running game's board. Bomb placement picks a
 * random free cell, passing over any that is the last free one in its row or column. A rescue is
 * routed by its reason to removing bombs, adding time or clearing the middle rows and columns, and
 * that clearing is also the fallback when no shape fits afterwards. Mode, clock and score are
 * reached through GamePlayUI, which may be absent.
 */
#include "src/game/GamePlay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "src/feedback/AudioController.h"
#include "src/utils/Extensions.h"

namespace Tilvane {

void GamePlay::OnLinesCleared(int count) {
    if (GamePlayUI* ui = GamePlayUI::Instance()) ui->totalLinesCompleted += count;
}

// Without a suitable cell no bomb is placed and the caller is not told. Without a GamePlayUI the
// counter starts at 9.
void GamePlay::PlaceBombAtRandomPlace() {
    Block* cell = GetRandomEmptyBlock();
    if (!cell) return;
    GamePlayUI* ui = GamePlayUI::Instance();
    cell->PlaceBomb(ui ? ui->blastModeCounter() : 9);
}

Block* GamePlay::GetRandomEmptyBlock() {
    std::vector<Block*> candidates;
    for (auto& row : allRows)
        for (auto& cell : row)
            if (cell && cell->isAvailable && IsAvailableRowForBomb(cell->RowId()) &&
                IsAvailableColumnForBomb(cell->ColumnId()))
                candidates.push_back(cell.Get());
    if (candidates.empty()) return nullptr;
    Utils::Extensions::Shuffle(candidates);
    return candidates.front();
}

// The candidate cell counts itself, so a line with 1 free cell is refused and one with 2 passes,
// keeping another cell free.
bool GamePlay::IsAvailableRowForBomb(int rowId) const { return FreeCells(GetEntireRow(rowId)) > 1; }
bool GamePlay::IsAvailableColumnForBomb(int columnId) const { return FreeCells(GetEntirColumn(columnId)) > 1; }

std::vector<BombInfo> GamePlay::GetAllBombInfo() const {
    std::vector<BombInfo> bombs;
    for (auto& row : allRows)
        for (auto& cell : row)
            if (cell && cell->isBomb) bombs.emplace_back(cell->RowId(), cell->ColumnId(), cell->GetRemainingCounter());
    return bombs;
}

void GamePlay::PerfromRescueAction(GameOverReason reason) {
    GamePlayUI* ui = GamePlayUI::Instance();
    // A missing controller counts as nothing fitting, so the lines are cleared in that case too.
    auto nothingFits = [this] { return !blockShapeController || !blockShapeController->CheckBlockShapeCanPlaced(); };
    switch (reason) {
        case GameOverReason::GRID_FILLED:
            ClearBoardLinesForRescue();
            break;
        case GameOverReason::TIME_OVER:
            if (!ui || ui->currentGameMode != GameMode::Timed) break;
            if (ui->timeModeProgresssBar) ui->timeModeProgresssBar->AddTime(kRescueSeconds);
            if (nothingFits()) ClearBoardLinesForRescue();
            break;
        case GameOverReason::BOMB_BLAST:
            RemoveCriticalBombs();
            if (nothingFits()) ClearBoardLinesForRescue();
            break;
    }
}

void GamePlay::ClearBoardLinesForRescue() {
    const std::vector<int> ids = GetMiddleLinesFromGrid(3);
    ClearRows(ids);
    ClearColumns(ids);
    // The same indices serve rows and columns: 3 ids give 3 * 2 = 6 lines.
    const int lines = static_cast<int>(ids.size() * 2);
    if (GamePlayUI* ui = GamePlayUI::Instance(); ui && ui->scoreManager) ui->scoreManager->AddScore(lines, 0);
    if (auto* audio = AudioController::Instance()) audio->PlayLineBreakSound(lines);
}

void GamePlay::RemoveCriticalBombs() {
    // The list is a separate copy, so clearing cells does not disturb the loop. A bomb with 4
    // moves left goes, one with 5 stays.
    for (const BombInfo& bomb : GetAllBombInfo())
        if (bomb.remainCounter <= kCriticalBombMoves)
            if (Block* cell = GetEntireRow(bomb.rowId)[static_cast<size_t>(bomb.columnId)].Get())
                cell->ClearBombExplicitly();
}

std::vector<int> GamePlay::GetMiddleLinesFromGrid(int noOfLines) const {
    GamePlayUI* ui = GamePlayUI::Instance();
    const int size = ui ? static_cast<int>(ui->GetBoardSize()) : BoardSize();
    std::vector<int> ids;
    for (int i = 0, first = (size - noOfLines) / 2; i < noOfLines; ++i) ids.push_back(first + i);
    return ids;
}

}  // namespace Tilvane
