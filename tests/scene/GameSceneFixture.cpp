/*
 * Builds the game inside the test process and drives it by script. Launch() sets the process-wide
 * clock, random seed, screen, sound output, preferences store and active scene, then lets the host
 * build the game into a new scene. Script text goes from Run() through RunSource(), which steps
 * that scene frame by frame and turns the printed lines into JSON answers, so a launch must come
 * first. Ask(), Put() and DragAndRelease() are built on Run(). TearDown() takes the scene apart
 * and lets go of the shared state, leaving the preferences store open for another launch.
 */
#include "tests/scene/GameSceneFixture.h"

#include <sstream>

#include "app/StartupAssets.h"
#include "engine/backend/headless/AutomationCommands.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/headless/TextLineSource.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ShapeContainer.h"
#include "src/profile/DailyRewardManager.h"
#include "src/profile/SessionManager.h"
#include "src/profile/StoredDateTime.h"

namespace Tilvane::Testing {

// A failed asset load is recorded as a test failure but does not stop the launch; only the host's
// refusal is returned. A bot run's line source is made before Build() and waits in `autoplay`
// until RunAutoplay() takes it.
std::string GameSceneFixture::Launch(std::optional<std::string> mode, int autoplayGames) {
    // A launch after another starts from nothing but the preferences: the old scene goes with the commands
    // and fields bound to it.
    host.reset();
    dispatcher.reset();
    // The dispatcher was built on a reference to this scene, so it has to be gone before the scene
    // is.
    scene.reset();
    commands = Engine::CommandRegistry();
    dump = Engine::DumpRegistry();
    std::string assets = App::StartupAssets::Load();
    EXPECT_EQ(assets, "");
    Engine::HeadlessBackend::UseSimulatedClock();
    // A set start time and a fixed seed let a test expect the same game on each run.
    Engine::Clock::Set(launchClock);
    Engine::Random::Seed(7);
    // Each launch puts the size back to portrait, so a test that wants another window must set it
    // after launching.
    Engine::Screen::SetSize(1080, 1920);
    Engine::AudioOutput::SetCurrent(&sounds);
    Engine::Input::Clear();

    OpenPrefs();

    scene = std::make_unique<Engine::Scene>();
    Engine::Scene::SetActive(scene.get());
    scene->CreateObject("Main Camera")->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
    dispatcher = std::make_unique<Engine::PointerDispatcher>(*scene);
    Engine::AutomationCommands::Register(commands, dump, *scene);
    host = std::make_unique<TilvaneGameHost>();
    if (autoplayGames > 0) autoplay = host->CreateAutoplay(autoplayGames, mode.value_or("Classic"));
    std::string refusal = host->Build(*scene, commands, dump, mode);
    Engine::AutomationCommands::AddClosingDumpFields(dump, *scene, sounds);
    return refusal;
}

// The store is opened once per fixture and only made current again on later calls, which is how
// values survive a relaunch. If opening fails, the test records the error and the current store
// becomes null.
void GameSceneFixture::OpenPrefs() {
    if (!prefs) {
        std::string prefsError;
        prefs = Engine::PreferencesStore::Open(data / "prefs.sqlite3", prefsError);
        EXPECT_TRUE(prefs) << prefsError;
    }
    Engine::PlayerPrefs::SetStore(prefs.get());
}

std::string GameSceneFixture::Relaunch(std::optional<std::string> mode, double secondsLater) {
    // The quit message has to reach the old scene while it still exists, because Launch() destroys
    // it.
    if (scene) scene->SendApplicationQuit();
    // Counted from the clock's present reading, not from the previous launch: with the clock at
    // 12:00:10 and 60 seconds asked for, the new game starts at 12:01:10.
    launchClock = Engine::Clock::Now().AddSeconds(secondsLater);
    return Launch(std::move(mode));
}

// The preferences are written before Launch(), so the store must be opened here first. The
// reward's collection date is taken from `launchClock`, so a test that moves the clock must do so
// before this call.
std::string GameSceneFixture::LaunchHome() {
    OpenPrefs();
    Engine::PlayerPrefs::SetInt(SessionManager::kCurrentSessionCount, 1);
    Engine::PlayerPrefs::SetInt(DailyRewardManager::kLastRewardDay, 1);
    StoredDateTime::Write(DailyRewardManager::kLastRewardCollectionDate, launchClock);
    Engine::PlayerPrefs::SetInt("consentVerified", 1);
    Engine::PlayerPrefs::SetInt("consentAllowed", 0);
    Engine::PlayerPrefs::SetInt("tutorialShown", 1);
    return Launch(std::nullopt);
}

std::vector<nlohmann::ordered_json> GameSceneFixture::RunSource(std::unique_ptr<Engine::LineSource> source) {
    std::ostringstream out;
    Engine::ScriptRunner runner(std::move(source), out, true);
    runner.Attach(commands, *scene);
    error.clear();
    for (bool running = true; running;) {
        switch (runner.Step()) {
            case Engine::ScriptRunner::Outcome::RunFrame:
                // The clock moves first, so that code run by the frame already reads the new time;
                // both advance by the same step.
                Engine::Clock::AdvanceSimulated(Engine::HeadlessBackend::FrameStep);
                scene->RunFrame(Engine::HeadlessBackend::FrameStep);
                break;
            // Any outcome but a frame request ends the loop, whether the script finished or
            // failed; a failure shows in `error`.
            default:
                running = false;
        }
    }
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Each output line must be a whole JSON value, since parse() throws on anything else. With
        // several error lines the last one is kept.
        Json answer = Json::parse(line);
        if (answer.contains("error"))
            error = answer["error"];
        else
            answers.push_back(std::move(answer));
    }
    return answers;
}

