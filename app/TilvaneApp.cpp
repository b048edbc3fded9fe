/*
 * Takes the program from its command line to its exit status. Main answers a bad command line,
 * --help and --version by itself; otherwise Run prepares the process with StartUp, starts the
 * first session with Launch and hands control to the headless or the window back end. Between
 * frames the script runner's outcome decides whether to go on, restart the session or end. The
 * sound recorder and the runner are kept across restarts, while each session gets its own scene,
 * commands and host.
 */
#include "app/TilvaneApp.h"

#include <algorithm>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ConsoleReport.h"
#include "app/StartupAssets.h"
#include "engine/backend/headless/FileLineSource.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/prefs/DataFolder.h"
#include "engine/ui/Screen.h"

namespace App {
namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for the negative values that a
    // plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The host's spelling of `mode`, or an error naming the modes there are.
std::string CanonicalMode(const GameHost& host, std::string& mode) {
    std::vector<std::string> names = host.ModeNames();
    for (const auto& name : names)
        if (Lower(name) == Lower(mode)) {
            // Rewrites the caller's option in place, so the host later sees its own spelling:
            // "timed" becomes "Timed" if that is the name it lists.
            mode = name;
            return {};
        }
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    return "unknown mode \"" + mode + "\" (modes: " + list + ")";
}

}  // namespace

int TilvaneApp::Main(int argc, const char* const* argv) {
    CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        ConsoleReport::Error(CommandLine::MentionsHeadless(argc, argv),
                             parsed.error + " (see tilvane --help)");
        return ExitRefused;
    }
    // Tested before --version, so help wins when both are given.
    if (parsed.options.help) {
        std::cout << CommandLine::Usage();
        return ExitOk;
    }
    if (parsed.options.version) {
        std::cout << "tilvane " << Engine::Application::Version() << "\n";
        return ExitOk;
    }
    TilvaneApp app(std::move(parsed.options));
    return app.Run();
}

TilvaneApp::~TilvaneApp() {
    session_.reset();
    // The recorder is a member and about to go, so the global pointer to it must not stay. An
    // output that someone else has made current is left alone.
    if (Engine::AudioOutput::Current() == &recorder_) Engine::AudioOutput::SetCurrent(nullptr);
}

void TilvaneApp::Fail(const std::string& message) const { ConsoleReport::Error(options_.headless, message); }

std::string TilvaneApp::StartUp() {
    // Made before any session, because the mode check and autoplay need a host to ask. Run then
    // moves this same host into the first launch.
    firstHost_ = CreateGameHost();
    if (options_.mode) {
        std::string error = CanonicalMode(*firstHost_, *options_.mode);
        if (!error.empty()) return error;
    }

    if (options_.seed) Engine::Random::Seed(*options_.seed);
    // What played is recorded for `dump`; a window's mixer passes every call on to it as well.
    Engine::AudioOutput::SetCurrent(&recorder_);
    if (options_.headless) {
        Engine::HeadlessBackend::UseSimulatedClock();
        // Generators seeded from the millisecond tick (the shape bag) differ from seed to seed, and from
        // launch to launch without one, as the platform's tick does.
        Engine::Clock::SetSimulatedTickBase(options_.seed ? static_cast<int64_t>(*options_.seed) * 1000
                                                          : Engine::Clock::SystemUptimeMilliseconds());
        // A headless run opens nothing outside the process: addresses are only recorded.
        Engine::Browser::SetRecordOnly(true);
        auto size = options_.window.value_or(LaunchOptions::WindowSize{1080, 1920});
        Engine::Screen::SetSize(size.width, size.height);
    }
    if (options_.clock) Engine::Clock::Set(*options_.clock);
    // Seed 7 starts the ticks at 7000, the same base as in a headless run. The cast comes before
    // the multiplication because 4294967295 * 1000 does not fit in 32 bits.
    if (!options_.headless && options_.seed)
        Engine::Clock::CountTicksFromStart(static_cast<int64_t>(*options_.seed) * 1000);

    std::string error;
    std::unique_ptr<Engine::LineSource> source;
    // Autoplay comes first, then a named script, then standard input for "--script -" or a
    // headless run without a script. A window run with none of these gets no runner.
    if (options_.autoplayGames) {
        source = firstHost_->CreateAutoplay(*options_.autoplayGames,
                                            options_.mode.value_or(LaunchOptions::DefaultMode));
        if (!source) return "--autoplay: this build's game cannot play by itself yet";
    } else if (options_.script && *options_.script != "-") {
        source = Engine::FileLineSource::Open(*options_.script, error);
        if (!source) return error;
    } else if (options_.headless || options_.script) {
        source = Engine::FileLineSource::StandardInput();
    }
    // Headless runs block for the next command; a window keeps drawing while it waits for one.
    if (source)
        runner_ = std::make_unique<Engine::ScriptRunner>(std::move(source), std::cout, options_.headless);

    auto folder = Engine::ResolveDataFolder(options_.dataDir, error);
    if (!folder) return error;
    prefsFile_ = *folder / Engine::PreferencesFileName;

    return StartupAssets::Load();
}

