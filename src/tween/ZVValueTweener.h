#pragma once
#include <variant>

#include "src/tween/ZVTweenBehaviour.h"
#include "src/tween/ZVTweenChain.h"

namespace Tilvane::UITween {

/// A transform tween over values of type V (float, Engine::Vector2 or Engine::Vector3), interpolated
/// `fromValue + (toValue - fromValue) * t` per component without clamping.
template <class Derived, class V>
class ZVValueTweener : public ZVTweenChain<Derived, ZVTweenBehaviour> {
public:
    using Value = ZVTweenBehaviour::Value;

    V fromValue{};
    V toValue{};

    Value GetValue(float t) const override { return fromValue + (toValue - fromValue) * t; }
    void SetValues(const Value& _fromValue, const Value& _toValue) override {
        const V* from = std::get_if<V>(&_fromValue);
        const V* to = std::get_if<V>(&_toValue);
        if (!from || !to) return;
        fromValue = *from;
        toValue = *to;
    }
    Value GetStartPoint() const override { return fromValue; }
    Value GetEndPoint() const override { return toValue; }
};

}  // namespace Tilvane::UITween
