/*
 * Checks how an ease turns elapsed time into the fraction a tween interpolates with, at three
 * levels: the cubic formulas alone, the eased parameter of a component that is never started, and
 * a curve tween stepped through a scene. The first two run no frames, so a failure there points at
 * the arithmetic. The last goes through the manager and the frame loop and shows the eased value
 * reaching the transform.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "src/tween/ZVFloatTweener.h"
#include "src/tween/ZVTweenManager.h"
#include "src/tween/ZVTweenUtility.h"
#include "tests/tween/TweenSceneFixture.h"

namespace {

using Engine::AnimationCurve;
using Tilvane::UITween::Ease;
using Tilvane::UITween::ZVFloatTweener;
using Tilvane::UITween::ZVTweenManager;
using Tilvane::UITween::ZVTweenUtility;

class ZVTweenEaseTest : public TweenTesting::TweenSceneFixture {
protected:
    // A tween that is never started, to evaluate its eased parameter.
    ZVFloatTweener* Unstarted(Ease ease, float duration) {
        // Added directly instead of through the manager, so no target, start or end value is
        // given.
        auto* t = NewObject()->AddComponent<ZVFloatTweener>();
        t->easeType = ease;
        t->duration = duration;
        return t;
    }
};

TEST_F(ZVTweenEaseTest, CubicFormulasKeepTheirEndpointsAndRiseMonotonically) {
    EXPECT_EQ(ZVTweenUtility::EaseIn(0), 0);
    EXPECT_EQ(ZVTweenUtility::EaseIn(1), 1);
    EXPECT_EQ(ZVTweenUtility::EaseOut(0), 0);
    EXPECT_EQ(ZVTweenUtility::EaseOut(1), 1);
    // Halfway, ease-in is 0.5 cubed, 0.125, and ease-out is its mirror image, 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(ZVTweenUtility::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(ZVTweenUtility::EaseOut(0.5f), 0.875f);
    // Both curves are 0 at t = 0, so the strict comparison already holds for the first sample, t =
    // 0.01.
    float lastIn = 0, lastOut = 0;
    for (int i = 1; i <= 100; ++i) {
        const float t = i / 100.0f;
        EXPECT_GT(ZVTweenUtility::EaseIn(t), lastIn) << t;
        EXPECT_GT(ZVTweenUtility::EaseOut(t), lastOut) << t;
        EXPECT_LE(ZVTweenUtility::EaseIn(t), t + 1e-6f) << t;  // ease-in lags, ease-out leads
        EXPECT_GE(ZVTweenUtility::EaseOut(t), t - 1e-6f) << t;
        lastIn = ZVTweenUtility::EaseIn(t);
        lastOut = ZVTweenUtility::EaseOut(t);
    }
}

TEST_F(ZVTweenEaseTest, EasedParameterByEaseWithTheTimeClampedToThePass) {
    struct Case {
        Ease ease;
        float duration;
        double time;
        float expected;
    };
    // Time past the duration counts as the full pass: 5 s of 2 s gives 1. A zero duration gives 1
    // even at time 0, and an ease value outside the cases above follows the linear fraction, 0.5 /
    // 2 = 0.25.
    const Case cases[] = {
        {Ease::Linear, 2, 0, 0},
        {Ease::Linear, 2, 1, 0.5f},
        {Ease::Linear, 2, 2, 1},
        {Ease::Linear, 2, 5, 1},
        {Ease::EaseIn, 2, 1, 0.125f},
        {Ease::EaseIn, 2, 9, 1},
        {Ease::EaseOut, 2, 1, 0.875f},
        {Ease::EaseOut, 2, 0, 0},
        {Ease::EaseIn, 0, 0, 1},
        {Ease::Linear, 0, 0.5, 1},
        {Ease::Custom, 2, 1, 0.5f},  // no curve given: the fraction itself
        {static_cast<Ease>(9), 2, 0.5, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Unstarted(c.ease, c.duration)->GetLerpT(c.time), c.expected, 1e-6)
            << static_cast<int>(c.ease) << " d=" << c.duration << " time=" << c.time;
}

TEST_F(ZVTweenEaseTest, CustomCurveIsEvaluatedAndMayOvershootTheEndValue) {
    const AnimationCurve overshoot({{0, 0}, {0.5f, 1.5f}, {1, 1}});
    auto* object = NewObject();
    ZVFloatTweener* tween = InFrame([&] {
        return ZVTweenManager::LocalPositionX(object->GetTransform(), 10, 20, 0.5f)->SetAnimation(overshoot);
    });
    // SetAnimation switches the ease to Custom by itself; no SetEase call is needed.
    EXPECT_EQ(tween->easeType, Ease::Custom);
    // 15 frames of 1/60 s are half of 0.5 s, where the curve gives 1.5: 10 + 1.5 * 10 = 25.
    // Clamping the curve's result to 1 would stop at 20.
    Frames(15);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().x, 25, 1e-3);
    Frames(15);
    EXPECT_EQ(object->GetTransform()->LocalPosition().x, 20);
}

}  // namespace
