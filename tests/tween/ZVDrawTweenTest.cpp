/*
 * Checks tweens that change how things are drawn: opacity, colour and image fill on images, texts,
 * sprites and canvas groups. A tween is made inside one frame and takes its first step in the
 * next, so a duration of n sixtieths of a second ends exactly n frames after creation. The tests
 * step frame by frame and compare the value with the easing formula, or look at the last frame and
 * the one before it. They also follow the tween component itself, which joins the object at the
 * start and leaves when it is done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/tween/ZVFloatRoteteBy.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/tween/ZVTweenManager.h"
#include "tests/tween/TweenSceneFixture.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Tilvane::UITween::AnimationType;
using Tilvane::UITween::Ease;
using Tilvane::UITween::LoopType;
using Tilvane::UITween::ZVTweenExtentions;
using Tilvane::UITween::ZVTweenLifecycle;
using Tilvane::UITween::ZVTweenManager;
using X = ZVTweenExtentions;

// For values in the middle of a tween, where float rounding is expected. End values are mostly
// compared exactly, since a finished tween should land on its target.
void ExpectColor(Color actual, Color expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

class ZVDrawTweenTest : public TweenTesting::TweenSceneFixture {
protected:
    // These initialisers already create objects in the scene, which works because the base class,
    // and the scene in it, is built first.
    Engine::Image* image = NewObject("image", true)->AddComponent<Engine::Image>();
    Engine::Text* text = NewObject("text", true)->AddComponent<Engine::Text>();
    Engine::SpriteRenderer* sprite = NewObject("sprite")->AddComponent<Engine::SpriteRenderer>();
    Engine::CanvasGroup* group = NewObject("group", true)->AddComponent<Engine::CanvasGroup>();
};

TEST_F(ZVDrawTweenTest, ImageOpacityRisesOnTheCubicEaseInAndKeepsTheColour) {
    image->SetColor({1, 0.5f, 0, 0.2f});
    InFrame([&] { return X::SetAlpha(image, 1, 0.35f); });  // 21 frames
    for (int k = 1; k <= 21; ++k) {
        Frames(1);
        // The cubic curve starts slowly: at step 7 of 21, t is 1/3 and the opacity is 0.2 + 0.8 /
        // 27, about 0.23. A default ease other than cubic would fail in these middle steps.
        const float t = std::min(1.0f, k / 21.0f);
        ExpectColor(image->GetColor(), {1, 0.5f, 0, 0.2f + 0.8f * t * t * t}, "step " + std::to_string(k));
    }
    EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 1));
}

TEST_F(ZVDrawTweenTest, ColourBlendStopsAtTheEndWhileOpacityOvershoots) {
    // Halfway through, the curve stands at 1.5, past its end value, before it comes back to 1.
    const Engine::AnimationCurve overshoot({{0, 0}, {0.5f, 1.5f}, {1, 1}});
    image->SetColor({0, 0, 0, 0.2f});
    text->SetColor({0, 0, 0, 1});
    InFrame([&] {
        X::SetColor(text, {1, 1, 1, 1}, 0.5f)->SetAnimation(overshoot);
        return X::SetAlpha(image, 0.6f, 0.5f)->SetAnimation(overshoot);
    });
    // 0.5 s is 30 frames, so this is the peak of the curve. The text would go beyond white but is
    // held at 1, while the image reaches 0.2 + 0.4 * 1.5 = 0.8, above its target of 0.6.
    Frames(15);
    ExpectColor(text->GetColor(), {1, 1, 1, 1}, "clamped colour");
    EXPECT_NEAR(image->GetColor().a, 0.2f + 0.4f * 1.5f, 1e-4);
    Frames(15);
    EXPECT_NEAR(image->GetColor().a, 0.6f, 1e-6);
}

TEST_F(ZVDrawTweenTest, GroupAndFillTweensOnAnInactiveObjectNeverStart) {
    struct Case {
        std::string name;
        // Takes the completion callback as an argument, so the loop can give each case a flag of
        // its own.
        std::function<ZVTweenLifecycle*(std::function<void()>)> start;
        std::function<float()> read;
        Engine::SceneObject* object;
    };
    image->SetFillAmount(0.2f);
    group->SetAlpha(1);
    const Case cases[] = {
        {"FillAmount", [&](auto done) { return X::FillAmount(image, 0.5f, 1)->OnComplete(done); },
         [&] { return image->FillAmount(); }, image->GetSceneObject()},
        {"group SetAlpha", [&](auto done) { return X::SetAlpha(group, 0, 1)->OnComplete(done); },
         [&] { return group->Alpha(); }, group->GetSceneObject()},
    };
    for (const Case& c : cases) {
        const float before = c.read();
        bool completed = false;
        // Off while the tween is created and on again right after, to show that waking the object
        // does not start it late.
        c.object->SetActive(false);
        Ref<ZVTweenLifecycle> tween = InFrame([&] { return c.start([&] { completed = true; }); });
        c.object->SetActive(true);
        // 1.5 s, well past the tween's 1 s, so a late start would show in the value and in the
        // callback.
        Frames(90);
        EXPECT_EQ(c.read(), before) << c.name;
        EXPECT_FALSE(completed) << c.name;
        EXPECT_TRUE(tween) << c.name;  // it stays on the object, never started
        EXPECT_FALSE(tween->isPlaying) << c.name;
    }
}

TEST_F(ZVDrawTweenTest, GroupFadeWithADelayKeepsTheOpacityForTheDelay) {
    group->SetAlpha(1);
    // The delay takes 60 frames and the fade of 0.3 s another 18.
    Ref<ZVTweenLifecycle> fade = InFrame([&] { return X::SetAlpha(group, 0, 0.3f)->SetDelay(1); });
    Frames(60);  // 1 s after the end of the creating frame
    EXPECT_EQ(group->Alpha(), 1);
    Frames(1);
    EXPECT_LT(group->Alpha(), 1);
    // With the single frame above this makes 18, the whole fade.
    Frames(17);
    EXPECT_EQ(group->Alpha(), 0);
    // The reference turns false once the finished tween has removed itself from the object.
    EXPECT_FALSE(fade);
}

TEST_F(ZVDrawTweenTest, EveryMemberReachesItsEndAndRemovesItselfInItsLastFrame) {
    struct Case {
        std::string name;
        std::function<ZVTweenLifecycle*()> start;
        std::function<bool()> atEnd;
        Engine::SceneObject* object;
    };
    image->SetColor({1, 1, 1, 1});
    text->SetColor({1, 1, 1, 1});
    sprite->SetColor({1, 1, 1, 1});
    // Starts full, so the later fill to 0.25 has a way to go and is not at its end from the
    // outset.
    image->SetFillAmount(1);
    const Color red{1, 0, 0, 1};
    // The rows run in order on shared elements, so each starts from what the last one left: the
    // colour rows begin at opacity 0.25. A new row needs a target that differs from that state, or
    // the check one frame before the end fails.
    const Case cases[] = {
        {"sprite alpha", [&] { return X::SetAlpha(sprite, 0.25f, 0.1f); },
         [&] { return sprite->GetColor() == Color(1, 1, 1, 0.25f); }, sprite->GetSceneObject()},
        {"image alpha", [&] { return X::SetAlpha(image, 0.25f, 0.1f); },
         [&] { return image->GetColor() == Color(1, 1, 1, 0.25f); }, image->GetSceneObject()},
        {"text alpha", [&] { return X::SetAlpha(text, 0.25f, 0.1f); },
         [&] { return text->GetColor() == Color(1, 1, 1, 0.25f); }, text->GetSceneObject()},
        {"group alpha", [&] { return X::SetAlpha(group, 0.25f, 0.1f); },
         [&] { return group->Alpha() == 0.25f; }, group->GetSceneObject()},
        {"sprite colour", [&] { return X::SetColor(sprite, red, 0.1f); },
         [&] { return sprite->GetColor() == red; }, sprite->GetSceneObject()},
        {"image colour", [&] { return X::SetColor(image, red, 0.1f); },
         [&] { return image->GetColor() == red; }, image->GetSceneObject()},
        {"text colour", [&] { return X::SetColor(text, red, 0.1f); }, [&] { return text->GetColor() == red; },
         text->GetSceneObject()},
        {"fill", [&] { return X::FillAmount(image, 0.25f, 0.1f); },
         [&] { return image->FillAmount() == 0.25f; }, image->GetSceneObject()},
    };
    for (const Case& c : cases) {
        const size_t components = c.object->ComponentCount();
        Ref<ZVTweenLifecycle> tween = InFrame([&] { return c.start(); });
        // Opacity and fill tweens carry the colour type as well, not only those that blend a
        // colour.
        EXPECT_EQ(tween->animationType, AnimationType::Color) << c.name;
        EXPECT_EQ(c.object->ComponentCount(), components + 1) << c.name;
        // 0.1 s is 6 frames. After 5 the tween must still be there and short of its end, and the
        // sixth finishes and removes it.
        Frames(5);
        EXPECT_TRUE(tween) << c.name;
        EXPECT_FALSE(c.atEnd()) << c.name;
        Frames(1);
        EXPECT_TRUE(c.atEnd()) << c.name;
        EXPECT_FALSE(tween) << c.name;
        // The count is back where it began, so repeated tweens do not pile up on an object.
        EXPECT_EQ(c.object->ComponentCount(), components) << c.name;
    }
}

TEST_F(ZVDrawTweenTest, OpacityTweensRewriteTheColourTheyCapturedAtSetUp) {
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    InFrame([&] { return X::SetAlpha(sprite, 0, 0.5f)->SetEase(Ease::Linear); });
    Frames(10);
    // This red is lost at the next step, because the tween writes back red, green and blue as they
    // were when it was set up.
    sprite->SetColor({1, 0, 0, 1});  // other code recolours it meanwhile
    Frames(1);
    // Step 11 of 30 on a straight line gives an opacity of 1 - 11/30, about 0.63, with the old
    // colour around it.
    ExpectColor(sprite->GetColor(), {0.2f, 0.4f, 0.6f, 1 - 11.0f / 30}, "captured colour");
}

TEST_F(ZVDrawTweenTest, ColourPingPongSwapsWholeColours) {
    text->SetColor({0, 0, 1, 1});
    InFrame([&] {
        // Two passes of 6 frames each, the second one running from the end back to the start.
        return X::SetColor(text, {1, 0, 0, 0.5f}, 0.1f)
            ->SetEase(Ease::Linear)
            ->SetLoop(2, LoopType::PingPong);
    });
    Frames(6);
    ExpectColor(text->GetColor(), {1, 0, 0, 0.5f}, "first pass");
    // Frame 9 is the middle of the way back: each channel, opacity included, lies halfway, so 0.5
    // and 1 give 0.75.
    Frames(3);
    ExpectColor(text->GetColor(), {0.5f, 0, 0.5f, 0.75f}, "halfway back");
    Frames(3);
    ExpectColor(text->GetColor(), {0, 0, 1, 1}, "back at the start");
}

TEST_F(ZVDrawTweenTest, FillValuesAreClampedAndOpacitiesAreNot) {
    image->SetFillAmount(0.5f);
    InFrame([&] { return X::FillAmount(image, 1.5f, 0.1f); });
    Frames(6);
    // The target of 1.5 ends at 1, the most a fill can show.
    EXPECT_EQ(image->FillAmount(), 1);
    image->SetColor({1, 1, 1, 1});
    InFrame([&] { return X::SetAlpha(image, 1.5f, 0.1f); });
    Frames(6);
    // The same target is kept as it is for an opacity, so a caller who needs it within 0 to 1 has
    // to pass such a value.
    EXPECT_EQ(image->GetColor().a, 1.5f);
}

TEST_F(ZVDrawTweenTest, RoteteByTweensTheImageOpacityDespiteItsName) {
    image->SetColor({0.3f, 0.3f, 0.3f, 1});
    auto* tween = InFrame([&] {
        auto* t = image->GetSceneObject()->AddComponent<Tilvane::UITween::ZVFloatRoteteBy>();
        // Runs from 1 to 0 in 0.1 s. The component is added and started by hand here, without the
        // helper calls used above.
        t->SetTweenParams(AnimationType::Color, 1, 0, 0.1f);
        t->Play();
        return t;
    });
    // The image's colour is captured at the start, and its red, green and blue are still there
    // when the opacity reaches 0.
    EXPECT_EQ(tween->defaultColor, Color(0.3f, 0.3f, 0.3f, 1));
    Frames(6);
    EXPECT_EQ(image->GetColor(), Color(0.3f, 0.3f, 0.3f, 0));
}

}  // namespace
