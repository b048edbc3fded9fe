#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/game/GameMode.h"
#include "src/game/GamePlay.h"
#include "src/game/ProgressData.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

/// Keeps the unfinished game of each mode in the preferences store under "gameProgress_" + the mode's
/// name: saved 1 s after every placement (in modes that save) and 2 s after a rescue, deleted when the game
/// ends or restarts, handed back when the mode starts again. A pending save is written at once when the
/// app pauses or quits and when the game is left, so leaving never loses the last move.
class GameProgressTracker : public Singleton<GameProgressTracker> {
public:
    ENGINE_COMPONENT_CLONE(GameProgressTracker)
    GameProgressTracker();

    bool HasGameProgress(GameMode gameMode) const;
    /// The stored record of the mode, or none when there is no key or its text is not a saved game.
    std::optional<ProgressData> GetGameProgress(GameMode gameMode) const;
    /// The stored record of the running mode when it fits the running board and tray. A damaged value
    /// is deleted with one line on standard error, and none is returned, so a new game starts.
    std::optional<ProgressData> GetRestorableGameProgress(GameMode gameMode);
    /// Fills `currentProgressData` from the running game and stores it; nothing without a record.
    void SaveProgress();
    /// Starts a record when there is none, then saves 2 s later (after a rescue).
    void SaveProgressExplicitly();
    /// Drops the record and deletes the running mode's saved game.
    void ClearProgressData();
    void DeleteProgress(GameMode gameMode);
    /// Writes a pending save now instead of later.
    void FlushPendingSave();
    /// Forgets pending saves without writing them.
    void CancelPendingSave();

    /// One row as the saved game writes it: "True-<tag>" for a free cell, "False-<tag>" for a filled or
    /// bomb cell, joined by ','. A cell whose line is being cleared is written free, as it is about to be.
    static std::string GetRowText(const BoardRules& gamePlay, int rowId);
    static std::string Key(GameMode gameMode) { return "gameProgress_" + GameModeName(gameMode); }

    std::optional<ProgressData> currentProgressData;

    static constexpr const char* kSaveOperation = "SaveProgress";
    static constexpr double kSaveDelay = 1.0;
    static constexpr double kExplicitSaveDelay = 2.0;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void GamePlayUI_OnShapePlacedEvent();
    Engine::Subscription gameStarted_;
    Engine::Subscription shapePlaced_;
    Engine::Subscription gameOver_;
    Engine::Subscription gamePaused_;
};

}  // namespace Tilvane
