#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InputManager.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Engine::PointerAction;
using Testing::GameFixture;

// A game of the mode with the named shape resting alone in slot 0.
struct ShapeFixture : GameFixture {
    explicit ShapeFixture(const std::string& shapeName, GameMode mode = GameMode::Classic,
                          float rotation = 0) {
        EXPECT_TRUE(game.gamePlayUI->StartGamePlay(mode));
        shape = Put(0, shapeName, rotation);
        Run(0.9);  // slid in and prepared
        Sounds();
    }
    Engine::Vector3 Rest() const { return game.slots[0]->GetTransform()->Position(); }
    BlockShape* shape = nullptr;
};

TEST(BlockShapeTest, ADropThatCompletesARowAndAColumnClearsBothScoresAndPlaysTheTwoLineSound) {
    ShapeFixture f("Single", GameMode::Timed);
    for (int i = 0; i < 7; ++i) f.Fill(7, i), f.Fill(i, 7);
    f.game.timer->SetTimer(30);
    f.game.timer->PauseTimer();
    Engine::Ref<BlockShape> shape(f.shape);
    f.DragShape(0, 7, 7);
    EXPECT_FALSE(shape) << "a placed shape is destroyed";
    EXPECT_EQ(f.game.gamePlayUI->totalLinesCompleted, 2);
    EXPECT_EQ(f.game.scoreManager->GetScore(), 20 + 2 * (100 + 50));
    EXPECT_EQ(f.game.timer->remainingTime, 50);
    // The line sound comes with the drop itself, the place effect after it.
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"shape_pick", "line_break_2", "shape_place"}));
    f.Run(0.3);
    for (const std::string& row : f.Board()) EXPECT_EQ(row, "........");
    EXPECT_TRUE(f.game.slots[0]->IsEmpty());
}

TEST(BlockShapeTest, ADropWithoutLinesScoresItsBlocksOnlyAndInTimedAddsNoTime) {
    ShapeFixture f("Bar3H", GameMode::Timed);
    f.game.timer->SetTimer(30);
    f.game.timer->PauseTimer();
    f.DragShape(0, 2, 1);
    EXPECT_EQ(f.Board()[2], ".###....");
    EXPECT_EQ(f.game.scoreManager->GetScore(), 60);
    EXPECT_EQ(f.game.timer->remainingTime, 30);
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"shape_pick", "shape_place"}));
    EXPECT_EQ(f.Cell(2, 2)->assignedSpriteTag, "Cyan");
}

TEST(BlockShapeTest, ARefusedDropChangesNothingAndSendsTheShapeBack) {
    struct Case {
        const char* what;
        std::function<Engine::Vector3(GameFixture&)> target;
    };
    const float pitchWorld = 120.0f * 10.0f / 1920.0f;
    const std::vector<Case> cases = {
        {"over a filled cell", [](GameFixture& f) { return f.Cell(4, 2)->GetTransform()->Position(); }},
        {"off the board",
         [](GameFixture& f) {
             return f.Cell(0, 6)->GetTransform()->Position() + Engine::Vector3{0, 2, 0};
         }},
        {"hanging over the board's edge",
         [=](GameFixture& f) {
             return f.Cell(1, 6)->GetTransform()->Position() + Engine::Vector3{pitchWorld * 0.4f, 0, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeFixture f("Bar3H");
        f.Fill(4, 3);
        std::vector<std::string> before = f.Board();
        Engine::Ref<BlockShape> shape(f.shape);
        f.DragShapeToWorld(0, c.target(f));
        ASSERT_TRUE(shape);
        EXPECT_EQ(f.Board(), before);
        EXPECT_EQ(f.game.scoreManager->GetScore(), 0);
        EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"shape_pick", "shape_reset"}));
        f.Run(0.3);
        EXPECT_EQ(shape->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
        EXPECT_FLOAT_EQ(shape->GetTransform()->LocalScale().x, 0.5f);
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col)
                EXPECT_EQ(f.Cell(r, col)->isFilled, r == 4 && col == 3) << r << "," << col;
        EXPECT_TRUE(f.game.gamePlay->highlightingRows.empty());
    }
}

