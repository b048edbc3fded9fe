/*
 * Builds the game screen in a bare scene and drives it frame by frame with queued pointer events.
 * The constructor sets up the process-wide state first (screen size, input, random seed, asset
 * libraries, audio output), then the scene, and last parses the settings and builds the screen
 * from them. Board helpers read or fill the cells of gamePlay->allRows directly, while the drag
 * helpers go through the dispatcher as a real finger would. The destructor resets the shared
 * input, audio and settings state, which would otherwise carry over into the next test.
 */
#include "tests/game/GameFixture.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InputManager.h"
#include "src/game/ShapeContainer.h"
#include "src/themes/ThemeManager.h"

namespace Tilvane::Testing {

namespace {

void AddStandInAssets() {
    for (const char* name : {"block_orange", "block_yellow", "block_red", "block_purple", "block_blue", "block_cyan",
                             "block_green", "cell_empty", "cell_highlight", "bomb", "bomb_ring", "white"}) {
        // The libraries outlive a fixture, so names added by an earlier one, or already loaded,
        // are left as they are.
        if (Engine::SpriteLibrary::Find(name)) continue;
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = name;
        sprite->width = sprite->height = 1;
        sprite->pixels = {0xffffffffu};
        Engine::SpriteLibrary::Add(sprite);
    }
    for (const char* name : {"shape_pick", "shape_place", "shape_reset", "line_break_1", "line_break_2", "line_break_3",
                             "line_break_4", "button_click"})
        if (!Engine::AudioLibrary::Find(name)) Engine::AudioLibrary::Add(Engine::AudioClip{name, nullptr});
}

// A failed load is recorded without stopping the test, and the caller gets an empty object to go
// on with.
Json Load(const char* name) {
    auto loaded = Engine::AssetLoader::LoadJson(name);
    EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.Error().Message());
    return loaded.Ok() ? loaded.Value() : Json::object();
}

}  // namespace

Json ShippedSettings() { return Load("GamePlaySettings"); }
Json ShippedShapes() { return Load("BlockShapes"); }

GameFixture::GameFixture(const std::function<void(Json&)>& edit, int slotCount) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::Input::Clear();
    Engine::Random::Seed(7);
    AddStandInAssets();
    Engine::AudioOutput::SetCurrent(&audio);
    InputManager::isTouchAvailable = true;
    // Shared settings hold templates that belong to a scene, so a copy left from an earlier scene
    // must not be reused.
    GamePlaySettingsLoader::ResetShared();

    camera = scene.CreateObject("Main Camera")->AddComponent<Engine::Camera>();
    canvasObject = scene.CreateObject("Canvas", nullptr, true);
    canvasObject->AddComponent<Engine::CanvasScaler>();
    canvas = canvasObject->AddComponent<Engine::Canvas>();
    dispatcher = std::make_unique<Engine::PointerDispatcher>(scene);

    Json json = ShippedSettings();
    if (edit) edit(json);
    Engine::SceneObject* holder = scene.CreateObject("ShapeTemplates", nullptr, true);
    // Switched off before parsing, so the templates created beneath it are never active in the
    // hierarchy.
    holder->SetActive(false);
    GamePlaySettingsLoader::Result parsed = GamePlaySettingsLoader::Parse(json, ShippedShapes(), holder);
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    settings = parsed.settings;
    game = GameScreenBuilder::Build(canvasObject, settings, slotCount);
    canvas->Refresh();
}

GameFixture::~GameFixture() {
    // The dispatcher was built over the scene, so it goes while the scene still exists.
    dispatcher.reset();
    Engine::Input::Clear();
    // The output points at this fixture's own recorder and would dangle once the fixture is gone.
    Engine::AudioOutput::SetCurrent(nullptr);
    InputManager::isTouchAvailable = true;
    GamePlaySettingsLoader::ResetShared();
}

void GameFixture::Run(double seconds) {
    // Frame times are sums of 1/60 and may end a hair below the target. The 1e-9 of slack keeps
    // that rounding from costing an extra frame, so Run(0.5) takes 30 frames and not 31.
    const double end = scene.Clock().Time() + seconds - 1e-9;
    while (scene.Clock().Time() < end) Frame();
}

Block* GameFixture::Cell(int row, int column) const {
    // An index outside the board throws from at() instead of reading past the rows.
    return game.gamePlay->allRows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column)).Get();
}

BlockShape* GameFixture::Held(int slot) const { return game.slots.at(static_cast<size_t>(slot))->HeldShape(); }

