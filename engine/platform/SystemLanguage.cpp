/*
 * Turns a POSIX locale name into an English language name. LanguageFromEnvironment picks the
 * variable and hands its value to LanguageFromLocale, which strips the name down to its language
 * code and looks that up in the table. Chinese is decided apart from the table, because there the
 * territory or script matters too.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

// ISO 639-1 codes (and the old codes some systems still use) to English language names.
constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

// Changes ASCII letters only, so the result does not depend on the C locale in force.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Traditional characters are written in Taiwan, Hong Kong and Macau, or when the script says so.
std::string ChineseVariant(std::string_view rest) {
    // Gets all that follows the language code, so "_TW" and "-Hant-HK" both match, while "_CN" or
    // nothing at all means simplified.
    const std::string lower = Lower(rest);
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
        if (lower.find(traditional) != std::string::npos) return "ChineseTraditional";
    }
    return "ChineseSimplified";
}

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 style "pt-BR" is accepted too.
    const std::string_view withoutModifier = locale.substr(0, locale.find('@'));
    // "sr_RS.UTF-8@latin" is now "sr_RS", and its language part "sr" gives "SerboCroatian". Where
    // a mark is absent, find returns npos and substr keeps the whole text.
    const std::string_view name = withoutModifier.substr(0, withoutModifier.find('.'));
    // Tested after the codeset is cut off, so "C.UTF-8" counts as well.
    if (name == "C" || name == "POSIX") return "English";
    const std::size_t separator = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, separator));
    if (language == "zh")
        return ChineseVariant(separator == std::string_view::npos ? "" : name.substr(separator));
    for (const auto& [code, english] : Languages) {
        if (language == code) return std::string(english);
    }
    return "Unknown";
}

std::string LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with text decides, even when its
        // language is "Unknown"; later ones are not tried.
        if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
    }
    return "Unknown";
}

}  // namespace Engine
