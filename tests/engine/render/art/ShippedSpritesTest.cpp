/*
 * Generates every sprite from the project's own sprites.json once, then checks the results for
 * what the game's drawing relies on. The suite's setup reads and parses the file and keeps the
 * result in a static pointer that all the tests share and only read. Tests first assert that
 * generation succeeded, then look sprites up by name and sample their pixels. The last one can
 * also write them all to a picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/art/SpriteArt.h"
#include "tests/engine/render/art/ContactSheet.h"
#include "tests/engine/render/art/SpritePixels.h"

namespace EngineTests {
namespace {

using Engine::Sprite;
using Engine::SpriteArt;
using Engine::SpriteArtResult;

class ShippedSpritesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream file(std::string(TILVANE_SOURCE_ASSETS) + "/art/sprites.json");
        ASSERT_TRUE(file) << "assets/art/sprites.json is missing";
        // The last argument turns exceptions off, so bad JSON comes back as a discarded value,
        // which the next line checks.
        const auto description = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(description.is_discarded()) << "assets/art/sprites.json is not valid JSON";
        art_ = new SpriteArtResult(SpriteArt::Generate(description));
    }
    static void TearDownTestSuite() {
        delete art_;
        art_ = nullptr;
    }
    // Looks a sprite up without handing out null: an unknown name fails the test and gives a
    // default Sprite, so the caller can go on and report more.
    const Sprite& Named(const std::string& name) {
        const Sprite* s = art_->Find(name);
        if (!s) ADD_FAILURE() << "no sprite " << name;
        // Static, because a reference to it is returned.
        static const Sprite none;
        return s ? *s : none;
    }
    static inline SpriteArtResult* art_ = nullptr;
};

TEST_F(ShippedSpritesTest, EverySpriteGenerates) { ASSERT_TRUE(art_->Ok()) << art_->error; }

TEST_F(ShippedSpritesTest, IconsAreWhiteOnTransparentWithRoomAround) {
    ASSERT_TRUE(art_->Ok()) << art_->error;
    for (const char* name :
         {"icon_pause", "icon_play",      "icon_back",    "icon_home",      "icon_replay",    "icon_settings",
          "icon_sound", "icon_sound_off", "icon_music",   "icon_music_off", "icon_vibration", "icon_close",
          "icon_star",  "icon_trophy",    "icon_palette", "icon_language",  "icon_gift",      "icon_clock",
          "icon_cart",  "icon_check",     "icon_lock",    "icon_info"}) {
        const Sprite& image = Named(name);
        ASSERT_EQ(image.width, 96) << name;
        ASSERT_EQ(image.height, 96) << name;
        double ink = 0;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const Engine::Color c = PixelAt(image, x, y);
                // The colour of a fully transparent pixel cannot be seen, so it is not checked.
                if (c.a == 0) continue;
                ink += c.a;
                ASSERT_GT(std::min({c.r, c.g, c.b}), 0.99f) << name << " tints as white at " << x << "," << y;
                // Columns and rows 0 to 2 and 93 to 95 must be clear: three pixels on every side.
                ASSERT_TRUE(x > 2 && y > 2 && x < 93 && y < 93)
                    << name << " touches its edge at " << x << "," << y;
            }
        }
        // Ink is the sum of alpha from 0 to 1, so partly covered edge pixels count in part. Of
        // 9216 pixels, the limits amount to about 553 and 5530 solid ones.
        EXPECT_GT(ink / (96 * 96), 0.06) << name << " is too faint";
        EXPECT_LT(ink / (96 * 96), 0.6) << name << " is a blob";
    }
}

TEST_F(ShippedSpritesTest, UtilitySpritesArePresent) {
    ASSERT_TRUE(art_->Ok()) << art_->error;
    // All four channels full, so a tint multiplied onto it comes out unchanged.
    for (uint32_t p : Named("white").pixels) ASSERT_EQ(p, 0xffffffffu);
    const Sprite& circle = Named("circle");
    EXPECT_EQ(AlphaAt(circle, 32, 32), 255);
    EXPECT_EQ(AlphaAt(circle, 1, 1), 0);
    const Engine::Color gem = PixelAt(Named("gem"), 48, 55);
    EXPECT_GT(gem.b, gem.r + 0.3f) << "cyan";
}

// Set TILVANE_ART_SHEET=/path/sheet.png to get every sprite on one image for looking at.
TEST_F(ShippedSpritesTest, ContactSheetForLookingAtEverySprite) {
    ASSERT_TRUE(art_->Ok()) << art_->error;
    std::vector<const Sprite*> sprites;
    // Plain pointers into the shared result, which stays alive until the suite is torn down.
    for (const auto& s : art_->sprites) sprites.push_back(s.get());
    // Without the variable nothing is written, and the test only confirms that generation worked.
    if (const char* path = std::getenv("TILVANE_ART_SHEET")) {
        std::string error;
        EXPECT_TRUE(SaveContactSheet(sprites, 136, 8, path, &error)) << error;
    }
}

}  // namespace
}  // namespace EngineTests
