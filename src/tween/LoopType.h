#pragma once
#include <cstdint>

namespace Tilvane::UITween {

/// How a further pass of a looping tween runs.
enum class LoopType : int32_t {
    PingPong = 0,  ///< back the other way
    Loop = 1,      ///< again from the start value
};

}  // namespace Tilvane::UITween
