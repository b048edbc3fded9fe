/*
 * Owns the window and its renderer and maps input positions into the picture. UpdateLayout stores
 * the output size and the fitted viewport, and both mapping methods rely on these, so it has to
 * run after each size change for pointers to land where the picture shows them. Three units meet
 * here: window coordinates, output pixels and touch fractions.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include "engine/render/ViewportFit.h"

namespace Engine {

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first. Either may be null after a failed
    // Open.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const WindowOptions& options, std::string* error) {
    // A window asked to draw in software must not present through a hidden GL renderer: that would load a
    // whole GL driver just to copy the picture.
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    // Default priority lets a value set in the environment win over this one.
    if (driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Tilvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 120, 120);
    // Tries an accelerated renderer with vsync, then any with vsync, then software without it. An
    // error is reported only when all three fail.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    // Vsync is taken from what the renderer reports, not from what was asked for.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    UpdateLayout();
    return true;
}

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // A display index below 0 means the lookup failed, and the first display is used. A result of
    // 0 means the rate is unknown.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Returns true only when the output size or viewport differs from the stored one. If the size
// cannot be read, the old layout stays.
bool SdlWindow::UpdateLayout() {
    SDL_Point output{1, 1};
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &output.x, &output.y) != 0) return false;
    SDL_Rect view = ViewportFit::Fit(output.x, output.y, ViewportFit::CanvasAspect(output.x, output.y));
    bool changed = output.x != output_.x || output.y != output_.y || view.x != viewport_.x ||
                   view.y != viewport_.y || view.w != viewport_.w || view.h != viewport_.h;
    output_ = output;
    viewport_ = view;
    return changed;
}

// Scales to output pixels, moves the origin to the viewport's corner and flips y to count up from
// the bottom. With a 400x800 window, an 800x1600 output and a viewport 1400 high starting at y
// 100, the point (100, 200) becomes (200, 400), then (200, 300), then (200, 1100). Points outside
// the viewport are not clamped.
Vector2 SdlWindow::MapToScreen(Vector2 p, SDL_Point windowSize, SDL_Point outputSize, SDL_Rect viewport) {
    float sx = windowSize.x > 0 ? float(outputSize.x) / float(windowSize.x) : 1;
    float sy = windowSize.y > 0 ? float(outputSize.y) / float(windowSize.y) : 1;
    float px = p.x * sx - float(viewport.x);
    float py = p.y * sy - float(viewport.y);
    return {px, float(viewport.h) - py};
}

Vector2 SdlWindow::WindowToScreen(float x, float y) const {
    SDL_Point size{1, 1};
    if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
    return MapToScreen({x, y}, size, output_, viewport_);
}

Vector2 SdlWindow::TouchToScreen(float fx, float fy) const {
    SDL_Point size{1, 1};
    if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
    // Fractions become window coordinates first, so touch and mouse share one mapping: 0.5 across
    // a 400 wide window is 200.
    return MapToScreen({fx * size.x, fy * size.y}, size, output_, viewport_);
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    bool full = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    // The stored layout is not touched here; the next UpdateLayout picks up the new size.
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace Engine
