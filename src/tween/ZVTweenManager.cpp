/*
 * Creates tween components for positions, rotations, scales, colours, alphas and fill amounts, all
 * through one template, Begin. Each public method picks the component type and an AnimationType
 * and hands over the target, both end values and the length. The transform methods take the start
 * value from the caller, while the drawing methods read it from the target when called. After that
 * the tween drives itself through its own Update; no list of running tweens is kept here.
 */
#include "src/tween/ZVTweenManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace Tilvane::UITween {
namespace {

// Adds the tween to the target's object, sets it up and schedules its start.
template <class Tween, class From, class To>
Tween* Begin(Engine::Component* target, AnimationType type, From fromValue, To toValue, float duration) {
    // A null target and a target that belongs to no object end the same way: null comes back
    // before anything is added, so callers that chain settings must be ready for it.
    Engine::SceneObject* object = target ? target->GetSceneObject() : nullptr;
    if (!object) return nullptr;
    auto* tween = object->AddComponent<Tween>();
    // The end values must be in place before the start is scheduled, since the steps work from
    // them. With a duration of 0, GetLerpT computes from t = 1 and the first step already ends the
    // pass.
    tween->SetTweenParams(type, fromValue, toValue, duration);
    // Play only schedules: isPlaying turns true at the end of the frame at the earliest, which
    // leaves the caller time to set delay, easeType or loopCount. With delay = 0.5 an Invoke sets
    // it half a second later still. When MayStart refuses, the component has been added all the
    // same and is still returned.
    tween->Play();
    // The component removes itself once its passes are done or Stop is called, so the pointer must
    // not be used after that. OnCompleteDeletegate tells of a normal end, but Stop does not call
    // it.
    return tween;
}

}  // namespace

using A = AnimationType;
using Engine::Vector2;
using Engine::Vector3;

