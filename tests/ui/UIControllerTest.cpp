#include "src/ui/UIController.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/ui/UIExtentions.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The screen controller on the shipped windows, driven as a player would: taps through the dispatcher,
// the back key, the real game time.
class UIControllerTest : public GameSceneFixture {
protected:
    void SetUp() override { ASSERT_EQ(LaunchHome(), ""); }
    Json Stack() { return Dump()["screenStack"]; }
    UIController& Ui() { return *UIController::Instance(); }
};

TEST_F(UIControllerTest, LaunchOpensTheHomeScreenOnTheStack) {
    Run("frames 1\n");
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"}));
    EXPECT_EQ(Dump()["errors"], Json::array()) << "every window file resolves";
    EXPECT_EQ(Dump()["mode"], nullptr);
}

TEST_F(UIControllerTest, BackFollowsTheTableForEveryWindow) {
    struct Case {
        const char* open;        // script that opens the window from the home screen
        const char* top;         // the name on top once it is open
        bool backHides;          // the back key hides it
    };
    const Case cases[] = {
        {"press BtnPlay", "SelectMode", true},
        {"press BtnSettings", "Settings", true},
        {"press BtnShop", "Shop", true},
        {"press BtnLanguage", "SelectLangauge", true},
        {"press BtnRate", "ReviewAppScreen", true},
        {"press BtnThemes", "SelectTheme", false},
    };
    Run("frames 1\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        Run(std::string(c.open) + "\nwait 0.5\n");
        ASSERT_EQ(Stack().back(), c.top);
        Run("back\nwait 0.5\n");
        EXPECT_EQ(Stack().back(), c.backHides ? "HomeScreen" : c.top);
        if (!c.backHides) Run("press BtnCloseThemes\nwait 0.5\n");
    }
}

TEST_F(UIControllerTest, BackOnTheHomeScreenAsksToQuitWithTheAnswersOnInvertedButtons) {
    // After the languages' delayed start, so that the dialog has its texts.
    Run("wait 0.2\nback\nwait 0.5\n");
    ASSERT_EQ(Stack(), Json::array({"HomeScreen", "CommonMessageScreen"}));
    EXPECT_EQ(Ask("inspect BtnPositive/Label")["text"], "No");
    EXPECT_EQ(Ask("inspect BtnNegative/Label")["text"], "Yes");
    EXPECT_FALSE(Ask("inspect BtnConfirm")["activeInHierarchy"]);

    // "No" closes the dialog; back closes it too; "Yes" sends the app to the background after 0.5 s.
    Run("press BtnPositive\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"}));
    Run("back\nwait 0.5\nback\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"}));
    EXPECT_EQ(Dump()["movedToBackground"], 0);
    Run("back\nwait 0.5\npress BtnNegative\nwait 0.3\n");
    EXPECT_EQ(Dump()["movedToBackground"], 0) << "the move waits 0.5 s";
    Run("wait 0.3\n");
    EXPECT_EQ(Dump()["movedToBackground"], 1);
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"}));
}

TEST_F(UIControllerTest, PopupsShowOneAtATimeInTheOrderOfTheRequests) {
    Run("frames 1\n");
    Ui().ShowDailyRewardsPopup();
    Ui().ShowReviewPopup();
    Ui().ShowReviewPopup();  // a second request queues the window a second time
    EXPECT_EQ(Dump()["popupQueue"], Json::array({"DailyRewardScreen", "ReviewAppScreen", "ReviewAppScreen"}));
    EXPECT_EQ(Stack().back(), "DailyRewardScreen");
    EXPECT_FALSE(Ask("inspect ReviewAppScreen")["active"]);

    // The review window opens only once the daily reward window has been hidden; then it comes back once
    // more for its second entry.
    Run("back\nwait 0.5\n");
    EXPECT_EQ(Stack().back(), "DailyRewardScreen") << "the daily reward ignores the back key";
    UIExtentions::Deactivate(scene->FindActiveObject("DailyRewardScreen"));
    EXPECT_EQ(Stack().back(), "DailyRewardScreen") << "hidden with its animation, it stays 0.3 s";
    Run("wait 0.35\n");
    EXPECT_EQ(Stack().back(), "ReviewAppScreen");
    Run("back\nwait 0.35\n");
    EXPECT_EQ(Stack().back(), "ReviewAppScreen");
    EXPECT_EQ(Dump()["popupQueue"], Json::array({"ReviewAppScreen"}));
    Run("back\nwait 0.35\n");
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"}));
    EXPECT_EQ(Dump()["popupQueue"], Json::array());
}

