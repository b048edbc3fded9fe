#pragma once
#include <utility>

#include "src/tween/ZVDrawnTween.h"

namespace Tilvane::UITween {

/// A tween of one float drawing property of a sibling component of type Drawn (an opacity or a fill),
/// interpolated `fromValue + (toValue - fromValue) * t` without clamping. Members supply the write.
template <class Derived, class Drawn>
class ZVFloatPropertyTween : public ZVDrawnTween<Derived, Drawn> {
public:
    float fromValue = 0;
    float toValue = 1;

    void SetTweenParams(float _fromValue, float _toValue) {
        fromValue = _fromValue;
        toValue = _toValue;
    }
    /// Looks the drawn thing up on this tween's own object and stores the values and the pass length.
    void SetTweenParams(AnimationType _animationType, float _fromValue, float _toValue, float _duration) {
        if (Drawn* d = this->Bind(_animationType, _duration)) CaptureDefaults(*d);
        SetTweenParams(_fromValue, _toValue);
    }

    float GetValue(float t) const { return fromValue + (toValue - fromValue) * t; }
    /// Writes one value into the drawn thing (nothing when it is absent).
    void SetValue(float value) {
        if (Drawn* d = this->DrawnThing()) Write(*d, value);
    }

protected:
    virtual void CaptureDefaults(const Drawn& /*drawn*/) {}
    virtual void Write(Drawn& drawn, float value) = 0;

    void UpdateAnimation() override { SetValue(GetValue(this->GetLerpT(this->elapsedTime))); }
    void SwapEndPoints() override { std::swap(fromValue, toValue); }
};

}  // namespace Tilvane::UITween
