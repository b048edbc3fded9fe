#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DamageGrid.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {

class Scene;

/// The scene's picture kept in a texture between frames, for a window to copy and present. Bringing it up
/// to date costs nothing while nothing that is drawn from has changed (VisualChange), and otherwise draws
/// again only the tiles where this frame's drawing steps differ from the last one's; everything else — the
/// backgrounds, the board, a window that stands still — stays in the texture as it was drawn.
///
/// When frame after frame a large part changes above steps that stay the same (a window fading in over the
/// game), those first steps are drawn once into a second texture, the base, which is then copied where the
/// picture changes instead of drawing them again.
///
/// Over SDL's software renderer the picture is drawn into memory of its own (the canvas), by a software
/// renderer of its own, so that the steps SDL blends slowest can be blended there directly (PixelBlend);
/// the changed rectangles then go into the texture the window shows.
class ScenePicture {
public:
    /// Where the picture is drawn: in memory of its own when `renderer` is SDL's software one (Automatic),
    /// or always in a target texture of `renderer` (what every other renderer does; tests ask for it).
    enum class Store { Automatic, RendererTexture };
    ScenePicture(SDL_Renderer* renderer, FontSet& fonts, Store store = Store::Automatic);
    ~ScenePicture();
    ScenePicture(const ScenePicture&) = delete;
    ScenePicture& operator=(const ScenePicture&) = delete;

    /// Brings the picture of `width` × `height` pixels up to date; true when any of its pixels may have
    /// changed (so it should be shown again). False too when the texture cannot be made (Texture() is null).
    bool Update(const Scene& scene, int width, int height);
    /// The next Update draws everything again.
    void Invalidate() { whole_ = true; }
    /// Copies the picture into `view` of the renderer's output (its current target), which `view` should
    /// match in size. With `whole` it clears the output around the view and copies every pixel; otherwise
    /// only what changed since the last Show, which is enough where the output keeps its pixels between
    /// presents (SDL's software renderer, into its window surface) and no other drawing covered them.
    void Show(SDL_Rect view, bool whole);
    /// Whether Show may copy only what changed: the renderer draws into memory that presenting keeps.
    bool OutputKeepsPixels() const { return keepsPixels_; }
    SDL_Texture* Texture() const { return texture_; }
    SceneRenderer& Renderer() { return *renderer_; }
    /// Pixels drawn by the last Update that drew (each damaged tile's area), for measurement.
    long LastDrawnPixels() const { return drawnPixels_; }
    /// How many of the frame's first drawing steps the base holds (0: none).
    size_t BaseSteps() const { return baseSteps_; }

private:
    /// Makes the picture's textures (and canvas) for a new size; false when it cannot.
    bool Resize(int width, int height);
    bool MakeCanvas(int width, int height);
    void FreeCanvas();
    /// Draws the first `steps` steps of the shown frame into the base; false when it cannot be made.
    bool MakeBase(size_t steps);

    SDL_Renderer* sdl_;  // the renderer that shows the picture
    FontSet& fonts_;
    bool canvas_;  // drawn into memory of its own (a software renderer), or into a target texture of sdl_
    SDL_Surface* surface_ = nullptr;  // the canvas
    SDL_Renderer* drawer_;            // draws the picture: the canvas's renderer, or sdl_
    std::unique_ptr<SceneRenderer> renderer_;
    SDL_Texture* texture_ = nullptr;  // of sdl_: the picture itself, or the canvas's copy
    int width_ = 0, height_ = 0;
    bool whole_ = true;
    uint64_t seen_ = 0;  // the VisualChange version the picture shows
    DrawList shown_, next_;
    DamageGrid damage_;
    long drawnPixels_ = 0;
    SDL_Texture* base_ = nullptr;
    size_t baseSteps_ = 0;  // the steps the base holds; 0 when it holds none
    size_t lastAlike_ = 0;  // the steps the last frame began with alike
    bool keepsPixels_;
    std::vector<SDL_Rect> unshown_;  // changed since the last Show
};

}  // namespace Engine
