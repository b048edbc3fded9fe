#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/backend/headless/LineSource.h"

namespace Engine {
class Scene;
class CommandRegistry;
class DumpRegistry;
class RecordingAudioOutput;
}  // namespace Engine

namespace App {

/// What the app hands the game at each launch (the first one and every scripted restart).
struct GameLaunch {
    /// The scene, already holding the main camera ("Main Camera", 10 world units high) and served by the
    /// pointer dispatcher; the game authors everything else in it.
    Engine::Scene& scene;
    const LaunchOptions& options;
    /// The automation commands of this launch, with the engine's base set already in; the game registers its
    /// own (drag, ad, ...). Headless and scripted window runs use them; they live as long as the scene.
    Engine::CommandRegistry& commands;
    /// The `dump` fields of this launch, `time` already in; the game adds its state in its order. After
    /// Build() the app closes the list with `buttons`, `sounds` and `haptics` unless the game added them
    /// (Engine::AutomationCommands::AddClosingDumpFields).
    Engine::DumpRegistry& dump;
    /// Every clip played, in either back end, for a game that reports sounds its own way.
    Engine::RecordingAudioOutput& sounds;
};

/// The seam between the app and the game. The app owns start-up (command line, data folder, preferences,
/// assets, back end) and the frame loop; a host builds the game into the scene. The app makes one host per
/// launch through CreateGameHost() and destroys it, before the scene, when that launch ends.
class GameHost {
public:
    virtual ~GameHost() = default;

    /// The names --mode accepts (compared without regard to letter case; the app passes on this spelling).
    virtual std::vector<std::string> ModeNames() const = 0;
    /// Authors the scene and, when `launch.options.mode` is set, enters that mode as the home screen's
    /// button would. Returns an empty string, or a message that refuses the launch (the app exits with 2).
    virtual std::string Build(GameLaunch& launch) = 0;
    /// The command source of --autoplay: lines that play `games` games of `mode` through real pointer events
    /// and print one JSON line per game (through commands of its own). Null when the game cannot autoplay.
    virtual std::unique_ptr<Engine::LineSource> CreateAutoplay(int games, const std::string& mode) {
        (void)games, (void)mode;
        return nullptr;
    }
};

/// The game this build runs; defined in app/GameEntry.cpp, the one place that names the game's host.
std::unique_ptr<GameHost> CreateGameHost();

}  // namespace App
