// A saved game as the preferences store hands it back: read by the saved-game text reader and, when it
// reads, continued by the game of the mode it looks like (the game checks it first and starts afresh
// from one it cannot use).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppSession.h"
#include "app/StartupAssets.h"
#include "app/TilvaneHost.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/Utf8Text.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/ProgressDataJson.h"

namespace {

std::filesystem::path dataFolder;
std::unique_ptr<App::AppSession> session;

// The mode whose game would have written this record.
GameMode ModeOf(const Tilvane::ProgressData& data) {
    if (data.gridData.size() == 10) return GameMode::Advance;
    if (!data.allBombInfo.empty()) return GameMode::Blast;
    if (data.remainingTimer > 0) return GameMode::Timed;
    return GameMode::Classic;
}

void EndSession() {
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game reports every damaged record it throws away; thousands of them would drown the fuzzer's own.
    std::cerr.rdbuf(nullptr);
    if (!App::StartupAssets::Load().empty()) abort();
    Engine::HeadlessBackend::UseSimulatedClock();
    Engine::Clock::Set(*Engine::DateTime::ParseIso("2024-05-01T12:00:00"));
    Engine::Screen::SetSize(1080, 1920);
    std::string folder = (std::filesystem::temp_directory_path() / "tilvane-fuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) abort();
    dataFolder = folder;
    App::LaunchOptions options;
    options.headless = true;
    options.mode = "Classic";
    std::string error;
    session = App::AppSession::Launch(options, dataFolder / "prefs.sqlite3",
                                      std::make_unique<App::TilvaneHost>(), error);
    if (!session) abort();
    std::atexit(EndSession);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using Tilvane::ProgressDataJson;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    const std::optional<Tilvane::ProgressData> saved = ProgressDataJson::Read(text, error);
    (void)nlohmann::json(Engine::Utf8Text::Escaped(error)).dump();
    if (!saved) return 0;
    // What the game writes back of a record it read must read again as the same record.
    const std::string written = ProgressDataJson::Write(*saved);
    const std::optional<Tilvane::ProgressData> again = ProgressDataJson::Read(written, error);
    if (!again || ProgressDataJson::Write(*again) != written) abort();

    Tilvane::GamePlayUI* ui = Tilvane::GamePlayUI::Instance();
    if (!ui) abort();
    const GameMode mode = ModeOf(*saved);
    Engine::PlayerPrefs::SetString(Tilvane::GameProgressTracker::Key(mode), text);
    ui->ResetGame();
    ui->StartGamePlay(mode);
    for (int frame = 0; frame < 3; ++frame) {
        Engine::Clock::AdvanceSimulated(Engine::HeadlessBackend::FrameStep);
        session->Scene().RunFrame(Engine::HeadlessBackend::FrameStep);
    }
    ui->ResetGame();
    return 0;
}
