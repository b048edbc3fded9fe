#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/LineSource.h"

namespace Engine {

/// Lines read from a file descriptor: a script file or standard input. The last line may lack a line end.
/// A line longer than MaxLineBytes fails the source rather than grow without bound.
class FileLineSource : public LineSource {
public:
    static constexpr size_t MaxLineBytes = 1 << 20;

    /// Opens a script file; null with `error` set when it cannot be opened or is not a regular file.
    static std::unique_ptr<FileLineSource> Open(const std::filesystem::path& file, std::string& error);
    /// Reads standard input (which it does not close).
    static std::unique_ptr<FileLineSource> StandardInput();
    /// Reads an open descriptor (a pipe, say), closing it at the end when `owned`.
    static std::unique_ptr<FileLineSource> FromDescriptor(int fd, bool owned, std::string label);

    ~FileLineSource() override;
    FileLineSource(const FileLineSource&) = delete;
    FileLineSource& operator=(const FileLineSource&) = delete;

    Status Next(std::string& line, bool wait) override;
    const std::string& Error() const override { return error_; }

private:
    FileLineSource(int fd, bool owned, std::string label)
        : fd_(fd), owned_(owned), label_(std::move(label)) {}
    bool TakeLine(std::string& line);

    int fd_;
    bool owned_;
    std::string label_;
    std::string buffer_;
    bool eof_ = false;
    std::string error_;
};

}  // namespace Engine
