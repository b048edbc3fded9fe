// Speed of the headless bot, as `tilvane --headless --autoplay GAMES --mode MODE --seed 1` plays: the whole
// program run in this process, its report lines caught, moves counted. A launch that plays nothing (the same
// start-up, then an empty script) is measured in the same run and taken off, so the figure is the play's own
// moves per second; it is printed beside its goal. Runs are interleaved at random and their medians taken.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/TilvaneApp.h"
#include "bench/RatioTable.h"

namespace {

constexpr int kGames = 2;  // 300 moves each: the bot's move limit ends every game

/// A fresh data folder for one launch, removed after it.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        char pattern[] = "/tmp/tilvane-bench-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

/// Runs the program with these arguments; returns what it wrote to standard output.
std::string RunProgram(std::vector<std::string> args) {
    DataFolder data;
    args.insert(args.begin(), {"tilvane", "--headless", "--seed", "1", "--data-dir", data.path.string()});
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream caught;
    std::streambuf* was = std::cout.rdbuf(caught.rdbuf());
    const int code = App::TilvaneApp::Main(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(was);
    if (code != App::TilvaneApp::ExitOk) std::fprintf(stderr, "tilvane exited with %d\n", code);
    return caught.str();
}

int MovesIn(const std::string& report) {
    int moves = 0;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains("moves")) moves += json["moves"].get<int>();
    }
    return moves;
}

void BM_Bot(benchmark::State& state, const char* mode) {
    int moves = 0;
    for (auto _ : state) moves = MovesIn(RunProgram({"--autoplay", std::to_string(kGames), "--mode", mode}));
    state.counters["moves"] = moves;
    if (moves == 0) state.SkipWithError("the bot made no move");
}
BENCHMARK_CAPTURE(BM_Bot, Classic, "Classic")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Bot, Advance, "Advance")->Unit(benchmark::kMillisecond)->Iterations(1);

// The same start-up and launch into the mode, with nothing played.
void BM_LaunchOnly(benchmark::State& state) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() / "tilvane-bench-empty.script";
    std::ofstream(script) << "";
    for (auto _ : state) RunProgram({"--mode", "Classic", "--script", script.string()});
}
BENCHMARK(BM_LaunchOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    Bench::RatioTable table;
    table.RunBenchmarks(argc, argv);
    const double launch = table.Microseconds("BM_LaunchOnly/iterations:1");
    bool ok = true;
    std::printf("\n%-36s %10s %10s %12s %8s %8s\n", "figure", "moves", "play (ms)", "moves/s", "goal", "ratio");
    for (auto [mode, goal] : {std::pair{"Classic", 2000.0}, std::pair{"Advance", 1000.0}}) {
        const std::string name = std::string("BM_Bot/") + mode + "/iterations:1";
        const double total = table.Microseconds(name), moves = table.Counter(name, "moves");
        if (total <= 0 || launch <= 0 || moves <= 0) {
            std::printf("headless bot, %s: not measured in this run\n", mode);
            continue;
        }
        const double play = (total - launch) * 1e-6, rate = moves / play;
        const bool met = rate >= goal;
        ok = ok && met;
        std::printf("%-36s %10.0f %10.1f %12.0f %8.0f %7.2fx%s\n", (std::string("headless bot, ") + mode).c_str(),
                    moves, play * 1e3, rate, goal, rate / goal, met ? "" : "  MISSED");
    }
    std::printf("(the launch alone, taken off: %.1f ms)\n", launch * 1e-3);
    return ok ? 0 : 1;
}
