/*
 * Averages frame timings over half-second spans and shows them as text on a dark box. AddFrame
 * gathers the sums and replaces the text, marking it dirty; Draw chooses a font size and wrap
 * width and has Rebuild render a new texture only when one of these or the text has changed. The
 * texture is owned here and made for the given renderer, which must outlive it.
 */
#include "engine/backend/sdl/FrameOverlay.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

FrameOverlay::FrameOverlay(SDL_Renderer* renderer, FontSet& fonts, std::string rendererName)
    : renderer_(renderer), fonts_(fonts), rendererName_(std::move(rendererName)) {}

FrameOverlay::~FrameOverlay() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void FrameOverlay::AddFrame(double frameSeconds, double workSeconds, int drawCalls) {
    elapsed_ += frameSeconds;
    work_ += workSeconds;
    worstWork_ = std::max(worstWork_, workSeconds);
    drawCalls_ = drawCalls;
    ++frames_;
    // With 30 frames in 0.5 seconds the text reads 60.0 fps and 16.67 ms. The draw count is the
    // latest frame's, not an average.
    if (elapsed_ < 0.5) return;
    char text[160];
    // Two lines, so that a narrow window still holds the figures.
    std::snprintf(text, sizeof text, "%.1f fps  frame %.2f ms  work %.2f ms (max %.2f)\n%d draws  %s",
                  frames_ / elapsed_, 1000 * elapsed_ / frames_, 1000 * work_ / frames_, 1000 * worstWork_,
                  drawCalls_, rendererName_.c_str());
    line_ = text;
    dirty_ = true;
    elapsed_ = work_ = worstWork_ = 0;
    frames_ = 0;
}

void FrameOverlay::Rebuild() {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cleared before the early returns, so that a failure leaves no pointer to the destroyed
    // texture.
    texture_ = nullptr;
    dirty_ = false;
    TTF_Font* font = fonts_.Get(textSize_, true);
    if (!font) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, line_.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(wrapWidth_, 1)));
    if (!s) return;
    texture_ = SDL_CreateTextureFromSurface(renderer_, s);
    textureW_ = s->w, textureH_ = s->h;
    SDL_FreeSurface(s);
}

void FrameOverlay::Draw(SDL_Point outputSize) {
    if (!visible_) return;
    // One fortieth of the shorter side, kept within 10 to 40: 1280x720 gives size 18, padding 6
    // and a wrap width of 1268.
    int size = std::clamp(std::min(outputSize.x, outputSize.y) / 40, 10, 40);
    int pad = size / 3;
    // The text wraps inside the window, its padding included; a word still too long for it (a renderer's
    // name) makes the text smaller.
    for (;;) {
        const int wrap = std::max(outputSize.x - 2 * pad, 1);
        if (size != textSize_ || wrap != wrapWidth_) textSize_ = size, wrapWidth_ = wrap, dirty_ = true;
        if (dirty_) Rebuild();
        if (!texture_ || textureW_ <= wrap || size <= 6) break;
        // From 18 the sizes tried are 15, 12, 10, 8 and 6, where the loop stops even if the text
        // is still too wide.
        size = size * 5 / 6, pad = size / 3;
    }
    if (!texture_) return;
    // Resets any viewport the game's drawing left behind, so the box lands in the window's corner.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_Rect box{0, 0, std::min(textureW_ + 2 * pad, outputSize.x), textureH_ + 2 * pad};
    box_ = box;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 170);
    SDL_RenderFillRect(renderer_, &box);
    SDL_Rect dst{pad, pad, textureW_, textureH_};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
}

}  // namespace Engine
