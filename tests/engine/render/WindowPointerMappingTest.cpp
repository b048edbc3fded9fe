/*
 * Checks three static functions that need no open window or running clock: mapping a window
 * position into the picture, clamping a frame's time step, and parsing a "WxH" size. The mapping
 * and parsing tests walk tables of inputs with expected results, and print the failing row's text.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/render/PixelSize.h"

namespace EngineTests {
namespace {

using Engine::SdlWindow;
using Engine::Vector2;

TEST(WindowPointerMappingTest, WindowPointsLandInThePictureWithTheOriginBottomLeft) {
    struct Case {
        const char* what;
        Vector2 window;
        SDL_Point windowSize, outputSize;
        SDL_Rect viewport;
        // Expected result in picture pixels, with y counted upwards from the bottom edge of the
        // viewport.
        Vector2 screen;
    };
    // A point is scaled from window to output pixels, moved by the viewport's corner, then
    // flipped. For high-DPI, (100, 200) doubles to (200, 400) and y becomes 1920 - 400 = 1520.
    // With side bars, x is 960 - 656 = 304. On the left bar it is 100 - 656 = -556: positions
    // outside the picture are not clamped, so callers can tell them apart.
    const Case cases[] = {
        {"top left of a plain window", {0, 0}, {540, 960}, {540, 960}, {0, 0, 540, 960}, {0, 960}},
        {"bottom right", {540, 960}, {540, 960}, {540, 960}, {0, 0, 540, 960}, {540, 0}},
        {"high-DPI output twice the window",
         {100, 200},
         {540, 960},
         {1080, 1920},
         {0, 0, 1080, 1920},
         {200, 1520}},
        {"wide window with bars at the sides",
         {960, 540},
         {1920, 1080},
         {1920, 1080},
         {656, 0, 608, 1080},
         {304, 540}},
        {"a press on the left bar is left of the picture",
         {100, 540},
         {1920, 1080},
         {1920, 1080},
         {656, 0, 608, 1080},
         {-556, 540}},
    };
    for (const Case& c : cases) {
        Vector2 p = SdlWindow::MapToScreen(c.window, c.windowSize, c.outputSize, c.viewport);
        EXPECT_FLOAT_EQ(p.x, c.screen.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.screen.y) << c.what;
    }
}

// A normal step passes unchanged, a five-second stall is cut to kMaxStep, and a negative step
// becomes 0, so time never runs backwards.
TEST(WindowPointerMappingTest, FrameStepsAreClampedAfterAStall) {
    EXPECT_DOUBLE_EQ(Engine::FramePacer::ClampStep(1.0 / 60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(Engine::FramePacer::ClampStep(5.0), Engine::FramePacer::kMaxStep);
    EXPECT_DOUBLE_EQ(Engine::FramePacer::ClampStep(-0.01), 0);
}

TEST(WindowPointerMappingTest, SizesAreReadStrictly) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    // Beyond the plain form, the rows rule out a missing side, a third number, a sign, leading
    // space, a capital X and a letter O in place of a zero. 50x50 and 99999x960 are well formed
    // but fall outside the accepted range.
    const Case cases[] = {
        {"540x960", true, 540, 960}, {"1920x1080", true, 1920, 1080}, {"540", false, 0, 0},
        {"x960", false, 0, 0},       {"540x", false, 0, 0},           {"540x960x2", false, 0, 0},
        {"-540x960", false, 0, 0},   {"50x50", false, 0, 0},          {"99999x960", false, 0, 0},
        {" 540x960", false, 0, 0},   {"540x96O", false, 0, 0},        {"540X960", false, 0, 0},
    };
    for (const Case& c : cases) {
        Engine::PixelSize size;
        std::string error;
        EXPECT_EQ(Engine::PixelSize::Parse(c.text, size, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(size.width, c.w) << c.text;
            EXPECT_EQ(size.height, c.h) << c.text;
        } else {
            // A refusal has to quote the offending text, so the user can see which value was
            // wrong.
            EXPECT_NE(error.find(c.text), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace EngineTests