// A null rectT needs no check here, because Begin tests it before use. Tweens for different axes
// are separate components, each with its own elapsed time, so they can run side by side with
// different lengths.
ZVFloatTweener* ZVTweenManager::AnchorX(Engine::RectTransform* rectT, float fromValue, float toValue,
                                        float duration) {
    return Begin<ZVFloatTweener>(rectT, A::AnchorX, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::AnchorY(Engine::RectTransform* rectT, float fromValue, float toValue,
                                        float duration) {
    return Begin<ZVFloatTweener>(rectT, A::AnchorY, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::AnchorZ(Engine::RectTransform* rectT, float fromValue, float toValue,
                                        float duration) {
    return Begin<ZVFloatTweener>(rectT, A::AnchorZ, fromValue, toValue, duration);
}
ZVVector2Tweener* ZVTweenManager::AnchoredPosition(Engine::RectTransform* rectT, Vector2 fromValue,
                                                   Vector2 toValue, float duration) {
    return Begin<ZVVector2Tweener>(rectT, A::AnchoredPosition, fromValue, toValue, duration);
}
// The return type decides how loops are counted: StoredLoopCount(3, LoopType::PingPong) gives 6
// passes for this tween, while the 2-vector tween from AnchoredPosition keeps 3.
ZVVector3Tweener* ZVTweenManager::AnchoredPosition3D(Engine::RectTransform* rectT, Vector3 fromValue,
                                                     Vector3 toValue, float duration) {
    return Begin<ZVVector3Tweener>(rectT, A::AnchoredPosition3D, fromValue, toValue, duration);
}

ZVFloatTweener* ZVTweenManager::PositionX(Engine::Transform* transform, float fromValue, float toValue,
                                          float duration) {
    return Begin<ZVFloatTweener>(transform, A::PositionX, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::PositionY(Engine::Transform* transform, float fromValue, float toValue,
                                          float duration) {
    return Begin<ZVFloatTweener>(transform, A::PositionY, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::PositionZ(Engine::Transform* transform, float fromValue, float toValue,
                                          float duration) {
    return Begin<ZVFloatTweener>(transform, A::PositionZ, fromValue, toValue, duration);
}
ZVVector3Tweener* ZVTweenManager::Position(Engine::Transform* transform, Vector3 fromValue, Vector3 toValue,
                                           float duration) {
    return Begin<ZVVector3Tweener>(transform, A::Position, fromValue, toValue, duration);
}

ZVFloatTweener* ZVTweenManager::LocalPositionX(Engine::Transform* transform, float fromValue, float toValue,
                                               float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalPositionX, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::LocalPositionY(Engine::Transform* transform, float fromValue, float toValue,
                                               float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalPositionY, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::LocalPositionZ(Engine::Transform* transform, float fromValue, float toValue,
                                               float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalPositionZ, fromValue, toValue, duration);
}
ZVVector3Tweener* ZVTweenManager::LocalPosition(Engine::Transform* transform, Vector3 fromValue,
                                                Vector3 toValue, float duration) {
    return Begin<ZVVector3Tweener>(transform, A::LocalPosition, fromValue, toValue, duration);
}

ZVFloatTweener* ZVTweenManager::LocalRotationToX(Engine::Transform* transform, float fromValue, float toValue,
                                                 float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalRotationToX, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::LocalRotationToY(Engine::Transform* transform, float fromValue, float toValue,
                                                 float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalRotationToY, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::LocalRotationToZ(Engine::Transform* transform, float fromValue, float toValue,
                                                 float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalRotationToZ, fromValue, toValue, duration);
}
// The angles are interpolated as plain numbers, so a turn from 350 to 10 degrees by the short way
// is asked for as 350 to 370.
ZVVector3Tweener* ZVTweenManager::LocalRotationTo(Engine::Transform* transform, Vector3 fromValue,
                                                  Vector3 toValue, float duration) {
    return Begin<ZVVector3Tweener>(transform, A::LocalRotationTo, fromValue, toValue, duration);
}

ZVFloatTweener* ZVTweenManager::LocalScaleX(Engine::Transform* transform, float fromValue, float toValue,
                                            float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalScaleX, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::LocalScaleY(Engine::Transform* transform, float fromValue, float toValue,
                                            float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalScaleY, fromValue, toValue, duration);
}
ZVFloatTweener* ZVTweenManager::LocalScaleZ(Engine::Transform* transform, float fromValue, float toValue,
                                            float duration) {
    return Begin<ZVFloatTweener>(transform, A::LocalScaleZ, fromValue, toValue, duration);
}
// With the default EaseIn, a call from (1, 1, 1) to (2, 2, 2) over 2 seconds is at t = 0.5 after 1
// second; GetLerpT then gives 0.125 and GetValue 1.125 for each axis.
ZVVector3Tweener* ZVTweenManager::LocalScale(Engine::Transform* transform, Vector3 fromValue, Vector3 toValue,
                                             float duration) {
    return Begin<ZVVector3Tweener>(transform, A::LocalScale, fromValue, toValue, duration);
}

ZVSpriteAlpha* ZVTweenManager::SetAlpha(Engine::SpriteRenderer* spriteR, float endValue, float time) {
    // The check has to stand here as well as in Begin: the start value is read from spriteR while
    // the arguments are built, before Begin runs.
    if (!spriteR) return nullptr;
    // The start is the alpha at the moment of the call. If a delay is set and the sprite's alpha
    // changes meanwhile, the value passed on is still the one read here.
    return Begin<ZVSpriteAlpha>(spriteR, A::Color, spriteR->GetColor().a, endValue, time);
}
ZVImageAlpha* ZVTweenManager::SetAlpha(Engine::Image* image, float endValue, float time) {
    if (!image) return nullptr;
    return Begin<ZVImageAlpha>(image, A::Color, image->GetColor().a, endValue, time);
}
ZVTextAlpha* ZVTweenManager::SetAlpha(Engine::Text* txt, float endValue, float time) {
    if (!txt) return nullptr;
    return Begin<ZVTextAlpha>(txt, A::Color, txt->GetColor().a, endValue, time);
}
ZVCanvasGroupAlpha* ZVTweenManager::SetAlpha(Engine::CanvasGroup* canvasGroup, float endValue, float time) {
    if (!canvasGroup) return nullptr;
    return Begin<ZVCanvasGroupAlpha>(canvasGroup, A::Color, canvasGroup->Alpha(), endValue, time);
}
ZVSpriteColor* ZVTweenManager::SetColor(Engine::SpriteRenderer* spriteR, Engine::Color endValue, float time) {
    if (!spriteR) return nullptr;
    // The whole colour is read, alpha included, so both end values are of type Color.
    return Begin<ZVSpriteColor>(spriteR, A::Color, spriteR->GetColor(), endValue, time);
}
ZVImageColor* ZVTweenManager::SetColor(Engine::Image* image, Engine::Color endValue, float time) {
    if (!image) return nullptr;
    return Begin<ZVImageColor>(image, A::Color, image->GetColor(), endValue, time);
}
ZVTextColor* ZVTweenManager::SetColor(Engine::Text* text, Engine::Color endValue, float time) {
    if (!text) return nullptr;
    return Begin<ZVTextColor>(text, A::Color, text->GetColor(), endValue, time);
}
ZVImageFillAmount* ZVTweenManager::FillAmount(Engine::Image* image, float endValue, float time) {
    if (!image) return nullptr;
    return Begin<ZVImageFillAmount>(image, A::Color, image->FillAmount(), endValue, time);
}

}  // namespace Tilvane::UITween
