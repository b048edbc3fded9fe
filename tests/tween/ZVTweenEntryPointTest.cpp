/*
 * Runs the tween entry points against scene objects and reads the properties back after a counted
 * number of frames. The extension forms take their start from the property's current value, while
 * most manager forms are handed one. A tween is created inside InFrame and makes its first step in
 * the frame after, so one of 0.1 s needs six further frames to end. Later tests let tweens share a
 * property or an object, and pass null targets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/tween/ZVTweenManager.h"
#include "tests/tween/TweenSceneFixture.h"

namespace {

using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;
using Tilvane::UITween::AnimationType;
using Tilvane::UITween::Ease;
using Tilvane::UITween::ZVFloatTweener;
using Tilvane::UITween::ZVTweenExtentions;
using Tilvane::UITween::ZVTweenLifecycle;
using Tilvane::UITween::ZVTweenManager;
using Tilvane::UITween::ZVVector3Tweener;
using X = ZVTweenExtentions;

// Compares with a tolerance, because the values pass through float interpolation and, for some
// cases, world-to-local conversion. The text names the table row that failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// A child under an offset parent, so that world and local values differ, and a UI element with depth.
class ZVTweenEntryPointTest : public TweenTesting::TweenSceneFixture {
protected:
    // The parent is moved but not turned or scaled, so the child's world position is the plain sum
    // of both, (11, 7, 3). The UI element's depth of 2 is what the two-dimensional anchor form
    // must later leave alone.
    void SetUp() override {
        parent->GetTransform()->SetLocalPosition({10, 5, 0});
        child->GetTransform()->SetLocalPosition({1, 2, 3});
        child->GetTransform()->SetLocalEulerAngles({0, 0, 30});
        child->GetTransform()->SetLocalScale({2, 2, 2});
        rect()->SetAnchoredPosition3D({3, 4, 2});
    }
    Transform* t() const { return child->GetTransform(); }
    Engine::RectTransform* rect() const { return ui->GetRectTransform(); }

    // Members are initialised in the order they are declared, so the parent has to stand before
    // the child that is created under it.
    Engine::SceneObject* parent = NewObject("parent");
    Engine::SceneObject* child = scene.CreateObject("child", parent);
    Engine::SceneObject* ui = NewObject("ui", true);
};

TEST_F(ZVTweenEntryPointTest, FloatFormsTweenOneComponentFromItsCurrentValue) {
    struct Case {
        std::string name;
        // Takes the end value as an argument, because it depends on what the property holds when
        // the row's turn comes.
        std::function<ZVFloatTweener*(float end)> start;
        std::function<Vector3()> read;
        int axis;
        AnimationType type;
    };
    // These readers fetch the property anew at each call, so the same row can be read before,
    // during and after its tween.
    auto anchored = [this] { return rect()->AnchoredPosition3D(); };
    auto world = [this] { return t()->Position(); };
    auto local = [this] { return t()->LocalPosition(); };
    auto euler = [this] { return t()->LocalEulerAngles(); };
    auto scale = [this] { return t()->LocalScale(); };
    // The rows share their objects and run in order, so a row starts from what earlier ones left.
    // PositionX, for example, moves the child's local x from 1 to 13, and LocalPositionX then
    // starts from 13.
    const Case cases[] = {
        {"AnchorX", [&](float e) { return X::AnchorX(rect(), e, 0.1f); }, anchored, 0,
         AnimationType::AnchorX},
        {"AnchorY", [&](float e) { return X::AnchorY(rect(), e, 0.1f); }, anchored, 1,
         AnimationType::AnchorY},
        {"AnchorZ", [&](float e) { return X::AnchorZ(rect(), e, 0.1f); }, anchored, 2,
         AnimationType::AnchorZ},
        {"PositionX", [&](float e) { return X::PositionX(t(), e, 0.1f); }, world, 0,
         AnimationType::PositionX},
        {"PositionY", [&](float e) { return X::PositionY(t(), e, 0.1f); }, world, 1,
         AnimationType::PositionY},
        {"PositionZ", [&](float e) { return X::PositionZ(t(), e, 0.1f); }, world, 2,
         AnimationType::PositionZ},
        {"LocalPositionX", [&](float e) { return X::LocalPositionX(t(), e, 0.1f); }, local, 0,
         AnimationType::LocalPositionX},
        {"LocalPositionY", [&](float e) { return X::LocalPositionY(t(), e, 0.1f); }, local, 1,
         AnimationType::LocalPositionY},
        {"LocalPositionZ", [&](float e) { return X::LocalPositionZ(t(), e, 0.1f); }, local, 2,
         AnimationType::LocalPositionZ},
        {"LocalRotationToX", [&](float e) { return X::LocalRotationToX(t(), e, 0.1f); }, euler, 0,
         AnimationType::LocalRotationToX},
        {"LocalRotationToY", [&](float e) { return X::LocalRotationToY(t(), e, 0.1f); }, euler, 1,
         AnimationType::LocalRotationToY},
        {"LocalRotationToZ", [&](float e) { return X::LocalRotationToZ(t(), e, 0.1f); }, euler, 2,
         AnimationType::LocalRotationToZ},
        {"LocalScaleX", [&](float e) { return X::LocalScaleX(t(), e, 0.1f); }, scale, 0,
         AnimationType::LocalScaleX},
        {"LocalScaleY", [&](float e) { return X::LocalScaleY(t(), e, 0.1f); }, scale, 1,
         AnimationType::LocalScaleY},
        {"LocalScaleZ", [&](float e) { return X::LocalScaleZ(t(), e, 0.1f); }, scale, 2,
         AnimationType::LocalScaleZ},
        {"LocalScaleX of a UI element", [&](float e) { return X::LocalScaleX(rect(), e, 0.1f); },
         [this] { return rect()->LocalScale(); }, 0, AnimationType::LocalScaleX},
    };
    auto component = [](Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    for (const Case& c : cases) {
        // Read before the tween is created, both to work out its end and to know the two
        // components that must not change.
        const Vector3 before = c.read();
        const float from = component(before, c.axis);
        ZVFloatTweener* tween = InFrame([&] { return c.start(from + 12)->SetEase(Ease::Linear); });
        EXPECT_EQ(tween->animationType, c.type) << c.name;
        // Exact equality works here, since the start is taken from the property and nothing has
        // moved it since it was read.
        EXPECT_EQ(tween->fromValue, from) << c.name;
        Frames(1);
        // The conditional expression below names one component of the vector, so the assignment
        // changes that component alone. The other two keep their earlier values, and a tween that
        // disturbs them fails the comparison. A linear change of 12 over six frames makes 2 per
        // frame.
        Vector3 expected = before;
        (c.axis == 0 ? expected.x : c.axis == 1 ? expected.y : expected.z) = from + 2;
        ExpectNear(c.read(), expected, c.name + " first step");
        // Five more frames make six, the whole 0.1 s.
        Frames(5);
        (c.axis == 0 ? expected.x : c.axis == 1 ? expected.y : expected.z) = from + 12;
        ExpectNear(c.read(), expected, c.name + " end");
    }
}

TEST_F(ZVTweenEntryPointTest, VectorFormsTweenTheWholeProperty) {
    struct Case {
        std::string name;
        std::function<ZVTweenLifecycle*()> start;
        std::function<Vector3()> read;
        Vector3 end;
    };
    // AnchoredPosition is given x and y, so the depth must still be the 2 from SetUp. Its row has
    // to come before AnchoredPosition3D, which changes the depth to 3.
    const Vector3 keepDepth{13, 14, 2};
    const Case cases[] = {
        {"AnchoredPosition",
         [&] {
             return X::AnchoredPosition(rect(), {13, 14}, 0.1f);
         },
         [this] { return rect()->AnchoredPosition3D(); }, keepDepth},
        {"AnchoredPosition3D",
         [&] {
             return X::AnchoredPosition3D(rect(), {1, 2, 3}, 0.1f);
         },
         [this] { return rect()->AnchoredPosition3D(); },
         {1, 2, 3}},
        {"Position",
         [&] {
             return X::Position(t(), {20, 20, 1}, 0.1f);
         },
         [this] { return t()->Position(); },
         {20, 20, 1}},
        {"LocalPosition",
         [&] {
             return X::LocalPosition(t(), {-1, -2, 0}, 0.1f);
         },
         [this] { return t()->LocalPosition(); },
         {-1, -2, 0}},
        {"LocalRotationTo",
         [&] {
             return X::LocalRotationTo(t(), {0, 0, 120}, 0.1f);
         },
         [this] { return t()->LocalEulerAngles(); },
         {0, 0, 120}},
        {"LocalScale",
         [&] {
             return X::LocalScale(t(), {0.5f, 0.5f, 1}, 0.1f);
         },
         [this] { return t()->LocalScale(); },
         {0.5f, 0.5f, 1}},
    };
    // No ease is set, as only the values after the last step are compared and the ease does not
    // alter those.
    for (const Case& c : cases) {
        InFrame([&] { return c.start(); });
        Frames(6);
        ExpectNear(c.read(), c.end, c.name);
    }
    // The manager's form starts from the value it is given, in world space for positions.
    InFrame([&] { return ZVTweenManager::Position(t(), {0, 0, 0}, {60, 0, 0}, 1)->SetEase(Ease::Linear); });
    // 60 units in 1 s are one unit per frame. The child stood at (9, 3, 0) in the world before
    // this tween, so reading (1, 0, 0) shows that the given start was used. Taking off the
    // parent's (10, 5, 0) leaves (-9, -5, 0) as the local position.
    Frames(1);
    ExpectNear(t()->Position(), {1, 0, 0}, "Position from the given value");
    ExpectNear(t()->LocalPosition(), {-9, -5, 0}, "local under the parent");
}

TEST_F(ZVTweenEntryPointTest, RotationsTurnComponentWiseTheLongWay) {
    InFrame([&] { return ZVTweenManager::LocalRotationToZ(t(), 350, 10, 0.1f)->SetEase(Ease::Linear); });
    // Half of the way from 350 down to 10 is 180. A turn by the shortest way would cover 20
    // degrees and pass through 0 instead.
    Frames(3);
    EXPECT_NEAR(t()->LocalEulerAngles().z, 180, 1e-3);
    Frames(3);
    EXPECT_NEAR(t()->LocalEulerAngles().z, 10, 1e-3);
}

TEST_F(ZVTweenEntryPointTest, TwoTweensOfOnePropertyBothRunAndTheLastSteppedWins) {
    int completions = 0;
    // The order of creation matters: the tween made second is also stepped second in each frame,
    // so its write is the one left standing while both run.
    InFrame([&] {
        ZVTweenManager::LocalScale(t(), {1, 1, 1}, {2, 2, 2}, 0.2f)->SetEase(Ease::Linear)->OnComplete([&] {
            ++completions;
        });
        return ZVTweenManager::LocalScale(t(), {1, 1, 1}, {3, 3, 3}, 0.1f)
            ->SetEase(Ease::Linear)
            ->OnComplete([&] { ++completions; });
    });
    EXPECT_EQ(child->GetComponents<ZVVector3Tweener>().size(), 2u);  // neither replaces the other
    // After three frames the earlier tween writes 1 + 3/12 = 1.25, and the later one then writes 1
    // + 2 * 3/6 = 2 over it.
    Frames(3);
    ExpectNear(t()->LocalScale(), {2, 2, 2}, "the later tween steps last: halfway to 3");
    Frames(3);
    ExpectNear(t()->LocalScale(), {3, 3, 3}, "the later tween's end");
    // The later tween is gone, so the seventh of the earlier one's twelve steps shows: 1 + 7/12.
    // The scale therefore drops from 3 to about 1.58 in a single frame.
    Frames(1);
    ExpectNear(t()->LocalScale(), {1 + 7.0f / 12, 1 + 7.0f / 12, 1 + 7.0f / 12}, "the earlier one goes on");
    Frames(5);
    ExpectNear(t()->LocalScale(), {2, 2, 2}, "the earlier tween's end");
    EXPECT_EQ(completions, 2);
    // Both tweens have removed themselves, leaving a single component on the object.
    EXPECT_EQ(child->ComponentCount(), 1u);
}

TEST_F(ZVTweenEntryPointTest, GroupPauseAndResumeReachEveryTweenOnTheObject) {
    auto* image = ui->AddComponent<Engine::Image>();
    // SetAlpha is given no start value, so the alpha set here is where the fade begins.
    image->SetColor({1, 1, 1, 0});
    InFrame([&] {
        ZVTweenManager::AnchorX(rect(), 0, 60, 1)->SetEase(Ease::Linear);
        return ZVTweenManager::SetAlpha(image, 1, 1)->SetEase(Ease::Linear);
    });
    Frames(10);
    // The image serves just to find its object: the anchor tween next to the fade is halted too.
    // Resuming through the rect transform below likewise restarts the fade.
    EXPECT_TRUE(X::Pause(image));
    Frames(10);
    EXPECT_NEAR(rect()->AnchoredPosition().x, 10, 1e-3);
    EXPECT_NEAR(image->GetColor().a, 10.0f / 60, 1e-4);
    EXPECT_TRUE(X::Resume(rect()));
    // 30 frames have gone by, but the 10 paused ones do not count, so both tweens stand at 20 of
    // 60.
    Frames(10);
    EXPECT_NEAR(rect()->AnchoredPosition().x, 20, 1e-3);
    EXPECT_NEAR(image->GetColor().a, 20.0f / 60, 1e-4);

    EXPECT_FALSE(X::Pause(t()));  // no tween there to receive it
    EXPECT_FALSE(X::Pause(nullptr));
}

TEST_F(ZVTweenEntryPointTest, AbsentTargetsCreateNothing) {
    // The result is null as well, so a caller that may pass an absent target has to check it
    // before chaining SetEase or other setters.
    EXPECT_EQ(ZVTweenManager::LocalScale(nullptr, {}, {1, 1, 1}, 1), nullptr);
    EXPECT_EQ(X::AnchorX(nullptr, 1, 1), nullptr);
    // The cast gives the argument a pointer type, which a bare nullptr lacks, so the image
    // overload is chosen.
    EXPECT_EQ(X::SetAlpha(static_cast<Engine::Image*>(nullptr), 1, 1), nullptr);
    EXPECT_EQ(X::FillAmount(nullptr, 1, 1), nullptr);
}

}  // namespace
