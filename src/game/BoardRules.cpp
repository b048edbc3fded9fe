/*
 * Holds the board's cells as rows and as columns, tells which lines are complete, and highlights
 * and clears them. Both views refer to the same cells, so a change to a cell shows in its row and
 * its column alike. The columns are derived from the rows in OnBoardGridReady, which therefore has
 * to run after the rows are filled. Clearing runs as one timed routine per line, and
 * `pendingClear_` lists the cells those routines have yet to empty.
 */
#include "src/game/BoardRules.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"

namespace Tilvane {

namespace {
// Returned by reference for ids outside the board, so it has to outlive the call. Being empty, it
// turns loops over such a line into no-ops and makes it count as incomplete.
const BoardRules::Line kNoLine;

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Remove(std::vector<int>& list, int id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}
}  // namespace

void BoardRules::OnBoardGridReady() {
    // Counted before the early return, so the number goes up even when there are no rows.
    ++boardVersion;
    allColumns.clear();
    if (allRows.empty()) return;
    for (size_t c = 0; c < allRows[0].size(); ++c) {
        Line column;
        column.reserve(allRows.size());
        // A row that is too short contributes an empty reference, which keeps the index within a
        // column equal to the row id.
        for (auto& row : allRows) column.push_back(c < row.size() ? row[c] : Engine::Ref<Block>());
        allColumns.push_back(std::move(column));
    }
}

const BoardRules::Line& BoardRules::GetEntireRow(int rowId) const {
    return rowId >= 0 && rowId < static_cast<int>(allRows.size()) ? allRows[static_cast<size_t>(rowId)]
                                                                  : kNoLine;
}

const BoardRules::Line& BoardRules::GetEntirColumn(int columnId) const {
    return columnId >= 0 && columnId < static_cast<int>(allColumns.size())
               ? allColumns[static_cast<size_t>(columnId)]
               : kNoLine;
}

bool BoardRules::LineComplete(const Line& line) {
    // Without this test the loop would find nothing to object to, and a line outside the board
    // would pass as complete.
    if (line.empty()) return false;
    for (auto& cell : line)
        if (!cell || !cell->isFilled) return false;
    return true;
}

// Treats the cells in `covered` as if they were already taken. A line with two free cells passes
// only if both are in the list; one of them is not enough.
bool BoardRules::LineCompleteWith(const Line& line, const std::vector<Block*>& covered) {
    if (line.empty()) return false;
    for (auto& cell : line)
        if (!cell ||
            (cell->isAvailable && std::find(covered.begin(), covered.end(), cell.Get()) == covered.end()))
            return false;
    return true;
}

bool BoardRules::WouldCompleteRow(int rowId, const std::vector<Block*>& covered) const {
    return LineCompleteWith(GetEntireRow(rowId), covered);
}

bool BoardRules::WouldCompleteColumn(int columnId, const std::vector<Block*>& covered) const {
    return LineCompleteWith(GetEntirColumn(columnId), covered);
}

int BoardRules::FreeCells(const Line& line) {
    int free = 0;
    for (auto& cell : line)
        if (cell && cell->isAvailable) ++free;
    return free;
}

bool BoardRules::CanHighlightRow(int rowId) const { return LineComplete(GetEntireRow(rowId)); }
bool BoardRules::CanHighlightColumn(int columnId) const { return LineComplete(GetEntirColumn(columnId)); }

void BoardRules::HighlightRow(int rowId, const Engine::Sprite* sprite) {
    // The cached list keeps a line from being highlighted a second time while it is still lit.
    if (!InBoard(rowId) || Contains(cachedHighlightingRows, rowId)) return;
    for (auto& cell : GetEntireRow(rowId))
        if (cell) cell->Highlight(sprite);
    cachedHighlightingRows.push_back(rowId);
}

void BoardRules::HighlightColumn(int columnId, const Engine::Sprite* sprite) {
    if (!InBoard(columnId) || Contains(cachedHighlightingColumns, columnId)) return;
    for (auto& cell : GetEntirColumn(columnId))
        if (cell) cell->Highlight(sprite);
    cachedHighlightingColumns.push_back(columnId);
}

void BoardRules::HighlightAllRows(const std::vector<int>& hittingRows, const Engine::Sprite* sprite) {
    for (int id : hittingRows) HighlightRow(id, sprite);
}

void BoardRules::HighlightAllColmns(const std::vector<int>& hittingColumns, const Engine::Sprite* sprite) {
    for (int id : hittingColumns) HighlightColumn(id, sprite);
}

void BoardRules::StopHighlightingRow(int rowId) {
    for (auto& cell : GetEntireRow(rowId))
        if (cell) cell->Reset();
    // If the id stayed in the list, HighlightRow would skip this row from then on.
    Remove(cachedHighlightingRows, rowId);
}

void BoardRules::StopHighlightingColumn(int columnId) {
    for (auto& cell : GetEntirColumn(columnId))
        if (cell) cell->Reset();
    Remove(cachedHighlightingColumns, columnId);
}

void BoardRules::StopHighlight() { StopHighlight({}, {}); }

void BoardRules::StopHighlight(const std::vector<int>& excludingRows,
                               const std::vector<int>& excludingColumns) {
    // Taken out first: un-highlighting may not see its own list change under it.
    std::vector<int> rows = std::move(highlightingRows);
    std::vector<int> columns = std::move(highlightingColumns);
    // A moved-from vector has no guaranteed content, so both lists are emptied explicitly.
    highlightingRows.clear();
    highlightingColumns.clear();
    // An excluded line stays lit and cached but is no longer in the highlighting list, so it must
    // be listed there again before a later call can switch it off.
    for (int id : rows)
        if (!Contains(excludingRows, id)) StopHighlightingRow(id);
    for (int id : columns)
        if (!Contains(excludingColumns, id)) StopHighlightingColumn(id);
}

void BoardRules::ClearRows(const std::vector<int>& rowIds) {
    for (int id : rowIds) {
        OnLineClearStarting(GetEntireRow(id));
        StartRoutine(kClearRoutine, ClearAllBlocks(GetEntireRow(id)));
    }
    // Reports the number of lines once their routines have been started; the end of each single
    // line is reported later by OnLineCleared.
    OnLinesCleared(static_cast<int>(rowIds.size()));
}

void BoardRules::ClearColumns(const std::vector<int>& columnIds) {
    for (int id : columnIds) {
        OnLineClearStarting(GetEntirColumn(id));
        StartRoutine(kClearRoutine, ClearAllBlocks(GetEntirColumn(id)));
    }
    OnLinesCleared(static_cast<int>(columnIds.size()));
}

// Takes the line by value because the routine is suspended between steps and needs cells that do
// not depend on the board's own lists.
Engine::Routine BoardRules::ClearAllBlocks(Line allBlocks) {
    const int n = static_cast<int>(allBlocks.size());
    // Clearing spreads from the middle outwards. With 8 cells the pairs are 3 and 4, 2 and 5, 1
    // and 6, 0 and 7. With 9 cells `middle` is 5, the first pair is 4 and 5, and the last is 0 and
    // 9, where 9 is out of range and skipped.
    const int middle = n / 2 + n % 2;
    int left = middle - 1;
    int right = middle;
    // The whole line is registered before its first cell is emptied. A cell where a cleared row
    // and column cross is registered twice, once by each routine.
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
        // Eight cells take four steps, so about 0.12 s pass before the settling time begins.
        co_await Engine::Seconds(0.03);
        --left;
        ++right;
    }
    co_await Engine::Seconds(LineSettleSeconds());
    OnLineCleared();
}

bool BoardRules::IsBeingCleared(const Block* cell) const {
    return std::find(pendingClear_.begin(), pendingClear_.end(), cell) != pendingClear_.end();
}

void BoardRules::ForgetPendingClear(const Block* cell) {
    auto it = std::find(pendingClear_.begin(), pendingClear_.end(), cell);
    // Removes a single entry only, so a crossing cell still counts as being cleared until the
    // second routine has reached it.
    if (it != pendingClear_.end()) pendingClear_.erase(it);
}

// Clearing routines end with their object's deactivation.
void BoardRules::OnDisable() { pendingClear_.clear(); }

void BoardRules::ResetGame() {
    // Stopped routines no longer take their cells off the pending list, so the list is emptied by
    // hand afterwards.
    StopRoutine(kClearRoutine);
    pendingClear_.clear();
    if (boardGenerator) boardGenerator->ResetGame();
    allRows.clear();
    allColumns.clear();
    highlightingRows.clear();
    highlightingColumns.clear();
    // Ids left in the cached lists would keep the same lines of the next board from being
    // highlighted.
    cachedHighlightingRows.clear();
    cachedHighlightingColumns.clear();
    if (blockShapeController) blockShapeController->ResetGame();
}

}  // namespace Tilvane
