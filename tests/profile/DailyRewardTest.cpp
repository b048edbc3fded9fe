#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/DailyRewardManager.h"
#include "src/profile/DailyRewards.h"
#include "src/profile/ProfileManager.h"
#include "src/profile/StoredDateTime.h"
#include "src/ui/UIController.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Engine::DateTime;
using Engine::PlayerPrefs;

// The daily reward of the real game: launches on chosen dates, the window's panels as a player sees them,
// the gems and the stored streak.
class DailyRewardTest : public GameSceneFixture {
protected:
    /// A launch of a player who has answered the data consent question, so that the daily reward is the
    /// first popup.
    std::string LaunchAt(const DateTime& when) {
        if (scene) scene->SendApplicationQuit();
        launchClock = when;
        OpenPrefs();
        PlayerPrefs::SetInt("consentVerified", 1);
        return Launch(std::nullopt);
    }
    bool WindowOpen() { return Ask("inspect DailyRewardScreen")["active"] == true; }
    std::string Day(int panel) { return Ask("inspect Day" + std::to_string(panel) + "/txtDay")["text"]; }
    std::string Reward(int panel) {
        return Ask("inspect Day" + std::to_string(panel) + "/txtReward")["text"];
    }
    bool Checked(int panel) {
        return Ask("inspect Day" + std::to_string(panel) + "/imgCheckmark")["active"] == true;
    }
    double Alpha(int panel) { return Ask("inspect Day" + std::to_string(panel))["alpha"]; }
    int Gems() { return CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    /// The app settings with a change, as an authored asset would give them.
    template <class Change>
    void ChangeAppSettings(Change change) {
        ProfileManager* profile = ProfileManager::Instance();
        auto changed = std::make_shared<AppSettings>(profile->GetAppSettings());
        change(*changed);
        profile->appSettings = changed;
    }
    void CloseWindow() { Run("press BtnCloseDaily\nwait 0.5\n"); }

    const DateTime may1{2024, 5, 1, 12, 0, 0};
};

TEST_F(DailyRewardTest, TheFirstLaunchOffersDayOneAndCollectsItASecondAfterTheWindowOpens) {
    ASSERT_EQ(LaunchAt(may1), "");
    Run("wait 0.45\n");
    EXPECT_FALSE(WindowOpen()) << "asked for with the first session, half a second after the start";
    Run("wait 0.1\n");
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(Dump()["popupQueue"], Json::array({"DailyRewardScreen"}));
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(Day(i), "Day " + std::to_string(i));
        EXPECT_EQ(Checked(i), i == 1);
    }
    EXPECT_EQ(Reward(1), "10");
    EXPECT_EQ(Reward(7), "50");
    EXPECT_TRUE(Ask("inspect CurrencyBalanceButton")["active"])
        << "the balance shows while the window is open";

    Run("wait 0.9\n");
    EXPECT_EQ(Gems(), 240);
    EXPECT_FALSE(PlayerPrefs::HasKey("lastRewardDay"));
    Run("wait 0.15\n");
    EXPECT_EQ(Gems(), 250);
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), 250);
    ASSERT_TRUE(StoredDateTime::Read("lastRewardCollectionDate"));

    // The continue button is usable from 3 s after the window opened.
    EXPECT_FALSE(Ask("inspect BtnContinueDaily")["interactable"]);
    Run("press BtnContinueDaily\nwait 0.5\n");
    EXPECT_TRUE(WindowOpen());
    Run("wait 1.5\npress BtnContinueDaily\nwait 0.5\n");
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"}));
    EXPECT_EQ(Dump()["popupQueue"], Json::array());
    Run("wait 0.5\n");
    EXPECT_FALSE(Ask("inspect CurrencyBalanceButton")["active"]) << "hidden again after the window";
}

