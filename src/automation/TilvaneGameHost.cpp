#include "src/automation/TilvaneGameHost.h"

#include "engine/backend/headless/LineSource.h"
#include "src/automation/Autoplayer.h"
#include "src/automation/DragCommand.h"
#include "src/automation/GameStateDump.h"
#include "src/scene/TilvaneScene.h"

namespace Tilvane {

std::vector<std::string> TilvaneGameHost::ModeNames() {
    std::vector<std::string> names;
    for (GameMode mode :
         {GameMode::Tutorial, GameMode::Classic, GameMode::Timed, GameMode::Blast, GameMode::Advance})
        names.push_back(GameModeName(mode));
    return names;
}

std::string TilvaneGameHost::Build(Engine::Scene& scene, Engine::CommandRegistry& commands,
                                   Engine::DumpRegistry& dump, const std::optional<std::string>& mode) {
    GameMode entered = TilvaneScene::kLaunchMode;
    if (autoplayer_) {
        entered = autoplayer_->Mode();
    } else if (mode) {
        std::optional<GameMode> parsed = ParseGameMode(*mode);
        if (!parsed) return "unknown mode \"" + *mode + "\"";
        entered = *parsed;
    }

    std::string error = TilvaneScene::Build(scene);
    if (!error.empty()) return error;
    DragCommand::Register(commands);
    GameStateDump::Register(dump);
    if (autoplayer_) autoplayer_->Register(commands);

    if (!TilvaneScene::EnterGame(entered))
        return "the " + GameModeName(entered) + " game could not be started";
    if (autoplayer_) autoplayer_->GameStarted();
    return {};
}

std::unique_ptr<Engine::LineSource> TilvaneGameHost::CreateAutoplay(int games, const std::string& mode) {
    std::optional<GameMode> parsed = ParseGameMode(mode);
    if (!parsed || games < 1) return nullptr;
    autoplayer_ = std::make_shared<Autoplayer>(games, *parsed);
    return Autoplayer::CreateLineSource(autoplayer_);
}

}  // namespace Tilvane
