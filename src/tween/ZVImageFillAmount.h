#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "src/tween/ZVFloatPropertyTween.h"

namespace Tilvane::UITween {

/// Tweens the fill amount of the UI image on its object (each value clamped to [0, 1]). Play does nothing
/// while the object is not active itself: the tween then stays on the object without ever starting.
class ZVImageFillAmount final : public ZVFloatPropertyTween<ZVImageFillAmount, Engine::Image> {
protected:
    bool MayStart() const override { return GetSceneObject() && GetSceneObject()->ActiveSelf(); }
    void Write(Engine::Image& image, float value) override { image.SetFillAmount(Engine::Clamp01(value)); }
};

}  // namespace Tilvane::UITween
