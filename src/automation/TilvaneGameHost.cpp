#include "src/automation/TilvaneGameHost.h"

#include "engine/backend/headless/LineSource.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalLeaderboardService.h"
#include "src/automation/AdCommand.h"
#include "src/automation/Autoplayer.h"
#include "src/automation/DragCommand.h"
#include "src/automation/GameStateDump.h"
#include "src/automation/ScreenStateDump.h"
#include "src/leaderboard/PlayModeState.h"
#include "src/scene/TilvaneScene.h"
#include "src/ui/UIController.h"

namespace Tilvane {

TilvaneGameHost::TilvaneGameHost()
    : ads_(std::make_unique<Engine::LocalAdNetwork>()),
      leaderboard_(std::make_unique<Engine::LocalLeaderboardService>()) {}

TilvaneGameHost::~TilvaneGameHost() {
    if (Engine::AdNetwork::Current() == ads_.get()) Engine::AdNetwork::SetCurrent(nullptr);
    if (Engine::LeaderboardService::Current() == leaderboard_.get()) Engine::LeaderboardService::SetCurrent(nullptr);
}

std::vector<std::string> TilvaneGameHost::ModeNames() {
    std::vector<std::string> names;
    for (GameMode mode :
         {GameMode::Tutorial, GameMode::Classic, GameMode::Timed, GameMode::Blast, GameMode::Advance})
        names.push_back(GameModeName(mode));
    return names;
}

std::string TilvaneGameHost::Build(Engine::Scene& scene, Engine::CommandRegistry& commands,
                                   Engine::DumpRegistry& dump, const std::optional<std::string>& mode) {
    // Without a mode the game opens on the home screen, as a player's launch does.
    std::optional<GameMode> entered;
    if (autoplayer_) {
        entered = autoplayer_->Mode();
        // The tutorial is a script, not a game to win: there is nothing for the bot to play.
        if (*entered == GameMode::Tutorial) return "--autoplay plays the game's modes, not the tutorial";
    } else if (mode) {
        entered = ParseGameMode(*mode);
        if (!entered) return "unknown mode \"" + *mode + "\"";
    }

    Engine::AdNetwork::SetCurrent(ads_.get());
    Engine::LeaderboardService::SetCurrent(leaderboard_.get());
    // A launch is a new start of the app: its automatic sign-in has not run yet.
    PlayModeState::authenticated = false;
    std::string error = TilvaneScene::Build(scene);
    if (!error.empty()) return error;
    DragCommand::Register(commands);
    ScreenStateDump::Register(dump);
    GameStateDump::Register(dump);
    AdCommand::Register(commands, dump, *ads_);
    if (autoplayer_) {
        // The bot starts on the home screen as a player does and chooses its mode on the mode window; like
        // a run that asks for a mode, it meets no launch popup and no tutorial.
        UIController::holdLaunchPopups = UIController::holdTutorial = true;
        autoplayer_->Register(commands);
        return {};
    }
    if (entered && !TilvaneScene::EnterGame(*entered))
        return "the " + GameModeName(*entered) + " game could not be started";
    return {};
}

std::unique_ptr<Engine::LineSource> TilvaneGameHost::CreateAutoplay(int games, const std::string& mode) {
    std::optional<GameMode> parsed = ParseGameMode(mode);
    if (!parsed || games < 1) return nullptr;
    autoplayer_ = std::make_shared<Autoplayer>(games, *parsed);
    return Autoplayer::CreateLineSource(autoplayer_);
}

}  // namespace Tilvane
