/*
 * Feeds JSON written in the tests to LocalizationSettingsLoader::Parse and checks both outcomes of
 * its result: settings that are set, or no settings and an error text. The first test reads given
 * values and defaults, the second walks a table of wrong documents, and the third tries separators
 * that must pass or be refused. The name given as second argument is what the errors must begin
 * with.
 */
#include <gtest/gtest.h>

#include "src/localization/LocalizationSettingsLoader.h"

namespace Tilvane::Localization {
namespace {

using Json = nlohmann::ordered_json;

TEST(LocalizationSettingsLoaderTest, ReadsEveryFieldAndKeepsDefaultsForAbsentOnes) {
    auto result = LocalizationSettingsLoader::Parse(Json::parse(R"({
        "useLocalization": true, "defaultLangauge": 1,
        "localizedLanguages": [
            {"languageName": "Russian", "isLanguageEnabled": true, "langaugeDisplayName": "Русский",
             "languageCode": "RU", "languageFlag": "flag_ru", "localizedTextFile": "languages/RU",
             "numberGroupSeparator": "\u00a0"},
            {"languageCode": "XX"}]})"));
    ASSERT_TRUE(result.settings) << result.error;
    const LocalizationSettings& s = *result.settings;
    EXPECT_TRUE(s.useLocalization);
    EXPECT_EQ(s.defaultLangauge, 1);
    EXPECT_FALSE(s.localizeToSystemDetectedLanguage);
    ASSERT_EQ(s.localizedLanguages.size(), 2u);
    EXPECT_EQ(s.localizedLanguages[0].langaugeDisplayName, "Русский");
    EXPECT_EQ(s.localizedLanguages[0].localizedTextFile, "languages/RU");
    // The JSON parser decodes the escape in the raw string above and the C++ compiler the one
    // here; both must yield the same UTF-8 bytes, C2 A0.
    EXPECT_EQ(s.localizedLanguages[0].numberGroupSeparator, "\u00a0");
    EXPECT_FALSE(s.localizedLanguages[1].isLanguageEnabled);
    EXPECT_EQ(s.localizedLanguages[1].numberGroupSeparator, ",");
}

TEST(LocalizationSettingsLoaderTest, RefusesAWrongFieldNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Indices in the errors count from 0: in [{}, 3] the empty object passes and the 3 is refused
    // as localizedLanguages[1]. 9999999999 is whole but beyond a 32-bit int, which ends at
    // 2147483647.
    const Case cases[] = {
        {R"([])", "f.json: must hold one object"},
        {R"({"useLocalization": "yes"})", "f.json: useLocalization must be true or false"},
        {R"({"defaultLangauge": 1.5})", "f.json: defaultLangauge must be a whole number"},
        {R"({"defaultLangauge": 9999999999})", "f.json: defaultLangauge must be a whole number"},
        {R"({"localizedLanguages": {}})", "f.json: localizedLanguages must be a list"},
        {R"({"localizedLanguages": [{}, 3]})", "f.json: localizedLanguages[1] must be an object"},
        {R"({"localizedLanguages": [{"languageCode": 7}]})",
         "f.json: localizedLanguages[0].languageCode must be a text"},
        {R"({"localizedLanguages": [{"localizedTextFile": "../secret"}]})",
         "f.json: localizedLanguages[0].localizedTextFile must be an asset name"},
        {R"({"localizedLanguages": [{"localizedTextFile": "/etc/passwd"}]})",
         "f.json: localizedLanguages[0].localizedTextFile must be an asset name"},
    };
    for (const Case& c : cases) {
        auto result = LocalizationSettingsLoader::Parse(Json::parse(c.json), "f.json");
        EXPECT_FALSE(result.settings) << c.json;
        // rfind from position 0 matches only at the start, so the error may go on after the
        // expected words.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.json << " gave " << result.error;
    }
}

TEST(LocalizationSettingsLoaderTest, ANumberSeparatorIsOneCharacterThatCannotBeReadAsPartOfANumber) {
    for (const char* good : {",", ".", " ", "'", "\u00a0", "\u202f"}) {
        auto result = LocalizationSettingsLoader::Parse(
            Json{{"localizedLanguages", {{{"numberGroupSeparator", good}}}}}, "f.json");
        EXPECT_TRUE(result.settings) << good << ": " << result.error;
    }
    for (const char* bad : {"", "5", "-", "+", ",,", "ab", "\x01", "\xc3", "\u00a0\u00a0"}) {
        auto result = LocalizationSettingsLoader::Parse(
            Json{{"localizedLanguages", {{{"numberGroupSeparator", bad}}}}}, "f.json");
        EXPECT_FALSE(result.settings) << "accepted \"" << bad << "\"";
    }
}

}  // namespace
}  // namespace Tilvane::Localization
