#pragma once
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace App {

/// Reads the command line:
///
///     tilvane [--headless] [--data-dir DIR] [--seed N] [--clock YYYY-MM-DDTHH:MM:SS] [--mode MODE]
///             [--script FILE|-] [--autoplay GAMES] [--window WxH] [--help] [--version]
///
/// An option's value follows it as the next word or after '=' (--seed=7). Every option may be given once.
class CommandLine {
public:
    struct Result {
        LaunchOptions options;
        /// Empty when the command line was understood; otherwise the one message to show.
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    /// `args` without the program name.
    static Result Parse(const std::vector<std::string>& args);
    static Result Parse(int argc, const char* const* argv);
    /// Whether "--headless" is among the words, to choose how to report a command line that failed to parse.
    static bool MentionsHeadless(int argc, const char* const* argv);
    static std::string Usage();

    static constexpr int MaxAutoplayGames = 100000;
};

}  // namespace App
