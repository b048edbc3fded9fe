/*
 * Exercises GamePlay's rules for clearing lines, highlighting lines and choosing bomb cells. The
 * tests fill the board by hand and call the rules directly, then step through frames or read the
 * cells to see the effect. Highlighting keeps its state in lists of row and column ids that
 * outlive a single call, so several checks look at whether those lists are emptied between drags
 * and between games.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "src/game/Block.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/themes/ThemeManager.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;
using Testing::Json;

// Returns a settings edit for an n × n board whose cells and gaps always span 900: for n = 8 a
// block is 106.5, and 8 × (106.5 + 6) = 900. The size is captured by value because the lambda runs
// after this function has returned.
auto Board(int n) {
    return [=](Json& j) {
        j["classicModeSettings"]["boardSize"] = n;
        j["classicModeSettings"]["blockSize"] = 900.0 / n - 6;
        j["classicModeSettings"]["blockSpace"] = 6;
    };
}

struct ClearOrderCase {
    int n;
    // Each set holds the columns that become free in the same frame, in the order of the frames.
    std::vector<std::set<int>> steps;
};

TEST(LineClearingTest, ClearsFromTheMiddleOutwardInStepsOfThreeHundredthsOfASecond) {
    // Clearing starts with columns (n - 1) / 2 and the one after it, then moves one cell out on
    // both sides. With 9 cells the first pair is 4 and 5, so the right side runs out first and
    // column 0 clears alone.
    const std::vector<ClearOrderCase> cases = {
        {8, {{3, 4}, {2, 5}, {1, 6}, {0, 7}}},
        {9, {{4, 5}, {3, 6}, {2, 7}, {1, 8}, {0}}},
        {5, {{2, 3}, {1, 4}, {0}}},
        {12, {{5, 6}, {4, 7}, {3, 8}, {2, 9}, {1, 10}, {0, 11}}},
    };
    for (const ClearOrderCase& c : cases) {
        SCOPED_TRACE("line of " + std::to_string(c.n));
        GameFixture f(Board(c.n));
        ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
        for (int col = 0; col < c.n; ++col) f.Fill(0, col);
        std::set<int> cleared;
        // Reports only the columns that became free since the last call and remembers them in
        // cleared, so the calls have to follow the frames in order.
        auto newlyCleared = [&] {
            std::set<int> now;
            for (int col = 0; col < c.n; ++col)
                if (f.Cell(0, col)->isAvailable && !cleared.count(col)) now.insert(col);
            cleared.insert(now.begin(), now.end());
            return now;
        };
        const double start = f.scene.Clock().Time();
        f.game.gamePlay->ClearRows({0});
        std::vector<std::set<int>> steps;
        std::vector<double> times;
        // The first pair empties at once, in the frame of the call.
        steps.push_back(newlyCleared());
        times.push_back(0);
        for (int frame = 0; frame < 30; ++frame) {
            f.Frame();
            std::set<int> now = newlyCleared();
            if (!now.empty()) {
                steps.push_back(now);
                times.push_back(f.scene.Clock().Time() - start);
            }
        }
        EXPECT_EQ(steps, c.steps);
        for (size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], 0.03 - 1e-6);
            // The wait is looked at once per frame, so a step can come up to one frame late but
            // not early.
            EXPECT_LT(times[i] - times[i - 1], 0.03 + 1.0 / 60);
        }
        EXPECT_EQ(f.game.gamePlayUI->totalLinesCompleted, 1);
    }
}

TEST(LineClearingTest, ARowAndAColumnClearTogetherAndTheCrossingCellTwice) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    for (int i = 0; i < 8; ++i) f.Fill(3, i), f.Fill(i, 5);
    f.game.gamePlay->ClearRows({3});
    // Both clears start in the same frame and meet at cell (3,5), which has to end up as free and
    // usable as any cell cleared once.
    f.game.gamePlay->ClearColumns({5});
    f.Run(0.3);
    for (const std::string& row : f.Board()) EXPECT_EQ(row, "........");
    EXPECT_EQ(f.game.gamePlayUI->totalLinesCompleted, 2);
    // The collider has to be on again, not just the cell free.
    EXPECT_TRUE(f.Cell(3, 5)->thisCollider->Enabled());
    EXPECT_EQ(f.Cell(3, 5)->assignedSpriteTag, "EmptyCell");
}

TEST(LineClearingTest, HighlightedLineTakesTheSpriteAndGivesPlacedCellsTheirOwnBack) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    GamePlay* rules = f.game.gamePlay;
    const Engine::Sprite* red = ThemeManager::Instance()->GetBlockSpriteWithTag("Red");
    const Engine::Sprite* blue = ThemeManager::Instance()->GetBlockSpriteWithTag("Blue");
    for (int c = 0; c < 7; ++c) f.Fill(2, c, "Blue");
    f.Cell(2, 7)->Highlight(red);  // the dragged shape's cell
    // Cell 7 is only highlighted, not filled, yet the row counts as complete: a cell under the
    // dragged shape is taken as covered.
    ASSERT_TRUE(rules->CanHighlightRow(2));
    rules->HighlightAllRows({2}, red);
    rules->highlightingRows = {2};
    EXPECT_EQ(f.Cell(2, 0)->blockImage->GetSprite(), red);
    // Drawn once: a second highlight of a drawn line changes nothing.
    rules->HighlightRow(2, blue);
    EXPECT_EQ(f.Cell(2, 0)->blockImage->GetSprite(), red);

    rules->StopHighlight();
    // The placed cells find their own sprite again, while cell 7, which was never placed, has its
    // image switched off.
    EXPECT_EQ(f.Cell(2, 0)->blockImage->GetSprite(), blue);
    EXPECT_TRUE(f.Cell(2, 0)->isFilled);
    EXPECT_FALSE(f.Cell(2, 7)->isFilled);
    EXPECT_FALSE(f.Cell(2, 7)->blockImage->Enabled());
    EXPECT_TRUE(rules->highlightingRows.empty());
    EXPECT_TRUE(rules->cachedHighlightingRows.empty());
}

TEST(LineClearingTest, ResetEmptiesTheHighlightListsSoASmallerBoardIsNeverIndexedOutside) {
    // The first game has ids up to 9 and the second only up to 4, so a row id left over from the
    // first would point outside the second board.
    GameFixture f([](Json& j) {
        j["advancedModeSettings"]["boardSize"] = 10;
        j["classicModeSettings"]["boardSize"] = 5;
    });
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Advance));
    GamePlay* rules = f.game.gamePlay;
    for (int c = 0; c < 10; ++c) f.Fill(9, c);
    rules->HighlightAllRows({9}, nullptr);
    rules->HighlightAllColmns({8}, nullptr);
    rules->highlightingRows = {9};
    rules->highlightingColumns = {8};
    ui->ResetGame();
    EXPECT_TRUE(rules->highlightingRows.empty());
    EXPECT_TRUE(rules->cachedHighlightingRows.empty());
    EXPECT_TRUE(rules->cachedHighlightingColumns.empty());
    f.Frame();
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    // Ids outside the board are skipped, not indexed.
    rules->highlightingRows = {9};
    rules->StopHighlight();
    rules->HighlightRow(7, nullptr);
    EXPECT_FALSE(rules->CanHighlightRow(7));
    EXPECT_TRUE(rules->cachedHighlightingRows.empty());
}

TEST(LineClearingTest, BombCellsGoToCellsThatLeaveAnotherFreeCellInTheirRowAndColumn) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Blast));
    // Every row keeps one free cell only: no bomb can go anywhere.
    std::vector<std::pair<int, int>> diagonal;
    for (int i = 0; i < 8; ++i) diagonal.push_back({i, i});
    // Only the diagonal stays free, which leaves exactly one free cell in each row and each
    // column.
    f.FillAllBut(diagonal);
    EXPECT_EQ(f.game.gamePlay->GetRandomEmptyBlock(), nullptr);
    f.game.gamePlay->PlaceBombAtRandomPlace();
    EXPECT_TRUE(f.game.gamePlay->GetAllBombInfo().empty());
    // Freeing (0,1) gives row 0 and column 1 two free cells each, while column 0 and row 1 keep one: (0,1) is
    // the only choice.
    f.Cell(0, 1)->Clear();
    // The choice is random, so one matching draw would prove little; twenty in a row show that no
    // other cell is a candidate.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(f.game.gamePlay->GetRandomEmptyBlock(), f.Cell(0, 1));
    f.game.gamePlay->PlaceBombAtRandomPlace();
    auto bombs = f.game.gamePlay->GetAllBombInfo();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].rowId, 0);
    EXPECT_EQ(bombs[0].columnId, 1);
    EXPECT_EQ(bombs[0].remainCounter, 9);
}

}  // namespace
}  // namespace Tilvane
