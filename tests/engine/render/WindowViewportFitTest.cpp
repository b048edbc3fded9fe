/*
 * Checks that ViewportFit::Fit centres the largest rectangle of a given aspect in an output of any
 * size.
 */
#include <gtest/gtest.h>

#include "engine/render/ViewportFit.h"

namespace EngineTests {
namespace {

TEST(WindowViewportFitTest, LetterboxesToThePortraitAspect) {
    struct Case {
        int w, h;
        SDL_Rect expected;
    };
    const float portrait = 9.0f / 16.0f;
    // For 1920x1080 the width is 1080 * 9 / 16 = 607.5, rounded to 608, leaving (1920 - 608) / 2 =
    // 656 at the left. A size of zero or less still gives a 1x1 rectangle.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      {1080, 1920, {0, 0, 1080, 1920}},
        {1920, 1080, {656, 0, 608, 1080}}, {1000, 1000, {218, 0, 563, 1000}},
        {540, 1200, {0, 120, 540, 960}},   {0, -5, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SDL_Rect r = Engine::ViewportFit::Fit(c.w, c.h, portrait);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace EngineTests
