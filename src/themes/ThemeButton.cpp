/*
 * Fills in a theme card and keeps its buttons in step with ownership and the current theme.
 * SetTheme stores the configuration and both flags; a press then either tries a purchase or hands
 * the theme to ThemeManager, whose change event comes back through OnThemeChanged to move the
 * border and swap buttons. A purchase sets its flag at once and leaves the visible switch to a
 * delayed operation. Change events arrive only between OnEnable and OnDisable.
 */
#include "src/themes/ThemeButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/game/InputManager.h"
#include "src/profile/CurrencyManager.h"
#include "src/themes/ThemeManager.h"
#include "src/themes/ThemeUnlock.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

namespace {

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->GetSceneObject()->SetActive(shown);
}

// A button of the card in its theme's colour, its label in a colour that reads on it.
void Paint(const Engine::Ref<Engine::Button>& button, Engine::Color color, Engine::Color labelColor) {
    if (!button) return;
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(color);
    for (auto* label : button->GetSceneObject()->GetComponentsInChildren<Engine::Text>(true))
        label->SetColor(labelColor);
}

void SetPreviewAlpha(const Engine::Ref<Engine::Image>& preview, float alpha) {
    if (!preview) return;
    Engine::Color c = preview->GetColor();
    preview->SetColor({c.r, c.g, c.b, alpha});
}

}  // namespace

// The string must match the one UnlockTheme passes to Invoke, which finds the delayed step by this
// name.
ThemeButton::ThemeButton() { RegisterOperation("UpdateUIAfterUnlock", &ThemeButton::UpdateUIAfterUnlock); }

void ThemeButton::OnEnable() {
    // The lambda captures this, so the subscription is kept in a member and dropped in OnDisable.
    themeChanged_ = ThemeManager::OnThemeChangedEvent.Subscribe(
        [this](const std::string& name) { OnThemeChanged(name); });
}

void ThemeButton::OnDisable() { themeChanged_.Reset(); }

void ThemeButton::ShowButtons(bool select, bool unlock, bool active) {
    Show(btnSelect, select);
    Show(btnUnlock, unlock);
    Show(btnActive, active);
}

void ThemeButton::SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive) {
    currentSelectedTheme = settings;
    // The card's own theme, never the current one: each card shows what its theme looks like.
    const UITheme* theme = settings.uiTheme.get();
    if (imgBg) imgBg->SetColor(ThemeManager::ColorOfTheme(theme, "GPBG"));
    if (txtThemeName) {
        txtThemeName->SetText(settings.themeName);
        txtThemeName->SetColor(ThemeManager::ColorOfTheme(theme, "PopUpText"));
    }
    if (imgBlockSample) imgBlockSample->SetSprite(settings.demoSprite);
    const Engine::Color onButton = ThemeManager::ColorOfTheme(theme, "ButtonText");
    Paint(btnSelect, ThemeManager::ColorOfTheme(theme, "PopUpButton"), onButton);
    Paint(btnUnlock, ThemeManager::ColorOfTheme(theme, "UnlockThemeButton"), onButton);
    // The active button takes the title colour, so its label takes the card's ground.
    Paint(btnActive, ThemeManager::ColorOfTheme(theme, "PopUpTitle"),
          ThemeManager::ColorOfTheme(theme, "GPBG"));
    if (txtUnlockPrice) txtUnlockPrice->SetText(std::to_string(settings.unlockCost));
    isActiveTheme = isActive;
    if (imgBorder) imgBorder->SetActive(isActive);
    isUnlockedTheme = unlockStatus;
    if (unlockStatus) {
        // An owned card shows exactly one of select and active: isActive true gives (false, false,
        // true), false gives (true, false, false).
        ShowButtons(!isActive, false, isActive);
    } else {
        // A locked card dims its preview to a tenth; UpdateUIAfterUnlock brings it back to 1.
        SetPreviewAlpha(imgBlockSample, 0.1f);
        ShowButtons(false, true, false);
    }
}

void ThemeButton::OnThemeButtonPressed() {
    if (!PressGuard::AdmitAndBlock()) return;
    if (!ThemeUnlock::HasUnlockKey(currentSelectedTheme)) return UnlockTheme();
    // Nothing on the card is touched here; OnThemeChanged does that for this card and for the one
    // losing its active state.
    if (ThemeManager* themes = ThemeManager::Instance()) themes->SetTheme(currentSelectedTheme);
}

void ThemeButton::UnlockTheme() {
    UIController* ui = UIController::Instance();
    if (ThemeUnlock::BuyTheme(currentSelectedTheme) != ThemePurchase::Unlocked) {
        if (ui) UIExtentions::Activate(ui->shopScreen.Get(), true);
        return;
    }
    // Set before the delay, because OnThemeChanged ignores a card while this flag is false.
    isUnlockedTheme = true;
    // The buttons switch once the gems have flown off the card.
    Invoke("UpdateUIAfterUnlock", 1.2);
}

void ThemeButton::UpdateUIAfterUnlock() {
    Show(btnUnlock, false);
    Show(btnSelect, true);
    SetPreviewAlpha(imgBlockSample, 1);
}

void ThemeButton::OnThemeChanged(const std::string& themeName) {
    if (!isUnlockedTheme) return;
    if (themeName == currentSelectedTheme.themeName) {
        // Choosing the current theme again raises the event too, and then there is nothing to
        // switch.
        if (isActiveTheme) return;
        if (imgBorder) imgBorder->SetActive(true);
        Show(btnActive, true);
        Show(btnSelect, false);
        isActiveTheme = true;
    } else if (isActiveTheme) {
        // When the theme goes from A to B, A's card lands here and B's in the branch above; other
        // unlocked cards match neither and stay as they are.
        if (imgBorder) imgBorder->SetActive(false);
        Show(btnActive, false);
        Show(btnSelect, true);
        isActiveTheme = false;
    }
}

}  // namespace Tilvane
