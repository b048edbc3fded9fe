// Frame times of the real game while it plays: each frame runs the scene (input, updates, tweens, line
// clearing) and draws it. Offscreen (the default) it draws into a CPU surface with SDL's software renderer,
// as a screenshot does; with --window it draws into a real window and presents it, as the game's window does
// (run it under Xvfb: SDL's software renderer, update + draw + present). Frames go through the kept picture,
// which draws only what changed and shows nothing new when nothing did; --redraw all draws every frame whole,
// as the game did before. In the same run it times the floor program — clear, copy one picture-sized texture,
// present — and prints each figure beside it as a ratio. Moves come from the game's autoplayer (real pointer
// drags chosen by the fit test) or from a script. Prints one JSON object.
//
//   render_frame_times [--mode Advance] [--frames 3600] [--size 540x960] [--seed 7] [--script FILE]
//                      [--window] [--redraw changes|all] [--rss-every SECONDS] [--frames-csv FILE]
//   (--frames-csv writes each frame's update and draw times, to find the slow ones)
//   render_frame_times --window --floor-seconds S [--size WxH]   the floor alone, paced at 60 frames a second
//                                                                for S seconds: the share of a core it takes
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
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
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/Random.h"
#include "engine/prefs/DataFolder.h"
#include "engine/render/FontSet.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelSize.h"
#include "engine/render/ScenePicture.h"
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
        << "\nusage: render_frame_times [--mode MODE] [--frames N] [--size WxH] [--seed N] [--script FILE]"
           "\n                          [--window] [--redraw changes|all] [--rss-every SECONDS]"
           " [--frames-csv FILE]\n";
    return 2;
}

