/*
 * Follows the leaderboard from the home screen's button through the sign-in question to the view
 * with its tabs and rows. The player's name comes from the USER variable and the scores from the
 * stored best of each mode, so a test changes player or score by setting these before it opens the
 * board. Opening reports the best score of the mode played last, Classic before any game. A stored
 * marker of a past sign-in lets later starts sign in by themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/leaderboard/GPGDemo.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Engine::PlayerPrefs;

// The leaderboard on the real game: the home screen's button, the local service's sign-in question and
// view, the scores of each mode, and later starts of the app.
class GPGDemoTest : public GameSceneFixture {
protected:
    void SetUp() override {
        // The name is copied into a string at once, because setenv may invalidate the pointer
        // getenv returned.
        const char* user = std::getenv("USER");
        savedUser = user ? user : "";
        setenv("USER", "Ada", 1);
        Engine::DebugLog::Clear();
        ASSERT_EQ(LaunchHome(), "");
        // The two bests differ so that a row's score tells which mode was reported.
        Run("set-pref bestScore_Classic int 1200\nset-pref bestScore_Timed int 800\nwait 1\n");
    }
    void TearDown() override {
        // The scene is taken down while USER still holds the test's player; the real name returns
        // afterwards.
        GameSceneFixture::TearDown();
        setenv("USER", savedUser.c_str(), 1);
    }
    std::string Top() { return Dump()["screenStack"].back(); }
    std::string Text(const std::string& name) { return Ask("inspect " + name)["text"]; }
    bool Active(const std::string& name) { return Ask("inspect " + name)["activeInHierarchy"] == true; }
    // Compares whole lines, so the text must match exactly, including its spelling.
    bool Logged(const std::string& line) {
        const auto& lines = Engine::DebugLog::Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    /// Opens the leaderboard from the home screen, answering the sign-in question if it comes, and waits
    /// until the press has been dealt with (the view shows a second after the sign-in).
    void Open(bool signIn = true) {
        Run("press BtnLeaderboard\nwait 0.6\n");
        if (Top() == "LeaderboardSignIn")
            Run(std::string("press ") + (signIn ? "BtnSignIn" : "BtnSignInNotNow") + "\n");
        // Covers the second between sign-in and view with some room. The same wait serves a player
        // who is already signed in or who declines.
        Run("wait 1.5\n");
    }

    std::string savedUser;
};

TEST_F(GPGDemoTest, TheFirstOpeningAsksToSignInAndShowsClassicsBestBeforeAnyGame) {
    Run("press BtnLeaderboard\nwait 0.6\n");
    ASSERT_EQ(Top(), "LeaderboardSignIn");
    EXPECT_EQ(Text("txtSignInName"), "Ada");
    Run("wait 2\n");
    EXPECT_EQ(Top(), "LeaderboardSignIn") << "the view waits for the answer";
    // The checks at 0.5 s and 1.2 s after the answer enclose the second that passes before the
    // view appears.
    Run("press BtnSignIn\nwait 0.5\n");
    EXPECT_EQ(Top(), "HomeScreen") << "then the second it takes";
    Run("wait 0.7\n");
    ASSERT_EQ(Top(), "Leaderboard");
    EXPECT_EQ(PlayerPrefs::GetInt(GPGDemo::kInstalled), 1);
    EXPECT_TRUE(Logged("Login Sucess"));
    EXPECT_TRUE(Logged("Update Score Success"));
    EXPECT_TRUE(Active("TabClassic/Selected"));
    EXPECT_EQ(Text("Row0/Name"), "Ada");
    EXPECT_EQ(Text("Row0/Score"), "1,200");
    EXPECT_TRUE(Active("Row0/YouMark"));
    // A second row would mean that someone other than the signed-in player had been recorded.
    EXPECT_FALSE(Active("Row1"));
    EXPECT_EQ(Text("txtLeaderboardPlayer"), "Ada");
    EXPECT_EQ(Engine::SceneInspector::FindByName(*scene, "Controller"), nullptr)
        << "reading the game's mode made no stray game controller";
    // The other modes' tabs, pressed with their button animation's feedback.
    Run("dump sounds\npress TabTimed\n");
    // The dump before the press empties the list of sounds, so exactly one click is left to find.
    EXPECT_EQ(Ask("dump sounds")["sounds"], Json::parse(R"([{"name": "button_click", "volume": 1.0}])"));
    Run("wait 0.3\n");
    EXPECT_TRUE(Active("TabTimed/Selected"));
    EXPECT_FALSE(Active("Row0")) << "nothing was reported for Timed yet";
    EXPECT_TRUE(Active("NoScores"));
    Run("back\nwait 0.5\n");
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"})) << "the back key closes the view";
}

TEST_F(GPGDemoTest, APlayerWhoDeclinesSeesNoViewAndIsAskedAgainNextTime) {
    Open(false);
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"}));
    // Declining leaves no marker at all, so the next start has no reason to sign in by itself.
    EXPECT_FALSE(PlayerPrefs::HasKey(GPGDemo::kInstalled));
    EXPECT_TRUE(Logged("Login failed"));
    Run("press BtnLeaderboard\nwait 0.6\n");
    EXPECT_EQ(Top(), "LeaderboardSignIn");
    Run("back\nwait 2\n");
    EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"})) << "the back key declines";
}

TEST_F(GPGDemoTest, AfterATimedGameTheLeaderboardReportsTheTimedBest) {
    // A Timed game is entered and left through the pause window, which is enough to make Timed the
    // mode whose best is reported.
    Run("press BtnTimed\nwait 1\npress PauseButton\nwait 0.5\npress BtnPauseHome\nwait 1\n");
    ASSERT_EQ(Top(), "HomeScreen");
    Open();
    ASSERT_EQ(Top(), "Leaderboard");
    EXPECT_TRUE(Active("TabTimed/Selected"));
    EXPECT_EQ(Text("Row0/Score"), "800");
    Run("press TabClassic\nwait 0.3\n");
    // Classic's best of 1200 is stored as well, yet its tab stays empty because its score was
    // never sent.
    EXPECT_FALSE(Active("Row0")) << "only the Timed best was reported";
}

TEST_F(GPGDemoTest, ScoresSurviveARestartAndTheSignInThenRunsByItselfOnce) {
    Open();
    ASSERT_EQ(Top(), "Leaderboard");
    Engine::DebugLog::Clear();
    // Quitting and launching again stands for a restart of the app; the stored marker and scores
    // carry over.
    scene->SendApplicationQuit();
    ASSERT_EQ(LaunchHome(), "");
    // The checks at 0.45 s and 0.55 s enclose the automatic sign-in at half a second.
    Run("wait 0.45\n");
    EXPECT_FALSE(Engine::LeaderboardService::Current()->IsAuthenticated());
    Run("wait 0.1\n");
    EXPECT_TRUE(Engine::LeaderboardService::Current()->IsAuthenticated()) << "half a second after the start";
    // The log was cleared before the restart, so this also shows that the automatic sign-in
    // happens once and reports no score.
    EXPECT_EQ(Engine::DebugLog::Lines(), std::vector<std::string>{"Login Sucess"});
    Run("press BtnLeaderboard\nwait 1.2\n");
    ASSERT_EQ(Top(), "Leaderboard") << "no question the second time";
    EXPECT_EQ(Text("Row0/Score"), "1,200");
    // Signing out keeps the scores and the marker of a past sign-in.
    Run("press BtnSignOut\nwait 0.5\n");
    EXPECT_FALSE(Engine::LeaderboardService::Current()->IsAuthenticated());
    EXPECT_EQ(PlayerPrefs::GetInt(GPGDemo::kInstalled), 1);
    Run("press BtnLeaderboard\nwait 0.6\n");
    // The marker alone does not skip the question: after signing out, the player is asked again.
    EXPECT_EQ(Top(), "LeaderboardSignIn");
}

TEST_F(GPGDemoTest, TheOwnLineShowsBelowTheListWhenItRanksLower) {
    // Ada's 1200 is recorded first, so that she is already on the list when the others join.
    Open();
    Run("press BtnSignOut\nwait 0.5\n");
    // Nine other players on this device did better.
    for (int i = 0; i < 9; ++i) {
        // Each sign-in takes the current USER, so one device can collect ten players. The rivals
        // score 5000 to 5008, which puts Rival8 first and Ada tenth.
        setenv("USER", ("Rival" + std::to_string(i)).c_str(), 1);
        Run("set-pref bestScore_Classic int " + std::to_string(5000 + i) + "\n");
        Open();
        Run("press BtnSignOut\nwait 0.5\n");
    }
    setenv("USER", "Ada", 1);
    // The stored best still holds the last rival's 5008, which Ada would otherwise report as her
    // own.
    Run("set-pref bestScore_Classic int 1200\n");
    Open();
    ASSERT_EQ(Top(), "Leaderboard");
    EXPECT_EQ(Text("Row0/Name"), "Rival8");
    EXPECT_TRUE(Active("Row7"));
    EXPECT_FALSE(Active("Row0/YouMark"));
    ASSERT_TRUE(Active("OwnRow"));
    EXPECT_EQ(Text("OwnRow/Rank"), "10");
    EXPECT_EQ(Text("OwnRow/Name"), "Ada");
    EXPECT_TRUE(Active("OwnRow/YouMark"));
}

}  // namespace
}  // namespace Tilvane::Testing
