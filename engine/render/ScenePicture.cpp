#include "engine/render/ScenePicture.h"

#include <utility>

#include "engine/core/VisualChange.h"

namespace Engine {

ScenePicture::ScenePicture(SDL_Renderer* renderer, FontSet& fonts)
    : sdl_(renderer), renderer_(renderer, fonts) {}

ScenePicture::~ScenePicture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool ScenePicture::Update(const Scene& scene, int width, int height) {
    width = width < 1 ? 1 : width, height = height < 1 ? 1 : height;
    if (!texture_ || width != width_ || height != height_) {
        if (texture_) SDL_DestroyTexture(texture_);
        // The window surface's layout, so that copying the picture out is a plain copy.
        texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        width_ = width, height_ = height;
        whole_ = true;
    }
    if (!whole_ && VisualChange::Version() == seen_) return false;
    seen_ = VisualChange::Version();

    renderer_.Record(scene, width, height, next_);
    damage_.Reset(width, height);
    if (whole_)
        damage_.AddAll();
    else
        DrawList::Compare(shown_, next_, damage_);
    whole_ = false;
    std::swap(shown_, next_);
    if (damage_.Empty()) return false;

    SDL_Texture* previousTarget = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, texture_);
    drawnPixels_ = 0;
    for (const SDL_Rect& r : damage_.Rectangles()) {
        shown_.PlayWithin(sdl_, r);
        drawnPixels_ += long(r.w) * r.h;
    }
    SDL_SetRenderTarget(sdl_, previousTarget);
    return true;
}

}  // namespace Engine
