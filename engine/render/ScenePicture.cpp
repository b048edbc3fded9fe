/*
 * Keeps a drawn scene between frames and redraws only the rectangles whose drawing steps changed.
 * Update records the scene into next_, compares it with shown_ to fill damage_, swaps the two
 * lists and replays shown_ inside each damaged rectangle, on top of the base when there is one.
 * The same rectangles gather in unshown_ until Show copies them to the output. With a canvas the
 * drawing lands in surface_ and is uploaded to texture_ afterwards; without one, drawer_ is sdl_
 * and texture_ is itself the render target.
 */
#include "engine/render/ScenePicture.h"

#include <utility>

#include "engine/core/VisualChange.h"

namespace Engine {

namespace {

// A base pays for itself when much of the picture changes over the same first steps two frames running.
constexpr float kBaseShare = 0.25f;

SDL_Texture* PictureTexture(SDL_Renderer* renderer, int width, int height) {
    // The window surface's layout, so that copying a picture out is a plain copy.
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // Copying the picture or the base replaces what lies under it, alpha included, instead of
    // blending.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

}  // namespace

// canvas_ is only a wish at this point: the first Resize builds the canvas, or clears the flag if
// that fails.
ScenePicture::ScenePicture(SDL_Renderer* renderer, FontSet& fonts, Store store)
    : sdl_(renderer),
      fonts_(fonts),
      canvas_(store == Store::Automatic && SceneRenderer::IsSoftware(renderer)),
      drawer_(renderer),
      renderer_(std::make_unique<SceneRenderer>(renderer, fonts)),
      keepsPixels_(SceneRenderer::IsSoftware(renderer)) {}

ScenePicture::~ScenePicture() {
    if (texture_) SDL_DestroyTexture(texture_);
    // With a canvas the base belongs to drawer_, and destroying a renderer frees its textures, so
    // the base must go before FreeCanvas.
    if (base_) SDL_DestroyTexture(base_);
    FreeCanvas();
}

// Leaves renderer_ null when there was a canvas; Resize makes a new one before anything is
// recorded again.
void ScenePicture::FreeCanvas() {
    if (!surface_) return;
    renderer_.reset();  // its textures belong to the canvas's renderer
    SDL_DestroyRenderer(drawer_);
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    drawer_ = sdl_;
}

// All or nothing: on failure surface_ and texture_ are null and drawer_ is untouched, so Resize
// can fall back to a target texture.
bool ScenePicture::MakeCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* drawer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    texture_ =
        drawer ? SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height)
               : nullptr;
    if (!texture_) {
        if (drawer) SDL_DestroyRenderer(drawer);
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    drawer_ = drawer;
    // Recorded steps hold textures of the renderer that plays them, so a new drawer needs its own
    // SceneRenderer.
    renderer_ = std::make_unique<SceneRenderer>(drawer_, fonts_);
    return true;
}

bool ScenePicture::Resize(int width, int height) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (base_) SDL_DestroyTexture(base_);
    texture_ = base_ = nullptr;
    baseSteps_ = 0;
    // The size stays 0 until the textures exist; after a failure the next Update tries again.
    width_ = height_ = 0;
    whole_ = true;
    unshown_.clear();
    if (canvas_) {
        FreeCanvas();
        if (!MakeCanvas(width, height)) canvas_ = false;  // drawn as other renderers are, then
    }
    if (!canvas_) {
        if (!renderer_) renderer_ = std::make_unique<SceneRenderer>(sdl_, fonts_);
        texture_ = PictureTexture(sdl_, width, height);
        if (!texture_) return false;
    }
    width_ = width, height_ = height;
    return true;
}

