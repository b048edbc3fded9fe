#pragma once
#include <vector>

namespace Tilvane {

class BlockShape;

/// One cell of a shape as a step on the board grid: rows grow downwards, columns to the right.
struct CellOffset {
    int row = 0;
    int column = 0;
    bool operator==(const CellOffset&) const = default;
};

/// Where the cells of a shape fall on the board grid, as the shape lies on screen now: every active cell as
/// an offset from the shape's first active cell (the first in row-major order of its grid, which is the
/// cell a drag lines up with the target cell).
class ShapeFootprint {
public:
    /// The offsets of the shape's cells in child order; the first is always (0, 0). Empty for a shape
    /// without active cells. `clockwiseTurns` more quarter turns clockwise (a player's taps) are added first.
    static std::vector<CellOffset> Of(const BlockShape& shape, int clockwiseTurns = 0);
    /// The same for a grid of `rowSize` × `columnSize` cells whose `active` ones form the shape, turned
    /// counter-clockwise on screen by `quarterTurns` quarter turns.
    static std::vector<CellOffset> Of(int rowSize, int columnSize, const std::vector<bool>& active,
                                      int quarterTurns);
    /// The shape's turn on screen in whole quarter turns (0–3), rounded to the nearest.
    static int QuarterTurns(const BlockShape& shape);
};

}  // namespace Tilvane
