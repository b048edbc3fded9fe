/*
 * Registers commands with a usage text and a handler, then executes them to see what is accepted,
 * replaced or reported. The usage text is more than help: the registry derives the permitted
 * number of arguments from it and checks that before the handler runs. Faults thrown by a handler
 * come back as failed results that start with the command's name.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/CommandRegistry.h"

namespace Engine {
namespace {

CommandResult Ok(const ScriptCommand&) { return CommandResult(); }

// The arguments are all "1", since these tests depend on how many there are, not on what they say.
ScriptCommand Command(const std::string& name, size_t argCount) {
    return ScriptCommand(name, std::vector<std::string>(argCount, "1"));
}

TEST(CommandRegistryTest, UsageFixesHowManyArgumentsACommandTakes) {
    struct Case {
        std::string usage;
        std::vector<size_t> accepted, refused;
    };
    // A plain word takes one argument, and alternatives joined by bars still count as one.
    // Brackets make words optional, and dots inside them remove the upper limit. Optional words
    // are counted singly: "SLOT [ROW COL]" accepts 1, 2 or 3 arguments, so a handler may get a row
    // without a column.
    const std::vector<Case> cases = {
        {"", {0}, {1, 2}},
        {"X Y", {2}, {0, 1, 3}},
        {"KEY int|string VALUE", {3}, {2, 4}},
        {"[FIELD]", {0, 1}, {2}},
        {"[FIELD...]", {0, 1, 5}, {}},
        {"FILE [FIELD...]", {1, 2, 9}, {0}},
        {"reward|close|available [BOOL]", {1, 2}, {0, 3}},
        {"SLOT [ROW COL]", {1, 2, 3}, {0, 4}},
    };
    for (const auto& c : cases) {
        CommandRegistry registry;
        ASSERT_TRUE(registry.Register("cmd", c.usage, Ok));
        for (size_t n : c.accepted)
            EXPECT_FALSE(registry.Execute(Command("cmd", n)).Failed()) << c.usage << " " << n;
        for (size_t n : c.refused) {
            auto result = registry.Execute(Command("cmd", n));
            EXPECT_TRUE(result.Failed()) << c.usage << " " << n;
            EXPECT_NE(result.Error().find("(usage: cmd"), std::string::npos) << result.Error();
        }
    }
}

TEST(CommandRegistryTest, RefusesTakenAndInvalidNamesAndReplacesOnlyWhenAsked) {
    CommandRegistry registry;
    // Each handler stores its own number here, which shows whose code ran in the end.
    int which = 0;
    EXPECT_TRUE(registry.Register("drag", "SLOT ROW COL",
                                  [&](const ScriptCommand&) { return (which = 1, CommandResult()); }));
    EXPECT_FALSE(
        registry.Register("drag", "", [&](const ScriptCommand&) { return (which = 2, CommandResult()); }));
    EXPECT_FALSE(registry.Register("Drag", "", Ok));
    EXPECT_FALSE(registry.Register("", "", Ok));
    // A missing handler is refused, and on the next line so is replacing a name that was not
    // registered before.
    EXPECT_FALSE(registry.Register("ad", "", nullptr));
    EXPECT_FALSE(registry.Replace("ad", "", Ok));
    // The refused second registration must leave the first handler and its three arguments in
    // place.
    registry.Execute(Command("drag", 3));
    EXPECT_EQ(which, 1);

    EXPECT_TRUE(
        registry.Replace("drag", "SLOT", [&](const ScriptCommand&) { return (which = 3, CommandResult()); }));
    EXPECT_TRUE(registry.Execute(Command("drag", 3)).Failed()) << "the new usage holds";
    registry.Execute(Command("drag", 1));
    EXPECT_EQ(which, 3);
    EXPECT_EQ(registry.Usage("drag"), "drag SLOT");
    // The refused names left nothing behind, and replacing did not add a second entry.
    EXPECT_EQ(registry.Names(), std::vector<std::string>{"drag"});
    EXPECT_EQ(registry.Execute(Command("fly", 0)).Error(), "unknown command \"fly\"");
}

TEST(CommandRegistryTest, HandlerFaultsBecomeFailuresNamingTheCommand) {
    CommandRegistry registry;
    // The value is read just for its range check from 0 to 3, and the result is dropped.
    registry.Register("arg", "N",
                      [](const ScriptCommand& c) { return (c.Integer(0, "N", 0, 3), CommandResult()); });
    registry.Register("state", "",
                      [](const ScriptCommand&) -> CommandResult { throw CommandError("nothing to do"); });
    registry.Register("broken", "",
                      [](const ScriptCommand&) -> CommandResult { throw std::runtime_error("boom"); });

    // A bad argument adds the usage text, a CommandError passes its message on as it is, and other
    // exceptions are marked with "failed:".
    EXPECT_EQ(registry.Execute(ScriptCommand("arg", {"9"})).Error(),
              "arg: N must be between 0 and 3, not \"9\" (usage: arg N)");
    EXPECT_EQ(registry.Execute(Command("state", 0)).Error(), "state: nothing to do");
    EXPECT_EQ(registry.Execute(Command("broken", 0)).Error(), "broken: failed: boom");
}

}  // namespace
}  // namespace Engine
