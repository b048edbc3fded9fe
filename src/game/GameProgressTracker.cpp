/*
 * Turns the running game into a stored record and back. Between OnEnable and OnDisable it listens
 * to the controller's static events: a start creates a blank record, a placement schedules a
 * delayed save, a pause writes a waiting save, and a game over drops the record. SaveProgress
 * reads the board, tray and controller when it runs, not when it was scheduled. The record also
 * acts as a gate, since without one nothing is written.
 */
#include "src/game/GameProgressTracker.h"

#include <iostream>

#include "engine/prefs/PlayerPrefs.h"
#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ProgressDataJson.h"
#include "src/game/SavedGameCheck.h"

namespace Tilvane {

GameProgressTracker::GameProgressTracker() {
    // Both delays schedule under this one name, so a single IsInvoking or CancelInvoke covers a
    // save after a placement and one after a rescue.
    RegisterOperation(kSaveOperation, &GameProgressTracker::SaveProgress);
}

void GameProgressTracker::OnEnable() {
    // A fresh record replaces the old one, which matters for `allBombInfo`: SaveProgress refills
    // it in Blast mode only, so bombs of an earlier game would otherwise be stored with this one.
    gameStarted_ =
        GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode) { currentProgressData.emplace(); });
    shapePlaced_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { GamePlayUI_OnShapePlacedEvent(); });
    gameOver_ = GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode) { ClearProgressData(); });
    gamePaused_ = GamePlayUI::OnGamePausedEvent.Subscribe([this](GameMode, bool paused) {
        if (paused) FlushPendingSave();
    });
}

void GameProgressTracker::OnDisable() {
    // The events are static and the handlers capture `this`, so the subscriptions must end with
    // the enabled time of the component.
    gameStarted_.Reset();
    shapePlaced_.Reset();
    gameOver_.Reset();
    gamePaused_.Reset();
}

void GameProgressTracker::OnApplicationPause(bool paused) {
    if (paused) FlushPendingSave();
}

void GameProgressTracker::OnApplicationQuit() { FlushPendingSave(); }

void GameProgressTracker::GamePlayUI_OnShapePlacedEvent() {
    GamePlayUI* ui = GamePlayUI::Instance();
    // The mode's flag is tested here, when scheduling; SaveProgress itself stores the game in
    // whatever mode it is called.
    if (ui && ui->currentModeSettings.saveProgress) Invoke(kSaveOperation, kSaveDelay);
}

bool GameProgressTracker::HasGameProgress(GameMode gameMode) const {
    return Engine::PlayerPrefs::HasKey(Key(gameMode));
}

std::optional<ProgressData> GameProgressTracker::GetGameProgress(GameMode gameMode) const {
    if (!HasGameProgress(gameMode)) return std::nullopt;
    std::string error;
    // The error text is dropped and a damaged value stays stored; only the restoring variant below
    // checks against the board and deletes.
    return ProgressDataJson::Read(Engine::PlayerPrefs::GetString(Key(gameMode)), error);
}

std::optional<ProgressData> GameProgressTracker::GetRestorableGameProgress(GameMode gameMode) {
    if (!HasGameProgress(gameMode)) return std::nullopt;
    GamePlayUI* ui = GamePlayUI::Instance();
    std::string error;
    std::optional<ProgressData> data =
        ProgressDataJson::Read(Engine::PlayerPrefs::GetString(Key(gameMode)), error);
    // Without a controller there is no board to compare with, and a record that parses is returned
    // unchecked. A missing tray counts as 0 slots.
    if (data && ui) {
        const std::vector<BlockShapeInfo> standard = ui->GetStandardBlockShapesInfo();
        const std::vector<BlockShapeInfo> advanced = ui->GetAdvancedBlockShapesInfo();
        GamePlay* gamePlay = ui->gamePlay.Get();
        SavedGameCheck::Board board{
            static_cast<int>(ui->GetBoardSize()),
            gamePlay && gamePlay->blockShapeController
                ? static_cast<int>(gamePlay->blockShapeController->allShapeContainers.size())
                : 0,
            &standard, &advanced};
        error = SavedGameCheck::Check(*data, board);
    }
    if (error.empty()) return data;
    DeleteProgress(gameMode);
    std::cerr << "tilvane: the saved " << GameModeName(gameMode) << " game was damaged (" << error
              << "); it has been deleted and a new game starts" << std::endl;
    return std::nullopt;
}

