/*
 * Generates every sprite from the real art description and checks properties that the game's look
 * depends on, such as rounded corners, stretchable middles and white icons. The description is
 * read and generated once for the whole suite, and the tests share that result without changing
 * it. They look sprites up by name, so renaming one in the JSON file fails here. The last test
 * also lays all sprites out on one sheet, which can be saved for viewing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/raster/ContactSheet.h"
#include "engine/render/raster/PngWriter.h"
#include "engine/render/raster/SpriteArt.h"

namespace EngineTests {
namespace {

using Engine::GeneratedSprite;
using Engine::PixelImage;
using Engine::RasterColor;
using Engine::SpriteArt;
using Engine::SpriteArtResult;

// Holds the generated sprites in a static pointer, because gtest creates a new fixture object for
// each test and generating again each time would be wasted work.
class ShippedSpritesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream file(std::string(TILVANE_SOURCE_ASSETS) + "/art/sprites.json");
        ASSERT_TRUE(file) << "assets/art/sprites.json is missing";
        // The false turns exceptions off, so broken JSON gives a discarded value that the next
        // line can report.
        const auto description = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(description.is_discarded()) << "assets/art/sprites.json is not valid JSON";
        art_ = new SpriteArtResult(SpriteArt::Generate(description));
    }
    static void TearDownTestSuite() {
        delete art_;
        art_ = nullptr;
    }
    // Finds a sprite by name and records a failure when there is none. It then returns an empty
    // sprite, so the caller can go on; that sprite is static because the function returns a
    // reference.
    const GeneratedSprite& Sprite(const std::string& name) {
        const GeneratedSprite* s = art_->Find(name);
        if (!s) ADD_FAILURE() << "no sprite " << name;
        static const GeneratedSprite none;
        return s ? *s : none;
    }
    static float Brightness(const PixelImage& image, int x, int y) {
        const RasterColor c = image.At(x, y);
        return (c.r + c.g + c.b) / 3;
    }
    static inline SpriteArtResult* art_ = nullptr;
};

TEST_F(ShippedSpritesTest, EverySpriteGenerates) { ASSERT_TRUE(art_->Ok()) << art_->error; }

TEST_F(ShippedSpritesTest, BlocksAreBevelledJewelsInEveryColour) {
    // Each test repeats this check, so when generation fails it stops with the generator's own
    // message instead of many missing sprites.
    ASSERT_TRUE(art_->Ok()) << art_->error;
    for (const char* name : {"block_orange", "block_yellow", "block_red", "block_purple", "block_blue",
                             "block_cyan", "block_green"}) {
        const PixelImage& image = Sprite(name).image;
        ASSERT_EQ(image.Width(), 128) << name;
        ASSERT_EQ(image.Height(), 128) << name;
        EXPECT_EQ(image.AlphaAt(0, 0), 0) << name << " has rounded corners";
        EXPECT_EQ(image.AlphaAt(64, 64), 255) << name;
        // Brightness is measured against the sprite's own face, so one set of limits works for
        // light yellow and dark purple alike.
        const float face = Brightness(image, 64, 70);
        EXPECT_GT(Brightness(image, 64, 22), face) << name << " has a gloss";
        EXPECT_LT(Brightness(image, 64, 122), face * 0.85f) << name << " has a darker lip";
        const RasterColor c = image.At(64, 64);
        // The gap between the strongest and weakest channel is 0 for any grey. A colour such as
        // #548cff has (255 - 84) / 255, about 0.67.
        EXPECT_GT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.35f)
            << name << " is a bright colour";
    }
}

TEST_F(ShippedSpritesTest, StretchableSpritesHaveBordersThatFitTheirCorners) {
    ASSERT_TRUE(art_->Ok()) << art_->error;
    for (const char* name : {"board_panel", "tray_slot", "panel", "window", "button", "button_blue",
                             "button_green", "button_orange"}) {
        const GeneratedSprite& s = Sprite(name);
        EXPECT_GT(s.border.left, 0) << name;
        EXPECT_GT(s.border.top, 0) << name;
        // The left and right borders keep their size when stretched, so together they must be
        // narrower than the image.
        EXPECT_LT(s.border.left + s.border.right, s.image.Width()) << name << " keeps a middle to stretch";
        EXPECT_LT(s.border.top + s.border.bottom, s.image.Height()) << name;
        // The stretched middle row and column must be uniform, or stretching would smear detail.
        const int midX = s.border.left, midY = s.border.top;
        for (int x = midX; x < s.image.Width() - s.border.right; ++x) {
            EXPECT_EQ(s.image.At(x, midY), s.image.At(midX, midY)) << name << " column " << x;
        }
        EXPECT_EQ(s.image.AlphaAt(0, 0), 0) << name << " is rounded";
    }
}

TEST_F(ShippedSpritesTest, IconsAreWhiteOnTransparentWithRoomAround) {
    ASSERT_TRUE(art_->Ok()) << art_->error;
    for (const char* name :
         {"icon_pause", "icon_play",      "icon_back",    "icon_home",      "icon_replay",    "icon_settings",
          "icon_sound", "icon_sound_off", "icon_music",   "icon_music_off", "icon_vibration", "icon_close",
          "icon_star",  "icon_trophy",    "icon_palette", "icon_language",  "icon_gift",      "icon_clock",
          "icon_cart",  "icon_check",     "icon_lock",    "icon_info"}) {
        const PixelImage& image = Sprite(name).image;
        ASSERT_EQ(image.Width(), 96) << name;
        ASSERT_EQ(image.Height(), 96) << name;
        // Sums alpha as a fraction per pixel, so soft edges count only in part.
        double ink = 0;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const RasterColor c = image.At(x, y);
                // The colour of a fully transparent pixel is never seen, so only visible ones have
                // to be white.
                if (c.a == 0) continue;
                ink += c.a;
                // White is needed because tinting multiplies colours: any darker pixel would
                // darken the tint as well.
                ASSERT_GT(std::min({c.r, c.g, c.b}), 0.99f) << name << " tints as white at " << x << "," << y;
                // Visible pixels must lie in 3 to 92, which leaves a margin of three pixels on
                // every side.
                ASSERT_TRUE(x > 2 && y > 2 && x < 93 && y < 93)
                    << name << " touches its edge at " << x << "," << y;
            }
        }
        // The share is taken of all 9216 pixels, so an icon needs more than about 553 and less
        // than about 5530 of them filled.
        EXPECT_GT(ink / (96 * 96), 0.06) << name << " is too faint";
        EXPECT_LT(ink / (96 * 96), 0.6) << name << " is a blob";
    }
}

TEST_F(ShippedSpritesTest, EffectAndUtilitySpritesArePresent) {
    ASSERT_TRUE(art_->Ok()) << art_->error;
    const PixelImage& white = Sprite("white").image;
    // All four channels are 255 everywhere, so the sprite is opaque white up to its edges.
    for (uint8_t b : white.Bytes()) ASSERT_EQ(b, 255);
    const PixelImage& ring = Sprite("bomb_ring").image;
    EXPECT_EQ(ring.AlphaAt(64, 64), 0);
    // This point is 56 pixels above the centre and must lie on the ring, while the centre itself
    // is open.
    EXPECT_EQ(ring.AlphaAt(64, 64 - 56), 255);
    const PixelImage& bomb = Sprite("bomb").image;
    EXPECT_LT(Brightness(bomb, 62, 80), 0.3f) << "dark enough under a white counter";
    const RasterColor gem = Sprite("gem").image.At(48, 55);
    EXPECT_GT(gem.b, gem.r + 0.3f) << "cyan";
    const PixelImage& background = Sprite("background").image;
    EXPECT_GT(Brightness(background, 0, 0), Brightness(background, 0, background.Height() - 1))
        << "lighter at the top";
    // The lookup is the whole check, since Sprite records a failure for a missing name.
    for (const char* name : {"cell_empty", "cell_highlight", "pill", "circle"}) Sprite(name);
}

// Set TILVANE_ART_SHEET=/path/sheet.png to get every sprite on one image for looking at.
TEST_F(ShippedSpritesTest, ContactSheetHoldsEverySprite) {
    ASSERT_TRUE(art_->Ok()) << art_->error;
    std::vector<const PixelImage*> images;
    // Only addresses are collected; they stay valid because the shared result is not changed while
    // the tests run.
    for (const auto& s : art_->sprites) images.push_back(&s.image);
    const int columns = 8, cell = 136;
    const PixelImage sheet = Engine::ContactSheet::Compose(
        images, cell, columns, *RasterColor::FromHex("#1a2548"), *RasterColor::FromHex("#222f58"));
    // Rounds up, so a partly filled last row still counts: 43 sprites in 8 columns give (43 + 7) /
    // 8 = 6 rows.
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    // Each cell has a gap of 4 before it and one more closes the row: 8 * 140 + 4 = 1124 pixels.
    EXPECT_EQ(sheet.Width(), columns * (cell + 4) + 4);
    EXPECT_EQ(sheet.Height(), rows * (cell + 4) + 4);
    // Without the variable nothing is written, so a normal run leaves no file behind.
    if (const char* path = std::getenv("TILVANE_ART_SHEET")) {
        std::string error;
        EXPECT_TRUE(Engine::PngWriter::Save(sheet, path, &error)) << error;
    }
}

}  // namespace
}  // namespace EngineTests
