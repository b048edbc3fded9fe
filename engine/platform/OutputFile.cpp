#include "engine/platform/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The protected file `file` is or would become: the same file already there (a link or another spelling of
// it), or the same place by name, which covers a store file not created yet (a journal written there would
// be taken for the database's own).
bool IsProtected(const std::filesystem::path& file, const struct stat* opened,
                 const std::vector<std::filesystem::path>& protectedFiles) {
    std::error_code ec;
    const std::filesystem::path place = std::filesystem::weakly_canonical(file, ec);
    for (const auto& guarded : protectedFiles) {
        struct stat info {};
        if (opened != nullptr && ::stat(guarded.c_str(), &info) == 0 && SameFile(*opened, info)) return true;
        std::error_code guardedEc;
        const std::filesystem::path guardedPlace = std::filesystem::weakly_canonical(guarded, guardedEc);
        if (!ec && !guardedEc && place == guardedPlace) return true;
    }
    return false;
}

bool WriteAll(int fd, std::string_view bytes, std::string& reason) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            reason = written < 0 ? std::strerror(errno) : "nothing could be written";
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool OutputFile::Write(const std::filesystem::path& file, std::string_view bytes,
                       const std::vector<std::filesystem::path>& protectedFiles, std::string& error) {
    const std::string name = file.string();
    auto fail = [&](const std::string& reason) {
        error = "cannot write " + name + ": " + reason;
        return false;
    };
    if (name.empty()) return fail("no file name given");
    struct stat before {};
    const bool existed = ::stat(file.c_str(), &before) == 0;
    if (existed && !S_ISREG(before.st_mode)) return fail("it is not a regular file");
    if (IsProtected(file, existed ? &before : nullptr, protectedFiles))
        return fail("it is one of the preferences store's own files");

    // Not truncated on opening: what is opened is checked first. O_NONBLOCK makes a pipe that appeared in
    // the meantime fail to open instead of waiting for a reader.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno == ENXIO ? "it is not a regular file" : std::strerror(errno));
    struct stat opened {};
    std::string reason;
    if (::fstat(fd, &opened) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(opened.st_mode)) {
        reason = "it is not a regular file";
    } else if (IsProtected(file, &opened, protectedFiles)) {
        reason = "it is one of the preferences store's own files";
    } else if (::ftruncate(fd, 0) != 0) {
        reason = std::strerror(errno);
    } else {
        WriteAll(fd, bytes, reason);
    }
    // The close reports what a file system only finds out then (space on a network disk, say).
    if (::close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
    if (reason.empty()) return true;
    if (!existed && S_ISREG(opened.st_mode)) ::unlink(file.c_str());
    return fail(reason);
}

}  // namespace Engine
