/*
 * Pins down looping: how many passes a count gives, when the callbacks come, where each pass
 * starts and what becomes of time left over at its end. The meaning of the count depends on the
 * tween: in ping-pong the float and Vector2 tweens count single passes, while the Vector3 tween
 * counts pairs of there and back once the count is above 1. The loop callback reports finished
 * loops while more are to follow, and the last one is reported by the completion callback instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/tween/ZVTweenManager.h"
#include "tests/tween/TweenSceneFixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;
using Tilvane::UITween::Ease;
using Tilvane::UITween::LoopType;
using Tilvane::UITween::ZVFloatTweener;
using Tilvane::UITween::ZVTweenLifecycle;
using Tilvane::UITween::ZVTweenManager;

class ZVTweenLoopTest : public TweenTesting::TweenObjectFixture {
protected:
    // A linear tween of the object's local x from 0, made in a new frame.
    void LinearLoopX(float toValue, float duration, int loopCount, LoopType loopType) {
        InFrame([&] {
            return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, toValue, duration)
                ->SetEase(Ease::Linear)
                ->SetLoop(loopCount, loopType);
        });
    }
};

// Selects the tween to create, since the same count and loop type do not give the same passes for
// each.
enum class Kind { Float, Vector2, Vector3 };

struct LoopCase {
    std::string name;
    Kind kind;
    int loopCount;
    LoopType loopType;
    // Single runs from one end to the other, not loops; the expected length in frames is six times
    // this.
    int passes;
    // The arguments expected from the loop callback, in order.
    std::vector<int> loopCallbacks;
};

// Each pass lasts 0.1 s, six frames; a tween made in frame 1 ends its pass k in frame 1 + 6k.
TEST_F(ZVTweenLoopTest, LoopCountsAndTypesGiveTheirPassesAndCallbacks) {
    // With float 3 ping-pong, pass 2 closes the first pair and reports 1, and pass 3 completes
    // without a loop callback. With vector3 3 ping-pong, pairs close at passes 2, 4 and 6: the
    // first two report 1 and 2, the sixth completes. Counts of 0 and 1 both mean a single pass.
    const LoopCase cases[] = {
        {"float 0", Kind::Float, 0, LoopType::PingPong, 1, {}},
        {"float 1", Kind::Float, 1, LoopType::PingPong, 1, {}},
        {"float 2 ping-pong", Kind::Float, 2, LoopType::PingPong, 2, {}},
        {"float 3 ping-pong", Kind::Float, 3, LoopType::PingPong, 3, {1}},
        {"vector2 3 ping-pong", Kind::Vector2, 3, LoopType::PingPong, 3, {1}},
        {"vector3 2 ping-pong", Kind::Vector3, 2, LoopType::PingPong, 4, {1}},
        {"vector3 3 ping-pong", Kind::Vector3, 3, LoopType::PingPong, 6, {1, 2}},
        {"vector3 1 ping-pong", Kind::Vector3, 1, LoopType::PingPong, 1, {}},
        {"float 3 loop", Kind::Float, 3, LoopType::Loop, 3, {1, 2}},
        {"vector3 3 loop", Kind::Vector3, 3, LoopType::Loop, 3, {1, 2}},
    };
    for (const LoopCase& c : cases) {
        std::vector<int> loops;
        std::vector<uint64_t> completions;
        // The number of the frame that InFrame is about to run, in which the tween is created.
        const uint64_t start = Frame() + 1;
        // The return type is spelled out because the branches return different pointer types, from
        // which none could be deduced.
        Ref<ZVTweenLifecycle> tween = InFrame([&]() -> ZVTweenLifecycle* {
            auto onLoop = [&](int n) { loops.push_back(n); };
            auto onDone = [&] { completions.push_back(Frame()); };
            auto* t = object->GetTransform();
            switch (c.kind) {
                case Kind::Float:
                    return ZVTweenManager::LocalPositionX(t, 0, 1, 0.1f)
                        ->SetLoop(c.loopCount, c.loopType)
                        ->OnLoopComplete(onLoop)
                        ->OnComplete(onDone);
                case Kind::Vector2: {
                    // Anchored positions need a rect transform, so this kind gets a UI object of
                    // its own.
                    auto* rect = NewObject("rect", true)->GetRectTransform();
                    return ZVTweenManager::AnchoredPosition(rect, {0, 0}, {1, 1}, 0.1f)
                        ->SetLoop(c.loopCount, c.loopType)
                        ->OnLoopComplete(onLoop)
                        ->OnComplete(onDone);
                }
                case Kind::Vector3:
                    return ZVTweenManager::LocalPosition(t, {0, 0, 0}, {1, 1, 1}, 0.1f)
                        ->SetLoop(c.loopCount, c.loopType)
                        ->OnLoopComplete(onLoop)
                        ->OnComplete(onDone);
            }
            return nullptr;
        });
        // Stops one frame short of the end, so that the next frame alone can bring the completion
        // and the removal.
        Frames(6 * c.passes - 1);
        EXPECT_TRUE(completions.empty()) << c.name;
        EXPECT_TRUE(tween) << c.name;
        Frames(1);
        EXPECT_EQ(completions, std::vector<uint64_t>{start + 6 * c.passes}) << c.name;
        EXPECT_EQ(loops, c.loopCallbacks) << c.name;
        EXPECT_FALSE(tween) << c.name;
        // Time for two more passes, in which nothing further may complete.
        Frames(12);
        EXPECT_EQ(completions.size(), 1u) << c.name;
    }
}

TEST_F(ZVTweenLoopTest, NegativeCountRunsForeverAndNeverCompletes) {
    for (LoopType type : {LoopType::PingPong, LoopType::Loop}) {
        std::vector<int> loops;
        bool completed = false;
        Ref<ZVFloatTweener> tween = InFrame([&] {
            return ZVTweenManager::LocalPositionX(object->GetTransform(), 0, 1, 0.1f)
                ->SetLoop(-1, type)
                ->OnLoopComplete([&](int n) { loops.push_back(n); })
                ->OnComplete([&] { completed = true; });
        });
        Frames(60);  // ten passes
        EXPECT_FALSE(completed);
        EXPECT_TRUE(tween);
        // Ten passes make five pairs there and back, or ten restarts. Here the float tween's
        // callback numbers pairs, although a positive count would limit its passes.
        if (type == LoopType::PingPong)
            EXPECT_EQ(loops, (std::vector<int>{1, 2, 3, 4, 5}));
        else
            EXPECT_EQ(loops, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // An endless tween does not remove itself. Its callbacks refer to variables of this round,
        // so it has to be gone before they go out of scope.
        scene.Destroy(tween.Get());
        Frames(1);
    }
}

TEST_F(ZVTweenLoopTest, PingPongRunsBackAndLoopRestartsFromTheStart) {
    LinearLoopX(6, 0.1f, 3, LoopType::PingPong);
    // Six units in six frames, one per frame.
    Frames(6);
    EXPECT_EQ(X(), 6);
    Frames(1);
    EXPECT_NEAR(X(), 5, 1e-4);  // the second pass runs from the end value back
    Frames(5);
    EXPECT_EQ(X(), 0);
    // An odd number of passes finishes at the end value; two would have finished at 0.
    Frames(6);
    EXPECT_EQ(X(), 6);

    // The first tween has completed, so this one has the property to itself.
    LinearLoopX(6, 0.1f, 2, LoopType::Loop);
    Frames(6);
    EXPECT_EQ(X(), 6);
    Frames(1);
    EXPECT_NEAR(X(), 1, 1e-4);  // the second pass starts over from the start value
    Frames(5);
    EXPECT_EQ(X(), 6);
}

TEST_F(ZVTweenLoopTest, TimeBeyondTheEndOfAPassIsDropped) {
    // 0.025 s passes: the second step overshoots by 1/120 s, which the next pass does not inherit.
    LinearLoopX(1, 0.025f, 2, LoopType::Loop);
    // A step covers (1/60) / 0.025 = 2/3 of a pass.
    Frames(1);
    EXPECT_NEAR(X(), 2.0f / 3, 1e-4);
    Frames(1);
    EXPECT_EQ(X(), 1);
    // Carrying the 1/120 s over would give 1/120 + 1/60 = 0.025 s, a full pass, and x would be 1
    // here instead of 2/3.
    Frames(1);
    EXPECT_NEAR(X(), 2.0f / 3, 1e-4);
}

}  // namespace
