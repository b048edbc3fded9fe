/*
 * Checks the image that the painter draws on: its byte layout, blending one pixel over another,
 * access beyond its borders and copying one image onto another. Colours go in and come out as
 * floats from 0 to 1 but are stored as bytes, so values read back are compared with a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/render/raster/PixelImage.h"

namespace EngineTests {
namespace {

using Engine::PixelImage;
using Engine::RasterColor;

TEST(PixelImageTest, StoresStraightRgbaBytesInRowOrder) {
    PixelImage image(3, 2);
    ASSERT_EQ(image.Bytes().size(), 3u * 2u * 4u);
    EXPECT_EQ(image.AlphaAt(0, 0), 0) << "a new image is transparent";
    image.Set(2, 1, {1, 0.5f, 0, 0.25f});
    // Row 1, column 2 of a 3-wide image is pixel 5, so its bytes start at 20.
    const uint8_t* p = &image.Bytes()[(1 * 3 + 2) * 4];
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 128);
    EXPECT_EQ(p[2], 0);
    // 0.25 * 255 rounds to 64; with premultiplied colour, red would also be 64 instead of 255.
    EXPECT_EQ(p[3], 64) << "colour is not premultiplied by alpha";
}

TEST(PixelImageTest, OverCompositingOfStraightAlpha) {
    struct Case {
        RasterColor under, over;
        float coverage;
        RasterColor expected;
    };
    // In the third case alpha is 0.5 + 0.5 * 0.5 = 0.75. Blue contributes 0.5 of that and red
    // 0.25, which gives 2/3 and 1/3. In the last, coverage scales the upper colour's alpha.
    const Case cases[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 0.5f}, 1, {0.5f, 0.5f, 0.5f, 1}},
        {{0, 0, 0, 0}, {1, 1, 1, 0.5f}, 1, {1, 1, 1, 0.5f}},  // no darkening over nothing
        {{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, 1, {1.0f / 3, 0, 2.0f / 3, 0.75f}},
        {{0, 0, 0, 1}, {1, 1, 1, 1}, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
    };
    for (const Case& c : cases) {
        PixelImage image(1, 1);
        image.Set(0, 0, c.under);
        image.Blend(0, 0, c.over, c.coverage);
        const RasterColor got = image.At(0, 0);
        EXPECT_NEAR(got.r, c.expected.r, 0.01f);
        EXPECT_NEAR(got.g, c.expected.g, 0.01f);
        EXPECT_NEAR(got.b, c.expected.b, 0.01f);
        EXPECT_NEAR(got.a, c.expected.a, 0.01f);
    }
}

TEST(PixelImageTest, AccessOutsideTheImageIsHarmless) {
    PixelImage image(2, 2);
    image.Set(-1, 0, RasterColor::White());
    image.Set(0, 2, RasterColor::White());
    image.Blend(5, 5, RasterColor::White(), 1);
    EXPECT_EQ(image.At(-1, -1), RasterColor::Transparent());
    for (uint8_t b : image.Bytes()) EXPECT_EQ(b, 0);
    EXPECT_TRUE(PixelImage(-4, 3).Empty());
}

TEST(PixelImageTest, DrawImageCompositesClipped) {
    PixelImage dst(4, 4), src(3, 3);
    src.Clear(RasterColor::White());
    // The source would cover columns 2 to 4 and rows -1 to 1; only columns 2 to 3 and rows 0 to 1
    // are inside.
    dst.DrawImage(src, 2, -1);
    EXPECT_EQ(dst.AlphaAt(2, 0), 255);
    EXPECT_EQ(dst.AlphaAt(3, 1), 255);
    EXPECT_EQ(dst.AlphaAt(1, 0), 0);
    EXPECT_EQ(dst.AlphaAt(2, 2), 0);
}

}  // namespace
}  // namespace EngineTests
