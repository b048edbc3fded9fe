#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Vibrator.h"

namespace Engine {

/// A vibration request as a game controller's motors play it: a list of steps of a strength (0..1) and a
/// length, looping from the request's repeat index. Strength 0 is a pause.
class RumblePlan {
public:
    struct Step {
        double strength = 0;
        int64_t milliseconds = 0;
    };
    /// What the motors do at a moment: the strength and how much longer it lasts.
    struct Now {
        double strength = 0;
        int64_t remainingMilliseconds = 0;
        size_t step = 0;
    };

    /// The strength a request without amplitudes (or with the default one) plays at.
    static constexpr double kDefaultStrength = 0.6;

    RumblePlan() = default;
    explicit RumblePlan(const VibrationRecord& request);

    /// The step `elapsed` milliseconds after the start; nothing once a plan without repetition has ended.
    std::optional<Now> At(int64_t elapsed) const;
    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    int repeat_ = -1;
};

}  // namespace Engine
