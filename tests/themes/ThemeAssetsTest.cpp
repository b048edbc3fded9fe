/*
 * Runs ThemeAssets on a tiny assets folder written for each test, in which the settings name a
 * theme file and that theme's palette colours a shared list of sprites. One test reads a good
 * folder and checks the values and the sharing of objects; the other breaks one file at a time and
 * looks for a fragment of the error. Because loaded themes are remembered between calls, they are
 * forgotten before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "src/themes/ThemeAssets.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Tilvane::Testing {
namespace {

using EngineTests::WriteFile;

// Red takes its colour from a variable that the theme must supply, and Demo draws Red, so both
// depend on the theme's palette.
const char* const kArt = R"({"sprites": [
  {"name": "Red", "size": 8, "layers": [{"shape": "rect", "color": "$red"}]},
  {"name": "Demo", "size": 8, "layers": [{"shape": "image", "sprite": "Red"}]}]})";

// Uses both notations for a colour: hex digits including alpha, and an array of fractions whose
// missing fourth number means opaque.
const char* const kTheme = R"({"art": {"vars": {"red": "#ff0000"}},
  "colorTags": [{"tagName": "GPBG", "tagColor": "#11223344"}, {"tagName": "PopUpText", "tagColor": [0, 0.5, 1]}]})";

// Both entries name the same theme file, to show that it is shared. The first leaves out
// isEnabled, which then counts as true.
const char* const kSettings = R"({"useUIThemes": true, "defaultTheme": 0, "allThemeConfigs": [
  {"themeName": "A", "uiTheme": "UIThemes/A", "demoSprite": "Demo", "defaultStatus": 1},
  {"isEnabled": false, "themeName": "B", "uiTheme": "UIThemes/A", "unlockCost": 300}]})";

/// An assets folder of the test's own, used instead of the shipped one while the test runs.
class ThemeAssetsTest : public ::testing::Test {
protected:
    // Also called by hand for each case of the fault test, so it must restore all three files and
    // not just the missing ones. Forgetting comes first, or a theme loaded earlier could answer in
    // place of these files.
    void SetUp() override {
        ThemeAssets::Forget();
        Engine::AssetLoader::SetRoot(folder.Path());
        Write("art/themed.json", kArt);
        Write("UIThemes/A.json", kTheme);
        Write("UIThemeSettings.json", kSettings);
    }
    // Runs before the folder member is destroyed, so later tests do not receive themes generated
    // from it.
    void TearDown() override {
        ThemeAssets::Forget();
        Engine::AssetLoader::SetRoot({});
    }
    void Write(const std::string& file, const std::string& text) { WriteFile(folder / file, text); }

    EngineTests::TempFolder folder;
};

TEST_F(ThemeAssetsTest, SettingsNameTheirThemesWhoseSpritesAreGeneratedFromTheirPalette) {
    const auto loaded = ThemeAssets::LoadSettings();
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    const UIThemeSettings& s = *loaded.settings;
    EXPECT_TRUE(s.useUIThemes);
    ASSERT_EQ(s.allThemeConfigs.size(), 2u);
    const ThemeConfig& a = s.allThemeConfigs[0];
    const ThemeConfig& b = s.allThemeConfigs[1];
    EXPECT_TRUE(a.isEnabled);
    EXPECT_FALSE(b.isEnabled);
    EXPECT_EQ(a.defaultStatus, 1);
    EXPECT_EQ(b.unlockCost, 300);
    EXPECT_EQ(a.uiTheme, b.uiTheme) << "one theme asset is read once";
    ASSERT_TRUE(a.uiTheme);
    // The pairs are read as R, G, B, A: 0x44 is 68, so alpha is 68 / 255, about 0.27.
    EXPECT_EQ(*a.uiTheme->FindColor("GPBG"),
              (Engine::Color{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}));
    EXPECT_EQ(*a.uiTheme->FindColor("PopUpText"), (Engine::Color{0, 0.5f, 1, 1}));
    const Engine::Sprite* red = a.uiTheme->FindSprite("Red");
    ASSERT_TRUE(red);
    // The theme's asset name goes in front, which tells apart the Red sprites of different themes.
    EXPECT_EQ(red->name, "UIThemes/A:Red");
    EXPECT_EQ(red->pixels[0], 0xff0000ffu) << "R, G, B, A bytes of the palette's red";
    // Compares pointers: the demo sprite is the theme's own object, not a copy.
    EXPECT_EQ(a.demoSprite, a.uiTheme->FindSprite("Demo"));
    EXPECT_EQ(ThemeAssets::LoadTheme("UIThemes/A").theme, a.uiTheme)
        << "handed out again, not generated again";
}

// Each case replaces one file and expects the load to fail with a message containing the given
// fragment; the rest of the wording is free.
TEST_F(ThemeAssetsTest, FaultsAreRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        const char* file;
        std::string text;
        std::string expected;
    };
    const std::string settings = (folder / "UIThemeSettings.json").string();
    const std::string theme = (folder / "UIThemes/A.json").string();
    // Wraps whatever stands between the brackets, so one call can pass two entries, as the
    // duplicate name case does.
    auto config = [](const std::string& entry) { return R"({"allThemeConfigs": [)" + entry + "]}"; };
    const Case cases[] = {
        {"settings not JSON", "UIThemeSettings.json", "{", settings},
        {"misspelt field", "UIThemeSettings.json", config(R"({"themeName": "A", "unlockcost": 3})"),
         settings + ": allThemeConfigs 0: unknown field \"unlockcost\""},
        {"a name twice", "UIThemeSettings.json", config(R"({"themeName": "A"}, {"themeName": "A"})"),
         "allThemeConfigs 1: the theme name \"A\" is used twice"},
        {"no name", "UIThemeSettings.json", config(R"({"uiTheme": "UIThemes/A"})"),
         "\"themeName\" must be a non-empty text"},
        {"negative price", "UIThemeSettings.json", config(R"({"themeName": "A", "unlockCost": -5})"),
         "\"unlockCost\""},
        {"missing theme file", "UIThemeSettings.json",
         config(R"({"themeName": "A", "uiTheme": "UIThemes/Z"})"), (folder / "UIThemes/Z.json").string()},
        {"theme name outside the folder", "UIThemeSettings.json",
         config(R"({"themeName": "A", "uiTheme": "../UIThemes/A"})"), "../UIThemes/A"},
        {"unknown demo sprite", "UIThemeSettings.json",
         config(R"({"themeName": "A", "uiTheme": "UIThemes/A", "demoSprite": "Nope"})"),
         "\"demoSprite\": the theme has no sprite \"Nope\""},
        {"bad colour", "UIThemes/A.json", R"({"colorTags": [{"tagName": "GPBG", "tagColor": "#12"}]})",
         theme + ": colorTags 0: \"tagColor\" must be"},
        {"colour out of range", "UIThemes/A.json",
         R"({"colorTags": [{"tagName": "GPBG", "tagColor": [1.5, 0, 0]}]})", "colorTags 0: \"tagColor\""},
        {"palette without the colour", "UIThemes/A.json", R"({"art": {"vars": {}}})",
         theme + ": sprite \"Red\": unknown variable \"$red\""},
        {"misspelt theme field", "UIThemes/A.json", R"({"colourTags": []})", "unknown field \"colourTags\""},
    };
    for (const Case& c : cases) {
        // Starts each case from good files and an empty memory. The bad colour case, for example,
        // writes only the theme file and needs valid settings that lead to it, not the broken ones
        // of an earlier case.
        SetUp();
        Write(c.file, c.text);
        // Faults in the theme file surface here too, because loading the settings loads the themes
        // they name.
        const auto loaded = ThemeAssets::LoadSettings();
        EXPECT_FALSE(loaded.Ok()) << c.what;
        EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << c.what << ": " << loaded.error;
    }
}

}  // namespace
}  // namespace Tilvane::Testing
