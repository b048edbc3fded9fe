/*
 * Splits the bytes of a descriptor into lines through one growing buffer. Next first asks TakeLine
 * for a line already held and reads another chunk only when there is none, so one read can serve
 * many calls. End of input is only a flag, which lets a last unterminated line be delivered before
 * End is reported.
 */
#include "engine/backend/headless/FileLineSource.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

std::unique_ptr<FileLineSource> FileLineSource::Open(const std::filesystem::path& file, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open script " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    // Opening a folder for reading succeeds on POSIX systems, so it has to be refused here and not
    // at the first read.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        error = "cannot read script " + file.string() + ": it is a folder";
        return nullptr;
    }
    return std::unique_ptr<FileLineSource>(new FileLineSource(fd, true, file.string()));
}

std::unique_ptr<FileLineSource> FileLineSource::StandardInput() {
    return std::unique_ptr<FileLineSource>(new FileLineSource(STDIN_FILENO, false, "standard input"));
}

std::unique_ptr<FileLineSource> FileLineSource::FromDescriptor(int fd, bool owned, std::string label) {
    return std::unique_ptr<FileLineSource>(new FileLineSource(fd, owned, std::move(label)));
}

FileLineSource::~FileLineSource() {
    if (owned_ && fd_ >= 0) ::close(fd_);
}

// With "a\nb" held, the first call yields "a" and leaves "b"; the next returns false until the end
// of input is known, then yields "b". Input ending in a line end gives no extra empty line.
bool FileLineSource::TakeLine(std::string& line) {
    size_t end = buffer_.find('\n');
    if (end == std::string::npos) {
        if (!eof_ || buffer_.empty()) return false;
        end = buffer_.size();  // a last line without its line end
    }
    line.assign(buffer_, 0, end);
    buffer_.erase(0, end < buffer_.size() ? end + 1 : end);
    return true;
}

LineSource::Status FileLineSource::Next(std::string& line, bool wait) {
    // A failure is permanent: once an error is set, later calls do not touch the descriptor.
    if (!error_.empty()) return Status::Failed;
    char chunk[65536];
    for (;;) {
        if (TakeLine(line)) {
            if (line.size() > MaxLineBytes) break;
            return Status::Line;
        }
        if (eof_) return Status::End;
        // Checks the unfinished line as well, so input without any line end stops soon after the
        // limit instead of filling memory.
        if (buffer_.size() > MaxLineBytes) break;
        if (!wait) {
            // A zero timeout only asks whether a read would block. A poll error other than an
            // interruption falls through to the read, which reports it.
            pollfd p{fd_, POLLIN, 0};
            int ready = ::poll(&p, 1, 0);
            if (ready == 0) return Status::Pending;
            if (ready < 0 && errno == EINTR) return Status::Pending;
        }
        ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            // The descriptor may be in non-blocking mode; when the caller wants to wait, an
            // endless poll sleeps until input arrives instead of spinning on read.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (!wait) return Status::Pending;
                pollfd p{fd_, POLLIN, 0};
                ::poll(&p, 1, -1);
                continue;
            }
            error_ = "cannot read " + label_ + ": " + std::strerror(errno);
            return Status::Failed;
        }
        if (got == 0)
            eof_ = true;
        else
            buffer_.append(chunk, static_cast<size_t>(got));
    }
    error_ = "a line of " + label_ + " is longer than " + std::to_string(MaxLineBytes) + " bytes";
    return Status::Failed;
}

}  // namespace Engine
