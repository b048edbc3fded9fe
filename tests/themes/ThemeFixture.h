#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "src/themes/ThemeManager.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Tilvane::Testing {

/// A scene, the real preferences store in a temporary folder, and themes made in code: each theme's colour
/// "Tint" and sprite "Red" are its own, so a test can tell which theme answered.
class ThemeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        store = Engine::PreferencesStore::Open(folder / "prefs.sqlite3", error);
        ASSERT_TRUE(store) << error;
        Engine::PlayerPrefs::SetStore(store.get());
    }
    void TearDown() override { Engine::PlayerPrefs::SetStore(nullptr); }

    /// A theme whose tint's red channel is `shade`.
    ThemeConfig Theme(const std::string& name, int defaultStatus, bool enabled = true, float shade = 0.5f) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = name + ":Red";
        auto theme = std::make_shared<UITheme>();
        theme->assetName = "UIThemes/" + name;
        theme->colorTags = {{"Tint", {shade, 0, 0, 1}}};
        theme->spriteTags = {{"Red", sprite.get()}};
        theme->sprites = {sprite};
        ThemeConfig config;
        config.isEnabled = enabled;
        config.themeName = name;
        config.uiTheme = theme;
        config.defaultStatus = defaultStatus;
        return config;
    }

    /// A theme manager made with these settings, as a launch makes it.
    ThemeManager* Start(std::vector<ThemeConfig> themes, int defaultTheme = 0, bool useUIThemes = true) {
        auto settings = std::make_shared<UIThemeSettings>();
        settings->useUIThemes = useUIThemes;
        settings->defaultTheme = defaultTheme;
        settings->allThemeConfigs = std::move(themes);
        Engine::SceneObject* holder = scene->CreateObject("Themes");
        holder->SetActive(false);
        auto* manager = holder->AddComponent<ThemeManager>();
        manager->uiThemeSettings = settings;
        lastSettings = settings;
        holder->SetActive(true);
        return manager;
    }

    /// Ends the scene and starts a new one: the next Start() is the next launch.
    void Relaunch() {
        scene.reset();
        scene = std::make_unique<Engine::Scene>();
        Engine::Scene::SetActive(scene.get());
    }

    std::string Stored() { return Engine::PlayerPrefs::GetString(ThemeManager::kCurrentThemeKey, "<none>"); }

    EngineTests::TempFolder folder;
    std::unique_ptr<Engine::PreferencesStore> store;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    std::shared_ptr<UIThemeSettings> lastSettings;
};

}  // namespace Tilvane::Testing
