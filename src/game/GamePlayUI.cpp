/*
 * Drives a game from start to end: it picks the mode's settings, builds or restores the board and
 * tray, and runs the clock. An ending goes through TryRescueGame, which closes input and starts a
 * timed sequence leading either to the rescue offer or to the game over window. gameEnding_ keeps
 * a second ending from starting meanwhile, and inputClosedAtGameOver_ records whether this class
 * still has to reopen input. ResetGame undoes all of this and must run before another game starts
 * on the same board.
 */
#include "src/game/GamePlayUI.h"

#include "engine/core/SceneObject.h"
#include "src/feedback/UIFeedback.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/game/GameOver.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/InGameMessage.h"
#include "src/game/InputManager.h"
#include "src/game/RescueGame.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

namespace {
// Stands in when no settings are loaded, so Settings() can return a reference in every case. Its
// shape lists are empty.
const GamePlaySettings kDefaultSettings{};
}

GamePlayUI::GamePlayUI() = default;

// Settings assigned beforehand are kept and the files are not read. After a failed load
// gamePlaySettings stays null, the reason is in settingsError, and StartGamePlay refuses to run.
void GamePlayUI::OnAwake() {
    if (gamePlaySettings) return;
    GamePlaySettingsLoader::Result loaded = GamePlaySettingsLoader::LoadShared();
    gamePlaySettings = loaded.settings;
    settingsError = loaded.error;
}

const GamePlaySettings& GamePlayUI::Settings() const {
    return gamePlaySettings ? *gamePlaySettings : kDefaultSettings;
}

// Modes without a case of their own use the classic record; tutorialModeSettings is not selected
// here.
const GameModeSettings& GamePlayUI::GetCurrentModeSettings() const {
    const GamePlaySettings& s = Settings();
    switch (currentGameMode) {
        case GameMode::Timed:
            return s.timeModeSettings;
        case GameMode::Blast:
            return s.blastModeSettings;
        case GameMode::Advance:
            return s.advancedModeSettings;
        default:
            return s.classicModeSettings;
    }
}

std::vector<BlockShapeInfo> GamePlayUI::GetStandardBlockShapesInfo() const {
    return Settings().standardBlockShapesInfo;
}
std::vector<BlockShapeInfo> GamePlayUI::GetAdvancedBlockShapesInfo() const {
    return Settings().advancedBlockShapesInfo;
}

// Returns false before changing anything when settings, board or tray are missing. Otherwise it
// starts a new game or continues a saved one.
bool GamePlayUI::StartGamePlay(GameMode gameMode) {
    if (!gamePlaySettings || !gamePlay || !gamePlay->boardGenerator || !gamePlay->blockShapeController)
        return false;
    currentGameMode = gameMode;
    currentModeSettings = GetCurrentModeSettings();
    // A restorable save replaces progressData; without one, a value already stored there is used,
    // and only an empty progressData means a fresh game.
    if (GameProgressTracker* tracker = GameProgressTracker::Instance())
        if (std::optional<ProgressData> saved = tracker->GetRestorableGameProgress(gameMode))
            progressData = saved;

    if (Engine::SceneObject* board = gamePlay->GetSceneObject(); !board->ActiveSelf()) board->SetActive(true);
    // Points into progressData, which must therefore stay unchanged until the end of this method.
    const ProgressData* saved = progressData ? &*progressData : nullptr;
    gamePlay->boardGenerator->GenerateBoard(saved);
    gamePlay->blockShapeController->PrepareShapeContainer(saved);

    if (timeModeProgresssBar) {
        Engine::SceneObject* clock = timeModeProgresssBar->GetSceneObject();
        if (currentGameMode == GameMode::Timed) {
            if (!clock->ActiveSelf()) clock->SetActive(true);
            timeModeProgresssBar->SetTimer(saved ? static_cast<float>(saved->remainingTimer)
                                                 : timeModeInitialTimer());
            timeModeProgresssBar->StartTimer();
        } else {
            // The tick is a delayed call, which would go on while hidden.
            timeModeProgresssBar->StopTimer();
            if (clock->ActiveSelf()) clock->SetActive(false);
        }
    }
    // Totals are restored before the start event, so its listeners see the saved line count and
    // whether the rescue is already spent.
    if (saved) {
        totalLinesCompleted = saved->totalLinesCompleted;
        rescueDone = saved->rescueDone;
    }
    hasGame_ = true;
    OnGameStartedEvent.Raise(currentGameMode);
    ShowInitialTip();
    // Comes last because resuming can end the game at once, for which board, clock and totals must
    // be in place.
    if (saved) ResumeRestoredGame();
    return true;
}

