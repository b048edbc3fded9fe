#pragma once

namespace Engine {
class Scene;
class SceneObject;
class Text;
}  // namespace Engine

namespace Tilvane {

class TimeModeProgresssBar;

/// The top of the game screen: the pause button, the best score, the score, the gems pill and the clock bar
/// of the timed mode (hidden until a timed game shows it).
class GameHeaderBuilder {
public:
    struct Parts {
        Engine::Text* txtScore = nullptr;
        Engine::Text* txtBestScore = nullptr;
        TimeModeProgresssBar* timer = nullptr;
    };

    static Parts Build(Engine::Scene& scene, Engine::SceneObject* screen);

private:
    static void BuildPauseButton(Engine::Scene& scene, Engine::SceneObject* screen);
    static void BuildGemsPill(Engine::Scene& scene, Engine::SceneObject* screen);
    static TimeModeProgresssBar* BuildTimer(Engine::Scene& scene, Engine::SceneObject* screen);
};

}  // namespace Tilvane
