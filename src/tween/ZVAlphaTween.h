#pragma once
#include "engine/core/Math.h"
#include "src/tween/ZVFloatPropertyTween.h"

namespace Tilvane::UITween {

/// An opacity tween of a drawn thing with a colour (text label, UI image, sprite renderer). Its r, g, b
/// are captured when the tween is set up and written with every step, so a colour change made by other
/// code during the tween is overwritten. Opacities outside [0, 1] are written as they are.
template <class Derived, class Drawn>
class ZVAlphaTween : public ZVFloatPropertyTween<Derived, Drawn> {
public:
    Engine::Color defaultColor{0, 0, 0, 0};

protected:
    void CaptureDefaults(const Drawn& drawn) override { defaultColor = drawn.GetColor(); }
    void Write(Drawn& drawn, float value) override {
        drawn.SetColor({defaultColor.r, defaultColor.g, defaultColor.b, value});
    }
};

}  // namespace Tilvane::UITween
