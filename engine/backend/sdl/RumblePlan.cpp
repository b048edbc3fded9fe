/*
 * Flattens a vibration request into steps of strength and duration, then answers what the motor
 * should do at a given time. At keeps no state: it works from the elapsed milliseconds alone, so
 * calls may come in any order.
 */
#include "engine/backend/sdl/RumblePlan.h"

namespace Engine {
namespace {

double Strength(int amplitude) {
    // Tested first, so that the default marker is not scaled as an ordinary amplitude. Others map
    // 0..255 to 0..1: 128 gives about 0.5.
    if (amplitude == Vibrator::DefaultAmplitude) return RumblePlan::kDefaultStrength;
    return amplitude <= 0 ? 0.0 : (amplitude >= 255 ? 1.0 : amplitude / 255.0);
}

}  // namespace

RumblePlan::RumblePlan(const VibrationRecord& request) {
    switch (request.kind) {
        case VibrationRecord::Kind::OneShot:
            steps_.push_back({Strength(request.amplitude), request.milliseconds});
            break;
        case VibrationRecord::Kind::Pattern:
            // Without amplitudes the timings alternate between a pause and a vibration, starting with a
            // pause.
            for (size_t i = 0; i < request.timings.size(); ++i) {
                // When amplitudes are given, there must be one for each timing.
                const double strength = request.amplitudes.empty() ? (i % 2 ? kDefaultStrength : 0.0)
                                                                   : Strength(request.amplitudes[i]);
                steps_.push_back({strength, request.timings[i]});
            }
            repeat_ = request.repeat;
            break;
        case VibrationRecord::Kind::Cancel:
            break;
    }
}

std::optional<RumblePlan::Now> RumblePlan::At(int64_t elapsed) const {
    int64_t total = 0, loop = 0;
    for (size_t i = 0; i < steps_.size(); ++i) {
        total += steps_[i].milliseconds;
        if (repeat_ >= 0 && i >= static_cast<size_t>(repeat_)) loop += steps_[i].milliseconds;
    }
    if (elapsed < 0) elapsed = 0;
    if (elapsed >= total) {
        // A repeating pattern runs until it is cancelled; one whose looped part is empty cannot.
        if (repeat_ < 0 || loop <= 0) return std::nullopt;
        // Timings 100, 200, 300 repeating from index 1 have total 600 and loop 500. At 750 this
        // gives 100 + 150 = 250, inside step 1 with 50 ms left.
        elapsed = total - loop + (elapsed - total) % loop;
    }
    int64_t start = 0;
    for (size_t i = 0; i < steps_.size(); ++i) {
        const int64_t end = start + steps_[i].milliseconds;
        // The strict comparison skips steps of zero length.
        if (elapsed < end) return Now{steps_[i].strength, end - elapsed, i};
        start = end;
    }
    return std::nullopt;
}

}  // namespace Engine
