#pragma once
#include <SDL.h>

#include <string>

#include "engine/backend/sdl/WindowOptions.h"
#include "engine/core/Math.h"

namespace Engine {

/// The game's window and its renderer. High-DPI aware: the picture is drawn in the output's real pixels,
/// letter-boxed to the canvas aspect, or filling a window the canvas lays out in landscape (ViewportFit);
/// pointer positions from the window's coordinates are mapped into that picture, origin at its bottom left,
/// as the Screen and the pointer events count. UpdateLayout follows a resize, and so a turn of the window.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window and its renderer (accelerated with vsync where possible, else software). False with
    /// a message when that fails.
    bool Open(const WindowOptions& options, std::string* error);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    std::string RendererName() const;
    bool VsyncActive() const { return vsync_; }
    /// The display's refresh rate in Hz, or 0 when unknown.
    int RefreshRate() const;

    /// Reads the output size again and places the picture in it; true when either changed.
    bool UpdateLayout();
    /// The output in pixels and the picture's rectangle inside it.
    SDL_Point OutputSize() const { return output_; }
    SDL_Rect Viewport() const { return viewport_; }

    /// A point in window coordinates to picture pixels with the origin at the bottom left.
    Vector2 WindowToScreen(float x, float y) const;
    /// The same for a touch position given as fractions of the window (0..1).
    Vector2 TouchToScreen(float fx, float fy) const;
    /// The mapping on its own: window point → output pixels (by the window/output ratio) → picture.
    static Vector2 MapToScreen(Vector2 windowPoint, SDL_Point windowSize, SDL_Point outputSize,
                               SDL_Rect viewport);

    void ToggleFullscreen();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    SDL_Point output_{1, 1};
    SDL_Rect viewport_{0, 0, 1, 1};
};

}  // namespace Engine
