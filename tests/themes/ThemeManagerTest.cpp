/*
 * Checks how ThemeManager picks, stores, announces and answers for a theme. A test writes or
 * clears the stored name, builds themes in code, starts a manager and asks it for names, colours
 * and sprites; Relaunch between two starts stands for closing and reopening the game. The
 * preferences store outlives a relaunch while the scene does not, so what carries over can only
 * come from the store. Tags that the chosen theme cannot answer are compared with the default
 * theme asset.
 */
#include <gtest/gtest.h>

#include "src/themes/ThemeAssets.h"
#include "tests/themes/ThemeFixture.h"

namespace Tilvane::Testing {
namespace {

class ThemeManagerTest : public ThemeFixture {
protected:
    /// Counts the theme events raised while the test runs.
    void SetUp() override {
        // The base opens the store first. Subscribing here, before a test starts its manager,
        // means the event raised during that start is recorded.
        ThemeFixture::SetUp();
        initialized_ = ThemeManager::OnThemeInitializedEvent.Subscribe(
            [this](const std::string& n) { inits.push_back(n); });
        changed_ = ThemeManager::OnThemeChangedEvent.Subscribe(
            [this](const std::string& n) { changes.push_back(n); });
    }
    // Theme() puts its shade in the red channel, so this number tells which theme answered.
    float Tint(ThemeManager* m) { return m->GetThemeColorWithTag("Tint").r; }

