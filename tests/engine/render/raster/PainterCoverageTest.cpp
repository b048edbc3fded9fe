/*
 * Checks Painter directly on a PixelImage: how much of each pixel a shape covers, how paints
 * colour it and how blend modes combine it with what is there. Most tests paint with opaque white
 * on a new, transparent image, so the alpha read back is the coverage itself. Shapes come from
 * RasterShape, whose signed distance is negative inside and positive outside. One test recomputes
 * coverage from that distance for every pixel and compares it with what was painted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/raster/Painter.h"

namespace EngineTests {
namespace {

using Engine::BlendMode;
using Engine::CornerRadii;
using Engine::FillRule;
using Engine::Paint;
using Engine::Painter;
using Engine::PixelImage;
using Engine::RasterColor;
using Engine::RasterPoint;
using Engine::RasterShape;

const Paint kWhite = Paint::Solid(RasterColor::White());

// Gives the painted area in pixels, with partly covered pixels counted by their fraction.
double TotalAlpha(const PixelImage& image) {
    double sum = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) sum += image.AlphaAt(x, y) / 255.0;
    }
    return sum;
}

TEST(PainterCoverageTest, RoundedRectHasClearCornersSolidInsideAndPartialEdges) {
    PixelImage image(40, 40);
    // The left and right edges lie at 4.5 and 34.5, in the middle of columns 4 and 34. Half of 255
    // rounds to 128, which is expected exactly here.
    Painter(image).FillRoundedRect({4.5f, 4, 30, 30}, CornerRadii::All(8), kWhite);
    EXPECT_EQ(image.AlphaAt(5, 4), 0) << "the corner is cut by the radius";
    EXPECT_EQ(image.AlphaAt(19, 19), 255);
    EXPECT_EQ(image.AlphaAt(4, 19), 128) << "an edge through the middle of a pixel covers half of it";
    EXPECT_EQ(image.AlphaAt(3, 19), 0);
    EXPECT_EQ(image.AlphaAt(34, 19), 128);
    EXPECT_EQ(image.AlphaAt(19, 3), 0);
    EXPECT_EQ(image.AlphaAt(19, 4), 255) << "an edge on a pixel boundary leaves no fringe";
}

TEST(PainterCoverageTest, PerCornerRadiiRoundOnlyTheirOwnCorner) {
    PixelImage image(32, 32);
    // The radii are listed with the top-left corner first; the three zeros must leave full pixels
    // right up to the image's corners.
    Painter(image).FillRoundedRect({0, 0, 32, 32}, {12, 0, 0, 0}, kWhite);
    EXPECT_EQ(image.AlphaAt(0, 0), 0);
    for (auto [x, y] : {std::pair{31, 0}, std::pair{31, 31}, std::pair{0, 31}}) {
        EXPECT_EQ(image.AlphaAt(x, y), 255) << x << "," << y;
    }
}

TEST(PainterCoverageTest, AntiAliasedAreasMatchTheGeometry) {
    struct Case {
        const char* name;
        RasterShape shape;
        double area;
    };
    const double pi = 3.14159265358979;
    // Ring takes its outer and then its inner radius, while Arc takes a centre line and a width.
    // The half arc is thus pi * 30 long and 6 wide, plus two half-circle caps of radius 3 that add
    // pi * 9. Rotating the square about its own centre must leave its area at 1600.
    const Case cases[] = {
        {"circle", RasterShape::Circle({50, 50}, 30.3f), pi * 30.3 * 30.3},
        {"ellipse", RasterShape::Ellipse({50, 50}, 40, 20), pi * 40 * 20},
        {"ring", RasterShape::Ring({50, 50}, 40, 30), pi * (40 * 40 - 30 * 30)},
        {"triangle", RasterShape::Polygon({{10, 10}, {90, 10}, {10, 70}}), 80 * 60 / 2.0},
        {"line", RasterShape::Line({20, 50}, {80, 50}, 10), 60 * 10 + pi * 25},
        {"rotated square", RasterShape::Rect({30, 30, 40, 40}).Rotated(30, {50, 50}), 1600},
        {"half arc", RasterShape::Arc({50, 50}, 30, 0, 180, 6), pi * 30 * 6 + pi * 9},
    };
    for (const Case& c : cases) {
        // Each case needs a new image, since alpha left by an earlier shape would be added to the
        // sum.
        PixelImage image(100, 100);
        Painter(image).Fill(c.shape, kWhite);
        EXPECT_NEAR(TotalAlpha(image), c.area, c.area * 0.01) << c.name;
    }
}

TEST(PainterCoverageTest, FillRulesDecideTheCentreOfAPentagram) {
    std::vector<RasterPoint> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees from the top join every second tip, which makes the outline cross
        // itself. The middle is wound twice and the tips once, so only the middle tells the two
        // fill rules apart.
        const float a = static_cast<float>(-3.14159265 / 2 + i * 4 * 3.14159265 / 5);
        star.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    PixelImage nonZero(100, 100), evenOdd(100, 100);
    Painter(nonZero).FillPolygon(star, FillRule::NonZero, kWhite);
    Painter(evenOdd).FillPolygon(star, FillRule::EvenOdd, kWhite);
    EXPECT_EQ(nonZero.AlphaAt(50, 52), 255);
    EXPECT_EQ(evenOdd.AlphaAt(50, 52), 0);
    EXPECT_EQ(evenOdd.AlphaAt(50, 15), 255) << "the tips are inside either way";
}

TEST(PainterCoverageTest, ArcsRingsAndCapsCoverOnlyTheirBand) {
    PixelImage image(100, 100);
    // The ring, arc and polyline share one image and lie far enough apart that no probe meets more
    // than one of them.
    Painter painter(image);
    // The radii 20 and 12 leave a band 8 wide; (25, 8) is about 16.5 from the centre, inside it.
    painter.FillRing({25, 25}, 20, 12, kWhite);
    EXPECT_EQ(image.AlphaAt(25, 25), 0) << "a ring's hole";
    EXPECT_EQ(image.AlphaAt(25, 8), 255);
    // From pointing right, clockwise on screen to pointing down: the lower-right quarter.
    painter.StrokeArc({75, 25}, 15, 0, 90, 4, kWhite);
    EXPECT_EQ(image.AlphaAt(75 + 10, 25 + 10), 255);
    EXPECT_EQ(image.AlphaAt(75 - 11, 25 - 11), 0);
    // The arc starts at (90, 25) and its cap has radius 2. The pixel's centre at (90.5, 23.5) is
    // about 1.6 away, so it is at least partly covered.
    EXPECT_GT(image.AlphaAt(90, 23), 0) << "a round cap reaches back past the start";
    painter.StrokePolyline({{20, 75}, {50, 75}, {50, 95}}, 6, false, kWhite);
    EXPECT_EQ(image.AlphaAt(18, 75), 255) << "a round cap extends half the width past the end";
    EXPECT_EQ(image.AlphaAt(15, 75), 0);
    // The corner point is (50, 75) and half the width is 3. At a distance of about 2.55 the
    // coverage is near 0.95, or about 242.
    EXPECT_GT(image.AlphaAt(52, 74), 200) << "the outside of the corner is rounded off, not notched";
}

TEST(PainterCoverageTest, AUnionPaintsOverlapsOnce) {
    // Half-transparent paint makes double painting visible: a second coat would raise alpha from
    // about 128 to about 191.
    const Paint half = Paint::Solid(RasterColor::White().WithAlpha(0.5f));
    PixelImage image(60, 30);
    Painter(image).Fill(
        RasterShape::Union({RasterShape::Circle({20, 15}, 12), RasterShape::Circle({36, 15}, 12)}), half);
    EXPECT_EQ(image.AlphaAt(28, 15), image.AlphaAt(12, 15));
}

TEST(PainterCoverageTest, CutOutsGrownAndOutlinedShapes) {
    PixelImage image(64, 64);
    Painter painter(image);
    // Minus cuts the circle from the shape before anything is painted, so the hole keeps whatever
    // the image held, here nothing.
    painter.Fill(RasterShape::Rect({8, 8, 48, 48}).Minus(RasterShape::Circle({32, 32}, 10)), kWhite);
    EXPECT_EQ(image.AlphaAt(32, 32), 0);
    EXPECT_EQ(image.AlphaAt(12, 12), 255);
    PixelImage grown(64, 64);
    Painter(grown).Fill(RasterShape::Rect({20, 20, 24, 24}).Grown(4), kWhite);
    EXPECT_EQ(grown.AlphaAt(17, 32), 255) << "grown outwards";
    // Growing by 4 puts the edges at 16 and 48 and rounds each corner with radius 4. The centre of
    // pixel (16, 16) is almost 1 outside that arc.
    EXPECT_EQ(grown.AlphaAt(16, 16), 0) << "with rounded corners";
    PixelImage outline(64, 64);
    // An outline of 4 covers 2 to each side of the edge, so x from 14 to 18 on the left.
    Painter(outline).Fill(RasterShape::Rect({16, 16, 32, 32}).Outlined(4), kWhite);
    EXPECT_EQ(outline.AlphaAt(32, 32), 0);
    EXPECT_EQ(outline.AlphaAt(16, 32), 255);
    EXPECT_EQ(outline.AlphaAt(13, 32), 0);
}

// Painting skips runs of pixels that one distance evaluation proves to be outside or inside;
// the result must equal plain per-pixel coverage.
TEST(PainterCoverageTest, RunSkippingGivesTheSameCoverageAsEveryPixel) {
    // Mixes straight and curved edges, overlaps, a rotated star and a cut-out, so that runs start
    // and end in many different ways within the rows.
    const RasterShape shape =
        RasterShape::Union({RasterShape::RoundedRect({10, 10, 70, 50}, CornerRadii::All(12)),
                            RasterShape::Arc({60, 60}, 25, -30, 200, 7),
                            RasterShape::Star({30, 70}, 5, 20, 8).Rotated(10, {30, 70})})
            .Minus(RasterShape::Circle({40, 35}, 9));
    PixelImage image(96, 96);
    Painter(image).Fill(shape, kWhite);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            // The distance is taken at the pixel's centre, hence the added halves.
            const float d = shape.Distance({x + 0.5f, y + 0.5f});
            // Coverage falls from 1 to 0 over one pixel across the edge: a distance of -0.5 gives
            // 255, 0 gives 128, 0.25 gives 64 and 0.5 gives 0.
            const int expected = static_cast<int>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255 + 0.5f);
            // One step of difference is allowed for rounding. ASSERT stops at the first wrong
            // pixel instead of reporting up to 9216 of them.
            ASSERT_NEAR(image.AlphaAt(x, y), expected, 1) << x << "," << y;
        }
    }
}

TEST(PainterCoverageTest, GradientsRunBetweenTheirEndsWithoutDarkFringes) {
    PixelImage image(8, 100);
    const RasterColor top{1, 0, 0, 1}, bottom{0, 0, 1, 1};
    // The gradient gets the same rectangle as the fill, so its ends fall on the first and last
    // rows.
    Painter(image).FillRect({0, 0, 8, 100}, Paint::Vertical({0, 0, 8, 100}, top, bottom));
    EXPECT_GT(image.At(4, 0).r, 0.98f);
    EXPECT_GT(image.At(4, 99).b, 0.98f);
    EXPECT_NEAR(image.At(4, 50).r, 0.5f, 0.02f);
    // Towards transparent the colour stays white; only alpha falls.
    const Paint fade =
        Paint::Linear({0, 0}, {100, 0}, {{0, RasterColor::White()}, {1, RasterColor::Transparent()}});
    // Halfway along, alpha is 0.5. Had the colours been mixed without regard to alpha, a black
    // transparent end would have pulled red down to 0.5 as well.
    const RasterColor mid = fade.ColorAt(50, 0);
    EXPECT_NEAR(mid.a, 0.5f, 0.01f);
    EXPECT_NEAR(mid.r, 1.0f, 0.001f);
}

TEST(PainterCoverageTest, SoftEdgesSpreadOverTheirWidth) {
    PixelImage image(64, 16);
    Engine::FillStyle soft;
    soft.softness = 16;
    // The rectangle passes the image's borders on three sides, leaving only the left edge at x =
    // 32 to fade.
    Painter(image).Fill(RasterShape::Rect({32, -40, 64, 96}), kWhite, soft);
    EXPECT_EQ(image.AlphaAt(20, 8), 0);
    EXPECT_GT(image.AlphaAt(28, 8), 20);
    // Pixel 28 lies outside the edge, so it must be less than half covered, yet not clear.
    EXPECT_LT(image.AlphaAt(28, 8), 128);
    EXPECT_EQ(image.AlphaAt(45, 8), 255);
}

TEST(PainterCoverageTest, EraseCutsAndAtopKeepsTheDestinationAlpha) {
    PixelImage image(32, 32);
    Painter painter(image);
    painter.FillCircle({16, 16}, 10, Paint::Solid({0, 0, 1, 1}));
    Engine::FillStyle erase;
    erase.blend = BlendMode::Erase;
    // Erase takes away the circle's left half, up to x = 16, and leaves the right half opaque for
    // the next step.
    painter.Fill(RasterShape::Rect({0, 0, 16, 32}), kWhite, erase);
    EXPECT_EQ(image.AlphaAt(10, 16), 0);
    EXPECT_EQ(image.AlphaAt(20, 16), 255);
    Engine::FillStyle atop;
    atop.blend = BlendMode::Atop;
    // The red rectangle covers the whole image but may only recolour: blue turns red at (20, 16),
    // while the empty corner stays empty.
    painter.Fill(RasterShape::Rect({0, 0, 32, 32}), Paint::Solid({1, 0, 0, 1}), atop);
    EXPECT_EQ(image.AlphaAt(2, 2), 0) << "atop adds nothing where nothing was";
    EXPECT_GT(image.At(20, 16).r, 0.99f);
    EXPECT_EQ(image.AlphaAt(20, 16), 255);
}

TEST(PainterCoverageTest, InnerBevelHasLightRimDarkLipAndGloss) {
    PixelImage image(128, 128);
    // FromHex is dereferenced unchecked, which relies on the literal being a well-formed colour.
    const RasterColor base = *RasterColor::FromHex("#548cff");
    Painter(image).FillInnerBevel({0, 0, 128, 128}, CornerRadii::All(16), Engine::InnerBevel::FromBase(base));
    auto brightness = [&](int x, int y) {
        const RasterColor c = image.At(x, y);
        // The plain sum is enough, because brightness is only compared with brightness from the
        // same function.
        return c.r + c.g + c.b;
    };
    const float face = brightness(64, 70);
    EXPECT_NEAR(image.At(64, 70).b, base.b, 0.1f);
    EXPECT_GT(brightness(64, 1), face) << "rim";
    EXPECT_GT(brightness(64, 20), face) << "gloss";
    // The lip has to be at least 15 percent darker than the face, not just slightly darker.
    EXPECT_LT(brightness(64, 124), face * 0.85f) << "lip";
    EXPECT_EQ(image.AlphaAt(0, 0), 0);
    EXPECT_EQ(image.AlphaAt(0, 127), 0);
}

}  // namespace
}  // namespace EngineTests
