/*
 * Checks the theme assets in the source tree by loading them once through ThemeAssets and
 * measuring what came out. The suite's setup points the asset loader at the source folder and
 * keeps the loaded settings in a static member that the tests share and only read. Tests of tags
 * gather the names asked for by the code, the JSON files and the default theme, then look each one
 * up in each theme. Tests of looks read sprite pixels and compare mean colours, so their
 * thresholds are distances or contrast ratios, not exact colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/assets/AssetLoader.h"
#include "src/themes/ThemeAssets.h"
#include "tests/engine/render/art/ContactSheet.h"
#include "tests/engine/render/art/SpritePixels.h"
#include "tests/themes/ColorMeasures.h"

namespace Tilvane::Testing {
namespace {

using EngineTests::AlphaAt;
using EngineTests::PixelAt;

// The order matters for messages: the block test pushes one mean per tag in this order, so index i
// names both the tag and its mean.
const char* const kBlockTags[] = {"Orange", "Yellow", "Red", "Purple", "Blue", "Cyan", "Green"};

/// Tags the program itself asks for: the theme window's card colours, the daily reward's, the game
/// screen's colours and sprites, the board's cells and bombs.
const char* const kProgramColorTags[] = {"GPBG",          "PopUpText", "PopUpButton",     "UnlockThemeButton",
                                         "PopUpTitle",    "DCReward",  "DCCollectBorder", "ScoreText",
                                         "BestScoreText", "ModeText",  "GemsText",        "TimerFill",
                                         "HeaderIcon"};
const char* const kProgramSpriteTags[] = {"EmptyCell",  "Bomb",     "BombRing", "White",        "Background",
                                          "BoardPanel", "TraySlot", "Pill",     "HeaderButton", "ThemeDemo"};

/// Every value of `field` in the JSON files of a folder of the assets (none when it does not exist yet).
std::set<std::string> ValuesInAssets(const std::string& folder, const std::string& field) {
    // A set, so a tag that many files repeat is looked up once per theme.
    std::set<std::string> values;
    const std::filesystem::path dir = std::filesystem::path(TILVANE_SOURCE_ASSETS) / folder;
    if (!std::filesystem::is_directory(dir)) return values;
    // The files are searched as text, so the field is found at any depth. For colorTag, the text
    // "colorTag": "GPBG" yields GPBG. The opening quote keeps a longer field name that merely ends
    // in colorTag from matching, and an empty value does not match because the group needs at
    // least one character.
    const std::regex pattern("\"" + field + "\"\\s*:\\s*\"([^\"]+)\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The matches point into the text, so it must stay alive and unchanged during the loop; a
        // default-made iterator marks the end.
        for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m)
            values.insert((*m)[1]);
    }
    return values;
}

// Straight-line distance in RGB, with alpha left out. Pure red against pure green gives the square
// root of 2, about 1.41; two greys 0.1 apart in each channel give about 0.17.
float Distance(Engine::Color a, Engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Holds one load result for the whole suite, since generating the sprites of all themes again for
// each test would repeat the same work.
class ShippedThemesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root has to be set before the load, which reads its files beneath it.
        Engine::AssetLoader::SetRoot(TILVANE_SOURCE_ASSETS);
        loaded_ = new ThemeAssets::SettingsResult(ThemeAssets::LoadSettings());
    }
    static void TearDownTestSuite() {
        delete loaded_;
        loaded_ = nullptr;
    }
    // A fatal failure here makes GoogleTest skip the test body, so the bodies can use the settings
    // without checking them again.
    void SetUp() override { ASSERT_TRUE(loaded_->Ok()) << loaded_->error; }
    static const std::vector<ThemeConfig>& Themes() { return loaded_->settings->allThemeConfigs; }
    // The reference outlives the result it is taken from, so it holds only while something else,
    // such as the loader, still owns the theme.
    static const UITheme& Default() { return *ThemeAssets::LoadTheme(ThemeAssets::kDefaultThemeAsset).theme; }

    static inline ThemeAssets::SettingsResult* loaded_ = nullptr;
};

// A theme counts as free when its status is 1 and as priced when it is not and costs more than 0,
// so one with neither adds to neither count. The limits are minimums, which leaves room for
// further themes.
TEST_F(ShippedThemesTest, FourThemesTwoFreeAndTwoForGemsWithTheDefaultThemeFirst) {
    ASSERT_GE(Themes().size(), 4u);
    int free = 0, priced = 0;
    for (const ThemeConfig& t : Themes()) {
        EXPECT_TRUE(t.isEnabled && t.uiTheme && t.demoSprite) << t.themeName;
        if (t.defaultStatus == 1) ++free;
        if (t.defaultStatus != 1 && t.unlockCost > 0) ++priced;
    }
    EXPECT_GE(free, 2);
    EXPECT_GE(priced, 2);
    // Compares addresses, not contents: it passes only if the loader gives out one object per
    // theme asset.
    EXPECT_EQ(Themes()[static_cast<size_t>(loaded_->settings->defaultTheme)].uiTheme.get(), &Default())
        << "a first run looks like the default theme";
}

// Every theme answers every tag the program, the shape list and the windows' data ask for, and offers the
// same tags as the default theme, so that no theme falls back to another's look.
TEST_F(ShippedThemesTest, EveryThemeDefinesEveryTagThatIsAskedFor) {
    std::set<std::string> colors(std::begin(kProgramColorTags), std::end(kProgramColorTags));
    std::set<std::string> sprites(std::begin(kProgramSpriteTags), std::end(kProgramSpriteTags));
    // Block tags are searched for in the whole assets tree, the window tags below only under its
    // windows folder.
    for (const std::string& tag : ValuesInAssets(".", "blockSpriteTag")) sprites.insert(tag);
    for (const std::string& tag : ValuesInAssets("windows", "colorTag")) colors.insert(tag);
    for (const std::string& tag : ValuesInAssets("windows", "spriteTag")) sprites.insert(tag);
    for (const ColorThemeTag& t : Default().colorTags) colors.insert(t.tagName);
    for (const SpriteThemeTag& t : Default().spriteTags) sprites.insert(t.tagName);
    // The block tags are deliberately not inserted above: this checks that the assets or the
    // default theme already bring them in.
    for (const char* tag : kBlockTags) EXPECT_TRUE(sprites.count(tag)) << "the shapes use " << tag;
    for (const ThemeConfig& t : Themes()) {
        for (const std::string& tag : colors)
            EXPECT_TRUE(t.uiTheme->FindColor(tag)) << t.themeName << ": " << tag;
        for (const std::string& tag : sprites)
            EXPECT_TRUE(t.uiTheme->FindSprite(tag)) << t.themeName << ": " << tag;
    }
}

TEST_F(ShippedThemesTest, BlocksAreOpaqueTilesInSevenDistinctColoursThatStandOutFromEmptyCells) {
    for (const ThemeConfig& t : Themes()) {
        const Engine::Color cell = Mean(*t.uiTheme->FindSprite("EmptyCell"));
        std::vector<Engine::Color> means;
        for (const char* tag : kBlockTags) {
            const Engine::Sprite& s = *t.uiTheme->FindSprite(tag);
            // Must come first, because pixel (64, 64) below is the middle only of a tile 128 wide.
            ASSERT_EQ(s.width, 128) << t.themeName << " " << tag;
            EXPECT_EQ(AlphaAt(s, 0, 0), 0) << t.themeName << " " << tag << " has rounded corners";
            EXPECT_EQ(AlphaAt(s, 64, 64), 255) << t.themeName << " " << tag;
            means.push_back(Mean(s));
            // Mean weights pixels by alpha, so the clear corners do not pull a block's colour
            // towards anything.
            EXPECT_GT(Distance(means.back(), cell), 0.25f)
                << t.themeName << " " << tag << " against an empty cell";
        }
        // Starting j after i takes each pair once: seven blocks give 21 comparisons.
        for (size_t i = 0; i < means.size(); ++i)
            for (size_t j = i + 1; j < means.size(); ++j)
                EXPECT_GT(Distance(means[i], means[j]), 0.12f)
                    << t.themeName << ": " << kBlockTags[i] << " and " << kBlockTags[j] << " look alike";
    }
}

TEST_F(ShippedThemesTest, StretchableSpritesKeepTheirCornersAndStretchOnlyPlainParts) {
    for (const ThemeConfig& t : Themes()) {
        for (const char* tag :
             {"BoardPanel", "TraySlot", "Pill", "HeaderButton", "WindowFrame", "WindowPanel", "Button"}) {
            const Engine::Sprite& s = *t.uiTheme->FindSprite(tag);
            ASSERT_TRUE(s.HasBorder()) << t.themeName << " " << tag;
            // Leaves at least one column between the side borders to stretch; with none, the loop
            // below would compare nothing.
            EXPECT_LT(s.borderLeft + s.borderRight, s.width) << t.themeName << " " << tag;
            EXPECT_EQ(AlphaAt(s, 0, 0), 0) << t.themeName << " " << tag << " is rounded";
            const int y = static_cast<int>(s.borderTop);
            // Walks the first row under the top border, between the side borders. With a width of
            // 32 and borders of 12, x runs from 12 to 19 and each pixel must equal the one at 12,
            // as any variation there would be smeared when stretched.
            for (int x = static_cast<int>(s.borderLeft); x < s.width - static_cast<int>(s.borderRight); ++x)
                ASSERT_EQ(PixelAt(s, x, y), PixelAt(s, static_cast<int>(s.borderLeft), y))
                    << t.themeName << " " << tag;
        }
    }
}

// A light theme, the dark default and two more, each with its own background and block palette, and text
// that reads on its ground.
TEST_F(ShippedThemesTest, ThemesAreDistinctAndTheirTextReads) {
    int light = 0;
    std::vector<Engine::Color> grounds, reds;
    for (const ThemeConfig& t : Themes()) {
        const UITheme& u = *t.uiTheme;
        const Engine::Color ground = Mean(*u.FindSprite("Background"));
        if (Luminance(ground) > 0.6) ++light;
        // Compares with earlier themes only, so each pair is met once and the first theme has
        // nothing to compare. Grounds and reds are pushed together, so index i means the same
        // theme in both.
        for (size_t i = 0; i < grounds.size(); ++i) {
            EXPECT_GT(Distance(ground, grounds[i]), 0.08f) << t.themeName << "'s background is another's";
            EXPECT_GT(Distance(Mean(*u.FindSprite("Red")), reds[i]), 0.04f)
                << t.themeName << "'s blocks are another's";
        }
        grounds.push_back(ground);
        reds.push_back(Mean(*u.FindSprite("Red")));
        // 4.5 is the guidelines' minimum for normal text. On a ground of luminance 0.05 the text
        // needs at least 0.40, since 0.45 / 0.10 is 4.5.
        EXPECT_GE(Contrast(*u.FindColor("ScoreText"), ground), 4.5) << t.themeName;
        EXPECT_GE(Contrast(*u.FindColor("PopUpText"), *u.FindColor("PopUpBG")), 4.5) << t.themeName;
        EXPECT_GE(Contrast(*u.FindColor("PopUpTitle"), *u.FindColor("PopUpBG")), 4.5) << t.themeName;
        EXPECT_GE(Contrast(*u.FindColor("ButtonText"), *u.FindColor("PopUpButton")), 2.5) << t.themeName;
    }
    EXPECT_GE(light, 1);
    // With the line above, this demands at least one light theme and at least one that is not.
    EXPECT_LT(light, static_cast<int>(Themes().size()));
}

// Set TILVANE_ART_SHEET=/path/sheet.png to get each theme's sprites on one image (sheet-<theme>.png).
TEST_F(ShippedThemesTest, ContactSheetsForLookingAtEveryTheme) {
    const char* path = std::getenv("TILVANE_ART_SHEET");
    // Without the variable the test passes and writes nothing, so ordinary runs leave no images
    // behind.
    if (!path) return;
    for (const ThemeConfig& t : Themes()) {
        std::vector<const Engine::Sprite*> sprites;
        for (const auto& s : t.uiTheme->sprites) sprites.push_back(s.get());
        const std::filesystem::path file = std::filesystem::path(path).replace_filename(
            std::filesystem::path(path).stem().string() + "-" + t.themeName + ".png");
        std::string error;
        EXPECT_TRUE(EngineTests::SaveContactSheet(sprites, 136, 7, file.string(), &error)) << error;
    }
}

}  // namespace
}  // namespace Tilvane::Testing
