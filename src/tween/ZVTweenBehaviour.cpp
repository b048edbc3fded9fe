#include "src/tween/ZVTweenBehaviour.h"

#include <optional>

namespace Tilvane::UITween {
namespace {

enum class Property { Anchored, Position, LocalPosition, LocalEuler, LocalScale };
enum class Kind { Float, Vector2, Vector3 };

// Where a value of an animation type goes: the property, the kind of value and, for a float, the axis.
struct Destination {
    Property property;
    Kind kind;
    int axis = 0;
};

std::optional<Destination> DestinationOf(AnimationType type) {
    using A = AnimationType;
    switch (type) {
        case A::AnchorX:
            return Destination{Property::Anchored, Kind::Float, 0};
        case A::AnchorY:
            return Destination{Property::Anchored, Kind::Float, 1};
        case A::AnchorZ:
            return Destination{Property::Anchored, Kind::Float, 2};
        case A::AnchoredPosition:
            return Destination{Property::Anchored, Kind::Vector2};
        case A::AnchoredPosition3D:
            return Destination{Property::Anchored, Kind::Vector3};
        case A::PositionX:
            return Destination{Property::Position, Kind::Float, 0};
        case A::PositionY:
            return Destination{Property::Position, Kind::Float, 1};
        case A::PositionZ:
            return Destination{Property::Position, Kind::Float, 2};
        case A::Position:
            return Destination{Property::Position, Kind::Vector3};
        case A::LocalPositionX:
            return Destination{Property::LocalPosition, Kind::Float, 0};
        case A::LocalPositionY:
            return Destination{Property::LocalPosition, Kind::Float, 1};
        case A::LocalPositionZ:
            return Destination{Property::LocalPosition, Kind::Float, 2};
        case A::LocalPosition:
            return Destination{Property::LocalPosition, Kind::Vector3};
        case A::LocalRotationTo:
            return Destination{Property::LocalEuler, Kind::Vector3};
        case A::LocalRotationToX:
            return Destination{Property::LocalEuler, Kind::Float, 0};
        case A::LocalRotationToY:
            return Destination{Property::LocalEuler, Kind::Float, 1};
        case A::LocalRotationToZ:
        case A::RotateByZ:
            return Destination{Property::LocalEuler, Kind::Float, 2};
        case A::LocalScaleX:
            return Destination{Property::LocalScale, Kind::Float, 0};
        case A::LocalScaleY:
            return Destination{Property::LocalScale, Kind::Float, 1};
        case A::LocalScaleZ:
            return Destination{Property::LocalScale, Kind::Float, 2};
        case A::LocalScale:
            return Destination{Property::LocalScale, Kind::Vector3};
        default:
            return std::nullopt;
    }
}

Engine::Vector3 Read(const Engine::Transform& t, const Engine::RectTransform* rect, Property p) {
    switch (p) {
        case Property::Anchored:
            return rect->AnchoredPosition3D();
        case Property::Position:
            return t.Position();
        case Property::LocalPosition:
            return t.LocalPosition();
        case Property::LocalEuler:
            return t.LocalEulerAngles();
        case Property::LocalScale:
            return t.LocalScale();
    }
    return {};
}

void Write(Engine::Transform& t, Engine::RectTransform* rect, Property p, Engine::Vector3 v) {
    switch (p) {
        case Property::Anchored:
            rect->SetAnchoredPosition3D(v);
            break;
        case Property::Position:
            t.SetPosition(v);
            break;
        case Property::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case Property::LocalEuler:
            t.SetLocalEulerAngles(v);
            break;
        case Property::LocalScale:
            t.SetLocalScale(v);
            break;
    }
}

void SetAxis(Engine::Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }

}  // namespace

void ZVTweenBehaviour::SetTweenParams(AnimationType type, const Value& fromValue, const Value& toValue,
                                      float _duration) {
    thisTransform = GetTransform();
    animationType = type;
    SetValues(fromValue, toValue);
    duration = _duration;
}

void ZVTweenBehaviour::SwapEndPoints() {
    const Value start = GetStartPoint();
    const Value end = GetEndPoint();
    SetValues(end, start);
}

void ZVTweenBehaviour::SetValue(const Value& value) {
    Engine::Transform* t = thisTransform.Get();
    const std::optional<Destination> to = DestinationOf(animationType);
    if (!t || !to) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(t);
    if (to->property == Property::Anchored && !rect) return;

    Engine::Vector3 v = Read(*t, rect, to->property);
    if (const float* f = std::get_if<float>(&value); f && to->kind == Kind::Float) {
        SetAxis(v, to->axis, *f);
    } else if (const auto* v2 = std::get_if<Engine::Vector2>(&value); v2 && to->kind == Kind::Vector2) {
        v.x = v2->x;
        v.y = v2->y;
    } else if (const auto* v3 = std::get_if<Engine::Vector3>(&value); v3 && to->kind == Kind::Vector3) {
        v = *v3;
    } else {
        return;
    }
    Write(*t, rect, to->property, v);
}

}  // namespace Tilvane::UITween
