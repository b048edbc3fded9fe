#pragma once
#include <string>

namespace Tilvane::Localization {

/// One language of the localization settings.
struct LocalizedLanguage {
    /// English name of the language; the device language's English name is looked for in it.
    std::string languageName;
    /// The language is offered.
    bool isLanguageEnabled = false;
    /// The name shown on the language screen, written in the language itself.
    std::string langaugeDisplayName;
    /// Stored as the player's choice; "EN" is the language the screens are authored in.
    std::string languageCode;
    /// Sprite name of the flag picture; "" for none.
    std::string languageFlag;
    /// Asset name of the language file (an XML file under the assets folder); "" for none.
    std::string localizedTextFile;
    /// Put between groups of three digits in displayed numbers ("1,234", "1.234", "1 234").
    std::string numberGroupSeparator = ",";
};

}  // namespace Tilvane::Localization
