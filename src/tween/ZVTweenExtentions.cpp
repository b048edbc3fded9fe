/*
 * Starts tweens from a property's present value and controls the tweens already on an object. The
 * transform calls go through FromCurrent, which reads the start with
 * ZVTweenBehaviour::CurrentValue and hands it to the matching ZVTweenManager entry point. The
 * opacity, colour and fill calls forward to the manager without reading anything here. Pause and
 * Resume reach components by operation name, while StopAll finds tweens by their base type and
 * calls them directly.
 */
#include "src/tween/ZVTweenExtentions.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/tween/ZVTweenBehaviour.h"

namespace Tilvane::UITween {
namespace {

using A = AnimationType;
using Engine::Vector2;
using Engine::Vector3;

// Gives false for a null target or one without an object. The component count is read again on
// each pass, so the loop bound follows a list that grows while operations run.
bool SendToEveryComponent(Engine::Component* target, const std::string& request) {
    Engine::SceneObject* object = target ? target->GetSceneObject() : nullptr;
    if (!object) return false;
    bool received = false;
    // By index: an operation may add components to the object.
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Engine::Component* c = object->ComponentAt(i);
        // The order matters: null and destruction are tested before RunOperation, so a component
        // already due for destruction does not run the request. One component that accepts it is
        // enough for true.
        if (c && !c->IsDestroyRequested() && c->RunOperation(request)) received = true;
    }
    return received;
}

// The manager's entry point from the value the property has now, read where the tween writes it.
template <class Tween, class Target, class V>
Tween* FromCurrent(Tween* (*entry)(Target*, V, V, float), AnimationType type, Target* target, V endValue,
                   float time) {
    // A null target must be caught before it is dereferenced for CurrentValue. Callers that chain
    // settings onto the result have to expect null as well.
    if (!target) return nullptr;
    const std::optional<ZVTweenBehaviour::Value> now = ZVTweenBehaviour::CurrentValue(*target, type);
    // Points into `now`, and is null when the property has no value or one of another kind than V;
    // then no tween is created. With LocalScaleX at 0.5 and an end value of 1, the entry point
    // receives 0.5 and 1.
    const V* fromValue = now ? std::get_if<V>(&*now) : nullptr;
    return fromValue ? entry(target, *fromValue, endValue, time) : nullptr;
}

}  // namespace

