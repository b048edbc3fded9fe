/*
 * Fills the theme window with cards and handles its opening and closing. Awake loads the settings
 * and makes a card for each theme that can be offered, while OnEnable and OnDisable only control
 * the gems balance through the UIController. The close button deactivates the window, which in
 * turn leads to OnDisable.
 */
#include "src/themes/SelectTheme.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/themes/ThemeAssets.h"
#include "src/themes/ThemeButton.h"
#include "src/themes/ThemeManager.h"
#include "src/themes/ThemeUnlock.h"
#include "src/themes/UIThemeSettings.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

void SelectTheme::PrepareThemeSelectionScreen() {
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes || !themes->HasTheme()) return;
    // The manager let go of the settings once it had picked its theme.
    ThemeAssets::SettingsResult settings = ThemeAssets::LoadSettings();
    // Settings that cannot be read leave the list without cards; no error is shown here.
    if (!settings.Ok()) return;
    for (const ThemeConfig& theme : settings.settings->allThemeConfigs)
        if (theme.isEnabled && !theme.themeName.empty() && theme.uiTheme)
            GetThemeButton(theme, theme.defaultStatus == 1, theme.themeName == themes->currentThemeName);
}

Engine::SceneObject* SelectTheme::GetThemeButton(const ThemeConfig& setting, bool, bool isActive) {
    if (!themeButtonTemplate || !themeListContent) return nullptr;
    Engine::SceneObject* card =
        GetSceneObject()->GetScene()->Instantiate(*themeButtonTemplate, themeListContent.Get());
    card->SetName(setting.themeName);
    card->GetTransform()->SetLocalScale({1, 1, 1});
    if (Engine::RectTransform* rect = card->GetRectTransform()) rect->SetAnchoredPosition3D({0, 0, 0});
    card->SetAsLastSibling();
    // The copy is switched on explicitly, so the template itself may stay inactive.
    card->SetActive(true);
    // Done before the unlock state is read below, so that the card is painted with the result.
    ThemeUnlock::MarkDefaultUnlocked(setting);
    if (ThemeButton* button = card->GetComponent<ThemeButton>())
        button->SetTheme(setting, ThemeUnlock::IsUnlocked(setting), isActive);
    return card;
}

void SelectTheme::OnEnable() {
    if (UIController* ui = UIController::Instance()) ui->EnableCurrencyBalanceButton();
}

void SelectTheme::OnDisable() {
    // The delayed call is placed on the controller, because this window is the one being switched
    // off.
    if (UIController* ui = UIController::Instance()) ui->Invoke("DisableCurrencyBalanceButton", 0.1);
}

void SelectTheme::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
