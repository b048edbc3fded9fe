#pragma once
#include <cstdint>

namespace Tilvane::UITween {

/// The property a transform tween writes. The colour, opacity and fill tweens are all created with `Color`
/// and write their own drawn thing whatever this says.
enum class AnimationType : int32_t {
    AnchorX = 0,
    AnchorY = 1,
    AnchorZ = 2,
    AnchoredPosition = 3,
    AnchoredPosition3D = 4,
    PositionX = 5,
    PositionY = 6,
    PositionZ = 7,
    Position = 8,
    LocalPositionX = 9,
    LocalPositionY = 10,
    LocalPositionZ = 11,
    LocalPosition = 12,
    LocalRotationTo = 13,
    LocalRotationToX = 14,
    LocalRotationToY = 15,
    LocalRotationToZ = 16,
    LocalScaleX = 17,
    LocalScaleY = 18,
    LocalScaleZ = 19,
    LocalScale = 20,
    RotateByX = 21,
    RotateByY = 22,
    RotateByZ = 23,
    RotateToX = 24,
    RotateToY = 25,
    RotateToZ = 26,
    RotateBy = 27,
    RotateTo = 28,
    Alpha = 29,
    Color = 30,
    FillAmount = 31,
};

}  // namespace Tilvane::UITween