void GamePlayUI::ResumeRestoredGame() {
    // A game saved right after a move may hold an empty tray, or one that fits nowhere: it goes on as after
    // that move's refill, and a bomb saved at zero still goes off.
    gamePlay->blockShapeController->UpdateShapeContainers();
    // One expired bomb is enough to end the game, so the search stops at the first.
    for (const BombInfo& bomb : gamePlay->GetAllBombInfo())
        if (bomb.remainCounter <= 0) {
            TryRescueGame(GameOverReason::BOMB_BLAST);
            break;
        }
}

void GamePlayUI::ShowInitialTip() {
    if (currentGameMode != GameMode::Timed) return;
    if (UIController* ui = UIController::Instance()) ui->ShowTimeModeTip();
}

void GamePlayUI::OnShapePlaced() { OnShapePlacedEvent.Raise(); }

// Begins an ending. The first reason wins: further calls are ignored until a successful rescue or
// ResetGame clears gameEnding_. The routine is started under a name so that ResetGame can stop it.
void GamePlayUI::TryRescueGame(GameOverReason reason) {
    if (gameEnding_) return;
    gameEnding_ = true;
    currentGameOverReason = reason;
    CloseInputForEnding();
    StartRoutine(kGameOverRoutine, GameOverSequence(reason));
}

// Shows the reason, waits, then offers the rescue or ends the game. The saved progress is gone
// before the offer appears, so only an accepted rescue writes it again. Without a rescue screen or
// its component the game ends directly.
Engine::Routine GamePlayUI::GameOverSequence(GameOverReason reason) {
    if (inGameMessage) inGameMessage->ShowMessage(reason);
    co_await Engine::Seconds(kMessageSeconds);
    // An ended game cannot be continued from the home screen.
    if (GameProgressTracker* tracker = GameProgressTracker::Instance()) tracker->ClearProgressData();
    UIController* ui = UIController::Instance();
    Engine::SceneObject* rescueScreen = ui ? ui->rescueGameScreen.Get() : nullptr;
    RescueGame* rescue = rescueScreen ? rescueScreen->GetComponent<RescueGame>() : nullptr;
    if (CanRescueGame() && rescue) {
        // The offer covers the board and takes the touches from here.
        OpenInputForWindow();
        UIExtentions::Activate(rescueScreen, true);
        rescue->SetRescueReason(reason);
    } else {
        OnGameOver();
    }
}

// One rescue per game: rescueDone is also restored from a save, so reloading does not grant
// another.
bool GamePlayUI::CanRescueGame() const { return !rescueDone && currentModeSettings.allowRescueGame; }

// The board is changed before saving so that the save holds the rescued state, and rescueDone is
// set first as it belongs to the progress data. gameEnding_ has to be false before the tray is
// updated, or a new ending raised from there would be ignored.
void GamePlayUI::OnRescueSuccessful() {
    if (gamePlay) gamePlay->PerfromRescueAction(currentGameOverReason);
    rescueDone = true;
    gameEnding_ = false;
    OpenInputForWindow();
    if (GameProgressTracker* tracker = GameProgressTracker::Instance()) tracker->SaveProgressExplicitly();
    if (gamePlay && gamePlay->blockShapeController) gamePlay->blockShapeController->UpdateShapeContainers();
}

