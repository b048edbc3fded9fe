/*
 * Checks how TextLayout::Build breaks text into lines, places them in a box and shrinks them to
 * fit. A measurer with fixed arithmetic stands in for a real font, so expected widths and
 * positions can be worked out by hand and do not depend on font files. The tests build a layout
 * and inspect its lines and the pixel size it settled on.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace EngineTests {
namespace {

using Engine::TextAnchor;
using Engine::TextLayout;

// Every byte is half the pixel size wide; lines are the pixel size apart and tall.
class FixedMeasurer : public Engine::TextMeasurer {
public:
    // Counts bytes, not characters, and ignores the last argument: "abcd" at size 20 is 4 × 20 / 2
    // = 40 pixels.
    int Width(std::string_view line, int size, bool) override { return int(line.size()) * size / 2; }
    int LineSkip(int size, bool) override { return size; }
    int LineHeight(int size, bool) override { return size; }
};

std::vector<std::string> Texts(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines) out.push_back(line.text);
    return out;
}

TEST(TextLayoutTest, WrapsAtSpacesAndNewlinesAndSplitsWordsLongerThanTheBox) {
    FixedMeasurer m;  // size 20: 10 pixels a byte, 10 bytes fit in 100 pixels
    struct Case {
        std::string text;
        bool wrap;
        std::vector<std::string> lines;
    };
    // "three four" is 10 bytes and exactly 100 pixels, so a line may fill the box completely. The
    // space at a break is dropped. The 25-letter word is cut after 10 and 20 bytes, and its
    // remaining "uvwxy" still shares a line with the next word.
    const Case cases[] = {
        {"one two three four", true, {"one two", "three four"}},
        {"one two three four", false, {"one two three four"}},
        {"first\nsecond line here", true, {"first", "second", "line here"}},
        {"abcdefghijklmnopqrstuvwxy z", true, {"abcdefghij", "klmnopqrst", "uvwxy z"}},
    };
    for (const Case& c : cases) {
        TextLayout l =
            TextLayout::Build(c.text, 20, false, 100, 1000, c.wrap, false, TextAnchor::UpperLeft, m);
        EXPECT_EQ(Texts(l), c.lines) << c.text;
        // Best fit is off here, so the requested size must survive even when the unwrapped text is
        // wider than the box.
        EXPECT_EQ(l.pixelSize, 20);
    }
}

TEST(TextLayoutTest, AlignsEachLineAndTheBlockInTheBox) {
    FixedMeasurer m;
    struct Case {
        TextAnchor anchor;
        float x0, y0;  // first line ("abcd", 40 px wide); the block of two lines is 40 px high
    };
    // The first line leaves 100 - 40 = 60 pixels free across, and the block leaves 60 down.
    // Centring takes half of that, 30, and right or lower alignment takes it all.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 30, 0},   {TextAnchor::UpperRight, 60, 0},
        {TextAnchor::MiddleLeft, 0, 30}, {TextAnchor::MiddleCenter, 30, 30}, {TextAnchor::LowerRight, 60, 60},
    };
    for (const Case& c : cases) {
        TextLayout l = TextLayout::Build("abcd\nab", 20, false, 100, 100, false, false, c.anchor, m);
        ASSERT_EQ(l.lines.size(), 2u);
        EXPECT_FLOAT_EQ(l.lines[0].x, c.x0) << int(c.anchor);
        EXPECT_FLOAT_EQ(l.lines[0].y, c.y0) << int(c.anchor);
        EXPECT_FLOAT_EQ(l.lines[1].y, c.y0 + 20) << int(c.anchor);
    }
}

TEST(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFitsButNotBelowHalf) {
    FixedMeasurer m;
    // 20 bytes at size 40 are 400 px wide; a 200 px box fits size 20 at most.
    TextLayout fit = TextLayout::Build("abcdefghijklmnopqrst", 40, false, 200, 100, false, true,
                                       TextAnchor::MiddleCenter, m);
    EXPECT_EQ(fit.pixelSize, 20);
    EXPECT_EQ(fit.lines[0].width, 200);

    // Fitting 50 pixels would need size 5, but shrinking stops at half of 40, so the text stays at
    // 20 and overflows the box.
    TextLayout floor = TextLayout::Build("abcdefghijklmnopqrst", 40, false, 50, 100, false, true,
                                         TextAnchor::MiddleCenter, m);
    EXPECT_EQ(floor.pixelSize, 20);

    TextLayout untouched =
        TextLayout::Build("abc", 40, false, 200, 100, false, true, TextAnchor::MiddleCenter, m);
    // At 40 the text is 60 pixels wide and already fits; best fit does not enlarge it to fill the
    // box.
    EXPECT_EQ(untouched.pixelSize, 40);

    // Wrapped text shrinks until its lines also fit the height.
    TextLayout wrapped = TextLayout::Build("aaaa bbbb cccc dddd eeee ffff", 40, false, 200, 100, true, true,
                                           TextAnchor::MiddleCenter, m);
    // Two words fit on a line at size 33, giving three lines and 99 pixels of height.
    int height = int(wrapped.lines.size()) * wrapped.pixelSize;
    EXPECT_LE(height, 100);
    EXPECT_LT(wrapped.pixelSize, 40);
    // Rebuilt one size larger with best fit off, the text must overflow: three lines at 34 need
    // 102 pixels. This proves that the size found was the largest possible.
    TextLayout bigger = TextLayout::Build("aaaa bbbb cccc dddd eeee ffff", wrapped.pixelSize + 1, false, 200,
                                          100, true, false, TextAnchor::MiddleCenter, m);
    EXPECT_GT(int(bigger.lines.size()) * (wrapped.pixelSize + 1), 100);
}

TEST(TextLayoutTest, SplitsLongWordsAtCharacterBoundaries) {
    FixedMeasurer m;  // "é" is two bytes: 20 px at size 20
    // Five bytes would fit in 50 pixels, but the fifth is half a character. Lines therefore hold
    // two characters, or 40 pixels, and the 16 bytes make four lines.
    TextLayout l = TextLayout::Build("éééééééé", 20, false, 50, 1000, true, false, TextAnchor::UpperLeft, m);
    for (auto& line : l.lines) {
        EXPECT_EQ(line.text.size() % 2, 0u) << line.text;
        EXPECT_LE(line.width, 50);
    }
    EXPECT_EQ(l.lines.size(), 4u);
}

}  // namespace
}  // namespace EngineTests
