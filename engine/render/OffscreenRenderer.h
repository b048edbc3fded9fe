#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/FontSet.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {

class Scene;

/// Draws a scene into a CPU surface with SDL's software renderer: no window and no video driver needed. The
/// picture is placed in the output as the window places it (ViewportFit), so a screenshot of a given size
/// matches a window of that size.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height, FontSet& fonts);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    /// False when the surface or renderer could not be made (Error() says why).
    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Draws one frame. While drawing, the Screen reports the picture's size and the canvas is laid out for
    /// it; both are put back afterwards.
    void Draw(const Scene& scene);
    /// The colour of one pixel of the last frame (transparent outside).
    SDL_Color PixelAt(int x, int y) const;
    SDL_Surface* Surface() const { return surface_; }
    SceneRenderer& Renderer() { return *scene_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
};

}  // namespace Engine
