/*
 * Follows bombs from their placement on a Blast board to the end of the game or their removal.
 * OnShapePlaced stands in for a real drop and lowers each bomb's counter by one at once, while the
 * visible number catches up a little later. A counter that reaches 0 ends the game only after
 * about 0.3 s, and clearing the bomb within that time prevents it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "src/game/Block.h"
#include "src/game/Bomb.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;

TEST(BombTest, CountsDownPerPlacementAndEndsTheGameAboutAThirdOfASecondAfterReachingZero) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    f.Cell(0, 0)->PlaceBomb(9);
    f.Frame();
    Bomb* bomb = f.Cell(0, 0)->thisBomb.Get();
    // The fifth placement adds another bomb starting at 9, which still stands at 5 on the ninth,
    // so only the bomb at (0, 0) can end the game.
    for (int i = 1; i <= 8; ++i) {
        ui->OnShapePlaced();
        EXPECT_EQ(bomb->remainingCounter, 9 - i);
        // The counter has changed already; the wait is for the text, which follows with a delay.
        f.Run(0.4);
        EXPECT_EQ(bomb->txtCounter->GetText(), std::to_string(9 - i));
        EXPECT_FALSE(ui->IsGameEnding());
    }
    ui->OnShapePlaced();
    const double placed = f.scene.Clock().Time();
    while (!ui->IsGameEnding() && f.scene.Clock().Time() - placed < 1) f.Frame();
    EXPECT_TRUE(ui->IsGameEnding());
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::BOMB_BLAST);
    // The margin of 0.05 s allows for about three frames at 1/60 s.
    EXPECT_NEAR(f.scene.Clock().Time() - placed, 0.3, 0.05);
    EXPECT_EQ(bomb->txtCounter->GetText(), "0");
}

TEST(BombTest, ABombCreatedDuringAPlacementFirstCountsOnTheNextOne) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    // The fifth placement puts a bomb down while the placement is being announced.
    for (int i = 0; i < 5; ++i) ui->OnShapePlaced();
    // The new bomb must still read 9: the placement that created it doesn't count, so the player
    // gets nine full moves before it goes off.
    auto bombs = f.game.gamePlay->GetAllBombInfo();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].remainCounter, 9);
    ui->OnShapePlaced();
    EXPECT_EQ(f.game.gamePlay->GetAllBombInfo()[0].remainCounter, 8);
}

TEST(BombTest, ABombTakenOffTheBoardNeverEndsTheGame) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    f.Cell(3, 6)->PlaceBomb(1);
    f.Frame();
    for (int c = 0; c < 8; ++c)
        if (c != 6) f.Fill(3, c);
    ui->OnShapePlaced();              // the counter reaches 0 ...
    f.game.gamePlay->ClearRows({3});  // ... in the move that clears its row
    // Runs well past the 0.3 s delay, so an ending still pending for the removed bomb would show
    // up here.
    f.Run(1.0);
    EXPECT_FALSE(ui->IsGameEnding());
    EXPECT_TRUE(f.game.gamePlay->GetAllBombInfo().empty());
}

TEST(BombTest, TheBombThatEndsTheGameGoesOffVisiblyAndItsCounterNeverShowsBelowZero) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    f.Cell(2, 2)->PlaceBomb(1);
    f.Cell(5, 5)->PlaceBomb(4);
    // Both bombs grow from scale 0 first; waiting until they rest at 1 keeps that growth out of
    // the pulse measured below.
    f.Run(0.5);
    Bomb* bomb = f.Cell(2, 2)->thisBomb.Get();
    Bomb* other = f.Cell(5, 5)->thisBomb.Get();
    ui->OnShapePlaced();
    f.Run(0.35);
    ASSERT_TRUE(ui->IsGameEnding());
    // A placement still arriving once the counter is out (a second trigger of the same move).
    ui->OnShapePlaced();
    // The scale swings while the bomb pulses, and a single reading could catch it near 1, so the
    // largest value over 30 frames is taken.
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        f.Frame();
        largest = std::max(largest, bomb->GetTransform()->LocalScale().x);
    }
    // Two placements take the counter from 1 to -1, yet the text stays at "0" because CounterText
    // shows anything below zero as zero.
    EXPECT_EQ(bomb->remainingCounter, -1);
    EXPECT_EQ(bomb->txtCounter->GetText(), "0");
    EXPECT_GT(largest, 1.2f) << "the bomb pulses";
    // The other bomb has only dropped from 4 to 2 and serves as the reference for the normal
    // colour and size.
    EXPECT_NE(bomb->txtCounter->GetColor(), other->txtCounter->GetColor()) << "its counter turns red";
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalScale().x, 1) << "a bomb still counting stays still";
    EXPECT_EQ(Bomb::CounterText(-3), "0");
    EXPECT_EQ(Bomb::CounterText(7), "7");
}

}  // namespace
}  // namespace Tilvane
