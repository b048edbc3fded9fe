/*
 * Checks how a locale name becomes a language name, and which environment variable supplies that
 * locale. The first test calls the mapping directly; the second goes through Application, which
 * reads the environment anew on each call.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/engine/prefs/EnvironmentGuard.h"

namespace {

TEST(SystemLanguageTest, LocaleNamesMapToLanguages) {
    // Encoding and modifier suffixes do not matter, nor does letter case or a hyphen in place of
    // the underscore. Only Chinese depends on what follows the language code. A full word such as
    // "english" is not a code and gives Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},
        {"en_GB", "English"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"de_DE.UTF-8", "German"},
        {"de_AT@euro", "German"},
        {"fr_CA.utf8", "French"},
        {"es_MX", "Spanish"},
        {"ru_RU.KOI8-R", "Russian"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"pt-PT", "Portuguese"},
        {"it_IT", "Italian"},
        {"ja_JP.eucJP", "Japanese"},
        {"ko_KR.UTF-8", "Korean"},
        {"tr_TR", "Turkish"},
        {"uk_UA", "Ukrainian"},
        {"nb_NO", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"he_IL", "Hebrew"},
        {"iw_IL", "Hebrew"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"DE_de", "German"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
        {"english", "Unknown"},
        {"_US", "Unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Engine::LanguageFromLocale(locale), language) << locale;
}

TEST(SystemLanguageTest, FirstSetVariableWins) {
    // Saves the old value at each Set and restores in reverse order, so LC_ALL, set twice below,
    // ends with the value it had before the test.
    EngineTests::EnvironmentGuard environment;
    environment.Set("LC_ALL", "de_DE.UTF-8");
    environment.Set("LC_MESSAGES", "fr_FR.UTF-8");
    environment.Set("LANG", "es_ES.UTF-8");
    EXPECT_EQ(Engine::Application::SystemLanguage(), "German");
    // A variable that is set but empty counts as not set, so the next one in order decides.
    environment.Set("LC_ALL", "");
    EXPECT_EQ(Engine::Application::SystemLanguage(), "French");
    environment.Set("LC_MESSAGES", nullptr);
    EXPECT_EQ(Engine::Application::SystemLanguage(), "Spanish");
    environment.Set("LANG", nullptr);
    EXPECT_EQ(Engine::Application::SystemLanguage(), "Unknown");
}

}  // namespace
