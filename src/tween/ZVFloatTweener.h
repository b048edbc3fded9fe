#pragma once
#include "src/tween/ZVValueTweener.h"

namespace Tilvane::UITween {

/// A transform tween of one float component (AnchorX, PositionY, LocalScaleX, ...); loop counts are stored
/// as given (N passes).
class ZVFloatTweener final : public ZVValueTweener<ZVFloatTweener, float> {};

}  // namespace Tilvane::UITween
