#include "src/tween/ZVTweenExtentions.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Tilvane::UITween {
namespace {

using Engine::Vector2;
using Engine::Vector3;

bool SendToEveryComponent(Engine::Component* target, const std::string& request) {
    Engine::SceneObject* object = target ? target->GetSceneObject() : nullptr;
    if (!object) return false;
    bool received = false;
    // By index: an operation may add components to the object.
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Engine::Component* c = object->ComponentAt(i);
        if (c && !c->IsDestroyRequested() && c->RunOperation(request)) received = true;
    }
    return received;
}

}  // namespace

ZVFloatTweener* ZVTweenExtentions::AnchorX(Engine::RectTransform* rectT, float endValue, float time) {
    return rectT ? ZVTweenManager::AnchorX(rectT, rectT->AnchoredPosition().x, endValue, time) : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::AnchorY(Engine::RectTransform* rectT, float endValue, float time) {
    return rectT ? ZVTweenManager::AnchorY(rectT, rectT->AnchoredPosition().y, endValue, time) : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::AnchorZ(Engine::RectTransform* rectT, float endValue, float time) {
    return rectT ? ZVTweenManager::AnchorZ(rectT, rectT->AnchoredPosition3D().z, endValue, time) : nullptr;
}
ZVVector2Tweener* ZVTweenExtentions::AnchoredPosition(Engine::RectTransform* rectT, Vector2 endValue,
                                                      float time) {
    return rectT ? ZVTweenManager::AnchoredPosition(rectT, rectT->AnchoredPosition(), endValue, time)
                 : nullptr;
}
ZVVector3Tweener* ZVTweenExtentions::AnchoredPosition3D(Engine::RectTransform* rectT, Vector3 endValue,
                                                        float time) {
    return rectT ? ZVTweenManager::AnchoredPosition3D(rectT, rectT->AnchoredPosition3D(), endValue, time)
                 : nullptr;
}

ZVFloatTweener* ZVTweenExtentions::PositionX(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::PositionX(transform, transform->Position().x, endValue, time)
                     : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::PositionY(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::PositionY(transform, transform->Position().y, endValue, time)
                     : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::PositionZ(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::PositionZ(transform, transform->Position().z, endValue, time)
                     : nullptr;
}
ZVVector3Tweener* ZVTweenExtentions::Position(Engine::Transform* transform, Vector3 endValue, float time) {
    return transform ? ZVTweenManager::Position(transform, transform->Position(), endValue, time) : nullptr;
}

ZVFloatTweener* ZVTweenExtentions::LocalPositionX(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::LocalPositionX(transform, transform->LocalPosition().x, endValue, time)
                     : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::LocalPositionY(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::LocalPositionY(transform, transform->LocalPosition().y, endValue, time)
                     : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::LocalPositionZ(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::LocalPositionZ(transform, transform->LocalPosition().z, endValue, time)
                     : nullptr;
}
ZVVector3Tweener* ZVTweenExtentions::LocalPosition(Engine::Transform* transform, Vector3 endValue,
                                                   float time) {
    return transform ? ZVTweenManager::LocalPosition(transform, transform->LocalPosition(), endValue, time)
                     : nullptr;
}

ZVFloatTweener* ZVTweenExtentions::LocalRotationToX(Engine::Transform* transform, float endValue,
                                                    float time) {
    return transform
               ? ZVTweenManager::LocalRotationToX(transform, transform->LocalEulerAngles().x, endValue, time)
               : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::LocalRotationToY(Engine::Transform* transform, float endValue,
                                                    float time) {
    return transform
               ? ZVTweenManager::LocalRotationToY(transform, transform->LocalEulerAngles().y, endValue, time)
               : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::LocalRotationToZ(Engine::Transform* transform, float endValue,
                                                    float time) {
    return transform
               ? ZVTweenManager::LocalRotationToZ(transform, transform->LocalEulerAngles().z, endValue, time)
               : nullptr;
}
ZVVector3Tweener* ZVTweenExtentions::LocalRotationTo(Engine::Transform* transform, Vector3 endValue,
                                                     float time) {
    return transform
               ? ZVTweenManager::LocalRotationTo(transform, transform->LocalEulerAngles(), endValue, time)
               : nullptr;
}

ZVFloatTweener* ZVTweenExtentions::LocalScaleX(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::LocalScaleX(transform, transform->LocalScale().x, endValue, time)
                     : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::LocalScaleY(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::LocalScaleY(transform, transform->LocalScale().y, endValue, time)
                     : nullptr;
}
ZVFloatTweener* ZVTweenExtentions::LocalScaleZ(Engine::Transform* transform, float endValue, float time) {
    return transform ? ZVTweenManager::LocalScaleZ(transform, transform->LocalScale().z, endValue, time)
                     : nullptr;
}
ZVVector3Tweener* ZVTweenExtentions::LocalScale(Engine::Transform* transform, Vector3 endValue, float time) {
    return transform ? ZVTweenManager::LocalScale(transform, transform->LocalScale(), endValue, time)
                     : nullptr;
}

ZVSpriteAlpha* ZVTweenExtentions::SetAlpha(Engine::SpriteRenderer* spriteR, float endValue, float time) {
    return ZVTweenManager::SetAlpha(spriteR, endValue, time);
}
ZVImageAlpha* ZVTweenExtentions::SetAlpha(Engine::Image* image, float endValue, float time) {
    return ZVTweenManager::SetAlpha(image, endValue, time);
}
ZVTextAlpha* ZVTweenExtentions::SetAlpha(Engine::Text* txt, float endValue, float time) {
    return ZVTweenManager::SetAlpha(txt, endValue, time);
}
ZVCanvasGroupAlpha* ZVTweenExtentions::SetAlpha(Engine::CanvasGroup* canvasGroup, float endValue,
                                                float time) {
    return ZVTweenManager::SetAlpha(canvasGroup, endValue, time);
}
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
ZVImageFillAmount* ZVTweenExtentions::FillAmount(Engine::Image* image, float endValue, float time) {
    return ZVTweenManager::FillAmount(image, endValue, time);
}

bool ZVTweenExtentions::Pause(Engine::Component* target) { return SendToEveryComponent(target, "Pause"); }
bool ZVTweenExtentions::Resume(Engine::Component* target) { return SendToEveryComponent(target, "Resume"); }

bool ZVTweenExtentions::StopAll(Engine::SceneObject* target) {
    if (!target) return false;
    const std::vector<ZVTweenLifecycle*> tweens = target->GetComponents<ZVTweenLifecycle>();
    for (ZVTweenLifecycle* tween : tweens) tween->Stop();
    return !tweens.empty();
}

}  // namespace Tilvane::UITween
