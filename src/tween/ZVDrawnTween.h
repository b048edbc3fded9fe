#pragma once
#include "engine/core/Ref.h"
#include "src/tween/AnimationType.h"
#include "src/tween/ZVTweenChain.h"
#include "src/tween/ZVTweenLifecycle.h"

namespace Tilvane::UITween {

/// A tween of a drawing property of a sibling component of type Drawn (image, text label, sprite renderer,
/// group opacity control), which it finds on its own object when it is set up.
template <class Derived, class Drawn>
class ZVDrawnTween : public ZVTweenChain<Derived, ZVTweenLifecycle> {
protected:
    /// Looks the drawn thing up on this tween's own object and stores the type and the pass length.
    /// Returns the drawn thing, or null when the object has none.
    Drawn* Bind(AnimationType _animationType, float _duration) {
        drawn_ = this->template GetComponent<Drawn>();
        this->animationType = _animationType;
        this->duration = _duration;
        return drawn_.Get();
    }
    /// The drawn thing found by Bind, null when absent or destroyed since.
    Drawn* DrawnThing() const { return drawn_.Get(); }

private:
    Engine::Ref<Drawn> drawn_;
};

}  // namespace Tilvane::UITween
