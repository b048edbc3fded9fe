/*
 * Turns the settings asset into a shared, read-only LocalizationSettings, or into an error text.
 * Load finds and reads the document, Parse reads the top-level fields and passes each list entry
 * to ReadLanguage. They all share one error string, and once it is set the whole asset is refused,
 * so callers get no half-read settings.
 */
#include "src/localization/LocalizationSettingsLoader.h"

#include "engine/assets/AssetLoader.h"
#include "src/utils/JsonFieldReader.h"

namespace Tilvane::Localization {

namespace {

using Json = nlohmann::ordered_json;

// One character: one code point of one to four bytes, and not a digit or a sign that would misread.
bool IsSeparator(const std::string& s) {
    if (s.empty() || s.size() > 4) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    // The first byte gives the expected length; a continuation byte (0x80 to 0xBF) gives 0, which
    // no string here has. A no-break space is C2 A0: two bytes expected, two present, and A0 & C0
    // is 80, so it passes.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length != s.size()) return false;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
    // Longer characters need no further test. In ASCII, control characters are refused as well:
    // "," passes, "5" and "-" do not.
    return length > 1 ||
           (lead >= 0x20 && lead < 0x7F && !(lead >= '0' && lead <= '9') && lead != '-' && lead != '+');
}

void ReadLanguage(const Json& object, const std::string& path, LocalizedLanguage& language,
                  std::string& error) {
    if (!object.is_object()) {
        if (error.empty()) error = path + " must be an object";
        return;
    }
    Utils::JsonFieldReader f(object, path, error);
    f.String("languageName", language.languageName);
    f.Bool("isLanguageEnabled", language.isLanguageEnabled);
    f.String("langaugeDisplayName", language.langaugeDisplayName);
    f.String("languageCode", language.languageCode);
    f.String("languageFlag", language.languageFlag);
    f.String("localizedTextFile", language.localizedTextFile);
    f.String("numberGroupSeparator", language.numberGroupSeparator);
    // After an earlier fault the two checks below are skipped, so they cannot add a message of
    // their own.
    if (!error.empty()) return;
    // The file name goes into a path: only names the asset loader accepts, which stay inside the assets.
    if (!language.localizedTextFile.empty() && !Engine::AssetLoader::IsValidName(language.localizedTextFile))
        f.Fail("localizedTextFile",
               "must be an asset name (letters, digits, '_', '-', '.', ' ' and '/' parts)");
    else if (!IsSeparator(language.numberGroupSeparator))
        f.Fail("numberGroupSeparator", "must be one character other than a digit or a sign");
}

}  // namespace

LocalizationSettingsLoader::Result LocalizationSettingsLoader::Load() {
    // Tested first so that a missing asset gives an empty error, which the manager does not log.
    if (!Engine::AssetLoader::Exists(kAsset)) return {};
    auto document = Engine::AssetLoader::LoadJson(kAsset);
    if (!document) return {nullptr, document.Error().Message()};
    return Parse(document.Value(), (Engine::AssetLoader::Root() / (std::string(kAsset) + ".json")).string());
}

LocalizationSettingsLoader::Result LocalizationSettingsLoader::Parse(const Json& document,
                                                                     const std::string& file) {
    if (!document.is_object()) return {nullptr, file + ": must hold one object"};
    auto settings = std::make_shared<LocalizationSettings>();
    std::string error;
    Utils::JsonFieldReader f(document, "", error);
    f.Bool("useLocalization", settings->useLocalization);
    f.Int("defaultLangauge", settings->defaultLangauge);
    f.Bool("localizeToSystemDetectedLanguage", settings->localizeToSystemDetectedLanguage);
    if (const Json* languages = f.Find("localizedLanguages")) {
        if (!languages->is_array()) f.Fail("localizedLanguages", "must be a list");
        // Stops at the first faulty entry. If the third entry is a number, the error is
        // "localizedLanguages[2] must be an object", and the file name is put in front of it
        // below.
        for (size_t i = 0; error.empty() && languages->is_array() && i < languages->size(); ++i) {
            LocalizedLanguage language;
            ReadLanguage((*languages)[i], "localizedLanguages[" + std::to_string(i) + "]", language, error);
            settings->localizedLanguages.push_back(std::move(language));
        }
    }
    if (!error.empty()) return {nullptr, file + ": " + error};
    return {std::move(settings), {}};
}

}  // namespace Tilvane::Localization
