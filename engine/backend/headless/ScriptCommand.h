#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One line of an automation script, split into a command name and its arguments.
///
/// Arguments are separated by spaces or tabs. An argument that starts with a double quote is a JSON string
/// literal (`"two words"`, `"tab\there"`), so values may hold spaces or a '#'. Outside such a literal, a '#'
/// at the start of a word begins a comment that runs to the end of the line. A trailing carriage return is
/// dropped; any other control character, or bytes that are not UTF-8, make the line malformed.
///
/// The typed accessors check an argument and throw CommandError when it is not what the command needs.
class ScriptCommand {
public:
    enum class ParseStatus { Command, Blank, Malformed };

    /// Blank for an empty or comment-only line; Malformed with `error` set when the line cannot be read.
    static ParseStatus Parse(std::string_view line, ScriptCommand& out, std::string& error);

    ScriptCommand() = default;
    ScriptCommand(std::string name, std::vector<std::string> args)
        : name_(std::move(name)), args_(std::move(args)) {}

    const std::string& Name() const { return name_; }
    size_t Count() const { return args_.size(); }
    const std::vector<std::string>& Args() const { return args_; }
    /// The argument as written (after unquoting).
    const std::string& Text(size_t index) const;

    /// A finite decimal number.
    double Number(size_t index, std::string_view what) const;
    /// A decimal integer in [min, max].
    int64_t Integer(size_t index, std::string_view what, int64_t min, int64_t max) const;
    /// "true" or "false".
    bool Boolean(size_t index, std::string_view what) const;

    /// Command names are a lower-case letter followed by lower-case letters, digits and '-'.
    static bool IsValidName(std::string_view name);

private:
    std::string name_;
    std::vector<std::string> args_;
};

}  // namespace Engine