bool TilvaneApp::Launch(std::unique_ptr<GameHost> host) {
    std::string error;
    // The assignment would destroy an old session only after the new one was built, so a caller
    // must reset session_ first. On failure the message is reported here, and callers just return
    // the exit code.
    session_ = AppSession::Launch(options_, prefsFile_, std::move(host), recorder_, error);
    if (!session_) {
        Fail(error);
        return false;
    }
    if (runner_) {
        // Needed at every launch: the runner stays, but the commands and the scene it works on
        // belong to the new session.
        runner_->Attach(session_->Commands(), session_->Scene());
        // The launch frame: components have started before the first command looks at them.
        runner_->Queue(Engine::CommandResult().ThenFrames(1));
    }
    return true;
}

int TilvaneApp::Run() {
    std::string error = StartUp();
    if (!error.empty()) {
        Fail(error);
        return ExitRefused;
    }
    if (!Launch(std::move(firstHost_))) return ExitRefused;
    int code;
    if (options_.headless) {
        code = Engine::HeadlessBackend::Run(*this);
    } else {
        Engine::WindowOptions window;
        if (options_.window) window.width = options_.window->width, window.height = options_.window->height;
        code = Engine::SdlBackend::Run(*this, window);
    }
    session_.reset();
    return code;
}

// Returns the exit code that ends the run, or nothing when the run goes on.
std::optional<int> TilvaneApp::BetweenFrames() {
    // Comes before the runner, so a quit request ends the run even with script commands still
    // waiting.
    if (quitRequested_) return ExitOk;
    if (!runner_) return std::nullopt;
    for (;;) {
        switch (runner_->Step()) {
            case Engine::ScriptRunner::Outcome::RunFrame:
            case Engine::ScriptRunner::Outcome::Pending:
                return std::nullopt;
            case Engine::ScriptRunner::Outcome::Restart:
                // The order matters: the old session gets its quit notification and closes its
                // store before Launch opens the same preferences file again.
                session_->Quit();
                session_.reset();
                if (!Launch(CreateGameHost())) return ExitRefused;
                // Takes the next step at once; Launch has already queued a frame for the new
                // scene.
                continue;
            case Engine::ScriptRunner::Outcome::Quit:
            case Engine::ScriptRunner::Outcome::EndOfInput:
                RequestQuit();
                return ExitOk;
            case Engine::ScriptRunner::Outcome::Failed:
                // No quit notification is sent on this path; Run still destroys the session
                // afterwards.
                return ExitRefused;
        }
    }
}

// Needs a live session. A restart that fails leaves none, but BetweenFrames then returns an exit
// code instead of letting a frame follow.
void TilvaneApp::RunFrame(double dt) { session_->Scene().RunFrame(dt); }

void TilvaneApp::RequestQuit() {
    if (quitRequested_) return;
    // Marked before the session is told, so a nested request returns at once. The next
    // BetweenFrames turns the flag into ExitOk.
    quitRequested_ = true;
    if (session_) session_->Quit();
}

}  // namespace App
