/*
 * Subscribes a label to the manager's two static events while it is enabled, and leaves writing
 * the text to the derived class's Refresh.
 */
#include "src/localization/LocalizedLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "src/localization/LocalizationManager.h"

namespace Tilvane::Localization {

void LocalizedLabel::Awake() {
    if (!thisText) thisText = GetComponent<Engine::Text>();
    if (txtTag.empty()) SetEnabled(false);
}

void LocalizedLabel::OnEnable() {
    initialised_ = LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
        [this](const LocalizedLanguage&, bool isLocalizationSupported) {
            if (isLocalizationSupported) Refresh();
        });
    languageChanged_ = LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [this](const LocalizedLanguage&) { Refresh(); });
    // Covers a label enabled after the events were raised, which would otherwise keep its old
    // text.
    Refresh();
}

void LocalizedLabel::OnDisable() {
    initialised_.Reset();
    languageChanged_.Reset();
}

}  // namespace Tilvane::Localization