TEST(BlockShapeTest, AShapeHeldBetweenCellsLandsOnTheNearerOnes) {
    // The first cell's target is (2, 2) moved by a fraction of a pitch; within half a pitch the shape lands
    // on the nearest cells, as a finger between two columns means the nearer one.
    const float pitch = 120.0f * 10.0f / 1920.0f;
    struct Case {
        float dx, dy;
        int row, column;
    };
    const Case cases[] = {
        {0.45f, 0, 2, 2}, {0.55f, 0, 2, 3},  {-0.45f, 0, 2, 2},   {-0.55f, 0, 2, 1},
        {0, 0.45f, 2, 2}, {0, -0.55f, 3, 2}, {0.4f, -0.4f, 2, 2}, {-0.6f, 0.6f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + " x, " + std::to_string(c.dy) + " y pitches off");
        ShapeFixture f("Bar2H");
        const Engine::Vector3 target =
            f.Cell(2, 2)->GetTransform()->Position() + Engine::Vector3{c.dx * pitch, c.dy * pitch, 0};
        f.DragShapeToWorld(0, target);
        std::vector<std::string> expected(8, "........");
        expected[static_cast<size_t>(c.row)].replace(static_cast<size_t>(c.column), 2, "##");
        EXPECT_EQ(f.Board(), expected);
    }
}

TEST(BlockShapeTest, AShapeThatCannotLandShowsItBeforeItIsLetGo) {
    ShapeFixture f("Bar3H");
    f.Fill(4, 3);
    BlockShape* shape = f.shape;
    shape->GetTransform()->SetLocalScale(Engine::Vector3::One());
    auto colourOfCells = [&] {
        return shape->activeBlocks[0]->GetSceneObject()->GetComponent<Engine::Image>()->GetColor();
    };
    auto moveOver = [&](Engine::Vector3 target) {
        shape->GetTransform()->SetPosition(shape->GetTransform()->Position() +
                                           (target - shape->activeBlocks[0]->Position()));
        return shape->CheckCanPlaceShape();
    };
    ASSERT_FALSE(moveOver(f.Cell(4, 2)->GetTransform()->Position()));
    EXPECT_TRUE(shape->ShowsRefused()) << "over a filled cell";
    EXPECT_LT(colourOfCells().a, 1);
    EXPECT_TRUE(moveOver(f.Cell(2, 2)->GetTransform()->Position()));
    EXPECT_FALSE(shape->ShowsRefused());
    EXPECT_EQ(colourOfCells(), Engine::Color::White());
    // Above the board it is only being carried.
    EXPECT_FALSE(moveOver(f.Cell(0, 2)->GetTransform()->Position() + Engine::Vector3{0, 2, 0}));
    EXPECT_FALSE(shape->ShowsRefused());
    // Dragged there by the finger and let go, it goes back looking as it always does.
    f.DragShapeToWorld(0, f.Cell(4, 1)->GetTransform()->Position());
    EXPECT_EQ(f.Held(0), shape);
    EXPECT_FALSE(shape->ShowsRefused());
    EXPECT_EQ(colourOfCells(), Engine::Color::White());
}

TEST(BlockShapeTest, TheLandingCellsShowASeeThroughGhostAndTheCompletedLineItsSprite) {
    ShapeFixture f("Single");
    for (int c = 1; c < 8; ++c) f.Fill(5, c);
    BlockShape* shape = f.shape;
    shape->GetTransform()->SetLocalScale(Engine::Vector3::One());
    shape->GetTransform()->SetPosition(
        shape->GetTransform()->Position() +
        (f.Cell(5, 0)->GetTransform()->Position() - shape->activeBlocks[0]->Position()));
    ASSERT_TRUE(shape->CheckCanPlaceShape());
    EXPECT_EQ(f.game.gamePlay->highlightingRows, std::vector<int>{5});
    const Engine::Image* ghost = f.Cell(5, 0)->blockImage.Get();
    EXPECT_TRUE(ghost->Enabled());
    EXPECT_FLOAT_EQ(ghost->GetColor().a, Block::kLandingAlpha);
    const Engine::Image* placed = f.Cell(5, 4)->blockImage.Get();
    EXPECT_EQ(placed->GetSprite(), shape->thisBlockSprite) << "the line takes the shape's sprite";
    EXPECT_FLOAT_EQ(placed->GetColor().a, 1);
    // Dropped there, the cell holds a solid piece.
    ASSERT_TRUE(shape->TryPlacingShape());
    EXPECT_FLOAT_EQ(f.Cell(5, 0)->blockImage->GetColor().a, 1);
}

