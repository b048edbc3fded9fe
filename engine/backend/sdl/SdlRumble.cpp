/*
 * Holds at most one open controller and feeds it the current plan. Play stores a plan and its
 * start time, and Update compares the clock with the plan and calls the motors only when the step
 * changes. Handle opens a controller when none is held and looks for a replacement when the held
 * one is removed.
 */
#include "engine/backend/sdl/SdlRumble.h"

#include <algorithm>

namespace Engine {

SdlRumble::SdlRumble() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (initialised_)
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) Open(i);
    // Installed even without a controller, since one may be connected later; until then Play
    // ignores requests.
    Vibrator::SetHandler([this](const VibrationRecord& request) { Play(request); });
}

SdlRumble::~SdlRumble() {
    // The handler captures this object, so it is removed before anything is torn down.
    Vibrator::SetHandler(nullptr);
    Close();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Leaves controller_ null when the device is no game controller, cannot be opened or has no
// rumble, so the callers' loops go on to the next device.
void SdlRumble::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    if (!SDL_GameControllerHasRumble(controller)) {
        SDL_GameControllerClose(controller);
        return;
    }
    controller_ = controller;
    Vibrator::SetHasVibrator(true);
}

void SdlRumble::Close() {
    if (!controller_) return;
    SDL_GameControllerRumble(controller_, 0, 0, 0);
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    playing_ = false;
    Vibrator::SetHasVibrator(false);
}

void SdlRumble::Handle(const SDL_Event& event) {
    if (!initialised_) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) Open(event.cdevice.which);
    // A removal event carries an instance id, while an added event carries a device index, so the
    // held controller's id is looked up to compare.
    if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
        Close();
        // Another one may still be there.
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) Open(i);
    }
}

void SdlRumble::Play(const VibrationRecord& request) {
    if (!controller_) return;
    // A new request replaces the one playing, as on a phone; a cancel just stops.
    plan_ = RumblePlan(request);
    playing_ = request.kind != VibrationRecord::Kind::Cancel;
    startedAt_ = SDL_GetTicks64();
    // Forgetting the old step makes Update send the new plan's first step at once, even if both
    // have the same index.
    step_.reset();
    if (!playing_) Motors(0, 0);
    Update();
}

void SdlRumble::Update() {
    if (!controller_ || !playing_) return;
    // Time counts from the start of the plan, so a late frame goes to the step due now instead of
    // playing missed ones late.
    std::optional<RumblePlan::Now> now = plan_.At(static_cast<int64_t>(SDL_GetTicks64() - startedAt_));
    if (!now) {
        playing_ = false;
        Motors(0, 0);
        return;
    }
    if (step_ == now->step) return;
    step_ = now->step;
    Motors(now->strength, now->remainingMilliseconds);
}

// Clamping keeps the products within 16 bits. A strength of 0.5 gives 32767 for the heavy motor
// and 20479 for the light one.
void SdlRumble::Motors(double strength, int64_t milliseconds) {
    // The heavy motor carries the strength; the light one adds a little bite to short taps.
    const auto low = static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * 0xFFFF);
    const auto high = static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * 0x9FFF);
    SDL_GameControllerRumble(controller_, low, high,
                             static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, 10000)));
}

}  // namespace Engine
