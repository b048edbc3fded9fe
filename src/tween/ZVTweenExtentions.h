#pragma once
#include "src/tween/ZVTweenManager.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Tilvane::UITween {

/// The entry points in target-first form: each reads the property's current value from the target and
/// tweens from it to `endValue` over `time` seconds (see ZVTweenManager). Anchors read the anchored
/// position (with depth for Z), positions the world position, local positions the local position,
/// rotations the local Euler angles in degrees (0–360) and scales the local scale. An absent target gives
/// null. Also the group requests `Pause` and `Resume`.
class ZVTweenExtentions {
public:
    static ZVFloatTweener* AnchorX(Engine::RectTransform* rectT, float endValue, float time);
    static ZVFloatTweener* AnchorY(Engine::RectTransform* rectT, float endValue, float time);
    static ZVFloatTweener* AnchorZ(Engine::RectTransform* rectT, float endValue, float time);
    static ZVVector2Tweener* AnchoredPosition(Engine::RectTransform* rectT, Engine::Vector2 endValue,
                                              float time);
    static ZVVector3Tweener* AnchoredPosition3D(Engine::RectTransform* rectT, Engine::Vector3 endValue,
                                                float time);

    static ZVFloatTweener* PositionX(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* PositionY(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* PositionZ(Engine::Transform* transform, float endValue, float time);
    static ZVVector3Tweener* Position(Engine::Transform* transform, Engine::Vector3 endValue, float time);

    static ZVFloatTweener* LocalPositionX(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* LocalPositionY(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* LocalPositionZ(Engine::Transform* transform, float endValue, float time);
    static ZVVector3Tweener* LocalPosition(Engine::Transform* transform, Engine::Vector3 endValue,
                                           float time);

    static ZVFloatTweener* LocalRotationToX(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* LocalRotationToY(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* LocalRotationToZ(Engine::Transform* transform, float endValue, float time);
    static ZVVector3Tweener* LocalRotationTo(Engine::Transform* transform, Engine::Vector3 endValue,
                                             float time);

    /// Serves UI elements and plain objects alike.
    static ZVFloatTweener* LocalScaleX(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* LocalScaleY(Engine::Transform* transform, float endValue, float time);
    static ZVFloatTweener* LocalScaleZ(Engine::Transform* transform, float endValue, float time);
    static ZVVector3Tweener* LocalScale(Engine::Transform* transform, Engine::Vector3 endValue, float time);

    static ZVSpriteAlpha* SetAlpha(Engine::SpriteRenderer* spriteR, float endValue, float time);
    static ZVImageAlpha* SetAlpha(Engine::Image* image, float endValue, float time);
    static ZVTextAlpha* SetAlpha(Engine::Text* txt, float endValue, float time);
    static ZVCanvasGroupAlpha* SetAlpha(Engine::CanvasGroup* canvasGroup, float endValue, float time);
    static ZVSpriteColor* SetColor(Engine::SpriteRenderer* spriteR, Engine::Color endValue, float time);
    static ZVImageColor* SetColor(Engine::Image* image, Engine::Color endValue, float time);
    static ZVTextColor* SetColor(Engine::Text* text, Engine::Color endValue, float time);
    static ZVImageFillAmount* FillAmount(Engine::Image* image, float endValue, float time);

    /// Sends the request "Pause" / "Resume" by name to every component on the target's object (a transform,
    /// image, sprite renderer or group opacity control); every tween there suspends or continues its steps,
    /// and any other component with an operation of that name runs it too. Returns whether any component
    /// received the request.
    static bool Pause(Engine::Component* target);
    static bool Resume(Engine::Component* target);

    /// Stops every tween on the object (see ZVTweenLifecycle::Stop), leaving each property where it is now.
    /// Returns whether there was any tween to stop.
    static bool StopAll(Engine::SceneObject* target);
};

}  // namespace Tilvane::UITween
