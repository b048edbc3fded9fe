/*
 * Builds the surroundings that gem tests share: default settings, a canvas, the manager components
 * and a recorder in place of real sound output. Settings and recorder are installed globally
 * before the managers are created and withdrawn in the destructor, so only one fixture should live
 * at a time. Tests then drive the scene by frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/feedback/AudioController.h"
#include "src/profile/AppSettingsLoader.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/ProfileManager.h"
#include "tests/profile/TempPrefs.h"

namespace Tilvane::Testing {

/// A scene with the profile, the gems balance and the sound player on the real preferences store, the sounds
/// recorded, and a canvas for labels and flying gems.
struct GemsFixture {
    GemsFixture() {
        // The clip library outlives a fixture, so a clip is added only when an earlier one has not
        // done so.
        for (const char* name : {"gems_added", "gems_counter", "button_click"})
            if (!Engine::AudioLibrary::Find(name))
                Engine::AudioLibrary::Add(Engine::AudioClip{name, nullptr});
        Engine::AudioOutput::SetCurrent(&audio);
        AppSettingsLoader::SetShared(std::make_shared<AppSettings>());
        canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Engine::CanvasScaler>();
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneObject* managers = scene.CreateObject("Managers");
        managers->AddComponent<ProfileManager>();
        managers->AddComponent<AudioController>();
        currency = managers->AddComponent<CurrencyManager>();
    }
    ~GemsFixture() {
        Engine::AudioOutput::SetCurrent(nullptr);
        AppSettingsLoader::SetShared(nullptr);
    }

    void Frame() { scene.RunFrame(1.0 / 60.0); }
    void Run(double seconds) {
        // The small allowance absorbs rounding in the summed frame times; without it Run(1) could
        // take 61 frames instead of 60.
        const double end = scene.Clock().Time() + seconds - 1e-9;
        while (scene.Clock().Time() < end) Frame();
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        // Taking the sounds also empties the recording, so each call returns what was played since
        // the last one.
        for (auto& played : audio.Take()) names.push_back(played.name);
        return names;
    }

    TempPrefs prefs;
    Engine::RecordingAudioOutput audio;
    // Declared after the preferences and the recorder, so it is destroyed before them and its
    // components never outlive either.
    Engine::Scene scene;
    Engine::SceneObject* canvas = nullptr;
    CurrencyManager* currency = nullptr;
};

}  // namespace Tilvane::Testing
