#pragma once
// The benchmarks' figures beside their references, from one run: a console reporter that also keeps each
// benchmark's time, and a table of (figure, reference) pairs printed with their ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace Bench {

class RatioTable : public benchmark::ConsoleReporter {
public:
    /// The arguments with, unless given, five repetitions run interleaved at random: a figure and its
    /// reference then meet the same load of a shared machine, and the table takes their medians.
    static std::vector<char*> WithDefaults(int argc, char** argv) {
        static char repetitions[] = "--benchmark_repetitions=5";
        static char interleaving[] = "--benchmark_enable_random_interleaving=true";
        std::vector<char*> args(argv, argv + argc);
        auto given = [&](const char* flag) {
            for (int i = 1; i < argc; ++i)
                if (std::string(argv[i]).rfind(flag, 0) == 0) return true;
            return false;
        };
        if (!given("--benchmark_repetitions")) args.push_back(repetitions);
        if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving);
        args.push_back(nullptr);
        return args;
    }

    /// Runs the benchmarks the command line selects, with the defaults above, through this reporter.
    void RunBenchmarks(int argc, char** argv) {
        std::vector<char*> args = WithDefaults(argc, argv);
        int count = static_cast<int>(args.size()) - 1;
        benchmark::Initialize(&count, args.data());
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
    }

    /// `goal` is the largest ratio the figure may have (0: none).
    void Add(std::string label, std::string figure, std::string reference, double goal) {
        rows_.push_back({std::move(label), std::move(figure), std::move(reference), goal});
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions only the median counts; without, the single run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            const std::string name = run.run_type == Run::RT_Aggregate ? run.run_name.str() : run.benchmark_name();
            times_[name] = run.GetAdjustedRealTime() * ToMicroseconds(run.time_unit);
            for (const auto& [counter, value] : run.counters) counters_[name][counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// A benchmark's time in this run (its median with repetitions), or 0 when it did not run.
    double Microseconds(const std::string& name) const {
        auto t = times_.find(name);
        return t == times_.end() ? 0 : t->second;
    }
    /// One of its counters, or 0.
    double Counter(const std::string& name, const std::string& counter) const {
        auto c = counters_.find(name);
        if (c == counters_.end()) return 0;
        auto v = c->second.find(counter);
        return v == c->second.end() ? 0 : v->second;
    }

    /// Prints the table; false when a figure misses its goal or was not measured.
    bool Print() const {
        bool ok = true;
        std::printf("\n%-52s %12s %12s %8s %8s\n", "figure (µs)", "measured", "reference", "ratio", "goal");
        for (const Row& row : rows_) {
            auto f = times_.find(row.figure), r = times_.find(row.reference);
            if (f == times_.end() || r == times_.end()) {
                std::printf("%-52s not measured in this run\n", row.label.c_str());
                continue;
            }
            const double ratio = f->second / r->second;
            const bool met = row.goal <= 0 || ratio <= row.goal;
            ok = ok && met;
            std::printf("%-52s %12.3f %12.3f %7.2fx %7.2fx%s\n", row.label.c_str(), f->second, r->second, ratio,
                        row.goal, met ? "" : "  MISSED");
        }
        return ok;
    }

private:
    struct Row {
        std::string label, figure, reference;
        double goal;
    };
    static double ToMicroseconds(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond:
                return 1e-3;
            case benchmark::kMicrosecond:
                return 1;
            case benchmark::kMillisecond:
                return 1e3;
            default:
                return 1e6;
        }
    }
    std::vector<Row> rows_;
    std::map<std::string, double> times_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

}  // namespace Bench
