/*
 * Steps an animator through whole scenes at a fixed frame time and checks its current state and
 * the properties its curves write. Popup builds one window whose states cover a resting, an
 * ending, a following and a looping case, and most tests drive it with triggers. Because each
 * frame lasts exactly 1/60 s, the expected values follow from the number of frames run.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr double kStep = 1.0 / 60.0;

// A window that is shown by "Idle" and closes (shrinks and fades over 0.5 s) on the "Close" trigger; "Press"
// pops it and returns to "Idle".
struct Popup {
    // The scene stays the first member: the initialisers below run in declaration order and build
    // on it.
    Scene scene;
    SceneObject* window = scene.CreateObject("Window", nullptr, true);
    CanvasGroup* group = window->AddComponent<CanvasGroup>();
    Image* image = window->AddComponent<Image>();
    Animator* animator = window->AddComponent<Animator>();
    Popup() {
        // The state fields are name, length in seconds, looping, follower and curves. Idle is
        // added first and is the state the animator starts in, so adding another state before it
        // would change what the tests expect.
        animator->AddState({"Idle", 0, false, "", {{AnimatedProperty::GroupAlpha, AnimationCurve::Linear(0, 1, 1, 1)}}});
        animator->AddState({"Close", 0.5f, false, "",
                            {{AnimatedProperty::ScaleUniform, AnimationCurve::Linear(0, 1, 0.5f, 0)},
                             {AnimatedProperty::GroupAlpha, AnimationCurve::Linear(0, 1, 0.5f, 0)},
                             {AnimatedProperty::GraphicAlpha, AnimationCurve::Linear(0, 1, 0.5f, 0.5f)}}});
        // The follower "Idle" makes this state move on by itself, whereas "Close" has none and
        // holds its end.
        animator->AddState({"Press", 0.2f, false, "Idle",
                            {{AnimatedProperty::AnchoredY, AnimationCurve::Linear(0, 0, 0.2f, 40)}}});
        animator->AddState({"Spin", 1, true, "", {{AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 360)}}});
        animator->AddTrigger("Close", "Close");
        animator->AddTrigger("Press", "Press");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(kStep);
    }
    float Scale() const { return window->GetTransform()->LocalScale().x; }
};

TEST(AnimatorTest, TriggerMovesToItsStateAndTheCurvesDriveTheProperties) {
    Popup p;
    p.Frames(2);
    EXPECT_EQ(p.animator->CurrentState(), "Idle");
    p.animator->SetTrigger("Close");
    // The trigger takes effect at once, without a frame in between.
    EXPECT_EQ(p.animator->CurrentState(), "Close");
    p.Frames(15);  // 0.25 s
    EXPECT_NEAR(p.Scale(), 0.5f, 1e-4f);
    EXPECT_NEAR(p.window->GetTransform()->LocalScale().y, 0.5f, 1e-4f);
    EXPECT_NEAR(p.group->Alpha(), 0.5f, 1e-4f);
    // The image fades only from 1 to 0.5, so halfway through it stands at 0.75 while the group is
    // at 0.5.
    EXPECT_NEAR(p.image->GetColor().a, 0.75f, 1e-4f);
    EXPECT_NEAR(p.animator->NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(p.animator->IsPlaying());
    // With these, 45 frames or 0.75 s have passed, well beyond the 0.5 s length.
    p.Frames(30);
    // Ended: stays on the last frame.
    EXPECT_EQ(p.animator->CurrentState(), "Close");
    EXPECT_FALSE(p.animator->IsPlaying());
    EXPECT_NEAR(p.Scale(), 0, 1e-6f);
    EXPECT_NEAR(p.group->Alpha(), 0, 1e-6f);
}

TEST(AnimatorTest, StateWithAFollowerMovesOnWhenItEnds) {
    Popup p;
    p.Frames(1);
    p.animator->SetTrigger("Press");
    p.Frames(6);  // 0.1 s
    // Half of the 0.2 s has passed, so the rise to 40 is at 20.
    EXPECT_NEAR(p.window->GetRectTransform()->AnchoredPosition().y, 20, 1e-3f);
    // Makes 13 frames, one more than the 12 that fill 0.2 s, so rounding in the summed time cannot
    // leave the state just short of its end.
    p.Frames(7);
    EXPECT_EQ(p.animator->CurrentState(), "Idle");
}

TEST(AnimatorTest, LoopingStateWraps) {
    Popup p;
    p.animator->Play("Spin");
    p.Frames(75);  // 1.25 s
    EXPECT_EQ(p.animator->CurrentState(), "Spin");
    // 1.25 s into a one-second loop is 0.25 s into the second round: a quarter of 360 degrees.
    EXPECT_NEAR(p.window->GetTransform()->LocalEulerAngles().z, 90, 0.01f);
}

TEST(AnimatorTest, UnknownTriggerWaitsForATransitionButNotAcrossADisable) {
    Popup p;
    p.Frames(1);
    p.animator->SetTrigger("Animate");
    p.Frames(1);
    EXPECT_EQ(p.animator->CurrentState(), "Idle");
    // The trigger set earlier is still pending, so the new transition fires on the next frame
    // without another SetTrigger.
    p.animator->AddTrigger("Animate", "Spin");
    p.Frames(1);
    EXPECT_EQ(p.animator->CurrentState(), "Spin");

    // No transition exists for this trigger yet, so it stays pending until the disable drops it.
    // If it survived, the transition added below would lead to "Close".
    p.animator->SetTrigger("Later");
    p.animator->SetEnabled(false);
    p.animator->SetEnabled(true);  // enabling again starts over from the default state
    EXPECT_EQ(p.animator->CurrentState(), "Idle");
    p.animator->AddTrigger("Later", "Close");
    p.Frames(2);
    EXPECT_EQ(p.animator->CurrentState(), "Idle");
}

TEST(AnimatorTest, GroupAlphaWithoutAGroupChangesNothingElse) {
    Scene scene;
    SceneObject* o = scene.CreateObject("Bare");
    auto* animator = o->AddComponent<Animator>();
    // The object has neither a canvas group nor a graphic, so the first two curves have no target.
    // They must not keep the third from being applied.
    animator->AddState({"Fade", 0.1f, false, "", {{AnimatedProperty::GroupAlpha, AnimationCurve::Linear(0, 1, 0.1f, 0)},
                                                  {AnimatedProperty::GraphicAlpha, AnimationCurve::Linear(0, 1, 0.1f, 0)},
                                                  {AnimatedProperty::AnchoredX, AnimationCurve::Linear(0, 0, 0.1f, 2)}}});
    for (int i = 0; i < 10; ++i) scene.RunFrame(kStep);
    EXPECT_NEAR(o->GetTransform()->LocalPosition().x, 2, 1e-4f);  // a plain transform moves its local position
}

}  // namespace
}  // namespace Engine
