/*
 * Checks the JSON state dump against a scene whose state is known. The tests launch a mode, then
 * change cells, bombs, tray shapes, preferences or the gem balance directly instead of playing
 * towards them, and compare the fields that Dump returns. Dump reads the current state at each
 * call, so a change has to come before the call that should show it.
 */
#include <gtest/gtest.h>

#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/game/GamePlayUI.h"
#include "src/profile/CurrencyManager.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using GameStateDumpTest = GameSceneFixture;

// Works on ordered_json because it iterates in insertion order; nlohmann's default json sorts its
// keys by name and would hide the order the fields were written in.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST_F(GameStateDumpTest, FieldsComeInTheDocumentedOrder) {
    ASSERT_EQ(Launch(), "");
    // Comparing whole lists means that a field added, dropped or moved fails here, not just a
    // renamed one.
    EXPECT_EQ(Keys(Dump()), (std::vector<std::string>{"time",
                                                      "screenStack",
                                                      "popupQueue",
                                                      "movedToBackground",
                                                      "mode",
                                                      "boardSize",
                                                      "gridData",
                                                      "bombs",
                                                      "highlightingRows",
                                                      "highlightingColumns",
                                                      "tray",
                                                      "score",
                                                      "bestScore",
                                                      "linesCompleted",
                                                      "rescueDone",
                                                      "gems",
                                                      "timer",
                                                      "inputOpen",
                                                      "ad",
                                                      "buttons",
                                                      "sounds",
                                                      "haptics",
                                                      "errors"}));
}

TEST_F(GameStateDumpTest, BoardRowsReadAsTheSavedGameWritesThem) {
    ASSERT_EQ(Launch("Blast"), "");
    Run("wait 1\n");
    // A cell reads as its availability, a dash and its tag: free cells are True-EmptyCell and this
    // one becomes False-Red.
    Fill(0, 1, "Red");
    GameView::Cell(2, 3)->PlaceBomb(4);
    Json dump = Dump();
    ASSERT_EQ(dump["gridData"].size(), 8u);
    EXPECT_EQ(dump["gridData"][0],
              "True-EmptyCell,False-Red,True-EmptyCell,True-EmptyCell,True-EmptyCell,"
              "True-EmptyCell,True-EmptyCell,True-EmptyCell");
    // Three free cells with their commas take 15 characters each and the bomb's cell takes 15
    // without one, so 60 characters end exactly after column 3.
    EXPECT_EQ(dump["gridData"][2].get<std::string>().substr(0, 60),
              "True-EmptyCell,True-EmptyCell,True-EmptyCell,False-EmptyCell")
        << "a bomb takes its cell and keeps the cell's tag";
    EXPECT_EQ(dump["bombs"], Json::parse(R"([{"rowId":2,"columnId":3,"remainCounter":4}])"));
}

TEST_F(GameStateDumpTest, TraySlotsDescribeTheShapesAsTheyLieAndAreDimmedWhenTheyFitNowhere) {
    ASSERT_EQ(Launch(), "");
    Run("wait 1\n");
    Put(0, "Bar2V", 90);
    Put(1, "Square3");
    Put(2, "Single");
    // The name stays that of the shape at rest, while the cells are given as turned: the upright
    // bar's second cell moves from below the first to its right, [0,1].
    Json slot = Dump()["tray"][0];
    EXPECT_EQ(slot,
              Json::parse(R"({"isAdvanceShape":false,"shapeName":"Bar2V","shapeRotation":90.0,"opacity":1.0,
                                    "cells":[[0,0],[0,1]]})"));
    // A board with no free 3 x 3 square left: the fit check after a drop dims the big square only.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if ((r % 2 == 0 && c % 3 == 1) && !(r == 7 && c == 7)) Fill(r, c);
    // Blocks now stand in columns 1, 4 and 7 of rows 0, 2, 4 and 6, so any 3 x 3 square meets one,
    // while row 1 is free for the lying bar. The drop at (7, 7) completes no line, and slots 0 and
    // 1 keep their shapes.
    Run("drag 2 7 7\n");
    ASSERT_EQ(error, "");
    Json tray = Dump()["tray"];
    EXPECT_EQ(tray[0]["opacity"], 1.0);
    EXPECT_EQ(tray[1]["opacity"], 0.5);
    EXPECT_TRUE(tray[2].is_null());
}

TEST_F(GameStateDumpTest, TimedModeReportsTheClockAndOtherModesZero) {
    ASSERT_EQ(Launch("Timed"), "");
    Run("wait 1.5\n");
    Json timed = Dump();
    EXPECT_EQ(timed["mode"], "Timed");
    EXPECT_EQ(timed["timer"], 59);
    // Called by hand to end the Timed scene before the second launch. gtest calls it again after
    // the test body, so TearDown has to bear running twice in one test.
    TearDown();
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1.5\n");
    EXPECT_EQ(Dump()["timer"], 0);
}

TEST_F(GameStateDumpTest, GemsBestScoreAndRescueComeFromTheProfileTheBalanceAndTheGame) {
    ASSERT_EQ(Launch("Blast"), "");
    // The key is the mode's name after bestScore_. It is written after the launch, so the dump
    // must show a value that changed while the game was running.
    Engine::PlayerPrefs::SetInt("bestScore_Blast", 4321);
    Run("wait 0.5\n");
    Json start = Dump();
    EXPECT_EQ(start["gems"], 240);
    EXPECT_EQ(start["bestScore"], 4321);
    EXPECT_FALSE(start["rescueDone"]);
    CurrencyManager::Instance()->DeductGems(35);
    GameView::Controller()->rescueDone = true;
    // No frame is run between the two changes and this dump, so both must show at once: 240 - 35 =
    // 205 gems, and the flag set without any rescue.
    Json after = Dump();
    EXPECT_EQ(after["gems"], 205);
    EXPECT_TRUE(after["rescueDone"]);
}

}  // namespace
}  // namespace Tilvane::Testing
