#include <gtest/gtest.h>

#include "src/automation/ShapeFootprint.h"

namespace Tilvane {
namespace {

using Cells = std::vector<CellOffset>;

// The large corner of the shipped shapes:   X . .
//                                           X . .
//                                           X X X
const std::vector<bool> kCorner = {true, false, false, true, false, false, true, true, true};

TEST(ShapeFootprintTest, CellsFollowTheShapeAsItIsTurnedOnScreen) {
    struct Case {
        int quarterTurns;  // counter-clockwise, as the transform turns it
        Cells expected;
    };
    // Drawn by hand: the first cell (top of the vertical arm) stays the anchor in every orientation.
    const Case cases[] = {
        {0, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},        // arm down, foot to the right
        {1, {{0, 0}, {0, 1}, {0, 2}, {-1, 2}, {-2, 2}}},      // arm to the right, foot up
        {2, {{0, 0}, {-1, 0}, {-2, 0}, {-2, -1}, {-2, -2}}},  // arm up, foot to the left
        {3, {{0, 0}, {0, -1}, {0, -2}, {1, -2}, {2, -2}}},    // arm to the left, foot down
        {-1, {{0, 0}, {0, -1}, {0, -2}, {1, -2}, {2, -2}}},   // one turn clockwise is three counter-clockwise
        {4, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShapeFootprint::Of(3, 3, kCorner, c.quarterTurns), c.expected)
            << c.quarterTurns << " turns";
}

TEST(ShapeFootprintTest, AnchorIsTheFirstActiveCellNotTheGridCorner) {
    // . X
    // X X   (the small corner turned): the first cell of the grid is a placeholder.
    const std::vector<bool> grid = {false, true, true, true};
    EXPECT_EQ(ShapeFootprint::Of(2, 2, grid, 0), (Cells{{0, 0}, {1, -1}, {1, 0}}));
    EXPECT_EQ(ShapeFootprint::Of(2, 2, {false, false, false, false}, 0), Cells{});
}

}  // namespace
}  // namespace Tilvane
