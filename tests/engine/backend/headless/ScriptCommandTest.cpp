/*
 * Checks how one script line becomes a command name with arguments, and how those arguments are
 * then read as typed values. Parsing sorts a line into blank, command or malformed and explains a
 * malformed one in the error text. Reading an argument reports trouble by throwing a CommandError
 * instead, because only the command knows which type it expects.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/ScriptCommand.h"

namespace Engine {
namespace {

using Status = ScriptCommand::ParseStatus;

TEST(ScriptCommandTest, SplitsWordsQuotedArgumentsAndComments) {
    struct Case {
        std::string line;
        Status status;
        std::vector<std::string> words;  // name first
    };
    // A '#' starts a comment only where a word would start, so "a#b" stays whole. Quotes group
    // text only when they open a word, which lets the JSON argument keep its inner quotes without
    // escapes; text straight after a closing quote is malformed. The "dump\0" case passes its
    // length of 5, since the zero byte would otherwise end the string early.
    const std::vector<Case> cases = {
        {"", Status::Blank, {}},
        {"   \t ", Status::Blank, {}},
        {"# a comment", Status::Blank, {}},
        {"   # indented comment", Status::Blank, {}},
        {"dump", Status::Command, {"dump"}},
        {"tap 540 960", Status::Command, {"tap", "540", "960"}},
        {"  tap\t540   960  ", Status::Command, {"tap", "540", "960"}},
        {"tap 1 2\r", Status::Command, {"tap", "1", "2"}},
        {"wait 1 # then look", Status::Command, {"wait", "1"}},
        {"set-pref a string a#b", Status::Command, {"set-pref", "a", "string", "a#b"}},
        {"set-pref a string \"two words\"", Status::Command, {"set-pref", "a", "string", "two words"}},
        {"set-pref a string \"# not a comment\"",
         Status::Command,
         {"set-pref", "a", "string", "# not a comment"}},
        {R"(set-pref a string "say \"hi\"\tthere")",
         Status::Command,
         {"set-pref", "a", "string", "say \"hi\"\tthere"}},
        {"set-pref a string \"\"", Status::Command, {"set-pref", "a", "string", ""}},
        {R"(set-pref p string {"score":10,"cells":[1,2]})",
         Status::Command,
         {"set-pref", "p", "string", R"({"score":10,"cells":[1,2]})"}},
        {"advance-clock -3600", Status::Command, {"advance-clock", "-3600"}},
        {"inspect \"Canvas", Status::Malformed, {}},
        {"inspect \"Can\"vas", Status::Malformed, {}},
        {"inspect \"bad \\x escape\"", Status::Malformed, {}},
        {std::string("dump\0", 5), Status::Malformed, {}},
        {"dump\x1b[2J", Status::Malformed, {}},
        {"Dump", Status::Malformed, {}},
        {"9lives", Status::Malformed, {}},
        {"set_pref a int 1", Status::Malformed, {}},
        {"\"dump\"", Status::Command, {"dump"}},
    };
    for (const auto& c : cases) {
        ScriptCommand command;
        std::string error;
        Status status = ScriptCommand::Parse(c.line, command, error);
        ASSERT_EQ(status, c.status) << c.line << " (" << error << ")";
        if (status == Status::Malformed) {
            // A malformed line has no words to compare, but it must come with a reason.
            EXPECT_FALSE(error.empty()) << c.line;
            continue;
        }
        if (status != Status::Command) continue;
        // Puts the name in front of the arguments so that both are compared in one go, matching
        // the layout of the expected words.
        std::vector<std::string> words{command.Name()};
        words.insert(words.end(), command.Args().begin(), command.Args().end());
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(ScriptCommandTest, LineThatIsNotUtf8IsMalformedAndShowsTheByte) {
    // Columns count from 1 and point at the first bad byte: "wait " fills columns 1 to 5, so the
    // stray byte after it is at column 6.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xff", "byte \\xFF at column 1"},
        {"wait \xc3", "byte \\xC3 at column 6"},
        {"inspect \"caf\xe9\"", "byte \\xE9 at column 13"},
        {"set-pref k string \xc0\xaf", "byte \\xC0 at column 19"},  // an overlong '/'
    };
    for (const auto& [line, fragment] : cases) {
        ScriptCommand command;
        std::string error;
        ASSERT_EQ(ScriptCommand::Parse(line, command, error), Status::Malformed) << fragment;
        EXPECT_NE(error.find("not UTF-8 text: " + fragment), std::string::npos) << error;
    }
    ScriptCommand command;
    std::string error;
    // Well-formed sequences of two and three bytes pass, so the check refuses broken text and not
    // everything beyond ASCII.
    EXPECT_EQ(ScriptCommand::Parse("inspect \"Caf\xc3\xa9 \xe2\x82\xac\"", command, error), Status::Command)
        << error;
}

TEST(ScriptCommandTest, TypedArgumentsRefuseWhatTheyCannotTake) {
    auto command = [](std::vector<std::string> args) { return ScriptCommand("x", std::move(args)); };
    EXPECT_DOUBLE_EQ(command({"2.5"}).Number(0, "S"), 2.5);
    EXPECT_DOUBLE_EQ(command({"-1e2"}).Number(0, "S"), -100);
    EXPECT_EQ(command({"-7"}).Integer(0, "N", -10, 10), -7);
    EXPECT_TRUE(command({"true"}).Boolean(0, "B"));
    EXPECT_FALSE(command({"false"}).Boolean(0, "B"));

    // The whole argument must be a plain finite number: trailing text, a leading space or plus
    // sign, hexadecimal and a decimal comma are refused, and so is 1e999, which is too large for a
    // double.
    for (const char* bad : {"", "nan", "inf", "-inf", "1e999", "0x10", "1,5", "1.5s", "+1", " 1"})
        EXPECT_THROW(command({bad}).Number(0, "S"), CommandError) << bad;
    // 11 and -11 lie one step outside the given range, and the twenty-digit value does not fit in
    // 64 bits, so it must be refused rather than wrapped.
    for (const char* bad : {"", "1.0", "1e3", "11", "-11", "99999999999999999999", "+1", "one"})
        EXPECT_THROW(command({bad}).Integer(0, "N", -10, 10), CommandError) << bad;
    for (const char* bad : {"", "yes", "1", "True"})
        EXPECT_THROW(command({bad}).Boolean(0, "B"), CommandError) << bad;
    // A missing argument throws like a bad one, so a command need not check the count before
    // reading.
    EXPECT_THROW(command({}).Text(0), CommandError);

    try {
        command({"many"}).Integer(0, "N", 0, 5);
        FAIL();
    } catch (const CommandError& e) {
        EXPECT_TRUE(e.AboutArguments());
        EXPECT_STREQ(e.what(), "N must be an integer, not \"many\"");
    }
    try {
        command({"\xff\x01"}).Number(0, "S");
        FAIL();
    } catch (const CommandError& e) {
        EXPECT_STREQ(e.what(), "S must be a number, not \"\\xFF\\u0001\"");
    }
}

}  // namespace
}  // namespace Engine
