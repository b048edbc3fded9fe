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
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

}  // namespace

ScenePicture::ScenePicture(SDL_Renderer* renderer, FontSet& fonts)
    : sdl_(renderer), renderer_(renderer, fonts) {}

ScenePicture::~ScenePicture() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (base_) SDL_DestroyTexture(base_);
}

bool ScenePicture::Update(const Scene& scene, int width, int height) {
    width = width < 1 ? 1 : width, height = height < 1 ? 1 : height;
    if (!texture_ || width != width_ || height != height_) {
        if (texture_) SDL_DestroyTexture(texture_);
        if (base_) SDL_DestroyTexture(base_);
        base_ = nullptr;
        texture_ = PictureTexture(sdl_, width, height);
        if (!texture_) return false;
        width_ = width, height_ = height;
        whole_ = true;
    }
    if (!whole_ && VisualChange::Version() == seen_) return false;
    seen_ = VisualChange::Version();

    renderer_.Record(scene, width, height, next_);
    damage_.Reset(width, height);
    size_t alike = 0;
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
    lastAlike_ = alike;

    SDL_Texture* previousTarget = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, texture_);
    drawnPixels_ = 0;
    for (const SDL_Rect& r : damage_.Rectangles()) {
        if (baseSteps_ > 0) {
            SDL_RenderCopy(sdl_, base_, &r, &r);
            shown_.PlayWithin(sdl_, r, baseSteps_);
        } else {
            shown_.PlayWithin(sdl_, r);
        }
        drawnPixels_ += long(r.w) * r.h;
    }
    SDL_SetRenderTarget(sdl_, previousTarget);
    return true;
}

bool ScenePicture::MakeBase(size_t steps) {
    if (!base_) base_ = PictureTexture(sdl_, width_, height_);
    if (!base_) return false;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, base_);
    shown_.Play(sdl_, 0, steps);
    SDL_SetRenderTarget(sdl_, previousTarget);
    baseSteps_ = steps;
    return true;
}

}  // namespace Engine
