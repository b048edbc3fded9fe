/*
 * Launches the game scene for each reason a game can end and checks the banner's text, width and
 * time on screen. TryRescueGame is called directly on the controller, and scripted waits carry the
 * scene to each check.
 */
#include <gtest/gtest.h>

#include "src/automation/GameView.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InGameMessage.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class InGameMessageTest : public GameSceneFixture {};

TEST_F(InGameMessageTest, TheBannerNamesTheReasonForAboutOneAndAHalfSeconds) {
    struct Case {
        GameOverReason reason;
        const char* text;
    };
    // The last case casts 7, which none of the other cases uses, and expects the grid-filled text
    // as the fallback.
    for (const Case& c :
         {Case{GameOverReason::GRID_FILLED, "No more moves!"}, Case{GameOverReason::TIME_OVER, "Time’s up!"},
          Case{GameOverReason::BOMB_BLAST, "A bomb exploded!"},
          Case{static_cast<GameOverReason>(7), "No more moves!"}}) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(Launch("Classic"), "");
        Run("wait 1\n");
        GameView::Controller()->TryRescueGame(c.reason);
        Run("wait 0.25\n");
        Json shown = Ask("inspect MessageView");
        EXPECT_TRUE(shown["activeInHierarchy"]);
        EXPECT_EQ(shown["text"], c.text);
        EXPECT_GT(shown["rect"]["width"].get<double>(), 800) << "popped up to full size";
        Run("wait 1.2\n");
        EXPECT_FALSE(Ask("inspect MessageView")["activeInHierarchy"]) << "gone before the offer opens";
        // Closes the scene before the next Launch. The framework calls TearDown again after the
        // body, so it must bear a second call.
        TearDown();
    }
}

}  // namespace
}  // namespace Tilvane::Testing
