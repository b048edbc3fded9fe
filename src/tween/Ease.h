#pragma once
#include <cstdint>

namespace Tilvane::UITween {

/// How a tween's time fraction is turned into its interpolation parameter.
enum class Ease : int32_t {
    Linear = 0,   ///< the time fraction itself
    EaseIn = 1,   ///< cubic ease-in, t³ (the default of every tween)
    EaseOut = 2,  ///< cubic ease-out, 1 − (1 − t)³
    Custom = 3,   ///< the tween's own keyframe curve
};

}  // namespace Tilvane::UITween
