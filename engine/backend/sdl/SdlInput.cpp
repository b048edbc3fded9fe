/*
 * Reduces SDL's events to one pointer, a back button and a set of requests that the caller acts on
 * after draining the queue. Mouse and finger share the single pointer: whichever goes down first
 * owns it until released, and the other is ignored meanwhile. Focus and visibility events all go
 * through Background, which merges them into one paused state.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/ui/Input.h"

namespace Engine {

// Each event changes one flag and passes the other as it stands. Losing focus requests a pause;
// minimising after that requests nothing, as the state is already paused. Restoring alone does not
// resume either: that comes only when focus is back too.
void SdlInput::Background(bool focused, bool minimized, Requests& requests) {
    focused_ = focused, minimized_ = minimized;
    bool paused = minimized_ || !focused_;
    if (paused == paused_) return;
    paused_ = paused;
    // If the state flips twice while the same Requests is being filled, the last value stands.
    requests.pause = paused;
}

void SdlInput::Handle(const SDL_Event& e, Requests& requests) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            requests.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Going to the background counts as minimised, so Hidden() turns true as well and the
            // loop stops drawing.
            Background(focused_, true, requests);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Background(focused_, false, requests);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Background(false, minimized_, requests);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Background(true, minimized_, requests);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Background(focused_, true, requests);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Background(focused_, false, requests);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; acting on them would flip full screen or the overlay over
            // and over.
            if (e.key.repeat) break;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_ESCAPE:
                case SDL_SCANCODE_AC_BACK:
                    Input::QueueBack();
                    break;
                case SDL_SCANCODE_F3:
                    requests.toggleOverlay = true;
                    break;
                case SDL_SCANCODE_F11:
                    requests.toggleFullscreen = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press while a finger is down is dropped whole: mouseDown_ stays false, so its
            // moves and its release are dropped too.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_ ||
                fingerDown_)
                break;
            mouseDown_ = true;
            Input::QueuePointer(PointerAction::Down,
                                window_.WindowToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Moves without a held button are hovering and send nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            Input::QueuePointer(PointerAction::Move,
                                window_.WindowToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            Input::QueuePointer(PointerAction::Up,
                                window_.WindowToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored until the first one lifts. One that is still down at
            // that point does not take over; it has to touch again.
            if (fingerDown_ || mouseDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            // Finger positions are fractions of the window, not window coordinates as for the
            // mouse, hence the other mapping.
            Input::QueuePointer(PointerAction::Down, window_.TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            // Only the finger that went down first moves the pointer; otherwise it would jump
            // between two fingers.
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            Input::QueuePointer(PointerAction::Move, window_.TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            Input::QueuePointer(PointerAction::Up, window_.TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        default:
            break;
    }
}

}  // namespace Engine