bool ScenePicture::Update(const Scene& scene, int width, int height) {
    width = width < 1 ? 1 : width, height = height < 1 ? 1 : height;
    if ((!texture_ || width != width_ || height != height_) && !Resize(width, height)) return false;
    if (!whole_ && VisualChange::Version() == seen_) return false;
    // Read before recording, so a change counted during Record still leaves the versions different
    // next time.
    seen_ = VisualChange::Version();

    renderer_->Record(scene, width, height, next_);
    damage_.Reset(width, height);
    size_t alike = 0;
    // On a whole redraw `alike` stays 0, which also drops any base below.
    if (whole_)
        damage_.AddAll();
    else
        alike = DrawList::Compare(shown_, next_, damage_);
    whole_ = false;
    std::swap(shown_, next_);
    if (damage_.Empty()) return false;

    // The base holds the first steps as they were drawn; once they change it is of no more use.
    if (alike < baseSteps_) {
        SDL_DestroyTexture(base_);  // a whole picture's memory, for the next window that fades in
        base_ = nullptr;
        baseSteps_ = 0;
    }
    // A base taken while fewer steps stood still (a button's press as a window began to open) is taken
    // again once more of them do.
    if (alike > baseSteps_ && alike == lastAlike_ && damage_.Share() >= kBaseShare) MakeBase(alike);
    // With 40 steps alike in two redrawing updates running and 30% of the picture damaged, the
    // second makes a base of 40. If only 38 match later, that base is dropped.
    lastAlike_ = alike;

    SDL_Texture* previousTarget = SDL_GetRenderTarget(drawer_);
    // Without a target, the canvas's renderer draws straight into its surface.
    SDL_SetRenderTarget(drawer_, canvas_ ? nullptr : texture_);
    PixelTarget pixels;
    if (canvas_)
        pixels = {static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h};
    drawnPixels_ = 0;
    const std::vector<SDL_Rect> changed = damage_.Rectangles();
    for (const SDL_Rect& r : changed) {
        // The base stands in for steps 0 to baseSteps_ - 1, so it goes down first and the replay
        // starts after them.
        if (baseSteps_ > 0) SDL_RenderCopy(drawer_, base_, &r, &r);
        shown_.PlayWithin(drawer_, r, baseSteps_, canvas_ ? &pixels : nullptr);
        drawnPixels_ += long(r.w) * r.h;
    }
    SDL_SetRenderTarget(drawer_, previousTarget);
    if (canvas_) {
        // SDL may still be holding queued drawing; the surface is complete only after the flush.
        SDL_RenderFlush(drawer_);
        for (const SDL_Rect& r : changed)
            SDL_UpdateTexture(texture_, &r, pixels.pixels + size_t(r.y) * size_t(pixels.pitch) + size_t(r.x),
                              surface_->pitch);
    }
    // Appended, not replaced, since several updates may pass before one Show.
    unshown_.insert(unshown_.end(), changed.begin(), changed.end());
    if (unshown_.size() > 256) unshown_.assign(1, SDL_Rect{0, 0, width_, height_});  // never shown: bounded
    return true;
}

void ScenePicture::Show(SDL_Rect view, bool whole) {
    if (!texture_) return;
    SDL_RenderSetViewport(sdl_, nullptr);
    // Copying single rectangles works only at a scale of 1:1, so a view of another size gets the
    // whole picture.
    whole = whole || !keepsPixels_ || view.w != width_ || view.h != height_;
    if (whole) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        if (view.x > 0 || view.y > 0 || view.w < w || view.h < h) {
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
            SDL_RenderClear(sdl_);
        }
        SDL_RenderCopy(sdl_, texture_, nullptr, &view);
    } else {
        for (const SDL_Rect& r : unshown_) {
            const SDL_Rect to{view.x + r.x, view.y + r.y, r.w, r.h};
            SDL_RenderCopy(sdl_, texture_, &r, &to);
        }
    }
    unshown_.clear();
}

// Plays shown_, so Update must have swapped the lists first. The steps are drawn over the full
// picture, because later damage may fall anywhere.
bool ScenePicture::MakeBase(size_t steps) {
    if (!base_) base_ = PictureTexture(drawer_, width_, height_);
    if (!base_) return false;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(drawer_);
    SDL_SetRenderTarget(drawer_, base_);
    shown_.Play(drawer_, 0, steps);
    SDL_SetRenderTarget(drawer_, previousTarget);
    baseSteps_ = steps;
    return true;
}

}  // namespace Engine
