/*
 * Measures steps from one frame start to the next and waits out the rest of each frame's time on
 * SDL's performance counter. EndFrame counts from the start that BeginFrame stored, so the two
 * must be called in pairs.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <SDL.h>

namespace Engine {

FramePacer::FramePacer(int targetFps) : frequency_(SDL_GetPerformanceFrequency()) { SetTarget(targetFps); }

void FramePacer::SetTarget(int targetFps) {
    // Zero or less selects 60, which also keeps the divisions by target_ valid.
    target_ = targetFps > 0 ? (targetFps > 1000 ? 1000 : targetFps) : 60;
}

double FramePacer::ClampStep(double seconds) {
    return seconds < 0 ? 0 : (seconds > kMaxStep ? kMaxStep : seconds);
}

double FramePacer::BeginFrame() {
    uint64_t now = SDL_GetPerformanceCounter();
    frameStart_ = now;
    // Zero means no earlier frame, so the first step is the ideal one.
    if (lastStart_ == 0) {
        lastStart_ = now;
        return 1.0 / target_;
    }
    double step = double(now - lastStart_) / double(frequency_);
    lastStart_ = now;
    return ClampStep(step);
}

void FramePacer::EndFrame(bool precise) {
    const uint64_t budget = frequency_ / uint64_t(target_);
    const uint64_t deadline = frameStart_ + budget;
    const uint64_t millisecond = frequency_ / 1000;
    uint64_t now = SDL_GetPerformanceCounter();
    // Sleep in whole milliseconds while more than two remain, then spin the rest for an even pace.
    while (now + 2 * millisecond < deadline) {
        SDL_Delay(1);
        now = SDL_GetPerformanceCounter();
    }
    if (!precise) {
        // At most two milliseconds remain here; with 1.5 left it sleeps 1.
        if (now + millisecond < deadline) SDL_Delay(Uint32((deadline - now) / millisecond));
        return;
    }
    while (now < deadline) now = SDL_GetPerformanceCounter();
}

}  // namespace Engine
