/*
 * Drives the pointer through script lines such as `drag`, `aim` and `up` and compares the board,
 * tray and score with what the gesture should leave. The usual path is to set cells and tray slots
 * directly with Fill and Put, run a script, check `error`, then read the state. Mistakes in the
 * script are told through `error`, while a refused drop or a game that ends during the drag leaves
 * it empty.
 */
#include <gtest/gtest.h>

#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/GamePlayUI.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class DragCommandTest : public GameSceneFixture {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test goes on with a scene
        // that did not launch.
        ASSERT_EQ(Launch(), "");
        Run("wait 1\n");
    }
    /// Rows of the board: '#' taken, '.' free.
    std::vector<std::string> Board() {
        std::vector<std::string> rows;
        for (int r = 0; r < GameView::BoardSize(); ++r) {
            std::string row;
            for (int c = 0; c < GameView::BoardSize(); ++c)
                row += GameView::Cell(r, c)->isAvailable ? '.' : '#';
            rows.push_back(row);
        }
        return rows;
    }
};

// The target names the shape's first cell, which need not be the top left of its outline. Turns
// run counterclockwise: at 90 degrees with target (5, 1) the arm goes right to (5, 3) and the foot
// goes up to (3, 3).
TEST_F(DragCommandTest, FirstCellLandsOnTheTargetInEveryOrientation) {
    struct Case {
        float rotation;
        int row, column;
        std::vector<std::string> board;
    };
    // The large corner (arm down, foot to the right at rest) dropped with its first cell on the target.
    const Case cases[] = {
        {0,
         2,
         3,
         {"........", "........", "...#....", "...#....", "...###..", "........", "........", "........"}},
        {90,
         5,
         1,
         {"........", "........", "........", "...#....", "...#....", ".###....", "........", "........"}},
        {180,
         7,
         7,
         {"........", "........", "........", "........", "........", ".....###", ".......#", ".......#"}},
        {270,
         0,
         4,
         {"..###...", "..#.....", "..#.....", "........", "........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        // The drop of the round before emptied slot 1, so it is filled anew for this rotation.
        Put(1, "CornerLarge", c.rotation);
        Run("drag 1 " + std::to_string(c.row) + " " + std::to_string(c.column) + "\n");
        ASSERT_EQ(error, "");
        EXPECT_EQ(Board(), c.board);
        Json slot = Dump()["tray"][1];
        EXPECT_TRUE(slot.is_null()) << "the placed shape has left its slot";
        // Empty the board again for the next case.
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k)
                if (!GameView::Cell(r, k)->isAvailable) GameView::Cell(r, k)->Clear();
        Run("wait 0.5\n");
    }
}

TEST_F(DragCommandTest, DropThatCompletesARowClearsItAndScores) {
    for (int c = 0; c < 6; ++c) Fill(7, c);
    Put(0, "Bar2H");
    // Read after Fill and Put, so the difference checked below comes from the drag alone.
    const int before = Dump()["score"];
    Run("drag 0 7 6\n");
    ASSERT_EQ(error, "");
    Json after = Dump();
    EXPECT_EQ(after["gridData"][7],
              "True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,"
              "True-EmptyCell,True-EmptyCell,True-EmptyCell");
    // Two placed blocks at 20 each and 100 for the one completed line make 140 more than before.
    EXPECT_EQ(after["score"].get<int>(), before + 2 * 20 + 100);
    EXPECT_EQ(after["linesCompleted"], 1);
    EXPECT_EQ(after["highlightingRows"], Json::array({7}));
}

// A driver with a real mouse asks where to press and let go; pointer events there, with a hand's moves in
// between, place the shape as `drag` would, and asking moves nothing.
TEST_F(DragCommandTest, AimAnswersThePointsADragPressesAndLetsGoAt) {
    Put(2, "CornerLarge", 90);
    Run("wait 0.5\n");
    // The same shape, rotation and target as the 90 degree case of the orientation test, so the
    // gesture built from this answer must give the same board.
    const Json aim = Ask("aim 2 5 1");
    ASSERT_EQ(error, "");
    EXPECT_EQ(Board(), std::vector<std::string>(8, "........"));
    const double px = aim["press"][0], py = aim["press"][1], rx = aim["release"][0], ry = aim["release"][1];
    std::string gesture = "down " + std::to_string(px) + " " + std::to_string(py) + "\n";
    // Eight even steps lead from press to release: with px = 100 and rx = 180 they go 110, 120 and
    // so on up to 180. The product is a double before it is divided, so no step is cut to a whole
    // number.
    for (int k = 1; k <= 8; ++k)
        gesture += "move " + std::to_string(px + (rx - px) * k / 8) + " " + std::to_string(py + (ry - py) * k / 8) + "\n";
    // The loop has already reached the release point. This move repeats it, so the shape gets a
    // second drag event on the spot before it is let go.
    Run(gesture + "move " + std::to_string(rx) + " " + std::to_string(ry) + "\nup " + std::to_string(rx) + " " +
        std::to_string(ry) + "\nwait 0.5\n");
    ASSERT_EQ(error, "");
    EXPECT_EQ(Board(),
              (std::vector<std::string>{"........", "........", "........", "...#....", "...#....", ".###....",
                                        "........", "........"}));
    // Slot 2 is empty by now, yet the error must be about the board: the target's range is checked
    // before the slot's content.
    Run("aim 2 9 0\n");
    EXPECT_NE(error.find("outside the 8 x 8 board"), std::string::npos) << error;
}

TEST_F(DragCommandTest, HoldLeavesTheShapeOverTheBoardWithTheLinePreview) {
    for (int c = 0; c < 6; ++c) Fill(7, c);
    Put(0, "Bar2H");
    std::vector<Json> answers = Run("drag 0 7 6 hold\n");
    ASSERT_EQ(error, "");
    ASSERT_EQ(answers.size(), 1u);
    // The point where the pointer was left. The release below uses it again, so the bar drops
    // exactly where it is held.
    Json pointer = answers[0]["pointer"];
    Json held = Dump();
    EXPECT_EQ(held["highlightingRows"], Json::array({7}))
        << "the second drag event on the spot lights the row";
    EXPECT_EQ(Board()[7], "######..") << "nothing is placed before the release";
    Run("up " + pointer[0].dump() + " " + pointer[1].dump() + "\nwait 0.5\n");
    // An empty row proves the drop: the bar filled the last two cells and the line was cleared,
    // while a refused shape would leave ######.. here.
    EXPECT_EQ(Board()[7], "........");
}

TEST_F(DragCommandTest, ScriptErrorsForCellsOffTheBoardAndEmptySlots) {
    struct Case {
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {"drag 0 8 0", "outside the 8 x 8 board"},
        {"drag 0 0 -1", "outside the 8 x 8 board"},
        {"drag 3 0 0", "SLOT must be from 0 to 2"},
        {"drag 0 0 0 sideways", "hold"},
        {"drag 0 x 0", "ROW"},
    };
    for (const Case& c : cases) {
        Run(std::string(c.line) + "\n");
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.line << " gave: " << error;
    }
    // An error does not outlast its script: after the failing cases above the next Run must end
    // with `error` empty. Its drag takes the shape out of slot 2, and that makes the second drag
    // fail.
    Put(2, "Single");
    Run("drag 2 0 0\n");
    ASSERT_EQ(error, "");
    Run("drag 2 1 1\n");
    EXPECT_NE(error.find("slot 2 holds no shape"), std::string::npos) << error;
}

// The game ends on its own (the clock, a bomb) while a finger is down: the input gate then drops the rest of
// the gesture. The commands say so and the script goes on.
TEST_F(DragCommandTest, AGameThatEndsDuringTheDragIsAnAnswerNotAFailure) {
    const Json interrupted = {{"interrupted", "the game ended during the drag"}};
    Put(0, "Bar2H");
    Put(1, "Bar2H");
    std::vector<Json> held = Run("drag 0 3 3 hold\n");
    ASSERT_EQ(error, "");
    // Ends the game from outside the script while the first bar is still held over the board.
    GameView::Controller()->TryRescueGame(GameOverReason::TIME_OVER);
    const std::string up = "up " + held[0]["pointer"][0].dump() + " " + held[0]["pointer"][1].dump() + "\n";
    std::vector<Json> answers = Run("wait 2\n" + up + "dump time\n");
    ASSERT_EQ(error, "");
    // `wait` gives no answer, so the two belong to `up` and `dump time`. The second one shows that
    // the script went on after the interruption.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], interrupted);
    EXPECT_EQ(Board()[3], "........") << "nothing was placed";

    // Ended while the shape is on its way: the announcement's time runs out a few frames into the drag.
    GameView::Controller()->ResetGame();
    GameView::Controller()->StartGamePlay(GameMode::Classic);
    Run("wait 1\n");
    Put(1, "Bar2H");
    GameView::Controller()->TryRescueGame(GameOverReason::TIME_OVER);
    // The message began with TryRescueGame, so the drag starts 0.05 seconds before it runs out. A
    // later start would meet a finished game and give the error below; a much earlier one could
    // let the drag finish.
    answers = Run("wait " + std::to_string(GamePlayUI::kMessageSeconds - 0.05) + "\ndrag 1 5 5\ndump time\n");
    ASSERT_EQ(error, "");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], interrupted);

    // Once it is over, a drag is a mistake of the script.
    Run("drag 1 5 5\n");
    EXPECT_NE(error.find("drag: the game is over"), std::string::npos) << error;
}

TEST_F(DragCommandTest, RefusedDropChangesNothingAndTheShapeReturns) {
    // The bar would cover (3, 3) to (3, 5), so this one block under its middle cell is enough to
    // refuse the whole drop.
    Fill(3, 4);
    Put(0, "Bar3H");
    Json before = Dump();
    Run("drag 0 3 3\n");
    ASSERT_EQ(error, "");
    Json after = Dump();
    EXPECT_EQ(after["gridData"], before["gridData"]);
    EXPECT_EQ(after["score"], before["score"]);
    EXPECT_EQ(after["tray"][0]["shapeName"], "Bar3H") << "the shape is back in its slot";
}

}  // namespace
}  // namespace Tilvane::Testing
