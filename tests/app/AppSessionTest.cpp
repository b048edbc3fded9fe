#include <gtest/gtest.h>

#include "app/AppSession.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Camera.h"
#include "tests/engine/prefs/TempFolder.h"

namespace App {
namespace {

// Writes to the preferences on quit and while it is destroyed, as the game's managers do.
class SavesOnTheWayOut : public Engine::Component {
public:
    void OnApplicationQuit() override {
        Engine::PlayerPrefs::SetInt("quits", Engine::PlayerPrefs::GetInt("quits") + 1);
    }
    void OnDestroy() override { Engine::PlayerPrefs::SetString("lastWords", "bye"); }
};

class AppSessionTest : public ::testing::Test {
protected:
    Engine::RecordingAudioOutput sounds_;
};

class TestHost : public GameHost {
public:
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
    TestHost* seen = host.get();
    std::string error;
    auto session =
        AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3", std::move(host), sounds_, error);
    ASSERT_TRUE(session) << error;
    EXPECT_TRUE(seen->sawCamera);
    EXPECT_TRUE(seen->sawBaseCommands);
    EXPECT_EQ(session->Commands().Execute(Engine::ScriptCommand("drag", {"0", "1", "2"})).AnswerJson(),
              nlohmann::ordered_json({{"dragged", true}}));
    EXPECT_EQ(session->Dump().Fields(),
              (std::vector<std::string>{"time", "score", "buttons", "sounds", "haptics", "errors"}))
        << "the engine's closing fields come after the game's";
}

TEST_F(AppSessionTest, QuitGoesOutOnceAndTheStoreOutlivesTheScene) {
    EngineTests::TempFolder folder;
    std::string error;
    {
        auto session = AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3",
                                          std::make_unique<TestHost>(), sounds_, error);
        ASSERT_TRUE(session) << error;
        session->Scene().RunFrame(1.0 / 60.0);
        session->Quit();
        session->Quit();
    }
    EXPECT_EQ(Engine::PlayerPrefs::Store(), nullptr) << "the closed store is detached";
    auto reopened = AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3",
                                       std::make_unique<TestHost>(), sounds_, error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("quits"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("lastWords"), "bye") << "written while the scene was torn down";
}

TEST_F(AppSessionTest, AGameThatRefusesTheLaunchGivesNoSession) {
    EngineTests::TempFolder folder;
    auto host = std::make_unique<TestHost>();
    host->refusal = "no such board";
    std::string error;
    EXPECT_FALSE(
        AppSession::Launch(LaunchOptions{}, folder / "prefs.sqlite3", std::move(host), sounds_, error));
    EXPECT_EQ(error, "no such board");
    EXPECT_EQ(Engine::PlayerPrefs::Store(), nullptr);
    EXPECT_EQ(Engine::Scene::Active(), nullptr);
}

}  // namespace
}  // namespace App
