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

TEST(CanvasScalerTest, DegenerateSizesGiveFactorOne) {
    CanvasScaler scaler;
    EXPECT_EQ(scaler.ScaleFactorFor(0, 1920), 1);
    EXPECT_EQ(scaler.ScaleFactorFor(1080, -5), 1);
    scaler.SetReferenceResolution({0, 1920});
    EXPECT_EQ(scaler.ScaleFactorFor(1080, 1920), 1);
}

}  // namespace
}  // namespace Engine
