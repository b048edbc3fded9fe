#pragma once
#include <string>

#include "src/game/GameMode.h"

namespace Engine {
class ComponentTypeRegistry;
class Scene;
}  // namespace Engine

namespace Tilvane {

/// The game's scene: the window files under `assets/windows/` ("Scene" holds the canvas, the managers
/// and every window) loaded into a scene that already holds the main camera and is served by the
/// pointer dispatcher. The screen controller opens the home screen in the first frame.
class TilvaneScene {
public:
    /// Builds the scene. Returns "" or, when a required asset or window file is missing or broken, the one
    /// message that names the file and the fault (the game cannot start then).
    static std::string Build(Engine::Scene& scene);

    /// Enters a game of `mode` at launch, over the home screen and without the tutorial, as `--mode` asks;
    /// the launch popups of this run are held back. False when the scene has no game screen or the game
    /// controller refuses to start.
    static bool EnterGame(GameMode mode);

    /// Every component type the window files may name.
    static const Engine::ComponentTypeRegistry& ComponentTypes();

    static constexpr const char* kSceneFile = "Scene";
};

}  // namespace Tilvane
