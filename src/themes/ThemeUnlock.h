#pragma once
#include <string>

#include "src/themes/ThemeConfig.h"

namespace Tilvane {

/// How buying a theme ended.
enum class ThemePurchase {
    Unlocked,         ///< the price was taken and the unlock stored
    AlreadyUnlocked,  ///< nothing taken: the theme was the player's already
    NotEnoughGems,    ///< nothing taken: the balance does not cover the price (the shop is the way on)
    NotSaved,         ///< nothing taken: the unlock could not be stored
};

/// Which themes the player owns, and buying one with gems. A theme is unlocked when the integer under
/// "ThemeUnlockStatus_" + its name is 1; only 1 is ever written.
///
///     if (ThemeUnlock::BuyTheme(card) == ThemePurchase::NotEnoughGems) UIExtentions::Activate(shop, true);
class ThemeUnlock {
public:
    static std::string UnlockKey(const std::string& themeName) { return "ThemeUnlockStatus_" + themeName; }

    /// Stores the unlock of a theme that is free from the start (`defaultStatus` 1), as the theme list does
    /// for each card it builds; other themes are left as they are.
    static void MarkDefaultUnlocked(const ThemeConfig& theme);
    /// The stored value is 1.
    static bool IsUnlocked(const ThemeConfig& theme);
    /// The key exists, whatever it holds: a press on a card with the key selects rather than buys.
    static bool HasUnlockKey(const ThemeConfig& theme);
    /// Takes `unlockCost` gems from `CurrencyManager` and stores the unlock. The unlock is stored before the
    /// gems are taken, so that a store that cannot write costs the player nothing. Selecting the theme is a
    /// separate step (`ThemeManager::SetTheme`).
    static ThemePurchase BuyTheme(const ThemeConfig& theme);
};

}  // namespace Tilvane
