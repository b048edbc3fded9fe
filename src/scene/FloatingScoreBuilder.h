#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

class ScoreAnimator;

/// The floating "+N" of a move: an object the score animator puts above the finger, and a label on it whose
/// animator rises, grows and fades out on the trigger "Animate".
class FloatingScoreBuilder {
public:
    static ScoreAnimator* Build(Engine::Scene& scene, Engine::SceneObject* screen);

    /// Seconds the "+N" stays on screen.
    static constexpr float kShowSeconds = 0.9f;
};

}  // namespace Tilvane
