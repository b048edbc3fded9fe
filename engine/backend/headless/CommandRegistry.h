#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/headless/CommandResult.h"
#include "engine/backend/headless/ScriptCommand.h"

namespace Engine {

/// The table of automation commands. Each entry has a name, a usage synopsis of its arguments and a handler.
///
/// The synopsis fixes how many arguments the command takes, and Execute() checks that before the handler
/// runs: every word is one required argument ("X Y"), words in square brackets are optional ("[FIELD]"), and
/// a word ending in "..." may repeat ("[FIELD...]"). Handlers read their arguments with ScriptCommand's typed
/// accessors, which throw CommandError on a bad value; Execute() turns that into a failure that names the
/// command and shows its usage.
class CommandRegistry {
public:
    using Handler = std::function<CommandResult(const ScriptCommand&)>;

    /// Adds a command; false (and no change) when the name is taken or not a valid command name.
    bool Register(const std::string& name, const std::string& usage, Handler handler);
    /// Replaces an existing command's usage and handler (a game specialising a base command); false if
    /// absent.
    bool Replace(const std::string& name, const std::string& usage, Handler handler);
    bool Contains(const std::string& name) const { return index_.count(name) > 0; }
    /// The handler of a command (empty for an unknown name), for a replacement that builds on it.
    Handler HandlerOf(const std::string& name) const;

    /// Runs a command; an unknown name, a wrong number of arguments or a handler's CommandError is a failure.
    CommandResult Execute(const ScriptCommand& command) const;

    /// "name synopsis", or empty for an unknown name.
    std::string Usage(const std::string& name) const;
    /// Names in the order they were registered.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::string name;
        std::string usage;
        size_t minArgs = 0;
        size_t maxArgs = 0;  // SIZE_MAX: no limit
        Handler handler;
    };
    static void ReadArity(Entry& entry);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace Engine
