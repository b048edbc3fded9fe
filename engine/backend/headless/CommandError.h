#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A command that cannot be carried out as written (a malformed argument, an object that is not there).
/// Handlers throw it; CommandRegistry::Execute turns it into the command's failure, so it never leaves the
/// registry. A fault in the arguments also shows the command's usage.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message, bool aboutArguments = false)
        : std::runtime_error(message), aboutArguments_(aboutArguments) {}
    /// An argument that is not what the command takes.
    static CommandError Argument(const std::string& message) { return CommandError(message, true); }
    bool AboutArguments() const { return aboutArguments_; }

private:
    bool aboutArguments_;
};

}  // namespace Engine
