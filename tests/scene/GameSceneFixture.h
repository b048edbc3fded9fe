#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/DumpRegistry.h"
#include "engine/backend/headless/LineSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/PointerDispatcher.h"
#include "src/automation/TilvaneGameHost.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Tilvane::Testing {

/// The game as a launch builds it, in the test's process: the shipped assets, a scene with the main camera
/// and the pointer dispatcher, the engine's automation commands and dump fields, and the game's host — plus a
/// script runner on the fixed 1/60 s step with the simulated clock, so a test speaks the automation language.
class GameSceneFixture : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    /// Builds the game and enters `mode` as `--mode` does (none: the home screen, as a player's launch
    /// opens); `autoplay` makes it a bot run of that many games instead. Returns the host's refusal, if any.
    std::string Launch(std::optional<std::string> mode = "Classic", int autoplayGames = 0);
    /// The home screen as a returning player opens it, with nothing asked at launch: today's daily reward
    /// collected, the data consent decided and the tutorial done.
    std::string LaunchHome();
    /// Quits the running game as a player's leaving does and launches it again `secondsLater` (by the
    /// clock) on the same preferences, into `mode` or the home screen.
    std::string Relaunch(std::optional<std::string> mode, double secondsLater);
    /// The local date-time each launch starts at; a test may move it before launching again.
    Engine::DateTime launchClock{2024, 5, 1, 12, 0, 0};

    /// Runs the script's lines to their end; returns the answers. `error` receives an error line's text.
    std::vector<Json> Run(const std::string& script);
    /// The answer lines of the bot run started by Launch().
    std::vector<Json> RunAutoplay();
    /// The answer lines of the commands `source` gives.
    std::vector<Json> RunSource(std::unique_ptr<Engine::LineSource> source);
    /// The answer of one command that answers.
    Json Ask(const std::string& line);
    Json Dump() { return Ask("dump"); }

    /// Puts a new shape of the named standard template, turned `rotation` degrees, in tray slot `slot`
    /// (in place of the one there) and lets it slide in.
    void Put(int slot, const std::string& shapeName, float rotation = 0);
    /// Fills board cells as placed pieces would; "" leaves a cell alone.
    void Fill(int row, int column, const std::string& tag = "Blue");
    /// Drags the shape of `slot` over board cell (row, column) as `drag SLOT ROW COL hold` does and lets go
    /// there at once, without waiting for the move to settle, so a test can watch what the release starts.
    void DragAndRelease(int slot, int row, int column);

    /// The error of the last Run(), or "" when every command succeeded.
    std::string error;

    void TearDown() override;
    /// Opens the test's preferences store (once) and makes it the game's.
    void OpenPrefs();

    /// The real preferences store, on a folder of this test; it outlives relaunches within the test.
    EngineTests::TempFolder data;
    std::unique_ptr<Engine::PreferencesStore> prefs;
    Engine::RecordingAudioOutput sounds;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::PointerDispatcher> dispatcher;
    Engine::CommandRegistry commands;
    Engine::DumpRegistry dump;
    std::unique_ptr<TilvaneGameHost> host;
    std::unique_ptr<Engine::LineSource> autoplay;
};

}  // namespace Tilvane::Testing
