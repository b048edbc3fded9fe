/*
 * Checks the scene renderer by drawing small scenes into the fixture's software surface and
 * reading pixels back. A check places elements in canvas units, calls Draw() to run a frame and
 * render it, then samples the result with At() or counts lit pixels with CountLit(). Both read the
 * picture of the last Draw(), so a changed property shows up only after another call. Objects live
 * on between draws within a test, which is how the table-driven tests reuse one image or label for
 * their cases. The world-space test works out its screen pixels itself instead.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/SceneRenderFixture.h"

namespace EngineTests {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::Sprite;
using Engine::Vector2;

// White multiplies a sprite's colours by one, so images created with kWhite show the sprite's own
// pixels.
const Color kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

// The square covers x from -50 to 250 and y from -350 to -50. The two black samples lie straight
// above it and to its left, so a wrong sign on either axis would be caught.
TEST_F(SceneRenderTest, ImageShowsItsColourAtItsCentreAndNothingAround) {
    ImageAt("red", {100, -200}, {300, 300}, kRed);
    Draw();
    EXPECT_TRUE(Near(At({100, -200}), 255, 0, 0));
    EXPECT_TRUE(Near(At({100, 100}), 0, 0, 0));
    EXPECT_TRUE(Near(At({-300, -200}), 0, 0, 0));
}

TEST_F(SceneRenderTest, SpriteIsDrawnUprightAndTintedByTheColour) {
    // Top half red, bottom half green: a flipped texture would swap them.
    Sprite sprite = MakeSprite(4, 4, [](int, int y) {
        return y < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    });
    auto* image = ImageAt("sprite", {0, 0}, {400, 400}, kWhite);
    image->SetSprite(&sprite);
    Draw();
    // The image spans 200 units either side of the centre, so a sample at 150 sits well inside its
    // half, away from the blended row where red meets green.
    EXPECT_TRUE(Near(At({0, 150}), 255, 0, 0));
    EXPECT_TRUE(Near(At({0, -150}), 0, 255, 0));

    image->SetColor({1, 1, 1, 1});
    image->SetColor({0.5f, 1, 1, 1});
    Draw();
    // The tint multiplies per channel: 255 × 0.5 is 127.5, which falls within the tolerance of
    // 128.
    EXPECT_TRUE(Near(At({0, 150}), 128, 0, 0));
}

TEST_F(SceneRenderTest, LaterSiblingsDrawOnTopAndInactiveObjectsAreSkipped) {
    ImageAt("under", {0, 0}, {400, 400}, kRed);
    auto* over = ImageAt("over", {0, 0}, {200, 200}, {0, 0, 1, 1});
    // Created last, this green square would cover the centre if inactive objects were drawn, so
    // the blue expected there also proves the skip.
    auto* hidden = ImageAt("hidden", {0, 0}, {100, 100}, {0, 1, 0, 1});
    hidden->GetSceneObject()->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), 0, 0, 255));
    // A point at 150 is outside the blue square, which reaches 100, but inside the red one, which
    // reaches 200.
    EXPECT_TRUE(Near(At({150, 150}), 255, 0, 0));

    // As first sibling the blue square is drawn before the larger red one, which then hides it
    // completely.
    over->GetSceneObject()->SetAsFirstSibling();
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), 255, 0, 0));
}

// White over a black background makes each channel equal to the opacity times 255, so one grey
// level measures the whole product.
TEST_F(SceneRenderTest, OpacityIsTheColourAlphaTimesTheGroupsAbove) {
    struct Case {
        float outer, inner, colourAlpha;
        bool innerIgnoresParents;
        int expected;
    };
    // The fifth case tells the two rules apart: an inner group that ignores its parents gives 0.5
    // × 255, about 128, while multiplying by the outer 0.25 as well would give about 32.
    const Case cases[] = {
        {1, 1, 1, false, 255},      {0.5f, 1, 1, false, 128},    {0.5f, 0.5f, 1, false, 64},
        {0.5f, 1, 0.5f, false, 64}, {0.25f, 0.5f, 1, true, 128}, {0, 1, 1, false, 0},
    };
    auto* outer = Element("outer", {0, 0}, {800, 800});
    auto* inner = Element("inner", {0, 0}, {800, 800}, outer);
    auto* outerGroup = outer->AddComponent<Engine::CanvasGroup>();
    auto* innerGroup = inner->AddComponent<Engine::CanvasGroup>();
    auto* image = ImageAt("white", {0, 0}, {400, 400}, kWhite, inner);
    for (const Case& c : cases) {
        // The components are shared by the cases, so all four inputs are set anew and nothing
        // carries over from the case before.
        outerGroup->SetAlpha(c.outer);
        innerGroup->SetAlpha(c.inner);
        innerGroup->SetIgnoreParentGroups(c.innerIgnoresParents);
        image->SetColor({1, 1, 1, c.colourAlpha});
        Draw();
        EXPECT_TRUE(Near(At({0, 0}), c.expected, c.expected, c.expected, 3))
            << "groups " << c.outer << " × " << c.inner << ", colour alpha " << c.colourAlpha;
    }
}

// The tip is a child of the arm, 400 units from its pivot, so only the parent's transform changes
// between the draws.
TEST_F(SceneRenderTest, RotatedAndScaledParentsMoveThePixels) {
    auto* arm = Element("arm", {0, 0}, {10, 10});
    ImageAt("tip", {400, 0}, {100, 100}, kRed, arm);
    Draw();
    EXPECT_TRUE(Near(At({400, 0}), 255, 0, 0));

    arm->GetTransform()->SetLocalEulerAngles({0, 0, 90});  // anticlockwise: the tip swings to the top
    Draw();
    EXPECT_TRUE(Near(At({400, 0}), 0, 0, 0));
    EXPECT_TRUE(Near(At({0, 400}), 255, 0, 0));

    // The rotation stays in force, so halving the scale pulls the tip from (0, 400) down to (0,
    // 200). The tip itself shrinks to 50 units, which leaves the old place black.
    arm->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    Draw();
    EXPECT_TRUE(Near(At({0, 400}), 0, 0, 0));
    EXPECT_TRUE(Near(At({0, 200}), 255, 0, 0));
}

TEST_F(SceneRenderTest, NineSliceKeepsTheCornersAtTheirSize) {
    // 8 × 8 sprite, 2-pixel border: red corners, green edges, blue centre. At 2 pixels per unit a border
    // pixel measures 50 canvas units, so each border is 100 units (20 screen pixels) however large the image.
    Sprite sprite = MakeSprite(8, 8, [](int x, int y) {
        // Columns and rows 0, 1, 6 and 7 form the border; a pixel in both a border column and a
        // border row is a corner.
        bool edgeX = x < 2 || x >= 6, edgeY = y < 2 || y >= 6;
        if (edgeX && edgeY) return Rgba{255, 0, 0, 255};
        if (edgeX || edgeY) return Rgba{0, 255, 0, 255};
        return Rgba{0, 0, 255, 255};
    });
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 2;
    sprite.pixelsPerUnit = 2;
    auto* image = ImageAt("panel", {0, 0}, {800, 400}, kWhite);
    image->SetSprite(&sprite);
    image->SetType(Image::Type::Sliced);
    Draw();
    EXPECT_TRUE(Near(At({-400 + 40, 200 - 40}), 255, 0, 0));   // inside the top-left corner
    EXPECT_TRUE(Near(At({400 - 40, -200 + 40}), 255, 0, 0));   // bottom-right corner
    // 160 units from the left is beyond the 100-unit corner, while 40 units from the top is still
    // within the top border.
    EXPECT_TRUE(Near(At({-400 + 160, 200 - 40}), 0, 255, 0));  // top edge, just past the corner
    EXPECT_TRUE(Near(At({-400 + 40, 0}), 0, 255, 0));          // left edge
    EXPECT_TRUE(Near(At({0, 0}), 0, 0, 255));                  // centre

    // Stretched as a simple image the corner grows to 200 units: well past the sliced border it is still red.
    image->SetType(Image::Type::Simple);
    // Stretching gives a sprite pixel 800 / 8 = 100 units of width. The sample 120 units from the
    // left is therefore in column 1 and red, where the sliced image would already be green.
    Draw();
    EXPECT_TRUE(Near(At({-400 + 120, 200 - 40}), 255, 0, 0));
    EXPECT_TRUE(Near(At({-400 + 40, 0}), 0, 255, 0));
}

TEST_F(SceneRenderTest, FilledImageDrawsOnlyTheFilledPart) {
    struct Case {
        Image::FillMethod method;
        float amount;
        Vector2 drawn, empty;
    };
    // Horizontal fills from the left and vertical from the bottom. Radial fills run clockwise from
    // the top: 0.8 covers 288 degrees, so (-100, -100) at 225 degrees is drawn and (-50, 150) at
    // about 342 degrees is empty.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0.5f, {-100, 0}, {100, 0}},
        {Image::FillMethod::Vertical, 0.5f, {0, -100}, {0, 100}},
        {Image::FillMethod::Radial360, 0.25f, {100, 100}, {-100, 100}},
        {Image::FillMethod::Radial360, 0.5f, {100, -100}, {-100, -100}},
        {Image::FillMethod::Radial360, 0.8f, {-100, -100}, {-50, 150}},
    };
    auto* image = ImageAt("bar", {0, 0}, {400, 400}, kRed);
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillAmount(c.amount);
        Draw();
        EXPECT_TRUE(Near(At(c.drawn), 255, 0, 0)) << int(c.method) << " at " << c.amount;
        EXPECT_TRUE(Near(At(c.empty), 0, 0, 0)) << int(c.method) << " at " << c.amount;
    }
    // The image is still radial from the last case; an amount of zero must leave no sliver, even
    // at the centre where the wedges meet.
    image->SetFillAmount(0);
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), 0, 0, 0));
}

TEST_F(SceneRenderTest, PreservedAspectKeepsTheSpriteProportions) {
    Sprite wide = MakeSprite(4, 2, [](int, int) { return Rgba{255, 0, 0, 255}; });
    auto* image = ImageAt("wide", {0, 0}, {400, 400}, kWhite);
    image->SetSprite(&wide);
    image->SetPreserveAspect(true);
    Draw();
    // The 4 × 2 sprite fits the 400-unit width and becomes 200 units high, reaching 100 above the
    // centre, so 80 is still inside.
    EXPECT_TRUE(Near(At({0, 80}), 255, 0, 0));
    EXPECT_TRUE(Near(At({0, 150}), 0, 0, 0));  // the 400 × 200 picture leaves the top band empty
}

TEST_F(SceneRenderTest, LabelDrawsInsideItsRectangleOnly) {
    struct Case {
        const char* text;
        int fontSize;
        bool wrap;
        Engine::TextAnchor alignment;
    };
    const Case cases[] = {
        {"Score 1,245", 80, false, Engine::TextAnchor::MiddleCenter},
        {"Upper left", 60, false, Engine::TextAnchor::UpperLeft},
        {"Lower right", 60, false, Engine::TextAnchor::LowerRight},
        // Far too large for the box: best fit shrinks and wraps it until it fits.
        {"The quick brown fox jumps over the lazy dog, twice", 120, true, Engine::TextAnchor::MiddleCenter},
        {"Ünïcödé ГРЕЦИЯ Ελλάδα", 70, false, Engine::TextAnchor::MiddleCenter},
    };
    const Vector2 centre{50, 100}, size{700, 300};
    auto* label = Element("label", centre, size)->AddComponent<Engine::Text>();
    for (const Case& c : cases) {
        label->SetText(c.text);
        label->SetFontSize(c.fontSize);
        label->SetWrap(c.wrap);
        label->SetAlignment(c.alignment);
        Draw();
        // The box comes to 140 × 60 screen pixels with its top left at (48, 142). The lower bound
        // on lit pixels inside matters as much as the zero outside, since a label that drew
        // nothing would pass the latter.
        LitCount lit = CountLit(ScreenBox(centre, size));
        EXPECT_GT(lit.inside, 30) << c.text;
        EXPECT_EQ(lit.outside, 0) << c.text;
    }
}

TEST_F(SceneRenderTest, LabelAlignmentPutsTheTextOnTheAskedSide) {
    auto* label = Element("label", {0, 0}, {1000, 400})->AddComponent<Engine::Text>();
    label->SetText("Hi");
    label->SetFontSize(80);
    label->SetAlignment(Engine::TextAnchor::UpperLeft);
    Draw();
    // This 200 × 100 box is the top-left corner of the 1000 × 400 label; the one centred at (400,
    // -150) is the opposite corner.
    EXPECT_GT(CountLit(ScreenBox({-400, 150}, {200, 100})).inside, 10);
    label->SetAlignment(Engine::TextAnchor::LowerRight);
    Draw();
    // The corner that held the text must be dark again, which also shows that the new frame does
    // not keep pixels of the previous one.
    EXPECT_EQ(CountLit(ScreenBox({-400, 150}, {200, 100})).inside, 0);
    EXPECT_GT(CountLit(ScreenBox({400, -150}, {200, 100})).inside, 10);
}

TEST_F(SceneRenderTest, LabelIsTintedAndFadedLikeImages) {
    auto* label = Element("label", {0, 0}, {1000, 400})->AddComponent<Engine::Text>();
    label->SetText("MMMM");
    // At 200 units the bold letters are about 40 screen pixels high, so their strokes contain
    // fully covered pixels and the red can reach its full value despite smoothed edges.
    label->SetFontSize(200);
    label->SetBold(true);
    label->SetColor({1, 0, 0, 1});
    Draw();
    int brightestRed = 0, anyGreen = 0;
    // The whole surface is scanned because the exact glyph positions depend on the font; only the
    // extremes of the channels matter.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            SDL_Color c = target->PixelAt(x, y);
            brightestRed = std::max(brightestRed, int(c.r));
            anyGreen = std::max(anyGreen, int(c.g));
        }
    EXPECT_GE(brightestRed, 250);
    EXPECT_EQ(anyGreen, 0);
}

TEST_F(SceneRenderTest, SpriteRendererAndWorldTextDrawAtTheirWorldPosition) {
    // The view is 10 units high over 384 pixels: 38.4 pixels per unit, centred on the camera.
    auto* block = scene.CreateObject("block");
    block->GetTransform()->SetPosition({2, 1, 0});
    auto* sr = block->AddComponent<Engine::SpriteRenderer>();
    sr->SetSize({1, 1});
    sr->SetColor({0, 1, 0, 1});
    auto* word = scene.CreateObject("word");
    word->GetTransform()->SetPosition({-1.5f, -2, 0});
    auto* tm = word->AddComponent<Engine::TextMesh>();
    tm->SetText("WW");
    tm->SetCharacterSize(0.8f);
    Draw();
    constexpr float ppu = kHeight / 10.0f;
    // World y points up and screen y down, so the block at (2, 1) is sampled at pixel (184, 153).
    EXPECT_TRUE(Near(target->PixelAt(int(kWidth / 2 + 2 * ppu), int(kHeight / 2 - 1 * ppu)), 0, 255, 0));
    EXPECT_TRUE(Near(target->PixelAt(int(kWidth / 2 + 3 * ppu), int(kHeight / 2 - 1 * ppu)), 0, 0, 0));
    // A box two units wide and one high, centred on the word's position (-1.5, -2). The block lies
    // above and to the right of it, so its pixels count as outside.
    SDL_Rect around{int(kWidth / 2 - 1.5f * ppu - ppu), int(kHeight / 2 + 2 * ppu - ppu / 2), int(2 * ppu),
                    int(ppu)};
    LitCount lit = CountLit(around);
    EXPECT_GT(lit.inside, 20);
    EXPECT_GT(lit.outside, 0);  // the green block
}

}  // namespace
}  // namespace EngineTests
