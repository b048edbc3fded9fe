/*
 * Forces a Blast game to its end and reads the resulting window through inspect and dump commands.
 * EndWith writes the score, the lines and the used rescue into the live controller, ends the game
 * and waits until the window is on top. The tests then check the gem balance, the stored
 * preferences and the buttons. Timing matters throughout: the gems are paid about a second after
 * the window fills, so each wait decides whether a check falls before or after the payment.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "src/automation/GameView.h"
#include "src/game/GameOver.h"
#include "src/game/GamePlayUI.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/UIController.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Engine::PlayerPrefs;

// The game-over window on the shipped windows: what it shows, what it pays and counts, and the ways on. The
// ad network has nothing ready, so no house ad covers the window.
class GameOverTest : public GameSceneFixture {
protected:
    // Launch returns an empty string on success. A failure here is fatal, so the test body is not
    // run without a game.
    void SetUp() override {
        ASSERT_EQ(Launch("Blast"), "");
        Run("ad available no\n");
    }
    GamePlayUI& Game() { return *GameView::Controller(); }
    GameOver& Window() { return *UIController::Instance()->gameOverScreen->GetComponent<GameOver>(); }
    int Gems() { return CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    /// Ends the game (no rescue is offered: it was used) with this score and these lines.
    void EndWith(int score, int lines) {
        // All three values must be in place before TryRescueGame, as the ending works from them.
        Run("wait 1\n");
        Game().scoreManager->Score = score;
        Game().totalLinesCompleted = lines;
        Game().rescueDone = true;
        Game().TryRescueGame(GameOverReason::BOMB_BLAST);
        // The ending shows its reason for 1.5 s first, so this stops about 0.1 s into the window,
        // well before the gems are paid.
        Run("wait 1.6\n");
        ASSERT_EQ(Dump()["screenStack"].back(), "GameOver");
    }
};

TEST_F(GameOverTest, ShowsTheReasonScoreAndBestAndPaysAGemALineASecondLater) {
    // The stored best is below the coming score of 1380, so the window has to raise it.
    PlayerPrefs::SetInt("bestScore_Blast", 900);
    EndWith(1380, 7);
    EXPECT_EQ(Ask("inspect txtGameOveTitle")["text"], "A bomb exploded!");
    EXPECT_EQ(Ask("inspect txtScore")["text"], "1,380");
    EXPECT_EQ(Ask("inspect txtBestScore")["text"], "1,380");
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore_Blast"), 1380);
    EXPECT_EQ(Ask("inspect txtReward")["text"], "7");
    EXPECT_EQ(Gems(), 240) << "paid a second after the window is filled";
    Run("wait 1\n");
    EXPECT_EQ(Gems(), 247);
    EXPECT_TRUE(Ask("inspect rewardAnimation")["active"]);
    // Long enough for a second payment to show up if the timer were to repeat.
    Run("wait 3\n");
    EXPECT_EQ(Gems(), 247) << "once";
    EXPECT_EQ(Ask("inspect CurrencyBalanceButton")["text"], "247");
}

TEST_F(GameOverTest, ABestScoreEqualToTheScoreIsLeftAsItIs) {
    PlayerPrefs::SetInt("bestScore_Blast", 1380);
    EndWith(1380, 0);
    EXPECT_EQ(Ask("inspect txtBestScore")["text"], "1,380");
    EXPECT_EQ(Ask("inspect txtReward")["text"], "0");
    Run("wait 1.5\n");
    EXPECT_EQ(Gems(), 240);
}

TEST_F(GameOverTest, TheRewardFollowsTheSettings) {
    // The first four fields go into the settings; expected is the gems paid, and panel tells
    // whether the reward panel shows.
    struct Case {
        bool reward, fixed;
        int fixedAmount;
        float perLine;
        int expected;
        bool panel;
    };
    // Seven lines at 0.5 make 3.5, of which 3 is paid. The fixed 25 replaces the count by lines,
    // and with the reward off nothing is paid and the panel is hidden.
    for (const Case& c : std::vector<Case>{{true, false, 0, 0.5f, 3, true},
                                           {true, true, 25, 1, 25, true},
                                           {false, false, 0, 1, 0, false}}) {
        SCOPED_TRACE(c.expected);
        // Read anew for each case because the balance carries over from one to the next: 240, then
        // 243, then 268.
        const int before = Gems();
        // These edits stay in the live settings after a replay, so each case sets all four.
        Game().gamePlaySettings->rewardOnGameOver = c.reward;
        Game().gamePlaySettings->giveFixedReward = c.fixed;
        Game().gamePlaySettings->fixedRewardAmount = c.fixedAmount;
        Game().gamePlaySettings->rewardPerLineCompleted = c.perLine;
        EndWith(100, 7);
        EXPECT_EQ(Window().rewardAmount, c.expected);
        EXPECT_EQ(Ask("inspect rewardPanel")["active"], c.panel);
        Run("wait 2\n");  // the reward, then the flying gems' second without touches
        EXPECT_EQ(Gems(), before + c.expected);
        // A fresh game has to be running before the next EndWith.
        Run("press BtnReplay\nwait 1\n");
    }
}

TEST_F(GameOverTest, GemsAreCreditedOnceWhenTheWindowOrTheAppClosesWithinTheSecond) {
    EndWith(100, 7);
    // Home is pressed about 0.6 s into the window, before the payment is due. Closing must pay the
    // 7 gems at once, and the later wait shows that the pending payment does not add them again.
    Run("wait 0.5\npress BtnGameOverHome\nwait 1\n");
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"}));
    EXPECT_EQ(Gems(), 247);
    Run("wait 2\n");
    EXPECT_EQ(Gems(), 247);

    Run("press BtnClassic\nwait 1\n");
    EndWith(100, 4);
    Run("wait 0.5\n");
    // No frame runs between the quit and the check, so the balance must be stored during the quit
    // call itself: 247 + 4 = 251.
    scene->SendApplicationQuit();
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), 251) << "stored before the app goes";
    Run("wait 2\n");
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), 251);
}

TEST_F(GameOverTest, EachShowingCountsTheGameOversAndTheListedOnesAskForAReview) {
    // The first ending raises the count to 3 and the second to 4, the one that brings up the
    // question.
    PlayerPrefs::SetInt("gameOverId", 2);
    EndWith(10, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("gameOverId"), 3);
    Run("wait 0.5\npress BtnReplay\nwait 1\n");
    EndWith(10, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("gameOverId"), 4);
    const std::vector<int>& at = ProfileManager::Instance()->gameOverReviewSessions;
    // Guards the rest of the test: without 4 in the list no question would be due.
    ASSERT_NE(std::find(at.begin(), at.end(), 4), at.end()) << "the shipped list asks at the 4th";
    EXPECT_FALSE(Dump()["inputOpen"]) << "touches wait for the review question";
    Run("wait 2.1\n");
    EXPECT_EQ(Dump()["screenStack"].back(), "ReviewAppScreen");

    // Once rated, no more questions.
    PlayerPrefs::SetInt("AppRated", 1);
    PlayerPrefs::SetInt("gameOverId", 14);
    // Back closes the review question first, so that the replay button beneath it can be pressed.
    Run("back\nwait 0.5\npress BtnReplay\nwait 1\n");
    EndWith(10, 0);
    Run("wait 2.5\n");
    EXPECT_EQ(Dump()["screenStack"].back(), "GameOver");
}

TEST_F(GameOverTest, ReplayStartsTheModeAfreshAndHomeLeavesNoSavedGame) {
    EndWith(500, 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Blast"));
    Run("press BtnReplay\nwait 1\n");
    Json replay = Dump();
    EXPECT_EQ(replay["screenStack"], Json::array({"GamePlay"}));
    EXPECT_EQ(replay["mode"], "Blast");
    EXPECT_EQ(replay["score"], 0);
    EXPECT_EQ(replay["linesCompleted"], 0);
    EXPECT_FALSE(replay["rescueDone"]);
    EXPECT_TRUE(replay["inputOpen"]);

    // The replayed game is ended too, so that the Home button is tried from a window of its own.
    EndWith(500, 3);
    Run("press BtnGameOverHome\nwait 1\n");
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Blast"));
}

}  // namespace
}  // namespace Tilvane::Testing
