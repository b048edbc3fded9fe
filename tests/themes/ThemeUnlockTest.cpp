/*
 * Checks the purchase of a theme with gems at the level of its parts, without the theme window. A
 * test stores a balance, creates the currency manager on it, and then compares the purchase result
 * with the balance, the stored unlock key and the balances announced to a subscriber. Refused and
 * failed purchases must leave the gems as they were and announce nothing. The last test covers the
 * unlock key itself, which may exist without meaning unlocked.
 */
#include <gtest/gtest.h>

#include "src/profile/CurrencyManager.h"
#include "src/themes/ThemeUnlock.h"
#include "tests/themes/ThemeFixture.h"

namespace Tilvane::Testing {
namespace {

class ThemeUnlockTest : public ThemeFixture {
protected:
    /// The gems manager with a stored balance, as a launch finds it.
    CurrencyManager* Gems(int balance) {
        // Written before the manager is created, so that the manager finds it in the store.
        Engine::PlayerPrefs::SetInt(CurrencyManager::kBalanceKey, balance);
        auto* gems = scene->CreateObject("Gems")->AddComponent<CurrencyManager>();
        // Subscribed after the manager exists, so the list holds only balances announced from here
        // on.
        balances_ = CurrencyManager::OnCurrencyUpdated.Subscribe([this](int b) { announced.push_back(b); });
        return gems;
    }
    ThemeConfig Priced(const std::string& name, int cost) {
        // The 0 makes a theme that is not free from the start; MarkDefaultUnlocked writes no key
        // for such a theme.
        ThemeConfig t = Theme(name, 0);
        t.unlockCost = cost;
        return t;
    }

    std::vector<int> announced;

private:
    // Members are destroyed in reverse order, so this handle goes before the list its callback
    // fills.
    Engine::Subscription balances_;
};

TEST_F(ThemeUnlockTest, TooFewGemsBuyNothing) {
    CurrencyManager* gems = Gems(150);
    const ThemeConfig sunset = Priced("Sunset", 200);
    EXPECT_EQ(ThemeUnlock::BuyTheme(sunset), ThemePurchase::NotEnoughGems);
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 150);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(CurrencyManager::kBalanceKey), 150);
    EXPECT_FALSE(ThemeUnlock::HasUnlockKey(sunset));
    EXPECT_TRUE(announced.empty());
}

TEST_F(ThemeUnlockTest, BuyingTakesThePriceOnceStoresTheUnlockAndSelectsNothing) {
    CurrencyManager* gems = Gems(500);
    ThemeManager* themes = Start({Theme("Midnight", 1), Priced("Sunset", 200)});
    const ThemeConfig& sunset = lastSettings->allThemeConfigs[1];
    EXPECT_EQ(ThemeUnlock::BuyTheme(sunset), ThemePurchase::Unlocked);
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 300);
    // One entry, 500 - 200 = 300: the purchase announces the new balance a single time.
    EXPECT_EQ(announced, std::vector<int>{300});
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ThemeUnlockStatus_Sunset"), 1);
    EXPECT_TRUE(ThemeUnlock::IsUnlocked(sunset));
    EXPECT_EQ(themes->GetCurrentThemeName(), "Midnight") << "unlocking does not change the theme";

    EXPECT_EQ(ThemeUnlock::BuyTheme(sunset), ThemePurchase::AlreadyUnlocked)
        << "a second press costs nothing";
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 300);
}

// A store that cannot write would otherwise take the gems and forget the theme.
TEST_F(ThemeUnlockTest, AnUnlockThatCannotBeStoredCostsNothing) {
    CurrencyManager* gems = Gems(500);
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 500);
    std::string error;
    Engine::PreferencesStore::Options readOnly;
    readOnly.readOnly = true;
    // A second, read-only handle on the preferences file that the fixture's own store uses.
    auto locked = Engine::PreferencesStore::Open(folder / "prefs.sqlite3", readOnly, error);
    ASSERT_TRUE(locked) << error;
    Engine::PlayerPrefs::SetStore(locked.get());
    // 500 gems cover the price of 400, so only the failed write can turn this purchase down.
    EXPECT_EQ(ThemeUnlock::BuyTheme(Priced("Neon", 400)), ThemePurchase::NotSaved);
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 500);
    EXPECT_TRUE(announced.empty());
    // The preferences were given a bare pointer to a store that this function owns, so the
    // fixture's store has to return before `locked` is destroyed.
    Engine::PlayerPrefs::SetStore(store.get());
}

TEST_F(ThemeUnlockTest, ThemesFreeFromTheStartAreMarkedAndOnlyOneMeansUnlocked) {
    const ThemeConfig free = Theme("Daylight", 1), bought = Priced("Neon", 400);
    ThemeUnlock::MarkDefaultUnlocked(free);
    ThemeUnlock::MarkDefaultUnlocked(bought);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ThemeUnlockStatus_Daylight"), 1);
    EXPECT_FALSE(ThemeUnlock::HasUnlockKey(bought));
    // Any value but 1 would do here: the key is present, yet the theme stays locked.
    Engine::PlayerPrefs::SetInt("ThemeUnlockStatus_Neon", 2);
    EXPECT_FALSE(ThemeUnlock::IsUnlocked(bought));
    EXPECT_TRUE(ThemeUnlock::HasUnlockKey(bought)) << "yet the key exists";
}

}  // namespace
}  // namespace Tilvane::Testing
