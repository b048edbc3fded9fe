#include "engine/prefs/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Engine {
namespace {

constexpr const char* FolderName = "tilvane";

// Only absolute values count: the XDG rules say a relative XDG_DATA_HOME is to be ignored.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> DefaultFolder() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / FolderName;
    std::optional<std::filesystem::path> home = AbsoluteFromEnvironment("HOME");
    if (!home) {
        if (const passwd* entry = getpwuid(getuid());
            entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
            home = std::filesystem::path(entry->pw_dir);
        }
    }
    if (!home) return std::nullopt;
    return *home / ".local" / "share" / FolderName;
}

// Creating a file is the only reliable test of write access (permissions, read-only mounts, ACLs).
bool ProbeWritable(const std::filesystem::path& folder, std::string& reason) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path probe =
            folder / (".write-probe-" + std::to_string(getpid()) + "-" + std::to_string(attempt));
        const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;  // someone else's file: leave it and pick another name
        if (fd < 0) {
            reason = std::strerror(errno);
            return false;
        }
        close(fd);
        unlink(probe.c_str());
        return true;
    }
    reason = "could not find a free name for a test file";
    return false;
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataFolder(const std::optional<std::string>& overrideDir,
                                                       std::string& error) {
    std::optional<std::filesystem::path> folder;
    if (overrideDir) {
        if (overrideDir->empty()) {
            error = "the data folder given is an empty path";
            return std::nullopt;
        }
        folder = std::filesystem::path(*overrideDir);
    } else {
        folder = DefaultFolder();
        if (!folder) {
            error =
                "cannot find the user's data folder: neither XDG_DATA_HOME nor HOME names an absolute path";
            return std::nullopt;
        }
    }
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(*folder, ec);
    if (!ec) folder = absolute.lexically_normal();
    if (!folder->has_filename() && folder->has_relative_path())
        folder = folder->parent_path();  // "a/b/" -> "a/b"

    // Every call below reports through `ec`: a path the system cannot resolve (a loop of symbolic links, a
    // name too long) is a refusal like any other, never an exception.
    const std::string name = folder->string();
    std::filesystem::file_status status = std::filesystem::status(*folder, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        std::filesystem::create_directories(*folder, ec);
        if (ec) {
            error = "cannot create the data folder " + name + ": " + ec.message();
            return std::nullopt;
        }
        status = std::filesystem::status(*folder, ec);
    }
    if (ec) {
        error = "cannot reach the data folder " + name + ": " + ec.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_directory(status)) {
        error = "the data folder " + name + " exists but is not a folder";
        return std::nullopt;
    }
    std::string reason;
    if (!ProbeWritable(*folder, reason)) {
        error = "the data folder " + name + " is not writable: " + reason;
        return std::nullopt;
    }
    return folder;
}

}  // namespace Engine
