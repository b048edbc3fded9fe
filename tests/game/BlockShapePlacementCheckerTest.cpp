/*
 * Checks the answer to whether a shape still fits somewhere on the board, asked in two ways: by
 * the checker's normal call and by its point query, which serves as the reference. A test starts a
 * game, leaves chosen cells free, puts a shape in a slot and expects both calls to agree.
 * GridFitCheck is also called directly; it returns no value for a shape that does not sit on the
 * board's pitch, and the checker must then still answer. A frame is run where objects removed by a
 * check or a replacement have to be gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/core/Transform.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;

std::vector<std::string> AllTemplates(const GamePlaySettings& s) {
    std::vector<std::string> names;
    for (auto* list : {&s.standardBlockShapesInfo, &s.advancedBlockShapesInfo})
        for (const BlockShapeInfo& info : *list) names.push_back(info.blockShape->Name());
    return names;
}

// Pairs are row and column: column 3, rows 2 to 5. With the other cells filled, an upright bar of
// four has exactly one place, and a bar of five none.
std::vector<std::pair<int, int>> VerticalRunOfFour() { return {{2, 3}, {3, 3}, {4, 3}, {5, 3}}; }

TEST(BlockShapePlacementCheckerTest, EveryShapeFitsAnEmptyBoard) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    for (const std::string& name : AllTemplates(*f.settings)) {
        SCOPED_TRACE(name);
        BlockShape* shape = f.Put(0, name, 90);
        EXPECT_TRUE(f.game.checker->CheckShapeCanbePlaced(shape));
        EXPECT_TRUE(f.game.checker->CheckShapeCanbePlacedByPointQuery(shape));
        f.Frame();
    }
}

// Classic keeps the shape's own angle: Bar4H lying flat meets one free cell per row and fails,
// while turned by 90 it stands in the run. Advance tries the turns itself, so Bar4H fits at 0, but
// Bar5H is too long whichever way it lies.
TEST(BlockShapePlacementCheckerTest, AHorizontalBarFitsAVerticalRunOfFourOnlyWhenRotationIsAllowed) {
    struct Case {
        GameMode mode;
        const char* shape;
        float rotation;
        bool fits;
    };
    for (const Case& c : std::vector<Case>{{GameMode::Classic, "Bar4H", 0, false},
                                           {GameMode::Classic, "Bar4H", 90, true},
                                           {GameMode::Classic, "Bar4V", 0, true},
                                           {GameMode::Advance, "Bar4H", 0, true},
                                           {GameMode::Classic, "Bar5V", 0, false},
                                           {GameMode::Advance, "Bar5H", 0, false}}) {
        SCOPED_TRACE(std::string(c.shape) + " at " + std::to_string(c.rotation) +
                     (c.mode == GameMode::Advance ? " with rotation" : " without rotation"));
        GameFixture f;
        ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(c.mode));
        f.FillAllBut(VerticalRunOfFour());
        BlockShape* shape = f.Put(0, c.shape, c.rotation);
        EXPECT_EQ(f.game.checker->CheckShapeCanbePlacedByPointQuery(shape), c.fits);
        EXPECT_EQ(f.game.checker->CheckShapeCanbePlaced(shape), c.fits);
    }
}

TEST(BlockShapePlacementCheckerTest, TheCheckLeavesBoardPreviewAndShapeAsTheyWere) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    // Bar2H has one place here, the pair at (0, 0) and (0, 1); the lone (7, 7) is there to carry a
    // preview.
    f.FillAllBut({{0, 0}, {0, 1}, {7, 7}});
    // A preview sets isFilled but leaves isAvailable true, and a check that tidied up too broadly
    // after itself would lose it.
    f.Cell(7, 7)->Highlight(nullptr);
    BlockShape* shape = f.Put(0, "Bar2H", 0);
    const Engine::Vector3 position = shape->GetTransform()->Position();
    const Engine::Vector3 scale = shape->GetTransform()->LocalScale();
    std::vector<std::string> board = f.Board();
    EXPECT_TRUE(f.game.checker->CheckShapeCanbePlacedByPointQuery(shape));
    EXPECT_TRUE(f.game.checker->CheckShapeCanbePlaced(shape));
    EXPECT_EQ(f.Board(), board);
    EXPECT_TRUE(f.Cell(7, 7)->isFilled);
    EXPECT_TRUE(f.Cell(7, 7)->isAvailable);
    EXPECT_FALSE(f.Cell(0, 0)->isFilled);
    EXPECT_EQ(shape->GetTransform()->Position(), position);
    EXPECT_EQ(shape->GetTransform()->LocalScale(), scale);
    f.Frame();
    EXPECT_EQ(f.game.checker->GetSceneObject()->ChildCount(), f.game.slots.size()) << "the probe copies are gone";
}

// The S covers (6, 6), (6, 7), (7, 5) and (7, 6), so its grid's first cell falls on (6, 5), which
// is filled. Anchoring there would refuse a shape that fits.
TEST(BlockShapePlacementCheckerTest, AShapeWhoseFirstGridCellIsAPlaceholderAnchorsOnItsFirstActiveCell) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    // S: .XX / XX. — free exactly where it fits against the right edge.
    f.FillAllBut({{6, 6}, {6, 7}, {7, 5}, {7, 6}});
    BlockShape* shape = f.Put(0, "SShape", 0);
    EXPECT_TRUE(f.game.checker->CheckShapeCanbePlacedByPointQuery(shape));
    EXPECT_TRUE(f.game.checker->CheckShapeCanbePlaced(shape));
    f.Fill(6, 7);
    EXPECT_FALSE(f.game.checker->CheckShapeCanbePlacedByPointQuery(shape));
    EXPECT_FALSE(f.game.checker->CheckShapeCanbePlaced(shape));
}

TEST(BlockShapePlacementCheckerTest, TheGridAnswerIsThePointQueryAnswerOnRandomBoards) {
    for (GameMode mode : {GameMode::Classic, GameMode::Advance}) {
        GameFixture f;
        ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(mode));
        std::vector<std::string> names = AllTemplates(*f.settings);
        std::mt19937 rng(mode == GameMode::Classic ? 11u : 12u);
        // One instance serves the 200 trials of a mode, so whatever it keeps from an earlier trial
        // is tested against the new board and shape too.
        GridFitCheck grid;
        int fits = 0, fitsNot = 0;
        for (int trial = 0; trial < 200; ++trial) {
            // The density varies per trial so that both outcomes turn up; the counts at the end
            // require more than 20 of each, or agreement would prove little.
            const float density = std::uniform_real_distribution<float>(0.35f, 0.95f)(rng);
            const int n = f.game.gamePlay->BoardSize();
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    Block* cell = f.Cell(r, c);
                    const bool filled = std::uniform_real_distribution<float>(0, 1)(rng) < density;
                    if (filled && cell->isAvailable) cell->PlaceBlock("Red");
                    if (!filled && !cell->isAvailable) cell->Clear();
                }
            const std::string name = names[rng() % names.size()];
            BlockShape* shape = f.Put(static_cast<int>(trial % 3), name, 90.0f * static_cast<float>(rng() % 4));
            const bool plain = f.game.checker->CheckShapeCanbePlacedByPointQuery(shape);
            std::optional<bool> fast = grid.CanPlace(*shape, *f.game.checker->GetTransform(), *f.game.gamePlay,
                                                     f.game.gamePlayUI->currentModeSettings.allowRotation);
            ASSERT_TRUE(fast.has_value()) << "the regular board must be judged on the grid";
            ASSERT_EQ(*fast, plain) << name << " trial " << trial;
            (plain ? fits : fitsNot)++;
            if (trial % 10 == 9) f.Frame();
        }
        EXPECT_GT(fits, 20);
        EXPECT_GT(fitsNot, 20);
    }
}

// The checker keeps the board's bits and each shape's masks between checks: every change one of them depends
// on, made between two checks of the same shape, must reach the next answer.
TEST(BlockShapePlacementCheckerTest, TheKeptBoardAndMasksFollowEveryChangeBetweenChecksOfOneShape) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    f.FillAllBut({{3, 3}, {3, 4}, {3, 5}});
    BlockShape* shape = f.Put(0, "Bar3H", 0);
    Engine::SceneObject* object = shape->GetSceneObject();
    Engine::Transform* last = object->Child(2)->GetTransform();
    // The step from the middle cell to the last is one pitch, so lastAt + (lastAt - middleAt) puts
    // the last cell one column further and leaves a gap before it.
    const Engine::Vector3 lastAt = last->LocalPosition();
    const Engine::Vector3 middleAt = object->Child(1)->GetTransform()->LocalPosition();
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool fits;
    };
    // The steps build on one another. With (3, 5) taken the bar of three fails; without its last
    // cell the other two fit (3, 3) and (3, 4); with the last cell back it fails until (3, 5) is
    // freed. Moved a pitch further, the last cell would need (3, 6), which is filled.
    const std::vector<Step> steps = {
        {"nothing", [] {}, true},
        {"a cell of the run taken", [&] { f.Fill(3, 5); }, false},
        {"the shape's last cell off", [&] { object->Child(2)->SetActive(false); }, true},
        {"the last cell back", [&] { object->Child(2)->SetActive(true); }, false},
        {"the run's cell freed", [&] { f.Cell(3, 5)->Clear(); }, true},
        {"the last cell moved a pitch further", [&] { last->SetLocalPosition(lastAt + (lastAt - middleAt)); }, false},
        {"the last cell back in place", [&] { last->SetLocalPosition(lastAt); }, true},
        {"the shape turned a quarter", [&] { shape->GetTransform()->SetLocalEulerAngles({0, 0, 90}); }, false},
        {"the shape turned back", [&] { shape->GetTransform()->SetLocalEulerAngles({0, 0, 0}); }, true},
        {"the board's row hidden", [&] { f.Cell(3, 4)->GetSceneObject()->SetActive(false); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // Both calls run before the next frame, so a change must count in the frame in which it is
        // made.
        EXPECT_EQ(f.game.checker->CheckShapeCanbePlacedByPointQuery(shape), step.fits);
        EXPECT_EQ(f.game.checker->CheckShapeCanbePlaced(shape), step.fits);
        f.Frame();
    }
}

TEST(BlockShapePlacementCheckerTest, AShapeOffTheBoardPitchIsLeftToThePointQueries) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    f.FillAllBut({{3, 3}, {3, 4}, {3, 5}});
    BlockShape* shape = f.Put(0, "Bar2H", 0);
    // Cells a pitch and a half apart land in a gap at every candidate.
    Engine::Transform* second = shape->GetSceneObject()->Child(1)->GetTransform();
    second->SetLocalPosition(second->LocalPosition() + Engine::Vector3{60, 0, 0});
    GridFitCheck grid;
    // No value means not judged, which is not the same as false; the checker then has to reach its
    // refusal by the point queries.
    EXPECT_FALSE(grid.CanPlace(*shape, *f.game.checker->GetTransform(), *f.game.gamePlay, false).has_value());
    EXPECT_FALSE(f.game.checker->CheckShapeCanbePlaced(shape));
    EXPECT_FALSE(f.game.checker->CheckShapeCanbePlacedByPointQuery(shape));
}

}  // namespace
}  // namespace Tilvane
