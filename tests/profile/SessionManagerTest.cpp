/*
 * Runs the game through scripted launches, pauses, clock jumps and quits, and checks when a new
 * session is counted and what its event reports. The fixture collects each event in a list, and
 * the tests compare that list with the stored counters and dates. A session is counted half a
 * second after a launch or a long enough return, so scripts wait past that moment before they
 * look.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/SessionManager.h"
#include "src/profile/StoredDateTime.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Engine::PlayerPrefs;

// Sessions of the real game, counted from its launch, its pauses and resumes and its quits.
class SessionManagerTest : public GameSceneFixture {
protected:
    void SetUp() override {
        // Subscribed before a test launches the game, so the first session is caught too. The list
        // is declared before the subscription and so outlives it.
        sessions_ = SessionManager::OnSessionUpdatedEvent.Subscribe(
            [this](SessionInfo info) { seen.push_back(info); });
    }
    std::vector<SessionInfo> seen;

private:
    Engine::Subscription sessions_;
};

TEST_F(SessionManagerTest, TheFirstLaunchCountsSessionOneHalfASecondAfterItStarts) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("frames 1\nwait 0.45\n");
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(PlayerPrefs::HasKey("firstOpenDate")) << "stored when the component starts";
    Run("wait 0.1\n");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].currentSessionCount, 1);
    EXPECT_EQ(seen[0].currentSessionOfDay, 1);
    EXPECT_EQ(seen[0].durationSinceLastAccessed.count(), 0);
    // The first open date is stored at the start and the session counted half a second later,
    // hence 0.5. There was no earlier access, so the other duration is 0.
    EXPECT_NEAR(seen[0].durationSinceFirstTimeAccessed.count(), 0.5, 0.02);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSessionCount"), 1);
    // The key holds the year and the day of the year: 31 + 29 + 31 + 30 + 1 = 122, as 2024 is a
    // leap year.
    EXPECT_EQ(PlayerPrefs::GetInt("currentSessionOfDay_2024_122"), 1) << "1 May 2024 is day 122";
    EXPECT_FALSE(PlayerPrefs::HasKey("lastPauseTime"));
}

TEST_F(SessionManagerTest, OnlyAStayOfTwoMinutesInTheBackgroundStartsANewSession) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\nresume\nwait 1\n");
    EXPECT_EQ(seen.size(), 1u) << "a resume before any pause is no return";

    Run("pause\nadvance-clock 119\nresume\nwait 1\n");
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(PlayerPrefs::HasKey("lastPauseTime")) << "kept until a new session";

    // Each pause starts the measurement again.
    Run("pause\nadvance-clock 100\nresume\npause\nadvance-clock 100\nresume\nwait 1\n");
    EXPECT_EQ(seen.size(), 1u);

    Run("pause\nadvance-clock 121\nresume\nwait 0.45\n");
    EXPECT_EQ(seen.size(), 1u) << "counted half a second after the return";
    Run("wait 0.1\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].currentSessionCount, 2);
    EXPECT_EQ(seen[1].currentSessionOfDay, 2);
    // 121 s away plus the half second before counting.
    EXPECT_NEAR(seen[1].durationSinceLastAccessed.count(), 121.5, 0.02);
    EXPECT_FALSE(PlayerPrefs::HasKey("lastPauseTime"));

    // A clock set back makes the stay negative: the session goes on.
    Run("pause\nadvance-clock -3600\nresume\nwait 1\n");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SessionManagerTest, LaunchesCountPerCalendarDayAndMeasureFromTheLastQuit) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\n");
    ASSERT_EQ(Relaunch("Classic", 3600), "");
    Run("wait 1\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].currentSessionCount, 2);
    EXPECT_EQ(seen[1].currentSessionOfDay, 2);
    EXPECT_NEAR(seen[1].durationSinceLastAccessed.count(), 3600.5, 0.02)
        << "from the quit, written at the quit";
    // One second of play, 3600 s away and the half second before counting give 3601.5.
    EXPECT_NEAR(seen[1].durationSinceFirstTimeAccessed.count(), 3601.5, 0.02);

    // A full day later the date has changed, so the daily count restarts at 1 under a new key
    // while the total goes on to 3.
    ASSERT_EQ(Relaunch("Classic", 86400), "");
    Run("wait 1\n");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].currentSessionCount, 3);
    EXPECT_EQ(seen[2].currentSessionOfDay, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSessionOfDay_2024_123"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSessionOfDay_2024_122"), 2) << "earlier days' counters stay";
}

TEST_F(SessionManagerTest, DamagedDatesCountAsAbsent) {
    // Opens the store ahead of the launch, so the damaged dates are in place when the game first
    // reads them.
    OpenPrefs();
    PlayerPrefs::SetString("firstOpenDate", "not a date");
    PlayerPrefs::SetString("lastAccessedDate", "-1x");
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\n");
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_TRUE(StoredDateTime::Read("firstOpenDate")) << "written again at the start";
    EXPECT_NEAR(StoredDateTime::Read("firstOpenDate")->SecondsSince(launchClock), 0, 0.05);
    EXPECT_EQ(seen[0].durationSinceLastAccessed.count(), 0);

    // A pause time that does not read is no pause time: the return starts a new session.
    Run("pause\n");
    PlayerPrefs::SetString("lastPauseTime", "garbage");
    // The clock was not advanced, so a readable pause time would have given a stay near zero and
    // no new session.
    Run("resume\nwait 1\n");
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace Tilvane::Testing