TEST_F(DailyRewardTest, TheStreakFollowsCalendarDays) {
    ASSERT_EQ(LaunchAt(may1), "");
    Run("wait 2\n");
    ASSERT_EQ(Gems(), 250);

    // Later the same day: collected today.
    ASSERT_EQ(LaunchAt(may1.AddHours(5)), "");
    Run("wait 2\n");
    EXPECT_FALSE(WindowOpen());

    // The next calendar day, even a few hours on: day 2, with day 1 collected.
    ASSERT_EQ(LaunchAt(DateTime(2024, 5, 2, 8, 0, 0)), "");
    Run("wait 0.6\n");
    ASSERT_TRUE(WindowOpen());
    Run("wait 0.4\n");  // the window has faded in
    EXPECT_TRUE(Checked(1));
    EXPECT_NEAR(Alpha(1), 0.8, 1e-6);
    EXPECT_TRUE(Checked(2));
    EXPECT_NEAR(Alpha(2), 1.0, 1e-6);
    EXPECT_FALSE(Checked(3));
    Run("wait 0.6\n");
    EXPECT_EQ(Gems(), 265);
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 2);

    // Two days missed: day 1 again, the streak forgotten until it is collected.
    ASSERT_EQ(LaunchAt(DateTime(2024, 5, 5, 9, 0, 0)), "");
    Run("wait 0.6\n");
    ASSERT_TRUE(WindowOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("lastRewardDay"));
    EXPECT_TRUE(Checked(1));
    EXPECT_FALSE(Checked(2));
    Run("wait 1\n");
    EXPECT_EQ(Gems(), 275);
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 1);

    // The clock set back a day: nothing offered, and the streak forgotten.
    ASSERT_EQ(LaunchAt(DateTime(2024, 5, 4, 9, 0, 0)), "");
    Run("wait 2\n");
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("lastRewardDay"));
    EXPECT_EQ(Gems(), 275);

    // The day after the last collection: the streak starts at day 1.
    ASSERT_EQ(LaunchAt(DateTime(2024, 5, 6, 9, 0, 0)), "");
    Run("wait 2\n");
    EXPECT_EQ(Gems(), 285);
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 1);
}

TEST_F(DailyRewardTest, FromDayThreeTheDueDaySitsInTheThirdPanelAndLaterDaysPayTheLastEntry) {
    struct Case {
        int lastDay;
        const char* firstShown;
        int dimmed;  // panels before the due day's
        const char* dueReward;
        int credit;
    };
    const Case cases[] = {{4, "Day 3", 2, "30", 30}, {11, "Day 10", 2, "50", 50}, {1, "Day 1", 1, "15", 15}};
    DateTime when = may1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastDay);
        OpenPrefs();
        PlayerPrefs::SetInt("currentSessionCount", 5);
        PlayerPrefs::SetInt("lastRewardDay", c.lastDay);
        StoredDateTime::Write("lastRewardCollectionDate", when);
        when = when.AddDays(1);
        ASSERT_EQ(LaunchAt(when), "");
        Run("wait 0.6\n");
        ASSERT_TRUE(WindowOpen());
        Run("wait 0.4\n");  // the window has faded in
        const int gems = Gems();
        EXPECT_EQ(Day(1), c.firstShown);
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(Checked(i), i <= c.dimmed + 1) << i;
            EXPECT_NEAR(Alpha(i), i <= c.dimmed ? 0.8 : 1.0, 1e-6) << i;
        }
        EXPECT_EQ(Reward(c.dimmed + 1), c.dueReward);
        Run("wait 0.6\n");
        EXPECT_EQ(Gems(), gems + c.credit);
        EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), c.lastDay + 1);
    }
    EXPECT_EQ(DailyRewards::GetRewardForDay(12), 50) << "a table of seven pays its last entry from day 7 on";
    EXPECT_EQ(DailyRewards::GetRewardForDay(7), 50);
    EXPECT_EQ(DailyRewards::GetRewardForDay(6), 40);
}

TEST_F(DailyRewardTest, ADayOfferedTwiceIsCollectedOnce) {
    ASSERT_EQ(LaunchAt(may1), "");
    Run("wait 2\n");
    CloseWindow();
    ASSERT_EQ(Gems(), 250);

    // A return the next day after more than two minutes: the return and the new session it starts both
    // find day 2 due; one window opens.
    Run("pause\nadvance-clock 86400\nresume\nwait 0.2\n");
    EXPECT_EQ(Dump()["popupQueue"], Json::array({"DailyRewardScreen"}));
    Run("wait 0.5\n");
    EXPECT_EQ(Dump()["popupQueue"], Json::array({"DailyRewardScreen"}));
    Run("wait 1\n");
    EXPECT_EQ(Gems(), 265);

    // Shown again for the same day, the window shows the day collected and credits nothing.
    UIController::Instance()->ShowDailyRewardsPopup();
    Run("wait 4\n");
    CloseWindow();
    Run("wait 0.5\n");
    ASSERT_TRUE(WindowOpen());
    EXPECT_TRUE(Checked(2));
    Run("wait 2\n");
    EXPECT_EQ(Gems(), 265);
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 2);
}

