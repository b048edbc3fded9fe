/*
 * Checks curve evaluation against values worked out by hand, covering interpolation between keys,
 * clamping beyond them and the sorting of keys by time.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace Engine {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutsideTheKeys) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t, value;
    };
    // A key is time, value, incoming tangent, outgoing tangent. In the overshoot case s is 0.25:
    // the outgoing slope 4 adds 4 × (s³ − 2s² + s) = 0.5625 to the flat curve's 0.15625, giving
    // 0.71875. The scaled span also has s = 0.25, so 10 + 10 × 0.15625 = 11.5625.
    const Case cases[] = {
        {"linear middle", AnimationCurve::Linear(0, 2, 2, 6), 0.5f, 3},
        {"linear before the first key", AnimationCurve::Linear(1, 2, 2, 6), 0, 2},
        {"linear after the last key", AnimationCurve::Linear(1, 2, 2, 6), 5, 6},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // Flat tangents: 3s² − 2s³ at s = 0.25.
        {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out over a scaled span", AnimationCurve::EaseInOut(2, 10, 4, 20), 2.5f, 11.5625f},
        // Keys given out of order are sorted; the overshooting tangent shows between them.
        {"three keys, second segment", AnimationCurve({{1, 1, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}}), 1.5f, 0.5f},
        {"tangent overshoot", AnimationCurve({{0, 0, 0, 4}, {1, 1, 0, 0}}), 0.25f, 0.71875f},
        {"single key", AnimationCurve({{0.5f, 7, 0, 0}}), 3, 7},
        {"no keys", AnimationCurve(), 1, 0},
        {"zero-length linear", AnimationCurve::Linear(1, 3, 1, 5), 1, 3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    // The key is added last but its time 1 lies between 0 and 2, so it must land at index 1.
    curve.AddKey({1, 5, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].value, 5);
    EXPECT_NEAR(curve.Evaluate(1), 5, 1e-6f);
}

}  // namespace
}  // namespace Engine
