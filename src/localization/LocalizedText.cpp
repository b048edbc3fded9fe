/*
 * Writes the tag's text only when a manager exists and hasLanguageChanged is set; otherwise the
 * label is left untouched.
 */
#include "src/localization/LocalizedText.h"

#include "engine/ui/Text.h"
#include "src/localization/LocalizationExtentions.h"
#include "src/localization/LocalizationManager.h"

namespace Tilvane::Localization {

void LocalizedText::Refresh() {
    LocalizationManager* manager = LocalizationManager::Instance();
    if (manager && manager->hasLanguageChanged)
        LocalizationExtentions::SetTextWithTag(thisText.Get(), txtTag);
}

}  // namespace Tilvane::Localization
