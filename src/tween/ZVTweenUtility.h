#pragma once

namespace Tilvane::UITween {

/// The two cubic ease formulas.
class ZVTweenUtility {
public:
    static float EaseIn(float t) { return t * t * t; }
    static float EaseOut(float t) {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
};

}  // namespace Tilvane::UITween