/// A picture-sized texture of some colour, copied by the floor program.
SDL_Texture* FloorTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
    SDL_UpdateTexture(t, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

/// Where the frames go.
class Target {
public:
    virtual ~Target() = default;
    virtual std::string Error() const = 0;
    virtual std::string Name() const = 0;
    /// Draws the frame and shows it; false when there was nothing new to show.
    virtual bool Frame(const Engine::Scene& scene) = 0;
    /// One frame of the floor program: clear, copy one picture-sized texture, present.
    virtual void Floor() = 0;
};

/// A CPU surface, as screenshots are drawn.
class OffscreenTarget : public Target {
public:
    OffscreenTarget(Engine::PixelSize size, Engine::FontSet& fonts, bool retained)
        : target_(size.width, size.height, fonts, retained) {
        floorSurface_ =
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
        floorRenderer_ = floorSurface_ ? SDL_CreateSoftwareRenderer(floorSurface_) : nullptr;
        floor_ = floorRenderer_ ? FloorTexture(floorRenderer_, size.width, size.height) : nullptr;
    }
    ~OffscreenTarget() override {
        if (floor_) SDL_DestroyTexture(floor_);
        if (floorRenderer_) SDL_DestroyRenderer(floorRenderer_);
        if (floorSurface_) SDL_FreeSurface(floorSurface_);
    }
    std::string Error() const override {
        return !target_.Ok() ? target_.Error()
               : floor_      ? ""
                             : std::string("no floor texture: ") + SDL_GetError();
    }
    std::string Name() const override { return "SDL software (surface)"; }
    bool Frame(const Engine::Scene& scene) override {
        target_.Draw(scene);
        return target_.LastDrawChanged();
    }
    void Floor() override {
        SDL_SetRenderDrawColor(floorRenderer_, 0, 0, 0, 255);
        SDL_RenderClear(floorRenderer_);
        SDL_RenderCopy(floorRenderer_, floor_, nullptr, nullptr);
        SDL_RenderPresent(floorRenderer_);
    }

private:
    Engine::OffscreenRenderer target_;
    SDL_Surface* floorSurface_ = nullptr;
    SDL_Renderer* floorRenderer_ = nullptr;
    SDL_Texture* floor_ = nullptr;
};

/// A window with SDL's software renderer, drawn and presented as the game's window loop does.
class WindowTarget : public Target {
public:
    WindowTarget(Engine::PixelSize size, Engine::FontSet& fonts, bool retained)
        : width_(size.width), height_(size.height) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("no display: ") + SDL_GetError();
            return;
        }
        window_ = SDL_CreateWindow("render_frame_times", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height, SDL_WINDOW_SHOWN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer_) {
            error_ = std::string("cannot open a window: ") + SDL_GetError();
            return;
        }
        if (retained)
            picture_ = std::make_unique<Engine::ScenePicture>(renderer_, fonts);
        else
            whole_ = std::make_unique<Engine::SceneRenderer>(renderer_, fonts);
        floor_ = FloorTexture(renderer_, size.width, size.height);
    }
    ~WindowTarget() override {
        picture_.reset();
        whole_.reset();
        if (floor_) SDL_DestroyTexture(floor_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::string Error() const override { return error_; }
    std::string Name() const override { return "SDL software (window)"; }
    bool Frame(const Engine::Scene& scene) override {
        Pump();
        SDL_Rect view{0, 0, width_, height_};
        if (picture_ && !picture_->Update(scene, width_, height_) && shown_) return false;
        if (picture_) {
            picture_->Show(view, !shown_);  // the floor's frames drew over the window
        } else {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderSetViewport(renderer_, &view);
            whole_->Render(scene, width_, height_);
        }
        SDL_RenderPresent(renderer_);
        shown_ = true;
        return true;
    }
    void Floor() override {
        Pump();
        shown_ = false;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, floor_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

private:
    static void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    int width_, height_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Engine::ScenePicture> picture_;
    std::unique_ptr<Engine::SceneRenderer> whole_;
    SDL_Texture* floor_ = nullptr;
    bool shown_ = false;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

/// The floor presented at the window's pace for `seconds`: the cost of showing a frame each refresh.
int PacedFloor(Target& target, double seconds) {
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    const auto frame = std::chrono::microseconds(16667);
    long frames = 0;
    for (auto next = start; Clock::now() - start < std::chrono::duration<double>(seconds); ++frames) {
        target.Floor();
        next += frame;
        std::this_thread::sleep_until(next);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    nlohmann::ordered_json out;
    out["floorFrames"] = frames;
    out["seconds"] = wall;
    out["floorCpuPercent"] = 100 * (CpuSeconds() - cpuStart) / wall;
    std::cout << out.dump() << std::endl;
    return 0;
}

std::vector<double> TimeFloor(Target& target, long frames) {
    std::vector<double> times;
    for (long i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        target.Floor();
        times.push_back(Ms(Clock::now() - t0));
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = "Advance", script, redraw = "changes", framesCsv;
    long frames = 3600;
    double rssEvery = 0, floorSeconds = 0;
    bool window = false;
    uint32_t seed = 7;
    Engine::PixelSize size{540, 960};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--window") {
            window = true;
            continue;
        }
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
            else if (arg == "--redraw" && (value == "changes" || value == "all"))
                redraw = value;
            else if (arg == "--floor-seconds")
                floorSeconds = std::clamp(std::stod(value), 1.0, 3600.0);
            else if (arg == "--frames-csv")
                framesCsv = value;
            else if (arg == "--rss-every")
                rssEvery = std::max(1.0, std::stod(value));
            else if (arg == "--size") {
                if (!Engine::PixelSize::Parse(value, size, error)) return Usage(error);
            } else
                return Usage("unknown option " + arg);
        } catch (const std::exception&) {
            return Usage("bad number " + value);
        }
    }

    if (floorSeconds > 0) {
        Engine::FontSet fonts;
        WindowTarget target(size, fonts, true);
        if (!target.Error().empty()) return Usage(target.Error());
        return PacedFloor(target, floorSeconds);
    }

    Engine::ProcessMemory::KeepLargeBlocksMapped();  // as the game's window does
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
    std::unique_ptr<Target> target;
    if (window)
        target = std::make_unique<WindowTarget>(size, fonts, redraw == "changes");
    else
        target = std::make_unique<OffscreenTarget>(size, fonts, redraw == "changes");
    if (!target->Error().empty()) return Usage(target->Error());

    // The floor half before and half after the game, so both meet the same load of a shared machine.
    const long floorFrames = std::min(frames, 600L);
    std::vector<double> floor = TimeFloor(*target, floorFrames / 2);
    std::vector<double> update, draw, both, shown;
    std::vector<double> residentCurve;
    double firstFrame = 0;
    long ran = 0;
    Engine::ProcessMemory::FreePageSchedule freePages(0);  // as the game's window keeps it, in game time
    const long rssFrames =
        rssEvery > 0 ? long(std::lround(rssEvery / Engine::HeadlessBackend::FrameStep)) : 0;
    while (ran < frames) {
        auto outcome = runner.Step();
        if (outcome != Engine::ScriptRunner::Outcome::RunFrame) break;
        Engine::Clock::AdvanceSimulated(Engine::HeadlessBackend::FrameStep);
        auto t0 = Clock::now();
        session->Scene().RunFrame(Engine::HeadlessBackend::FrameStep);
        auto t1 = Clock::now();
        const bool showed = target->Frame(session->Scene());
        freePages.AfterFrame(double(ran) * Engine::HeadlessBackend::FrameStep, showed);
        auto t2 = Clock::now();
        if (ran == 0) firstFrame = Ms(t2 - startAll);
        update.push_back(Ms(t1 - t0));
        draw.push_back(Ms(t2 - t1));
        both.push_back(Ms(t2 - t0));
        if (showed) shown.push_back(Ms(t2 - t0));
        ++ran;
        if (rssFrames > 0 && ran % rssFrames == 0) residentCurve.push_back(Engine::FrameStats::ResidentMb());
    }
    if (!framesCsv.empty()) {
        std::ofstream csv(framesCsv);
        csv << "frame,updateMs,drawMs\n";
        for (size_t i = 0; i < update.size(); ++i) csv << i << ',' << update[i] << ',' << draw[i] << '\n';
        if (!csv) return Usage("cannot write " + framesCsv);
    }
    std::vector<double> floorAfter = TimeFloor(*target, floorFrames - floorFrames / 2);
    floor.insert(floor.end(), floorAfter.begin(), floorAfter.end());
    // What was played: the autoplayer reports finished games; the state tells lines cleared in this one.
    long games = 0;
    {
        std::istringstream in(answers.str());
        for (std::string line; std::getline(in, line);) games += line.find("\"score\"") != std::string::npos;
    }
    auto state = session->Commands().Execute(Engine::ScriptCommand("dump", {"score", "linesCompleted"}));
    nlohmann::ordered_json now = state.AnswerJson().value_or(nlohmann::ordered_json::object());

    nlohmann::ordered_json out;
    out["renderer"] = target->Name();
    out["redraw"] = redraw;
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
    out["framesShown"] = shown.size();
    out["shownMedianMs"] = Quantile(shown, 0.5);
    out["shownP99Ms"] = Quantile(shown, 0.99);
    // The floor: clear, copy one picture-sized texture, present; the ratios are what compares across runs.
    const double floorMedian = Quantile(floor, 0.5);
    out["floorMedianMs"] = floorMedian;
    out["floorP99Ms"] = Quantile(floor, 0.99);
    out["frameMedianToFloor"] = floorMedian > 0 ? Quantile(both, 0.5) / floorMedian : 0;
    out["shownMedianToFloor"] = floorMedian > 0 ? Quantile(shown, 0.5) / floorMedian : 0;
    out["frameP99ToMedian"] = Quantile(both, 0.5) > 0 ? Quantile(both, 0.99) / Quantile(both, 0.5) : 0;
    out["shownP99ToMedian"] = Quantile(shown, 0.5) > 0 ? Quantile(shown, 0.99) / Quantile(shown, 0.5) : 0;
    out["startToFirstFrameMs"] = firstFrame;
    out["residentMb"] = Engine::FrameStats::ResidentMb();
    out["peakResidentMb"] = Engine::FrameStats::PeakResidentMb();
    if (rssEvery > 0) {
        out["residentEverySeconds"] = rssEvery;
        out["residentCurveMb"] = residentCurve;
    }
    std::cout << out.dump() << std::endl;

    target.reset();
    session.reset();
    Engine::AudioOutput::SetCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return 0;
}
