/*
 * Tests the bot's move choice on plain board masks, with no scene or launch. Boards are drawn as
 * strings, turned into a BoardMask by Board and back by Rows, and shapes are lists of cell
 * offsets. The first tests pin down how Place and Fits treat the mask; the later ones give
 * MoveChooser::Choose a tray and check the move it picks.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/automation/MoveChooser.h"

namespace Tilvane {
namespace {

using Cells = std::vector<CellOffset>;

// The number of strings sets the size of the square board, so each string must have that many
// characters; the lengths are not checked.
BoardMask Board(const std::vector<std::string>& rows) {
    BoardMask board(static_cast<int>(rows.size()));
    for (int r = 0; r < board.Size(); ++r)
        for (int c = 0; c < board.Size(); ++c)
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') board.Take(r, c);
    return board;
}

std::vector<std::string> Rows(const BoardMask& board) {
    std::vector<std::string> rows;
    for (int r = 0; r < board.Size(); ++r) {
        std::string row;
        for (int c = 0; c < board.Size(); ++c) row += board.Taken(r, c) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

const Cells kSingle = {{0, 0}};
const Cells kBar2 = {{0, 0}, {0, 1}};
const Cells kBar3Down = {{0, 0}, {1, 0}, {2, 0}};

TEST(MoveChooserTest, PlacingEmptiesARowAndAColumnThatFillTogether) {
    BoardMask board = Board({
        "###.#",
        "...#.",
        "...#.",
        "...#.",
        "...#.",
    });
    // The block at (0, 3) completes row 0 and column 3. Both must be found before either is
    // emptied: clearing the row first would take (0, 3) away and leave the column one cell short.
    EXPECT_EQ(board.Place(kSingle, 0, 3), 2);
    EXPECT_EQ(Rows(board), (std::vector<std::string>{".....", ".....", ".....", ".....", "....."}))
        << "the row and the column are both emptied, their shared cell included";
}

TEST(MoveChooserTest, FitsOnlyOnFreeCellsInsideTheBoard) {
    BoardMask board = Board({"#..", "...", "..."});
    EXPECT_FALSE(board.Fits(kBar2, 0, 0));
    EXPECT_TRUE(board.Fits(kBar2, 0, 1));
    EXPECT_FALSE(board.Fits(kBar2, 0, 2)) << "the second cell would be off the board";
    // From row 1 the bar would reach row 3, on a board whose last row is 2.
    EXPECT_FALSE(board.Fits(kBar3Down, 1, 0));
    // A shape without cells collides with nothing, so it has to be refused explicitly or it would
    // fit everywhere.
    EXPECT_FALSE(board.Fits(Cells{}, 1, 1));
}

TEST(MoveChooserTest, ClearingALineComesFirst) {
    BoardMask board = Board({
        "##.##",
        ".....",
        ".....",
        ".....",
        ".....",
    });
    // Each tray entry pairs a slot number with the orientations that may be tried. The two-cell
    // bar cannot enter the one-cell gap of the top row, so slot 1 has to go first.
    auto move = MoveChooser::Choose(board, {{0, {kBar2}}, {1, {kSingle}}});
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, (MoveChooser::Move{1, 0, 0, 2})) << "the single cell completes the top row";
}

TEST(MoveChooserTest, KeepsRoomForTheOtherShapesOfTheTray) {
    // The vertical bar fits only down the left column; three of the single cell's places would take it.
    const BoardMask board = Board({
        ".###.",
        ".#.##",
        ".###.",
        "##.##",
        ".####",
    });
    ASSERT_TRUE(board.Fits(kBar3Down, 0, 0));
    auto move = MoveChooser::Choose(board, {{0, {kSingle}}, {1, {kBar3Down}}});
    ASSERT_TRUE(move);
    BoardMask after = board;
    // Either shape may go first, so the check is that the one left over still has a place. Place
    // changes the mask and clears full lines, hence the work on a copy.
    if (move->slot == 0) {
        after.Place(kSingle, move->row, move->column);
        EXPECT_TRUE(after.FitsAnywhere(kBar3Down)) << "the single cell took the bar's only place";
    } else {
        after.Place(kBar3Down, move->row, move->column);
        EXPECT_TRUE(after.FitsAnywhere(kSingle));
    }
}

TEST(MoveChooserTest, TurnsAShapeOnlyWhereTheModeAllowsIt) {
    // A free column of three: the horizontal bar fits only turned.
    BoardMask board = Board({
        "#.###",
        "#.###",
        "#.###",
        "#####",
        "#####",
    });
    const Cells bar3Across = {{0, 0}, {0, 1}, {0, 2}};
    EXPECT_FALSE(MoveChooser::Choose(board, {{2, {bar3Across}}})) << "nothing fits as the shape lies";
    auto turned = MoveChooser::Choose(board, {{2, {bar3Across, kBar3Down}}});
    ASSERT_TRUE(turned);
    // Slot 2, orientation 1 of the list just given, row 0, column 1. Choose tries no turn by
    // itself: with the lying bar alone it found nothing on the same board.
    EXPECT_EQ(*turned, (MoveChooser::Move{2, 1, 0, 1}));
}

}  // namespace
}  // namespace Tilvane