TEST(BlockShapeTest, TwoCellsOverOneBoardCellAreRefused) {
    ShapeFixture f("Bar2H");
    // Shrunk far below board size, both cells' centres fall inside one cell.
    f.shape->GetTransform()->SetLocalScale(Engine::Vector3::One() * 0.05f);
    f.shape->GetTransform()->SetPosition(f.Cell(3, 3)->GetTransform()->Position());
    EXPECT_FALSE(f.shape->TryPlacingShape());
    EXPECT_EQ(f.Board()[3], "........");
}

TEST(BlockShapeTest, ATapWithoutRotationLiftsTheShapeAndReturnsIt) {
    ShapeFixture f("Square2");
    const Engine::Vector3 rest = f.Rest();
    f.Pointer(PointerAction::Down, rest);
    f.Run(0.1);
    Engine::Vector3 lifted = f.shape->GetTransform()->Position();
    EXPECT_NEAR(lifted.x, rest.x, 1e-3);
    EXPECT_NEAR(lifted.y, rest.y + f.shape->dragOffset, 1e-3);
    EXPECT_FLOAT_EQ(f.shape->GetTransform()->LocalScale().x, 1);
    f.Pointer(PointerAction::Up, rest);
    f.Run(0.3);
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"shape_pick", "shape_reset"}));
    EXPECT_EQ(f.shape->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(f.shape->GetTransform()->LocalScale().x, 0.5f);
}

TEST(BlockShapeTest, ATapOnTheUpperHalfOfAOneRowShapeNeverPlacesItOnTheBoardsBottomRow) {
    for (GameMode mode : {GameMode::Classic, GameMode::Timed, GameMode::Blast})
        for (int frames : {4, 5, 6}) {
            SCOPED_TRACE(GameModeName(mode) + ", " + std::to_string(frames) + " frames");
            ShapeFixture f("Bar3H", mode);
            // As on the game screen, the tray sits so close under the board that the lift puts the shape's
            // row over the board's bottom row.
            f.game.tray->GetSceneObject()->GetRectTransform()->SetAnchoredPosition({0, -600});
            f.Frame();
            const Engine::Vector3 finger = f.Rest() + Engine::Vector3{0, 0.1f, 0};
            f.Pointer(PointerAction::Down, finger);
            f.Frames(frames);
            f.Pointer(PointerAction::Up, finger);
            f.Run(0.4);
            EXPECT_EQ(f.Board()[7], "........");
            EXPECT_EQ(f.game.gamePlayUI->scoreManager->GetScore(), 0);
            EXPECT_EQ(f.Held(0), f.shape) << "the shape is back in its slot";
            EXPECT_EQ(f.shape->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
            EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"shape_pick", "shape_reset"}));
        }
}

TEST(BlockShapeTest, AQuickTapTurnsAShapeClockwiseWhereRotationIsAllowed) {
    ShapeFixture f("LongL", GameMode::Advance, 0);
    const Engine::Vector3 rest = f.Rest();
    f.Pointer(PointerAction::Down, rest);
    f.Frame();
    // It grows as far as its slot holds it in every quarter turn, never over the neighbouring slots.
    const float scale = f.shape->GetTransform()->LocalScale().x;
    EXPECT_GT(scale, 0.55f);
    const float extent = 4 * 96.0f - 8;  // the 4 × 2 grid's longer side at board size
    EXPECT_LE(scale * extent, f.game.slots[0]->GetSceneObject()->GetRectTransform()->GetRect().width);
    f.Pointer(PointerAction::Up, rest);
    f.Frame();
    EXPECT_FALSE(InputManager::isTouchAvailable);
    EXPECT_FALSE(f.dispatcher->Enabled());
    f.Run(0.22);
    EXPECT_TRUE(InputManager::isTouchAvailable);
    EXPECT_NEAR(f.shape->GetTransform()->LocalEulerAngles().z, 270, 1e-3);
    f.Run(0.3);
    EXPECT_NEAR(f.shape->GetTransform()->LocalScale().x, 0.55f, 1e-4);
    EXPECT_TRUE(f.Sounds().empty());
}

