/*
 * Plays short games on the fixture's clock and checks how the tray hands out shapes: when it
 * refills, what the bag holds, how a saved tray comes back and when the game is judged lost. A
 * test starts a game, drops shapes or announces placements, then runs the clock past the delay it
 * is after. Two delays recur: the tray is refilled 0.1 s after a placement, and the check whether
 * anything still fits comes 0.5 s after that. Where slots must hold known shapes, a test leaves
 * one template in the settings or overwrites the slots with Put.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ShapeContainer.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;
using Testing::Json;

// Gives the shape names in slot order, with "-" for an empty slot, so one comparison covers the
// whole tray and also catches a shape in the wrong slot.
std::vector<std::string> Tray(GameFixture& f) {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(f.game.slots.size()); ++i)
        names.push_back(f.Held(i) ? f.Held(i)->GetSceneObject()->Name() : "-");
    return names;
}

// Places the shape of a slot on the board at once, as a successful drop does.
void PlaceFromSlot(GameFixture& f, int slot, int row, int column) { f.DragShape(slot, row, column); }

TEST(BlockShapesControllerTest, WithoutKeepFilledTheTrayRefillsOnlyWhenAllSlotsAreEmpty) {
    GameFixture f([](Json& j) {
        // With a single template in the pool each draw gives a Single, which makes the refilled
        // tray predictable.
        j["standardBlockShapesInfo"] = Json::array({{{"blockShape", "Single"}, {"blockSpriteTag", "Red"}, {"spawnProbability", 1}}});
    });
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    // New shapes start at x = 1500 and rest at x = 0 after 0.85 s, as checked below, so dragging
    // begins once they lie in their slots.
    f.Run(0.9);
    PlaceFromSlot(f, 0, 0, 0);
    f.Run(0.2);
    EXPECT_EQ(Tray(f), (std::vector<std::string>{"-", "Single", "Single"}));
    PlaceFromSlot(f, 1, 0, 2);
    f.Run(0.2);
    EXPECT_EQ(Tray(f), (std::vector<std::string>{"-", "-", "Single"}));
    PlaceFromSlot(f, 2, 0, 4);
    // The loop steps frame by frame until the tray holds something. Its 1 s limit makes a missing
    // refill fail the test instead of hanging it.
    const double placed = f.scene.Clock().Time();
    while (f.game.tray->IsAllShapeContainerEmpty() && f.scene.Clock().Time() - placed < 1) f.Frame();
    // The refill is only noticed between frames, so the measured delay may be off by up to 1/60 s;
    // the extra 1e-6 absorbs rounding of the clock.
    EXPECT_NEAR(f.scene.Clock().Time() - placed, 0.1, 1.0 / 60 + 1e-6);
    EXPECT_EQ(Tray(f), (std::vector<std::string>{"Single", "Single", "Single"}));
    // New shapes slide in from the right.
    EXPECT_FLOAT_EQ(f.Held(0)->GetSceneObject()->GetRectTransform()->AnchoredPosition().x, 1500);
    f.Run(0.85);
    EXPECT_FLOAT_EQ(f.Held(0)->GetSceneObject()->GetRectTransform()->AnchoredPosition().x, 0);
    EXPECT_EQ(f.game.tray->GetTotalShapesPlaced(), 3);
}

TEST(BlockShapesControllerTest, WithKeepFilledTheShapesCloseTheGapAndANewOneFillsTheLastSlot) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Advance));
    f.Put(0, "Single");
    f.Put(1, "Bar2H");
    f.Put(2, "Square2");
    f.Run(0.9);
    PlaceFromSlot(f, 1, 0, 0);
    f.Run(0.2);
    // The shape that fills the last slot comes from the bag and isn't known beforehand. Its name
    // is kept so that the second placement can show it moving on from slot 2 to slot 1.
    std::vector<std::string> tray = Tray(f);
    EXPECT_EQ(tray[0], "Single");
    EXPECT_EQ(tray[1], "Square2");
    EXPECT_NE(tray[2], "-");
    f.Run(0.5);
    PlaceFromSlot(f, 0, 5, 5);
    f.Run(0.2);
    EXPECT_EQ(Tray(f)[0], "Square2");
    EXPECT_EQ(Tray(f)[1], tray[2]);
    EXPECT_NE(Tray(f)[2], "-");
}

TEST(BlockShapesControllerTest, AShapeHeldByTheFingerMovesToItsNewSlotWithoutLeavingTheFinger) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Advance));
    f.Put(0, "Single");
    f.Put(1, "Bar2H");
    f.Put(2, "Square2");
    f.Run(0.9);
    // The Ref turns false once the shape is destroyed, which is how the end of the test tells a
    // placed shape from one that went back to its slot.
    Engine::Ref<BlockShape> square(f.Held(2));
    PlaceFromSlot(f, 1, 0, 0);
    // Picked up at once, the square is still held when the gap is closed 0.1 s after the first drop; the
    // finger then rests over the board until the slide to the new slot would be over.
    const Engine::Vector3 start = square->GetTransform()->Position();
    f.Pointer(Engine::PointerAction::Down, start);
    f.Frame();
    const Engine::Vector3 finger = start + Engine::Vector3{0, 0.3f, 0};
    f.Pointer(Engine::PointerAction::Move, finger);
    f.Frames(5);
    // The held shape keeps its offset from the finger, so the finger has to stop short of the cell
    // by that offset. If the first block hangs 0.4 above the finger, the finger goes 0.4 below
    // cell (5, 5).
    const Engine::Vector3 end =
        f.Cell(5, 5)->GetTransform()->Position() - (square->activeBlocks[0]->Position() - finger);
    f.Pointer(Engine::PointerAction::Move, end);
    f.Frame();
    f.Pointer(Engine::PointerAction::Move, end + Engine::Vector3{0.0001f, 0, 0});
    f.Frame();
    f.Run(0.5);
    ASSERT_TRUE(square);
    // The tray has already moved the shape under slot 1 although the finger still holds it; only
    // its parent may change, not its place on the screen.
    EXPECT_EQ(square->GetSceneObject()->Parent(), f.game.slots[1]->GetSceneObject());
    f.Pointer(Engine::PointerAction::Up, end + Engine::Vector3{0.0001f, 0, 0});
    f.Frame();
    EXPECT_FALSE(square) << "the square was not placed where the finger left it";
    // The first block lands on cell (5, 5), so the square covers columns 5 and 6 of rows 5 and 6.
    // A slide to the slot that also moved the held shape would have spoiled this drop.
    EXPECT_EQ(f.Board()[5], ".....##...");
    EXPECT_EQ(f.Board()[6], ".....##...");
    f.Run(0.7);
    EXPECT_EQ(Tray(f)[0], "Single");
    EXPECT_NE(Tray(f)[1], "-");
    EXPECT_NE(Tray(f)[2], "-");
}

TEST(BlockShapesControllerTest, EachRefillOfTheBagHoldsTheTemplatesByTheirWeights) {
    GameFixture f([](Json& j) {
        // Weights 2, 1 and 0 make a bag of three: two Single, one Bar2H and no Square3. Starting
        // the game fills three slots and so uses up exactly one bag, which lets each round of
        // three draws below begin with a fresh one.
        j["standardBlockShapesInfo"] = Json::array({
            {{"blockShape", "Single"}, {"blockSpriteTag", "Red"}, {"spawnProbability", 2}},
            {{"blockShape", "Bar2H"}, {"blockSpriteTag", "Blue"}, {"spawnProbability", 1}},
            {{"blockShape", "Square3"}, {"blockSpriteTag", "Blue"}, {"spawnProbability", 0}},
        });
    });
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    BlockShapesController* tray = f.game.tray;
    std::map<float, int> rotations;
    for (int refill = 0; refill < 30; ++refill) {
        std::map<std::string, int> counts;
        for (int i = 0; i < 3; ++i) {
            BlockShape* shape = tray->GetBlockShape();
            ASSERT_NE(shape, nullptr);
            counts[shape->GetSceneObject()->Name()]++;
            rotations[shape->GetTransform()->LocalEulerAngles().z]++;
            // GetBlockShape creates a shape that no slot takes over here, so the test removes it
            // itself; the frame at the end of the round completes the removal.
            f.scene.Destroy(shape->GetSceneObject());
        }
        EXPECT_EQ(counts["Single"], 2);
        EXPECT_EQ(counts["Bar2H"], 1);
        EXPECT_TRUE(tray->upcomingBlockShapes.empty());
        f.Frame();
    }
    // Every spawned shape lies at a quarter turn, in every mode.
    for (auto& [angle, count] : rotations) EXPECT_TRUE(angle == 0 || angle == 90 || angle == 180 || angle == 270) << angle;
    // The 90 draws should show each of the four angles at least once. Angles are map keys compared
    // exactly, so a stray 89.999 would count as a fifth entry.
    EXPECT_EQ(rotations.size(), 4u);
}

TEST(BlockShapesControllerTest, AnEmptyPoolLeavesTheSlotsEmpty) {
    // Three settings lead to the same empty pool: no templates at all, standard shapes switched
    // off for the mode, and templates whose weights are all 0.
    for (auto edit : std::vector<std::function<void(Json&)>>{
             [](Json& j) { j["standardBlockShapesInfo"] = Json::array(); },
             [](Json& j) { j["classicModeSettings"]["standardShapeAllowed"] = false; },
             [](Json& j) {
                 for (auto& e : j["standardBlockShapesInfo"]) e["spawnProbability"] = 0;
             }}) {
        GameFixture f(edit);
        ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
        EXPECT_EQ(Tray(f), (std::vector<std::string>{"-", "-", "-"}));
        // A null result is how the empty pool is reported, so callers have to test for it before
        // using the shape.
        EXPECT_EQ(f.game.tray->GetBlockShape(), nullptr);
        // With no shape in the tray nothing fits, and the game ends instead of looping.
        f.game.tray->UpdateShapeContainers();
        // The fit check comes 0.5 s after UpdateShapeContainers, so 0.6 s is enough to see its
        // verdict.
        f.Run(0.6);
        EXPECT_TRUE(f.game.gamePlayUI->IsGameEnding());
    }
}

TEST(BlockShapesControllerTest, ASavedTrayIsRestoredWithoutDrawingFromTheBag) {
    GameFixture f([](Json& j) { j["classicModeSettings"]["alwaysKeepFilled"] = false; });
    ProgressData saved;
    saved.currentShapesInfo = {ShapeInfo(false, "CornerLarge", 90), ShapeInfo(false, "", 0),
                               ShapeInfo(false, "Square2", 0)};
    saved.totalShapesPlaced = 12;
    // The progress must be set before StartGamePlay, which builds the tray from it instead of
    // drawing new shapes.
    f.game.gamePlayUI->progressData = saved;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    EXPECT_EQ(Tray(f), (std::vector<std::string>{"CornerLarge", "-", "Square2"}));
    EXPECT_FLOAT_EQ(f.Held(0)->GetTransform()->LocalEulerAngles().z, 90);
    const size_t pool = f.game.tray->blockShapesPool.size();
    // Starting fills the bag with one entry per pool entry, and each draw takes one out. A bag as
    // large as the pool therefore proves that the restore drew nothing.
    EXPECT_EQ(f.game.tray->upcomingBlockShapes.size(), pool);
    EXPECT_EQ(f.game.tray->GetTotalShapesPlaced(), 12);
    // The empty middle slot is written out as an entry of its own, so entries keep matching slots
    // by index.
    std::vector<ShapeInfo> info = f.game.tray->GetCurrentShapesInfo();
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0].shapeName, "CornerLarge");
    EXPECT_FLOAT_EQ(info[0].shapeRotation, 90);
    EXPECT_EQ(info[1].shapeName, "");
    EXPECT_FALSE(info[1].isAdvanceShape);
}

TEST(BlockShapesControllerTest, BlastPlacesABombEveryFifthPlacementAndARestartCountsFromZero) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    std::vector<size_t> bombs;
    for (int i = 1; i <= 15; ++i) {
        ui->OnShapePlaced();
        bombs.push_back(f.game.gamePlay->GetAllBombInfo().size());
    }
    // Bombs appear at placements 5, 10 and 15. The first one, starting at 9, is down to 0 by
    // placement 14, but no frame runs inside the loop, so its delayed end of the game can't
    // interfere.
    EXPECT_EQ(bombs, (std::vector<size_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
    ui->ResetGame();
    // The old cells are only destroyed at the end of a frame, so one has to pass before the next
    // board is built.
    f.Frame();
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    for (int i = 1; i <= 4; ++i) ui->OnShapePlaced();
    EXPECT_TRUE(f.game.gamePlay->GetAllBombInfo().empty());
    ui->OnShapePlaced();
    EXPECT_EQ(f.game.gamePlay->GetAllBombInfo().size(), 1u);
}

TEST(BlockShapesControllerTest, ShapesThatFitNowhereAreDimmedAndTheGameEndsSixTenthsAfterThePlacement) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    f.Put(0, "Single");
    f.Put(1, "Square3");
    f.Put(2, "Bar5H");
    f.Run(0.9);
    // Room for the square, and for the single without completing a line.
    std::vector<std::pair<int, int>> free;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) free.push_back({r, c});
    free.push_back({7, 7});
    free.push_back({7, 6});
    // The free 3 by 3 corner takes the Square3, while no row offers five free cells side by side
    // for the Bar5H.
    f.FillAllBut(free);
    PlaceFromSlot(f, 0, 7, 7);
    // 0.55 s stops just before the check due at 0.6 s, and the next 0.07 s steps over it. That one
    // check both dims the shapes that don't fit and decides whether the game goes on.
    f.Run(0.55);
    EXPECT_FALSE(ui->IsGameEnding());
    f.Run(0.07);
    EXPECT_FALSE(ui->IsGameEnding()) << "the square still fits";
    EXPECT_FLOAT_EQ(f.Held(1)->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(f.Held(2)->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);

    // Filling the middle of the 3 by 3 corner takes away the last place for the square.
    f.Fill(1, 1);
    f.Put(0, "Bar5H");
    f.game.tray->UpdateShapeContainers();
    const double checked = f.scene.Clock().Time();
    while (!ui->IsGameEnding() && f.scene.Clock().Time() - checked < 1) f.Frame();
    // UpdateShapeContainers is called directly, without a placement, so the 0.1 s refill delay
    // drops out and 0.5 s of the 0.6 s remain.
    EXPECT_NEAR(f.scene.Clock().Time() - checked, 0.5, 1.0 / 60 + 1e-6);
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::GRID_FILLED);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(f.Held(i)->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);
}

TEST(BlockShapesControllerTest, AFitCheckDueWhileARefillIsPendingLeavesTheGameToTheRefillsOwnCheck) {
    GameFixture f([](Json& j) {
        j["standardBlockShapesInfo"] = Json::array({{{"blockShape", "Single"}, {"blockSpriteTag", "Red"}, {"spawnProbability", 1}}});
    });
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    f.Run(0.9);
    PlaceFromSlot(f, 0, 0, 0);
    const double first = f.scene.Clock().Time();
    f.Run(0.15);
    PlaceFromSlot(f, 1, 2, 2);
    PlaceFromSlot(f, 2, 4, 4);
    // If this comes to 0.55 s, the tray is empty from 0.55 s to 0.65 s and the check at 0.6 s
    // falls inside that gap. How long a drag takes is up to the fixture, so the asserts stop the
    // test when the timing no longer produces this overlap.
    const double third = f.scene.Clock().Time() - first;
    // The first drop's check (at +0.6 s) comes due while the third drop's refill (+0.1 s) is pending.
    ASSERT_GT(third, 0.5);
    ASSERT_LT(third, 0.6);
    // Long enough for the refill and for the refill's own fit check, due 0.6 s after the third
    // drop.
    f.Run(1.2);
    EXPECT_FALSE(ui->IsGameEnding()) << "the empty tray was judged before its refill";
    EXPECT_EQ(Tray(f), (std::vector<std::string>{"Single", "Single", "Single"}));
}

TEST(BlockShapesControllerTest, AResetCancelsTheRefillAndTheFitCheckOfTheOldGame) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    f.FillAllBut({{0, 0}});
    ui->OnShapePlaced();  // schedules the refill and, after it, the fit check that would end the game
    ui->ResetGame();
    f.Frame();
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    // The old game's check would have come 0.6 s after its placement, so a full second would
    // reveal it in the new game.
    f.Run(1.0);
    EXPECT_FALSE(ui->IsGameEnding());
    EXPECT_EQ(f.game.tray->GetTotalShapesPlaced(), 0);
    EXPECT_FALSE(f.game.tray->IsInvoking());
}

}  // namespace
}  // namespace Tilvane
