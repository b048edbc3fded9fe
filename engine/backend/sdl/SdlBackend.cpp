#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/LoopClient.h"
#include "engine/backend/sdl/FrameOverlay.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/FrameStats.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRumble.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/FontSet.h"
#include "engine/render/ScenePicture.h"
#include "engine/render/ScreenshotCommand.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

using SteadyClock = std::chrono::steady_clock;
// Taken while the program loads, before main(): start-up is measured from here to the first shown frame.
const SteadyClock::time_point kProgramStart = SteadyClock::now();

double SecondsSince(SteadyClock::time_point t) {
    return std::chrono::duration<double>(SteadyClock::now() - t).count();
}

int NoDisplay(const char* why) {
    std::fprintf(stderr,
                 "tilvane: no display found (%s).\n"
                 "Run it without a window in the headless mode, for example:\n"
                 "  tilvane --headless --script FILE     (or --script - to type commands)\n",
                 why);
    return 2;
}

// SDL falls back to drivers that show nothing when there is no display; only a deliberate choice of one
// (SDL_VIDEODRIVER) counts as a display.
bool ShowsNothing(const char* driver) {
    if (!driver) return true;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return !chosen || name != chosen;
}

// The picture's size is what the game lays itself out for.
void PublishScreen(const SdlWindow& window) {
    SDL_Rect view = window.Viewport();
    Screen::SetSize(view.w, view.h);
    Screen::SetSafeArea({0, 0, float(view.w), float(view.h)});
    ScreenshotCommand::SetOutputSize(window.OutputSize().x, window.OutputSize().y);
}

}  // namespace

int SdlBackend::Run(LoopClient& client, const WindowOptions& options) {
    ProcessMemory::KeepLargeBlocksMapped();
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
#ifdef __linux__
    // Without a Wayland session the Wayland probe only prints noise before the no-display message.
    if (!std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplay(SDL_GetError());
    struct VideoGuard {
        ~VideoGuard() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } videoGuard;
    if (ShowsNothing(SDL_GetCurrentVideoDriver()) || SDL_GetNumVideoDisplays() < 1)
        return NoDisplay("no X11 or Wayland display to open a window on");

    FontSet fonts;
    std::string error;
    if (!fonts.Load(&error)) {
        std::fprintf(stderr, "tilvane: %s\n", error.c_str());
        return 2;
    }
    SdlWindow window;
    if (!window.Open(options, &error)) return NoDisplay(error.c_str());
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
    PublishScreen(window);

    AudioOutput* previousAudio = AudioOutput::Current();
    SdlAudioOutput audio(previousAudio);
    if (!audio.Open(&error)) std::fprintf(stderr, "tilvane: %s; running without sound\n", error.c_str());
    AudioOutput::SetCurrent(&audio);
    struct AudioGuard {
        AudioOutput* previous;
        ~AudioGuard() { AudioOutput::SetCurrent(previous); }
    } audioGuard{previousAudio};

    Application::SetMoveTaskToBackHandler([&window] { SDL_MinimizeWindow(window.Window()); });
    struct HandlerGuard {
        ~HandlerGuard() { Application::SetMoveTaskToBackHandler(nullptr); }
    } handlerGuard;

    SdlRumble rumble;
    ScenePicture picture(window.Renderer(), fonts);
    FrameOverlay overlay(window.Renderer(), fonts, window.RendererName());
    FramePacer pacer(Application::TargetFrameRate());
    SdlInput input(window);
    FrameStats stats;
    const char* statsFile = std::getenv("TILVANE_FRAME_STATS");
    const bool keepStats = statsFile && *statsFile;  // every frame adds to them, so only when asked for
    bool firstFrame = true;
    bool repaint = true;  // the window lost its picture or has none yet
    ProcessMemory::FreePageSchedule freePages(SecondsSince(kProgramStart));
    int code = 0;

    for (;;) {
        if (auto end = client.BetweenFrames()) {
            code = *end;
            break;
        }
        SdlInput::Requests requests;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
                picture.Invalidate();
            if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                event.type == SDL_RENDER_DEVICE_RESET)
                repaint = true;
            rumble.Handle(event);
            input.Handle(event, requests);
        }
        rumble.Update();
        audio.Poll();
        if (requests.toggleOverlay) {
            overlay.Toggle();
            repaint = true;
        }
        if (requests.toggleFullscreen) window.ToggleFullscreen();
        if (requests.pause) client.CurrentScene().SendApplicationPause(*requests.pause);
        if (requests.quit) client.RequestQuit();
        if (window.UpdateLayout()) {
            PublishScreen(window);
            repaint = true;
        }

        pacer.SetTarget(Application::TargetFrameRate());
        const double step = pacer.BeginFrame();
        const auto workStart = SteadyClock::now();
        client.RunFrame(step);

        // A frame that would look like the last one is not drawn, and the window keeps showing what it shows.
        double present = 0;
        bool presented = false;
        if (!input.Hidden()) {
            SDL_Renderer* r = window.Renderer();
            SDL_Rect view = window.Viewport();
            const bool changed = picture.Update(client.CurrentScene(), view.w, view.h);
            if (changed || repaint || overlay.Visible() || !picture.Texture()) {
                if (picture.Texture()) {
                    // The overlay is drawn over the picture, so the frame after it needs the whole picture.
                    picture.Show(view, repaint || overlay.Visible());
                } else {  // a renderer without target textures draws every frame
                    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                    SDL_RenderClear(r);
                    SDL_RenderSetViewport(r, &view);
                    picture.Renderer().Render(client.CurrentScene(), view.w, view.h);
                    SDL_RenderSetViewport(r, nullptr);
                }
                overlay.Draw(window.OutputSize());
                const auto presentStart = SteadyClock::now();
                SDL_RenderPresent(r);
                present = SecondsSince(presentStart);
                presented = true;
                repaint = false;
                if (firstFrame) stats.SetFirstFrame(SecondsSince(kProgramStart));
                firstFrame = false;
            }
        }
        freePages.AfterFrame(SecondsSince(kProgramStart), presented);
        const double work = SecondsSince(workStart) - present;
        if (keepStats) stats.AddFrame(work, present);
        overlay.AddFrame(step, work + present, picture.Renderer().LastStats().drawCalls);

        // With vsync at about the target rate the present already keeps the pace; waiting as well would
        // miss every other refresh. A frame that presents nothing waits for its share of a second.
        const int refresh = window.RefreshRate();
        const bool vsyncPaces =
            window.VsyncActive() && refresh > 0 && std::abs(refresh - pacer.Target()) <= 2;
        if (!vsyncPaces || !presented) pacer.EndFrame(presented);
    }

    if (keepStats && !stats.Write(statsFile, window.RendererName()))
        std::fprintf(stderr, "tilvane: cannot write the frame figures to %s\n", statsFile);
    return code;
}

}  // namespace Engine
