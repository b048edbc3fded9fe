#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/prefs/PreferencesStore.h"
#include "src/localization/LocalizationManager.h"
#include "tests/engine/prefs/EnvironmentGuard.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Tilvane::Testing {

/// One language of a test's settings: its file "lang/<code>" holds `texts` (no file when `texts` is empty
/// and `file` is false).
struct TestLanguage {
    std::string name;
    std::string code;
    std::map<std::string, std::string> texts;
    bool enabled = true;
    bool file = true;
    std::string separator = ",";
};

/// A scene with the real preferences store in a temporary folder, assets written by the test into another
/// one (or the shipped assets), and the device's locale under the test's control.
class LocalizationFixture : public ::testing::Test {
protected:
    LocalizationFixture();
    ~LocalizationFixture() override;

    /// Writes "LocalizationSettings" for these languages and their files, and reads assets from there.
    void UseLanguages(const std::vector<TestLanguage>& languages, int defaultLangauge = 0, bool detect = true,
                      bool useLocalization = true);
    /// Writes one asset file (name with its extension) under the test's assets folder.
    void WriteAsset(const std::string& file, const std::string& bytes);
    void UseShippedAssets();
    /// The device language comes from this locale ("fr_FR.UTF-8").
    void SetDeviceLocale(const char* locale);

    /// A manager on an object of its own, as the scene has it.
    Localization::LocalizationManager* CreateManager();
    /// A manager that has run its delayed initialisation.
    Localization::LocalizationManager* StartManager();
    void Frame() { scene.RunFrame(1.0 / 60.0); }
    void Run(double seconds);

    /// English, French (with a "{0}" text) and Russian, enough for most tests.
    static std::vector<TestLanguage> ThreeLanguages();

    EngineTests::EnvironmentGuard environment;
    EngineTests::TempFolder folder;
    std::unique_ptr<Engine::PreferencesStore> store;
    Engine::Scene scene;
};

}  // namespace Tilvane::Testing
