/*
 * Follows a reward tag from the request to the payout. A direct call, the shop's button or the
 * rescue's button opens the video, and the tag comes back through OnRewardedAdRewardedEvent only
 * if the video pays. The fixture collects these tags, while gems, rescue state and open screens
 * are read from the dump to see what the payout did.
 */
#include <gtest/gtest.h>

#include "src/ads/AdManager.h"
#include "src/automation/GameView.h"
#include "src/game/GamePlayUI.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Ads::AdManager;

// Rewarded videos of the local network on the real game: the shop's, the rescue's, and what a script may
// decide about them.
class RewardedVideoTest : public GameSceneFixture {
protected:
    void SetUp() override {
        rewarded = AdManager::OnRewardedAdRewardedEvent.Subscribe(
            [this](const std::string& tag) { tags.push_back(tag); });
    }
    std::string Top() { return Dump()["screenStack"].back(); }
    // Dereferences the instance without a check, so a test has to launch the game before it calls
    // this.
    AdManager& Ads() { return *AdManager::Instance(); }
    /// Ends a Classic game as a full board does and waits for the rescue offer.
    void EndTheGame() {
        ASSERT_EQ(Launch("Classic"), "");
        Run("wait 1\n");
        // rescueDone is left alone here, so the call ends in the rescue offer and not in the
        // game-over window.
        GameView::Controller()->TryRescueGame(GameOverReason::GRID_FILLED);
        Run("wait 1.6\n");
        ASSERT_EQ(Top(), "RescueGame");
    }

    std::vector<std::string> tags;
    Engine::Subscription rewarded;
};

// Both requests arrive before a frame has run. One video opens for the two of them, and the later
// tag takes the place of the earlier.
TEST_F(RewardedVideoTest, TwoRequestsInARowPayTheLaterTagOnlyAndOnce) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 1\n");
    EXPECT_TRUE(Ads().IsRewardedAvailable()) << "ready before any ad has loaded";
    Ads().ShowRewardedWithTag("FreeGems");
    Ads().ShowRewardedWithTag("RescueGame");
    Run("frames 1\n");
    EXPECT_EQ(Top(), "RewardedVideo");
    Run("ad reward\n");
    // A network that reports the same video twice pays nothing more.
    Ads().OnRewardedAdRewarded();
    // Comparing the whole list covers both rules: FreeGems is not paid at all, and RescueGame is
    // paid once despite the second report.
    EXPECT_EQ(tags, std::vector<std::string>{"RescueGame"});
    Run("wait 0.5\n");
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"}));
}

TEST_F(RewardedVideoTest, TheShopsVideoPaysAtTheEndOfItsCountdownAndNothingWhenClosedEarly) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 1\npress BtnShop\nwait 0.5\n");
    ASSERT_TRUE(Ask("inspect WatchVideoButton")["interactable"]);
    Run("press WatchVideoButton\nwait 1\n");
    ASSERT_EQ(Top(), "RewardedVideo");
    // One second of the ten has passed, so the text reads 9 and the dump below gives 9.0 seconds
    // left.
    EXPECT_EQ(Ask("inspect RewardCountdownText")["text"], "9");
    EXPECT_EQ(Dump()["ad"],
              Json::parse(R"({"showing": "rewardedVideo", "secondsLeft": 9.0, "available": true})"));
    Run("press BtnCloseVideo\nwait 0.5\n");
    EXPECT_EQ(Top(), "Shop");
    EXPECT_TRUE(tags.empty()) << "closed early: no reward";

    EXPECT_EQ(Dump()["gems"], 240);
    // The two waits straddle the end of the countdown: nothing is paid at 9.95 s, and the tag is
    // there at 10.05 s.
    Run("press WatchVideoButton\nwait 9.95\n");
    EXPECT_TRUE(tags.empty());
    Run("wait 0.1\n");
    EXPECT_EQ(tags, std::vector<std::string>{"FreeGems"});
    Run("wait 0.5\n");
    // The currency pays the video and says so.
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen", "Shop", "GemsReceived"}));
    // The balance was 240 before the video, and the 35 gems named on the window make it 275.
    EXPECT_EQ(Dump()["gems"], 275);
    EXPECT_EQ(Ask("inspect txtGemsReceived")["text"], "+35");
    Run("press BtnCollectGems\nwait 0.5\n");
    EXPECT_EQ(Top(), "Shop");
    // The shown balance climbs to its new value over time, so its text is read only after a pause,
    // while the dump had 275 at once.
    Run("wait 1.5\n");
    EXPECT_EQ(Ask("inspect CurrencyBalanceButton")["text"], "275") << "the balance has counted up";
}

TEST_F(RewardedVideoTest, WithNoVideoReadyTheShopDimsItsButtonAndAPressShowsNothing) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 1\nad available no\npress BtnShop\nwait 0.5\n");
    EXPECT_FALSE(Ads().IsRewardedAvailable());
    EXPECT_FALSE(Ask("inspect WatchVideoButton")["interactable"]);
    // The alpha is a floating-point value, hence the tolerance.
    EXPECT_NEAR(Ask("inspect WatchVideoButton")["alpha"].get<double>(), 0.5, 1e-6);
    Ads().ShowRewardedWithTag("FreeGems");  // as a press on a button still lit would
    Run("wait 0.5\n");
    EXPECT_EQ(Top(), "Shop");
    // The field stays in the dump and holds a JSON null when no ad is on show.
    EXPECT_EQ(Dump()["ad"]["showing"], nullptr);
    // Ready again, the shop shows it the next time it opens.
    Run("ad available yes\nback\nwait 0.5\npress BtnShop\nwait 0.5\n");
    EXPECT_TRUE(Ask("inspect WatchVideoButton")["interactable"]);
}

TEST_F(RewardedVideoTest, ARescueIsPaidByAWatchedVideoAndRefusedByOneClosedEarly) {
    EndTheGame();
    Run("press BtnRescueWithAds\nwait 1\n");
    ASSERT_EQ(Top(), "RewardedVideo");
    // A video closed before its end pays nothing, so the offer must still be open for the second
    // try below.
    Run("ad close\nwait 0.5\n");
    EXPECT_EQ(Top(), "RescueGame") << "the offer stays";
    EXPECT_FALSE(Dump()["rescueDone"]);

    Run("press BtnRescueWithAds\nwait 1\nad reward\nwait 0.5\n");
    const Json after = Dump();
    EXPECT_EQ(after["screenStack"], Json::array({"GamePlay"}));
    EXPECT_TRUE(after["rescueDone"]);
    // No move is played in this test, so the lines counted come from the rescue.
    EXPECT_EQ(after["linesCompleted"], 6);
    EXPECT_EQ(tags, std::vector<std::string>{"RescueGame"});
}

TEST_F(RewardedVideoTest, AScriptActsOnlyOnAnAdThatShows) {
    ASSERT_EQ(LaunchHome(), "");
    // The first two commands are well formed but no ad is showing; the others have a wrong,
    // missing or surplus word. Each must leave an error.
    for (const char* line :
         {"ad reward", "ad close", "ad available maybe", "ad available", "ad dance", "ad reward now"}) {
        Run(std::string(line) + "\n");
        EXPECT_NE(error, "") << line;
    }
    // Run again on its own because error holds the message of the latest script only.
    Run("ad reward\n");
    EXPECT_NE(error.find("no rewarded video is on show"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tilvane::Testing
