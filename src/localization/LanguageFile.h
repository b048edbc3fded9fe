#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tilvane::Localization {

/// Reads a language file: an XML document whose root (of any name) holds `string` elements, each with a
/// `name` (the tag) and a `text` attribute. Document type declarations are ignored and no entity other
/// than XML's five escapes and character references is expanded, so a file can neither reach outside
/// itself nor grow in memory. Nothing throws; every fault is noted and the rest of the file is used:
/// an entry without a name or a text, or whose name or text is not valid UTF-8, is skipped; of a
/// repeated name the first entry is kept; in a document that is not well-formed the entries that are
/// complete before the fault are kept.
///
///     auto file = LanguageFile::Parse(bytes);
///     if (!file.faults.empty()) report(file.Summary("languages/FR.xml"));
class LanguageFile {
public:
    struct Result {
        std::unordered_map<std::string, std::string> tags;
        /// The first faults found, each a short phrase naming the line ("line 7: ...").
        std::vector<std::string> faults;
        /// How many faults there were in all (more than `faults` holds when the file has many).
        std::size_t faultCount = 0;

        /// One line for the log: the file, then the faults.
        std::string Summary(const std::string& file) const;
    };

    /// The whole table of a file's bytes. The fuzzing entry point of the reader.
    static Result Parse(std::string_view bytes);

    /// At most this many faults are described; the rest are counted.
    static constexpr std::size_t kDescribedFaults = 5;
};

}  // namespace Tilvane::Localization
