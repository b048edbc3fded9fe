/*
 * Plays the tutorial by dragging shapes on its five by five board, from the open column through
 * the open row to the popup that ends it. Scripted drags and waits move the game on, and the tests
 * then read the dump, single objects, or the tutorial's own step counter. The state of the whole
 * board is compared as one string, which shows at once which cells are open, locked or filled.
 * Timing matters here, since hints fade in, the hand appears late and a cleared line settles
 * before the next step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "src/automation/GameView.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/tutorial/Block.h"
#include "src/tutorial/GamePlayUI.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Engine::PlayerPrefs;

// The tutorial of the real game, played with real drags: `--mode Tutorial` opens it as the first game of
// an install would.
class TutorialTest : public GameSceneFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(Launch("Tutorial"), "");
        // Long enough for the first hint to fade in and for the hand, which comes a second after
        // the tray is filled.
        Run("wait 1.2\n");
    }
    Tutorial::GamePlayUI& Ui() { return *Tutorial::GamePlayUI::Instance(); }
    // The cells arrive under a more general type, and the cast reaches the tutorial's own lock
    // state.
    Tutorial::Block& Cell(int row, int column) {
        auto* cell = dynamic_cast<Tutorial::Block*>(GameView::Cell(row, column));
        EXPECT_TRUE(cell) << row << "," << column;
        return *cell;
    }
    /// Which cells take pieces, row by row: 'o' open, '.' locked, 'x' filled.
    std::string Openings() {
        std::string map;
        for (int r = 0; r < GameView::BoardSize(); ++r) {
            for (int c = 0; c < GameView::BoardSize(); ++c) {
                Tutorial::Block& cell = Cell(r, c);
                // Filled is tested before locked, so an occupied cell reads 'x' whether or not it
                // is locked as well.
                map += !cell.isAvailable ? 'x' : (cell.IsLocked() ? '.' : 'o');
            }
            map += '/';
        }
        return map;
    }
    float BackgroundAlpha(int row, int column) {
        // The image's opacity tells the two kinds of cell apart: 0.3 on a locked cell and 1 on an
        // open one.
        return Cell(row, column).GetComponent<Engine::Image>()->GetColor().a;
    }
    Json Hint(int n) { return Ask("inspect txtTutorialText" + std::to_string(n)); }
    // Each row ends in a slash, the last one too, just as Openings writes it.
    static constexpr const char* kColumnOpen = "..o../..o../..o../..o../..o../";
    static constexpr const char* kRowOpen = "...../...../ooooo/...../...../";
};

TEST_F(TutorialTest, StepOneOpensTheMiddleColumnOfAFiveByFiveBoard) {
    Json dump = Dump();
    EXPECT_EQ(dump["mode"], "Tutorial");
    EXPECT_EQ(dump["boardSize"], 5);
    EXPECT_EQ(Openings(), kColumnOpen);
    EXPECT_NEAR(BackgroundAlpha(0, 0), 0.3, 1e-6);
    EXPECT_NEAR(BackgroundAlpha(0, 2), 1.0, 1e-6);
    // The shapes in their order, once each; the slot left over stays empty.
    EXPECT_EQ(dump["tray"][0]["shapeName"], "TutorialBar2");
    EXPECT_EQ(dump["tray"][1]["shapeName"], "TutorialBar3");
    EXPECT_EQ(dump["tray"][2], nullptr);
    EXPECT_EQ(Hint(1)["text"], "Drag a shape into the highlighted column.");
    EXPECT_NEAR(Hint(1)["alpha"].get<double>(), 1.0, 1e-6) << "faded in";
    EXPECT_EQ(Hint(2)["text"], "");
    EXPECT_TRUE(Ask("inspect TutorialHighlight")["active"]);
    EXPECT_NEAR(Ui().boardHighlightImage->GetTransform()->LocalScale().x, 170.0 / 90.0, 1e-4);
    EXPECT_TRUE(Ask("inspect TutorialHand")["active"]) << "a second after the tray was filled";
}

TEST_F(TutorialTest, TheBoardIsFiveByFiveWhateverTheRecordSays) {
    // Changes the shared record in memory after setup has launched once, so the second launch is
    // the one that has to overrule it.
    GamePlaySettingsLoader::LoadShared().settings->tutorialModeSettings.boardSize = BoardSize::BoardSize_8X8;
    ASSERT_EQ(Launch("Tutorial"), "");
    Run("wait 0.5\n");
    EXPECT_EQ(Dump()["boardSize"], 5);
    // The launch corrects the record itself and not only the board it builds, so later readers see
    // five by five too.
    EXPECT_EQ(GamePlaySettingsLoader::LoadShared().settings->tutorialModeSettings.boardSize,
              BoardSize::BoardSize_5X5)
        << "for the rest of the run";
}

TEST_F(TutorialTest, ALockedCellTakesNoPieceThoughItIsFree) {
    const Json before = Dump();
    // A drag names the tray slot, then the row and column for the shape's first cell. Here the
    // first shape goes to row 0, column 1, beside the open column 2.
    Run("drag 0 0 1\n");
    const Json after = Dump();
    EXPECT_EQ(after["gridData"], before["gridData"]);
    EXPECT_EQ(after["tray"][0]["shapeName"], "TutorialBar2") << "back in its slot";
    // The cell is still free after the refusal, so it was the lock that kept the shape out and not
    // a piece lying there.
    EXPECT_TRUE(Cell(0, 1).isAvailable);
}

TEST_F(TutorialTest, TheFirstPlacementBringsTheSecondHintAndThenTheHandHides) {
    Run("drag 0 0 2\nwait 0.4\n");
    // The two-cell bar dropped at row 0 covers rows 0 and 1 of the column.
    EXPECT_EQ(Openings(), "..x../..x../..o../..o../..o../");
    EXPECT_EQ(Hint(2)["text"], "Fill the whole column to clear it.");
    EXPECT_NEAR(Hint(2)["alpha"].get<double>(), 1.0, 1e-6);
    EXPECT_FALSE(Ask("inspect TutorialHand")["active"]);
    EXPECT_EQ(Dump()["score"], 0) << "the tutorial scores nothing";
}

TEST_F(TutorialTest, AClearedColumnLeadsToTheRowASecondLaterWithTheShapesTurned) {
    // Two cells filled as placed pieces leave the first shape in the tray when the column completes.
    Fill(0, 2);
    // With rows 0 and 1 filled, the three-cell bar needs to cover just rows 2 to 4, and the
    // two-cell bar is never used.
    Fill(1, 2);
    // Held over the board and let go by a separate command, so that the 0.9 s below is counted
    // from the release.
    Run("drag 1 2 2 hold\n");
    Run("up 540 1100\nwait 0.9\n");
    EXPECT_EQ(Ui().tutorialStep, 1) << "the line settles a second after its last cells";
    // Now 1.2 s after the release, past the second that the line takes to settle.
    Run("wait 0.3\n");
    ASSERT_EQ(Ui().tutorialStep, 2);
    EXPECT_EQ(Openings(), kRowOpen);
    EXPECT_NEAR(BackgroundAlpha(0, 2), 0.3, 1e-6) << "the column is locked again";
    EXPECT_NEAR(BackgroundAlpha(2, 2), 1.0, 1e-6);
    // The same highlight serves both steps: turned by 90 degrees it lies along the row.
    EXPECT_NEAR(Ui().boardHighlightImage->GetTransform()->LocalEulerAngles().z, 90, 1e-3);
    const Json tray = Dump()["tray"];
    EXPECT_EQ(tray[0]["shapeName"], "TutorialBar2") << "the shape left over is replaced";
    EXPECT_EQ(tray[0]["shapeRotation"], 90.0);
    // Cells are pairs of row and column, so the turned bar lies in one row and spans two columns.
    EXPECT_EQ(tray[0]["cells"], Json::parse("[[0,0],[0,1]]"));
    EXPECT_EQ(tray[1]["shapeRotation"], 90.0);
    EXPECT_EQ(Hint(1)["text"], "Well done! Now fill the row to clear it.");
    EXPECT_EQ(Hint(2)["text"], "");
    EXPECT_NEAR(Hint(2)["alpha"].get<double>(), 0.0, 1e-6);

    // A placement of step 2 brings no second hint.
    Run("drag 0 2 0\nwait 0.4\n");
    EXPECT_EQ(Hint(2)["text"], "");
}

TEST_F(TutorialTest, TheClearedRowEndsTheTutorialAndItsButtonStartsTheChosenMode) {
    ASSERT_EQ(LaunchHome(), "");
    // Without this key the mode button leads into the tutorial first, as on a new install.
    PlayerPrefs::DeleteKey("tutorialShown");
    // The first two drags fill column 2 with 2 + 3 cells, and the third puts the turned two-cell
    // bar on columns 0 and 1 of row 2.
    Run("wait 0.2\npress BtnBlast\nwait 1\ndrag 0 0 2\ndrag 1 2 2\ndrag 0 2 0\n");
    // Clearing the column is not enough: a player who leaves now will get the tutorial again.
    EXPECT_FALSE(PlayerPrefs::HasKey("tutorialShown"));
    // The three-cell bar takes columns 2 to 4 and completes the row.
    Run("drag 1 2 2\n");
    EXPECT_EQ(Tutorial::GamePlayUI::Instance()->tutorialStep, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialShown"), 1);
    EXPECT_FALSE(Ask("inspect TutorialBoard")["active"]) << "board and shapes vanish";
    EXPECT_FALSE(Ask("inspect TutorialTray")["active"]);
    EXPECT_FALSE(Ask("inspect TutorialHighlight")["activeInHierarchy"]);
    EXPECT_TRUE(Ask("inspect TutorialCompletePopup")["active"]);

    Run("wait 0.5\npress BtnTutorialContinue\nwait 0.5\n");
    const Json dump = Dump();
    // Blast was chosen before the tutorial came up, and the button goes on to that mode without
    // asking again.
    EXPECT_EQ(dump["mode"], "Blast");
    EXPECT_EQ(dump["screenStack"], Json::array({"GamePlay"}));
    EXPECT_FALSE(Ask("inspect TutorialScreen")["active"]);
}

TEST_F(TutorialTest, ShapesThatCanNoLongerFinishTheLineAreOfferedAgainOnAnEmptyLine) {
    // The two-cell bar in the column's second and third cells leaves one cell above and two below: the
    // three-cell bar fits nowhere, and the column could never be finished.
    Run("drag 0 1 2\nwait 1\n");
    const Json dump = Dump();
    EXPECT_EQ(Openings(), kColumnOpen);
    EXPECT_EQ(dump["tray"][0]["shapeName"], "TutorialBar2");
    EXPECT_EQ(dump["tray"][1]["shapeName"], "TutorialBar3");
    EXPECT_EQ(dump["tray"][1]["opacity"], 1.0);
    // Nothing was cleared, so offering the shapes again must not count as progress.
    EXPECT_EQ(Ui().tutorialStep, 1);
    // Played right this time, the step completes.
    Run("drag 0 0 2\ndrag 1 2 2\n");
    EXPECT_EQ(Ui().tutorialStep, 2);
}

}  // namespace
}  // namespace Tilvane::Testing
