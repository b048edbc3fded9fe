#pragma once
#include <utility>

#include "engine/core/Ref.h"
#include "src/tween/ZVTweenChain.h"
#include "src/tween/ZVTweenLifecycle.h"

namespace Tilvane::UITween {

/// A tween of one float drawing property of a sibling component of type Drawn (an opacity or a fill),
/// interpolated `fromValue + (toValue - fromValue) * t` without clamping. Members supply the write.
template <class Derived, class Drawn>
class ZVFloatPropertyTween : public ZVTweenChain<Derived, ZVTweenLifecycle> {
public:
    float fromValue = 0;
    float toValue = 1;

    void SetTweenParams(float _fromValue, float _toValue) {
        fromValue = _fromValue;
        toValue = _toValue;
    }
    /// Looks the drawn thing up on this tween's own object and stores the values and the pass length.
    void SetTweenParams(AnimationType _animationType, float _fromValue, float _toValue, float _duration) {
        drawn_ = this->template GetComponent<Drawn>();
        if (Drawn* d = drawn_.Get()) CaptureDefaults(*d);
        this->animationType = _animationType;
        SetTweenParams(_fromValue, _toValue);
        this->duration = _duration;
    }

    float GetValue(float t) const { return fromValue + (toValue - fromValue) * t; }
    /// Writes one value into the drawn thing (nothing when it is absent).
    void SetValue(float value) {
        if (Drawn* d = drawn_.Get()) Write(*d, value);
    }

protected:
    virtual void CaptureDefaults(const Drawn& /*drawn*/) {}
    virtual void Write(Drawn& drawn, float value) = 0;

    void UpdateAnimation() override { SetValue(GetValue(this->GetLerpT(this->elapsedTime))); }
    void SwapEndPoints() override { std::swap(fromValue, toValue); }

private:
    Engine::Ref<Drawn> drawn_;
};

}  // namespace Tilvane::UITween
