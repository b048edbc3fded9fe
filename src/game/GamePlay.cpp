#include "src/game/GamePlay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "src/feedback/AudioController.h"
#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "src/utils/Extensions.h"

namespace Tilvane {

namespace {
const GamePlay::Line kNoLine;

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Remove(std::vector<int>& list, int id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}
}  // namespace

void GamePlay::OnBoardGridReady() {
    ++boardVersion;
    allColumns.clear();
    if (allRows.empty()) return;
    for (size_t c = 0; c < allRows[0].size(); ++c) {
        Line column;
        column.reserve(allRows.size());
        for (auto& row : allRows) column.push_back(c < row.size() ? row[c] : Engine::Ref<Block>());
        allColumns.push_back(std::move(column));
    }
}

const GamePlay::Line& GamePlay::GetEntireRow(int rowId) const {
    return rowId >= 0 && rowId < static_cast<int>(allRows.size()) ? allRows[static_cast<size_t>(rowId)]
                                                                  : kNoLine;
}

const GamePlay::Line& GamePlay::GetEntirColumn(int columnId) const {
    return columnId >= 0 && columnId < static_cast<int>(allColumns.size())
               ? allColumns[static_cast<size_t>(columnId)]
               : kNoLine;
}

bool GamePlay::LineComplete(const Line& line) {
    if (line.empty()) return false;
    for (auto& cell : line)
        if (!cell || !cell->isFilled) return false;
    return true;
}

int GamePlay::FreeCells(const Line& line) {
    int free = 0;
    for (auto& cell : line)
        if (cell && cell->isAvailable) ++free;
    return free;
}

bool GamePlay::CanHighlightRow(int rowId) const { return LineComplete(GetEntireRow(rowId)); }
bool GamePlay::CanHighlightColumn(int columnId) const { return LineComplete(GetEntirColumn(columnId)); }

void GamePlay::HighlightRow(int rowId, const Engine::Sprite* sprite) {
    if (!InBoard(rowId) || Contains(cachedHighlightingRows, rowId)) return;
    for (auto& cell : GetEntireRow(rowId))
        if (cell) cell->Highlight(sprite);
    cachedHighlightingRows.push_back(rowId);
}

void GamePlay::HighlightColumn(int columnId, const Engine::Sprite* sprite) {
    if (!InBoard(columnId) || Contains(cachedHighlightingColumns, columnId)) return;
    for (auto& cell : GetEntirColumn(columnId))
        if (cell) cell->Highlight(sprite);
    cachedHighlightingColumns.push_back(columnId);
}

void GamePlay::HighlightAllRows(const std::vector<int>& hittingRows, const Engine::Sprite* sprite) {
    for (int id : hittingRows) HighlightRow(id, sprite);
}

void GamePlay::HighlightAllColmns(const std::vector<int>& hittingColumns, const Engine::Sprite* sprite) {
    for (int id : hittingColumns) HighlightColumn(id, sprite);
}

void GamePlay::StopHighlightingRow(int rowId) {
    for (auto& cell : GetEntireRow(rowId))
        if (cell) cell->Reset();
    Remove(cachedHighlightingRows, rowId);
}

void GamePlay::StopHighlightingColumn(int columnId) {
    for (auto& cell : GetEntirColumn(columnId))
        if (cell) cell->Reset();
    Remove(cachedHighlightingColumns, columnId);
}

void GamePlay::StopHighlight() { StopHighlight({}, {}); }

void GamePlay::StopHighlight(const std::vector<int>& excludingRows,
                             const std::vector<int>& excludingColumns) {
    // Taken out first: un-highlighting may not see its own list change under it.
    std::vector<int> rows = std::move(highlightingRows);
    std::vector<int> columns = std::move(highlightingColumns);
    highlightingRows.clear();
    highlightingColumns.clear();
    for (int id : rows)
        if (!Contains(excludingRows, id)) StopHighlightingRow(id);
    for (int id : columns)
        if (!Contains(excludingColumns, id)) StopHighlightingColumn(id);
}

void GamePlay::ClearRows(const std::vector<int>& rowIds) {
    for (int id : rowIds) StartRoutine(kClearRoutine, ClearAllBlocks(GetEntireRow(id)));
    if (GamePlayUI* ui = GamePlayUI::Instance()) ui->totalLinesCompleted += static_cast<int>(rowIds.size());
}

void GamePlay::ClearColumns(const std::vector<int>& columnIds) {
    for (int id : columnIds) StartRoutine(kClearRoutine, ClearAllBlocks(GetEntirColumn(id)));
    if (GamePlayUI* ui = GamePlayUI::Instance())
        ui->totalLinesCompleted += static_cast<int>(columnIds.size());
}

Engine::Routine GamePlay::ClearAllBlocks(Line allBlocks) {
    const int n = static_cast<int>(allBlocks.size());
    const int middle = n / 2 + n % 2;
    int left = middle - 1;
    int right = middle;
    for (auto& cell : allBlocks)
        if (cell) pendingClear_.push_back(cell.Get());
    auto clear = [&](int index) {
        Block* cell = index >= 0 && index < n ? allBlocks[static_cast<size_t>(index)].Get() : nullptr;
        if (!cell) return;
        ForgetPendingClear(cell);
        cell->Clear();
    };
    for (int step = 0; step < middle; ++step) {
        clear(left);
        clear(right);
        co_await Engine::Seconds(0.03);
        --left;
        ++right;
    }
    co_await Engine::NextFrame();
}

bool GamePlay::IsBeingCleared(const Block* cell) const {
    return std::find(pendingClear_.begin(), pendingClear_.end(), cell) != pendingClear_.end();
}

void GamePlay::ForgetPendingClear(const Block* cell) {
    auto it = std::find(pendingClear_.begin(), pendingClear_.end(), cell);
    if (it != pendingClear_.end()) pendingClear_.erase(it);
}

// Clearing routines end with their object's deactivation.
void GamePlay::OnDisable() { pendingClear_.clear(); }

void GamePlay::ResetGame() {
    StopRoutine(kClearRoutine);
    pendingClear_.clear();
    if (boardGenerator) boardGenerator->ResetGame();
    allRows.clear();
    allColumns.clear();
    highlightingRows.clear();
    highlightingColumns.clear();
    cachedHighlightingRows.clear();
    cachedHighlightingColumns.clear();
    if (blockShapeController) blockShapeController->ResetGame();
}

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

bool GamePlay::IsAvailableRowForBomb(int rowId) const { return FreeCells(GetEntireRow(rowId)) > 1; }
bool GamePlay::IsAvailableColumnForBomb(int columnId) const {
    return FreeCells(GetEntirColumn(columnId)) > 1;
}

std::vector<BombInfo> GamePlay::GetAllBombInfo() const {
    std::vector<BombInfo> bombs;
    for (auto& row : allRows)
        for (auto& cell : row)
            if (cell && cell->isBomb)
                bombs.emplace_back(cell->RowId(), cell->ColumnId(), cell->GetRemainingCounter());
    return bombs;
}

void GamePlay::PerfromRescueAction(GameOverReason reason) {
    GamePlayUI* ui = GamePlayUI::Instance();
    auto nothingFits = [this] {
        return !blockShapeController || !blockShapeController->CheckBlockShapeCanPlaced();
    };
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
    const int lines = static_cast<int>(ids.size() * 2);
    if (GamePlayUI* ui = GamePlayUI::Instance(); ui && ui->scoreManager) ui->scoreManager->AddScore(lines, 0);
    if (auto* audio = AudioController::Instance()) audio->PlayLineBreakSound(lines);
}

void GamePlay::RemoveCriticalBombs() {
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
