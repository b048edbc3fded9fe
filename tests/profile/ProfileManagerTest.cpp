/*
 * Checks the player's stored flags and best scores, the parsing of review session lists, and the
 * loading of the settings asset these depend on. Profile tests write preferences, run Initialise
 * and compare the resulting flags with the events heard. Flags are stored inverted: 1 means off,
 * while 0 or an absent key means on. Loader tests feed JSON directly or swap the asset folder, and
 * compare the error text. Settings and asset root are shared by the whole process, so a test that
 * replaces them puts them back or clears them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/StartupAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Camera.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/profile/AppSettingsLoader.h"
#include "src/profile/ProfileManager.h"
#include "src/scene/TilvaneScene.h"
#include "tests/profile/TempPrefs.h"

namespace Tilvane {
namespace {

using Engine::PlayerPrefs;

class ProfileManagerTest : public ::testing::Test {
protected:
    // Assigns the settings before Initialise runs, so the profile uses these and not the shared
    // ones. Initialise is left to the caller, which can first store preferences or subscribe.
    ProfileManager* Make(AppSettings settings = {}) {
        auto* p = scene.CreateObject("Profile")->AddComponent<ProfileManager>();
        p->appSettings = std::make_shared<AppSettings>(std::move(settings));
        return p;
    }
    /// Counts the events raised while it lives: off events by flag.
    struct Listener {
        // Declared before the subscriptions, so it is destroyed after them and no handler can
        // write to a dead list. The handlers capture this, so a Listener must stay where it was
        // created.
        std::vector<std::string> heard;
        Engine::Subscription s = ProfileManager::OnSoundStatusChangedEvent.Subscribe(
            [this](bool on) { heard.push_back(std::string("sound ") + (on ? "on" : "off")); });
        Engine::Subscription m = ProfileManager::OnMusicStatusChangedEvent.Subscribe(
            [this](bool on) { heard.push_back(std::string("music ") + (on ? "on" : "off")); });
        Engine::Subscription v = ProfileManager::OnVibrationStatusChangedEvent.Subscribe(
            [this](bool on) { heard.push_back(std::string("vibration ") + (on ? "on" : "off")); });
        Engine::Subscription n = ProfileManager::OnNotificationStatusChangedEvent.Subscribe(
            [this](bool on) { heard.push_back(std::string("notification ") + (on ? "on" : "off")); });
    };

    Testing::TempPrefs prefs;
    Engine::Scene scene;
};

TEST_F(ProfileManagerTest, ANewInstallHasEveryFlagOnAndRaisesNothing) {
    Listener listener;
    ProfileManager* p = Make();
    p->Initialise();
    EXPECT_TRUE(p->IsSoundEnabled());
    EXPECT_TRUE(p->IsMusicEnabled());
    EXPECT_TRUE(p->IsVibrationEnabled());
    EXPECT_TRUE(p->IsNotificationEnabled());
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(prefs.Store().All().empty()) << "reading writes nothing";
}

// The keys are written in a different order from the one announced, which shows that the order of
// events comes from Initialise and not from the store. Music is stored as 0, so it stays on and
// raises nothing: only flags that are off are announced.
TEST_F(ProfileManagerTest, StoredOnesTurnFlagsOffAndAnnounceThemInOrder) {
    PlayerPrefs::SetInt("isSoundEnabled", 1);
    PlayerPrefs::SetInt("isNotificationEnabled", 1);
    PlayerPrefs::SetInt("isMusicEnabled", 0);
    PlayerPrefs::SetInt("isVibrationEnabled", 1);
    Listener listener;
    ProfileManager* p = Make();
    p->Initialise();
    EXPECT_FALSE(p->IsSoundEnabled());
    EXPECT_TRUE(p->IsMusicEnabled());
    EXPECT_FALSE(p->IsVibrationEnabled());
    EXPECT_FALSE(p->IsNotificationEnabled());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"sound off", "vibration off", "notification off"}));

    // A second run (the start after an early use) reads and announces again.
    p->Initialise();
    // Three flags are off, so two runs give 3 + 3 = 6 events.
    EXPECT_EQ(listener.heard.size(), 6u);
}

TEST_F(ProfileManagerTest, TogglesStoreTheInvertedSenseAndAnnounceTheNewValue) {
    Listener listener;
    ProfileManager* p = Make();
    p->Initialise();
    p->ToggleSoundStatus();
    EXPECT_FALSE(p->IsSoundEnabled());
    // The default of -1 tells a missing key apart from a stored 0 or 1, so this also proves that
    // the toggle wrote something.
    EXPECT_EQ(PlayerPrefs::GetInt("isSoundEnabled", -1), 1);
    p->ToggleSoundStatus();
    EXPECT_EQ(PlayerPrefs::GetInt("isSoundEnabled", -1), 0);
    p->ToggleMusicStatus();
    p->TogglVibrationStatus();
    p->ToggleNotificationStatus();
    EXPECT_EQ(PlayerPrefs::GetInt("isMusicEnabled", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isVibrationEnabled", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isNotificationEnabled", -1), 1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"sound off", "sound on", "music off", "vibration off",
                                                        "notification off"}));

    // What a toggle stored is what the next launch reads.
    ProfileManager* next = Make();
    // Sound was toggled twice and is stored as 0, so it reads as on. Music was toggled once and is
    // stored as 1, so it reads as off.
    next->Initialise();
    EXPECT_TRUE(next->IsSoundEnabled());
    EXPECT_FALSE(next->IsMusicEnabled());
}

TEST_F(ProfileManagerTest, VibrationsSwitchedOffInTheSettingsForceTheFlagOffSilentlyAndStoreNothing) {
    AppSettings settings;
    settings.enableVibrations = false;
    Listener listener;
    ProfileManager* p = Make(settings);
    // The settings outrank the stored flag. No event is raised and no key written, so the player's
    // own choice is not overwritten by the setting.
    p->Initialise();
    EXPECT_FALSE(p->IsVibrationEnabled());
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("isVibrationEnabled"));
}

TEST_F(ProfileManagerTest, ReviewListsAreParsedOnlyWhenTheirPopupIsOn) {
    AppSettings settings;
    settings.reviewPopupAppLaunchCount = "3, 10,25";
    settings.reviewPopupGameOverCount = "2,5";
    settings.showReviewPopupOnGameOver = false;
    // Created without Make, so appSettings is unset and Initialise has to fetch the shared
    // settings. They must therefore be shared before it runs.
    ProfileManager* p = scene.CreateObject("Profile")->AddComponent<ProfileManager>();
    AppSettingsLoader::SetShared(std::make_shared<AppSettings>(settings));
    p->Initialise();
    AppSettingsLoader::SetShared(nullptr);
    EXPECT_EQ(p->appLaunchReviewSessions, (std::vector<int>{3, 10, 25}));
    // The text "2,5" is valid, so the list is empty only because the game over popup is off.
    EXPECT_TRUE(p->gameOverReviewSessions.empty());
}

// Pieces are split at commas and judged one by one, so a bad piece costs only itself. Spaces
// around a number and a single sign are accepted; empty pieces, trailing letters and double signs
// are not. In the last case 2147483647 is the largest 32-bit int and is kept, while 2147483648
// would overflow and is dropped.
TEST_F(ProfileManagerTest, SessionListsSkipPiecesThatAreNotNumbers) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    for (const Case& c : std::vector<Case>{{"3, 10,25", {3, 10, 25}},
                                           {"", {}},
                                           {"4,15,", {4, 15}},
                                           {",,7", {7}},
                                           {" -2 , +7 ", {-2, 7}},
                                           {"five,5,5x,+-5", {5}},
                                           {"2147483647,2147483648", {2147483647}}})
        EXPECT_EQ(ProfileManager::ParseSessionList(c.text), c.numbers) << '"' << c.text << '"';
}

TEST_F(ProfileManagerTest, BestScoresAreKeptPerModeAndSetUnconditionally) {
    ProfileManager* p = Make();
    EXPECT_EQ(p->GetBestScore(GameMode::Blast), 0);
    p->SetBestScore(10, GameMode::Blast);
    // A lower score replaces a higher one, so a caller that wants to keep the best must compare
    // before setting.
    p->SetBestScore(5, GameMode::Blast);
    p->SetBestScore(70, GameMode::Timed);
    EXPECT_EQ(p->GetBestScore(GameMode::Blast), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore_Blast"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore_Timed"), 70);
    // A mode without a stored score reads as 0, and scores set for other modes do not leak into
    // it.
    EXPECT_EQ(p->GetBestScore(GameMode::Classic), 0);
}

TEST(AppSettingsLoaderTest, TheShippedAssetLoadsWithItsEconomy) {
    AppSettingsLoader::Result loaded = AppSettingsLoader::Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(loaded.settings->defaultGemsAmount, 240);
    EXPECT_EQ(loaded.settings->watchVideoRewardAmount, 35);
    EXPECT_EQ(loaded.settings->rescueGameGemsAmount, 35);
    // The remaining checks ask only for content, so the lists can be retuned without touching this
    // test, but they cannot be emptied or made unreadable.
    EXPECT_FALSE(loaded.settings->dailyRewardsSettings.allDayRewards.empty());
    EXPECT_FALSE(ProfileManager::ParseSessionList(loaded.settings->reviewPopupAppLaunchCount).empty());
    EXPECT_FALSE(ProfileManager::ParseSessionList(loaded.settings->reviewPopupGameOverCount).empty());
}

TEST(AppSettingsLoaderTest, AbsentFieldsKeepTheCreationDefaultsAndFaultsNameTheField) {
    // An empty object is valid input: each missing field keeps its default, so an asset needs to
    // name only what differs.
    AppSettingsLoader::Result empty = AppSettingsLoader::Parse(nlohmann::ordered_json::object());
    ASSERT_TRUE(empty.Ok());
    EXPECT_EQ(empty.settings->defaultGemsAmount, 240);
    EXPECT_FLOAT_EQ(empty.settings->minRatingToNavigateToStore, 4.5f);
    EXPECT_TRUE(empty.settings->enableVibrations);

    struct Case {
        const char* json;
        const char* error;
    };
    // Each text is well-formed JSON, so the error comes from the loader's own checks and not from
    // the JSON parser. The cases cover a number given as a string, a negative amount, a value
    // outside its set, a bad element in a nested list, whose path is joined with a dot, and a top
    // level that is not an object.
    for (const Case& c : std::vector<Case>{
             {R"({"defaultGemsAmount": "240"})",
              "AppSettings.json: defaultGemsAmount must be a whole number"},
             {R"({"rescueGameGemsAmount": -1})",
              "AppSettings.json: rescueGameGemsAmount must not be negative"},
             {R"({"currentAndroidStore": 3})",
              "AppSettings.json: currentAndroidStore must be 0, 1 or 2 (found 3)"},
             {R"({"dailyRewardsSettings": {"allDayRewards": [10, "x"]}})",
              "AppSettings.json: dailyRewardsSettings.allDayRewards must hold whole numbers of gems from 0"},
             {R"([1])", "AppSettings.json: must hold one object of settings"}}) {
        AppSettingsLoader::Result r = AppSettingsLoader::Parse(nlohmann::ordered_json::parse(c.json));
        EXPECT_FALSE(r.Ok()) << c.json;
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
}  // namespace Tilvane

namespace Tilvane {
namespace {

TEST(AppSettingsLoaderTest, AMissingAssetStopsTheSceneNamingTheFile) {
    EngineTests::TempFolder home;
    const std::filesystem::path assets = home / "assets";
    std::filesystem::copy(TILVANE_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "AppSettings.json");
    // Runs while the asset root is still the normal one, so the missing file cannot disturb this
    // earlier load.
    ASSERT_EQ(App::StartupAssets::Load(), "");
    const std::filesystem::path before = Engine::AssetLoader::Root();
    Engine::AssetLoader::SetRoot(assets);
    // Settings that are already cached would hide the missing file. Dropping both caches forces
    // the build to read from the new root.
    AppSettingsLoader::SetShared(nullptr);
    GamePlaySettingsLoader::ResetShared();
    {
        // The scene lives in its own block so that it is gone before the asset root is put back.
        Engine::Scene scene;
        Engine::Scene::SetActive(&scene);
        scene.CreateObject("Main Camera")->AddComponent<Engine::Camera>();
        const std::string error = TilvaneScene::Build(scene);
        EXPECT_NE(error.find("AppSettings.json: missing"), std::string::npos) << error;
    }
    Engine::AssetLoader::SetRoot(before);
    // Drops game play settings read from the temporary folder, so later tests load them from the
    // restored root.
    GamePlaySettingsLoader::ResetShared();
}

}  // namespace
}  // namespace Tilvane
