/*
 * Plays a Blast game by calling the controller's OnShapePlaced directly, and checks that the first
 * bomb shows TipView and stores bombTip, while a later bomb does not.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "src/automation/GameView.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class BombTipTest : public GameSceneFixture {
protected:
    void Place(int times) {
        for (int i = 0; i < times; ++i) GameView::Controller()->OnShapePlaced();
        Run("frames 1\n");
    }
    bool TipShown() { return Ask("inspect TipView")["activeInHierarchy"]; }
};

TEST_F(BombTipTest, TheFirstBombOfTheInstallComesWithItsTipAndOnlyThatOne) {
    ASSERT_EQ(Launch("Blast"), "");
    Run("wait 1\n");
    // Four placements make no bomb and the fifth does, so both sides of the limit are checked.
    Place(4);
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("bombTip"));
    Place(1);
    EXPECT_EQ(GamePlay::Instance()->GetAllBombInfo().size(), 1u);
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("bombTip"), 1);
    // The tip has to be hidden before the next bomb, or an old tip would pass for a new one.
    Run("wait 6\n");
    ASSERT_FALSE(TipShown());
    Place(5);
    EXPECT_EQ(GamePlay::Instance()->GetAllBombInfo().size(), 2u);
    EXPECT_FALSE(TipShown()) << "shown once per install";
}

}  // namespace
}  // namespace Tilvane::Testing
