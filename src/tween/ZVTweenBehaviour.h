#pragma once
#include <optional>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/tween/ZVTweenLifecycle.h"

namespace Tilvane::UITween {

/// A tween of one transform or layout property (see AnimationType) with a float, 2-vector or 3-vector
/// value. The value tweeners (ZVFloatTweener, ZVVector2Tweener, ZVVector3Tweener) supply the values.
class ZVTweenBehaviour : public ZVTweenLifecycle {
public:
    /// A tagged value of the kind the tweener works with.
    using Value = std::variant<float, Engine::Vector2, Engine::Vector3>;

    /// The transform of the object the tween is on.
    Engine::Ref<Engine::Transform> thisTransform;

    /// The value at eased parameter `t` (not clamped: a curve beyond [0, 1] overshoots).
    virtual Value GetValue(float t) const = 0;
    /// Stores the start and end values; values of another kind than the tweener's are ignored.
    virtual void SetValues(const Value& fromValue, const Value& toValue) = 0;
    virtual Value GetStartPoint() const = 0;
    virtual Value GetEndPoint() const = 0;

    void SetTweenParams(const Value& fromValue, const Value& toValue) { SetValues(fromValue, toValue); }
    /// Targets this object's own transform with the property, values and pass length.
    void SetTweenParams(AnimationType type, const Value& fromValue, const Value& toValue, float _duration);

    /// The value the property `type` names has now on `transform`, of the kind that type tweens (angles as
    /// the local Euler angles in degrees); none for an anchor type on a plain transform and for the types
    /// without a transform property.
    static std::optional<Value> CurrentValue(const Engine::Transform& transform, AnimationType type);

    /// Writes `value` into the property `animationType` names. Angles are written as Euler angles,
    /// component by component; a value of the wrong kind, an anchor type on a plain transform and the
    /// types without a transform property write nothing.
    void SetValue(const Value& value);

protected:
    void UpdateAnimation() override { SetValue(GetValue(GetLerpT(elapsedTime))); }
    void SwapEndPoints() override;
    void RepeatPass() override { SetValues(GetStartPoint(), GetEndPoint()); }
};

}  // namespace Tilvane::UITween
