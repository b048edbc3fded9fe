/*
 * Launches the game in its modes and checks the game screen: which parts show, where they sit, how
 * the board panel is sized, and how the pause button's press is gated. The tests read the screen
 * both through the JSON answers of automation commands and directly from scene objects. Most let
 * some frames run after launching before they look. Tests that need a second game call TearDown()
 * before launching again.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/GamePlayUI.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class GameScreenTest : public GameSceneFixture {
protected:
    // Gives null for an object that is missing or inactive, which lets a test use it as a check
    // for being on screen.
    Engine::SceneObject* Find(const std::string& name) { return scene->FindActiveObject(name); }
    Json Inspect(const std::string& name) { return Ask("inspect " + name); }
    // The result of Find() is used without a check, so the named object must be active.
    float Edge(const std::string& name) { return Find(name)->GetRectTransform()->GetRect().width; }
};

TEST_F(GameScreenTest, LaunchEntersClassicWithEveryPartOfTheScreenNamedAndShowing) {
    ASSERT_EQ(Launch(), "");
    Run("wait 1\n");
    Json dump = Dump();
    EXPECT_EQ(dump["mode"], "Classic");
    EXPECT_EQ(dump["boardSize"], 8);
    EXPECT_EQ(dump["buttons"], Json::array({"PauseButton"}));
    for (const char* name : {"Background", "PauseButton", "BestScoreLabel", "BestScoreText", "ScoreText",
                             "GemsPill", "GemsText", "BoardPanel", "Board", "BlockRoot", "Tray", "TraySlot0",
                             "TraySlot1", "TraySlot2", "ModeText", "ScoreFloat"})
        EXPECT_TRUE(Find(name)) << name << " is not on screen";
    EXPECT_EQ(Inspect("ScoreText")["text"], "0");
    EXPECT_EQ(Inspect("BestScoreLabel")["text"], "BEST");
    EXPECT_EQ(Inspect("GemsText")["text"], "240") << "a new install's gems";
    EXPECT_EQ(Inspect("ModeText")["text"], "CLASSIC");
    EXPECT_EQ(Inspect("TimerBar")["activeInHierarchy"], false) << "the clock belongs to the timed mode only";

    // The cells: 64 copies of the template named by row and column, each free with its hit area.
    ASSERT_EQ(Find("BlockRoot")->ChildCount(), 64u);
    // Children run row by row, so child 63 is 7 * 8 + 7, the cell at row 7 and column 7.
    EXPECT_EQ(Find("BlockRoot")->Child(0)->Name(), "block-00");
    EXPECT_EQ(Find("BlockRoot")->Child(63)->Name(), "block-77");
    const Block* corner = GameView::Cell(7, 7);
    ASSERT_TRUE(corner && corner->thisCollider && corner->blockImage);
    EXPECT_TRUE(corner->isAvailable);
}

TEST_F(GameScreenTest, PartsSitWhereTheLookPutsThemAndDrawInOrder) {
    ASSERT_EQ(Launch(), "");
    Run("wait 1\n");
    // Each call asks the running game again. In these rectangles y grows downwards, so y plus
    // height is a part's lower edge.
    auto rect = [&](const std::string& name) { return Inspect(name)["rect"]; };
    // The score block above the board, the board above the tray, the mode's name at the bottom.
    EXPECT_LT(rect("ScoreText")["y"].get<double>() + rect("ScoreText")["height"].get<double>(),
              rect("BoardPanel")["y"].get<double>() + 1);
    EXPECT_LT(rect("BoardPanel")["y"].get<double>() + rect("BoardPanel")["height"].get<double>(),
              rect("Tray")["y"].get<double>());
    EXPECT_GT(rect("ModeText")["y"].get<double>(),
              rect("Tray")["y"].get<double>() + rect("Tray")["height"].get<double>());
    // The board panel leaves the same margin on both sides and stays inside the canvas.
    Json panel = rect("BoardPanel");
    // The canvas is 1080 wide, so its middle is 540. A centred panel whose left edge is above 0
    // also has its right edge inside, to within the tolerance.
    EXPECT_NEAR(panel["x"].get<double>() + panel["width"].get<double>() / 2, 540, 0.5);
    EXPECT_GT(panel["x"].get<double>(), 0);
    // A dragged shape passes over the board and under the floating points.
    Engine::SceneObject* screen = Find("GamePlay");
    // A later sibling draws over an earlier one, so a larger index means nearer the front; this
    // compares only children of the same parent.
    auto order = [&](const std::string& name) { return Find(name)->SiblingIndex(); };
    ASSERT_TRUE(screen);
    EXPECT_LT(order("BoardPanel"), order("Tray"));
    EXPECT_LT(order("Tray"), order("ScoreFloat"));
}

TEST_F(GameScreenTest, BoardPanelKeepsItsMarginAroundEachModesBoard) {
    struct Case {
        const char* mode;
        int size;
    };
    for (Case c : {Case{"Classic", 8}, Case{"Advance", 10}}) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(Launch(c.mode), "");
        Run("frames 1\n");
        // This refers to the running game's own settings, so it must not be used after the
        // TearDown() that ends the pass.
        const GameModeSettings& mode = GameView::Controller()->currentModeSettings;
        EXPECT_EQ(static_cast<int>(mode.boardSize), c.size);
        // Cells have gaps only between them: 8 cells take 7 gaps and 10 cells take 9. The panel
        // adds 24 on each side, so the board itself may be at most 1080 - 48 = 1032 wide.
        const float edge = c.size * mode.blockSize + (c.size - 1) * mode.blockSpace;
        EXPECT_FLOAT_EQ(Edge("BoardPanel"), edge + 2 * 24);
        EXPECT_LE(Edge("BoardPanel"), 1080) << "the board must fit the canvas's width";
        // Ends this mode's game so that the next pass launches from released state.
        TearDown();
    }
}

TEST_F(GameScreenTest, ModeOfTheLaunchIsEnteredAndAnUnknownOneRefused) {
    ASSERT_EQ(Launch("Timed"), "");
    Run("frames 1\n");
    EXPECT_EQ(Dump()["mode"], "Timed");
    EXPECT_EQ(Inspect("TimerBar")["activeInHierarchy"], true);
    EXPECT_EQ(Inspect("ModeText")["text"], "TIMED");
    TearDown();
    // The refusal comes back as text, so any non-empty string passes; the wording is not fixed
    // here.
    EXPECT_NE(Launch("Sideways"), "");
}

TEST_F(GameScreenTest, PauseButtonIsGatedAndAnswersThePress) {
    ASSERT_EQ(Launch(), "");
    // This dump's answer is dropped on purpose: a dump reports the sounds since the one before, so
    // the single sound counted below belongs to the press.
    Run("wait 1\ndump sounds\n");
    Run("press PauseButton\n");
    // Read with no wait after the press, while the gate is still closed; waiting here could let it
    // open again.
    Json after = Dump();
    EXPECT_FALSE(after["inputOpen"]) << "an accepted press closes the gate for a moment";
    ASSERT_EQ(after["sounds"].size(), 1u);
    EXPECT_EQ(after["buttons"], Json::array()) << "nothing can be tapped while the gate is closed";
    // A second press while the gate is closed is not handled at all.
    Run("press PauseButton\n");
    // The previous dump already took the first press's sound, so an empty list shows that the
    // second press made none.
    EXPECT_EQ(Dump()["sounds"], Json::array());
    // At 60 frames a second this is 18 frames, by which time the gate must have opened again.
    Run("wait 0.3\n");
    EXPECT_TRUE(Dump()["inputOpen"]);
}

}  // namespace
}  // namespace Tilvane::Testing
