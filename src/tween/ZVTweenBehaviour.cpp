/*
 * Keeps one table from animation type to transform property, value kind and axis, and uses it in
 * both directions: CurrentValue reads a property through it and SetValue writes through it.
 * SetTweenParams stores the target transform, the type and the end points. UpdateAnimation then
 * passes each interpolated value to SetValue, which writes nothing while no transform is stored.
 * Since reading and writing share the table, a start value from CurrentValue has the kind that
 * SetValue accepts for that type.
 */
#include "src/tween/ZVTweenBehaviour.h"

#include <optional>

namespace Tilvane::UITween {
namespace {

enum class Property { Anchored, Position, LocalPosition, LocalEuler, LocalScale };
enum class Kind { Float, Vector2, Vector3 };

// Where a value of an animation type goes: the property, the kind of value and, for a float, the axis.
struct Destination {
    // With Property::Anchored the transform must be a RectTransform; the table cannot check this,
    // so its users do.
    Property property;
    Kind kind;
    int axis = 0;
};

struct Route {
    AnimationType type;
    Destination to;
};

// The types not listed have no transform property.
using A = AnimationType;
// RotateByZ has the same destination as LocalRotationToZ, so its value is written as the angle
// itself, not added to the present one. A type needs a row here to be both readable and writable;
// without one, CurrentValue gives none and SetValue returns early.
constexpr Route kRoutes[] = {
    {A::AnchorX, {Property::Anchored, Kind::Float, 0}},
    {A::AnchorY, {Property::Anchored, Kind::Float, 1}},
    {A::AnchorZ, {Property::Anchored, Kind::Float, 2}},
    {A::AnchoredPosition, {Property::Anchored, Kind::Vector2}},
    {A::AnchoredPosition3D, {Property::Anchored, Kind::Vector3}},
    {A::PositionX, {Property::Position, Kind::Float, 0}},
    {A::PositionY, {Property::Position, Kind::Float, 1}},
    {A::PositionZ, {Property::Position, Kind::Float, 2}},
    {A::Position, {Property::Position, Kind::Vector3}},
    {A::LocalPositionX, {Property::LocalPosition, Kind::Float, 0}},
    {A::LocalPositionY, {Property::LocalPosition, Kind::Float, 1}},
    {A::LocalPositionZ, {Property::LocalPosition, Kind::Float, 2}},
    {A::LocalPosition, {Property::LocalPosition, Kind::Vector3}},
    {A::LocalRotationTo, {Property::LocalEuler, Kind::Vector3}},
    {A::LocalRotationToX, {Property::LocalEuler, Kind::Float, 0}},
    {A::LocalRotationToY, {Property::LocalEuler, Kind::Float, 1}},
    {A::LocalRotationToZ, {Property::LocalEuler, Kind::Float, 2}},
    {A::RotateByZ, {Property::LocalEuler, Kind::Float, 2}},
    {A::LocalScaleX, {Property::LocalScale, Kind::Float, 0}},
    {A::LocalScaleY, {Property::LocalScale, Kind::Float, 1}},
    {A::LocalScaleZ, {Property::LocalScale, Kind::Float, 2}},
    {A::LocalScale, {Property::LocalScale, Kind::Vector3}},
};

std::optional<Destination> DestinationOf(AnimationType type) {
    for (const Route& route : kRoutes) {
        if (route.type == type) return route.to;
    }
    return std::nullopt;
}

// Dereferences `rect` unchecked for Property::Anchored, so callers must first rule out a null
// `rect` for that property.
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

// Replaces all three components, so `v` must already hold the present values of the axes that are
// to stay. The precondition on `rect` is the same as for Read.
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

// Returns a reference so that one helper serves both picking an axis and replacing it; any axis
// other than 0 or 1 means z.
float& AxisOf(Engine::Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

std::optional<ZVTweenBehaviour::Value> ZVTweenBehaviour::CurrentValue(const Engine::Transform& transform,
                                                                      AnimationType type) {
    const std::optional<Destination> at = DestinationOf(type);
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform);
    // This check has to come before Read, which would otherwise dereference a null `rect` for an
    // anchor type.
    if (!at || (at->property == Property::Anchored && !rect)) return std::nullopt;
    Engine::Vector3 v = Read(transform, rect, at->property);
    switch (at->kind) {
        case Kind::Float:
            return Value{AxisOf(v, at->axis)};
        case Kind::Vector2:
            // Depth is dropped here: an anchored position of (10, 20, 5) is returned as (10, 20).
            return Value{Engine::Vector2{v.x, v.y}};
        case Kind::Vector3:
            return Value{v};
    }
    return std::nullopt;
}

void ZVTweenBehaviour::SetTweenParams(AnimationType type, const Value& fromValue, const Value& toValue,
                                      float _duration) {
    thisTransform = GetTransform();
    animationType = type;
    SetValues(fromValue, toValue);
    duration = _duration;
}

void ZVTweenBehaviour::SwapEndPoints() {
    // Both ends are copied out first, because SetValues overwrites them together: 0 to 1 becomes 1
    // to 0.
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

    // Starts from the present value so that untouched axes survive: writing 7 for PositionY at (1,
    // 2, 3) gives (1, 7, 3). Reading anew on each write also keeps changes made to the other axes
    // between steps.
    Engine::Vector3 v = Read(*t, rect, to->property);
    // The held alternative and the kind of the destination must both match; a float given for a
    // vector property falls through to the return, before Write.
    if (const float* f = std::get_if<float>(&value); f && to->kind == Kind::Float) {
        AxisOf(v, to->axis) = *f;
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
