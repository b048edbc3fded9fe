/*
 * Runs tables of argument lists through CommandLine::Parse and checks either the options that come
 * out or the message that refuses them. Parse gets the arguments without the program name, while
 * MentionsHeadless takes the raw argument array with it. The latter is checked on lines that hold
 * an unknown option, since the way to report an error has to be known even when parsing fails.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/CommandLine.h"

namespace {

using App::CommandLine;
using App::LaunchOptions;

// Pairs arguments with a predicate instead of a full expected result, so a case names only the
// fields it is about.
struct Accepted {
    std::vector<std::string> args;
    std::function<bool(const LaunchOptions&)> check;
};

TEST(CommandLineTest, AcceptsEveryOptionInBothSpellings) {
    // The first case pins the defaults of an empty line. Others sit on the edge of what is
    // allowed: seeds 0 and 4294967295 are the ends of the unsigned 32-bit range, and 2024-02-29
    // exists only because 2024 is a leap year. A lone dash is accepted as the value of --script
    // although it starts like an option.
    const std::vector<Accepted> cases = {
        {{},
         [](const LaunchOptions& o) { return !o.headless && !o.mode && !o.script && !o.seed && !o.window; }},
        {{"--headless"}, [](const LaunchOptions& o) { return o.headless; }},
        {{"--data-dir", "/tmp/x"}, [](const LaunchOptions& o) { return o.dataDir == "/tmp/x"; }},
        {{"--data-dir=/tmp/y"}, [](const LaunchOptions& o) { return o.dataDir == "/tmp/y"; }},
        {{"--seed", "0"}, [](const LaunchOptions& o) { return o.seed == 0u; }},
        {{"--seed=4294967295"}, [](const LaunchOptions& o) { return o.seed == 4294967295u; }},
        {{"--clock", "2024-02-29T23:59:59"},
         [](const LaunchOptions& o) { return o.clock && o.clock->ToIso() == "2024-02-29T23:59:59"; }},
        {{"--mode", "Blast"}, [](const LaunchOptions& o) { return o.mode == "Blast"; }},
        {{"--script", "-"}, [](const LaunchOptions& o) { return o.script == "-"; }},
        {{"--script", "play.txt"}, [](const LaunchOptions& o) { return o.script == "play.txt"; }},
        {{"--autoplay", "25"}, [](const LaunchOptions& o) { return o.autoplayGames == 25; }},
        {{"--window", "540x960"},
         [](const LaunchOptions& o) {
             return o.window && o.window->width == 540 && o.window->height == 960;
         }},
        {{"--help"}, [](const LaunchOptions& o) { return o.help; }},
        {{"--version"}, [](const LaunchOptions& o) { return o.version; }},
        {{"--headless", "--seed", "7", "--mode", "Classic", "--script", "s.txt", "--data-dir", "d"},
         [](const LaunchOptions& o) {
             return o.headless && o.seed == 7u && o.mode == "Classic" && o.script == "s.txt" &&
                    o.dataDir == "d";
         }},
    };
    for (const auto& c : cases) {
        auto result = CommandLine::Parse(c.args);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        // Stops here on a refusal, as the options of a failed parse say nothing; the joined
        // arguments show which case it was.
        ASSERT_TRUE(result.Ok()) << shown << "-> " << result.error;
        EXPECT_TRUE(c.check(result.options)) << shown;
    }
}

TEST(CommandLineTest, RefusesBadInputWithOneMessageNamingTheFault) {
    // Many cases lie one step past an accepted one: 4294967296 is one above the largest seed, and
    // February 30 does not exist. A following word that starts with two dashes is not taken as a
    // value, so "--seed --headless" lacks one, whereas "-1" is taken and then refused as a number.
    // An empty value after the equals sign gets the message for its option.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-h"}, "unknown option \"-h\""},
        {{"play"}, "unexpected argument \"play\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "--headless"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "4294967296"}, "--seed needs a whole number"},
        {{"--seed", "12abc"}, "--seed needs a whole number"},
        {{"--seed", "+3"}, "--seed needs a whole number"},
        {{"--clock", "2024-02-30T00:00:00"}, "--clock needs a date-time"},
        {{"--clock", "2024-01-01 10:00:00"}, "--clock needs a date-time"},
        {{"--clock", "tomorrow"}, "--clock needs a date-time"},
        {{"--mode="}, "--mode needs a mode name"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--script="}, "--script needs a file"},
        {{"--autoplay", "0"}, "--autoplay needs a number of games"},
        {{"--autoplay", "many"}, "--autoplay needs a number of games"},
        {{"--window", "540"}, "--window: size must be WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "--window: size must be WIDTHxHEIGHT"},
        {{"--window", "540x960x2"}, "--window: size must be WIDTHxHEIGHT"},
        {{"--window", "x960"}, "--window: size must be WIDTHxHEIGHT"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given more than once"},
        {{"--script", "a", "--autoplay", "3"}, "--script and --autoplay exclude each other"},
    };
    for (const auto& [args, message] : cases) {
        auto result = CommandLine::Parse(args);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        ASSERT_FALSE(result.Ok()) << shown;
        // Only a fragment is looked for, so the rest of the wording may change without breaking
        // the case.
        EXPECT_NE(result.error.find(message), std::string::npos) << shown << "-> " << result.error;
    }
}

TEST(CommandLineTest, FindsHeadlessAnywhereToChooseHowToReport) {
    const char* withIt[] = {"tilvane", "--bogus", "--headless"};
    // Parse refuses a value for --headless, but the caller clearly wants a headless run and should
    // get its error in that form.
    const char* withAValue[] = {"tilvane", "--bogus", "--headless=1"};
    // A longer word that merely begins with the option must not count.
    const char* without[] = {"tilvane", "--bogus", "--headlessly"};
    EXPECT_TRUE(CommandLine::MentionsHeadless(3, withIt));
    EXPECT_TRUE(CommandLine::MentionsHeadless(3, withAValue));
    EXPECT_FALSE(CommandLine::MentionsHeadless(3, without));
}

}  // namespace
