/*
 * Turns a tag into label text: a setter fetches the tag's text from the manager, fills its
 * placeholders and writes the result to the label. Both Format overloads end in Replace, and
 * FormatTwo decides which of them applies. A null label is skipped before any lookup.
 */
#include "src/localization/LocalizationExtentions.h"

#include "engine/ui/Text.h"
#include "src/localization/LocalizationManager.h"

namespace Tilvane::Localization {

namespace {

// Without a manager the text is "", so the setters clear the label instead of leaving its old
// text.
std::string TextOf(const std::string& tag) {
    LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->GetTextWithTag(tag) : std::string();
}

}  // namespace

std::string LocalizationExtentions::Format(std::string_view format, std::string_view value0) {
    return Replace(format, &value0, 1);
}

std::string LocalizationExtentions::Format(std::string_view format, std::string_view value0,
                                           std::string_view value1) {
    const std::string_view values[] = {value0, value1};
    return Replace(format, values, 2);
}

std::string LocalizationExtentions::Replace(std::string_view format, const std::string_view* values,
                                            size_t count) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        // The bound i + 2 keeps the reads inside the text. A character below '0' wraps to a huge
        // index and fails the test below, as "{2}" does with two values.
        const size_t index = i + 2 < format.size() && format[i] == '{' && format[i + 2] == '}'
                                 ? static_cast<size_t>(format[i + 1] - '0')
                                 : count;
        if (index < count) {
            // Values are appended without being scanned: "{0}/{1}" with "{1}" and "9" gives
            // "{1}/9".
            out += values[index];
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string LocalizationExtentions::FormatTwo(std::string_view format, const std::string& value1,
                                              const std::string& value2) {
    const bool has1 = !value1.empty();
    const bool has2 = !value2.empty();
    if (has1 && has2) return Format(format, value1, value2);
    if (has1) return Format(format, value1);
    // A lone second value moves into "{0}": "Level {0}" with "" and "7" gives "Level 7". A "{1}"
    // in that text would stay as written.
    if (has2) return Format(format, value2);
    return std::string(format);
}

void LocalizationExtentions::SetTextWithTag(Engine::Text* txt, const std::string& tag) {
    if (txt) txt->SetText(TextOf(tag));
}

void LocalizationExtentions::SetFormattedTextWithTag(Engine::Text* txt, const std::string& tag,
                                                     const std::string& value1) {
    // Unlike the two-value setter, an empty value here replaces "{0}" with nothing.
    if (txt) txt->SetText(Format(TextOf(tag), value1));
}

void LocalizationExtentions::SetFormattedTextWithTag(Engine::Text* txt, const std::string& tag,
                                                     long long value1) {
    // The number is written without group separators, so 1234 becomes "1234".
    SetFormattedTextWithTag(txt, tag, std::to_string(value1));
}

void LocalizationExtentions::SetFormattedTextWithTag(Engine::Text* txt, const std::string& tag,
                                                     const std::string& value1, const std::string& value2) {
    if (txt) txt->SetText(FormatTwo(TextOf(tag), value1, value2));
}

}  // namespace Tilvane::Localization