TEST(BlockShapeTest, ALongPressReleasedOffTheBoardReturnsWithoutTurning) {
    ShapeFixture f("LongL", GameMode::Advance, 90);
    const Engine::Vector3 rest = f.Rest();
    f.Pointer(PointerAction::Down, rest);
    f.Run(0.4);
    f.Pointer(PointerAction::Up, rest);
    f.Run(0.4);
    EXPECT_NEAR(f.shape->GetTransform()->LocalEulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(f.shape->GetTransform()->LocalScale().x, 0.55f, 1e-4);
    EXPECT_TRUE(f.Sounds().empty());
}

TEST(BlockShapeTest, APressOnAnotherElementIsIgnoredButItsReleaseStillReturnsTheShape) {
    ShapeFixture f("Single");
    // The cell image over the root takes the touch instead of the root.
    f.shape->GetSceneObject()->Child(0)->GetComponent<Engine::Image>()->SetRaycastTarget(true);
    const Engine::Vector3 rest = f.Rest();
    f.Pointer(PointerAction::Down, rest);
    f.Run(0.1);
    EXPECT_FALSE(f.shape->shouldDrag);
    EXPECT_FLOAT_EQ(f.shape->GetTransform()->LocalScale().x, 0.5f);
    f.Pointer(PointerAction::Up, rest);
    f.Frame();
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"shape_reset"}));
}

TEST(BlockShapeTest, TheLinePreviewLightsAtTheFirstDragEventThatCompletesIt) {
    ShapeFixture f("Single");
    for (int c = 1; c < 8; ++c) f.Fill(5, c);
    BlockShape* shape = f.shape;
    shape->GetTransform()->SetLocalScale(Engine::Vector3::One());
    auto moveOver = [&](int r, int c) {
        shape->GetTransform()->SetPosition(
            shape->GetTransform()->Position() +
            (f.Cell(r, c)->GetTransform()->Position() - shape->activeBlocks[0]->Position()));
        return shape->CheckCanPlaceShape();
    };
    ASSERT_TRUE(moveOver(5, 0));
    EXPECT_EQ(f.game.gamePlay->highlightingRows, std::vector<int>{5});
    ASSERT_TRUE(moveOver(5, 0));
    EXPECT_EQ(f.game.gamePlay->highlightingRows, std::vector<int>{5});
    // Moving off the line ends its highlight on the next event.
    ASSERT_TRUE(moveOver(2, 2));
    EXPECT_TRUE(f.game.gamePlay->highlightingRows.empty());
    EXPECT_FALSE(f.Cell(5, 0)->isFilled);
    EXPECT_TRUE(f.Cell(5, 3)->isFilled);
    // Off the board every preview ends.
    shape->GetTransform()->SetPosition({100, 100, 0});
    EXPECT_FALSE(shape->CheckCanPlaceShape());
    EXPECT_FALSE(f.Cell(2, 2)->isFilled);
    EXPECT_TRUE(shape->highlightingBlocks.empty());
}

// A real mouse often brings the shape to its spot in one motion event and is let go there (an xdotool drag
// does): the line the drop completes lights at that event. The line test used to read the marks the previous
// event's preview had left on the covered cells, so the line lit only from a second event at the spot,
// whatever the shape's turn, while the drop, testing the board after placing, cleared it all the same.
TEST(BlockShapeTest, ARowATurnedShapeCompletesLightsAtTheOneMoveThatBringsItThere) {
    ShapeFixture f("TShape", GameMode::Advance);
    for (int c = 0; c < 10; ++c)
        if (c < 3 || c > 5) f.Fill(9, c);
    const Engine::Vector3 rest = f.Rest();
    for (int turn = 0; turn < 2; ++turn) {
        f.Pointer(PointerAction::Down, rest);
        f.Frame();
        f.Pointer(PointerAction::Up, rest);
        f.Run(0.5);
    }
    ASSERT_NEAR(f.shape->GetTransform()->LocalEulerAngles().z, 180, 1e-3) << "upside down: .X. over XXX";
    f.Pointer(PointerAction::Down, rest);
    f.Frame();
    const Engine::Vector3 finger = rest + Engine::Vector3{0, 0.3f, 0};
    f.Pointer(PointerAction::Move, finger);
    f.Frames(5);
    // Turned, the grid's first cell lies at the right end of the bottom row.
    const Engine::Vector3 end =
        finger + (f.Cell(9, 5)->GetTransform()->Position() - f.shape->activeBlocks[0]->Position());
    f.Pointer(PointerAction::Move, end);
    f.Frame();
    EXPECT_EQ(f.game.gamePlay->highlightingRows, std::vector<int>{9});
    EXPECT_EQ(f.Cell(9, 0)->blockImage->GetSprite(), f.shape->thisBlockSprite)
        << "the row shows the shape's blocks";
    f.Pointer(PointerAction::Up, end);
    f.Run(0.6);
    EXPECT_EQ(f.Board()[9], "..........");
    EXPECT_EQ(f.Board()[8], "....#.....");
}

