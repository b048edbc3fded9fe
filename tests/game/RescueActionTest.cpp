/*
 * Checks what a granted rescue does to the board, score, clock and bombs. Each test starts a game
 * through GamePlayUI, arranges the board and the shape slots by hand, calls PerfromRescueAction
 * with a reason and reads the result back. The reason selects the effect: a full board clears the
 * middle rows and columns, while a bomb or time rescue first deals with its own cause and clears
 * lines if no held shape fits.
 */
#include <gtest/gtest.h>

#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;
using Testing::Json;

TEST(RescueActionTest, TheMiddleLinesSitHalfACellTowardTheTopLeftOnEvenBoards) {
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {5, {1, 2, 3}}, {6, {1, 2, 3}},  {7, {2, 3, 4}},  {8, {2, 3, 4}},
        {9, {3, 4, 5}}, {10, {3, 4, 5}}, {11, {4, 5, 6}}, {12, {4, 5, 6}}};
    for (const auto& [size, lines] : cases) {
        // The init-capture copies size because a structured binding cannot be captured directly
        // before C++20.
        GameFixture f([size = size](Json& j) { j["classicModeSettings"]["boardSize"] = size; });
        ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
        EXPECT_EQ(f.game.gamePlay->GetMiddleLinesFromGrid(3), lines) << size;
    }
}

TEST(RescueActionTest, AFullBoardRescueClearsTheMiddleCrossAndScoresSixLinesWithoutBlocks) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    f.FillAllBut({});
    // Drops the sounds made so far, so the last check sees the rescue's own sound.
    f.Sounds();
    f.game.gamePlay->PerfromRescueAction(GameOverReason::GRID_FILLED);
    f.Run(0.5);
    // Rows 2 to 4 and columns 2 to 4 are emptied, which counts as six lines although they cross in
    // nine cells.
    EXPECT_EQ(f.Board(), (std::vector<std::string>{"##...###", "##...###", "........", "........", "........",
                                                   "##...###", "##...###", "##...###"}));
    EXPECT_EQ(ui->totalLinesCompleted, 6);
    EXPECT_EQ(ui->scoreManager->GetScore(),
              ScoreManager::Points(6, 0, ui->blockScore(), ui->singleLineBreakScore(),
                                   ui->multiLineScoreMultiplier()));
    EXPECT_EQ(ui->scoreManager->GetScore(), 2100) << "with the shipped settings";
    EXPECT_EQ(f.Sounds(), std::vector<std::string>{"line_break_4"});
}

TEST(RescueActionTest, TheBombRescueRemovesBombsWithFourOrFewerMovesAndClearsLinesOnlyWhenNothingFits) {
    for (bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "a shape fits afterwards" : "nothing fits afterwards");
        GameFixture f;
        GamePlayUI* ui = f.game.gamePlayUI;
        ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
        // The counters 0, 4 and 5 lie on both sides of the limit: the first two bombs go, the
        // third stays with its counter unchanged.
        f.Cell(0, 0)->PlaceBomb(0);
        f.Cell(0, 4)->PlaceBomb(4);
        f.Cell(7, 7)->PlaceBomb(5);
        f.Put(0, fits ? "Single" : "Bar5H");
        f.game.slots[1]->Reset();
        f.game.slots[2]->Reset();
        // Once the two bombs are gone, no five free cells lie side by side, so Bar5H cannot be
        // placed and the middle lines are cleared too. The bomb at (7, 7) is outside them and
        // survives.
        if (!fits) f.FillAllBut({{0, 0}, {0, 4}, {7, 7}, {3, 3}});
        f.Run(0.5);
        f.game.gamePlay->PerfromRescueAction(GameOverReason::BOMB_BLAST);
        f.Run(0.5);
        ASSERT_EQ(f.game.gamePlay->GetAllBombInfo().size(), 1u);
        EXPECT_EQ(f.game.gamePlay->GetAllBombInfo()[0].remainCounter, 5);
        EXPECT_TRUE(f.Cell(0, 0)->isAvailable);
        EXPECT_EQ(f.Cell(0, 4)->assignedSpriteTag, f.Cell(0, 4)->defaultSpriteTag);
        EXPECT_EQ(ui->totalLinesCompleted, fits ? 0 : 6);
    }
}

TEST(RescueActionTest, TheTimeRescueAddsFifteenSecondsUpToTheFullTimeAndClearsLinesOnlyWhenNothingFits) {
    for (bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "a shape fits" : "nothing fits");
        GameFixture f;
        GamePlayUI* ui = f.game.gamePlayUI;
        ASSERT_TRUE(ui->StartGamePlay(GameMode::Timed));
        f.Put(0, fits ? "Single" : "Square3");
        f.game.slots[1]->Reset();
        f.game.slots[2]->Reset();
        if (!fits) f.FillAllBut({{4, 4}});
        f.game.timer->SetTimer(0);
        f.game.gamePlay->PerfromRescueAction(GameOverReason::TIME_OVER);
        EXPECT_EQ(f.game.timer->GetRemainingTimer(), 15);
        EXPECT_EQ(ui->totalLinesCompleted, fits ? 0 : 6);
        if (!fits) continue;
        // 50 + 15 would be 65, which is above the 60 seconds of a full clock.
        f.game.timer->SetTimer(50);
        f.game.gamePlay->PerfromRescueAction(GameOverReason::TIME_OVER);
        EXPECT_EQ(f.game.timer->GetRemainingTimer(), 60) << "capped at the full time";
    }
    // Outside the timed mode a time rescue does nothing.
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    f.FillAllBut({});
    f.game.gamePlay->PerfromRescueAction(GameOverReason::TIME_OVER);
    EXPECT_EQ(f.game.gamePlayUI->totalLinesCompleted, 0);
}

}  // namespace
}  // namespace Tilvane
