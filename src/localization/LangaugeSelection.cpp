/*
 * Fills the language screen with one button per enabled language when it starts. The list and the
 * current language come from LocalizationManager; each button is a copy of the template, and
 * LanguageButton then handles its own presses and check mark.
 */
#include "src/localization/LangaugeSelection.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/localization/LanguageButton.h"
#include "src/localization/LocalizationManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

using Localization::LocalizationManager;
using Localization::LocalizedLanguage;

void LangaugeSelection::Start() { PrepareLanguageSelectionScreen(); }

// Adds to the list without emptying it first, so a second call would list each language twice.
void LangaugeSelection::PrepareLanguageSelectionScreen() {
    LocalizationManager* manager = LocalizationManager::Instance();
    const LocalizedLanguage* current = manager ? manager->GetCurrentLanguage() : nullptr;
    if (!current) return;
    const std::string currentCode = current->languageCode;  // the pointer lasts only until a change
    for (const LocalizedLanguage& lang : manager->allLocalizedLanaguages)
        if (lang.isLanguageEnabled) GetLanguageButton(lang, lang.languageCode == currentCode);
}

Engine::SceneObject* LangaugeSelection::GetLanguageButton(const LocalizedLanguage& lang, bool isActive) {
    if (!languageButtonTemplate || !languageListContent) return nullptr;
    Engine::SceneObject* button =
        GetSceneObject()->GetScene()->Instantiate(*languageButtonTemplate, languageListContent.Get());
    button->SetName(lang.languageName);
    // Scale and position are set after the copy has its parent, so the template's own placement
    // does not carry over.
    button->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* rect = button->GetRectTransform()) rect->SetAnchoredPosition3D({0, 0, 0});
    button->SetAsLastSibling();
    // Filled before it is activated, so the button appears with its name and check mark already
    // right.
    if (auto* filler = button->GetComponent<LanguageButton>()) filler->SetLanaguage(lang, isActive);
    button->SetActive(true);
    return button;
}

void LangaugeSelection::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
