/*
 * Renders scenes into a memory surface through an SDL software renderer, using either a
 * ScenePicture or a SceneRenderer, as chosen at construction. Draw borrows the global Screen and
 * the main canvas: it sets them to the picture's size, draws, then restores them. The surface
 * keeps its pixels between calls, which the retained path relies on to skip unchanged frames and
 * PixelAt relies on to read the last one.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/render/ViewportFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Engine {

// A failure leaves renderer_ null with the reason in error_, and neither drawing object is made.
OffscreenRenderer::OffscreenRenderer(int width, int height, FontSet& fonts, bool retained,
                                     ScenePicture::Store store)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a drawing surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
        return;
    }
    if (retained)
        picture_ = std::make_unique<ScenePicture>(renderer_, fonts, store);
    else
        scene_ = std::make_unique<SceneRenderer>(renderer_, fonts);
}

OffscreenRenderer::~OffscreenRenderer() {
    picture_.reset();  // their textures belong to the renderer
    scene_.reset();
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(const Scene& scene) {
    // Without a renderer both picture_ and scene_ are null, and the code below would dereference
    // one of them.
    if (!Ok()) return;
    const int oldWidth = Screen::Width(), oldHeight = Screen::Height();
    const Rect oldSafe = Screen::SafeArea();
    const SDL_Rect view = ViewportFit::Fit(width_, height_, ViewportFit::CanvasAspect(width_, height_));
    const bool resized = view.w != oldWidth || view.h != oldHeight;
    Canvas* canvas = Canvas::Main();
    if (resized) {
        Screen::SetSize(view.w, view.h);
        Screen::SetSafeArea({0, 0, float(view.w), float(view.h)});
        // The layout has to follow the new Screen size before anything is drawn.
        if (canvas) canvas->Refresh();
    }

    if (picture_) {
        // The surface keeps the last frame: an unchanged picture needs no copy.
        changed_ = picture_->Update(scene, view.w, view.h) || !shown_;
        if (changed_ && picture_->Texture()) {
            picture_->Show(view, !shown_);
            SDL_RenderPresent(renderer_);
            // Set only once a picture was presented; until then each Draw counts as a change.
            shown_ = true;
        }
    } else {
        SDL_RenderSetViewport(renderer_, nullptr);
        // Whatever `view` does not cover stays opaque black.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderSetViewport(renderer_, &view);
        scene_->Render(scene, view.w, view.h);
        SDL_RenderPresent(renderer_);
        changed_ = true;
    }

    if (resized) {
        Screen::SetSize(oldWidth, oldHeight);
        Screen::SetSafeArea(oldSafe);
        if (canvas) canvas->Refresh();
    }
}

SDL_Color OffscreenRenderer::PixelAt(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return c;
    // The pitch counts bytes and may exceed width_ * 4, so rows are stepped by it.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value;
    SDL_memcpy(&value, row + x * 4, 4);
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace Engine
