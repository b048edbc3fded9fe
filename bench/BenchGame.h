/*
 * Builds a playable board without a window, so that a benchmark can fill cells, swap tray shapes,
 * queue pointer events and step frames by hand. The constructor sets the process-wide state first
 * (screen size, random seed, audio output, sprites), then the scene, then the settings, and starts
 * play last. Because that state is shared, two of these should not be alive at once.
 */
#pragma once
// A game screen built in a headless scene for the benchmarks: the Advance mode on a board of n cells.
#include <memory>
#include <string>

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

namespace Bench {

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
        // Block and gap together take 900 / n, so the board spans the same 900 units at every
        // size: n = 10 gives blocks of 84 and n = 12 blocks of 69, each with a gap of 6.
        json["advancedModeSettings"]["blockSize"] = 900.0 / n - 6;
        json["advancedModeSettings"]["blockSpace"] = 6;
        Engine::SceneObject* holder = scene.CreateObject("ShapeTemplates", nullptr, true);
        holder->SetActive(false);
        settings = GamePlaySettingsLoader::Parse(json, Engine::AssetLoader::LoadJson("BlockShapes").Value(), holder).settings;
        game = GameScreenBuilder::Build(canvas, settings);
        game.gamePlayUI->StartGamePlay(GameMode::Advance);
    }
    ~Game() {
        // The dispatcher was built on the scene, so it goes first; the global audio pointer must
        // be cleared before the member it points to is destroyed.
        dispatcher.reset();
        Engine::AudioOutput::SetCurrent(nullptr);
        Engine::Input::Clear();
    }
    Block* Cell(int r, int c) { return game.gamePlay->allRows[r][c].Get(); }
    /// A new shape of the named template in the slot, in place of the one there.
    void Put(int slot, const std::string& name, float rotation = 0) {
        game.slots[slot]->Reset();
        // The advanced list is searched first and wins when both hold the name. An unknown name
        // leaves the slot as the reset left it.
        for (auto* list : {&settings->advancedBlockShapesInfo, &settings->standardBlockShapesInfo})
            for (const BlockShapeInfo& info : *list)
                if (info.blockShape->Name() == name)
                    return game.tray->FillShapeInContainer(game.slots[slot], &info, rotation);
    }
    // Only queues the event, with the world position turned into screen coordinates; run a frame
    // afterwards.
    void Pointer(Engine::PointerAction action, Engine::Vector3 world) {
        Engine::Input::QueuePointer(action, camera->WorldToScreenPoint(world));
    }
    // A fixed step, so 30 calls are half a second of game time however long they take.
    void Frame() { scene.RunFrame(1.0 / 60.0); }
};

}  // namespace Bench
