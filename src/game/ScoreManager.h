#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "src/game/GameMode.h"
#include "src/game/ScoreAnimator.h"
#include "engine/ui/Text.h"

namespace Engine {
class Text;
}

namespace Tilvane {

class ScoreAnimator;

/// The score of the running game: the points of each move, a short count-up on screen, the best score of the
/// mode, and the floating points of the move.
class ScoreManager : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ScoreManager)

    /// Adds B × blockScore + L × (singleLineBreakScore + (L − 1) × multiLineScoreMultiplier) and animates.
    void AddScore(int linesCleared, int clearedBlocks);
    int GetScore() const { return Score; }
    /// Score 0, both texts "0".
    void ResetGame();
    /// The points of one move with these constants.
    static int Points(int linesCleared, int clearedBlocks, int blockScore, int singleLineBreakScore,
                      int multiLineScoreMultiplier);
    /// Handler of the game start: copies the constants, adds a continued game's score and shows both texts.
    void GamePlayUI_OnGameStartedEvent(GameMode gameMode);
    /// Shows the score climbing from `lastScore` to `currentScore` in nine equal steps, then the exact total.
    Engine::Routine CountUp(int lastScore, int currentScore);

    Engine::Ref<Engine::Text> txtScore;
    Engine::Ref<Engine::Text> txtBestScore;
    int Score = 0;
    int blockScore = 0;
    int singleLineBreakScore = 0;
    int multiLineScoreMultiplier = 0;
    /// Seconds between two steps of the count-up.
    float scoreIterationWait = 0.02f;
    Engine::Ref<ScoreAnimator> scoreAnimator;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowScore(int value);
    Engine::Subscription gameStarted_;
};

}  // namespace Tilvane
