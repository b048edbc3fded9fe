// Script lines as a test or a tool could send them to `tilvane --headless`: split into a command and its
// arguments, checked against usages of every shape, and read by the typed accessors.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/ScriptCommand.h"
#include "engine/backend/headless/Utf8Text.h"

namespace {

using Engine::CommandResult;
using Engine::ScriptCommand;

// What a refusal says becomes a JSON line: it must always be text the JSON writer takes.
void MustBeJsonText(const std::string& message) { (void)nlohmann::json(message).dump(); }

Engine::CommandRegistry& Commands() {
    static Engine::CommandRegistry commands = [] {
        Engine::CommandRegistry r;
        r.Register("tap", "X Y", [](const ScriptCommand& c) {
            return CommandResult::Answer({{"x", c.Number(0, "X")}, {"y", c.Number(1, "Y")}});
        });
        r.Register("frames", "N", [](const ScriptCommand& c) {
            return CommandResult().ThenFrames(c.Integer(0, "N", 0, 216000));
        });
        r.Register("set-pref", "KEY int|string VALUE", [](const ScriptCommand& c) {
            return CommandResult::Answer(
                {{c.Text(0), c.Text(1) == "int" ? c.Integer(2, "VALUE", INT32_MIN, INT32_MAX) : 0}});
        });
        r.Register("dump", "[FIELD...]",
                   [](const ScriptCommand& c) { return CommandResult::Answer(c.Args()); });
        r.Register("ad", "KIND [BOOL]", [](const ScriptCommand& c) {
            return CommandResult::Answer({{"ready", c.Count() > 1 && c.Boolean(1, "BOOL")}});
        });
        return r;
    }();
    return commands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (!Engine::Utf8Text::IsValid(Engine::Utf8Text::Escaped(line))) abort();
    MustBeJsonText(Engine::Utf8Text::Quoted(line));

    ScriptCommand command;
    std::string error;
    const ScriptCommand::ParseStatus status = ScriptCommand::Parse(line, command, error);
    MustBeJsonText(error);
    if (status != ScriptCommand::ParseStatus::Command) return 0;
    if (!ScriptCommand::IsValidName(command.Name())) abort();

    const CommandResult result = Commands().Execute(command);
    MustBeJsonText(result.Error());
    if (result.AnswerJson()) (void)result.AnswerJson()->dump();
    // Every argument through every accessor, as some handler may read it.
    for (size_t i = 0; i < command.Count(); ++i) {
        try {
            (void)command.Number(i, "N");
        } catch (const std::exception& e) {
            MustBeJsonText(e.what());
        }
        try {
            (void)command.Integer(i, "I", INT64_MIN, INT64_MAX);
        } catch (const std::exception& e) {
            MustBeJsonText(e.what());
        }
        try {
            (void)command.Boolean(i, "B");
        } catch (const std::exception& e) {
            MustBeJsonText(e.what());
        }
    }
    return 0;
}
