/*
 * Plays the pause window through scripted button presses and reads the outcome from dumps of the
 * running scene. The tests cover what pausing does to the clock and the pending save, and where
 * each button of the window leads. Waits after a press give the windows time to open or close
 * before the screen stack is read.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "src/automation/GameView.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/PauseGame.h"
#include "src/game/TimeModeProgresssBar.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Engine::PlayerPrefs;

// The pause window on the shipped windows, reached by the game screen's pause button.
class PauseGameTest : public GameSceneFixture {
protected:
    // Takes a fresh dump on every call, so two calls may see different moments.
    Json Stack() { return Dump()["screenStack"]; }
    int Timer() { return Dump()["timer"]; }
};

TEST_F(PauseGameTest, ThePauseWindowStopsTheClockAndResumeOrCloseGoesOn) {
    ASSERT_EQ(Launch("Timed"), "");
    Run("wait 10.5\npress PauseButton\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"GamePlay", "PauseGame"}));
    const int paused = Timer();
    Run("wait 5\n");
    EXPECT_EQ(Timer(), paused) << "the clock stands still";
    // Of the 2.4 s about 0.3 s go to closing the window, which leaves 2.1 s of running clock and
    // so two whole seconds.
    Run("press BtnResume\nwait 2.4\n");  // resumed as the window has closed (0.3 s)
    EXPECT_EQ(Stack(), Json::array({"GamePlay"}));
    EXPECT_EQ(Timer(), paused - 2);
    Run("press PauseButton\nwait 0.5\npress BtnClosePause\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"GamePlay"}));
}

TEST_F(PauseGameTest, InItsLastSecondsTheTimedGameCannotBePaused) {
    ASSERT_EQ(Launch("Timed"), "");
    Run("wait 1\n");
    GameView::Controller()->timeModeProgresssBar->SetTimer(4);
    // The result is dropped on purpose: the count of one sound below relies on this call having
    // taken the earlier ones.
    Dump();
    Run("press PauseButton\nwait 0.5\n");
    const Json refused = Dump();
    EXPECT_EQ(refused["screenStack"], Json::array({"GamePlay"}));
    EXPECT_EQ(refused["sounds"].size(), 1u) << "the press still sounds: " << refused["sounds"];
    // Together with the refusal at 4 this fixes the limit: at 5 seconds the game can still be
    // paused.
    GameView::Controller()->timeModeProgresssBar->SetTimer(5);
    Run("press PauseButton\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"GamePlay", "PauseGame"}));
}

TEST_F(PauseGameTest, PausingWritesThePendingSaveAndHomeKeepsTheGameForLater) {
    ASSERT_EQ(Launch("Classic"), "");
    Put(0, "Single");
    // Only 0.2 s pass after the move, well inside the one-second save delay, so the key can only
    // come from the pause.
    Run("drag 0 7 0\nwait 0.2\npress PauseButton\n");
    ASSERT_TRUE(PlayerPrefs::HasKey("gameProgress_Classic")) << "saved at once, not a second after the move";
    const Json before = Dump();
    Run("wait 0.5\npress BtnPauseHome\nwait 1\n");
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"}));
    EXPECT_TRUE(PlayerPrefs::HasKey("gameProgress_Classic"));
    Run("press BtnClassic\nwait 1\n");
    const Json after = Dump();
    EXPECT_EQ(after["gridData"], before["gridData"]);
    EXPECT_EQ(after["score"], before["score"]);
    for (size_t slot = 0; slot < 3; ++slot) {
        // The slot emptied by the move has no shape to compare.
        if (before["tray"][slot].is_null()) continue;
        EXPECT_EQ(after["tray"][slot]["shapeName"], before["tray"][slot]["shapeName"]) << slot;
    }
}

TEST_F(PauseGameTest, RestartDeletesTheSavedGameAndStartsTheModeAfresh) {
    ASSERT_EQ(Launch("Classic"), "");
    Put(0, "Single");
    // 1.5 s let the delayed save be written, so the restart has a stored game to delete.
    Run("drag 0 7 0\nwait 1.5\n");
    ASSERT_TRUE(PlayerPrefs::HasKey("gameProgress_Classic"));
    Run("press PauseButton\nwait 0.5\npress BtnRestart\nwait 1\n");
    const Json fresh = Dump();
    EXPECT_EQ(fresh["screenStack"], Json::array({"GamePlay"}));
    EXPECT_EQ(fresh["score"], 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Classic"));
    // Occupied cells are written with "False", so a row without that word is wholly free.
    for (const Json& row : fresh["gridData"])
        EXPECT_EQ(row.get<std::string>().find("False"), std::string::npos);
}

}  // namespace
}  // namespace Tilvane::Testing
