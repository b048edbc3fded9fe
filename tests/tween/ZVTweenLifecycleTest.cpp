/*
 * Follows single tweens from creation to removal and pins down the frame in which each event
 * falls. A tween is created in one frame, steps from the next one on, writes its exact end value
 * in the step that reaches the duration, calls its completion callback and leaves the object as
 * that frame ends. A Ref to it then tests false, which is how the removal is observed. The later
 * tests disturb this course by delay, pause, deactivation, chaining, destruction and StopAll.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Ref.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/tween/ZVTweenManager.h"
#include "tests/tween/TweenSceneFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Tilvane::UITween::Ease;
using Tilvane::UITween::ZVFloatTweener;
using Tilvane::UITween::ZVTweenExtentions;
using Tilvane::UITween::ZVTweenManager;

class ZVTweenLifecycleTest : public TweenTesting::TweenObjectFixture {};

TEST_F(ZVTweenLifecycleTest, FirstStepComesAfterTheCreatingFrameAndTheLastWritesTheEnd) {
    std::vector<uint64_t> completedIn;
    // Held in a Ref because the tween is tested again after its removal, when a raw pointer would
    // dangle.
    Ref<ZVFloatTweener> tween = InFrame([&] {
        return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 30, 0.5f)
            ->SetEase(Ease::Linear)
            ->OnComplete([&] { completedIn.push_back(Frame()); });
    });
    // Moves the object off the tween's start value, so that a write of 0 before the first step
    // would show.
    object->GetTransform()->SetLocalPosition({-5, 0, 0});
    Frames(0);
    EXPECT_EQ(X(), -5);  // the start value is never written at time 0

    Frames(1);  // frame 2: the first step, 1/60 s into 0.5 s
    EXPECT_NEAR(X(), 1, 1e-4);
    Frames(28);  // frame 30
    EXPECT_NEAR(X(), 29, 1e-3);
    EXPECT_TRUE(tween);
    EXPECT_TRUE(completedIn.empty());

    Frames(1);  // frame 31: 0.5 s have passed
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(completedIn, std::vector<uint64_t>{31});
    EXPECT_FALSE(tween);  // removed at the end of the frame in which it completed
    EXPECT_EQ(object->ComponentCount(), 1u);

    // Well past the end, to show that the callback does not come a second time and the value
    // stays.
    Frames(30);
    EXPECT_EQ(completedIn.size(), 1u);
    EXPECT_EQ(X(), 30);
}

TEST_F(ZVTweenLifecycleTest, WithoutSetEaseATweenFollowsTheCubicEaseIn) {
    InFrame([&] { return ZVTweenManager::LocalPositionX(object->GetTransform(), 10, 90, 0.5f); });
    // Ease-in has covered an eighth of the way by now, which gives 20; a linear tween would be at
    // 50.
    Frames(15);  // half the time
    EXPECT_NEAR(X(), 10 + 80 * 0.125f, 1e-3);
    Frames(15);
    EXPECT_EQ(X(), 90);
}

TEST_F(ZVTweenLifecycleTest, NoLengthWritesTheEndAndCompletesInTheFirstStep) {
    for (float duration : {0.0f, -1.0f}) {
        int completions = 0;
        Ref<ZVFloatTweener> tween = InFrame([&] {
            return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 7, duration)->OnComplete([&] {
                ++completions;
            });
        });
        // Even without a length the tween does not complete while it is being created. OnComplete
        // is chained onto the finished tween, so a completion inside the manager call would come
        // before the callback is set.
        EXPECT_EQ(completions, 0) << duration;
        Frames(1);
        EXPECT_EQ(X(), 7) << duration;
        EXPECT_EQ(completions, 1) << duration;
        EXPECT_FALSE(tween) << duration;
        // Back to 0, so that the 7 expected in the next round cannot be left over from this one.
        object->GetTransform()->SetLocalPosition({});
    }
}

TEST_F(ZVTweenLifecycleTest, DelayLeavesThePropertyUntouchedAfterTheCreatingFrame) {
    InFrame([&] {
        return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 30, 0.5f)
            ->SetDelay(0.5f)
            ->SetEase(Ease::Linear);
    });
    // A value the tween would not write by itself, so any write during the delay is noticed.
    object->GetTransform()->SetLocalPosition({-5, 0, 0});
    Frames(30);  // frames 2 to 31: 0.5 s after the end of frame 1
    EXPECT_EQ(X(), -5);
    // Frame 32 makes the first step and already moves by one frame's share, 30 / 30 = 1. The delay
    // shifts the whole course and does not shorten it: 29 more steps reach the end.
    Frames(1);
    EXPECT_NEAR(X(), 1, 1e-4);
    Frames(29);
    EXPECT_EQ(X(), 30);
}

TEST_F(ZVTweenLifecycleTest, PauseFreezesTheElapsedTimeAndAPauseBeforeTheStartStartsPaused) {
    ZVFloatTweener* tween = InFrame([&] {
        auto* t = ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 60, 1)->SetEase(Ease::Linear);
        t->Pause();
        return t;
    });
    Frames(10);
    EXPECT_EQ(X(), 0);
    // Pausing does not clear isPlaying, so this flag cannot tell a paused tween from a running
    // one.
    EXPECT_TRUE(tween->isPlaying);

    tween->Resume();
    // One unit per frame from 0: the ten frames spent paused before the start are not made up for.
    Frames(10);
    EXPECT_NEAR(X(), 10, 1e-3);
    tween->Pause();
    Frames(10);
    EXPECT_NEAR(X(), 10, 1e-3);
    tween->Resume();
    // 10 + 50 running frames complete the 60; the pause in between adds nothing.
    Frames(50);
    EXPECT_EQ(X(), 60);
}

TEST_F(ZVTweenLifecycleTest, StepsRunOnlyWhileTheObjectIsActive) {
    InFrame([&] {
        return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 60, 1)->SetEase(Ease::Linear);
    });
    Frames(10);
    object->SetActive(false);
    // The 20 inactive frames are lost to the tween, which goes on from 10 once the object is
    // active again.
    Frames(20);
    EXPECT_NEAR(X(), 10, 1e-3);
    object->SetActive(true);
    Frames(10);
    EXPECT_NEAR(X(), 20, 1e-3);
}

TEST_F(ZVTweenLifecycleTest, ACompletionCallbackMayStartTheNextTweenOnTheSameObject) {
    bool secondDone = false;
    Ref<ZVFloatTweener> first = InFrame([&] {
        // The extension form starts from the current x, so the second tween runs back from the 10
        // that the first has just written.
        return ZVTweenExtentions::LocalPositionX(object->GetTransform(), 10, 0.1f)->OnComplete([&] {
            ZVTweenExtentions::LocalPositionX(object->GetTransform(), 0, 0.1f)->OnComplete([&] {
                secondDone = true;
            });
        });
    });
    // The sixth step ends the first tween and its callback adds the second in the same frame. By
    // the end of that frame the first is removed, so one tweener is left, and it needs its own six
    // frames from the next one on.
    Frames(6);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(first);
    EXPECT_EQ(object->GetComponents<ZVFloatTweener>().size(), 1u);
    Frames(6);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(ZVTweenLifecycleTest, ACallbackThatDestroysTheObjectEndsEverythingCleanly) {
    Ref<SceneObject> target = object;
    InFrame([&] {
        // Lasts 30 frames, so it is still running when the other tween's callback destroys the
        // object in the sixth.
        ZVTweenManager::LocalScaleX(object->GetTransform(), 1, 2, 0.5f);
        return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 1, 0.1f)->OnComplete([&] {
            scene.Destroy(object);
        });
    });
    Frames(6);
    EXPECT_FALSE(target);
    // Runs past the time at which the scale tween would have ended. The raw object pointer must
    // not be used from here on.
    Frames(40);
}

TEST_F(ZVTweenLifecycleTest, StopAllEndsEveryTweenWhereItStandsWithoutCallbacks) {
    bool called = false;
    Ref<ZVFloatTweener> moving = InFrame([&] {
        ZVTweenManager::LocalScaleX(object->GetTransform(), 1, 3, 1)->OnComplete([&] { called = true; });
        return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 60, 1)->SetEase(Ease::Linear);
    });
    Frames(10);
    // This tween keeps the default ease, so its value is recorded here instead of being worked
    // out.
    const float scaleNow = object->GetTransform()->LocalScale().x;
    EXPECT_TRUE(ZVTweenExtentions::StopAll(object));
    // One frame is allowed for the removal before the Ref is tested.
    Frames(1);
    EXPECT_FALSE(moving);
    EXPECT_EQ(object->ComponentCount(), 1u);
    // Both tweens would have ended within these frames, so a surviving one would change a value or
    // call back.
    Frames(60);
    EXPECT_NEAR(X(), 10, 1e-3);
    EXPECT_EQ(object->GetTransform()->LocalScale().x, scaleNow);
    EXPECT_FALSE(called);
    // The result tells whether there was a tween to stop; now none is left.
    EXPECT_FALSE(ZVTweenExtentions::StopAll(object));

    // A tween stopped before its start never starts.
    Ref<ZVFloatTweener> waiting = InFrame([&] {
        Ref<ZVFloatTweener> t =
            ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 60, 1)->SetDelay(0.2f);
        // Stopped in the frame that created it, the tween is gone when InFrame returns. The 30
        // frames below outlast its delay of 12, and x keeps the 10 from before.
        ZVTweenExtentions::StopAll(object);
        return t;
    });
    EXPECT_FALSE(waiting);
    Frames(30);
    EXPECT_NEAR(X(), 10, 1e-3);
}

}  // namespace
