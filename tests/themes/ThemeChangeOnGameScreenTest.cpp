/*
 * Plays through a theme change in a running game and checks which sprites and colours follow it.
 * The test launches the game, prepares a known tray and a placed block, switches from one theme to
 * the other, then forces a tray refill and a new board. Each step compares sprite pointers with
 * those of the old or new theme, so the order of the steps is the substance of the test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/GamePlayUI.h"
#include "src/themes/ThemeAssets.h"
#include "src/themes/ThemeManager.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class ThemeChangeOnGameScreenTest : public GameSceneFixture {
protected:
    void SetUp() override {
        // The pointer comparisons work only if this load and the game's theme manager hold the
        // same theme objects.
        settings = ThemeAssets::LoadSettings();
        ASSERT_TRUE(settings.Ok()) << settings.error;
    }
    // Returns a reference into the settings member, valid while that is kept. An unknown name
    // throws, which fails the test at once instead of passing on an empty theme.
    const ThemeConfig& Named(const std::string& name) {
        for (const ThemeConfig& t : settings.settings->allThemeConfigs)
            if (t.themeName == name) return t;
        throw std::runtime_error("no theme " + name);
    }
    const Engine::Sprite* Shown(const std::string& object) {
        return scene->FindActiveObject(object)->GetComponent<Engine::Image>()->GetSprite();
    }
    Engine::Color TextColor(const std::string& object) {
        return scene->FindActiveObject(object)->GetComponent<Engine::Text>()->GetColor();
    }
    // The block in a cell has an image of its own, apart from the cell's background that CellOf
    // reads; the two can come from different themes.
    static const Engine::Sprite* PieceOf(int row, int column) {
        return GameView::Cell(row, column)->blockImage->GetSprite();
    }
    static const Engine::Sprite* CellOf(int row, int column) {
        return GameView::Cell(row, column)->GetComponent<Engine::Image>()->GetSprite();
    }

    ThemeAssets::SettingsResult settings;
};

// The screen's parts follow a change at once; the board and the tray as they were built keep their
// blocks, and what is built afterwards (the next shapes, the next board) takes the new theme's.
TEST_F(ThemeChangeOnGameScreenTest, TheScreenChangesAtOnceAndBlocksWithTheNextBuild) {
    ASSERT_EQ(Launch(), "");
    Run("wait 1\n");
    const UITheme& before = *Named("Midnight").uiTheme;
    const UITheme& after = *Named("Sunset").uiTheme;
    // The old theme's sprites are the expected values below, so the test means nothing unless the
    // game starts in this theme.
    ASSERT_EQ(ThemeManager::Instance()->GetCurrentThemeName(), "Midnight");
    // Fills the tray with known shapes before the change, so their sprites come from the old theme
    // and each can be placed later on.
    for (int slot = 0; slot < 3; ++slot) Put(slot, "Single");
    Fill(3, 3, "Red");

    ThemeManager::Instance()->SetTheme(Named("Sunset"));
    // Pairs a scene object with the tag it should show; the names differ where several objects
    // share a tag, as the tray slots do.
    const std::pair<const char*, const char*> parts[] = {
        {"Background", "Background"}, {"BoardPanel", "BoardPanel"}, {"TraySlot0", "TraySlot"},
        {"TraySlot2", "TraySlot"},    {"GemsPill", "Pill"},         {"PauseButton", "HeaderButton"}};
    for (auto [part, tag] : parts) EXPECT_EQ(Shown(part), after.FindSprite(tag)) << part;
    EXPECT_EQ(TextColor("ScoreText"), *after.FindColor("ScoreText"));
    EXPECT_EQ(TextColor("BestScoreText"), *after.FindColor("BestScoreText"));
    EXPECT_EQ(TextColor("ModeText"), *after.FindColor("ModeText"));

    EXPECT_EQ(PieceOf(3, 3), before.FindSprite("Red")) << "a placed block keeps its sprite";
    EXPECT_EQ(CellOf(0, 0), before.FindSprite("EmptyCell"));
    EXPECT_EQ(GameView::HeldShape(0)->thisBlockSprite, before.FindSprite("Yellow"))
        << "so does a shape in the tray";

    // Placing the three shapes empties the tray; the refill builds new shapes in the new theme.
    Run("drag 0 0 0\ndrag 1 0 7\ndrag 2 7 7\nwait 1\n");
    // If a drag had failed, the tray would not have emptied and the loop below would be looking at
    // old shapes.
    ASSERT_EQ(error, "");
    EXPECT_EQ(PieceOf(0, 0), before.FindSprite("Yellow"))
        << "placed with the sprite its shape was built with";
    for (int slot = 0; slot < 3; ++slot) {
        const BlockShape* shape = GameView::HeldShape(slot);
        ASSERT_TRUE(shape) << slot;
        // Looks up the shape's own tag, so the check holds whichever shapes the refill deals.
        EXPECT_EQ(shape->thisBlockSprite, after.FindSprite(shape->spriteTag))
            << slot << " " << shape->spriteTag;
    }

    // Only a new game rebuilds the cells; the tray refill above left the board standing.
    ASSERT_TRUE(GameView::Controller()->StartGamePlay(GameMode::Classic));
    Run("wait 1\n");
    EXPECT_EQ(CellOf(0, 0), after.FindSprite("EmptyCell")) << "a new board is built in the new theme";
}

}  // namespace
}  // namespace Tilvane::Testing
