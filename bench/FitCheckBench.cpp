// Speed of the game's fit test (does any tray shape fit anywhere on the board, in any orientation the mode
// allows) beside a plain bitboard measured in the same run: one 16-bit word a board row, each shape's masks
// per orientation made beforehand, the positions of a row tried at once with shifts and ANDs. Prints the
// table of ratios at the end, from the medians of interleaved repetitions (see RatioTable::WithDefaults).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/RatioTable.h"
#include "src/automation/ShapeFootprint.h"

namespace {

using namespace Bench;
using Clock = std::chrono::steady_clock;

// ---- the reference ----

/// One orientation of a shape: its cells as (row, column) from its top left, and its size.
struct BitShape {
    struct Cell {
        int row, column;
    };
    std::vector<Cell> cells;
    int height = 0, width = 0;
};
using BitTray = std::vector<std::vector<BitShape>>;  // per slot, per orientation

BitShape FromOffsets(const std::vector<CellOffset>& cells) {
    int minR = 0, minC = 0, maxR = 0, maxC = 0;
    for (const CellOffset& c : cells) {
        minR = std::min(minR, c.row), maxR = std::max(maxR, c.row);
        minC = std::min(minC, c.column), maxC = std::max(maxC, c.column);
    }
    BitShape s;
    s.height = maxR - minR + 1, s.width = maxC - minC + 1;
    for (const CellOffset& c : cells) s.cells.push_back({c.row - minR, c.column - minC});
    return s;
}

bool SameCells(const BitShape& a, const BitShape& b) {
    if (a.height != b.height || a.width != b.width || a.cells.size() != b.cells.size()) return false;
    for (const BitShape::Cell& c : a.cells)
        if (std::none_of(b.cells.begin(), b.cells.end(),
                         [&](const BitShape::Cell& d) { return d.row == c.row && d.column == c.column; }))
            return false;
    return true;
}

/// The masks of the tray's shapes as they lie now and, with rotation, after each quarter turn; an
/// orientation with the cells of an earlier one (a square turned) is left out.
BitTray MasksOf(Game& g, bool rotation) {
    BitTray tray;
    for (ShapeContainer* slot : g.game.slots)
        if (BlockShape* shape = slot->HeldShape()) {
            tray.emplace_back();
            for (int turns = 0; turns < (rotation ? 4 : 1); ++turns) {
                BitShape s = FromOffsets(ShapeFootprint::Of(*shape, turns));
                if (std::none_of(tray.back().begin(), tray.back().end(),
                                 [&](const BitShape& earlier) { return SameCells(s, earlier); }))
                    tray.back().push_back(std::move(s));
            }
        }
    return tray;
}

/// Free cells, one bit a column.
void ReadFree(Game& g, uint16_t* rows) {
    const int n = g.game.gamePlay->BoardSize();
    for (int r = 0; r < n; ++r) {
        uint16_t bits = 0;
        const GamePlay::Line& line = g.game.gamePlay->allRows[static_cast<size_t>(r)];
        for (int c = 0; c < n; ++c)
            if (line[static_cast<size_t>(c)]->isAvailable) bits |= static_cast<uint16_t>(1u << c);
        rows[r] = bits;
    }
}

// Every left position of a top row at once: a bit per position, cleared by each cell whose board cell is
// taken (the free row shifted by the cell's column).
bool ReferenceFits(const uint16_t* free, int n, const BitTray& tray) {
    for (const auto& orientations : tray)
        for (const BitShape& s : orientations) {
            if (s.height > n || s.width > n) continue;
            const unsigned lefts = (1u << (n - s.width + 1)) - 1;
            for (int top = 0; top + s.height <= n; ++top) {
                unsigned possible = lefts;
                for (const BitShape::Cell& c : s.cells) possible &= unsigned(free[top + c.row]) >> c.column;
                if (possible) return true;
            }
        }
    return false;
}

// ---- nothing fits: every free cell stands alone (a checkerboard), so every candidate is tried ----

void PrepareNoFitTray(Game& g) {
    for (auto& slot : g.game.slots) slot->Reset();
    g.Frame();
    g.Put(0, "Square3");
    g.Put(1, "Plus");
    g.Put(2, "Bar5H");
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            if ((r + c) % 2) g.Cell(r, c)->PlaceBlock("Blue");
}

void BM_FitCheckFullTrayNoFit12x12(benchmark::State& state) {
    Game g(12);
    PrepareNoFitTray(g);
    bool any = true;
    for (auto _ : state) {
        any = g.game.tray->CheckBlockShapeCanPlaced();
        benchmark::DoNotOptimize(any);
    }
    if (any) state.SkipWithError("a shape fits");
}
BENCHMARK(BM_FitCheckFullTrayNoFit12x12)->Unit(benchmark::kMicrosecond);

void BM_BitboardNoFit12x12(benchmark::State& state) {
    Game g(12);
    PrepareNoFitTray(g);
    uint16_t free[16];
    ReadFree(g, free);
    const BitTray tray = MasksOf(g, true);
    bool any = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(free);
        any = ReferenceFits(free, 12, tray);
        benchmark::DoNotOptimize(any);
    }
    if (any) state.SkipWithError("a shape fits");
}
BENCHMARK(BM_BitboardNoFit12x12)->Unit(benchmark::kMicrosecond);

