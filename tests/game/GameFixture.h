#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatcher.h"
#include "src/game/GamePlaySettings.h"
#include "src/game/GameScreenBuilder.h"

namespace Tilvane {
class Block;
class BlockShape;
}  // namespace Tilvane

namespace Tilvane::Testing {

using Json = nlohmann::ordered_json;

/// The shipped settings and shape files as parsed documents, for tests to change before use.
Json ShippedSettings();
Json ShippedShapes();

/// A scene laid out as the game's (camera, canvas at 1080 × 1920, pointer dispatcher) holding the game
/// screen of GameScreenBuilder, with stand-in sprites and sounds, a sound recorder and a fixed random seed.
class GameFixture {
public:
    /// `edit` changes the shipped settings before they are parsed.
    explicit GameFixture(const std::function<void(Json&)>& edit = {}, int slotCount = 3);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    void Frame() { scene.RunFrame(1.0 / 60.0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Runs frames until `seconds` of game time have passed.
    void Run(double seconds);

    Block* Cell(int row, int column) const;
    BlockShape* Held(int slot) const;
    /// Fills a cell as a placed piece would.
    void Fill(int row, int column, const std::string& tag = "Blue");
    /// Fills every cell of the board except those listed (as row/column pairs).
    void FillAllBut(const std::vector<std::pair<int, int>>& free);
    /// Replaces the shape of a slot with a new one of the named template at `rotation` degrees.
    BlockShape* Put(int slot, const std::string& templateName, float rotation = 0);
    /// Rows of the board: '#' filled, '.' free, 'B' bomb.
    std::vector<std::string> Board() const;

    /// Screen pixels of a world point, and pointer events at a world point.
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const;
    void Pointer(Engine::PointerAction action, Engine::Vector3 world);
    /// Presses the shape of `slot` at its centre, drags it in several moves until its first active cell is over
    /// board cell (row, column) and releases there; runs a frame after each event.
    void DragShape(int slot, int row, int column);
    /// The same, but the target is a world point for the first active cell.
    void DragShapeToWorld(int slot, Engine::Vector3 firstCellTarget);
    /// Names of the sounds played since the last call.
    std::vector<std::string> Sounds();

    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::SceneObject* canvasObject = nullptr;
    std::unique_ptr<Engine::PointerDispatcher> dispatcher;
    Engine::RecordingAudioOutput audio;
    std::shared_ptr<GamePlaySettings> settings;
    GameScreenBuilder::GameScreen game;
};

}  // namespace Tilvane::Testing
