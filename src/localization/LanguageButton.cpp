#include "src/localization/LanguageButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/feedback/UIFeedback.h"
#include "src/game/InputManager.h"
#include "src/localization/LocalizationManager.h"

namespace Tilvane {

using Localization::LocalizationManager;
using Localization::LocalizedLanguage;

LanguageButton::LanguageButton() {
    RegisterOperation("OnLanagueButtonPressed", &LanguageButton::OnLanagueButtonPressed);
}

void LanguageButton::SetLanaguage(const LocalizedLanguage& lang, bool isActive) {
    currentButtonLanaguage = lang;
    if (txtLangaugeName) txtLangaugeName->SetText(lang.langaugeDisplayName);
    isActiveLangauge = isActive;
    SetCheckMark(isActive);
}

void LanguageButton::OnLanagueButtonPressed() {
    InputManager* input = InputManager::Instance();
    if (!input || !input->canInput(0.25f, true)) return;
    input->DisableTouchForDelay(0.25f);
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayButtonPressEffect();
    if (isActiveLangauge) return;
    if (LocalizationManager* manager = LocalizationManager::Instance())
        manager->SetLocalizedLanguage(&currentButtonLanaguage);
}

void LanguageButton::OnLanguageChanged(const LocalizedLanguage& lang) {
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
    if (auto* button = GetComponent<Engine::Button>())
        clickListener_ = button->AddListener([this] { OnLanagueButtonPressed(); });
}

void LanguageButton::OnDisable() {
    languageChanged_.Reset();
    if (auto* button = GetComponent<Engine::Button>()) button->RemoveListener(clickListener_);
    clickListener_ = 0;
}

void LanguageButton::SetCheckMark(bool shown) {
    if (imgCheckMark) imgCheckMark->SetEnabled(shown);
}

}  // namespace Tilvane
