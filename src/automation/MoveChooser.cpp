#include "src/automation/MoveChooser.h"

namespace Tilvane {

bool BoardMask::Fits(const std::vector<CellOffset>& cells, int row, int column) const {
    if (cells.empty()) return false;
    for (const CellOffset& c : cells) {
        const int r = row + c.row, k = column + c.column;
        if (r < 0 || k < 0 || r >= size_ || k >= size_ || Taken(r, k)) return false;
    }
    return true;
}

bool BoardMask::FitsAnywhere(const std::vector<CellOffset>& cells) const {
    for (int r = 0; r < size_; ++r)
        for (int c = 0; c < size_; ++c)
            if (Fits(cells, r, c)) return true;
    return false;
}

int BoardMask::Place(const std::vector<CellOffset>& cells, int row, int column) {
    for (const CellOffset& c : cells) Take(row + c.row, column + c.column);
    const uint16_t full = static_cast<uint16_t>((1u << size_) - 1);
    uint16_t fullColumns = full;
    std::vector<bool> fullRows(static_cast<size_t>(size_));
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
    for (auto& bits : rows_) bits &= static_cast<uint16_t>(~fullColumns);
    return lines;
}

long MoveChooser::Value(const BoardMask& after, int lines, int cells, int stranded) {
    const int n = after.Size();
    long edges = 0, walledIn = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const bool taken = after.Taken(r, c);
            if (c + 1 < n && taken != after.Taken(r, c + 1)) ++edges;
            if (r + 1 < n && taken != after.Taken(r + 1, c)) ++edges;
            if (taken) continue;
            const bool up = r == 0 || after.Taken(r - 1, c), down = r + 1 == n || after.Taken(r + 1, c);
            const bool left = c == 0 || after.Taken(r, c - 1), right = c + 1 == n || after.Taken(r, c + 1);
            if (up && down && left && right) ++walledIn;
        }
    return 1000L * lines * lines + 500L * lines - 4 * edges - 40 * walledIn - 3000L * stranded + 2 * cells;
}

namespace {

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
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    if (!board.Fits(cells, r, c)) continue;
                    BoardMask after = board;
                    const int lines = after.Place(cells, r, c);
                    int stranded = 0;
                    for (size_t j = 0; j < shapes.size(); ++j)
                        if (j != i && !FitsInAnyOrientation(after, shapes[j])) ++stranded;
                    const long value = Value(after, lines, static_cast<int>(cells.size()), stranded) -
                                       kTurnCost * static_cast<long>(turns);
                    if (!best || value > bestValue) {
                        best = Move{shapes[i].slot, static_cast<int>(turns), r, c};
                        bestValue = value;
                    }
                }
        }
    return best;
}

}  // namespace Tilvane
