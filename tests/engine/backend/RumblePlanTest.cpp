/*
 * Builds vibration requests and asks RumblePlan what a gamepad should do at a given millisecond
 * after the start. The answer holds the strength, from 0 to 1, and the time left in the current
 * step; it is empty once nothing is left to play, which differs from a pause, whose strength is 0.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/RumblePlan.h"

namespace Engine {
namespace {

// An empty amplitude list means that the timings alternate between off and on, starting with off.
// The repeat value is the index to loop back to, or -1 to play once.
VibrationRecord Pattern(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
    VibrationRecord r;
    r.kind = VibrationRecord::Kind::Pattern;
    r.timings = std::move(timings);
    r.amplitudes = std::move(amplitudes);
    r.repeat = repeat;
    return r;
}

TEST(RumblePlanTest, StepsFollowTheTimingsAndAmplitudes) {
    struct Case {
        const char* what;
        VibrationRecord request;
        int64_t at;
        std::optional<double> strength;
        int64_t remaining;
    };
    VibrationRecord shot;
    shot.milliseconds = 20;
    shot.amplitude = 40;
    VibrationRecord plainShot;
    plainShot.milliseconds = 20;
    // A step includes its start but not its end: the 20 ms shot is over at 20, and the strong part
    // of 0, 20, 20, 80 begins at 40. When repeating from index 2, the first pass takes 80 ms and
    // each loop 40 ms, so 85 is 5 ms into the 10 ms pause, with 5 left.
    const Case cases[] = {
        {"a one-shot at its amplitude", shot, 5, 40 / 255.0, 15},
        {"a one-shot at the default strength", plainShot, 0, RumblePlan::kDefaultStrength, 20},
        {"a one-shot that has ended", shot, 20, std::nullopt, 0},
        {"the heavy impact's pause", Pattern({0, 80}, {0, 255}, -1), 0, 1.0, 80},
        {"success: the pause between", Pattern({0, 20, 20, 80}, {0, 40, 0, 255}, -1), 30, 0.0, 10},
        {"success: the strong part", Pattern({0, 20, 20, 80}, {0, 40, 0, 255}, -1), 40, 1.0, 80},
        {"legacy: off and on in turn", Pattern({10, 30, 10, 30}, {}, -1), 15, RumblePlan::kDefaultStrength,
         25},
        {"legacy: the second pause", Pattern({10, 30, 10, 30}, {}, -1), 45, 0.0, 5},
        {"a pattern that has ended", Pattern({10, 30}, {}, -1), 40, std::nullopt, 0},
        {"repeating from index 2", Pattern({10, 30, 10, 30}, {}, 2), 85, 0.0, 5},
        {"repeating, deep into it", Pattern({10, 30, 10, 30}, {}, 2), 80 + 40 * 100 + 15,
         RumblePlan::kDefaultStrength, 25},
    };
    for (const Case& c : cases) {
        std::optional<RumblePlan::Now> now = RumblePlan(c.request).At(c.at);
        ASSERT_EQ(now.has_value(), c.strength.has_value()) << c.what;
        if (!now) continue;
        EXPECT_DOUBLE_EQ(now->strength, *c.strength) << c.what;
        EXPECT_EQ(now->remainingMilliseconds, c.remaining) << c.what;
    }
}

TEST(RumblePlanTest, ACancelAndARepeatOverNothingPlayNothing) {
    VibrationRecord cancel;
    cancel.kind = VibrationRecord::Kind::Cancel;
    EXPECT_FALSE(RumblePlan(cancel).At(0));
    // The loop starts at index 1 and lasts 0 ms, so once the first 10 ms are over there is no
    // position in it to find.
    EXPECT_FALSE(RumblePlan(Pattern({10, 0}, {}, 1)).At(15)) << "the repeated part lasts no time";
}

}  // namespace
}  // namespace Engine
