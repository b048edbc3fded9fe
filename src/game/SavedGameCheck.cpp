/*
 * Decides whether a saved record fits the board, returning the first problem as readable text or
 * an empty string when there is none. Check goes through the grid rows, the bombs, the tray and
 * the counts in that order and stops at the first failure. CheckRows splits each row at its commas
 * and passes the pieces to CheckCell, whose short reason it wraps with the row and cell index. The
 * record and the shape lists are only read.
 */
#include "src/game/SavedGameCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <utility>

namespace Tilvane {

namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold when the text is damaged.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// "" or why one cell text is malformed.
std::string CheckCell(const std::string& piece) {
    const size_t dash = piece.find('-');
    if (dash == std::string::npos) return "has no '-'";
    // A tag may not contain a dash itself. "True-a" splits at index 4 into the state "true" and
    // the tag "a", while "True-a-b" is refused.
    if (piece.find('-', dash + 1) != std::string::npos) return "has more than one '-'";
    const std::string state = Lower(piece.substr(0, dash));
    if (state != "true" && state != "false") return "is neither True nor False";
    if (dash + 1 == piece.size()) return "has no sprite tag";
    return {};
}

std::string CheckRows(const std::vector<std::string>& rows, int size) {
    if (static_cast<int>(rows.size()) != size)
        return "gridData has " + std::to_string(rows.size()) + " rows on a board of " + std::to_string(size);
    for (size_t r = 0; r < rows.size(); ++r) {
        int cells = 0;
        size_t start = 0;
        // The loop yields at least one piece, so an empty row fails as a cell without a dash, and
        // so does the empty piece after a trailing comma.
        while (true) {
            const size_t comma = rows[r].find(',', start);
            const std::string piece =
                rows[r].substr(start, comma == std::string::npos ? comma : comma - start);
            if (std::string why = CheckCell(piece); !why.empty())
                return "gridData[" + std::to_string(r) + "] cell " + std::to_string(cells) + " \"" + piece +
                       "\" " + why;
            ++cells;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (cells != size)
            return "gridData[" + std::to_string(r) + "] has " + std::to_string(cells) +
                   " cells on a board of " + std::to_string(size);
    }
    return {};
}

bool Holds(const std::vector<BlockShapeInfo>* list, const std::string& name) {
    // A missing list holds nothing, so a named shape that should be in it counts as unknown.
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const BlockShapeInfo& info) {
        return info.blockShape && info.blockShape->Name() == name;
    });
}

}  // namespace

std::string SavedGameCheck::Check(const ProgressData& data, const Board& board) {
    if (std::string why = CheckRows(data.gridData, board.size); !why.empty()) return why;

    std::set<std::pair<int, int>> bombCells;
    for (const BombInfo& b : data.allBombInfo) {
        if (b.rowId < 0 || b.rowId >= board.size || b.columnId < 0 || b.columnId >= board.size)
            return "a bomb at row " + std::to_string(b.rowId) + ", column " + std::to_string(b.columnId) +
                   " lies outside the board";
        // emplace reports false when the pair is already in the set, which is how a second bomb on
        // one cell is found.
        if (!bombCells.emplace(b.rowId, b.columnId).second)
            return "two bombs share row " + std::to_string(b.rowId) + ", column " +
                   std::to_string(b.columnId);
    }

    // Fewer entries than slots are accepted; only a surplus is refused.
    if (static_cast<int>(data.currentShapesInfo.size()) > board.slotCount)
        return "the tray lists " + std::to_string(data.currentShapesInfo.size()) + " shapes for " +
               std::to_string(board.slotCount) + " slots";
    for (const ShapeInfo& s : data.currentShapesInfo) {
        // Tested before the empty name is skipped, so even an empty slot needs a finite rotation.
        if (!std::isfinite(s.shapeRotation)) return "a shape's rotation is not a number";
        if (s.shapeName.empty()) continue;
        if (!Holds(s.isAdvanceShape ? board.advancedShapes : board.standardShapes, s.shapeName))
            return "the tray holds an unknown shape \"" + s.shapeName + "\"";
    }

    if (data.score < 0 || data.totalLinesCompleted < 0 || data.remainingTimer < 0 ||
        data.totalShapesPlaced < 0)
        return "a count is negative";
    return {};
}

}  // namespace Tilvane
