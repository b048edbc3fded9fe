/*
 * Plays whole games through GameFixture and checks what GameProgressTracker leaves in PlayerPrefs
 * and what the next StartGamePlay makes of it. Some tests make a move, let simulated time pass and
 * read the stored text back through Stored; others put a record built by EmptyBoardRecord under
 * the mode's key and then start that mode. The order matters: a stored game has to be in
 * PlayerPrefs before StartGamePlay, which is where it is restored or rejected. A save is either
 * delayed by one second after a placement or written at once by SaveProgress, a pause, a quit or a
 * reset, so the waits are chosen around that second.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/ProgressDataJson.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "tests/game/GameFixture.h"
#include "tests/profile/TempPrefs.h"

namespace Tilvane {
namespace {

using Engine::PlayerPrefs;
using Testing::GameFixture;
using Testing::Json;

// Gives nullopt both when the key is absent and when its text cannot be read, and drops the
// reader's message. A test that has to tell the two apart asks HasKey itself.
std::optional<ProgressData> Stored(GameMode mode) {
    std::string error;
    if (!PlayerPrefs::HasKey(GameProgressTracker::Key(mode))) return std::nullopt;
    return ProgressDataJson::Read(PlayerPrefs::GetString(GameProgressTracker::Key(mode)), error);
}

// Wraps the tray in an otherwise default record and writes it as JSON, so two trays can be
// compared as text, with name, rotation and advance flag all taking part.
std::string Text(const std::vector<ShapeInfo>& tray) {
    ProgressData d;
    d.currentShapesInfo = tray;
    return ProgressDataJson::Write(d);
}

/// An 8 × 8 Classic record: empty board, the given tray.
ProgressData EmptyBoardRecord(std::vector<ShapeInfo> tray) {
    ProgressData d;
    std::string row = "True-EmptyCell";
    // The first cell stands without a comma and seven more follow, which gives eight cells and no
    // trailing separator.
    for (int c = 1; c < 8; ++c) row += ",True-EmptyCell";
    d.gridData.assign(8, row);
    d.currentShapesInfo = std::move(tray);
    return d;
}

/// Starts a Classic game and drops a single cell on the bottom left corner, a move that clears nothing.
void StartAndPlaceASingle(GameFixture& f) {
    // A failed ASSERT in a helper returns from the helper only; the calling test still runs on and
    // meets the consequences in its own checks.
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    f.Run(1);
    // Replaces whatever the tray holds in slot 0 with a known one-cell shape, so the result of the
    // drag to row 7, column 0 does not depend on the tray that was dealt.
    f.Put(0, "Single");
    f.Run(1);
    f.DragShape(0, 7, 0);
}

class GameProgressTrackerTest : public ::testing::Test {
protected:
    // Built before the test body and destroyed after it, so stored values outlast each GameFixture
    // inside one test. The tests that continue a game in a second fixture depend on this.
    Testing::TempPrefs prefs;
};

TEST_F(GameProgressTrackerTest, APlacementIsSavedOneSecondLaterInModesThatSave) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    StartAndPlaceASingle(f);
    ASSERT_EQ(f.game.tray->GetTotalShapesPlaced(), 1);
    // The two waits add up to 1.05 s and straddle the one-second delay: nothing may be stored at
    // 0.9 s, and the record must be there after the next 0.15 s.
    f.Run(0.9);
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Classic"));
    f.Run(0.15);
    std::optional<ProgressData> saved = Stored(GameMode::Classic);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->gridData.size(), 8u);
    // "False-Yellow," has 13 characters and "True-EmptyCell," has 15, so 28 covers exactly the
    // first two cells: the placed one and its free neighbour.
    EXPECT_EQ(saved->gridData[7].substr(0, 28), "False-Yellow,True-EmptyCell,");
    EXPECT_EQ(saved->gridData[0],
              "True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,"
              "True-EmptyCell,True-EmptyCell,True-EmptyCell");
    ASSERT_EQ(saved->currentShapesInfo.size(), 3u);
    EXPECT_EQ(saved->currentShapesInfo[0].shapeName, "") << "the placed shape's slot is stored empty";
    EXPECT_FLOAT_EQ(saved->currentShapesInfo[0].shapeRotation, 0);
    // An occupied slot is stored under the name of its shape's scene object, and that name is what
    // finds the shape again on restore.
    EXPECT_EQ(saved->currentShapesInfo[1].shapeName, f.Held(1)->GetSceneObject()->Name());
    EXPECT_TRUE(saved->allBombInfo.empty());
    EXPECT_EQ(saved->remainingTimer, 0);
    EXPECT_EQ(saved->score, ui->scoreManager->GetScore());
    EXPECT_EQ(saved->totalShapesPlaced, 1);
}

TEST_F(GameProgressTrackerTest, AModeThatDoesNotSaveNeverWritesItsKey) {
    GameFixture f([](Json& j) { j["classicModeSettings"]["saveProgress"] = false; });
    StartAndPlaceASingle(f);
    // Three seconds cover the delayed save and the pause that follows covers the immediate one, so
    // neither route may write the key.
    f.Run(3);
    f.scene.SendApplicationPause(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Classic"));
}

TEST_F(GameProgressTrackerTest, AContinuedBlastGameHasTheSavedBoardBombsTrayAndCounts) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    f.Run(1);
    f.Fill(0, 0, "Red");
    f.Fill(7, 3, "Green");
    f.Cell(2, 5)->PlaceBomb(3);
    f.Put(0, "Bar3H", 90);
    // Leaves a hole in the middle of the tray. Slots 0 and 2 must come back in their own places,
    // not moved together.
    f.game.slots[1]->Reset();
    f.Put(2, "CornerSmall", 270);
    f.Run(1);
    // The counters are set directly to values that all differ, so a field restored into the wrong
    // place would show.
    ui->scoreManager->Score = 1380;
    ui->totalLinesCompleted = 7;
    ui->rescueDone = true;
    f.game.tray->totalShapesPlaced = 12;
    // Saves at once, without the one-second wait. The text and the board are kept to compare with
    // the continued game.
    GameProgressTracker::Instance()->SaveProgress();
    const std::string saved = PlayerPrefs::GetString("gameProgress_Blast");
    const std::vector<std::string> board = f.Board();

    ui->ResetGame();
    f.Frame();
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Blast));
    f.Frame();
    EXPECT_EQ(f.Board(), board);
    EXPECT_EQ(f.Cell(0, 0)->assignedSpriteTag, "Red");
    ASSERT_EQ(f.game.gamePlay->GetAllBombInfo().size(), 1u);
    EXPECT_EQ(f.game.gamePlay->GetAllBombInfo()[0].remainCounter, 3);
    // The bomb's label has to be redrawn from the restored counter, not only the number behind it.
    EXPECT_EQ(f.Cell(2, 5)->thisBomb->txtCounter->GetText(), "3");
    EXPECT_EQ(
        Text(f.game.tray->GetCurrentShapesInfo()),
        Text({ShapeInfo(false, "Bar3H", 90), ShapeInfo(false, "", 0), ShapeInfo(false, "CornerSmall", 270)}));
    EXPECT_EQ(ui->scoreManager->GetScore(), 1380);
    EXPECT_EQ(ui->totalLinesCompleted, 7);
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_EQ(f.game.tray->GetTotalShapesPlaced(), 12);
    // Reading does not delete: the same text is there until the next save.
    EXPECT_EQ(PlayerPrefs::GetString("gameProgress_Blast"), saved);
    GameProgressTracker::Instance()->SaveProgress();
    EXPECT_EQ(PlayerPrefs::GetString("gameProgress_Blast"), saved)
        << "the continued game saves back the same text";
}

TEST_F(GameProgressTrackerTest, AContinuedTimedGameHasItsSavedWholeSeconds) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Timed));
    f.Run(37.5);
    // Of the 60 seconds 37 whole ones have passed, so the timer shows 23. The half second already
    // begun is not stored: the continued game starts at exactly 23, and the bar at 23/60.
    EXPECT_EQ(ui->GetRemainingTimer(), 23);
    GameProgressTracker::Instance()->SaveProgress();
    EXPECT_EQ(Stored(GameMode::Timed)->remainingTimer, 23);
    ui->ResetGame();
    f.Frame();
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Timed));
    EXPECT_EQ(ui->GetRemainingTimer(), 23);
    EXPECT_NEAR(f.game.timer->imgTimerBar->FillAmount(), 23.0 / 60.0, 1e-5);
}

TEST_F(GameProgressTrackerTest, ADamagedSavedGameIsDeletedWithOneLineAndANewGameStartsLosingNothingElse) {
    const std::string good = ProgressDataJson::Write(EmptyBoardRecord({ShapeInfo(false, "Single", 0)}));
    // Starts from a fresh valid record on each call, so every edited text carries just the one
    // defect its lambda makes.
    auto edited = [&](const std::function<void(ProgressData&)>& edit) {
        ProgressData d = EmptyBoardRecord({ShapeInfo(false, "Single", 0)});
        edit(d);
        return ProgressDataJson::Write(d);
    };
    struct Case {
        std::string text;
        // A fragment that the log line must contain, so each case is rejected for its own reason
        // and not for some other defect.
        const char* why;
    };
    // The first two texts already fail as JSON; the others are well formed and fail against the 8
    // × 8 board, the three slots or the known shapes. "True-EmptyCell" is 14 characters long, so
    // replace(0, 14, ...) swaps the first cell of a row and keeps the other seven. Rows run from 0
    // to 7, which puts a bomb at row 8 outside. "Single" becomes unknown as soon as it is marked
    // as an advance shape, because the flag is part of the lookup.
    const std::vector<Case> cases{
        {"not a saved game", "not a JSON object"},
        {R"({"gridData":[],"score":"many"})", "score must be a whole number"},
        {edited([](ProgressData& d) { d.gridData[3] = "True-EmptyCell"; }), "gridData[3] has 1 cells"},
        {edited([](ProgressData& d) { d.gridData[2].replace(0, 14, "TrueEmptyCell"); }), "has no '-'"},
        {edited([](ProgressData& d) { d.gridData[2].replace(0, 14, "Maybe-EmptyCell"); }),
         "neither True nor False"},
        {edited([](ProgressData& d) { d.gridData[2].replace(0, 14, "False-"); }), "has no sprite tag"},
        {edited([](ProgressData& d) { d.gridData.pop_back(); }), "gridData has 7 rows on a board of 8"},
        {edited([](ProgressData& d) { d.gridData[0] += ",True-EmptyCell"; }), "gridData[0] has 9 cells"},
        {edited([](ProgressData& d) { d.allBombInfo = {BombInfo(8, 0, 4)}; }), "lies outside the board"},
        {edited([](ProgressData& d) {
             d.allBombInfo = {BombInfo(1, 1, 4), BombInfo(1, 1, 2)};
         }),
         "two bombs"},
        {edited([](ProgressData& d) { d.currentShapesInfo.resize(4); }),
         "the tray lists 4 shapes for 3 slots"},
        {edited([](ProgressData& d) { d.currentShapesInfo[0].shapeName = "Hexagon"; }), "unknown shape"},
        {edited([](ProgressData& d) { d.currentShapesInfo[0].isAdvanceShape = true; }), "unknown shape"},
        {edited([](ProgressData& d) { d.score = -5; }), "a count is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::SetString("gameProgress_Classic", c.text);
        // A good save of another mode and a best score stand beside the damaged text, to show that
        // only the damaged key is deleted.
        PlayerPrefs::SetString("gameProgress_Blast", good);
        PlayerPrefs::SetInt("bestScore_Classic", 900);
        GameFixture f;
        // The capture encloses StartGamePlay alone, so the count of one line is not disturbed by
        // output from building the fixture.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("saved Classic game was damaged"), std::string::npos) << log;
        EXPECT_NE(log.find(c.why), std::string::npos) << log;
        EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Classic"));
        EXPECT_EQ(PlayerPrefs::GetString("gameProgress_Blast"), good);
        EXPECT_EQ(PlayerPrefs::GetInt("bestScore_Classic"), 900);
        f.Run(1);
        EXPECT_EQ(f.game.gamePlayUI->scoreManager->GetScore(), 0);
        for (const std::string& row : f.Board()) EXPECT_EQ(row, "........");
        for (int slot = 0; slot < 3; ++slot) EXPECT_NE(f.Held(slot), nullptr) << "a new tray";
    }
    // The good one is continued.
    GameFixture f;
    // The Blast record is still there from the last round of the loop. Its tray lists one shape
    // for three slots, which is accepted, and continuing it must log nothing.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Blast));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    f.Run(0.1);
    EXPECT_EQ(f.Held(0)->GetSceneObject()->Name(), "Single");
}

TEST_F(GameProgressTrackerTest, ARestoredTrayRefillsWhenEmptyAndEndsTheGameWhenNothingFits) {
    // Saved in the moment after a move: every slot empty, the refill not yet made.
    PlayerPrefs::SetString("gameProgress_Classic", ProgressDataJson::Write(EmptyBoardRecord({{}, {}, {}})));
    {
        // The inner scope destroys this fixture before the next record is stored and a second game
        // is built.
        GameFixture f;
        ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
        f.Run(0.2);
        for (int slot = 0; slot < 3; ++slot) EXPECT_NE(f.Held(slot), nullptr) << slot;
    }
    // Saved with a shape that fits nowhere on the board.
    ProgressData full = EmptyBoardRecord({ShapeInfo(false, "Bar5H", 0), {}, {}});
    std::string row = "False-Blue";
    for (int c = 1; c < 8; ++c) row += ",False-Blue";
    // All 64 cells are taken, so even full rows have to be restored as they are. If they were
    // cleared on loading, Bar5H would fit and the game would not end.
    for (int r = 0; r < 8; ++r) full.gridData[static_cast<size_t>(r)] = row;
    PlayerPrefs::SetString("gameProgress_Classic", ProgressDataJson::Write(full));
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    f.Run(0.7);
    EXPECT_TRUE(ui->IsGameEnding());
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::GRID_FILLED);
}

TEST_F(GameProgressTrackerTest, ABombSavedAtZeroGoesOffWhenTheGameIsContinued) {
    ProgressData d = EmptyBoardRecord({ShapeInfo(false, "Single", 0)});
    // substr(14) drops the first cell and keeps the rest from its comma on, so only column 0 of
    // row 4 becomes occupied. The bomb below sits in that same cell with its counter at 0.
    d.gridData[4] = "False-EmptyCell" + d.gridData[4].substr(14);
    d.allBombInfo = {BombInfo(4, 0, 0)};
    PlayerPrefs::SetString("gameProgress_Blast", ProgressDataJson::Write(d));
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Blast));
    // No time is run in between: the ending has to begin inside StartGamePlay itself.
    EXPECT_TRUE(f.game.gamePlayUI->IsGameEnding());
    EXPECT_EQ(f.game.gamePlayUI->currentGameOverReason, GameOverReason::BOMB_BLAST);
}

TEST_F(GameProgressTrackerTest, LeavingPausingOrQuittingWritesAPendingSaveAtOnce) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        // Removes the save of the previous way, which would otherwise satisfy the checks of this
        // one.
        PlayerPrefs::DeleteAll();
        GameFixture f;
        GamePlayUI* ui = f.game.gamePlayUI;
        GameProgressTracker* tracker = GameProgressTracker::Instance();
        StartAndPlaceASingle(f);
        // At 0.3 s the delayed save is still waiting, so a record found afterwards can only come
        // from the reset, pause or quit.
        f.Run(0.3);
        ASSERT_TRUE(tracker->IsInvoking(GameProgressTracker::kSaveOperation));
        if (way == 0) ui->ResetGame();  // home from the pause screen
        if (way == 1) f.scene.SendApplicationPause(true);
        if (way == 2) f.scene.SendApplicationQuit();
        // The waiting call has to be cancelled as well as carried out, or the same move would be
        // saved a second time later.
        EXPECT_FALSE(tracker->IsInvoking(GameProgressTracker::kSaveOperation));
        std::optional<ProgressData> saved = Stored(GameMode::Classic);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->totalShapesPlaced, 1);
        EXPECT_EQ(saved->gridData[7].substr(0, 12), "False-Yellow");
    }
}

TEST_F(GameProgressTrackerTest, ASaveWhileALineClearsWritesTheLineEmpty) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    f.Run(1);
    // Columns 1 to 7 are filled, so the single cell dropped at column 0 completes row 7.
    for (int c = 1; c < 8; ++c) f.Fill(7, c);
    f.Put(0, "Single");
    f.Run(1);
    f.DragShape(0, 7, 0);
    ASSERT_FALSE(f.Cell(7, 7)->isAvailable) << "the clearing has not reached the ends yet";
    f.scene.SendApplicationPause(true);
    std::optional<ProgressData> saved = Stored(GameMode::Classic);
    ASSERT_TRUE(saved);
    // Row 0 was never touched. Equality means the clearing line is stored as free, although some
    // of its cells still look filled at that moment.
    EXPECT_EQ(saved->gridData[7], saved->gridData[0]);
    EXPECT_EQ(saved->totalLinesCompleted, 1);
}

TEST_F(GameProgressTrackerTest, TheSavedGameGoesAtTheEndOfAGameAndAtARestart) {
    GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Classic));
    GameProgressTracker::Instance()->SaveProgress();
    ASSERT_TRUE(PlayerPrefs::HasKey("gameProgress_Classic"));
    ui->TryRescueGame(GameOverReason::GRID_FILLED);
    // The two waits make 1.55 s, on either side of the 1.5 s after which the record goes.
    f.Run(1.4);
    EXPECT_TRUE(PlayerPrefs::HasKey("gameProgress_Classic")) << "kept while the reason shows";
    f.Run(0.15);
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Classic"));
    EXPECT_FALSE(GameProgressTracker::Instance()->currentProgressData);

    ui->ResetGame();
    f.Frame();
    StartAndPlaceASingle(f);
    // Half a second after the move the save is still pending when the restart comes. The later
    // two-second wait passes its due time and shows that it was cancelled, not just late.
    f.Run(0.5);
    ui->RestartGame();
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Classic"))
        << "the pending save is not written for a restart";
    f.Run(2);
    EXPECT_FALSE(PlayerPrefs::HasKey("gameProgress_Classic"));
    EXPECT_EQ(f.game.tray->GetTotalShapesPlaced(), 0);
}

}  // namespace
}  // namespace Tilvane
