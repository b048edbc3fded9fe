#pragma once
#include <cstdint>

namespace Tilvane::HapticFeedback {

/// The kinds of vibration the game asks for.
enum class FeedbackType : int32_t {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

}  // namespace Tilvane::HapticFeedback
