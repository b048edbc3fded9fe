#pragma once
#include "engine/core/Math.h"
#include "src/tween/ZVCanvasGroupAlpha.h"
#include "src/tween/ZVFloatTweener.h"
#include "src/tween/ZVImageAlpha.h"
#include "src/tween/ZVImageColor.h"
#include "src/tween/ZVImageFillAmount.h"
#include "src/tween/ZVSpriteAlpha.h"
#include "src/tween/ZVSpriteColor.h"
#include "src/tween/ZVTextAlpha.h"
#include "src/tween/ZVTextColor.h"
#include "src/tween/ZVVector2Tweener.h"
#include "src/tween/ZVVector3Tweener.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace Tilvane::UITween {

/// The entry points of the tween library. Each adds a new tween component to the target's object, sets it
/// up with a start value, an end value and a pass length in seconds, schedules its start for the end of
/// this frame and returns it, so that settings can be chained in the same frame. None of them stops or
/// replaces a tween already running on the object. An absent target gives null and creates nothing.
class ZVTweenManager {
public:
    // UI element anchored position (with depth for Z and 3D).
    static ZVFloatTweener* AnchorX(Engine::RectTransform* rectT, float fromValue, float toValue,
                                   float duration);
    static ZVFloatTweener* AnchorY(Engine::RectTransform* rectT, float fromValue, float toValue,
                                   float duration);
    static ZVFloatTweener* AnchorZ(Engine::RectTransform* rectT, float fromValue, float toValue,
                                   float duration);
    static ZVVector2Tweener* AnchoredPosition(Engine::RectTransform* rectT, Engine::Vector2 fromValue,
                                              Engine::Vector2 toValue, float duration);
    static ZVVector3Tweener* AnchoredPosition3D(Engine::RectTransform* rectT, Engine::Vector3 fromValue,
                                                Engine::Vector3 toValue, float duration);

    // World position.
    static ZVFloatTweener* PositionX(Engine::Transform* transform, float fromValue, float toValue,
                                     float duration);
    static ZVFloatTweener* PositionY(Engine::Transform* transform, float fromValue, float toValue,
                                     float duration);
    static ZVFloatTweener* PositionZ(Engine::Transform* transform, float fromValue, float toValue,
                                     float duration);
    static ZVVector3Tweener* Position(Engine::Transform* transform, Engine::Vector3 fromValue,
                                      Engine::Vector3 toValue, float duration);

    // Local position.
    static ZVFloatTweener* LocalPositionX(Engine::Transform* transform, float fromValue, float toValue,
                                          float duration);
    static ZVFloatTweener* LocalPositionY(Engine::Transform* transform, float fromValue, float toValue,
                                          float duration);
    static ZVFloatTweener* LocalPositionZ(Engine::Transform* transform, float fromValue, float toValue,
                                          float duration);
    static ZVVector3Tweener* LocalPosition(Engine::Transform* transform, Engine::Vector3 fromValue,
                                           Engine::Vector3 toValue, float duration);

    // Local Euler angles in degrees, written component by component (350 to 10 turns the long way).
    static ZVFloatTweener* LocalRotationToX(Engine::Transform* transform, float fromValue, float toValue,
                                            float duration);
    static ZVFloatTweener* LocalRotationToY(Engine::Transform* transform, float fromValue, float toValue,
                                            float duration);
    static ZVFloatTweener* LocalRotationToZ(Engine::Transform* transform, float fromValue, float toValue,
                                            float duration);
    static ZVVector3Tweener* LocalRotationTo(Engine::Transform* transform, Engine::Vector3 fromValue,
                                             Engine::Vector3 toValue, float duration);

    // Local scale.
    static ZVFloatTweener* LocalScaleX(Engine::Transform* transform, float fromValue, float toValue,
                                       float duration);
    static ZVFloatTweener* LocalScaleY(Engine::Transform* transform, float fromValue, float toValue,
                                       float duration);
    static ZVFloatTweener* LocalScaleZ(Engine::Transform* transform, float fromValue, float toValue,
                                       float duration);
    static ZVVector3Tweener* LocalScale(Engine::Transform* transform, Engine::Vector3 fromValue,
                                        Engine::Vector3 toValue, float duration);

    // Drawing: the start value is read from the target. The group and fill tweens start only when their
    // object is active itself; created on an inactive object they stay without ever starting.
    static ZVSpriteAlpha* SetAlpha(Engine::SpriteRenderer* spriteR, float endValue, float time);
    static ZVImageAlpha* SetAlpha(Engine::Image* image, float endValue, float time);
    static ZVTextAlpha* SetAlpha(Engine::Text* txt, float endValue, float time);
    static ZVCanvasGroupAlpha* SetAlpha(Engine::CanvasGroup* canvasGroup, float endValue, float time);
    static ZVSpriteColor* SetColor(Engine::SpriteRenderer* spriteR, Engine::Color endValue, float time);
    static ZVImageColor* SetColor(Engine::Image* image, Engine::Color endValue, float time);
    static ZVTextColor* SetColor(Engine::Text* text, Engine::Color endValue, float time);
    static ZVImageFillAmount* FillAmount(Engine::Image* image, float endValue, float time);
};

}  // namespace Tilvane::UITween
