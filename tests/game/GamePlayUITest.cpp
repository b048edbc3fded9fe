/*
 * Runs the game controller on the fixture's screen and checks how games start, pause, end and
 * reset. A test starts a mode with StartGamePlay and then lets frames pass, because the clock, row
 * clearing and the ending all play out over time. TryRescueGame begins an ending, and the
 * game-over event follows 1.5 s later unless a rescue or a reset comes first. Input is closed
 * through both the InputManager flag and the dispatcher, and a reset opens both again.
 */
#include <gtest/gtest.h>

#include "engine/ui/PointerDispatcher.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InputManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;
using Testing::Json;

TEST(GamePlayUITest, EachModeGetsItsRecordAndTheTutorialThatOfClassic) {
    // Each mode gets a size of its own, so a mode that reads another's record shows up as a wrong
    // number.
    GameFixture f([](Json& j) {
        j["tutorialModeSettings"]["boardSize"] = 5;
        j["classicModeSettings"]["boardSize"] = 8;
        j["timeModeSettings"]["boardSize"] = 7;
        j["blastModeSettings"]["boardSize"] = 9;
        j["advancedModeSettings"]["boardSize"] = 10;
    });
    GamePlayUI* ui = f.game.gamePlayUI;
    struct Case {
        GameMode mode;
        int size;
    };
    // The tutorial record says 5, yet 8 is expected, because StartGamePlay uses the classic record
    // for that mode.
    for (const Case& c : std::vector<Case>{{GameMode::Tutorial, 8},
                                           {GameMode::Classic, 8},
                                           {GameMode::Timed, 7},
                                           {GameMode::Blast, 9},
                                           {GameMode::Advance, 10}}) {
        ui->ResetGame();
        f.Frame();
        ASSERT_TRUE(ui->StartGamePlay(c.mode));
        EXPECT_EQ(static_cast<int>(ui->GetBoardSize()), c.size) << GameModeName(c.mode);
        EXPECT_EQ(f.game.gamePlay->BoardSize(), c.size);
        EXPECT_EQ(f.game.timer->GetSceneObject()->ActiveSelf(), c.mode == GameMode::Timed);
        // The 60 comes from the settings' initialTime; modes without a clock report 0.
        EXPECT_EQ(ui->GetRemainingTimer(), c.mode == GameMode::Timed ? 60 : 0);
    }
}

TEST(GamePlayUITest, ShapeListsAreFreshCopies) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    std::vector<BlockShapeInfo> first = ui->GetStandardBlockShapesInfo();
    // Emptying the returned list must not reach the list the controller deals from.
    first.clear();
    EXPECT_FALSE(ui->GetStandardBlockShapesInfo().empty());
    EXPECT_EQ(ui->GetStandardBlockShapesInfo().size(), f.settings->standardBlockShapesInfo.size());
}

TEST(GamePlayUITest, TheEndingRunsOnceKeepsTheFirstReasonAndLeavesTheBoardWithInputClosed) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    int gameOvers = 0;
    Engine::Subscription counting = GamePlayUI::OnGameOverEvent.Subscribe([&](GameMode) { ++gameOvers; });
    // Only the first call counts. The second comes at once and the third half a second later, and
    // neither may change the reason or start the 1.5 s again.
    ui->TryRescueGame(GameOverReason::BOMB_BLAST);
    ui->TryRescueGame(GameOverReason::GRID_FILLED);
    f.Run(0.5);
    ui->TryRescueGame(GameOverReason::TIME_OVER);
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::BOMB_BLAST);
    // This is 1.45 s after the first call, just short of the event. The next 0.1 s passes the
    // limit, which would not be enough if the third call had restarted the wait.
    f.Run(0.95);
    EXPECT_EQ(gameOvers, 0) << "the reason shows for 1.5 s first";
    f.Run(0.1);
    EXPECT_EQ(gameOvers, 1);
    f.Run(3);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(InputManager::isTouchAvailable);
    EXPECT_FALSE(f.dispatcher->Enabled());
    EXPECT_EQ(f.game.gamePlay->BoardSize(), 8) << "the final board stays";
}

TEST(GamePlayUITest, AResetStopsTheOldGamesEndingAndClearingAndReopensInput) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    int gameOvers = 0;
    Engine::Subscription counting = GamePlayUI::OnGameOverEvent.Subscribe([&](GameMode) { ++gameOvers; });
    // A full row is set clearing and an ending begun, so the restart has two running routines to
    // stop.
    for (int c = 0; c < 8; ++c) f.Fill(4, c);
    f.game.gamePlay->ClearRows({4});
    ui->TryRescueGame(GameOverReason::GRID_FILLED);
    f.Run(0.5);
    ui->RestartGame();
    EXPECT_FALSE(ui->IsGameEnding());
    EXPECT_FALSE(f.game.gamePlay->IsRoutineRunning(GamePlay::kClearRoutine));
    // Together with the 0.5 s before the restart this is well past 1.5 s, so an ending left
    // running would have fired by now.
    f.Run(2.5);
    EXPECT_EQ(gameOvers, 0);
    // The row that was being cleared belongs to the old game and must not count in the new one.
    EXPECT_EQ(ui->totalLinesCompleted, 0);
    // A second ending of the new game runs, and a reset after its game over opens input again.
    ui->TryRescueGame(GameOverReason::GRID_FILLED);
    f.Run(1.6);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(InputManager::isTouchAvailable);
    ui->ResetGame();
    EXPECT_TRUE(InputManager::isTouchAvailable);
    EXPECT_TRUE(f.dispatcher->Enabled());
}

