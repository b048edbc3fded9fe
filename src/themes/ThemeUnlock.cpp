/*
 * Keeps theme ownership in PlayerPrefs and settles a purchase in steps: check the balance, write
 * the unlock, take the gems, and undo the write if the deduction is refused.
 */
#include "src/themes/ThemeUnlock.h"

#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/CurrencyManager.h"

namespace Tilvane {

void ThemeUnlock::MarkDefaultUnlocked(const ThemeConfig& theme) {
    if (theme.defaultStatus == 1) Engine::PlayerPrefs::SetInt(UnlockKey(theme.themeName), 1);
}

bool ThemeUnlock::IsUnlocked(const ThemeConfig& theme) {
    return Engine::PlayerPrefs::GetInt(UnlockKey(theme.themeName), 0) == 1;
}

bool ThemeUnlock::HasUnlockKey(const ThemeConfig& theme) {
    return Engine::PlayerPrefs::HasKey(UnlockKey(theme.themeName));
}

ThemePurchase ThemeUnlock::BuyTheme(const ThemeConfig& theme) {
    if (IsUnlocked(theme)) return ThemePurchase::AlreadyUnlocked;
    CurrencyManager* gems = CurrencyManager::Instance();
    // A missing currency manager counts as too few gems. A balance of 100 covers a price of 100.
    if (!gems || gems->GetCurrentGemsBalance() < theme.unlockCost) return ThemePurchase::NotEnoughGems;
    const std::string key = UnlockKey(theme.themeName);
    // Whether the key existed is kept apart from its value, because HasUnlockKey tells a missing
    // key from a stored 0.
    const bool hadKey = Engine::PlayerPrefs::HasKey(key);
    const int before = Engine::PlayerPrefs::GetInt(key, 0);
    if (!Engine::PlayerPrefs::SetInt(key, 1)) return ThemePurchase::NotSaved;
    if (gems->DeductGems(theme.unlockCost)) return ThemePurchase::Unlocked;
    // Checked above, so only a price the manager refuses gets here: the unlock is taken back.
    if (hadKey)
        Engine::PlayerPrefs::SetInt(key, before);
    else
        Engine::PlayerPrefs::DeleteKey(key);
    return ThemePurchase::NotEnoughGems;
}

}  // namespace Tilvane
