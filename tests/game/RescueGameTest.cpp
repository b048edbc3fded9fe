/*
 * Plays the rescue offer from the full board to its outcome: paid with gems, earned by a video,
 * declined, or dropped with the game. Script commands press the buttons and let time pass, and the
 * tests then read the screen stack, the gems and the rescue flags from a dump. A paid rescue runs
 * 1.5 s after the press, so the waits are chosen to look at the state before and after that
 * moment.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "src/automation/GameView.h"
#include "src/game/GamePlayUI.h"
#include "src/game/RescueGame.h"
#include "src/profile/CurrencyManager.h"
#include "src/ui/UIController.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The rescue offer on the shipped windows, answered through taps on its buttons. The ad network has nothing
// ready (no video, no house ad at game over) unless a test says otherwise.
class RescueGameTest : public GameSceneFixture {
protected:
    void SetUp() override {
        // The launch comes first because the script command needs a running game.
        ASSERT_EQ(Launch("Classic"), "");
        Run("ad available no\n");
    }
    /// Ends the game with a full board and waits for the offer.
    void EndWithAFullBoard() {
        Run("wait 1\n");
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) Fill(r, c);
        // Filling cells directly places no shape, so the ending is asked for by hand. The offer is
        // expected on top within the 1.6 s that follow.
        GameView::Controller()->TryRescueGame(GameOverReason::GRID_FILLED);
        Run("wait 1.6\n");
        ASSERT_EQ(Top(), "RescueGame");
    }
    std::string Top() { return Dump()["screenStack"].back(); }
    RescueGame& Offer() { return *UIController::Instance()->rescueGameScreen->GetComponent<RescueGame>(); }
    int Gems() { return CurrencyManager::Instance()->GetCurrentGemsBalance(); }
};

TEST_F(RescueGameTest, ThePaymentIsTakenOnceAndTheRescueRunsOnce) {
    EndWithAFullBoard();
    EXPECT_EQ(Gems(), 240);
    Run("press BtnRescueWithGems\n");
    // The rescue costs 35 gems: 240 - 35 = 205. The balance is already stored at the press, before
    // the rescue has run.
    EXPECT_EQ(Gems(), 205);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("currentBalance"), 205);
    // Everything else that would end the offer is ignored until the rescue has run.
    Run("wait 0.3\npress BtnRescueWithGems\nwait 0.3\npress BtnNoThanks\nwait 0.3\nback\n");
    // About 0.9 s have passed since the payment, so the rescue is still pending and a reward
    // arriving now must not start a second one.
    Offer().OnRewardedAdRewarded("RescueGame");
    EXPECT_EQ(Gems(), 205);
    EXPECT_EQ(Top(), "RescueGame");
    EXPECT_EQ(GameView::Controller()->totalLinesCompleted, 0) << "not yet";
    Run("wait 1\n");  // the rescue at 1.5 s, then the offer's closing animation
    Json after = Dump();
    EXPECT_EQ(after["screenStack"], Json::array({"GamePlay"}));
    EXPECT_TRUE(after["rescueDone"]);
    EXPECT_EQ(after["linesCompleted"], 6) << "one rescue";
    EXPECT_EQ(after["gems"], 205);
    Run("wait 1\n");
    // Row 3 is one of the cleared middle rows, so all eight of its cells are free.
    EXPECT_EQ(Dump()["gridData"][3],
              "True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,"
              "True-EmptyCell,True-EmptyCell,True-EmptyCell");
    // By now 2.9 s have passed since the press, beyond the 1.5 s of the rescue plus the 1 s during
    // which touches stay closed.
    EXPECT_TRUE(Dump()["inputOpen"]) << "touches come back 1 s after the rescue";
}

TEST_F(RescueGameTest, TooFewGemsOpenTheShopOverTheOfferAndGemsBoughtThereRescueOnTheWayBack) {
    // 240 - 206 leaves 34 gems, one short of the price. The single gem added later makes exactly
    // 35, so the balance ends at 0.
    CurrencyManager::Instance()->DeductGems(206);
    EndWithAFullBoard();
    Run("press BtnRescueWithGems\nwait 0.5\n");
    EXPECT_EQ(Gems(), 34);
    EXPECT_EQ(Dump()["screenStack"], Json::array({"GamePlay", "RescueGame", "Shop"}));
    // The offer remembers the failed attempt, which is why coming back from the shop pays without
    // another press.
    EXPECT_TRUE(Offer().attemptedRescueWithGems);
    // Gems from the shop, then back to the offer.
    CurrencyManager::Instance()->AddGems(1);
    Run("back\nwait 0.5\n");
    EXPECT_EQ(Gems(), 0);
    Run("wait 2\n");
    EXPECT_EQ(Dump()["screenStack"], Json::array({"GamePlay"}));
    EXPECT_TRUE(Dump()["rescueDone"]);
}

TEST_F(RescueGameTest, WithoutAVideoTheVideoButtonIsDimmedAndOnlyTheRescueTagRescues) {
    EndWithAFullBoard();
    Json offer = Dump();
    EXPECT_EQ(std::count(offer["buttons"].begin(), offer["buttons"].end(), "BtnRescueWithAds"), 0);
    EXPECT_LT(Ask("inspect BtnRescueWithAds")["alpha"].get<double>(), 0.25);
    // The reward callback is called directly with the tag of another placement, which must leave
    // the offer open.
    Offer().OnRewardedAdRewarded("FreeGems");
    Run("wait 0.5\n");
    EXPECT_EQ(Top(), "RescueGame");
    Offer().OnRewardedAdRewarded("RescueGame");
    // Half a second is enough here: a video's rescue does not wait the 1.5 s of a paid one.
    Run("wait 0.5\n");
    EXPECT_EQ(Dump()["screenStack"], Json::array({"GamePlay"}));
    EXPECT_TRUE(Dump()["rescueDone"]);
    EXPECT_EQ(Gems(), 240) << "a video costs no gems";
}

TEST_F(RescueGameTest, DecliningShowsTheGameOverOnceAndTheNextEndingOffersNoSecondRescue) {
    int gameOvers = 0;
    Engine::Subscription counting = GamePlayUI::OnGameOverEvent.Subscribe([&](GameMode) { ++gameOvers; });
    EndWithAFullBoard();
    // The back key comes 0.1 s after the close button, while the offer is still going away, and
    // must not report a second game over.
    Run("press BtnCloseRescue\nwait 0.1\nback\nwait 0.5\n");
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(Dump()["screenStack"], Json::array({"GamePlay", "GameOver"}));

    // A rescued game ends straight in the game over.
    Run("press BtnReplay\nwait 1\n");
    EndWithAFullBoard();
    Run("press BtnRescueWithGems\nwait 2\n");
    ASSERT_TRUE(Dump()["rescueDone"]);
    // The rescue of this game is used up, so the same call that opened the offer before now leads
    // to the game over.
    GameView::Controller()->TryRescueGame(GameOverReason::GRID_FILLED);
    Run("wait 1.6\n");
    EXPECT_EQ(Top(), "GameOver");
    EXPECT_EQ(gameOvers, 2);
}

TEST_F(RescueGameTest, APaidRescueStillWaitingIsDroppedWhenTheGameIsLeft) {
    EndWithAFullBoard();
    Run("press BtnRescueWithGems\nwait 0.5\n");
    // At 0.5 s the gems are paid but the rescue has not run, which is the moment the reset has to
    // handle.
    ASSERT_TRUE(Offer().IsRescuePending());
    GameView::Controller()->ResetGame();
    EXPECT_FALSE(Offer().IsRescuePending());
    // Waits past the time the rescue would have run, to show that no delayed call reaches the
    // reset game.
    Run("wait 2\n");
    EXPECT_FALSE(Dump()["rescueDone"]);
    EXPECT_EQ(Dump()["linesCompleted"], 0);
}

}  // namespace
}  // namespace Tilvane::Testing
