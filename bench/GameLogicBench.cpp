// Speed of the board logic: one frame of play while a shape is dragged and two lines clear. The fit test has
// its own benchmark (FitCheckBench) beside its bitboard reference.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"

namespace {

using namespace Bench;

// One frame of play on a 10 × 10 board: a shape follows the finger with its preview while a row and a column
// clear (their routines and the cells' tweens all running).
void BM_FrameWhileDraggingWithTwoLinesClearing(benchmark::State& state) {
    Game g(10);
    g.game.slots[0]->Reset();
    g.Frame();
    g.Put(0, "CornerLarge");
    for (int i = 0; i < 60; ++i) g.Frame();
    BlockShape* shape = g.game.slots[0]->HeldShape();
    Engine::Vector3 start = shape->GetTransform()->Position();
    g.Pointer(Engine::PointerAction::Down, start);
    g.Frame();
    g.Pointer(Engine::PointerAction::Move, start + Engine::Vector3{0, 0.5f, 0});
    for (int i = 0; i < 6; ++i) g.Frame();
    // The finger where the shape's first cell lies on cell (5, 2) or (5, 3): its cells cover free cells of rows
    // 3–7 and columns 0–6, away from the two clearing lines.
    const Engine::Vector3 grip = shape->activeBlocks[0]->Position() - (start + Engine::Vector3{0, 0.5f, 0});
    Engine::Vector3 a = g.Cell(5, 2)->GetTransform()->Position() - grip;
    Engine::Vector3 b = g.Cell(5, 3)->GetTransform()->Position() - grip;
    g.Pointer(Engine::PointerAction::Move, a);
    g.Frame();
    constexpr int kFramesPerClear = 30;  // the clearing and its tweens last about half a second
    int frame = 0;
    double previewed = 0;
    for (auto _ : state) {
        if (frame % kFramesPerClear == 0) {
            state.PauseTiming();
            for (int i = 0; i < 10; ++i) {
                if (g.Cell(1, i)->isAvailable) g.Cell(1, i)->PlaceBlock("Red");
                if (g.Cell(i, 8)->isAvailable) g.Cell(i, 8)->PlaceBlock("Red");
            }
            state.ResumeTiming();
            g.game.gamePlay->ClearRows({1});
            g.game.gamePlay->ClearColumns({8});
        }
        g.Pointer(Engine::PointerAction::Move, (frame % 2) ? a : b);
        g.Frame();
        previewed += static_cast<double>(shape->highlightingBlocks.size());
        ++frame;
    }
    // The mean over the measured frames shows the preview was live throughout.
    state.counters["preview_cells"] = frame ? previewed / frame : 0;
}
BENCHMARK(BM_FrameWhileDraggingWithTwoLinesClearing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
