#pragma once
#include "engine/core/Math.h"
#include "src/tween/ZVValueTweener.h"

namespace Tilvane::UITween {

/// A transform tween of a 2-vector (the anchored position); loop counts are stored as given (N passes).
class ZVVector2Tweener final : public ZVValueTweener<ZVVector2Tweener, Engine::Vector2> {};

}  // namespace Tilvane::UITween
