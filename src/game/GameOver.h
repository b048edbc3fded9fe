#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "src/game/GameMode.h"
#include "src/game/GameOverReason.h"

namespace Tilvane {

/// The end of a game: the reason, the final score against the mode's best (stored when beaten), the gems
/// the game earned (credited 1 s after the window is filled, with the flying gems; credited at once, and
/// once only, when the window closes or the app pauses or quits before), the running number of game overs
/// with its review check, and the ways on: replay or home.
class GameOver : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(GameOver)
    GameOver();

    /// Fills the window before it is shown.
    void SetGameData(GameOverReason reason, int score, int _totalLinesCompleted, GameMode gameMode);
    /// Computes the reward and schedules its credit 1 s later.
    void ProgressGameReward();
    void ShowRewardAnimation();
    void TryShowingInterstitial();
    void CheckForReview();
    void OnHomeButtonPressed();
    void OnReplayButtonPressed();
    void OnContinueButtonPressed();
    Engine::Routine ReplayGame();

    Engine::Ref<Engine::Text> txtGameOveTitle;
    Engine::Ref<Engine::Text> txtScore;
    Engine::Ref<Engine::Text> txtBestScore;
    Engine::Ref<Engine::SceneObject> rewardPanel;
    Engine::Ref<Engine::Text> txtReward;
    Engine::Ref<Engine::SceneObject> gemImage;
    Engine::Ref<Engine::SceneObject> rewardAnimation;
    Engine::Ref<Engine::SceneObject> highScoreParticle;
    int rewardAmount = 0;
    int totalLinesCompleted = 0;
    int gameOverId = 0;

    static constexpr const char* kGameOverIdKey = "gameOverId";
    static constexpr const char* kRewardOperation = "ShowRewardAnimation";

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// Credits a reward still waiting for its second, without the animation.
    void CreditPendingReward();
    GameMode gameMode_ = GameMode::Classic;
};

}  // namespace Tilvane
