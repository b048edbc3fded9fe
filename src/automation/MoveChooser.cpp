/*
 * Greedy one-move search on bit masks. Choose tries every shape, orientation and position that
 * FitColumns allows, plays each on a copy of the board with Place and keeps the one that Value
 * rates highest. The other tray shapes count only through whether they still fit somewhere
 * afterwards.
 */
#include "src/automation/MoveChooser.h"

#include <bit>

namespace Tilvane {

unsigned BoardMask::FitColumns(const std::vector<CellOffset>& cells, int row) const {
    // Without this an empty shape would seem to fit in every column.
    if (cells.empty()) return 0;
    unsigned possible = Full();
    for (const CellOffset& c : cells) {
        const int r = row + c.row;
        if (r < 0 || r >= size_) return 0;
        // Bit k of the open row is column k: the first cell's column is k - c.column, off the board when
        // that is below 0 or at least the size.
        const unsigned open = ~unsigned(rows_[static_cast<size_t>(r)]) & Full();
        // On a board of 8 with columns 0 to 3 taken, open is 11110000. A cell at offset 1 shifts
        // it to 01111000, so the first cell may go in columns 3 to 6; at offset -1 it becomes
        // 11100000, columns 5 to 7.
        possible &= c.column >= 0 ? open >> c.column : (open << -c.column) & Full();
        if (!possible) return 0;
    }
    return possible;
}

bool BoardMask::FitsAnywhere(const std::vector<CellOffset>& cells) const {
    for (int r = 0; r < size_; ++r)
        if (FitColumns(cells, r)) return true;
    return false;
}

// The caller must have checked the fit, as nothing here does. Full rows and columns are both found
// before anything is emptied, so a cell where two full lines cross counts for both.
int BoardMask::Place(const std::vector<CellOffset>& cells, int row, int column) {
    for (const CellOffset& c : cells) Take(row + c.row, column + c.column);
    const uint16_t full = static_cast<uint16_t>(Full());
    uint16_t fullColumns = full;
    std::array<bool, 16> fullRows{};
    for (int r = 0; r < size_; ++r) {
        fullColumns &= rows_[static_cast<size_t>(r)];
        fullRows[static_cast<size_t>(r)] = rows_[static_cast<size_t>(r)] == full;
    }
    int lines = 0;
    for (int r = 0; r < size_; ++r)
        if (fullRows[static_cast<size_t>(r)]) {
            rows_[static_cast<size_t>(r)] = 0;
            ++lines;
        }
    for (int c = 0; c < size_; ++c)
        if ((fullColumns >> c) & 1u) ++lines;
    for (int r = 0; r < size_; ++r) rows_[static_cast<size_t>(r)] &= static_cast<uint16_t>(~fullColumns);
    return lines;
}

long MoveChooser::Value(const BoardMask& after, int lines, int cells, int stranded) {
    const int n = after.Size();
    const unsigned full = after.Full();
    long edges = 0, walledIn = 0;
    // A row at a time, a bit a column; the board's edges count as taken cells for walling in.
    for (int r = 0; r < n; ++r) {
        const unsigned row = after.rows_[static_cast<size_t>(r)];
        const unsigned up = r == 0 ? full : after.rows_[static_cast<size_t>(r - 1)];
        const unsigned down = r + 1 == n ? full : after.rows_[static_cast<size_t>(r + 1)];
        // Row 0110 on a board of 4 gives 0101, two edges. The mask drops the last column, which
        // has no right-hand neighbour.
        edges += std::popcount((row ^ (row >> 1)) & (full >> 1));  // between columns c and c + 1
        if (r + 1 < n) edges += std::popcount(row ^ down);
        const unsigned left = ((row << 1) | 1u) & full, right = (row >> 1) | (1u << (n - 1));
        walledIn += std::popcount(~row & full & up & down & left & right);
    }
    // One line earns 1500 and two at once 5000, so a double clear beats two single ones. A
    // stranded shape costs 3000, more than one line brings but less than two.
    return 1000L * lines * lines + 500L * lines - 4 * edges - 40 * walledIn - 3000L * stranded + 2 * cells;
}

namespace {

// Three turns cost 3, less than the 4 of a single edge, so among placements of one shape turns
// only break ties.
constexpr long kTurnCost = 1;

bool FitsInAnyOrientation(const BoardMask& board, const MoveChooser::Shape& shape) {
    for (const auto& cells : shape.orientations)
        if (board.FitsAnywhere(cells)) return true;
    return false;
}

}  // namespace

std::optional<MoveChooser::Move> MoveChooser::Choose(const BoardMask& board,
                                                     const std::vector<Shape>& shapes) {
    std::optional<Move> best;
    long bestValue = 0;
    const int n = board.Size();
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t turns = 0; turns < shapes[i].orientations.size(); ++turns) {
            const std::vector<CellOffset>& cells = shapes[i].orientations[turns];
            // Clearing the lowest set bit steps to the next column: 10100 visits column 2, then
            // column 4.
            for (int r = 0; r < n; ++r)
                for (unsigned fits = board.FitColumns(cells, r); fits; fits &= fits - 1) {
                    const int c = std::countr_zero(fits);  // columns in increasing order, as ties need
                    BoardMask after = board;
                    const int lines = after.Place(cells, r, c);
                    int stranded = 0;
                    for (size_t j = 0; j < shapes.size(); ++j)
                        if (j != i && !FitsInAnyOrientation(after, shapes[j])) ++stranded;
                    const long value = Value(after, lines, static_cast<int>(cells.size()), stranded) -
                                       kTurnCost * static_cast<long>(turns);
                    // The strict comparison keeps the earliest of equal moves. The first candidate
                    // is taken whatever its value, which may be negative.
                    if (!best || value > bestValue) {
                        best = Move{shapes[i].slot, static_cast<int>(turns), r, c};
                        bestValue = value;
                    }
                }
        }
    return best;
}

}  // namespace Tilvane
