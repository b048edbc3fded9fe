#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

class GamePlay;

/// The board of the game screen: the dark rounded panel (kept fitted to the running board), the board object
/// with the board rules and the board generator, the root the cells are laid out on, and the two templates
/// the board copies — the game's cell and bomb templates (GameScreenBuilder).
class GameBoardBuilder {
public:
    /// The board rules, wired to the generator and the bomb template; templates go under `templates`.
    static GamePlay* Build(Engine::Scene& scene, Engine::SceneObject* screen, Engine::SceneObject* templates);
};

}  // namespace Tilvane
