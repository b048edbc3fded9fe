/*
 * Checks two components that fit a canvas to the screen: one picks the scaler's match value from
 * the screen's proportions, the other replaces a panel's offsets when the top of the screen is cut
 * off. Both act as soon as they are added or activated, without a frame being run. The tests
 * therefore set the screen first, then the object, and the component last.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "src/ui/CanvasSafeAreaHandler.h"
#include "src/ui/CanvasScaleHandler.h"

namespace TilvaneTests {
namespace {

using Engine::Rect;
using Engine::Screen;
using Engine::Vector2;

class CanvasFittingTest : public ::testing::Test {
protected:
    Engine::Scene scene;
    // The screen size and safe area are static and outlive a test, so they are put back for the
    // next one.
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        Screen::SetSafeArea({});
    }
};

TEST_F(CanvasFittingTest, ScalerFitsTheHeightOnlyOnScreensShorterThanSevenToFour) {
    struct Case {
        int w, h;
        float match;
    };
    // The longer side is divided by the shorter, so turning the screen changes nothing. 1750 /
    // 1000 is exactly 1.75 and still gives 0.5, while 1749 / 1000 falls below and gives 1.
    const Case cases[] = {
        {2400, 1080, 0.5f}, {1080, 2400, 0.5f}, {2048, 1536, 1.0f}, {1536, 2048, 1.0f}, {1920, 1080, 0.5f},
        {1080, 1920, 0.5f}, {1750, 1000, 0.5f}, {1749, 1000, 1.0f}, {800, 800, 1.0f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        auto* canvas = scene.CreateObject("Canvas", nullptr, true);
        auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
        // Neither of the two possible results, so a handler that did nothing would be noticed.
        scaler->SetMatchWidthOrHeight(0.25f);
        canvas->AddComponent<Tilvane::CanvasScaleHandler>();
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.w << "x" << c.h;
    }
}

TEST_F(CanvasFittingTest, ScaleHandlerWithoutAScalerDoesNothing) {
    auto* canvas = scene.CreateObject("Canvas", nullptr, true);
    EXPECT_NE(canvas->AddComponent<Tilvane::CanvasScaleHandler>(), nullptr);
}

TEST_F(CanvasFittingTest, SafeAreaOffsetsApplyOnlyForACutOutAtTheTop) {
    struct Case {
        Rect safeArea;
        bool applied;
    };
    // What counts is the top edge of the safe area, y plus height, against 1920: 0 + 1840 falls
    // short and applies the offsets, 80 + 1840 reaches it and does not, 60 + 1780 falls short
    // again.
    const Case cases[] = {
        {{0, 0, 1080, 1920}, false},   // whole screen
        {{0, 0, 1080, 1840}, true},    // notch at the top
        {{0, 80, 1080, 1840}, false},  // cut-out at the bottom only: the safe area reaches the top edge
        {{0, 60, 1080, 1780}, true},   // both
    };
    Screen::SetSize(1080, 1920);
    auto* parent = scene.CreateObject("Canvas", nullptr, true);
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.safeArea);
        auto* panel = scene.CreateObject("Panel", parent, true);
        auto* rt = panel->GetRectTransform();
        rt->SetAnchors({0, 0}, {1, 1});
        // Offsets unlike the handler's, so that untouched and applied can be told apart.
        rt->SetOffsetMin({5, 6});
        rt->SetOffsetMax({-7, -8});
        // Inactive while the fields are set, as the scene builder authors them before the object wakes.
        panel->SetActive(false);
        auto* handler = panel->AddComponent<Tilvane::CanvasSafeAreaHandler>();
        handler->offsetMin = {0, 0};
        handler->offsetMax = {0, -90};
        // Activation makes the handler act, so both of its fields must be set by now; the result
        // is read straight after.
        panel->SetActive(true);
        Vector2 min = rt->OffsetMin(), max = rt->OffsetMax();
        if (c.applied) {
            EXPECT_EQ(min, (Vector2{0, 0}));
            EXPECT_EQ(max, (Vector2{0, -90}));
        } else {
            EXPECT_EQ(min, (Vector2{5, 6}));
            EXPECT_EQ(max, (Vector2{-7, -8}));
        }
    }
}

}  // namespace
}  // namespace TilvaneTests
