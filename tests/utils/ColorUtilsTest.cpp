/*
 * Pins down the colour helpers: replacing one channel, given from 0 to 1 or from 0 to 255, and
 * parsing colours written as hex digits or names. The parser is tested from both sides, with a
 * table of accepted texts and a list of near misses that must give no value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/utils/ColorUtils.h"

namespace {

using Engine::Color;
using Tilvane::Utils::ColorUtils;

TEST(ColorUtilsTest, ReplacesOneChannelAndKeepsTheOthers) {
    const Color c{1, 0.5f, 0.2f, 1};
    EXPECT_EQ(ColorUtils::WithNewA(c, 0.1f), Color(1, 0.5f, 0.2f, 0.1f));
    EXPECT_EQ(ColorUtils::WithNewR(c, 0.3f), Color(0.3f, 0.5f, 0.2f, 1));
    EXPECT_EQ(ColorUtils::WithNewG(c, 0.3f), Color(1, 0.3f, 0.2f, 1));
    EXPECT_EQ(ColorUtils::WithNewB(c, 0.3f), Color(1, 0.5f, 0.3f, 1));
    EXPECT_EQ(ColorUtils::WithNewR255(Color(0, 0, 0, 0), 255).r, 1.0f);
    EXPECT_FLOAT_EQ(ColorUtils::WithNewG255(c, 51).g, 0.2f);
    EXPECT_FLOAT_EQ(ColorUtils::WithNewB255(c, 0).b, 0.0f);
    // Fractions are kept: 127.5 / 255 is 0.5, with no rounding to a whole step first.
    EXPECT_FLOAT_EQ(ColorUtils::WithNewA255(c, 127.5f).a, 0.5f);
}

TEST(ColorUtilsTest, ParsesHtmlStyleColours) {
    struct Case {
        std::string text;
        Color expected;
    };
    // Short forms double each digit, so "#F80" reads as FF8800 and its green is 0x88, or 136.
    // Without alpha digits the colour is opaque, and names ignore case.
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"#ff800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"#F80", {1, 136 / 255.0f, 0, 1}},
        {"#F808", {1, 136 / 255.0f, 0, 136 / 255.0f}},
        {"#000000", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"White", {1, 1, 1, 1}},
        {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"ORANGE", {1, 165 / 255.0f, 0, 1}},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = ColorUtils::GetColorFromHexa(c.text);
        // Has to stop the test, since reading an empty optional is undefined.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_FLOAT_EQ(parsed->r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(parsed->g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(parsed->b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(parsed->a, c.expected.a) << c.text;
    }
}

TEST(ColorUtilsTest, RefusesTextThatIsNoColour) {
    // "#-F0" has the length of a short form with alpha, so only a check of each digit refuses it.
    for (const char* text : {"", "#", "FF8000", "#FF80000", "#GG0000", "#FF8000FF00", " #FF8000", "#FF8000 ",
                             "redd", "re d", "#-F0"})
        EXPECT_FALSE(ColorUtils::GetColorFromHexa(text).has_value()) << '"' << text << '"';
    // The explicit length of 7, that of a six-digit colour, keeps the text from ending at the NUL.
    // The literal is split because "\0" followed by digits would be read as one longer octal
    // escape.
    const std::string withNul(
        "#FF\0"
        "000",
        7);
    EXPECT_FALSE(ColorUtils::GetColorFromHexa(withNul).has_value());
}

}  // namespace
