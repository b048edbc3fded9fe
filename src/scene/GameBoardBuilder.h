#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

class GamePlay;

/// The board of the game screen: the dark rounded panel, the board object with the board rules and the board
/// generator, the root the cells are laid out on, and the two templates the board copies — a cell (its
/// background, hit area, piece image and `Block`) and a bomb (its counter label and ring effect).
class GameBoardBuilder {
public:
    /// The board rules, wired to the generator and the bomb template; templates go under `templates`.
    static GamePlay* Build(Engine::Scene& scene, Engine::SceneObject* screen, Engine::SceneObject* templates);

    /// The theme tag of the empty-cell sprite.
    static constexpr const char* kEmptyCellTag = "EmptyCell";

private:
    static Engine::SceneObject* BuildBlockTemplate(Engine::Scene& scene, Engine::SceneObject* templates);
    static Engine::SceneObject* BuildBombTemplate(Engine::Scene& scene, Engine::SceneObject* templates);
};

}  // namespace Tilvane
