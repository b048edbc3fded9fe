#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/render/DamageGrid.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {

class Scene;

/// The scene's picture kept in a texture between frames, for a window to copy and present. Bringing it up
/// to date costs nothing while nothing that is drawn from has changed (VisualChange), and otherwise draws
/// again only the tiles where this frame's drawing steps differ from the last one's; everything else — the
/// backgrounds, the board, a window that stands still — stays in the texture as it was drawn.
class ScenePicture {
public:
    ScenePicture(SDL_Renderer* renderer, FontSet& fonts);
    ~ScenePicture();
    ScenePicture(const ScenePicture&) = delete;
    ScenePicture& operator=(const ScenePicture&) = delete;

    /// Brings the picture of `width` × `height` pixels up to date; true when any of its pixels may have
    /// changed (so it should be shown again). False too when the texture cannot be made (Texture() is null).
    bool Update(const Scene& scene, int width, int height);
    /// The next Update draws everything again.
    void Invalidate() { whole_ = true; }
    SDL_Texture* Texture() const { return texture_; }
    SceneRenderer& Renderer() { return renderer_; }
    /// Pixels drawn by the last Update that drew (each damaged tile's area), for measurement.
    long LastDrawnPixels() const { return drawnPixels_; }

private:
    SDL_Renderer* sdl_;
    SceneRenderer renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool whole_ = true;
    uint64_t seen_ = 0;  // the VisualChange version the picture shows
    DrawList shown_, next_;
    DamageGrid damage_;
    long drawnPixels_ = 0;
};

}  // namespace Engine
