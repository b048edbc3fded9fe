/*
 * Plays the theme window through scripted presses in a launched game, then compares the visible
 * card buttons, the stored preferences and the gem balance. Setup goes from the home screen into
 * the window, so each test begins with the cards open. Presses are followed by waits, because a
 * check reads the scene as it stands when the script ends. The purchase test carries its state
 * through a relaunch, to show that the board is built from what was stored.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/profile/CurrencyManager.h"
#include "src/themes/ThemeManager.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The theme window on the shipped themes and windows, pressed as a player would.
class ThemeSelectionTest : public GameSceneFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(LaunchHome(), "");
        Run("wait 0.2\npress BtnThemes\nwait 0.5\n");
    }
    // Reads the state in the hierarchy, so a button whose parent is hidden counts as not shown
    // even when its own flag is on.
    bool Shown(const std::string& name) { return Ask("inspect " + name)["activeInHierarchy"].get<bool>(); }
    int Gems() { return CurrencyManager::Instance()->GetCurrentGemsBalance(); }
};

TEST_F(ThemeSelectionTest, CardsShowLockedUnlockedAndActiveThemes) {
    EXPECT_TRUE(Shown("Midnight/BtnActive"));
    EXPECT_TRUE(Shown("Midnight/Border"));
    EXPECT_TRUE(Shown("Daylight/BtnSelect")) << "free from the start";
    EXPECT_TRUE(Shown("Sunset/BtnUnlock"));
    EXPECT_EQ(Ask("inspect Sunset/txtUnlockPrice")["text"], "250");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ThemeUnlockStatus_Daylight"), 1);
    // A locked theme has no key at all, which differs from a key holding 0.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("ThemeUnlockStatus_Sunset"));
}

TEST_F(ThemeSelectionTest, SelectingATurnsTheActiveCardOverAndTheScreenFollows) {
    Run("press Daylight/BtnSelect\nwait 0.5\n");
    EXPECT_EQ(ThemeManager::Instance()->currentThemeName, "Daylight");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("currentThemeName"), "Daylight");
    EXPECT_TRUE(Shown("Daylight/BtnActive"));
    EXPECT_FALSE(Shown("Daylight/BtnSelect"));
    EXPECT_TRUE(Shown("Midnight/BtnSelect"));
    EXPECT_FALSE(Shown("Midnight/Border"));
}

TEST_F(ThemeSelectionTest, TooFewGemsOpenTheShopAndEnoughBuyTheThemeWithoutSelectingIt) {
    const int start = Gems();
    // The balance has to start under the price of 250, or the first press would buy the theme and
    // the shop would stay closed.
    ASSERT_LT(start, 250);
    Run("press Sunset/BtnUnlock\nwait 0.5\n");
    EXPECT_EQ(Dump()["screenStack"].back(), "Shop");
    EXPECT_EQ(Gems(), start);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("ThemeUnlockStatus_Sunset"));

    Run("back\nwait 0.5\n");
    // Brings the balance to exactly 300 whatever it was before, so paying 250 must leave 50.
    CurrencyManager::Instance()->AddGems(300 - start);
    Run("press Sunset/BtnUnlock\nwait 0.5\n");
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ThemeUnlockStatus_Sunset"), 1);
    EXPECT_TRUE(Shown("Sunset/BtnUnlock")) << "the buttons switch 1.2 s later";
    // Together with the 0.5 s above this makes 1.5 s since the press, past the 1.2 s switch.
    Run("wait 1\n");
    EXPECT_TRUE(Shown("Sunset/BtnSelect"));
    EXPECT_EQ(ThemeManager::Instance()->currentThemeName, "Midnight") << "buying does not select";

    // Selected, the next board is built from its blocks; the choice outlives a relaunch.
    Run("press Sunset/BtnSelect\nwait 0.5\n");
    // Ends the running game by hand before the next launch. GoogleTest calls TearDown again after
    // the body, so the fixture's version has to bear running twice.
    TearDown();
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\n");
    EXPECT_EQ(ThemeManager::Instance()->currentThemeName, "Sunset");
    const Block* cell = GameView::Cell(0, 0);
    ASSERT_TRUE(cell && cell->GetComponent<Engine::Image>());
    EXPECT_EQ(cell->GetComponent<Engine::Image>()->GetSprite(),
              ThemeManager::Instance()->GetBlockSpriteWithTag("EmptyCell"));
    EXPECT_EQ(Gems(), 50);
}

}  // namespace
}  // namespace Tilvane::Testing