TEST(BlockShapeTest, ADropWithoutAPreviewStillClearsWhatItCompletesAndLeavesNoStalePreview) {
    ShapeFixture f("Single");
    for (int c = 0; c < 8; ++c)
        if (c != 3) f.Fill(0, c);
    BlockShape* shape = f.shape;
    shape->GetTransform()->SetLocalScale(Engine::Vector3::One());
    auto moveOver = [&](int r, int c) {
        shape->GetTransform()->SetPosition(
            shape->GetTransform()->Position() +
            (f.Cell(r, c)->GetTransform()->Position() - shape->activeBlocks[0]->Position()));
    };
    // The last preview was elsewhere; the shape then moved without a drag event.
    moveOver(6, 6);
    ASSERT_TRUE(shape->CheckCanPlaceShape());
    moveOver(0, 3);
    ASSERT_TRUE(shape->TryPlacingShape());
    EXPECT_FALSE(f.Cell(6, 6)->isFilled) << "the stale preview ended";
    EXPECT_FALSE(f.Cell(6, 6)->blockImage->Enabled());
    EXPECT_EQ(f.game.gamePlayUI->totalLinesCompleted, 1);
    f.Run(0.3);
    EXPECT_EQ(f.Board()[0], "........");
}

TEST(BlockShapeTest, AShapePressedWhileItIsStillMovingIsPlacedAtFullSizeWhereItIsDropped) {
    // A press can come while the shape is still sliding into its slot, going back to it, or ending a turn;
    // the drop must then land where the finger leaves it, at full size, at a quarter turn.
    struct Case {
        const char* what;
        GameMode mode;
        std::function<void(ShapeFixture&)> before;
        float angle;
    };
    const std::vector<Case> cases = {
        {"going back to its slot", GameMode::Classic,
         [](ShapeFixture& f) {
             f.DragShapeToWorld(0, f.Cell(0, 6)->GetTransform()->Position() + Engine::Vector3{0, 2, 0});
             f.Frames(3);
         },
         0},
        {"sliding into its slot", GameMode::Classic,
         [](ShapeFixture& f) {
             f.game.slots[1]->Reset();
             f.game.slots[2]->Reset();
             f.shape = f.Put(0, "Bar3H");
             f.Run(0.45);
         },
         0},
        {"ending a turn", GameMode::Advance,
         [](ShapeFixture& f) {
             f.Pointer(PointerAction::Down, f.Rest());
             f.Frame();
             f.Pointer(PointerAction::Up, f.Rest());
             f.Frame();
             while (!InputManager::isTouchAvailable) f.Frame();
         },
         270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeFixture f("Bar3H", c.mode);
        c.before(f);
        Engine::Ref<BlockShape> shape(f.shape);
        ASSERT_TRUE(shape);
        f.DragShape(0, 3, 2);
        f.Run(0.3);
        if (shape) {
            ADD_FAILURE() << "the drop was refused; scale " << shape->GetTransform()->LocalScale().x;
            continue;
        }
        int filled = 0;
        for (int r = 0; r < f.game.gamePlay->BoardSize(); ++r)
            for (int col = 0; col < f.game.gamePlay->BoardSize(); ++col)
                filled += f.Cell(r, col)->isFilled ? 1 : 0;
        EXPECT_EQ(filled, 3);
        EXPECT_TRUE(f.Cell(3, 2)->isFilled);
        // A turned bar stands upright, a bar at rest lies flat.
        EXPECT_EQ(f.Cell(4, 2)->isFilled, c.angle == 270);
        EXPECT_EQ(f.Cell(3, 3)->isFilled, c.angle == 0);
    }
}

}  // namespace
}  // namespace Tilvane
