/*
 * Takes the player from a request to the open leaderboard: sign in if needed, report a score, show
 * the view. ShowRoutine runs those steps with waits between them, under the single name
 * kShowRoutine so that requests do not overlap. A local service, when installed, calls back
 * through the presenter from ConnectPresenter to open its windows. reportedMode_ links the two
 * sides: it tags the reported score, and LeaderboardScreen opens on it.
 */
#include "src/leaderboard/GPGDemo.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/LocalLeaderboardService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/game/GamePlayUI.h"
#include "src/leaderboard/GPGSIds.h"
#include "src/leaderboard/LeaderboardScreen.h"
#include "src/leaderboard/PlayModeState.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/UIExtentions.h"

namespace {

Engine::LeaderboardService* Service() { return Engine::LeaderboardService::Current(); }

// True also means the service is not null, which lets callers use Service() directly after the
// check.
bool Authenticated() {
    Engine::LeaderboardService* service = Service();
    return service && service->IsAuthenticated();
}

}  // namespace

// A second copy destroys its scene object and returns before ConnectPresenter, so the presenter
// stays with the first.
void GPGDemo::Awake() {
    if (instance_ && instance_.Get() != this) {
        if (Engine::SceneObject* object = GetSceneObject()) object->GetScene()->Destroy(object);
        return;
    }
    instance_ = this;
    ConnectPresenter();
}

void GPGDemo::OnDestroy() {
    // A duplicate being destroyed must not clear the presenter that the live instance set.
    if (instance_.Get() != this) return;
    if (auto* local = Engine::LocalLeaderboardService::Installed()) local->SetPresenter({});
}

void GPGDemo::ConnectPresenter() {
    auto* local = Engine::LocalLeaderboardService::Installed();
    if (!local) return;
    Engine::Ref<GPGDemo> self(this);
    local->SetPresenter({[self](const std::string&) {
                             if (self && self->signInScreen)
                                 Tilvane::UIExtentions::Activate(self->signInScreen.Get(), true);
                         },
                         [self](const std::string&) {
                             if (!self || !self->leaderboardScreen) return;
                             Engine::SceneObject* window = self->leaderboardScreen.Get();
                             // Opening the window runs LeaderboardScreen::OnEnable, which picks
                             // the reported mode; a window already open only refreshes and stays
                             // on its chosen tab.
                             if (!window->ActiveSelf())
                                 Tilvane::UIExtentions::Activate(window, true);
                             else if (auto* view = window->GetComponent<Tilvane::LeaderboardScreen>())
                                 view->Refresh();
                         }});
}

void GPGDemo::OnEnable() {
    gameStarted_ =
        Tilvane::GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode) { gamePlayed_ = true; });
}

void GPGDemo::OnDisable() { gameStarted_.Reset(); }

void GPGDemo::Start() {
    installedPlayService = Engine::PlayerPrefs::GetInt(kInstalled, 0);
    // The flag is static, so a GPGDemo started later in the same run does not sign in by itself
    // again.
    if (installedPlayService == 1 && !PlayModeState::authenticated) StartRoutine(AutoSignIn());
}

Engine::Routine GPGDemo::AutoSignIn() {
    co_await Engine::Seconds(0.5);
    InitPlayServices();
    PlayModeState::authenticated = true;
}

void GPGDemo::ShowLeaderboardUI() {
    if (IsRoutineRunning(kShowRoutine)) return;
    // Before any game the controller's mode is only its creation value: the leaderboard then shows Classic.
    Tilvane::GamePlayUI* game = gamePlayed_ ? Tilvane::GamePlayUI::Instance() : nullptr;
    reportedMode_ = game ? game->currentGameMode : GameMode::Classic;
    Tilvane::ProfileManager* profile = Tilvane::ProfileManager::Instance();
    StartRoutine(kShowRoutine, ShowRoutine(profile ? profile->GetBestScore(reportedMode_) : 0));
}

void GPGDemo::OnShowLeaderBoard(int score) {
    if (!IsRoutineRunning(kShowRoutine)) StartRoutine(kShowRoutine, ShowRoutine(score));
}

Engine::Routine GPGDemo::ShowRoutine(int score) {
    if (!PlayModeState::authenticated) {
        InitPlayServices();
        co_await Engine::Seconds(0.5);
    }
    if (!Authenticated()) {
        LogIn();
        co_await Engine::Seconds(0.5);
    }
    // The local service asks the player; the view follows the answer rather than a fixed wait.
    for (auto* local = Engine::LocalLeaderboardService::Installed(); local && local->SignInPending();)
        co_await Engine::NextFrame();
    // With both half-second waits taken, the report comes at least 0.5 + 0.5 + 1.0 = 2 seconds
    // after the request, plus the time the player takes to answer.
    co_await Engine::Seconds(1.0);
    OnAddScoreToLeaderBoard(score);
    // Checked again because the player may have declined: then no score is sent and no view opens.
    if (Authenticated()) Service()->ShowLeaderboard(GPGSIds::leaderboard_top_player);
}

void GPGDemo::InitPlayServices() {
    if (Engine::LeaderboardService* service = Service()) service->Activate();
    LogIn();
}

void GPGDemo::LogIn() {
    Engine::LeaderboardService* service = Service();
    if (!service) return Engine::DebugLog::Log("Login failed");
    service->Authenticate([](bool success) {
        if (!success) return Engine::DebugLog::Log("Login failed");
        Engine::DebugLog::Log("Login Sucess");
        // Stored only on success; the next Start reads 1 and signs in without being asked.
        Engine::PlayerPrefs::SetInt(kInstalled, 1);
    });
}

void GPGDemo::OnAddScoreToLeaderBoard(int score) {
    // A score that arrives while signed out is dropped, not kept for later.
    if (!Authenticated()) return;
    Service()->ReportScore(
        score, GPGSIds::leaderboard_top_player, GameModeName(reportedMode_),
        [](bool success) { Engine::DebugLog::Log(success ? "Update Score Success" : "Update Score Fail"); });
}

void GPGDemo::OnLogOut() {
    if (Engine::LeaderboardService* service = Service()) service->SignOut();
}
