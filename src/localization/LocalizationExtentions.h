#pragma once
#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Tilvane::Localization {

/// Sets labels from tags of the current language. Every setter writes, whatever the language.
///
///     LocalizationExtentions::SetFormattedTextWithTag(txtDay, "txtDay_FR", std::to_string(day), "");
class LocalizationExtentions {
public:
    /// Label text := the tag's text ("" for a missing tag).
    static void SetTextWithTag(Engine::Text* txt, const std::string& tag);
    /// Label text := the tag's text with "{0}" replaced by `value1`.
    static void SetFormattedTextWithTag(Engine::Text* txt, const std::string& tag, const std::string& value1);
    static void SetFormattedTextWithTag(Engine::Text* txt, const std::string& tag, long long value1);
    /// Label text := the tag's text formatted with two values: an empty value counts as missing, and when
    /// only one is given it fills "{0}".
    static void SetFormattedTextWithTag(Engine::Text* txt, const std::string& tag, const std::string& value1,
                                        const std::string& value2);

    /// `format` with every literal "{0}" replaced by `value0` (and every "{1}" by `value1`), in one pass, so
    /// a value is never read as a format; any other brace stays as written.
    static std::string Format(std::string_view format, std::string_view value0);
    static std::string Format(std::string_view format, std::string_view value0, std::string_view value1);
    /// The two-value rule of SetFormattedTextWithTag on a text.
    static std::string FormatTwo(std::string_view format, const std::string& value1,
                                 const std::string& value2);

private:
    static std::string Replace(std::string_view format, const std::string_view* values, size_t count);
};

}  // namespace Tilvane::Localization
