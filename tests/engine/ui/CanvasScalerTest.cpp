#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

TEST(CanvasScalerTest, BlendsWidthAndHeightMatchLogarithmically) {
    struct Case {
        float width, height, match, factor;
    };
    const Case cases[] = {
        {1080, 1920, 0, 1},       {1080, 1920, 0.5f, 1},    {1080, 1920, 1, 1},
        {540, 960, 0, 0.5f},      {540, 960, 0.5f, 0.5f},   {540, 960, 1, 0.5f},
        // Landscape: width ratio 16/9, height ratio 9/16; their geometric mean is 1.
        {1920, 1080, 0, 16.f / 9}, {1920, 1080, 0.5f, 1},  {1920, 1080, 1, 9.f / 16},
        // Same aspect as the reference but a quarter of the height: a quarter whatever the match.
        {270, 480, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.factor, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

TEST(CanvasScalerTest, ScreensWiderThanTallExpandTheLandscapeReference) {
    struct Case {
        float width, height;
        bool landscape;
        float canvasWidth, canvasHeight;
    };
    // The canvas holds the whole 2880 × 1920 reference and grows along one side to the screen's shape.
    const Case cases[] = {
        {1920, 1080, true, 3413.33f, 1920},
        {2880, 1920, true, 2880, 1920},
        {1024, 768, true, 2880, 2160},
        {2560, 1080, true, 4551.11f, 1920},
        {1001, 1000, true, 2880, 2877.12f},
        // Square and portrait screens keep the portrait reference and its match.
        {1000, 1000, false, 1000 / (1000.f / 1920), 1920},
        {540, 960, false, 1080, 1920},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.SetMatchWidthOrHeight(1);
        scaler.SetLandscapeReferenceResolution({2880, 1920});
        EXPECT_EQ(scaler.LandscapeFor(c.width, c.height), c.landscape) << c.width << "x" << c.height;
        const float factor = scaler.ScaleFactorFor(c.width, c.height);
        EXPECT_NEAR(c.width / factor, c.canvasWidth, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(c.height / factor, c.canvasHeight, 0.05f) << c.width << "x" << c.height;
    }
    // Without a landscape reference a wide screen is scaled from the portrait one, as before.
    CanvasScaler portraitOnly;
    EXPECT_FALSE(portraitOnly.LandscapeFor(1920, 1080));
    EXPECT_NEAR(portraitOnly.ScaleFactorFor(1920, 1080), 1, 1e-5f);
}

TEST(CanvasScalerTest, DegenerateSizesGiveFactorOne) {
    CanvasScaler scaler;
    EXPECT_EQ(scaler.ScaleFactorFor(0, 1920), 1);
    EXPECT_EQ(scaler.ScaleFactorFor(1080, -5), 1);
    scaler.SetReferenceResolution({0, 1920});
    EXPECT_EQ(scaler.ScaleFactorFor(1080, 1920), 1);
}

}  // namespace
}  // namespace Engine
