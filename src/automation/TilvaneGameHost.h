#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CommandRegistry;
class DumpRegistry;
class LineSource;
class LocalAdNetwork;
class LocalLeaderboardService;
class Scene;
}  // namespace Engine

namespace Tilvane {

class Autoplayer;

/// The game as the application launches it, one host per launch: authors the scene, enters the mode asked
/// for (Classic when none is), and serves the game's automation commands and dump fields; it also makes the
/// command source of a bot run. The application's side of the seam forwards its calls here.
class TilvaneGameHost {
public:
    TilvaneGameHost();
    /// Uninstalls the launch's platform services.
    ~TilvaneGameHost();

    /// The names a launch may ask for, spelt as the modes are named.
    static std::vector<std::string> ModeNames();

    /// Builds the game into `scene` and enters `mode` (a name from ModeNames()) or, without one, the launch
    /// mode; a bot run enters the bot's mode. Returns "" or the message that refuses the launch.
    std::string Build(Engine::Scene& scene, Engine::CommandRegistry& commands, Engine::DumpRegistry& dump,
                      const std::optional<std::string>& mode);
    /// The command source of a run that plays `games` games of `mode` by itself; null for a mode name
    /// that is not one of ModeNames() or a count below 1. Must be called before Build().
    std::unique_ptr<Engine::LineSource> CreateAutoplay(int games, const std::string& mode);

private:
    std::shared_ptr<Autoplayer> autoplayer_;
    /// This launch's ad network: local, so nothing leaves the machine.
    std::unique_ptr<Engine::LocalAdNetwork> ads_;
    /// This launch's leaderboard service, kept in the preferences file.
    std::unique_ptr<Engine::LocalLeaderboardService> leaderboard_;
};

}  // namespace Tilvane
