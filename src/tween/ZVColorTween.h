#pragma once
#include <utility>

#include "engine/core/Math.h"
#include "src/tween/ZVDrawnTween.h"

namespace Tilvane::UITween {

/// A colour tween of a drawn thing with a colour (text label, UI image, sprite renderer). The blend
/// parameter is clamped to [0, 1], so an overshooting curve stops at the end colour.
template <class Derived, class Drawn>
class ZVColorTween : public ZVDrawnTween<Derived, Drawn> {
public:
    Engine::Color fromColor{0, 0, 0, 0};
    Engine::Color toColor{0, 0, 0, 0};

    void SetTweenParams(Engine::Color _fromValue, Engine::Color _toValue) {
        fromColor = _fromValue;
        toColor = _toValue;
    }
    /// Looks the drawn thing up on this tween's own object and stores the colours and the pass length.
    void SetTweenParams(AnimationType _animationType, Engine::Color _fromValue, Engine::Color _toValue,
                        float _duration) {
        this->Bind(_animationType, _duration);
        SetTweenParams(_fromValue, _toValue);
    }

    Engine::Color GetValue(float t) const {
        return Engine::Color::Lerp(fromColor, toColor, Engine::Clamp01(t));
    }
    void SetValue(Engine::Color value) {
        if (Drawn* d = this->DrawnThing()) d->SetColor(value);
    }

protected:
    void UpdateAnimation() override { SetValue(GetValue(this->GetLerpT(this->elapsedTime))); }
    void SwapEndPoints() override { std::swap(fromColor, toColor); }
};

}  // namespace Tilvane::UITween
