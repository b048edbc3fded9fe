#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "src/automation/ShapeFootprint.h"

namespace Tilvane {

/// The board as the bot sees it: which cells are taken, one bit per column in each row (boards up to 16
/// wide).
class BoardMask {
public:
    explicit BoardMask(int size) : size_(size) {}

    int Size() const { return size_; }
    bool Taken(int row, int column) const { return (rows_[static_cast<size_t>(row)] >> column) & 1u; }
    void Take(int row, int column) { rows_[static_cast<size_t>(row)] |= static_cast<uint16_t>(1u << column); }
    /// Whether every cell of the shape, with its first cell on (row, column), is on the board and free.
    bool Fits(const std::vector<CellOffset>& cells, int row, int column) const {
        return (FitColumns(cells, row) >> column) & 1u;
    }
    /// The columns where the shape fits with its first cell on `row`, one bit a column: every column at
    /// once, each cell's free cells shifted by its column.
    unsigned FitColumns(const std::vector<CellOffset>& cells, int row) const;
    bool FitsAnywhere(const std::vector<CellOffset>& cells) const;
    /// Takes the shape's cells and empties the rows and columns that become full; returns their number.
    int Place(const std::vector<CellOffset>& cells, int row, int column);

private:
    friend class MoveChooser;
    unsigned Full() const { return (1u << size_) - 1; }

    int size_;
    std::array<uint16_t, 16> rows_{};  // a copy per candidate move costs no allocation
};

/// Picks the bot's next move among the placements that fit. Clearing lines comes first; then it keeps the
/// board open (few edges between free and taken cells, no free cell walled in) and keeps room for the other
/// shapes of the tray. Ties go to the earliest slot, row and column, so a seeded game repeats exactly.
class MoveChooser {
public:
    struct Shape {
        int slot = 0;
        /// The cells as the shape lies now, then (where the mode lets the player turn shapes) after one, two
        /// and three quarter turns clockwise.
        std::vector<std::vector<CellOffset>> orientations;
    };
    struct Move {
        int slot = 0;
        /// Quarter turns clockwise to give the shape before the drag.
        int turns = 0;
        int row = 0;
        int column = 0;
        bool operator==(const Move&) const = default;
    };

    /// Nothing when no shape fits anywhere. A turn costs a little, so a shape is turned only for a better
    /// place; the value of the other shapes' room counts their orientations too.
    static std::optional<Move> Choose(const BoardMask& board, const std::vector<Shape>& shapes);
    /// The value of the board after a move that cleared `lines` lines, with `stranded` tray shapes left that
    /// fit nowhere on it.
    static long Value(const BoardMask& after, int lines, int cells, int stranded);
};

}  // namespace Tilvane