std::vector<nlohmann::ordered_json> GameSceneFixture::Run(const std::string& script) {
    return RunSource(std::make_unique<Engine::TextLineSource>(script));
}

// The source is moved out, so one launch gives one bot run.
std::vector<nlohmann::ordered_json> GameSceneFixture::RunAutoplay() { return RunSource(std::move(autoplay)); }

nlohmann::ordered_json GameSceneFixture::Ask(const std::string& line) {
    std::vector<Json> answers = Run(line + "\n");
    EXPECT_EQ(error, "") << line;
    // A command that printed no answer gives a null JSON value, and of several answers the last is
    // returned.
    return answers.empty() ? Json() : answers.back();
}

// A failed check here leaves only this helper, not the calling test, while a slot outside the tray
// throws from at(). The closing Run() also clears any `error` left by an earlier script.
void GameSceneFixture::Put(int slot, const std::string& shapeName, float rotation) {
    BlockShapesController* tray = GameView::Tray();
    ASSERT_TRUE(tray);
    ShapeContainer* container = tray->allShapeContainers.at(static_cast<size_t>(slot)).Get();
    container->Reset();
    for (const BlockShapeInfo& info : GameView::Controller()->GetStandardBlockShapesInfo())
        if (info.blockShape && info.blockShape->Name() == shapeName) {
            // The tag is written on the template's own component, before the container is filled
            // from that template's info.
            if (auto* shape = info.blockShape->GetComponent<BlockShape>())
                shape->spriteTag = info.blockSpriteTag;
            tray->FillShapeInContainer(container, &info, rotation);
            Run("wait 1\n");
            return;
        }
    FAIL() << "no standard shape " << shapeName;
}

// Places the block directly on the cell with no drag, so a test can prepare a nearly full row and
// leave the completing move to a real drop.
void GameSceneFixture::Fill(int row, int column, const std::string& tag) {
    Block* cell = GameView::Cell(row, column);
    ASSERT_TRUE(cell) << row << "," << column;
    cell->PlaceBlock(tag);
}

void GameSceneFixture::DragAndRelease(int slot, int row, int column) {
    const Json held =
        Ask("drag " + std::to_string(slot) + " " + std::to_string(row) + " " + std::to_string(column) + " hold");
    ASSERT_TRUE(held.contains("pointer")) << held.dump();
    // Released at the very point the held drag reported, with no wait added, so the caller sees
    // the first moments after the drop.
    Run("up " + std::to_string(held["pointer"][0].get<double>()) + " " +
        std::to_string(held["pointer"][1].get<double>()) + "\n");
}

// Tests may call this themselves between launches, and the framework calls it again at the end, so
// each step must also work when everything is already released.
void GameSceneFixture::TearDown() {
    host.reset();
    dispatcher.reset();
    scene.reset();
    Engine::Scene::SetActive(nullptr);
    Engine::PlayerPrefs::SetStore(nullptr);
    // `sounds` is a member of the fixture, so the global pointer must not outlive it; an output
    // that someone else installed is left in place.
    if (Engine::AudioOutput::Current() == &sounds) Engine::AudioOutput::SetCurrent(nullptr);
    GamePlaySettingsLoader::ResetShared();
    Engine::Input::Clear();
    Engine::Clock::SetFollowsRealClock(true);
    // The commands and fields of this launch hold references into its scene.
    commands = Engine::CommandRegistry();
    dump = Engine::DumpRegistry();
}

}  // namespace Tilvane::Testing