// The entry point and the animation type must name the same property. The compiler checks only the
// value and target types, so pairing AnchorX with A::AnchorY would build and start from the wrong
// axis.
ZVFloatTweener* ZVTweenExtentions::AnchorX(Engine::RectTransform* rectT, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::AnchorX, A::AnchorX, rectT, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::AnchorY(Engine::RectTransform* rectT, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::AnchorY, A::AnchorY, rectT, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::AnchorZ(Engine::RectTransform* rectT, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::AnchorZ, A::AnchorZ, rectT, endValue, time);
}
// Only x and y of the anchored position form the start value; use AnchoredPosition3D to tween
// depth too.
ZVVector2Tweener* ZVTweenExtentions::AnchoredPosition(Engine::RectTransform* rectT, Vector2 endValue,
                                                      float time) {
    return FromCurrent(&ZVTweenManager::AnchoredPosition, A::AnchoredPosition, rectT, endValue, time);
}
ZVVector3Tweener* ZVTweenExtentions::AnchoredPosition3D(Engine::RectTransform* rectT, Vector3 endValue,
                                                        float time) {
    return FromCurrent(&ZVTweenManager::AnchoredPosition3D, A::AnchoredPosition3D, rectT, endValue, time);
}

// The start is read once, during this call. A delay set on the returned tween does not make it
// read the position again.
ZVFloatTweener* ZVTweenExtentions::PositionX(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::PositionX, A::PositionX, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::PositionY(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::PositionY, A::PositionY, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::PositionZ(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::PositionZ, A::PositionZ, transform, endValue, time);
}
ZVVector3Tweener* ZVTweenExtentions::Position(Engine::Transform* transform, Vector3 endValue, float time) {
    return FromCurrent(&ZVTweenManager::Position, A::Position, transform, endValue, time);
}

// Takes a single component as the start: a local position of (4, 5, 6) passes 4 on.
ZVFloatTweener* ZVTweenExtentions::LocalPositionX(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::LocalPositionX, A::LocalPositionX, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::LocalPositionY(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::LocalPositionY, A::LocalPositionY, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::LocalPositionZ(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::LocalPositionZ, A::LocalPositionZ, transform, endValue, time);
}
ZVVector3Tweener* ZVTweenExtentions::LocalPosition(Engine::Transform* transform, Vector3 endValue,
                                                   float time) {
    return FromCurrent(&ZVTweenManager::LocalPosition, A::LocalPosition, transform, endValue, time);
}

// Angles are passed on as plain numbers and no shorter way round is chosen here: at 350 degrees
// with an end value of 10, the entry point gets 350 and 10.
ZVFloatTweener* ZVTweenExtentions::LocalRotationToX(Engine::Transform* transform, float endValue,
                                                    float time) {
    return FromCurrent(&ZVTweenManager::LocalRotationToX, A::LocalRotationToX, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::LocalRotationToY(Engine::Transform* transform, float endValue,
                                                    float time) {
    return FromCurrent(&ZVTweenManager::LocalRotationToY, A::LocalRotationToY, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::LocalRotationToZ(Engine::Transform* transform, float endValue,
                                                    float time) {
    return FromCurrent(&ZVTweenManager::LocalRotationToZ, A::LocalRotationToZ, transform, endValue, time);
}
ZVVector3Tweener* ZVTweenExtentions::LocalRotationTo(Engine::Transform* transform, Vector3 endValue,
                                                     float time) {
    return FromCurrent(&ZVTweenManager::LocalRotationTo, A::LocalRotationTo, transform, endValue, time);
}

ZVFloatTweener* ZVTweenExtentions::LocalScaleX(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::LocalScaleX, A::LocalScaleX, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::LocalScaleY(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::LocalScaleY, A::LocalScaleY, transform, endValue, time);
}
ZVFloatTweener* ZVTweenExtentions::LocalScaleZ(Engine::Transform* transform, float endValue, float time) {
    return FromCurrent(&ZVTweenManager::LocalScaleZ, A::LocalScaleZ, transform, endValue, time);
}
ZVVector3Tweener* ZVTweenExtentions::LocalScale(Engine::Transform* transform, Vector3 endValue, float time) {
    return FromCurrent(&ZVTweenManager::LocalScale, A::LocalScale, transform, endValue, time);
}

// The drawing calls neither test the target nor read a start value; both are left to the manager.
// The type of the target selects the overload and with it the tween class returned.
ZVSpriteAlpha* ZVTweenExtentions::SetAlpha(Engine::SpriteRenderer* spriteR, float endValue, float time) {
    return ZVTweenManager::SetAlpha(spriteR, endValue, time);
}
ZVImageAlpha* ZVTweenExtentions::SetAlpha(Engine::Image* image, float endValue, float time) {
    return ZVTweenManager::SetAlpha(image, endValue, time);
}
ZVTextAlpha* ZVTweenExtentions::SetAlpha(Engine::Text* txt, float endValue, float time) {
    return ZVTweenManager::SetAlpha(txt, endValue, time);
}
// The group tween does not start while its object is inactive itself, so do not rely on its
// completion callback in that case.
ZVCanvasGroupAlpha* ZVTweenExtentions::SetAlpha(Engine::CanvasGroup* canvasGroup, float endValue,
                                                float time) {
    return ZVTweenManager::SetAlpha(canvasGroup, endValue, time);
}
// A colour tween writes the whole colour, so the alpha of `endValue` is a target too; pass the
// present alpha to keep the opacity.
ZVSpriteColor* ZVTweenExtentions::SetColor(Engine::SpriteRenderer* spriteR, Engine::Color endValue,
                                           float time) {
    return ZVTweenManager::SetColor(spriteR, endValue, time);
}
ZVImageColor* ZVTweenExtentions::SetColor(Engine::Image* image, Engine::Color endValue, float time) {
    return ZVTweenManager::SetColor(image, endValue, time);
}
ZVTextColor* ZVTweenExtentions::SetColor(Engine::Text* text, Engine::Color endValue, float time) {
    return ZVTweenManager::SetColor(text, endValue, time);
}
// Values are clamped only when written, so an end value above 1 fills the image early: a blend
// from 0 to 1.5 is full at parameter 2/3 and stays there. Like the group opacity tween, it does
// not start on an object that is inactive itself.
ZVImageFillAmount* ZVTweenExtentions::FillAmount(Engine::Image* image, float endValue, float time) {
    return ZVTweenManager::FillAmount(image, endValue, time);
}

// The target only serves to find its object, so passing the transform or the image of one object
// has the same effect. The string must match the operation name that components answer to.
bool ZVTweenExtentions::Pause(Engine::Component* target) { return SendToEveryComponent(target, "Pause"); }
bool ZVTweenExtentions::Resume(Engine::Component* target) { return SendToEveryComponent(target, "Resume"); }

bool ZVTweenExtentions::StopAll(Engine::SceneObject* target) {
    if (!target) return false;
    // The tweens are gathered into a local list before the first Stop, so the loop does not depend
    // on the object's own component list. The result also comes from this list and tells what was
    // found, not what remains.
    const std::vector<ZVTweenLifecycle*> tweens = target->GetComponents<ZVTweenLifecycle>();
    for (ZVTweenLifecycle* tween : tweens) tween->Stop();
    return !tweens.empty();
}

}  // namespace Tilvane::UITween
