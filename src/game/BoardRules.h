#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {
struct Sprite;
}  // namespace Engine

namespace Tilvane {

class Block;
class BoardGenerator;
class BlockShapesController;

/// The rules every board follows, the game's and the tutorial's: the cells seen as rows and as columns,
/// full-line tests, the highlight of the lines a dragged shape would complete and the staggered clearing of
/// lines. What a board adds (bombs, counting the lines, a step of the tutorial) comes in through the hooks.
class BoardRules : public Engine::Component {
public:
    using Line = std::vector<Engine::Ref<Block>>;

    /// Builds `allColumns` from `allRows`.
    void OnBoardGridReady();
    /// The stored row (column) list; an empty list for an id outside the board.
    const Line& GetEntireRow(int rowId) const;
    const Line& GetEntirColumn(int columnId) const;
    int BoardSize() const { return static_cast<int>(allRows.size()); }

    /// A line counts complete when none of its cells has `isFilled` false (previews count as filled).
    bool CanHighlightRow(int rowId) const;
    bool CanHighlightColumn(int columnId) const;
    bool IsRowCompleted(int rowId) const { return CanHighlightRow(rowId); }
    bool IsColumnCompleted(int columnId) const { return CanHighlightColumn(columnId); }
    /// The line would be full once a shape lands on `covered`: each of its cells holds a piece or a bomb, or
    /// is covered. What the drag's line preview shows, whatever an earlier preview left on the cells.
    bool WouldCompleteRow(int rowId, const std::vector<Block*>& covered) const;
    bool WouldCompleteColumn(int columnId, const std::vector<Block*>& covered) const;

    void HighlightRow(int rowId, const Engine::Sprite* sprite);
    void HighlightColumn(int columnId, const Engine::Sprite* sprite);
    void HighlightAllRows(const std::vector<int>& hittingRows, const Engine::Sprite* sprite);
    void HighlightAllColmns(const std::vector<int>& hittingColumns, const Engine::Sprite* sprite);
    void StopHighlightingRow(int rowId);
    void StopHighlightingColumn(int columnId);
    /// Un-highlights the listed lines of the last drag evaluation, then empties both lists.
    void StopHighlight();
    /// The same, sparing the given ids; both lists are emptied all the same.
    void StopHighlight(const std::vector<int>& excludingRows, const std::vector<int>& excludingColumns);

    /// Clears each listed line from its middle outward (routines side by side) and counts the lines.
    void ClearRows(const std::vector<int>& rowIds);
    void ClearColumns(const std::vector<int>& columnIds);
    /// The routine that clears one line: the middle pair, then each next pair outward, 0.03 s apart; then
    /// the board's settling time and its `OnLineCleared`.
    Engine::Routine ClearAllBlocks(Line allBlocks);
    /// Removes the board's cells, stops the clearing still under way, empties the line lists and resets the
    /// tray.
    void ResetGame();
    /// The cell lies in a line whose clearing has started and has not reached it yet.
    bool IsBeingCleared(const Block* cell) const;

    Engine::Ref<BoardGenerator> boardGenerator;
    Engine::Ref<BlockShapesController> blockShapeController;
    std::vector<Line> allRows;
    std::vector<Line> allColumns;
    std::vector<int> highlightingRows;
    std::vector<int> highlightingColumns;
    std::vector<int> cachedHighlightingRows;
    std::vector<int> cachedHighlightingColumns;
    /// Changes whenever a board is built, so that what is derived from its layout can be refreshed.
    uint64_t boardVersion = 0;

    static constexpr const char* kClearRoutine = "ClearAllBlocks";

    void OnDisable() override;

protected:
    /// `count` lines have started clearing.
    virtual void OnLinesCleared(int /*count*/) {}
    /// One line is about to start clearing; its cells still hold their pieces.
    virtual void OnLineClearStarting(const Line& /*line*/) {}
    /// Seconds a cleared line's routine waits after its last cells before `OnLineCleared`.
    virtual double LineSettleSeconds() const { return 0; }
    /// A line's clearing has ended (and settled).
    virtual void OnLineCleared() {}
    static int FreeCells(const Line& line);

private:
    bool InBoard(int id) const { return id >= 0 && id < BoardSize(); }
    static bool LineComplete(const Line& line);
    static bool LineCompleteWith(const Line& line, const std::vector<Block*>& covered);
    void ForgetPendingClear(const Block* cell);
    /// Cells the running clears have still to empty (a cell in a row and a column being cleared is here
    /// twice).
    std::vector<const Block*> pendingClear_;
};

}  // namespace Tilvane
