#pragma once
#include "engine/core/Math.h"
#include "src/tween/ZVValueTweener.h"

namespace Tilvane::UITween {

/// A transform tween of a 3-vector (position, local position, Euler angles, scale, anchored position with
/// depth). Unlike the other tweeners, `SetLoop(N, PingPong)` with N ≥ 2 means N there-and-back cycles:
/// the count is stored doubled (2N passes).
class ZVVector3Tweener final : public ZVValueTweener<ZVVector3Tweener, Engine::Vector3> {
public:
    static int StoredLoopCount(int count, LoopType type) {
        return count >= 2 && type == LoopType::PingPong ? count * 2 : count;
    }
};

}  // namespace Tilvane::UITween
