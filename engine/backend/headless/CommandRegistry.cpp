/*
 * Maps a command name to a handler and runs it once the argument count fits the command's usage
 * text. ReadArity turns that text into a minimum and maximum whenever Register or Replace stores
 * it, so the help shown and the limits enforced come from one string. Entries stay in a vector in
 * registration order, and the index maps each name to its position there.
 */
#include "engine/backend/headless/CommandRegistry.h"

#include <cstdint>
#include <sstream>

#include "engine/backend/headless/CommandError.h"

namespace Engine {

// Derives both limits from the usage text alone. "KEY int|string VALUE" gives 3 and 3, "[FIELD]"
// gives 0 and 1, "[FIELD...]" gives 0 and no limit, and an empty text gives 0 and 0.
void CommandRegistry::ReadArity(Entry& entry) {
    entry.minArgs = entry.maxArgs = 0;
    std::istringstream words(entry.usage);
    std::string word;
    int depth = 0;
    while (words >> word) {
        // Decided before the brackets of this word are counted, so in "[A B]" the closing word
        // "B]" still sees depth 1 and is optional.
        bool optional = depth > 0 || word.front() == '[';
        for (char c : word) depth += c == '[' ? 1 : (c == ']' ? -1 : 0);
        if (depth < 0) depth = 0;
        if (word.find("...") != std::string::npos) {
            if (!optional) ++entry.minArgs;
            entry.maxArgs = SIZE_MAX;
        } else if (entry.maxArgs != SIZE_MAX) {
            ++entry.maxArgs;
            // Once the maximum is SIZE_MAX it must not be incremented, as it would wrap to 0;
            // later required words then raise only the minimum.
            if (!optional) ++entry.minArgs;
        } else if (!optional) {
            ++entry.minArgs;
        }
    }
}

bool CommandRegistry::Register(const std::string& name, const std::string& usage, Handler handler) {
    if (!ScriptCommand::IsValidName(name) || Contains(name) || !handler) return false;
    Entry entry{name, usage, 0, 0, std::move(handler)};
    ReadArity(entry);
    // The size before the push is the position the new entry will take. Entries are never erased,
    // so stored positions stay valid.
    index_[name] = entries_.size();
    entries_.push_back(std::move(entry));
    return true;
}

bool CommandRegistry::Replace(const std::string& name, const std::string& usage, Handler handler) {
    auto it = index_.find(name);
    if (it == index_.end() || !handler) return false;
    // The entry is changed in place, so the name keeps its position in Names(), and the limits
    // must be read again from the new usage.
    Entry& entry = entries_[it->second];
    entry.usage = usage;
    entry.handler = std::move(handler);
    ReadArity(entry);
    return true;
}

// Returns a copy, so a replacement can fetch the old handler before Replace overwrites it and
// still call it afterwards.
CommandRegistry::Handler CommandRegistry::HandlerOf(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? Handler() : entries_[it->second].handler;
}

std::string CommandRegistry::Usage(const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return {};
    const Entry& e = entries_[it->second];
    return e.usage.empty() ? e.name : e.name + " " + e.usage;
}

std::vector<std::string> CommandRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

CommandResult CommandRegistry::Execute(const ScriptCommand& command) const {
    auto it = index_.find(command.Name());
    if (it == index_.end()) return CommandResult::Failure("unknown command \"" + command.Name() + "\"");
    const Entry& e = entries_[it->second];
    std::string usage = " (usage: " + Usage(e.name) + ")";
    if (command.Count() < e.minArgs || command.Count() > e.maxArgs) {
        std::string what = command.Count() < e.minArgs ? "too few arguments" : "too many arguments";
        return CommandResult::Failure(e.name + ": " + what + usage);
    }
    try {
        return e.handler(command);
    } catch (const CommandError& error) {
        // This catch has to precede the general one, because CommandError is itself a
        // std::exception and would otherwise be reported as "failed:" without its usage.
        return CommandResult::Failure(e.name + ": " + error.what() + (error.AboutArguments() ? usage : ""));
    } catch (const std::exception& error) {
        return CommandResult::Failure(e.name + ": failed: " + error.what());
    }
}

}  // namespace Engine
