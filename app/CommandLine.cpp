/*
 * Turns the words of the command line into LaunchOptions through one table, which gives for each
 * option whether it takes a value and the setter that checks and stores it. Parse walks the words
 * once: it cuts off an inline value, looks the name up, finds the value and runs the setter. It
 * stops at the first fault, so the options of a failed result may be only partly filled. A rule
 * between two options is checked after the loop, when both are known.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "engine/render/PixelSize.h"

namespace App {
namespace {

// Accepts a number only when the whole text is the number and it lies within min and max, both
// included. `out` is written on success alone.
template <class T>
bool ParseInteger(const std::string& text, T min, T max, T& out) {
    // from_chars takes no '+'; a '-' before an unsigned type's digits is refused by it as well.
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "7x" the conversion itself succeeds with 7, but `end` stops at the x, so the text is
    // refused. Empty text and a number too large for T come back as an error in `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

using Setter = std::function<std::string(LaunchOptions&, const std::string&)>;

// The setter returns an empty string when it has stored the value, otherwise the message to show.
// An option without a value gets an empty string and ignores it.
struct Option {
    bool takesValue;
    Setter set;
};

const std::map<std::string, Option>& Options() {
    // Built on the first call and kept, so references to its entries stay valid. In the first
    // three rows the comma expression sets the field and then yields "", which means success.
    static const std::map<std::string, Option> options = {
        {"--headless", {false, [](LaunchOptions& o, const std::string&) { return (o.headless = true, ""); }}},
        {"--help", {false, [](LaunchOptions& o, const std::string&) { return (o.help = true, ""); }}},
        {"--version", {false, [](LaunchOptions& o, const std::string&) { return (o.version = true, ""); }}},
        {"--data-dir",
         {true,
          [](LaunchOptions& o, const std::string& v) -> std::string {
              if (v.empty()) return "--data-dir needs a folder";
              o.dataDir = v;
              return "";
          }}},
        {"--seed",
         {true,
          [](LaunchOptions& o, const std::string& v) -> std::string {
              uint32_t seed = 0;
              if (!ParseInteger<uint32_t>(v, 0, UINT32_MAX, seed))
                  return "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
              o.seed = seed;
              return "";
          }}},
        {"--clock",
         {true,
          [](LaunchOptions& o, const std::string& v) -> std::string {
              o.clock = Engine::DateTime::ParseIso(v);
              if (!o.clock) return "--clock needs a date-time YYYY-MM-DDTHH:MM:SS, not \"" + v + "\"";
              return "";
          }}},
        {"--mode",
         {true,
          [](LaunchOptions& o, const std::string& v) -> std::string {
              // Only emptiness is checked here; whether the game knows the mode is settled in
              // TilvaneApp::StartUp, where a host exists to ask.
              if (v.empty()) return "--mode needs a mode name";
              o.mode = v;
              return "";
          }}},
        {"--script",
         {true,
          [](LaunchOptions& o, const std::string& v) -> std::string {
              if (v.empty()) return "--script needs a file, or - for standard input";
              o.script = v;
              return "";
          }}},
        {"--autoplay",
         {true,
          [](LaunchOptions& o, const std::string& v) -> std::string {
              int games = 0;
              // Zero games is refused too, so a stored autoplayGames is at least 1.
              if (!ParseInteger<int>(v, 1, CommandLine::MaxAutoplayGames, games))
                  return "--autoplay needs a number of games from 1 to " +
                         std::to_string(CommandLine::MaxAutoplayGames) + ", not \"" + v + "\"";
              o.autoplayGames = games;
              return "";
          }}},
        {"--window",
         {true,
          [](LaunchOptions& o, const std::string& v) -> std::string {
              Engine::PixelSize size;
              std::string error;
              if (!Engine::PixelSize::Parse(v, size, error)) return "--window: " + error;
              o.window = LaunchOptions::WindowSize{size.width, size.height};
              return "";
          }}},
    };
    return options;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        std::optional<std::string> inlineValue;
        // "--seed=7" has its '=' at index 6: the value becomes "7" and the word "--seed". Only the
        // first '=' splits, so "--data-dir=a=b" gives the folder "a=b". A word without the leading
        // dashes stays whole and is reported as it was typed.
        if (size_t eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = word.substr(eq + 1);
            word.resize(eq);
        }
        auto it = Options().find(word);
        if (it == Options().end()) {
            result.error = word.rfind("-", 0) == 0 ? "unknown option \"" + word + "\""
                                                   : "unexpected argument \"" + word + "\"";
            return result;
        }
        // The name is compared after the '=' part is cut off, so "--seed 1 --seed=2" counts as a
        // repeat.
        if (!seen.insert(word).second) {
            result.error = word + " is given more than once";
            return result;
        }
        const Option& option = it->second;
        std::string value;
        if (option.takesValue) {
            // An inline value wins, even an empty one, which then goes to the setter. Otherwise
            // the next word is taken unless it begins with "--": "--seed --headless" lacks a
            // value, while "--seed -5" reaches the setter and gets its more precise message. A
            // value that itself begins with "--" can only be given after '='.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && (args[i + 1] == "-" || args[i + 1].rfind("--", 0) != 0)) {
                // Steps past the value, so the loop does not read it as an option.
                value = args[++i];
            } else {
                result.error = word + " needs a value";
                return result;
            }
        } else if (inlineValue) {
            result.error = word + " takes no value";
            return result;
        }
        result.error = option.set(result.options, value);
        if (!result.Ok()) return result;
    }
    // Both would supply the one command source of the run. Checked here, the order of the two
    // options does not matter.
    if (result.options.script && result.options.autoplayGames)
        result.error = "--script and --autoplay exclude each other";
    return result;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to leave out the program name; with no further words Parse succeeds with the
    // default options.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

// Looks at the raw words because a failed Parse may have stopped before it reached the option: for
// "--bogus --headless" its result still says headless is false.
bool CommandLine::MentionsHeadless(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        // "--headless=1" is refused, but its author asked for the JSON channel all the same.
        if (std::string_view word(argv[i]); word == "--headless" || word.rfind("--headless=", 0) == 0)
            return true;
    return false;
}

// Written by hand, the mode names included: a change to the option table or to the game's modes
// has to be repeated here.
std::string CommandLine::Usage() {
    return "usage: tilvane [--headless] [--data-dir DIR] [--seed N] [--clock YYYY-MM-DDTHH:MM:SS] [--mode "
           "MODE]\n"
           "               [--script FILE|-] [--autoplay GAMES] [--window WxH] [--help] [--version]\n"
           "\n"
           "  --headless       run without a window: fixed 1/60 s frames, simulated clock, automation\n"
           "                   commands from --script or standard input, one JSON answer a line\n"
           "  --data-dir DIR   keep the preferences in DIR instead of the user's data folder\n"
           "  --seed N         seed the random source (0 to 4294967295) so that a run repeats\n"
           "  --clock ISO      start the local date-time at ISO, e.g. 2024-03-01T09:30:00\n"
           "  --mode MODE      enter this mode at launch (Classic, Timed, Blast, Advance, Tutorial)\n"
           "  --script FILE    run the automation commands in FILE (- for standard input)\n"
           "  --autoplay GAMES play GAMES whole games and print one JSON line per game\n"
           "  --window WxH     the window's size (headless: the simulated screen's), e.g. 540x960\n"
           "  --help           show this text\n"
           "  --version        show the version\n"
           "\n"
           "Exit status: 0 when the run ended normally, 2 for a bad command line, script command,\n"
           "data folder, preferences file or asset, 1 for an unexpected internal failure.\n";
}

}  // namespace App
