#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The floating "+N" of a move, shown where the finger last touched and kept inside the board.
class ScoreAnimator : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ScoreAnimator)

    /// Puts the text 1 world unit above the last touch, moved in as far as it takes for the whole
    /// animation (its rise and its swell) to stay inside `boardArea`; writes "+score" and fires "Animate".
    void Animate(int score);
    /// Where a text of `size` (world units) centred at `wanted` must go so that, grown by `swell` and
    /// lifted by `rise`, it stays inside `area`; centred on the area along an axis it cannot fit.
    static Engine::Vector2 KeepInside(Engine::Vector2 wanted, Engine::Vector2 size, float swell, float rise,
                                      Engine::Rect area);

    Engine::Ref<Engine::Text> txtAnimatingScore;
    Engine::Ref<Engine::Animator> scoereAnim;
    /// The board's panel; without it the text follows the finger wherever it is.
    Engine::Ref<Engine::RectTransform> boardArea;
    /// How far the animation lifts the text and how much it grows it at most, in this object's units.
    float riseHeight = 90;
    float maxSwell = 1.15f;
};

}  // namespace Tilvane
