#pragma once
#include <SDL.h>

#include <optional>

namespace Engine {

class SdlWindow;

/// Turns window events into the engine's input: the left mouse button and the first finger down become
/// pointer events (mouse events that SDL makes up from touches are skipped, so a touch counts once), Escape
/// and the Android back key the back button. Window and app events become requests for the loop.
class SdlInput {
public:
    struct Requests {
        bool quit = false;
        bool toggleOverlay = false;
        bool toggleFullscreen = false;
        /// Set when the app goes to the background (true) or comes back (false).
        std::optional<bool> pause;
    };

    explicit SdlInput(const SdlWindow& window) : window_(window) {}

    void Handle(const SDL_Event& event, Requests& requests);
    /// Nothing to show: the window is minimised or hidden.
    bool Hidden() const { return minimized_; }

private:
    void Background(bool focused, bool minimized, Requests& requests);

    const SdlWindow& window_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool focused_ = true;
    bool minimized_ = false;
    bool paused_ = false;
};

}  // namespace Engine
