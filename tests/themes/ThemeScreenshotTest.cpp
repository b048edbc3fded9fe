#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screenshot.h"
#include "src/automation/GameView.h"
#include "src/game/GamePlayUI.h"
#include "src/themes/ThemeAssets.h"
#include "src/themes/ThemeManager.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/engine/render/art/SpritePixels.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.04f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

std::string Text(Engine::Color c) {
    return std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," +
           std::to_string(int(c.b * 255));
}

class ThemeScreenshotTest : public GameSceneFixture {
protected:
    EngineTests::TempFolder folder;
};

// The picture of a game started in each theme shows that theme's ground, board, cells and tray, as its
// sprites paint them.
TEST_F(ThemeScreenshotTest, EachThemePaintsTheGameScreenInItsOwnColours) {
    ASSERT_EQ(Launch(), "");
    Run("wait 1\n");
    const auto settings = ThemeAssets::LoadSettings();
    ASSERT_TRUE(settings.Ok()) << settings.error;
    for (const ThemeConfig& theme : settings.settings->allThemeConfigs) {
        // Chosen, then a new game: the board is built in the theme.
        ThemeManager::Instance()->SetTheme(theme);
        ASSERT_TRUE(GameView::Controller()->StartGamePlay(GameMode::Classic));
        Run("wait 1\n");
        const std::string file = (folder / (theme.themeName + ".png")).string();
        std::string why;
        ASSERT_TRUE(Engine::Screenshot(*scene, 540, 960, file, &why)) << why;
        const Engine::Sprite png = EngineTests::ReadPng(file);
        ASSERT_EQ(png.width, 540);
        const UITheme& u = *theme.uiTheme;
        auto middle = [&](const char* tag) {
            const Engine::Sprite& s = *u.FindSprite(tag);
            return EngineTests::PixelAt(s, s.width / 2, s.height / 2);
        };
        const Engine::Sprite& ground = *u.FindSprite("Background");
        struct Spot {
            const char* what;
            int x, y;
            Engine::Color expected;
        };
        // At 540 × 960: above the header, the panel's margin beside the first cell, that cell's middle
        // (its gradient's middle), and an empty corner of the first tray slot.
        const Spot spots[] = {
            {"ground", 270, 4, EngineTests::PixelAt(ground, 16, 2)},
            {"board panel", 24, 400, middle("BoardPanel")},
            {"empty cell", 60, 204, middle("EmptyCell")},
            {"tray slot", 34, 714, middle("TraySlot")},
        };
        for (const Spot& s : spots) {
            const Engine::Color shown = EngineTests::PixelAt(png, s.x, s.y);
            EXPECT_TRUE(Near(shown, s.expected, 0.05f))
                << theme.themeName << " " << s.what << ": shows " << Text(shown) << ", the theme paints "
                << Text(s.expected);
        }
    }
}

}  // namespace
}  // namespace Tilvane::Testing
