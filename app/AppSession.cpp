/*
 * Builds and tears down one run of the game. Launch installs the preferences store before it makes
 * the scene, then lets the host fill that scene, and returns null with a message in `error` when
 * the store or the host refuses. A half-built session is undone by the same destructor as a
 * finished one, so that destructor must cope with members that are still null.
 */
#include "app/AppSession.h"

#include <utility>

#include "app/ConsoleReport.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/AutomationCommands.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/ScreenshotCommand.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerDispatcher.h"

namespace App {

std::unique_ptr<AppSession> AppSession::Launch(const LaunchOptions& options,
                                               const std::filesystem::path& prefsFile,
                                               std::unique_ptr<GameHost> host,
                                               Engine::RecordingAudioOutput& sounds, std::string& error) {
    std::unique_ptr<AppSession> session(new AppSession());
    std::string why;
    session->store_ = Engine::PreferencesStore::Open(prefsFile, why);
    if (!session->store_) {
        error = why + "; not starting, so that the file stays as it is";
        return nullptr;
    }
    // The game does not stop for a store that cannot keep what it writes (a full disk): the player is told
    // once, and the game goes on with what it holds in memory.
    session->store_->SetErrorHandler([reported = false](const std::string& message) mutable {
        // exchange returns the old flag, so the first failure is printed and later ones return
        // here. The flag lives in this handler, so a restarted session can warn once more.
        if (std::exchange(reported, true)) return;
        ConsoleReport::Warning(message + " — the game goes on, but what it saves from now on may be lost" +
                               " (later failures are not reported)");
    });
    Engine::PlayerPrefs::SetStore(session->store_.get());

    Engine::Input::Clear();
    session->scene_ = std::make_unique<Engine::Scene>();
    Engine::Scene& scene = *session->scene_;
    Engine::Scene::SetActive(&scene);
    scene.CreateObject(CameraName)->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
    session->dispatcher_ = std::make_unique<Engine::PointerDispatcher>(scene);
    Engine::AutomationCommands::Register(session->commands_, session->dump_, scene);
    Engine::ScreenshotCommand::Register(session->commands_, scene);

    session->host_ = std::move(host);
    // A local bundle of references: a host must not keep its address past Build.
    GameLaunch launch{scene, options, session->commands_, session->dump_, sounds};
    error = session->host_->Build(launch);
    if (!error.empty()) return nullptr;
    Engine::AutomationCommands::AddClosingDumpFields(session->dump_, scene, sounds);
    return session;
}

std::unique_ptr<AppSession> AppSession::Launch(const LaunchOptions& options,
                                               const std::filesystem::path& prefsFile,
                                               std::unique_ptr<GameHost> host, std::string& error) {
    auto sounds = std::make_unique<Engine::RecordingAudioOutput>();
    Engine::RecordingAudioOutput& recorder = *sounds;
    auto session = Launch(options, prefsFile, std::move(host), recorder, error);
    // On failure the recorder dies at the end of this function, after the half-built session that
    // referred to it.
    if (session) session->ownSounds_ = std::move(sounds);
    return session;
}

void AppSession::Quit() {
    if (quitSent_ || !scene_) return;
    // Set before sending, so a component that asks to quit again from its handler does not start a
    // second round.
    quitSent_ = true;
    scene_->SendApplicationQuit();
}

AppSession::~AppSession() {
    host_.reset();
    dispatcher_.reset();
    scene_.reset();
    Engine::Input::Clear();
    // Must come after the scene is gone and before the store is freed. The comparison leaves a
    // store that someone else has installed since in place.
    if (Engine::PlayerPrefs::Store() == store_.get()) Engine::PlayerPrefs::SetStore(nullptr);
    store_.reset();
}

}  // namespace App
