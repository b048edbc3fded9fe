/*
 * Fills the tag's text with both values on each refresh, without testing hasLanguageChanged.
 */
#include "src/localization/LocalizedTextFormatted.h"

#include "engine/ui/Text.h"
#include "src/localization/LocalizationExtentions.h"

namespace Tilvane::Localization {

void LocalizedTextFormatted::Refresh() {
    LocalizationExtentions::SetFormattedTextWithTag(thisText.Get(), txtTag, formattedValue1, formattedValue2);
}

}  // namespace Tilvane::Localization
