#pragma once
#include <string>

#include "src/game/GameMode.h"

namespace Engine {
class Scene;
}

namespace Tilvane {

/// The authored scene of the game: the UI canvas (scaled from the 1080 × 1920 reference, portrait), the
/// managers, and every screen with its objects, built in code into a scene that already holds the main
/// camera and is served by the pointer dispatcher.
class TilvaneScene {
public:
    /// Builds the scene. Returns "" or, when a required asset is missing or broken, the one message that
    /// names the file and the fault (the game cannot start then).
    static std::string Build(Engine::Scene& scene);

    /// Enters a game of `mode` the way the home screen's button does. False when the scene has no game
    /// screen or the game controller refuses to start.
    static bool EnterGame(GameMode mode);

    /// The mode a launch plays when it does not ask for one.
    static constexpr GameMode kLaunchMode = GameMode::Classic;
};

}  // namespace Tilvane
