#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/prefs/TempFolder.h"

extern char** environ;

namespace AppTests {

/// What a run of the real executable left behind.
struct ProcessResult {
    int exitCode = -1;  // -1: did not exit normally (killed or timed out)
    std::string out;
    std::string err;

    /// Standard output as one JSON value per line (a line that is not JSON becomes a string).
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            auto parsed = nlohmann::json::parse(line, nullptr, false);
            lines.push_back(parsed.is_discarded() ? nlohmann::json(line) : parsed);
        }
        return lines;
    }
};

/// The built tilvane, as CTest passes it; empty when the test runs outside CTest.
inline std::string TilvaneBinary() {
    const char* path = std::getenv("TILVANE_BINARY");
    return path ? path : "";
}

/// Runs the executable with `args`, `input` on its standard input and its own data home under `home`, so no
/// run touches the real user's data folder. `env` adds or overrides variables. `program` runs instead of the
/// executable when given (a wrapper that runs it).
inline ProcessResult RunTilvane(const std::vector<std::string>& args, const std::string& input,
                                const EngineTests::TempFolder& home,
                                std::map<std::string, std::string> env = {},
                                std::chrono::milliseconds timeout = std::chrono::seconds(120),
                                const std::string& program = TilvaneBinary()) {
    static std::atomic<int> serial = 0;
    std::string tag = "run" + std::to_string(++serial);
    auto inFile = home / (tag + ".in"), outFile = home / (tag + ".out"), errFile = home / (tag + ".err");
    EngineTests::WriteFile(inFile, input);

    env.emplace("XDG_DATA_HOME", (home / "xdg").string());
    env.emplace("HOME", home.Path().string());
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) envStrings.push_back(entry);
    }
    for (const auto& [key, value] : env) envStrings.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string& binary = program;
    std::vector<std::string> argStrings{binary};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ProcessResult result;
    int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;

    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = EngineTests::ReadFile(outFile);
    result.err = EngineTests::ReadFile(errFile);
    return result;
}

}  // namespace AppTests
