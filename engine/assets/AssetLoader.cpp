/*
 * Turns asset names into paths under one root folder and reads them as text, JSON or XML. PathOf
 * checks the name and, while no root is set, finds one through FindRoot and keeps it for later
 * calls. LoadText builds on PathOf and does the file checks and the reading; LoadJson and LoadXml
 * parse what it returns. Failures come back as an AssetError naming the file and the fault, with
 * parser exceptions caught and converted. The root is shared by the whole process and is changed
 * without a lock, so it should be set before loading from several threads.
 */
#include "engine/assets/AssetLoader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Engine {
namespace {

// Built at first use, so it also works during static initialisation of other files. An empty path
// means no root has been chosen, and PathOf then searches for one.
std::filesystem::path& CurrentRoot() {
    static std::filesystem::path root;
    return root;
}

bool IsNameCharacter(char c) {
    // Plain ASCII ranges, independent of the locale. Backslashes, colons and the bytes of
    // non-ASCII letters are refused.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ' ' || c == '/';
}

std::optional<std::filesystem::path> ExecutableFolder() {
    std::error_code ec;
    // This link exists on Linux; where it cannot be read, FindRoot leaves out the two candidates
    // beside the executable.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    return exe.parent_path();
}

std::string LineAndColumn(const std::string& text, std::ptrdiff_t offset) {
    int line = 1, column = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's text without its "[json.exception.parse_error.101] " tag.
std::string ParserMessage(const std::exception& exception) {
    std::string message = exception.what();
    if (!message.empty() && message.front() == '[') {
        if (const auto end = message.find("] "); end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

}  // namespace

void AssetLoader::SetRoot(const std::filesystem::path& root) { CurrentRoot() = root; }

const std::filesystem::path& AssetLoader::Root() { return CurrentRoot(); }

// Looks at the environment variable first, then beside the executable, then in the installed
// layout, then in the source folder if the build defines one. The first existing folder wins, and
// error is filled just on failure.
std::optional<std::filesystem::path> AssetLoader::FindRoot(std::string& error) {
    std::error_code ec;
    if (const char* chosen = std::getenv("TILVANE_ASSETS"); chosen != nullptr && *chosen != '\0') {
        if (std::filesystem::is_directory(chosen, ec)) return std::filesystem::path(chosen);
        // A wrong TILVANE_ASSETS is reported rather than passed over, so a mistyped folder is not
        // hidden by another set of assets. An empty variable counts as unset.
        error = std::string("TILVANE_ASSETS names ") + chosen + ", which is not a folder";
        return std::nullopt;
    }
    std::vector<std::filesystem::path> candidates;
    if (const auto exeFolder = ExecutableFolder()) {
        candidates.push_back(*exeFolder / "assets");
        // For an executable in /usr/bin this gives /usr/share/tilvane/assets; the ".." is folded
        // in the text of the path, without asking the disk.
        candidates.push_back((*exeFolder / ".." / "share" / "tilvane" / "assets").lexically_normal());
    }
#ifdef TILVANE_SOURCE_ASSETS
    candidates.emplace_back(TILVANE_SOURCE_ASSETS);
#endif
    std::string looked;
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    error = "no assets folder found (looked in: " + looked + "); set TILVANE_ASSETS to the assets folder";
    return std::nullopt;
}

bool AssetLoader::IsValidName(std::string_view name) {
    // A leading slash would make the name an absolute path, and joining that to the root would
    // discard the root.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    // "art/sprites" is checked as 0..3 and 4..11; start then becomes 12, past the size of 11, and
    // the loop ends. Empty parts, as in "a//b", and the steps "." and ".." are refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            if (!IsNameCharacter(c)) return false;
        }
        start = end + 1;
    }
    return true;
}

bool AssetLoader::IsValidExtension(std::string_view extension) {
    if (extension.empty()) return true;
    // The dot plus one to ten letters or digits. An empty extension is valid too and leaves the
    // name as it is.
    if (extension.front() != '.' || extension.size() < 2 || extension.size() > 11) return false;
    for (char c : extension.substr(1)) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

std::optional<std::filesystem::path> AssetLoader::PathOf(const std::string& name,
                                                         const std::string& extension, AssetError& error) {
    if (!IsValidName(name) || !IsValidExtension(extension)) {
        // No path exists yet, so the quoted name stands in for the file in the message.
        error = {"asset \"" + name + extension + "\"", "not a valid asset name"};
        return std::nullopt;
    }
    if (CurrentRoot().empty()) {
        std::string reason;
        // A found root is kept, but a failed search is not remembered: the next call searches
        // again.
        if (const auto found = FindRoot(reason)) {
            CurrentRoot() = *found;
        } else {
            error = {"asset \"" + name + extension + "\"", reason};
            return std::nullopt;
        }
    }
    return CurrentRoot() / (name + extension);
}

// Also false for an invalid name, for a folder, and when no root can be found; the reason is
// dropped.
bool AssetLoader::Exists(const std::string& name, const std::string& extension) {
    AssetError ignored;
    const auto path = PathOf(name, extension, ignored);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

AssetResult<std::string> AssetLoader::LoadText(const std::string& name, const std::string& extension) {
    AssetError error;
    const auto path = PathOf(name, extension, error);
    if (!path) return error;
    error.file = path->string();

    std::error_code ec;
    const auto status = std::filesystem::status(*path, ec);
    if (!std::filesystem::exists(status)) return AssetError{error.file, "missing"};
    // Checked before opening, since fopen can succeed on a folder and would wait on a pipe without
    // a writer.
    if (!std::filesystem::is_regular_file(status)) return AssetError{error.file, "not a regular file"};
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    // Refuses a large file before reading it. If the size cannot be told, the limit in the read
    // loop decides.
    if (!ec && size > MaxFileBytes) {
        return AssetError{error.file, "too large (" + std::to_string(size) + " bytes)"};
    }

    std::FILE* file = std::fopen(path->c_str(), "rb");
    if (file == nullptr)
        return AssetError{error.file, std::string("cannot be read: ") + std::strerror(errno)};
    std::string text;
    char buffer[16384];
    std::size_t n;
    // The size is tested before appending, so text passes MaxFileBytes by at most one buffer, even
    // if the file grows while it is read. The check after the loop then rejects it.
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= MaxFileBytes)
        text.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    // Saved at once, because fclose may change errno.
    const int readErrno = errno;
    std::fclose(file);
    if (failed) return AssetError{error.file, std::string("cannot be read: ") + std::strerror(readErrno)};
    if (text.size() > MaxFileBytes) return AssetError{error.file, "too large"};
    return text;
}

AssetResult<nlohmann::ordered_json> AssetLoader::LoadJson(const std::string& name) {
    auto text = LoadText(name, ".json");
    if (!text) return text.Error();
    try {
        return nlohmann::ordered_json::parse(text.Value());
    } catch (const std::exception& exception) {
        // LoadText succeeded, so the root is set and the path can be rebuilt here for the message.
        return AssetError{(CurrentRoot() / (name + ".json")).string(),
                          "not valid JSON: " + ParserMessage(exception)};
    }
}

AssetResult<std::unique_ptr<pugi::xml_document>> AssetLoader::LoadXml(const std::string& name) {
    auto text = LoadText(name, ".xml");
    if (!text) return text.Error();
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer parses its own copy of the bytes, so the document stays valid after text is
    // gone. pugixml reports faults through the result, whose offset LineAndColumn turns into a
    // position.
    const pugi::xml_parse_result parsed = document->load_buffer(text.Value().data(), text.Value().size());
    if (!parsed) {
        return AssetError{(CurrentRoot() / (name + ".xml")).string(),
                          std::string("not valid XML: ") + parsed.description() + " at " +
                              LineAndColumn(text.Value(), parsed.offset)};
    }
    return document;
}

}  // namespace Engine
