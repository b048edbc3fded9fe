/*
 * Ends real Classic games and reads the screen stack to see whether an ad page lands above the
 * game-over window, which page it is, and what keeps it away. SetUp starts the game, EndTheGame
 * brings it to the window, and Active tells which objects of the page are showing. A test that
 * changes the shared ad settings must launch again to play under them.
 */
#include <gtest/gtest.h>

#include "src/ads/AdSettingsLoader.h"
#include "src/automation/GameView.h"
#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/SceneObject.h"
#include "src/game/GamePlayUI.h"
#include "src/ui/UIController.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The house ad that the local network shows when the game-over window opens.
class HouseAdTest : public GameSceneFixture {
protected:
    void SetUp() override { ASSERT_EQ(Launch("Classic"), ""); }
    void TearDown() override {
        GameSceneFixture::TearDown();
        Ads::AdSettingsLoader::SetShared(nullptr);
    }
    /// Ends the game with no rescue left, so the game-over window opens.
    void EndTheGame() {
        Run("wait 1\n");
        // With the rescue marked as used, TryRescueGame goes on to the game-over window instead of
        // offering a rescue first.
        GameView::Controller()->rescueDone = true;
        GameView::Controller()->TryRescueGame(GameOverReason::GRID_FILLED);
        Run("wait 1.6\n");
    }
    Json Stack() { return Dump()["screenStack"]; }
    // Comparing with true makes a null field count as inactive, where converting it to bool would
    // throw.
    bool Active(const std::string& name) { return Ask("inspect " + name)["activeInHierarchy"] == true; }
};

TEST_F(HouseAdTest, ItComesOverTheGameOverWindowAndClosesOnlyAfterItsCountdown) {
    EndTheGame();
    EXPECT_EQ(Stack(), Json::array({"GamePlay", "GameOver", "HouseAd"}));
    EXPECT_TRUE(Active("AdBlast"));
    EXPECT_FALSE(Active("AdTimed"));
    EXPECT_FALSE(Active("BtnCloseHouseAd"));
    EXPECT_EQ(Ask("inspect HouseAdCountdownText")["text"], "5");
    const Json buttons = Dump()["buttons"];
    // The dump leaves out buttons that something covers, so a count of 0 shows that the replay
    // button cannot be reached under the ad.
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "BtnReplay"), 0) << "the ad covers the window";
    Run("back\nwait 0.5\n");
    EXPECT_EQ(Stack().back(), "HouseAd") << "the back key does not close it";
    Run("ad close\n");
    EXPECT_NE(error.find("after its countdown"), std::string::npos) << error;
    // A window opened meanwhile (a review question at this game-over count) waits under the ad.
    UIController::Instance()->ShowReviewPopup();
    Run("frames 1\n");
    Engine::SceneObject* ad = Engine::SceneInspector::FindByName(*scene, "HouseAd");
    // The last child has index ChildCount - 1, so with 7 children the ad must sit at index 6.
    EXPECT_EQ(ad->SiblingIndex() + 1, ad->Parent()->ChildCount()) << "the ad stays on top";

    // With the 0.5 s and the one frame run since the text read 5, this wait passes the end of the
    // countdown.
    Run("wait 4.6\n");
    ASSERT_TRUE(Active("BtnCloseHouseAd"));
    EXPECT_FALSE(Active("HouseAdCountdown"));
    Run("press BtnCloseHouseAd\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"GamePlay", "GameOver", "ReviewAppScreen"}));
}

// A first game over shows AdBlast, as the test above sees, so the second one in the same run must
// have moved on to AdTimed.
TEST_F(HouseAdTest, EachGameOverShowsTheNextPage) {
    EndTheGame();
    // The wait of 5 s lets the countdown run out, because a close before its end is refused.
    Run("wait 5\nad close\nwait 0.5\npress BtnReplay\nwait 1\n");
    EndTheGame();
    EXPECT_EQ(Stack().back(), "HouseAd");
    EXPECT_TRUE(Active("AdTimed"));
    EXPECT_FALSE(Active("AdBlast"));
}

TEST_F(HouseAdTest, TheSettingsOrANetworkWithNothingReadyShowNone) {
    auto settings = std::make_shared<Ads::AdSettings>();
    settings->showInterstitialOnGameOver = false;
    Ads::AdSettingsLoader::SetShared(settings);
    // SetUp has already launched with the default settings, so a relaunch is needed.
    ASSERT_EQ(Relaunch("Classic", 10), "");
    EndTheGame();
    EXPECT_EQ(Stack(), Json::array({"GamePlay", "GameOver"}));

    // Interstitials are allowed again here, which leaves the network with nothing ready as the
    // only reason for no ad.
    Ads::AdSettingsLoader::SetShared(nullptr);
    ASSERT_EQ(Relaunch("Classic", 10), "");
    Run("ad available no\n");
    EndTheGame();
    EXPECT_EQ(Stack(), Json::array({"GamePlay", "GameOver"}));
}

}  // namespace
}  // namespace Tilvane::Testing