TEST_F(UIControllerTest, TwoPressesWithinAQuarterSecondActOnce) {
    Run("frames 1\ndump sounds\npress BtnPlay\npress BtnPlay\nwait 0.5\n");
    EXPECT_EQ(Dump()["sounds"].size(), 1u);
    EXPECT_EQ(Stack(), Json::array({"HomeScreen", "SelectMode"}));
    // A mode button, pressed twice at once, starts one game.
    Run("dump sounds\npress SelectBlast\npress SelectBlast\nwait 0.5\n");
    Json dump = Dump();
    EXPECT_EQ(dump["sounds"].size(), 1u);
    EXPECT_EQ(dump["mode"], "Blast");
    EXPECT_EQ(dump["screenStack"].back(), "GamePlay");
}

TEST_F(UIControllerTest, TheFirstGameGoesThroughTheTutorialUnlessItsRecordIsDisabled) {
    Run("frames 1\n");
    Engine::PlayerPrefs::DeleteKey("tutorialShown");
    Run("press BtnTimed\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"TutorialScreen"})) << "the home screen hides itself as the tutorial opens";
    EXPECT_EQ(Ui().cachedSelectedMode, GameMode::Timed);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("tutorialShown"));
    Run("back\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"TutorialScreen"})) << "the tutorial ignores the back button";

    ASSERT_EQ(LaunchHome(), "");
    Engine::PlayerPrefs::DeleteKey("tutorialShown");
    GamePlaySettingsLoader::LoadShared().settings->tutorialModeSettings.modeEnabled = false;
    Run("frames 1\npress BtnClassic\nwait 0.5\n");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutorialShown"), 1);
    EXPECT_EQ(Dump()["mode"], "Classic");
    EXPECT_EQ(Stack(), Json::array({"GamePlay"})) << "the home screen hides itself as the game opens";
    Run("back\nwait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"GamePlay"})) << "back does nothing during a game";

    Ui().OpenHomeScreenFromPauseGame();
    Run("wait 0.5\n");
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"}));
    EXPECT_FALSE(Ask("inspect GamePlay")["active"]);
}

TEST_F(UIControllerTest, TimedTipsFollowEachOtherAndAreShownOnce) {
    // At once, before the languages' delayed start: a game opened at launch shows its tip at its first frame.
    Ui().ShowTimeModeTip();
    EXPECT_TRUE(Ask("inspect TipView")["active"]);
    EXPECT_EQ(Ask("inspect TipText")["text"], "Place shapes before the time runs out!");
    Run("wait 5.05\n");
    EXPECT_EQ(Ask("inspect TipText")["text"], "Every line you clear adds time.");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("timeTip"), 1);
    Run("wait 6.8\n");
    EXPECT_TRUE(Ask("inspect TipView")["active"]) << "the second tip lasts 7 s";
    Run("wait 0.5\n");
    EXPECT_FALSE(Ask("inspect TipView")["active"]);
    EXPECT_EQ(Stack(), Json::array({"HomeScreen"})) << "tips never go on the stack";
    Ui().ShowTimeModeTip();
    EXPECT_FALSE(Ask("inspect TipView")["active"]) << "shown once per install";
}

}  // namespace
}  // namespace Tilvane::Testing