TEST(GamePlayUITest, ARescueResumesTheGameAndTheNextEndingTakesNoSecondRescue) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    EXPECT_TRUE(ui->CanRescueGame());
    ui->TryRescueGame(GameOverReason::GRID_FILLED);
    // Called directly, so the test needs no rescue window.
    ui->OnRescueSuccessful();
    EXPECT_FALSE(ui->IsGameEnding());
    EXPECT_FALSE(ui->CanRescueGame());
    ui->TryRescueGame(GameOverReason::TIME_OVER);
    // A running ending keeps its first reason, so the change to TIME_OVER proves that a new ending
    // has begun.
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::TIME_OVER);
}

TEST(GamePlayUITest, TheTimedClockTicksGainsTimeUpToTheFullTimeAndEndsTheGameAtZero) {
    GameFixture f([](Json& j) { j["initialTime"] = 3; });
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Timed));
    TimeModeProgresssBar* clock = f.game.timer;
    // The initial time is the most the clock can hold, so 75 is cut to 3 and the bar is full.
    clock->SetTimer(75);
    EXPECT_EQ(clock->GetRemainingTimer(), 3);
    EXPECT_FLOAT_EQ(clock->GetFillAmount(), 1);
    f.Run(1.0);
    EXPECT_EQ(clock->GetRemainingTimer(), 2);
    // Two seconds are left, and 2 + 10 is again cut to 3.
    clock->AddTime(10);
    EXPECT_EQ(clock->GetRemainingTimer(), 3);
    ui->PauseGame();
    // Two seconds of frames pass while paused, and none may be taken from the clock.
    f.Run(2.0);
    EXPECT_EQ(clock->GetRemainingTimer(), 3);
    ui->ResumeGame();
    f.Run(3.0);
    EXPECT_EQ(clock->GetRemainingTimer(), 0);
    EXPECT_TRUE(ui->IsGameEnding());
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::TIME_OVER);
    // The repeating tick has to stop at zero, or it would go on after the game has ended.
    EXPECT_FALSE(clock->IsInvoking());
}

TEST(GamePlayUITest, AShapeHeldWhenTheGameEndsGoesBackToItsSlotWithItsPreviewEnded) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Timed));
    f.Run(1);
    BlockShape* shape = f.Put(0, "Square2");
    f.Run(1);
    // One second is left. The press and the four moves below take five frames, about 0.08 s, so
    // the shape is over the board before time runs out.
    f.game.timer->SetTimer(1);
    // Held over the board with its preview lit, as the clock runs out.
    const Engine::Vector3 start = shape->GetTransform()->Position();
    f.Pointer(Engine::PointerAction::Down, start);
    f.Frame();
    // The finger aims 1.3 below the cell because a lifted shape sits above it.
    const Engine::Vector3 over = f.Cell(3, 3)->GetTransform()->Position() + Engine::Vector3{0.2f, -1.3f, 0};
    for (int i = 1; i <= 4; ++i) {
        f.Pointer(Engine::PointerAction::Move, Engine::Vector3::Lerp(start, over, i / 4.0f));
        f.Frame();
    }
    // Without a lit preview the later checks for an ended one would prove nothing.
    ASSERT_FALSE(shape->highlightingBlocks.empty()) << "the preview is lit";
    while (!ui->IsGameEnding()) f.Frame();
    // The release comes after the ending, so it must not place the shape.
    f.Pointer(Engine::PointerAction::Up, over);
    f.Run(0.4);
    EXPECT_FALSE(shape->shouldDrag);
    EXPECT_TRUE(shape->highlightingBlocks.empty());
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_FALSE(f.Cell(r, c)->isFilled) << r << "," << c;
    EXPECT_EQ(f.Held(0), shape);
    // A local position of zero is the shape's place in its slot, and 0.5 is its size at rest
    // there.
    EXPECT_EQ(shape->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(shape->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_FALSE(InputManager::isTouchAvailable) << "no move after the game has ended";
}

TEST(GamePlayUITest, StartingWithoutSettingsIsRefused) {
    GameFixture f;
    // Only the controller's pointer is dropped; the fixture still holds the settings. The start
    // has to return false instead of reading through null.
    f.game.gamePlayUI->gamePlaySettings.reset();
    EXPECT_FALSE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
}

}  // namespace
}  // namespace Tilvane