void GameFixture::Fill(int row, int column, const std::string& tag) { Cell(row, column)->PlaceBlock(tag); }

// Listed cells are skipped, not emptied: one that is already filled stays filled.
void GameFixture::FillAllBut(const std::vector<std::pair<int, int>>& free) {
    const int n = game.gamePlay->BoardSize();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            bool keep = false;
            for (auto& f : free) keep = keep || (f.first == r && f.second == c);
            if (!keep) Fill(r, c);
        }
}

// The slot is reset before the search, so an unknown name still clears it, records a failure and
// returns null. The standard list is searched first and wins if both lists hold the name.
BlockShape* GameFixture::Put(int slot, const std::string& templateName, float rotation) {
    ShapeContainer* container = game.slots.at(static_cast<size_t>(slot));
    container->Reset();
    for (auto* list : {&settings->standardBlockShapesInfo, &settings->advancedBlockShapesInfo})
        for (const BlockShapeInfo& info : *list)
            if (info.blockShape && info.blockShape->Name() == templateName) {
                game.tray->FillShapeInContainer(container, &info, rotation);
                return container->HeldShape();
            }
    ADD_FAILURE() << "no template " << templateName;
    return nullptr;
}

std::vector<std::string> GameFixture::Board() const {
    std::vector<std::string> rows;
    for (auto& row : game.gamePlay->allRows) {
        std::string text;
        // The bomb test comes first, so a bomb shows as 'B' whatever its isAvailable says.
        for (auto& cell : row) text += cell->isBomb ? 'B' : (cell->isAvailable ? '.' : '#');
        rows.push_back(text);
    }
    return rows;
}

Engine::Vector2 GameFixture::ScreenOf(Engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }

// Only queues the event; the game takes it when a later frame runs.
void GameFixture::Pointer(Engine::PointerAction action, Engine::Vector3 world) {
    Engine::Input::QueuePointer(action, ScreenOf(world));
}

void GameFixture::DragShape(int slot, int row, int column) {
    DragShapeToWorld(slot, Cell(row, column)->GetTransform()->Position());
}

// Works in two stages, because the lifted shape sits away from the finger. It first lifts the
// shape and measures that distance, then moves the finger to the point that brings the first
// active cell onto the target. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void GameFixture::DragShapeToWorld(int slot, Engine::Vector3 target) {
    BlockShape* shape = Held(slot);
    ASSERT_NE(shape, nullptr) << "slot " << slot << " is empty";
    // Tells whether the shape still exists after the frames below, which the raw pointer cannot.
    Engine::Ref<BlockShape> held(shape);
    Engine::Vector3 start = shape->GetTransform()->Position();
    Pointer(Engine::PointerAction::Down, start);
    Frame();
    // A first move past the drag threshold lifts the shape to full size above the finger.
    Engine::Vector3 finger = start + Engine::Vector3{0, 0.3f, 0};
    Pointer(Engine::PointerAction::Move, finger);
    Frame();
    // The lift's tweens last 0.05 s; once they are done the shape follows the finger exactly.
    Frames(4);
    // A tiny move gives the shape one more drag event after the tweens, so the offset is measured
    // from its settled position.
    Pointer(Engine::PointerAction::Move, finger + Engine::Vector3{0.0001f, 0, 0});
    Frame();
    ASSERT_TRUE(held) << "the shape went away during the drag";
    ASSERT_FALSE(shape->activeBlocks.empty());
    // Where the first cell sits relative to the finger, at full size.
    Engine::Vector3 offset = shape->activeBlocks[0]->Position() - finger;
    // If the cell sits 1.2 above the finger and the target is at height 2, the finger has to stop
    // at 0.8.
    Engine::Vector3 end = target - offset;
    // Quarter steps: the fourth has a factor of 1 and lands on the end point itself.
    for (int step = 1; step <= 4; ++step) {
        Pointer(Engine::PointerAction::Move, Engine::Vector3::Lerp(finger, end, static_cast<float>(step) / 4.0f));
        Frame();
    }
    // A second event at the final spot, as a finger that comes to rest gives.
    Pointer(Engine::PointerAction::Move, end + Engine::Vector3{0.0001f, 0, 0});
    Frame();
    Pointer(Engine::PointerAction::Up, end + Engine::Vector3{0.0001f, 0, 0});
    Frame();
}

std::vector<std::string> GameFixture::Sounds() {
    std::vector<std::string> names;
    for (auto& played : audio.Take()) names.push_back(played.name);
    return names;
}

}  // namespace Tilvane::Testing
