/*
 * Shows one language and asks LocalizationManager to switch to it when pressed. The press does not
 * move the check mark itself: the manager's change event does, reaching every enabled button.
 */
#include "src/localization/LanguageButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/localization/LocalizationManager.h"
#include "src/ui/PressGuard.h"

namespace Tilvane {

using Localization::LocalizationManager;
using Localization::LocalizedLanguage;

void LanguageButton::SetLanaguage(const LocalizedLanguage& lang, bool isActive) {
    // Keeps its own copy, whose address is later passed to SetLocalizedLanguage.
    currentButtonLanaguage = lang;
    if (txtLangaugeName) txtLangaugeName->SetText(lang.langaugeDisplayName);
    isActiveLangauge = isActive;
    SetCheckMark(isActive);
}

void LanguageButton::OnLanagueButtonPressed() {
    if (!PressGuard::AdmitAndBlock() || isActiveLangauge) return;
    if (LocalizationManager* manager = LocalizationManager::Instance())
        manager->SetLocalizedLanguage(&currentButtonLanaguage);
}

void LanguageButton::OnLanguageChanged(const LocalizedLanguage& lang) {
    // On a change from EN to FR, the FR button turns its mark on, the EN button turns its mark
    // off, and the others stay as they are.
    if (lang.languageCode == currentButtonLanaguage.languageCode) {
        if (!isActiveLangauge) SetCheckMark(true);
        isActiveLangauge = true;
    } else {
        if (isActiveLangauge) SetCheckMark(false);
        isActiveLangauge = false;
    }
}

void LanguageButton::OnEnable() {
    languageChanged_ = LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [this](const LocalizedLanguage& lang) { OnLanguageChanged(lang); });
}

// Ends the subscription, whose callback holds a plain pointer to this button.
void LanguageButton::OnDisable() { languageChanged_.Reset(); }

void LanguageButton::SetCheckMark(bool shown) {
    if (imgCheckMark) imgCheckMark->SetEnabled(shown);
}

}  // namespace Tilvane
