#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/Bomb.h"
#include "src/themes/ThemeManager.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using BombAlarmTest = GameSceneFixture;

// A bomb warns from three moves left: its counter takes the theme's urgent colour and its alarm ring beats,
// from the placement that brings it there, and at once for a bomb that arrives that low.
TEST_F(BombAlarmTest, ABombWarnsFromThreeMovesLeftOnwards) {
    ASSERT_EQ(Launch("Blast"), "");
    Run("wait 1\n");
    GameView::Cell(2, 2)->PlaceBomb(4);
    GameView::Cell(5, 5)->PlaceBomb(2);
    Run("wait 0.5\n");
    Bomb* slow = GameView::Cell(2, 2)->thisBomb.Get();
    Bomb* low = GameView::Cell(5, 5)->thisBomb.Get();
    ASSERT_TRUE(slow && low && slow->alarmRing && low->alarmRing);
    const Engine::Color urgent = ThemeManager::Instance()->GetThemeColorWithTag("BombUrgentText");
    ASSERT_NE(urgent, Engine::Color::White());

    EXPECT_FALSE(slow->alarmRing->ActiveSelf()) << "four moves left: calm";
    EXPECT_EQ(slow->txtCounter->GetColor(), Engine::Color::White());
    EXPECT_TRUE(low->alarmRing->ActiveSelf()) << "placed with two left";
    EXPECT_EQ(low->txtCounter->GetColor(), urgent);

    Put(0, "Single");
    Run("drag 0 7 0\nwait 0.5\n");
    EXPECT_EQ(slow->txtCounter->GetText(), "3");
    EXPECT_TRUE(slow->alarmRing->ActiveSelf()) << "down to three";
    EXPECT_EQ(slow->txtCounter->GetColor(), urgent);
    EXPECT_EQ(Ask("inspect AlarmRing")["activeInHierarchy"], true);
}

}  // namespace
}  // namespace Tilvane::Testing
