#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

class GamePlayUI;

/// The game screen of the authored scene, built under the canvas and wired: the background, the header
/// (pause button, best score, score, gems, timed-mode clock), the board panel with the board and its cell
/// and bomb templates, the tray of three slots, the mode's name and the floating "+N" score text. The
/// screen's object carries the game controller `GamePlayUI` and the `ScoreManager`.
class GameScreen {
public:
    /// The screen object is named "GameScreen"; returns its controller.
    static GamePlayUI* Build(Engine::Scene& scene, Engine::SceneObject* canvas);

private:
    static void BuildModeLabel(Engine::Scene& scene, Engine::SceneObject* screen);
};

}  // namespace Tilvane