// The same question answered by the point queries alone, for comparison.
void BM_FitCheckFullTrayNoFit12x12PointQueries(benchmark::State& state) {
    Game g(12);
    PrepareNoFitTray(g);
    int calls = 0;
    for (auto _ : state) {
        bool any = false;
        for (auto& slot : g.game.slots)
            any = g.game.checker->CheckShapeCanbePlacedByPointQuery(slot->HeldShape()) || any;
        benchmark::DoNotOptimize(any);
        if (++calls % 16 == 0) {
            state.PauseTiming();
            g.scene.FlushDestroyed();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FitCheckFullTrayNoFit12x12PointQueries)->Unit(benchmark::kMicrosecond);

// ---- random boards 45–95 % full and random trays on the Advance board (10 × 10, rotation on), each
// checked once, just after it was laid out, as after a move: the board has to be read ----

/// Lays out the next random board and tray (not timed).
void NextRandomBoard(Game& g, std::mt19937& rng, const std::vector<std::string>& names) {
    const int n = g.game.gamePlay->BoardSize();
    const float density = std::uniform_real_distribution<float>(0.45f, 0.95f)(rng);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            Block* cell = g.Cell(r, c);
            const bool filled = std::uniform_real_distribution<float>(0, 1)(rng) < density;
            if (filled && cell->isAvailable) cell->PlaceBlock("Red");
            if (!filled && !cell->isAvailable) cell->Clear();
        }
    for (int slot = 0; slot < 3; ++slot)
        g.Put(slot, names[rng() % names.size()], 90.0f * static_cast<float>(rng() % 4));
    g.Frame();  // the replaced shapes go
}

std::vector<std::string> AllShapes(const Game& g) {
    std::vector<std::string> names;
    for (auto* list : {&g.settings->standardBlockShapesInfo, &g.settings->advancedBlockShapesInfo})
        for (const BlockShapeInfo& info : *list) names.push_back(info.blockShape->Name());
    return names;
}

template <class Check>
void RandomBoards(benchmark::State& state, Check check) {
    Game g(10);
    std::mt19937 rng(21);
    const std::vector<std::string> names = AllShapes(g);
    int fits = 0, checks = 0;
    for (auto _ : state) {
        NextRandomBoard(g, rng, names);
        const BitTray tray = MasksOf(g, true);  // the reference's masks exist before its check
        bool any = false;
        const auto start = Clock::now();
        any = check(g, tray);
        const auto end = Clock::now();
        benchmark::DoNotOptimize(any);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        uint16_t free[16];
        ReadFree(g, free);
        if (any != ReferenceFits(free, 10, tray)) state.SkipWithError("the fit test and the bitboard disagree");
        fits += any;
        ++checks;
    }
    state.counters["fitting"] = checks ? static_cast<double>(fits) / checks : 0;
}

void BM_FitCheckRandomBoards(benchmark::State& state) {
    RandomBoards(state, [](Game& g, const BitTray&) { return g.game.tray->CheckBlockShapeCanPlaced(); });
}
BENCHMARK(BM_FitCheckRandomBoards)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_BitboardRandomBoards(benchmark::State& state) {
    RandomBoards(state, [](Game& g, const BitTray& tray) {
        uint16_t free[16];
        ReadFree(g, free);
        return ReferenceFits(free, 10, tray);
    });
}
BENCHMARK(BM_BitboardRandomBoards)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Bench::RatioTable table;
    table.Add("full-tray fit check, 12x12, nothing fits, rotation on", "BM_FitCheckFullTrayNoFit12x12",
              "BM_BitboardNoFit12x12", 2);
    table.Add("fit check on random boards 45-95 % full, random trays", "BM_FitCheckRandomBoards/iterations:3000/manual_time",
              "BM_BitboardRandomBoards/iterations:3000/manual_time", 2);
    table.RunBenchmarks(argc, argv);
    return table.Print() ? 0 : 1;
}
