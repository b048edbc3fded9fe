/*
 * Checks how the board is built from the settings or from saved progress, and how it is torn down.
 * A grid of cells is laid out around the origin, row 0 at the top, and handed to GamePlay as rows
 * and as columns of the same objects. Saved text then decides which cells are filled, and saved
 * bombs are added to the cells they name; entries outside the board are ignored.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/game/Block.h"
#include "src/game/BoardGenerator.h"
#include "src/game/Bomb.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;
using Testing::Json;

// The returned edit runs after this function has ended, so it captures the three values by copy.
auto ClassicGrid(int n, float s, float g) {
    return [=](Json& j) {
        j["classicModeSettings"]["boardSize"] = n;
        j["classicModeSettings"]["blockSize"] = s;
        j["classicModeSettings"]["blockSpace"] = g;
    };
}

TEST(BoardGeneratorTest, LaysOutEightByEightCentred) {
    GameFixture f(ClassicGrid(8, 100, 10));
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    BoardGenerator* board = f.game.boardGenerator;
    // Cells are 100 + 10 = 110 apart, and eight of them span 7 * 110 = 770 between the outer
    // centres, so the first lies at -385 and the last at +385. Y starts positive because rows run
    // downwards.
    EXPECT_FLOAT_EQ(board->GetStartPointX(100, 8), -385);
    EXPECT_FLOAT_EQ(board->GetStartPointY(100, 8), 385);
    Engine::Vector3 last = f.Cell(7, 7)->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(last.x, 385);
    EXPECT_FLOAT_EQ(last.y, -385);
    Engine::Vector3 first = f.Cell(0, 0)->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(first.x, -385);
    EXPECT_FLOAT_EQ(first.y, 385);
    EXPECT_EQ(f.Cell(0, 0)->GetSceneObject()->Name(), "block-00");
    EXPECT_EQ(f.Cell(3, 4)->GetSceneObject()->Name(), "block-34");
    EXPECT_EQ(f.Cell(3, 4)->RowId(), 3);
    EXPECT_EQ(f.Cell(3, 4)->ColumnId(), 4);
    EXPECT_EQ(f.Cell(3, 4)->GetComponent<Engine::BoxCollider2D>()->Size(), (Engine::Vector2{100, 100}));
    EXPECT_EQ(f.Cell(3, 4)->assignedSpriteTag, "EmptyCell");

    GamePlay* rules = f.game.gamePlay;
    ASSERT_EQ(rules->allColumns.size(), 8u);
    for (int c = 0; c < 8; ++c) {
        ASSERT_EQ(rules->allColumns[c].size(), 8u);
        // Both lists must point to the same Block, so that a cell filled through its row is also
        // seen as filled through its column.
        for (int r = 0; r < 8; ++r) EXPECT_EQ(rules->allColumns[c][r].Get(), rules->allRows[r][c].Get());
    }
}

TEST(BoardGeneratorTest, CellsTouchWithoutGap) {
    GameFixture f(ClassicGrid(6, 120, 0));
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    // Without a gap the step equals the cell size: five steps of 120 make 600, half of which is
    // 300.
    EXPECT_FLOAT_EQ(f.game.boardGenerator->GetStartPointX(120, 6), -(6 - 1) * 120 / 2.0f);
    EXPECT_FLOAT_EQ(f.Cell(0, 1)->GetTransform()->LocalPosition().x - f.Cell(0, 0)->GetTransform()->LocalPosition().x,
                    120);
}

TEST(BoardGeneratorTest, RestoresSavedCellsAndBombsWithinTheBoard) {
    GameFixture f;
    ProgressData saved;
    std::string full;
    // Builds eight entries joined by commas. Each reads as a flag, a dash and a sprite tag, where
    // False means that the cell is not empty.
    for (int c = 0; c < 8; ++c) full += (c ? "," : "") + std::string("False-Red");
    // Spaces and letter case in the flag don't matter. The first entry is empty, FALSE, false and
    // maybe give three pieces, the next three entries are empty and the eighth is filled, hence
    // ".###...#" below.
    saved.gridData = {full,
                      " true -Red,FALSE-Blue,false-Green,maybe-Cyan,True-EmptyCell,TRUE-Red,broken,False-Blue,False-Red",
                      "True-EmptyCell"};
    for (int r = 3; r < 10; ++r) saved.gridData.push_back(full);  // rows 8 and 9 lie outside the board
    // The values are row, column and counter. Rows 9 and -1 don't exist, so only the bomb at (2,
    // 5) survives, on a row whose text describes just its first cell.
    saved.allBombInfo = {BombInfo(2, 5, 3), BombInfo(9, 0, 4), BombInfo(-1, 2, 4)};
    f.game.gamePlayUI->progressData = saved;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Blast));

    std::vector<std::string> board = f.Board();
    EXPECT_EQ(board[0], "########");  // a full row does not clear by itself
    // Only a first part that reads true leaves a cell empty; a text without '-' is treated as empty; the
    // ninth piece lies beyond the board's width.
    EXPECT_EQ(board[1], ".###...#");
    EXPECT_EQ(board[2], ".....B..");
    for (int r = 3; r < 8; ++r) EXPECT_EQ(board[r], "########");
    EXPECT_EQ(f.Cell(1, 1)->assignedSpriteTag, "Blue");
    EXPECT_EQ(f.Cell(1, 3)->assignedSpriteTag, "Cyan");
    ASSERT_TRUE(f.Cell(2, 5)->thisBomb);
    EXPECT_EQ(f.Cell(2, 5)->GetRemainingCounter(), 3);
    EXPECT_EQ(f.game.gamePlay->GetAllBombInfo().size(), 1u);
    EXPECT_FALSE(f.Cell(2, 5)->thisCollider->Enabled());
}

TEST(BoardGeneratorTest, ResetDestroysTheCellsAtTheEndOfTheFrame) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    f.Frame();
    EXPECT_EQ(f.game.blockRoot->ChildCount(), 64u);
    // Destruction is deferred: right after the call the 64 old cells are still children of the
    // root, so code that counts or rebuilds them must let a frame pass first.
    f.game.boardGenerator->ResetGame();
    EXPECT_EQ(f.game.blockRoot->ChildCount(), 64u);
    f.Frame();
    EXPECT_EQ(f.game.blockRoot->ChildCount(), 0u);
}

}  // namespace
}  // namespace Tilvane
