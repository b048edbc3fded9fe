// Frame times of the real game while it plays: each frame runs the scene (input, updates, tweens, line
// clearing) and draws it with the scene renderer into SDL's software renderer — what a window does before
// presenting. Moves come from the game's autoplayer (real pointer drags chosen by the fit test) or from a
// script. Prints one JSON object: median and 99th percentile of update, draw and both, and resident memory.
//
//   render_frame_times [--mode Advance] [--frames 3600] [--size 540x960] [--seed 7] [--script FILE]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppSession.h"
#include "app/GameHost.h"
#include "app/StartupAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/FileLineSource.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/ScriptCommand.h"
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/sdl/FrameStats.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/prefs/DataFolder.h"
#include "engine/render/FontSet.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelSize.h"
#include "engine/ui/Screen.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = size_t(std::ceil(q * double(v.size())));
    return v[std::min(i == 0 ? 0 : i - 1, v.size() - 1)];
}

int Usage(const std::string& why) {
    std::cerr
        << "render_frame_times: " << why
        << "\nusage: render_frame_times [--mode MODE] [--frames N] [--size WxH] [--seed N] [--script FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = "Advance", script;
    long frames = 3600;
    uint32_t seed = 7;
    Engine::PixelSize size{540, 960};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        std::string value = argv[++i];
        std::string error;
        try {
            if (arg == "--mode")
                mode = value;
            else if (arg == "--frames")
                frames = std::clamp(std::stol(value), 1L, 1000000L);
            else if (arg == "--seed")
                seed = uint32_t(std::stoul(value));
            else if (arg == "--script")
                script = value;
            else if (arg == "--size") {
                if (!Engine::PixelSize::Parse(value, size, error)) return Usage(error);
            } else
                return Usage("unknown option " + arg);
        } catch (const std::exception&) {
            return Usage("bad number " + value);
        }
    }

    const auto startAll = Clock::now();
    std::string error = App::StartupAssets::Load();
    if (!error.empty()) return Usage(error);
    Engine::HeadlessBackend::UseSimulatedClock();
    Engine::Random::Seed(seed);
    Engine::RecordingAudioOutput recorder;
    Engine::AudioOutput::SetCurrent(&recorder);
    Engine::Screen::SetSize(size.width, size.height);
    Engine::Screen::SetSafeArea({0, 0, float(size.width), float(size.height)});

    auto data = std::filesystem::temp_directory_path() / ("tilvane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    App::LaunchOptions options;
    options.headless = true;
    options.mode = mode;
    options.seed = seed;
    options.dataDir = data.string();

    auto host = App::CreateGameHost();
    std::unique_ptr<Engine::LineSource> source;
    if (!script.empty())
        source = Engine::FileLineSource::Open(script, error);
    else
        source = host->CreateAutoplay(1000, mode);
    if (!source)
        return Usage(script.empty() ? "this build's game cannot play by itself; give --script" : error);

    auto session =
        App::AppSession::Launch(options, data / Engine::PreferencesFileName, std::move(host), error);
    if (!session) return Usage(error);
    std::ostringstream answers;  // the autoplayer's lines are not what is measured
    Engine::ScriptRunner runner(std::move(source), answers, true);
    runner.Attach(session->Commands(), session->Scene());
    runner.Queue(Engine::CommandResult().ThenFrames(1));

    Engine::FontSet fonts;
    if (!fonts.Load(&error)) return Usage(error);
    Engine::OffscreenRenderer target(size.width, size.height, fonts);
    if (!target.Ok()) return Usage(target.Error());

    std::vector<double> update, draw, both;
    double firstFrame = 0;
    long ran = 0;
    while (ran < frames) {
        auto outcome = runner.Step();
        if (outcome != Engine::ScriptRunner::Outcome::RunFrame) break;
        Engine::Clock::AdvanceSimulated(Engine::HeadlessBackend::FrameStep);
        auto t0 = Clock::now();
        session->Scene().RunFrame(Engine::HeadlessBackend::FrameStep);
        auto t1 = Clock::now();
        target.Draw(session->Scene());
        auto t2 = Clock::now();
        if (ran == 0) firstFrame = Ms(t2 - startAll);
        update.push_back(Ms(t1 - t0));
        draw.push_back(Ms(t2 - t1));
        both.push_back(Ms(t2 - t0));
        ++ran;
    }
    // What was played: the autoplayer reports finished games; the state tells lines cleared in this one.
    long games = 0;
    {
        std::istringstream in(answers.str());
        for (std::string line; std::getline(in, line);) games += line.find("\"score\"") != std::string::npos;
    }
    auto state = session->Commands().Execute(Engine::ScriptCommand("dump", {"score", "linesCompleted"}));
    nlohmann::ordered_json now = state.AnswerJson().value_or(nlohmann::ordered_json::object());

    nlohmann::ordered_json out;
    out["renderer"] = "SDL software (surface)";
    out["size"] = std::to_string(size.width) + "x" + std::to_string(size.height);
    out["mode"] = mode;
    out["frames"] = ran;
    out["gamesFinished"] = games;
    out["scoreNow"] = now.value("score", nlohmann::ordered_json());
    out["linesNow"] = now.value("linesCompleted", nlohmann::ordered_json());
    out["updateMedianMs"] = Quantile(update, 0.5);
    out["updateP99Ms"] = Quantile(update, 0.99);
    out["drawMedianMs"] = Quantile(draw, 0.5);
    out["drawP99Ms"] = Quantile(draw, 0.99);
    out["frameMedianMs"] = Quantile(both, 0.5);
    out["frameP99Ms"] = Quantile(both, 0.99);
    out["frameMaxMs"] = both.empty() ? 0 : *std::max_element(both.begin(), both.end());
    out["startToFirstFrameMs"] = firstFrame;
    out["residentMb"] = Engine::FrameStats::ResidentMb();
    out["peakResidentMb"] = Engine::FrameStats::PeakResidentMb();
    std::cout << out.dump() << std::endl;

    session.reset();
    Engine::AudioOutput::SetCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return 0;
}
