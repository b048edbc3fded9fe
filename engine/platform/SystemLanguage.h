#pragma once
#include <string>
#include <string_view>

/// The device language as an English language name ("English", "German", "ChineseSimplified", ...,
/// "Unknown"), derived from the POSIX locale.
namespace Engine {

/// The language of a locale name such as "de_DE.UTF-8", "pt_BR", "zh_TW" or "sr@latin". "C" and
/// "POSIX" read as English; anything unrecognised is "Unknown".
std::string LanguageFromLocale(std::string_view locale);

/// The language of the first non-empty of LC_ALL, LC_MESSAGES and LANG; "Unknown" when none is set.
std::string LanguageFromEnvironment();

}  // namespace Engine
