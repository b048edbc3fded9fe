#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "src/game/GameMode.h"
#include "src/game/GameOverReason.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlaySettings.h"
#include "src/game/InGameMessage.h"
#include "src/game/ProgressData.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

class GamePlay;
class ScoreManager;
class TimeModeProgresssBar;
class InGameMessage;

/// The controller of one game on the game screen: starts a game of a mode (new or continued), announces the
/// game's events, runs the end-of-game sequence for every way a game ends, and handles restart and reset. It
/// also hands out the settings of the running game.
class GamePlayUI : public Singleton<GamePlayUI, CreationStep::Own> {
public:
    ENGINE_COMPONENT_CLONE(GamePlayUI)
    GamePlayUI();

    /// Sets up and starts a game of that mode; refused (false) without settings or a wired board.
    bool StartGamePlay(GameMode gameMode);
    const GameModeSettings& GetCurrentModeSettings() const;
    BoardSize GetBoardSize() const { return currentModeSettings.boardSize; }
    std::vector<BlockShapeInfo> GetStandardBlockShapesInfo() const;
    std::vector<BlockShapeInfo> GetAdvancedBlockShapesInfo() const;
    void ShowInitialTip();
    /// Raises `OnShapePlacedEvent`.
    void OnShapePlaced();
    /// Starts the end-of-game sequence; further triggers are ignored until a rescue resumes the game or the
    /// game is reset, and the first reason is kept.
    void TryRescueGame(GameOverReason reason);
    bool CanRescueGame() const;
    /// Applies the rescue for the ending's reason and resumes the game: no second rescue, saved 2 s later,
    /// the tray refilled as after a placement.
    void OnRescueSuccessful();
    void OnRescueCancelled() { OnGameOver(); }
    /// Raises `OnGameOverEvent` and shows the game-over window, filled; without that window the final board
    /// stays on screen with input closed.
    void OnGameOver();
    void OnPauseButtonPressed();
    void PauseGame();
    void ResumeGame();
    /// Whole seconds left in the timed mode, 0 in the others.
    int GetRemainingTimer() const;
    void RestartGame();
    /// Empties the game state and the board, and stops the old game's pending work.
    void ResetGame();
    /// An ending is under way (from the trigger until a rescue or a reset).
    bool IsGameEnding() const { return gameEnding_; }
    /// A game has been started and not reset since.
    bool HasGame() const { return hasGame_; }
    /// The end-of-game routine: the message time, then the rescue offer or the game over.
    Engine::Routine GameOverSequence(GameOverReason reason);

    // Settings of the running game.
    int blockScore() const { return Settings().blockScore; }
    int singleLineBreakScore() const { return Settings().singleLineBreakScore; }
    int multiLineScoreMultiplier() const { return Settings().multiLineScoreMultiplier; }
    float timeModeInitialTimer() const { return static_cast<float>(Settings().initialTime); }
    float timeModeAddSecondsOnLineBreak() const {
        return static_cast<float>(Settings().addSecondsOnLineBreak);
    }
    int blastModeCounter() const { return Settings().blastModeCounter; }
    int addBombAfterMoves() const { return Settings().addBombAfterMoves; }
    bool rewardOnGameOver() const { return Settings().rewardOnGameOver; }
    bool giveFixedReward() const { return Settings().giveFixedReward; }
    int fixedRewardAmount() const { return Settings().fixedRewardAmount; }
    float rewardPerLine() const { return Settings().rewardPerLineCompleted; }

    Engine::Ref<GamePlay> gamePlay;
    Engine::Ref<ScoreManager> scoreManager;
    std::optional<ProgressData> progressData;
    Engine::Ref<TimeModeProgresssBar> timeModeProgresssBar;
    Engine::Ref<InGameMessage> inGameMessage;
    GameModeSettings currentModeSettings;
    GameMode currentGameMode = GameMode::Tutorial;
    /// The settings asset; loaded on creation unless the scene set it.
    std::shared_ptr<GamePlaySettings> gamePlaySettings;
    static inline Engine::Event<GameMode> OnGameStartedEvent;
    static inline Engine::Event<> OnShapePlacedEvent;
    static inline Engine::Event<GameMode> OnGameOverEvent;
    static inline Engine::Event<GameMode, bool> OnGamePausedEvent;
    int totalLinesCompleted = 0;
    bool rescueDone = false;
    GameOverReason currentGameOverReason = GameOverReason::GRID_FILLED;

    /// Why the settings could not be loaded on creation ("" when they were).
    std::string settingsError;
    /// Seconds the reason of an ending is shown before the rescue offer or the game over.
    static constexpr double kMessageSeconds = 1.5;
    static constexpr const char* kGameOverRoutine = "GameOverSequence";

protected:
    void OnAwake() override;

private:
    const GamePlaySettings& Settings() const;
    /// After a restore: the tray as after a move's refill, and a bomb saved at zero going off.
    void ResumeRestoredGame();
    /// Closes the input gate for the ending and lets go of any shape a finger holds.
    void CloseInputForEnding();
    /// Opens the gate the ending closed, for the window that now covers the board.
    void OpenInputForWindow();
    bool gameEnding_ = false;
    bool hasGame_ = false;
    bool inputClosedAtGameOver_ = false;
};

}  // namespace Tilvane