    std::vector<std::string> inits, changes;

private:
    // Declared after the vectors and so destroyed before them, which keeps the callbacks' targets
    // alive as long as the subscriptions.
    Engine::Subscription initialized_, changed_;
};

// The default position counts only themes that are enabled and have status 1. In the first case A,
// C and D qualify, so position 1 is C, not B; in the last, B and C qualify, position 5 is past
// them and B is taken.
TEST_F(ThemeManagerTest, TheFirstRunTakesTheDefaultThemeAmongTheEnabledDefaultUnlockedOnes) {
    struct Case {
        const char* what;
        int defaultTheme;
        std::vector<ThemeConfig> themes;
        std::string current;
    };
    const Case cases[] = {
        {"position among the eligible", 1, {Theme("A", 1), Theme("B", 0), Theme("C", 1), Theme("D", 1)}, "C"},
        {"disabled and bought themes do not count",
         0,
         {Theme("A", 0), Theme("B", 1, false), Theme("C", 1)},
         "C"},
        {"a position past them falls back to the first",
         5,
         {Theme("A", 0), Theme("B", 1), Theme("C", 1)},
         "B"},
    };
    for (const Case& c : cases) {
        // Each case must look like a first run. Otherwise the C stored by an earlier case would
        // win in the last one, where B is expected.
        Engine::PlayerPrefs::DeleteAll();
        Relaunch();
        // The vector collects across cases, and the check below expects exactly one event.
        inits.clear();
        ThemeManager* manager = Start(c.themes, c.defaultTheme);
        EXPECT_EQ(manager->GetCurrentThemeName(), c.current) << c.what;
        EXPECT_EQ(Stored(), c.current) << c.what;
        EXPECT_TRUE(manager->hasInitialised && manager->UIThemeEnabled) << c.what;
        EXPECT_EQ(inits, std::vector<std::string>{c.current}) << c.what;
        // Looks in the fixture's copy of the settings, since the manager has let go of its own.
        for (const ThemeConfig& t : lastSettings->allThemeConfigs) {
            if (t.themeName != c.current) continue;
            EXPECT_EQ(manager->GetCurrentTheme(), t.uiTheme.get()) << c.what;
        }
        EXPECT_EQ(manager->uiThemeSettings, nullptr) << c.what << ": the settings are dropped";
    }
}

// Both themes are enabled but have status 0, so there is no candidate, and the manager must not
// record a choice it did not make.
TEST_F(ThemeManagerTest, WithoutAnyEligibleThemeTheDefaultThemeAnswersAndNothingIsStored) {
    ThemeManager* manager = Start({Theme("A", 0), Theme("B", 0)});
    EXPECT_EQ(manager->GetCurrentThemeName(), "");
    EXPECT_EQ(Stored(), "<none>");
    const auto shipped = ThemeAssets::LoadTheme(ThemeAssets::kDefaultThemeAsset);
    ASSERT_TRUE(shipped.Ok()) << shipped.error;
    EXPECT_EQ(manager->GetBlockSpriteWithTag("Red"), shipped.theme->FindSprite("Red"));
}

TEST_F(ThemeManagerTest, AStoredNameSelectsItsThemeEvenWhenDisabledWithoutLookingAtTheDefault) {
    Engine::PlayerPrefs::SetString(ThemeManager::kCurrentThemeKey, "Old");
    // By the first-run rule A would be taken. Old is disabled and has status 0, so only the stored
    // name can select it.
    ThemeManager* manager = Start({Theme("A", 1, true, 0.1f), Theme("Old", 0, false, 0.7f)});
    EXPECT_EQ(manager->GetCurrentThemeName(), "Old");
    EXPECT_FLOAT_EQ(Tint(manager), 0.7f);
    EXPECT_EQ(manager->GetBlockSpriteWithTag("Red")->name, "Old:Red");
}

// A stored name is outside input: one that names no configured theme is never trusted, whatever it holds.
TEST_F(ThemeManagerTest, AStoredNameNoThemeHasIsIgnoredAndLeftAsItWas) {
    // The last name differs from an existing theme by a newline alone, which shows that names are
    // compared whole and not trimmed.
    for (const char* stored : {"Gone", "../../UIThemes/DefaultTheme", "", "A\n"}) {
        Relaunch();
        Engine::PlayerPrefs::SetString(ThemeManager::kCurrentThemeKey, stored);
        ThemeManager* manager = Start({Theme("A", 0, true, 0.1f), Theme("B", 1, true, 0.2f)});
        EXPECT_EQ(manager->GetCurrentThemeName(), "B") << stored;
        EXPECT_FLOAT_EQ(Tint(manager), 0.2f) << stored;
        // Unlike a first run, which stores its choice, falling back from an unknown name does not
        // overwrite it.
        EXPECT_EQ(Stored(), stored);
    }
}

TEST_F(ThemeManagerTest, ATakenThemeIsStoredAnnouncedAndChosenAgainAtTheNextLaunch) {
    ThemeManager* manager = Start({Theme("A", 1, true, 0.1f), Theme("B", 0, true, 0.9f)});
    ASSERT_EQ(manager->GetCurrentThemeName(), "A");
    // The configuration comes from the fixture because the manager drops its settings on starting.
    manager->SetTheme(lastSettings->allThemeConfigs[1]);
    EXPECT_EQ(manager->GetCurrentThemeName(), "B");
    EXPECT_FLOAT_EQ(Tint(manager), 0.9f);
    EXPECT_EQ(Stored(), "B");
    // Only B is listed: the choice of A at the start raised the initialised event, not this one.
    EXPECT_EQ(changes, std::vector<std::string>{"B"});

    // B has status 0, so after this relaunch it can be current only because its name was stored.
    Relaunch();
    inits.clear();
    manager = Start({Theme("A", 1, true, 0.1f), Theme("B", 0, true, 0.9f)});
    EXPECT_EQ(manager->GetCurrentThemeName(), "B");
    EXPECT_EQ(inits, std::vector<std::string>{"B"});
}

// A would qualify as a first choice here, so the empty name and the missing events are due to the
// switch alone.
TEST_F(ThemeManagerTest, WithThemesOffTheFixedDefaultThemeAnswersAndNoEventIsRaised) {
    ThemeManager* manager = Start({Theme("A", 1)}, 0, false);
    EXPECT_FALSE(manager->UIThemeEnabled);
    EXPECT_FALSE(manager->hasInitialised);
    EXPECT_EQ(manager->GetCurrentThemeName(), "");
    EXPECT_EQ(Stored(), "<none>");
    const auto shipped = ThemeAssets::LoadTheme(ThemeAssets::kDefaultThemeAsset);
    ASSERT_TRUE(shipped.Ok()) << shipped.error;
    EXPECT_EQ(manager->GetCurrentTheme(), shipped.theme.get());
    EXPECT_EQ(manager->GetBlockSpriteWithTag("Red"), shipped.theme->FindSprite("Red"));
    EXPECT_TRUE(inits.empty());
    EXPECT_TRUE(changes.empty());
}

// The theme made here has just Tint and Red. Other tags go on to the default theme, and one that
// neither has gives white for a colour and null for a sprite.
TEST_F(ThemeManagerTest, ATagTheThemeLacksIsAnsweredFromTheDefaultTheme) {
    ThemeManager* manager = Start({Theme("A", 1)});
    const auto shipped = ThemeAssets::LoadTheme(ThemeAssets::kDefaultThemeAsset);
    ASSERT_TRUE(shipped.Ok()) << shipped.error;
    EXPECT_EQ(manager->GetThemeColorWithTag("ScoreText"), *shipped.theme->FindColor("ScoreText"));
    EXPECT_EQ(manager->GetThemeSpriteWithTag("Bomb"), shipped.theme->FindSprite("Bomb"));
    EXPECT_EQ(manager->GetThemeColorWithTag("NoSuchTag"), Engine::Color::White());
    EXPECT_EQ(manager->GetThemeSpriteWithTag("NoSuchTag"), nullptr);
    // The theme has Red, so a lookup that ignored case would return its sprite instead of the
    // default theme's answer for red.
    EXPECT_EQ(manager->GetThemeSpriteWithTag("red"), shipped.theme->FindSprite("red"))
        << "tags are case-sensitive";
}

}  // namespace
}  // namespace Tilvane::Testing
