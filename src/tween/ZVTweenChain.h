#pragma once
#include <functional>
#include <utility>

#include "engine/anim/AnimationCurve.h"
#include "src/tween/Ease.h"
#include "src/tween/LoopType.h"

namespace Tilvane::UITween {

/// The chainable settings of a tween, each returning the tween as its own type so that calls can follow
/// an entry point: `ZVTweenManager::LocalScale(t, a, b, 0.3f)->SetEase(Ease::Linear)->OnComplete(done)`.
/// `Derived` may declare its own `static int StoredLoopCount(int, LoopType)` to store loop counts otherwise.
template <class Derived, class Base>
class ZVTweenChain : public Base {
public:
    Derived* SetDelay(float _delay) {
        this->delay = _delay;
        return Self();
    }
    Derived* SetEase(Ease ease) {
        this->easeType = ease;
        return Self();
    }
    Derived* SetLoop(int _loopCount, LoopType _loopType) {
        this->loopType = _loopType;
        this->loopCount = Derived::StoredLoopCount(_loopCount, _loopType);
        return Self();
    }
    /// Eases with this curve (the ease becomes `Custom`).
    Derived* SetAnimation(Engine::AnimationCurve curve) {
        this->animationCurve = std::move(curve);
        this->easeType = Ease::Custom;
        return Self();
    }
    /// Replaces any earlier completion callback.
    Derived* OnComplete(std::function<void()> onComplete) {
        this->OnCompleteDeletegate = std::move(onComplete);
        return Self();
    }
    Derived* OnLoopComplete(std::function<void(int)> onLoopComplete) {
        this->OnLoopCompleteDelegate = std::move(onLoopComplete);
        return Self();
    }

    static int StoredLoopCount(int count, LoopType /*type*/) { return count; }

private:
    Derived* Self() { return static_cast<Derived*>(this); }
};

}  // namespace Tilvane::UITween
