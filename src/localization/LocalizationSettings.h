#pragma once
#include <vector>

#include "src/localization/LocalizedLanguage.h"

namespace Tilvane::Localization {

/// The authored "LocalizationSettings" asset.
struct LocalizationSettings {
    bool useLocalization = false;
    /// Every language, in the order the language screen lists them.
    std::vector<LocalizedLanguage> localizedLanguages;
    /// Position in the list of offered languages (enabled, with a code and a file), not in
    /// `localizedLanguages`.
    int defaultLangauge = 0;
    /// On the first start, pick the language matching the device language.
    bool localizeToSystemDetectedLanguage = false;
};

}  // namespace Tilvane::Localization
