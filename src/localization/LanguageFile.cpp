#include "src/localization/LanguageFile.h"

#include <algorithm>
#include <pugixml.hpp>

namespace Tilvane::Localization {

namespace {

// Escapes and character references only: no entity of a document type declaration is ever expanded
// (pugixml has no such expansion at all), and the declaration itself is kept just to be reported.
constexpr unsigned kParseOptions =
    pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute | pugi::parse_doctype;

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

// A name as it may appear in a one-line message: printable, short.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, 40)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return name.size() > 40 ? out + "..." : out;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    LanguageFile::Result Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed =
            document.load_buffer(bytes_.data(), bytes_.size(), kParseOptions, pugi::encoding_utf8);
        // Where a document stops being well-formed; entries are read up to there.
        const size_t end =
            parsed ? bytes_.size() : static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0));
        for (pugi::xml_node node : document.children())
            if (node.type() == pugi::node_doctype)
                Fault(node.offset_debug(), "its document type declaration is ignored");

        const pugi::xml_node root = document.document_element();
        if (!root && parsed) Fault(0, "there is no root element");
        for (pugi::xml_node entry : root.children("string")) {
            const size_t at = static_cast<size_t>(std::max<ptrdiff_t>(entry.offset_debug(), 0));
            if (!parsed && !TagClosesBy(at, end)) break;
            Add(entry, at);
        }
        if (!parsed)
            Fault(end, std::string("not well-formed XML (") + parsed.description() +
                           "); nothing from there on is read");
        return std::move(result_);
    }

private:
    void Add(const pugi::xml_node& entry, size_t at) {
        const pugi::xml_attribute nameAttribute = entry.attribute("name");
        const pugi::xml_attribute textAttribute = entry.attribute("text");
        const std::string_view name = nameAttribute.value();
        if (name.empty()) return Fault(at, "an entry without a name is skipped");
        if (!IsValidUtf8(name)) return Fault(at, "an entry whose name is not valid UTF-8 is skipped");
        const std::string quoted = "entry \"" + Printable(name) + "\"";
        if (!textAttribute) return Fault(at, quoted + " has no text and is skipped");
        if (!IsValidUtf8(textAttribute.value()))
            return Fault(at, quoted + " is not valid UTF-8 and is skipped");
        auto [first, added] = firstLine_.try_emplace(std::string(name), at);
        if (!added) {
            // Lines are counted only for faults that are described: a file may repeat a name a million times.
            const std::string line = Describing() ? std::to_string(LineOf(first->second)) : "";
            return Fault(at, quoted + " repeats the name of line " + line + "; the first is kept");
        }
        result_.tags.emplace(std::string(name), textAttribute.value());
    }

    // Whether the start tag beginning at `at` is closed by `end` (the fault may sit on its '>'), so that all
    // its attributes were read in full.
    bool TagClosesBy(size_t at, size_t end) const {
        char quote = 0;
        for (size_t i = at; i <= end && i < bytes_.size(); ++i) {
            const char c = bytes_[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return true;
            }
        }
        return false;
    }

    bool Describing() const { return result_.faults.size() < LanguageFile::kDescribedFaults; }

    void Fault(size_t at, const std::string& what) {
        ++result_.faultCount;
        if (Describing()) result_.faults.push_back("line " + std::to_string(LineOf(at)) + ": " + what);
    }

    size_t LineOf(size_t offset) const {
        const std::string_view before = bytes_.substr(0, std::min(offset, bytes_.size()));
        return 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    }

    std::string_view bytes_;
    LanguageFile::Result result_;
    std::unordered_map<std::string, size_t> firstLine_;  // offset of each name's first entry
};

}  // namespace

LanguageFile::Result LanguageFile::Parse(std::string_view bytes) { return Reader(bytes).Read(); }

std::string LanguageFile::Result::Summary(const std::string& file) const {
    std::string line = file + ":";
    for (size_t i = 0; i < faults.size(); ++i) line += (i == 0 ? " " : "; ") + faults[i];
    if (faultCount > faults.size()) line += "; and " + std::to_string(faultCount - faults.size()) + " more";
    return line;
}

}  // namespace Tilvane::Localization
