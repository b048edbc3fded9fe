// Speed of the board logic: the fit test of a full tray on the largest board, and one frame of play while a
// shape is dragged and two lines clear.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameScreenBuilder.h"
#include "src/game/ShapeContainer.h"

namespace {

using namespace Tilvane;
using Json = nlohmann::ordered_json;

/// A game screen in a headless scene, in the Advance mode on a board of `n` cells.
struct Game {
    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
    std::unique_ptr<Engine::PointerDispatcher> dispatcher;
    Engine::RecordingAudioOutput audio;
    std::shared_ptr<GamePlaySettings> settings;
    GameScreenBuilder::GameScreen game;

    explicit Game(int n) {
        Engine::Screen::SetSize(1080, 1920);
        Engine::Random::Seed(3);
        Engine::AudioOutput::SetCurrent(&audio);
        for (const char* name : {"block_blue", "block_red", "cell_empty", "bomb", "bomb_ring", "white"}) {
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->name = name;
            Engine::SpriteLibrary::Add(sprite);
        }
        camera = scene.CreateObject("Main Camera")->AddComponent<Engine::Camera>();
        Engine::SceneObject* canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Engine::CanvasScaler>();
        canvas->AddComponent<Engine::Canvas>();
        dispatcher = std::make_unique<Engine::PointerDispatcher>(scene);
        Json json = Engine::AssetLoader::LoadJson("GamePlaySettings").Value();
        json["advancedModeSettings"]["boardSize"] = n;
        json["advancedModeSettings"]["blockSize"] = 900.0 / n - 6;
        json["advancedModeSettings"]["blockSpace"] = 6;
        Engine::SceneObject* holder = scene.CreateObject("ShapeTemplates", nullptr, true);
        holder->SetActive(false);
        settings = GamePlaySettingsLoader::Parse(json, Engine::AssetLoader::LoadJson("BlockShapes").Value(), holder).settings;
        game = GameScreenBuilder::Build(canvas, settings);
        game.gamePlayUI->StartGamePlay(GameMode::Advance);
    }
    ~Game() {
        dispatcher.reset();
        Engine::AudioOutput::SetCurrent(nullptr);
        Engine::Input::Clear();
    }
    Block* Cell(int r, int c) { return game.gamePlay->allRows[r][c].Get(); }
    void Put(int slot, const char* name) {
        for (const BlockShapeInfo& info : settings->advancedBlockShapesInfo)
            if (info.blockShape->Name() == name) game.tray->FillShapeInContainer(game.slots[slot], &info, 0);
        for (const BlockShapeInfo& info : settings->standardBlockShapesInfo)
            if (info.blockShape->Name() == name) game.tray->FillShapeInContainer(game.slots[slot], &info, 0);
    }
    void Pointer(Engine::PointerAction action, Engine::Vector3 world) {
        Engine::Input::QueuePointer(action, camera->WorldToScreenPoint(world));
    }
    void Frame() { scene.RunFrame(1.0 / 60.0); }
};

// Worst case of the fit test: every free cell stands alone (a checkerboard), so no shape of the tray fits in
// any orientation and every candidate is tried.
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
