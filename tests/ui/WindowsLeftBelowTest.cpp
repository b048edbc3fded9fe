#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/ui/UIController.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// A game started from the mode selection leaves that window open under the game, and it stays there when the
// player comes home (the way in does not close it). The full-screen windows drawn over it must take the
// touches on their empty parts: a tap on the board, or on the home screen between its buttons, must not reach
// the mode buttons hidden below.
class WindowsLeftBelowTest : public GameSceneFixture {
protected:
    /// Taps the middle of each of the mode selection's buttons but the one of `playing`, wherever they lie
    /// under what is shown now.
    void TapWhereTheOtherModeButtonsLie(const std::string& playing) {
        for (const std::string button : {"SelectClassic", "SelectTimed", "SelectBlast", "SelectAdvance"}) {
            if (button == "Select" + playing) continue;
            const Json rect = Ask("inspect " + button)["rect"];
            ASSERT_TRUE(rect.is_object()) << button;
            const double x = rect["x"].get<double>() + rect["width"].get<double>() / 2;
            const double y = rect["y"].get<double>() + rect["height"].get<double>() / 2;
            if (OnAButtonShown(x, y)) continue;
            Run("tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.4\n");
            ASSERT_EQ(error, "");
        }
    }
    Json Stack() { return Ask("dump screenStack mode"); }

    /// Whether the point lies on a button of the windows shown (not the mode selection's): a tap there is
    /// meant.
    bool OnAButtonShown(double x, double y) {
        const Json shown = Ask("dump buttons");
        for (const Json& name : shown["buttons"]) {
            const std::string button = name.get<std::string>();
            if (button.rfind("Select", 0) == 0 || button == "BtnCloseSelectMode") continue;
            const Engine::SceneObject* object = Engine::SceneInspector::FindActiveByName(*scene, button);
            const auto rect = object ? Engine::SceneInspector::CanvasRect(*object) : std::nullopt;
            if (rect && rect->Contains({float(x), float(y)})) return true;
        }
        return false;
    }
};

TEST_F(WindowsLeftBelowTest, TheGameAndTheHomeScreenKeepTheirTouchesFromTheModeSelectionBelow) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 0.2\npress BtnPlay\nwait 0.5\npress SelectBlast\nwait 1\n");
    ASSERT_EQ(Stack(), Json::parse(R"({"screenStack":["SelectMode","GamePlay"],"mode":"Blast"})"));

    TapWhereTheOtherModeButtonsLie("Blast");
    EXPECT_EQ(Stack(), Json::parse(R"({"screenStack":["SelectMode","GamePlay"],"mode":"Blast"})"))
        << "a tap on the game screen started another mode";

    Run("press PauseButton\nwait 0.5\npress BtnPauseHome\nwait 1\n");
    TapWhereTheOtherModeButtonsLie("Blast");
    EXPECT_EQ(Ask("dump screenStack")["screenStack"].back(), "HomeScreen")
        << "a tap between the home screen's buttons started a game";
}

TEST_F(WindowsLeftBelowTest, TheTutorialKeepsTheModeItWasOpenedFor) {
    OpenPrefs();
    Engine::PlayerPrefs::SetInt("consentVerified", 1);
    ASSERT_EQ(Launch(std::nullopt), "");
    Run("wait 2\npress BtnCloseDaily\nwait 0.5\npress BtnPlay\nwait 0.5\npress SelectAdvance\nwait 1\n");
    ASSERT_EQ(Stack()["mode"], "Tutorial");

    TapWhereTheOtherModeButtonsLie("Advance");
    EXPECT_EQ(Stack()["mode"], "Tutorial");
    ASSERT_TRUE(UIController::Instance());
    EXPECT_EQ(UIController::Instance()->cachedSelectedMode, GameMode::Advance)
        << "a tap on the tutorial chose the mode it goes on into";
}

}  // namespace
}  // namespace Tilvane::Testing
