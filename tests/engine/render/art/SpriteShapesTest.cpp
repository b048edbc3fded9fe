/*
 * Checks the shapes that sprite descriptions can ask for by painting them and probing the result.
 * Each test builds a JSON list of layers, passes it through Paint, which wraps it in a one-sprite
 * description and runs SpriteArt::Generate, and then reads alpha or colour at chosen pixels. Pixel
 * (x, y) has its centre at (x + 0.5, y + 0.5), and the expected values follow from how far that
 * centre lies from a shape's edge. Layers are painted in list order, which matters wherever one
 * erases or recolours what lies below.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/art/SpriteArt.h"
#include "tests/engine/render/art/SpritePixels.h"

namespace EngineTests {
namespace {

using Engine::Sprite;
using Engine::SpriteArt;
using nlohmann::json;

const double kPi = 3.14159265358979;

/// One sprite of the given layers, painted; a failed description fails the test.
Sprite Paint(const json& layers, int width, int height = 0) {
    // A height of 0 means a square, so Paint(layers, 40) gives 40 by 40 and Paint(layers, 60, 30)
    // keeps both sizes.
    const json description = {
        {"sprites", {{{"name", "s"}, {"size", {width, height ? height : width}}, {"layers", layers}}}}};
    const auto result = SpriteArt::Generate(description);
    EXPECT_TRUE(result.Ok()) << result.error;
    // The check above is an EXPECT because ASSERT can only be used in functions returning void.
    // After a failure the test therefore goes on with a default sprite.
    return result.Ok() ? *result.sprites[0] : Sprite{};
}

// Adds up coverage in pixels, which for an opaque layer is its area: a pixel with alpha 255 counts
// 1 and one with alpha 128 about 0.5.
double TotalAlpha(const Sprite& s) {
    double sum = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) sum += AlphaAt(s, x, y) / 255.0;
    return sum;
}

TEST(SpriteShapesTest, RoundedRectsHaveClearCornersSolidInsidesAndHalfCoveredEdges) {
    // The rectangle spans x from 4.5 to 34.5 and y from 4 to 34, so column 4 is half covered while
    // row 4 is fully covered.
    const Sprite s = Paint({{{"shape", "roundrect"}, {"rect", {4.5, 4, 30, 30}}, {"radius", 8}}}, 40);
    EXPECT_EQ(AlphaAt(s, 5, 4), 0) << "the corner is cut by the radius";
    EXPECT_EQ(AlphaAt(s, 19, 19), 255);
    EXPECT_NEAR(AlphaAt(s, 4, 19), 128, 2) << "an edge through the middle of a pixel covers half of it";
    EXPECT_EQ(AlphaAt(s, 3, 19), 0);
    EXPECT_EQ(AlphaAt(s, 19, 3), 0);
    EXPECT_EQ(AlphaAt(s, 19, 4), 255) << "an edge on a pixel boundary leaves no fringe";
    // Without a rect the shape fills the whole sprite. The first of the four radii belongs to the
    // top-left corner, and the other three stay square.
    const Sprite one = Paint({{{"shape", "roundrect"}, {"radius", {12, 0, 0, 0}}}}, 32);
    EXPECT_EQ(AlphaAt(one, 0, 0), 0);
    for (auto [x, y] : {std::pair{31, 0}, std::pair{31, 31}, std::pair{0, 31}})
        EXPECT_EQ(AlphaAt(one, x, y), 255);
}

TEST(SpriteShapesTest, CoveredAreasMatchTheGeometry) {
    struct Case {
        const char* name;
        json shape;
        double area;
    };
    // A ring's width is measured inwards from its radius (40 and 10 leave a hole of 30), while an
    // arc's width is centred on its radius. Two round caps add one full circle: pi * 25 for the
    // line of width 10, pi * 9 for the arc of width 6. Growing a 40-pixel square by 5 adds four
    // strips of 40 * 5 and four quarter circles of radius 5. An outline of 8 reaches 4 to each
    // side of the edge, from 26 to 34.
    const Case cases[] = {
        {"circle", {{"shape", "circle"}, {"radius", 30.3}}, kPi * 30.3 * 30.3},
        {"ellipse", {{"shape", "ellipse"}, {"radius", {40, 20}}}, kPi * 40 * 20},
        {"ring", {{"shape", "ring"}, {"radius", 40}, {"width", 10}}, kPi * (40 * 40 - 30 * 30)},
        {"triangle", {{"shape", "polygon"}, {"points", {{10, 10}, {90, 10}, {10, 70}}}}, 80 * 60 / 2.0},
        {"line",
         {{"shape", "line"}, {"from", {20, 50}}, {"to", {80, 50}}, {"width", 10}},
         60 * 10 + kPi * 25},
        {"rotated square", {{"shape", "rect"}, {"rect", {30, 30, 40, 40}}, {"rotate", 30}}, 1600},
        {"half arc",
         {{"shape", "arc"}, {"radius", 30}, {"from", 0}, {"to", 180}, {"width", 6}},
         kPi * 30 * 6 + kPi * 9},
        {"grown square",
         {{"shape", "rect"}, {"rect", {30, 30, 40, 40}}, {"grow", 5}},
         1600 + 4 * 40 * 5 + kPi * 25},
        {"shrunk square", {{"shape", "rect"}, {"rect", {30, 30, 40, 40}}, {"grow", -5}}, 30 * 30},
        {"outlined circle", {{"shape", "circle"}, {"radius", 30}, {"outline", 8}}, kPi * (34 * 34 - 26 * 26)},
    };
    // Shapes without a center are expected in the middle of the sprite, and each must fit into 100
    // by 100 or its area would be clipped. The tolerance is 1.5 percent, for example 36 pixels on
    // the triangle's 2400.
    for (const Case& c : cases)
        EXPECT_NEAR(TotalAlpha(Paint(json::array({c.shape}), 100)), c.area, c.area * 0.015) << c.name;
}

TEST(SpriteShapesTest, FillRulesDecideTheCentreOfAPentagram) {
    json points = json::array();
    for (int i = 0; i < 5; ++i) {
        // Starts at the top and turns 144 degrees per point, so the outline visits every second
        // tip and crosses itself. It winds twice around the centre: non-zero counts 2 and fills,
        // even-odd leaves a hole.
        const double a = -kPi / 2 + i * 4 * kPi / 5;
        points.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    const Sprite nonZero = Paint({{{"shape", "polygon"}, {"points", points}}}, 100);
    const Sprite evenOdd = Paint({{{"shape", "polygon"}, {"points", points}, {"rule", "evenodd"}}}, 100);
    EXPECT_EQ(AlphaAt(nonZero, 50, 52), 255);
    EXPECT_EQ(AlphaAt(evenOdd, 50, 52), 0);
    EXPECT_EQ(AlphaAt(evenOdd, 50, 15), 255) << "the tips are inside either way";
}

TEST(SpriteShapesTest, ArcsRingsAndCapsCoverOnlyTheirBand) {
    const Sprite s = Paint(
        {{{"shape", "ring"}, {"center", {25, 25}}, {"radius", 20}, {"width", 8}},
         // From pointing right, clockwise on screen to pointing down: the lower-right quarter.
         {{"shape", "arc"}, {"center", {75, 25}}, {"radius", 15}, {"from", 0}, {"to", 90}, {"width", 4}},
         {{"shape", "polyline"}, {"points", {{20, 75}, {50, 75}, {50, 95}}}, {"width", 6}}},
        100);
    // The ring covers distances 12 to 20 from its centre. The probe at (25, 8) is about 16.5 away
    // and so lies inside the band.
    EXPECT_EQ(AlphaAt(s, 25, 25), 0) << "a ring's hole";
    EXPECT_EQ(AlphaAt(s, 25, 8), 255);
    EXPECT_EQ(AlphaAt(s, 85, 35), 255);
    // This point is as far from the arc's centre as the one before, about 14.8, but in the
    // opposite quarter, so only the angle range keeps it clear.
    EXPECT_EQ(AlphaAt(s, 64, 14), 0);
    EXPECT_GT(AlphaAt(s, 90, 23), 0) << "a round cap reaches back past the start";
    // The cap has radius 3 around (20, 75). Pixel 18 has its centre about 1.6 away and is solid;
    // pixel 15 is about 4.5 away and stays clear.
    EXPECT_EQ(AlphaAt(s, 18, 75), 255) << "a round cap extends half the width past the end";
    EXPECT_EQ(AlphaAt(s, 15, 75), 0);
    // The pixel's centre is about 2.55 from the corner point (50, 75), just inside the join's
    // radius of 3, hence nearly but not wholly covered.
    EXPECT_GT(AlphaAt(s, 52, 74), 200) << "the outside of the corner is rounded off, not notched";
}

TEST(SpriteShapesTest, UnionsPaintOverlapsOnceAndCutOutsRemoveTheirShape) {
    const Sprite half = Paint({{{"shape", "union"},
                                {"shapes",
                                 {{{"shape", "circle"}, {"center", {20, 15}}, {"radius", 12}},
                                  {{"shape", "circle"}, {"center", {36, 15}}, {"radius", 12}}}},
                                {"color", "#ffffff80"}}},
                              60, 30);
    // (28, 15) lies in both circles and (12, 15) in the left one only. Painting the
    // half-transparent circles one after the other would give about 191 in the overlap instead of
    // 128.
    EXPECT_EQ(AlphaAt(half, 28, 15), AlphaAt(half, 12, 15));
    const Sprite cut = Paint(
        {{{"shape", "rect"}, {"rect", {8, 8, 48, 48}}, {"subtract", {{"shape", "circle"}, {"radius", 10}}}}},
        64);
    EXPECT_EQ(AlphaAt(cut, 32, 32), 0);
    EXPECT_EQ(AlphaAt(cut, 12, 12), 255);
    const Sprite grown = Paint({{{"shape", "rect"}, {"rect", {20, 20, 24, 24}}, {"grow", 4}}}, 64);
    EXPECT_EQ(AlphaAt(grown, 17, 32), 255) << "grown outwards";
    // The grown square reaches 16, but its corner is an arc of radius 4 around (20, 20). This
    // pixel's centre is about 4.95 away, too far for even partial coverage.
    EXPECT_EQ(AlphaAt(grown, 16, 16), 0) << "with rounded corners";
    // Half of the outline lies on each side of the edge at 16, so the band runs from 14 to 18 and
    // column 13 is just outside.
    const Sprite band = Paint({{{"shape", "rect"}, {"rect", {16, 16, 32, 32}}, {"outline", 4}}}, 64);
    EXPECT_EQ(AlphaAt(band, 32, 32), 0);
    EXPECT_EQ(AlphaAt(band, 16, 32), 255);
    EXPECT_EQ(AlphaAt(band, 13, 32), 0);
}

TEST(SpriteShapesTest, RepeatsTurnAndStepCopies) {
    // A repeat with a count but no step turns the copies evenly about the sprite's centre, here by
    // 90 degrees each. The four probes are the same point of the spoke after each turn.
    const Sprite spokes =
        Paint({{{"shape", "rect"}, {"rect", {30, 4, 4, 20}}, {"repeat", {{"count", 4}}}}}, 64);
    for (auto [x, y] : {std::pair{32, 10}, std::pair{54, 32}, std::pair{32, 54}, std::pair{10, 32}})
        EXPECT_EQ(AlphaAt(spokes, x, y), 255) << x << "," << y;
    EXPECT_EQ(AlphaAt(spokes, 10, 10), 0);
    // With a step the copies are shifted instead: squares start at x = 0, 16 and 32. Column 36 is
    // in the third, and column 52 would only be filled by a fourth.
    const Sprite row = Paint(
        {{{"shape", "rect"}, {"rect", {0, 0, 8, 8}}, {"repeat", {{"count", 3}, {"step", {16, 0}}}}}}, 64);
    EXPECT_EQ(AlphaAt(row, 36, 4), 255);
    EXPECT_EQ(AlphaAt(row, 52, 4), 0);
}

TEST(SpriteShapesTest, GradientsRunBetweenTheirEnds) {
    const Sprite s =
        Paint({{{"shape", "rect"}, {"gradient", {{"type", "vertical"}, {"colors", {"#ff0000", "#0000ff"}}}}}},
              8, 100);
    EXPECT_GT(PixelAt(s, 4, 0).r, 0.98f);
    EXPECT_GT(PixelAt(s, 4, 99).b, 0.98f);
    // Row 50 has its centre at 50.5 of 100, so red has fallen to about 0.495.
    EXPECT_NEAR(PixelAt(s, 4, 50).r, 0.5f, 0.03f);
    const Sprite radial =
        Paint({{{"shape", "rect"},
                {"gradient", {{"type", "radial"}, {"radius", 30}, {"colors", {"#ffffff", "#000000"}}}}}},
              64);
    EXPECT_GT(Brightness(radial, 32, 32), 0.95f);
    // The probe is about 42 pixels from the centre, well past the gradient's radius of 30.
    EXPECT_LT(Brightness(radial, 2, 2), 0.05f) << "beyond the radius the end colour holds";
}

TEST(SpriteShapesTest, SoftEdgesSpreadOverTheirWidth) {
    // The rectangle runs past the sprite at the top, bottom and right, so only its left edge at x
    // = 32 fades inside the picture.
    const Sprite s = Paint({{{"shape", "rect"}, {"rect", {32, -40, 64, 96}}, {"softness", 16}}}, 64, 16);
    EXPECT_EQ(AlphaAt(s, 18, 8), 0);
    EXPECT_GT(AlphaAt(s, 28, 8), 20);
    EXPECT_LT(AlphaAt(s, 28, 8), 128);
    // The centre of pixel 32 is half a pixel inside the edge, so its alpha is a little off 128 and
    // needs the wider tolerance.
    EXPECT_NEAR(AlphaAt(s, 32, 8), 128, 16) << "half covered on the edge itself";
    EXPECT_EQ(AlphaAt(s, 46, 8), 255);
}

TEST(SpriteShapesTest, EraseCutsAndAtopKeepsTheDestinationAlpha) {
    // The order matters: the blue circle comes first, erase removes everything left of x = 16, and
    // the red layer then recolours only what is left.
    const Sprite s = Paint({{{"shape", "circle"}, {"center", {16, 16}}, {"radius", 10}, {"color", "#0000ff"}},
                            {{"shape", "rect"}, {"rect", {0, 0, 16, 32}}, {"blend", "erase"}},
                            {{"shape", "rect"}, {"color", "#ff0000"}, {"blend", "atop"}}},
                           32);
    EXPECT_EQ(AlphaAt(s, 10, 16), 0);
    EXPECT_EQ(AlphaAt(s, 2, 2), 0) << "atop adds nothing where nothing was";
    EXPECT_GT(PixelAt(s, 20, 16).r, 0.99f);
    EXPECT_EQ(AlphaAt(s, 20, 16), 255);
}

TEST(SpriteShapesTest, BevelsHaveALightRimADarkLipAndAGloss) {
    const Sprite s = Paint({{{"shape", "bevel"}, {"radius", 16}, {"color", "#548cff"}}}, 128);
    // The plain face serves as the reference, so the rim, gloss and lip are checked relative to it
    // and not against fixed colours.
    const float face = Brightness(s, 64, 70);
    // The base colour's blue channel is ff, so the face must keep blue close to 1.
    EXPECT_NEAR(PixelAt(s, 64, 70).b, 1.0f, 0.1f);
    EXPECT_GT(Brightness(s, 64, 1), face) << "rim";
    EXPECT_GT(Brightness(s, 64, 20), face) << "gloss";
    EXPECT_LT(Brightness(s, 64, 124), face * 0.85f) << "lip";
    EXPECT_EQ(AlphaAt(s, 0, 0), 0);
    EXPECT_EQ(AlphaAt(s, 0, 127), 0);
}

}  // namespace
}  // namespace EngineTests
