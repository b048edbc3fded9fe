#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "src/game/GameMode.h"

namespace Engine {
class SceneObject;
}

/// Signs the player in to the leaderboard service, reports the best score and opens the service's
/// leaderboard view. Signing in happens on demand the first time ("INSTALLED" is stored once it has
/// worked) and then by itself half a second after each start of the app.
class GPGDemo : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(GPGDemo)

    /// Reports the stored best score of the mode played last (Classic before any game), then shows the
    /// leaderboard. A press while that is under way is ignored.
    void ShowLeaderboardUI();
    /// Reports `score`, then shows the leaderboard.
    void OnShowLeaderBoard(int score);
    void LogIn();
    void InitPlayServices();
    /// Reports `score` if the player is signed in.
    void OnAddScoreToLeaderBoard(int score);
    void OnLogOut();

    /// The mode whose score the last report was for (the leaderboard view opens on it).
    GameMode ReportedMode() const { return reportedMode_; }

    /// The one live GPGDemo, or null.
    static GPGDemo* Instance() { return instance_.Get(); }

    int installedPlayService = 0;
    /// The windows that draw the local service's sign-in question and leaderboard view.
    Engine::Ref<Engine::SceneObject> signInScreen;
    Engine::Ref<Engine::SceneObject> leaderboardScreen;

    static constexpr const char* kInstalled = "INSTALLED";
    static constexpr const char* kShowRoutine = "ShowLeaderboard";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine AutoSignIn();
    Engine::Routine ShowRoutine(int score);
    void ConnectPresenter();
    bool gamePlayed_ = false;
    GameMode reportedMode_ = GameMode::Classic;
    Engine::Subscription gameStarted_;
    static inline Engine::Ref<GPGDemo> instance_;
};
