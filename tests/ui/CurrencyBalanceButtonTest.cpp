/*
 * Drives the running game through timed waits and watches the currency balance button fade in when
 * enabled, and fade out when disabled with no window left that needs it. What it checks is the
 * inspected state of the button, not the controller's own fields.
 */
#include <gtest/gtest.h>

#include "src/automation/GameView.h"
#include "src/game/GamePlayUI.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class CurrencyBalanceButtonTest : public GameSceneFixture {
protected:
    Json Button() { return Ask("inspect CurrencyBalanceButton"); }
};

TEST_F(CurrencyBalanceButtonTest, FadesInOverTheGemsWindowsAndOutOnlyWhenNoneIsLeft) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\n");
    EXPECT_FALSE(Button()["activeInHierarchy"]);
    UIController& ui = *UIController::Instance();
    ui.EnableCurrencyBalanceButton();
    Run("wait 0.15\n");
    // Partway through the fade; the wide bounds leave room for its exact length and curve.
    const double half = Button()["alpha"];
    EXPECT_GT(half, 0.05);
    EXPECT_LT(half, 0.95);
    Run("wait 0.2\n");
    EXPECT_DOUBLE_EQ(Button()["alpha"].get<double>(), 1.0);

    // The game-over window still open keeps it, as closing the shop over it does.
    UIExtentions::Activate(ui.gameOverScreen.Get(), true);
    // The request has no effect while the game-over window is open, so the button stays fully
    // visible.
    ui.DisableCurrencyBalanceButton();
    Run("wait 0.5\n");
    EXPECT_TRUE(Button()["activeInHierarchy"]);
    EXPECT_DOUBLE_EQ(Button()["alpha"].get<double>(), 1.0);

    ui.gameOverScreen->SetActive(false);
    ui.DisableCurrencyBalanceButton();
    Run("wait 0.15\n");
    EXPECT_LT(Button()["alpha"].get<double>(), 0.95);
    // Once the fade has ended the button is inactive, not merely transparent.
    Run("wait 0.3\n");
    EXPECT_FALSE(Button()["activeInHierarchy"]) << "faded out, it takes no touch";
}

}  // namespace
}  // namespace Tilvane::Testing