// A missing cell adds nothing but its comma, so later cells keep their column: a free "EmptyCell",
// a gap and a filled cell tagged X give "True-EmptyCell,,False-X".
std::string GameProgressTracker::GetRowText(const BoardRules& gamePlay, int rowId) {
    std::string text;
    bool first = true;
    for (const auto& cell : gamePlay.GetEntireRow(rowId)) {
        if (!first) text += ",";
        first = false;
        if (!cell) continue;
        if (cell->isAvailable || gamePlay.IsBeingCleared(cell.Get()))
            text += "True-" + cell->defaultSpriteTag;
        else
            text += "False-" + cell->assignedSpriteTag;
    }
    return text;
}

void GameProgressTracker::SaveProgress() {
    if (!currentProgressData) return;
    GamePlayUI* ui = GamePlayUI::Instance();
    GamePlay* gamePlay = ui ? ui->gamePlay.Get() : nullptr;
    if (!gamePlay) return;
    ProgressData& data = *currentProgressData;
    data.gridData.clear();
    for (int r = 0; r < gamePlay->BoardSize(); ++r) data.gridData.push_back(GetRowText(*gamePlay, r));
    BlockShapesController* tray = gamePlay->blockShapeController.Get();
    data.currentShapesInfo = tray ? tray->GetCurrentShapesInfo() : std::vector<ShapeInfo>{};
    if (ui->currentGameMode == GameMode::Blast) {
        // A bomb whose line is being cleared is already as good as gone.
        data.allBombInfo.clear();
        for (const BombInfo& b : gamePlay->GetAllBombInfo())
            if (!gamePlay->IsBeingCleared(
                    gamePlay->GetEntireRow(b.rowId)[static_cast<size_t>(b.columnId)].Get()))
                data.allBombInfo.push_back(b);
    }
    data.score = ui->scoreManager ? ui->scoreManager->GetScore() : 0;
    data.totalLinesCompleted = ui->totalLinesCompleted;
    data.rescueDone = ui->rescueDone;
    data.remainingTimer = ui->GetRemainingTimer();
    data.totalShapesPlaced = tray ? tray->GetTotalShapesPlaced() : 0;
    // The key follows the mode at the time of writing, so a waiting save must be flushed or
    // cancelled before the mode changes.
    Engine::PlayerPrefs::SetString(Key(ui->currentGameMode), ProgressDataJson::Write(data));
}

void GameProgressTracker::SaveProgressExplicitly() {
    // Without a record the delayed SaveProgress would return at once and the rescued game would
    // not be stored.
    if (!currentProgressData) currentProgressData.emplace();
    GamePlayUI* ui = GamePlayUI::Instance();
    if (ui && ui->currentModeSettings.saveProgress) Invoke(kSaveOperation, kExplicitSaveDelay);
}

void GameProgressTracker::ClearProgressData() {
    // A save still waiting finds no record and writes nothing, unless a new one has been started
    // by then.
    currentProgressData.reset();
    if (GamePlayUI* ui = GamePlayUI::Instance()) DeleteProgress(ui->currentGameMode);
}

void GameProgressTracker::DeleteProgress(GameMode gameMode) { Engine::PlayerPrefs::DeleteKey(Key(gameMode)); }

void GameProgressTracker::FlushPendingSave() {
    if (!IsInvoking(kSaveOperation)) return;
    // Cancelled before writing, so the same save does not run a second time when its delay ends.
    CancelInvoke(kSaveOperation);
    SaveProgress();
}

void GameProgressTracker::CancelPendingSave() { CancelInvoke(kSaveOperation); }

}  // namespace Tilvane
