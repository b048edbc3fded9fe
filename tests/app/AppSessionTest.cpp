#include <fcntl.h>
#include <gtest/gtest.h>

#include "app/AppSession.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Camera.h"
#include "tests/engine/prefs/ChildProcess.h"
#include "tests/engine/prefs/TempFolder.h"

namespace App {
namespace {

// Writes to the preferences on quit and while it is destroyed, as the game's managers do.
class SavesOnTheWayOut : public Engine::Component {
public:
    // Counts instead of setting a flag, so a quit sent out twice would leave 2 in the store.
    void OnApplicationQuit() override {
        Engine::PlayerPrefs::SetInt("quits", Engine::PlayerPrefs::GetInt("quits") + 1);
    }
    // This value reaches the file only if the store is still attached while the scene is being
    // destroyed.
    void OnDestroy() override { Engine::PlayerPrefs::SetString("lastWords", "bye"); }
};

class AppSessionTest : public ::testing::Test {
protected:
    // Handed to Launch by reference. As a fixture member it outlives the sessions, which are
    // locals of the test bodies.
    Engine::RecordingAudioOutput sounds_;
};

// Notes on entry to Build what the engine has already set up, then adds one object, one command
// and one dump field of its own.
class TestHost : public GameHost {
public:
    // Returned from Build: empty accepts the launch, and other text refuses it and becomes the
    // error the caller sees.
    std::string refusal;
    bool sawCamera = false;
    bool sawBaseCommands = false;
    std::vector<std::string> ModeNames() const override { return {"Classic"}; }
    std::string Build(GameLaunch& launch) override {
        sawCamera =
            Engine::Camera::Main() && Engine::Camera::Main()->GetSceneObject()->Name() == "Main Camera";
        sawBaseCommands = launch.commands.Contains("tap") && launch.dump.Contains("time");
        launch.scene.CreateObject("Managers")->AddComponent<SavesOnTheWayOut>();
        launch.commands.Register("drag", "SLOT ROW COL", [](const Engine::ScriptCommand&) {
            return Engine::CommandResult::Answer({{"dragged", true}});
        });
        launch.dump.Add("score", [] { return nlohmann::ordered_json(42); });
        return refusal;
    }
};

TEST_F(AppSessionTest, TheGameBuildsIntoTheSceneAndExtendsCommandsAndDump) {
    EngineTests::TempFolder folder;
    auto host = std::make_unique<TestHost>();
    // The host is moved into the session, so this plain pointer is the only way left to look at
    // it. It is valid only as long as the session owns the host.
    TestHost* seen = host.get();
    std::string error;
    auto session =
        AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3", std::move(host), sounds_, error);
    ASSERT_TRUE(session) << error;
    EXPECT_TRUE(seen->sawCamera);
    EXPECT_TRUE(seen->sawBaseCommands);
    EXPECT_EQ(session->Commands().Execute(Engine::ScriptCommand("drag", {"0", "1", "2"})).AnswerJson(),
              nlohmann::ordered_json({{"dragged", true}}));
    // The order is part of the check: time stands before the field the game added, and buttons to
    // errors follow it.
    EXPECT_EQ(session->Dump().Fields(),
              (std::vector<std::string>{"time", "score", "buttons", "sounds", "haptics", "errors"}))
        << "the engine's closing fields come after the game's";
}

TEST_F(AppSessionTest, QuitGoesOutOnceAndTheStoreOutlivesTheScene) {
    EngineTests::TempFolder folder;
    std::string error;
    {
        // The inner block destroys the session before the same file is opened again below.
        auto session = AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3",
                                          std::make_unique<TestHost>(), sounds_, error);
        ASSERT_TRUE(session) << error;
        session->Scene().RunFrame(1.0 / 60.0);
        session->Quit();
        // The second call must not reach the components again, or quits would read 2 after the
        // reopening.
        session->Quit();
    }
    EXPECT_EQ(Engine::PlayerPrefs::Store(), nullptr) << "the closed store is detached";
    auto reopened = AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3",
                                       std::make_unique<TestHost>(), sounds_, error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("quits"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("lastWords"), "bye") << "written while the scene was torn down";
}

// Saves a bigger value every frame, as a game saves its progress after each move.
class SavesEveryFrame : public Engine::Component {
public:
    // Compared with the number of frames run, to show that failing writes do not stop the updates.
    int frames = 0;
    void Update(float) override {
        ++frames;
        // The value grows by 4096 bytes a frame, so at frame 16 it alone is 65536 bytes, as large
        // as the file limit set in the test below.
        Engine::PlayerPrefs::SetString("savedGame", std::string(static_cast<size_t>(frames) * 4096, 'g'));
    }
};

class SavingHost : public GameHost {
public:
    // Points into the scene, so it may be read only while the session is alive.
    SavesEveryFrame* saver = nullptr;
    std::vector<std::string> ModeNames() const override { return {"Classic"}; }
    std::string Build(GameLaunch& launch) override {
        saver = launch.scene.CreateObject("Saver")->AddComponent<SavesEveryFrame>();
        return {};
    }
};

TEST_F(AppSessionTest, WritesThatFailDuringPlayAreReportedOnceAndTheGameGoesOn) {
    EngineTests::TempFolder folder;
    const auto errors = folder / "stderr.txt";
    // The file-size limit and the redirected standard error hold for a whole process, so they are
    // confined to a child. Its exit code names the step that failed, from 10 for the redirection
    // to 13 for a wrong frame count.
    const int code = EngineTests::RunInChild([&] {
        const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) return 10;
        auto host = std::make_unique<SavingHost>();
        SavingHost* seen = host.get();
        std::string error;
        auto session =
            AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3", std::move(host), sounds_, error);
        if (!session) return 11;
        // The disk fills up after a few saves.
        if (!EngineTests::LimitFileSize(64 * 1024)) return 12;
        for (int i = 0; i < 60; ++i) session->Scene().RunFrame(1.0 / 60.0);
        return seen->saver->frames == 60 ? 0 : 13;
    });
    ASSERT_EQ(code, 0);
    const std::string report = EngineTests::ReadFile(errors);
    // Writes fail from frame 16 at the latest up to frame 60, yet a single line end means a single
    // report.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    // rfind with position 0 matches only at the start of the text, so this checks how the report
    // begins.
    EXPECT_EQ(
        report.rfind("tilvane: could not write key 'savedGame' to " + (folder / "prefs.sqlite3").string(), 0),
        0u)
        << report;
    EXPECT_NE(report.find("the game goes on"), std::string::npos) << report;
}

TEST_F(AppSessionTest, AGameThatRefusesTheLaunchGivesNoSession) {
    EngineTests::TempFolder folder;
    auto host = std::make_unique<TestHost>();
    host->refusal = "no such board";
    std::string error;
    EXPECT_FALSE(
        AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3", std::move(host), sounds_, error));
    EXPECT_EQ(error, "no such board");
    // A refusal comes after the store was opened and the scene built, so both must be gone again
    // before Launch returns.
    EXPECT_EQ(Engine::PlayerPrefs::Store(), nullptr);
    EXPECT_EQ(Engine::Scene::Active(), nullptr);
}

}  // namespace
}  // namespace App
