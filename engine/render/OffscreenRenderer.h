#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/FontSet.h"
#include "engine/render/ScenePicture.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {

class Scene;

/// Draws a scene into a CPU surface with SDL's software renderer: no window and no video driver needed. The
/// picture is placed in the output as the window places it (ViewportFit), so a screenshot of a given size
/// matches a window of that size. A retained one draws as the window does: through a ScenePicture that keeps
/// what did not change since its last frame.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height, FontSet& fonts, bool retained = false,
                      ScenePicture::Store store = ScenePicture::Store::Automatic);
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
    SceneRenderer& Renderer() { return picture_ ? picture_->Renderer() : *scene_; }
    /// Whether the last Draw changed the picture (always, unless retained).
    bool LastDrawChanged() const { return changed_; }
    /// The retained picture, or null.
    ScenePicture* Picture() { return picture_.get(); }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<ScenePicture> picture_;
    bool changed_ = false;
    bool shown_ = false;  // the surface holds a picture
    std::string error_;
};

}  // namespace Engine
