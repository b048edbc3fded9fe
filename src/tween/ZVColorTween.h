#pragma once
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/tween/ZVTweenChain.h"
#include "src/tween/ZVTweenLifecycle.h"

namespace Tilvane::UITween {

/// A colour tween of a drawn thing with a colour (text label, UI image, sprite renderer). The blend
/// parameter is clamped to [0, 1], so an overshooting curve stops at the end colour.
template <class Derived, class Drawn>
class ZVColorTween : public ZVTweenChain<Derived, ZVTweenLifecycle> {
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
        drawn_ = this->template GetComponent<Drawn>();
        this->animationType = _animationType;
        SetTweenParams(_fromValue, _toValue);
        this->duration = _duration;
    }

    Engine::Color GetValue(float t) const {
        return Engine::Color::Lerp(fromColor, toColor, Engine::Clamp01(t));
    }
    void SetValue(Engine::Color value) {
        if (Drawn* d = drawn_.Get()) d->SetColor(value);
    }

protected:
    void UpdateAnimation() override { SetValue(GetValue(this->GetLerpT(this->elapsedTime))); }
    void SwapEndPoints() override { std::swap(fromColor, toColor); }

private:
    Engine::Ref<Drawn> drawn_;
};

}  // namespace Tilvane::UITween
