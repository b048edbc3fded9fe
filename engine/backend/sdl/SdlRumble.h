#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/backend/sdl/RumblePlan.h"

namespace Engine {

/// Plays the vibrator's requests as rumble of the first game controller that can rumble, while one is
/// connected (controllers may come and go during the run). Installs itself as the vibrator's handler for
/// its lifetime and reports to the vibrator whether there is something to vibrate.
class SdlRumble {
public:
    SdlRumble();
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    /// Controllers connected and disconnected.
    void Handle(const SDL_Event& event);
    /// Moves the motors on to the step of the plan that is due now; called once a frame.
    void Update();

private:
    void Play(const VibrationRecord& request);
    void Open(int deviceIndex);
    void Close();
    void Motors(double strength, int64_t milliseconds);

    bool initialised_ = false;
    SDL_GameController* controller_ = nullptr;
    RumblePlan plan_;
    bool playing_ = false;
    uint64_t startedAt_ = 0;
    std::optional<size_t> step_;
};

}  // namespace Engine
