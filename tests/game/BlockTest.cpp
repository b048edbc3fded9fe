/*
 * Takes one cell of a running Blast board through preview, placement, clearing and bombs. The
 * tests follow two things that change at different speeds: the flags and the collider, which
 * switch at once, and the pictures, which animate for some tenths of a second. In the settled
 * states checked here the collider is on while the cell is available and off while a piece or bomb
 * occupies it. A preview changes isFilled and the picture but not isAvailable, and Reset has to
 * work out from the cell's real state what to show again.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/game/Block.h"
#include "src/game/Bomb.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/themes/ThemeManager.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;

// The tests compare sprites by address, so the theme has to return the same object each time it is
// asked for the same tag.
const Engine::Sprite* Sprite(const char* tag) { return ThemeManager::Instance()->GetBlockSpriteWithTag(tag); }

// Cells exist only once a game has started, so the constructor starts one. It uses EXPECT because
// the ASSERT macros return from the function and can't be used in a constructor.
struct CellFixture : GameFixture {
    CellFixture() { EXPECT_TRUE(game.gamePlayUI->StartGamePlay(GameMode::Blast)); }
    Block* cell() { return Cell(4, 4); }
};

TEST(BlockTest, PreviewOfAFreeCellEndsHidden) {
    CellFixture f;
    Block* b = f.cell();
    b->Highlight(Sprite("Red"));
    EXPECT_TRUE(b->isFilled);
    // The cell counts as filled during the preview yet stays available, so the shape being
    // previewed can still be dropped there.
    EXPECT_TRUE(b->isAvailable);
    EXPECT_TRUE(b->thisCollider->Enabled());
    EXPECT_TRUE(b->blockImage->Enabled());
    b->Reset();
    EXPECT_FALSE(b->isFilled);
    EXPECT_FALSE(b->blockImage->Enabled());
}

TEST(BlockTest, PreviewOfAFilledCellEndsOnItsOwnPiece) {
    CellFixture f;
    Block* b = f.cell();
    b->PlaceBlock(Sprite("Blue"), "Blue");
    EXPECT_FALSE(b->thisCollider->Enabled());
    EXPECT_EQ(b->assignedSpriteTag, "Blue");
    b->Highlight(Sprite("Red"));
    EXPECT_EQ(b->blockImage->GetSprite(), Sprite("Red"));
    // The preview only borrowed the picture of an occupied cell, so ending it must bring back the
    // blue sprite and leave the image on, unlike on a free cell.
    b->Reset();
    EXPECT_EQ(b->blockImage->GetSprite(), Sprite("Blue"));
    EXPECT_TRUE(b->isFilled);
    EXPECT_TRUE(b->blockImage->Enabled());
}

TEST(BlockTest, ClearFreesAtOnceWhileTheBackgroundReturnsAfterItsDelay) {
    CellFixture f;
    Block* b = f.cell();
    b->PlaceBlock("Blue");
    auto* background = b->GetComponent<Engine::Image>();
    const double start = f.scene.Clock().Time();
    b->Clear();
    // The flags change inside the call, before any frame runs, so the cell can take a new piece
    // while the old one is still vanishing.
    EXPECT_TRUE(b->isAvailable);
    EXPECT_FALSE(b->isFilled);
    EXPECT_TRUE(b->thisCollider->Enabled());
    EXPECT_EQ(b->assignedSpriteTag, "EmptyCell");
    EXPECT_EQ(background->GetColor().a, 0);
    // Checks each frame up to 0.3 s, the last one included. The 1e-6 keeps a clock reading just
    // under 0.3 from letting one more frame in, when the background may already be returning.
    while (f.scene.Clock().Time() - start < 0.3 - 1e-6) {
        f.Frame();
        EXPECT_EQ(background->GetColor().a, 0) << "at " << f.scene.Clock().Time() - start;
    }
    // At about 0.67 s the clearing is over. Scale and rotation must be back at their defaults, or
    // the next piece on this cell would appear shrunk or turned.
    f.Run(0.37);
    EXPECT_FLOAT_EQ(background->GetColor().a, 1);
    EXPECT_FALSE(b->blockImage->Enabled());
    EXPECT_EQ(b->blockImage->GetSprite(), nullptr);
    EXPECT_EQ(b->blockImage->GetTransform()->LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(b->blockImage->GetTransform()->LocalEulerAngles().z, 0);
}

TEST(BlockTest, APieceLandingWhileTheClearingRunsStaysWhole) {
    CellFixture f;
    Block* b = f.cell();
    b->PlaceBlock("Blue");
    b->Clear();
    f.Run(0.1);
    // The new piece arrives 0.1 s into the clearing, which would otherwise finish by switching the
    // image off and dropping its sprite, as the test before shows.
    b->PlaceBlock("Green");
    f.Run(0.5);
    EXPECT_TRUE(b->blockImage->Enabled());
    EXPECT_EQ(b->blockImage->GetSprite(), Sprite("Green"));
    EXPECT_FLOAT_EQ(b->blockImage->GetColor().a, 1);
    EXPECT_EQ(b->blockImage->GetTransform()->LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(b->blockImage->GetTransform()->LocalEulerAngles().z, 0);
}

TEST(BlockTest, BombOnACellAndItsRemovalByAClear) {
    CellFixture f;
    Block* b = f.cell();
    // A cell without a bomb also reports 9, so the counter can't tell whether a bomb is present;
    // isBomb does.
    EXPECT_EQ(b->GetRemainingCounter(), 9);
    b->PlaceBomb(9);
    EXPECT_TRUE(b->isBomb);
    EXPECT_FALSE(b->isAvailable);
    EXPECT_TRUE(b->isFilled);
    EXPECT_FALSE(b->thisCollider->Enabled());
    ASSERT_TRUE(b->thisBomb);
    EXPECT_EQ(b->thisBomb->txtCounter->GetText(), "9");
    // The bomb starts at scale 0 and grows to full size within 0.3 s.
    EXPECT_EQ(b->thisBomb->GetTransform()->LocalScale(), (Engine::Vector3{0, 0, 0}));
    f.Run(0.3);
    EXPECT_EQ(b->thisBomb->GetTransform()->LocalScale(), Engine::Vector3::One());

    // This second Ref follows the bomb object itself: it outlives Clear for its vanishing
    // animation, while the cell is free at once.
    Engine::Ref<Bomb> bomb = b->thisBomb;
    b->Clear();
    EXPECT_FALSE(b->isBomb);
    EXPECT_TRUE(b->isAvailable);
    EXPECT_TRUE(bomb);
    f.Run(0.3);
    EXPECT_FALSE(bomb);
    EXPECT_FALSE(b->thisBomb);
}

TEST(BlockTest, ALinePreviewThatEndsOverABombLeavesOnlyTheBomb) {
    // A bomb on a cell that never held a piece, and one on a cell whose piece was cleared before.
    for (bool hadPiece : {false, true}) {
        SCOPED_TRACE(hadPiece ? "cell held a piece before" : "fresh cell");
        CellFixture f;
        Block* b = f.cell();
        if (hadPiece) {
            b->PlaceBlock("Blue");
            b->Clear();
            // Lets the clearing finish, so that only its lasting effects on the image are left
            // when the bomb arrives.
            f.Run(0.7);
        }
        b->PlaceBomb(9);
        f.Run(0.3);
        f.game.gamePlay->HighlightRow(4, Sprite("Red"));
        EXPECT_TRUE(b->blockImage->Enabled());
        // A bombed cell is filled but has no piece to show. Going by isFilled alone, the end of
        // the preview would leave the block image on.
        f.game.gamePlay->StopHighlightingRow(4);
        EXPECT_FALSE(b->blockImage->Enabled()) << "no old piece or blank square under the bomb";
        EXPECT_TRUE(b->isFilled);
        EXPECT_TRUE(b->isBomb);
        EXPECT_FALSE(b->isAvailable);
    }
}

TEST(BlockTest, ClearBombWithoutABombObjectDoesNothing) {
    CellFixture f;
    Block* b = f.cell();
    b->PlaceBlock("Blue");
    // The cell is occupied by a piece, and the call must not free it just because it finds no
    // bomb.
    b->ClearBomb();
    EXPECT_FALSE(b->isAvailable);
    EXPECT_EQ(b->blockImage->GetSceneObject()->ChildCount(), 0u);
}

TEST(BlockTest, ClearBombExplicitlyFreesTheCell) {
    CellFixture f;
    Block* b = f.cell();
    b->PlaceBomb(3);
    // Unlike ClearBomb on a cell without a bomb, this call resets the flags and the collider
    // itself; the bomb object under the block image is gone 0.3 s later.
    b->ClearBombExplicitly();
    EXPECT_TRUE(b->isAvailable);
    EXPECT_FALSE(b->isFilled);
    EXPECT_FALSE(b->isBomb);
    EXPECT_TRUE(b->thisCollider->Enabled());
    f.Run(0.3);
    EXPECT_EQ(b->blockImage->GetSceneObject()->ChildCount(), 0u);
}

}  // namespace
}  // namespace Tilvane
