#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "src/tween/ZVFloatPropertyTween.h"

namespace Tilvane::UITween {

/// Tweens the opacity of the UI group on its object. Play does nothing while the object is not active
/// itself: the tween then stays on the object without ever starting.
class ZVCanvasGroupAlpha final : public ZVFloatPropertyTween<ZVCanvasGroupAlpha, Engine::CanvasGroup> {
protected:
    bool MayStart() const override { return GetSceneObject() && GetSceneObject()->ActiveSelf(); }
    void Write(Engine::CanvasGroup& group, float value) override { group.SetAlpha(value); }
};

}  // namespace Tilvane::UITween
