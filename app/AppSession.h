#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/DumpRegistry.h"

namespace Engine {
class Scene;
class PointerDispatcher;
class PreferencesStore;
class RecordingAudioOutput;
}  // namespace Engine

namespace App {

/// One launch of the app: the preferences store opened from the data folder, the scene with its main camera
/// and pointer dispatcher, the automation commands and dump fields, and the game built into it. A scripted
/// restart ends one session and starts another on the same data folder.
class AppSession {
public:
    /// Null with `error` set when the preferences file cannot be opened as ours (it is left untouched) or the
    /// game refuses the launch. `sounds` is the recorder that the `sounds` dump field reads; it must outlive
    /// the session.
    static std::unique_ptr<AppSession> Launch(const LaunchOptions& options,
                                              const std::filesystem::path& prefsFile,
                                              std::unique_ptr<GameHost> host,
                                              Engine::RecordingAudioOutput& sounds, std::string& error);
    /// The same with a recorder of the session's own (tools that do not read what played).
    static std::unique_ptr<AppSession> Launch(const LaunchOptions& options,
                                              const std::filesystem::path& prefsFile,
                                              std::unique_ptr<GameHost> host, std::string& error);
    /// Tears the scene down (components see OnDisable and OnDestroy), then closes the preferences store.
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    Engine::Scene& Scene() { return *scene_; }
    Engine::CommandRegistry& Commands() { return commands_; }
    Engine::DumpRegistry& Dump() { return dump_; }

    /// Sends the application-quit notification, once.
    void Quit();

    static constexpr const char* CameraName = "Main Camera";

private:
    AppSession() = default;

    // Declared in the order they are made; they go in reverse, so the store outlives the scene (components
    // may still write preferences while they are destroyed) and the game host goes first.
    std::unique_ptr<Engine::RecordingAudioOutput> ownSounds_;
    std::unique_ptr<Engine::PreferencesStore> store_;
    std::unique_ptr<Engine::Scene> scene_;
    std::unique_ptr<Engine::PointerDispatcher> dispatcher_;
    Engine::CommandRegistry commands_;
    Engine::DumpRegistry dump_;
    std::unique_ptr<GameHost> host_;
    bool quitSent_ = false;
};

}  // namespace App
