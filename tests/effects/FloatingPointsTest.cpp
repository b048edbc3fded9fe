/*
 * Drives the real game through scripted drags and checks, frame by frame, that the score text of a
 * move stays within the board. Each drop goes through the fixture's Put and DragAndRelease, then
 * single frames alternate with inspections of the text. All drops share one game, so the board
 * keeps filling.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using FloatingPointsTest = GameSceneFixture;

// The "+N" of a move rises and swells from above the finger; at the board's edges and corners it starts far
// enough in that its whole animation stays on the board.
TEST_F(FloatingPointsTest, ThePointsOfADropAtTheBoardsEdgesStayInsideTheBoardAllTheirWay) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\n");
    // These eight cells leave gaps in every row and column, so no drop clears a line and each one
    // earns the same "+20".
    const std::vector<std::pair<int, int>> cells = {{0, 0}, {0, 7}, {7, 0}, {7, 7},
                                                    {0, 4}, {4, 0}, {4, 7}, {7, 3}};
    for (const auto& [row, column] : cells) {
        SCOPED_TRACE("drop on " + std::to_string(row) + "," + std::to_string(column));
        Put(0, "Single");
        DragAndRelease(0, row, column);
        const Json board = Ask("inspect BoardPanel")["rect"];
        int seen = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Run("frames 1\n");
            const Json text = Ask("inspect ScoreFloatText");
            // Frames where the text is practically invisible are skipped, since its place matters
            // only while it can be seen.
            if (text["alpha"].get<double>() <= 0.01) continue;
            ++seen;
            const Json r = text["rect"];
            EXPECT_GE(r["x"].get<double>(), board["x"].get<double>() - 0.5) << "frame " << frame;
            EXPECT_GE(r["y"].get<double>(), board["y"].get<double>() - 0.5) << "frame " << frame;
            EXPECT_LE(r["x"].get<double>() + r["width"].get<double>(),
                      board["x"].get<double>() + board["width"].get<double>() + 0.5)
                << "frame " << frame;
            EXPECT_LE(r["y"].get<double>() + r["height"].get<double>(),
                      board["y"].get<double>() + board["height"].get<double>() + 0.5)
                << "frame " << frame;
        }
        // Without this count the loop would pass if the text never appeared.
        EXPECT_GT(seen, 30) << "the points were shown";
        EXPECT_EQ(Ask("inspect ScoreFloatText")["text"], "+20");
        Run("wait 1\n");
    }
}

}  // namespace
}  // namespace Tilvane::Testing