// The event is raised even when there is no game over window to show.
void GamePlayUI::OnGameOver() {
    OnGameOverEvent.Raise(currentGameMode);
    UIController* ui = UIController::Instance();
    Engine::SceneObject* screen = ui ? ui->gameOverScreen.Get() : nullptr;
    GameOver* gameOver = screen ? screen->GetComponent<GameOver>() : nullptr;
    if (!gameOver) {
        // Without the window the final board stays on screen; nothing on it may be moved any more.
        CloseInputForEnding();
        return;
    }
    // Opened first: filling the window may close the gate again for a while (the review question).
    OpenInputForWindow();
    gameOver->SetGameData(currentGameOverReason, scoreManager ? scoreManager->GetScore() : 0,
                          totalLinesCompleted, currentGameMode);
    UIExtentions::Activate(screen, true);
}

// Reopens input only if CloseInputForEnding closed it, so repeated calls do nothing and a gate
// closed by someone else is left alone.
void GamePlayUI::OpenInputForWindow() {
    if (!inputClosedAtGameOver_) return;
    inputClosedAtGameOver_ = false;
    if (InputManager* input = InputManager::Instance()) input->EnableTouch();
}

void GamePlayUI::CloseInputForEnding() {
    if (InputManager* input = InputManager::Instance()) {
        // A delayed enable still pending from earlier would otherwise reopen input in the middle
        // of the ending.
        input->StopRoutine("EnableTouchAfterDelay");
        input->DisableTouch();
        inputClosedAtGameOver_ = true;
    }
    // The closed dispatcher drops the press, so the release of a shape held now would never arrive.
    if (gamePlay && gamePlay->blockShapeController) gamePlay->blockShapeController->ReturnHeldShapes();
}

void GamePlayUI::OnPauseButtonPressed() {
    InputManager* input = InputManager::Instance();
    if (!input || !input->canInput(0.25f, true)) return;
    if (auto* feedback = UIFeedback::Instance()) feedback->PlayButtonPressEffect();
    // Pausing is refused in the last seconds of a timed game: with 4 left nothing opens, with 5 it
    // does. The button feedback has already played by then.
    if (currentGameMode == GameMode::Timed && GetRemainingTimer() < 5) return;
    // The window pauses the game as it opens.
    if (UIController* ui = UIController::Instance()) UIExtentions::Activate(ui->pauseGameScreen.Get(), true);
}

// Pausing and resuming only raise the event; stopping whatever runs is left to its listeners.
void GamePlayUI::PauseGame() { OnGamePausedEvent.Raise(currentGameMode, true); }
void GamePlayUI::ResumeGame() { OnGamePausedEvent.Raise(currentGameMode, false); }

// Returns 0 when there is no clock to ask, so 0 does not by itself mean that time ran out.
int GamePlayUI::GetRemainingTimer() const {
    if (currentGameMode != GameMode::Timed || !timeModeProgresssBar) return 0;
    return timeModeProgresssBar->GetRemainingTimer();
}

// ResetGame leaves currentGameMode alone, which is why the same mode can be started again
// afterwards.
void GamePlayUI::RestartGame() {
    if (GameProgressTracker* tracker = GameProgressTracker::Instance()) tracker->ClearProgressData();
    ResetGame();
    StartGamePlay(currentGameMode);
}

// Brings everything back to the state before a game. The pending save is flushed first, while
// board and score still hold the game being left.
void GamePlayUI::ResetGame() {
    // The game being left keeps its last move, then nothing of it runs on into the next one.
    if (GameProgressTracker* tracker = GameProgressTracker::Instance()) {
        tracker->FlushPendingSave();
        tracker->CancelPendingSave();
    }
    if (timeModeProgresssBar) timeModeProgresssBar->StopTimer();
    // The ending sequence must stop before the flags are cleared, or it could wake later and open
    // a rescue or game over window over the next game.
    StopRoutine(kGameOverRoutine);
    if (UIController* ui = UIController::Instance(); ui && ui->rescueGameScreen)
        if (RescueGame* rescue = ui->rescueGameScreen->GetComponent<RescueGame>())
            rescue->CancelPendingRescue();
    gameEnding_ = false;
    // Leaving during an ending would otherwise keep input closed for the next game.
    OpenInputForWindow();
    hasGame_ = false;
    totalLinesCompleted = 0;
    progressData.reset();
    rescueDone = false;
    if (gamePlay) gamePlay->ResetGame();
    if (scoreManager) scoreManager->ResetGame();
}

}  // namespace Tilvane