TEST_F(DailyRewardTest, TheFirstRewardLeftOnItsDayIsOfferedAgainAtTheNextLaunch) {
    ASSERT_EQ(LaunchAt(may1), "");
    Run("wait 0.8\n");
    ASSERT_TRUE(WindowOpen());
    ASSERT_EQ(LaunchAt(may1.AddMinutes(10)), "") << "left within the window's first second";
    EXPECT_FALSE(PlayerPrefs::HasKey("lastRewardCollectionDate"));
    Run("wait 0.6\n");
    ASSERT_TRUE(WindowOpen()) << "the second session offers day 1 again";
    Run("wait 1\n");
    EXPECT_EQ(Gems(), 250);
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 1);
}

TEST_F(DailyRewardTest, WithoutDailyRewardsNeitherANewSessionNorAReturnOffersOne) {
    OpenPrefs();
    PlayerPrefs::SetInt("currentSessionCount", 3);
    PlayerPrefs::SetInt("lastRewardDay", 2);
    StoredDateTime::Write("lastRewardCollectionDate", may1.AddDays(-1));
    ASSERT_EQ(LaunchAt(may1), "");
    ChangeAppSettings([](AppSettings& s) { s.useDailyRewards = false; });
    Run("wait 2\n");
    EXPECT_FALSE(WindowOpen()) << "the new session";
    // A short stay away is no new session: only the return's own check runs.
    Run("pause\nadvance-clock 30\nresume\nwait 2\n");
    EXPECT_FALSE(WindowOpen()) << "the return";
    EXPECT_EQ(Dump()["popupQueue"], Json::array());
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 2);
}

TEST_F(DailyRewardTest, AnEmptyRewardTablePaysNothingAndShowsNoPanel) {
    ASSERT_EQ(LaunchAt(may1), "");
    ChangeAppSettings([](AppSettings& s) { s.dailyRewardsSettings.allDayRewards.clear(); });
    EXPECT_EQ(DailyRewards::GetRewardForDay(1), 0);
    Run("wait 2\n");
    ASSERT_TRUE(WindowOpen());
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(Ask("inspect Day" + std::to_string(i))["activeInHierarchy"]) << i;
    EXPECT_EQ(Gems(), 240);
    EXPECT_FALSE(PlayerPrefs::HasKey("currentBalance"));
}

TEST_F(DailyRewardTest, ACollectionDateThatDoesNotReadCountsAsNoneCollected) {
    OpenPrefs();
    PlayerPrefs::SetInt("currentSessionCount", 5);
    PlayerPrefs::SetInt("lastRewardDay", 3);
    PlayerPrefs::SetString("lastRewardCollectionDate", "12:00 yesterday");
    ASSERT_EQ(LaunchAt(may1), "");
    Run("wait 0.6\n");
    ASSERT_TRUE(WindowOpen()) << "the first day is offered until one is collected";
    Run("wait 1\n");
    EXPECT_EQ(Gems(), 250);
    EXPECT_EQ(PlayerPrefs::GetInt("lastRewardDay"), 1);
    EXPECT_EQ(StoredDateTime::Read("lastRewardCollectionDate")->Date(), may1.Date());
}

TEST_F(DailyRewardTest, TheDailyRewardComesBeforeTheLaunchReviewOfTheSameSession) {
    // The third session is one the review is asked at, and a day after the last collection.
    OpenPrefs();
    PlayerPrefs::SetInt("currentSessionCount", 2);
    PlayerPrefs::SetInt("lastRewardDay", 1);
    StoredDateTime::Write("lastRewardCollectionDate", may1.AddDays(-1));
    ASSERT_EQ(LaunchAt(may1), "");
    Run("wait 0.6\n");
    EXPECT_EQ(Dump()["popupQueue"], Json::array({"DailyRewardScreen", "ReviewAppScreen"}));
    EXPECT_TRUE(WindowOpen());
}

TEST_F(DailyRewardTest, ARunThatEntersAModeAtLaunchOffersNothing) {
    launchClock = may1;
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 2\npause\nadvance-clock 86400\nresume\nwait 2\n");
    EXPECT_EQ(Dump()["popupQueue"], Json::array());
    EXPECT_FALSE(WindowOpen());
}

}  // namespace
}  // namespace Tilvane::Testing
