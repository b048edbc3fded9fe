#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppSession.h"
#include "app/LaunchOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/LoopClient.h"
#include "engine/backend/headless/ScriptRunner.h"

namespace App {

/// The application: start-up from the command line, the choice of back end (headless or the SDL window), the
/// launches of the game and the script that drives them.
///
/// Start-up, in order, stopping at the first failure with one message and exit code 2: the command line, the
/// mode name, the script file, the data folder (created when missing, never replaced), the assets folder
/// with the sprite and sound descriptions, the preferences file (a file that is not our database is refused
/// and left untouched), and the game's launch.
class TilvaneApp : public Engine::LoopClient {
public:
    /// The whole program; returns the process's exit code.
    static int Main(int argc, const char* const* argv);

    explicit TilvaneApp(LaunchOptions options) : options_(std::move(options)) {}
    ~TilvaneApp() override;

    std::optional<int> BetweenFrames() override;
    void RunFrame(double dt) override;
    void RequestQuit() override;
    Engine::Scene& CurrentScene() override { return session_->Scene(); }

    static constexpr int ExitOk = 0;
    static constexpr int ExitInternal = 1;
    static constexpr int ExitRefused = 2;

private:
    /// Everything before the first launch; an empty string when all is ready.
    std::string StartUp();
    /// A new session, attached to the script; false after reporting why not.
    bool Launch(std::unique_ptr<GameHost> host);
    int Run();
    void Fail(const std::string& message) const;

    LaunchOptions options_;
    std::filesystem::path prefsFile_;
    std::unique_ptr<GameHost> firstHost_;
    std::unique_ptr<Engine::ScriptRunner> runner_;
    std::unique_ptr<AppSession> session_;
    Engine::RecordingAudioOutput recorder_;
    bool quitRequested_ = false;
};

}  // namespace App
