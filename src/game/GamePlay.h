#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/game/BombInfo.h"
#include "src/game/GameOverReason.h"
#include "src/utils/Singleton.h"

namespace Engine {
class SceneObject;
struct Sprite;
}  // namespace Engine

namespace Tilvane {

class Block;
class BoardGenerator;
class BlockShapesController;

/// The board rules: the cells seen as rows and as columns, full-line tests, the highlight of lines a dragged
/// shape would complete, the staggered clearing of lines, and the board-level bomb operations.
class GamePlay : public Singleton<GamePlay> {
public:
    ENGINE_COMPONENT_CLONE(GamePlay)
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
    /// The routine that clears one line: the middle pair, then each next pair outward, 0.03 s apart.
    Engine::Routine ClearAllBlocks(Line allBlocks);
    /// Removes the board's cells, stops the clearing still under way, empties the line lists and resets the
    /// tray.
    void ResetGame();
    /// The cell lies in a line whose clearing has started and has not reached it yet.
    bool IsBeingCleared(const Block* cell) const;

    void PlaceBombAtRandomPlace();
    /// A random free cell whose row and column each keep another free cell, or null.
    Block* GetRandomEmptyBlock();
    bool IsAvailableRowForBomb(int rowId) const;
    bool IsAvailableColumnForBomb(int columnId) const;
    std::vector<BombInfo> GetAllBombInfo() const;

    /// The board's part of a rescue: the middle cross for a full board, 15 s (and the cross when still
    /// nothing fits) for the clock, the bombs about to go off (and the cross when still nothing fits).
    void PerfromRescueAction(GameOverReason reason);
    /// Clears the three middle rows and columns whatever they hold, and scores them as six lines.
    void ClearBoardLinesForRescue();
    /// Removes every bomb with 4 or fewer moves left.
    void RemoveCriticalBombs();
    /// `noOfLines` consecutive line indices from (size − noOfLines) / 2 rounded down.
    std::vector<int> GetMiddleLinesFromGrid(int noOfLines) const;

    Engine::Ref<BoardGenerator> boardGenerator;
    Engine::Ref<BlockShapesController> blockShapeController;
    Engine::Ref<Engine::SceneObject> bombTemplate;
    std::vector<Line> allRows;
    std::vector<Line> allColumns;
    std::vector<int> highlightingRows;
    std::vector<int> highlightingColumns;
    std::vector<int> cachedHighlightingRows;
    std::vector<int> cachedHighlightingColumns;
    /// Changes whenever a board is built, so that what is derived from its layout can be refreshed.
    uint64_t boardVersion = 0;

    static constexpr const char* kClearRoutine = "ClearAllBlocks";
    /// Seconds the time rescue gives back.
    static constexpr float kRescueSeconds = 15;
    /// Bombs with this many moves left or fewer are removed by the bomb rescue.
    static constexpr int kCriticalBombMoves = 4;

    void OnDisable() override;

private:
    bool InBoard(int id) const { return id >= 0 && id < BoardSize(); }
    static bool LineComplete(const Line& line);
    static int FreeCells(const Line& line);
    void ForgetPendingClear(const Block* cell);
    /// Cells the running clears have still to empty (a cell in a row and a column being cleared is here
    /// twice).
    std::vector<const Block*> pendingClear_;
};

}  // namespace Tilvane
