#pragma once
#include "engine/core/Component.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The floating "+N" of a move, shown where the finger last touched.
class ScoreAnimator : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ScoreAnimator)

    /// Puts the text 1 world unit above the last touch, writes "+score" and fires "Animate".
    void Animate(int score);

    Engine::Ref<Engine::Text> txtAnimatingScore;
    Engine::Ref<Engine::Animator> scoereAnim;
};

}  // namespace Tilvane
