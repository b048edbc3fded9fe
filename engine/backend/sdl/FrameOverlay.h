#pragma once
#include <SDL.h>

#include <string>

#include "engine/render/FontSet.h"

namespace Engine {

/// The F3 overlay: frame time, frames per second and draw figures in the window's top-left corner,
/// refreshed twice a second from the frames seen since the last refresh; its text wraps to the window's
/// width.
class FrameOverlay {
public:
    FrameOverlay(SDL_Renderer* renderer, FontSet& fonts, std::string rendererName);
    ~FrameOverlay();
    FrameOverlay(const FrameOverlay&) = delete;
    FrameOverlay& operator=(const FrameOverlay&) = delete;

    void Toggle() { visible_ = !visible_; }
    bool Visible() const { return visible_; }

    /// One frame: its whole duration (pace included) and the part spent on game and drawing, in seconds.
    void AddFrame(double frameSeconds, double workSeconds, int drawCalls);
    /// Draws over the whole output; call last before presenting.
    void Draw(SDL_Point outputSize);
    /// The box drawn last (empty before the first drawing or while hidden).
    SDL_Rect LastBox() const { return box_; }
    /// The text drawn last, in pixels.
    SDL_Point TextSize() const { return {textureW_, textureH_}; }

private:
    void Rebuild();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::string rendererName_;
    bool visible_ = false;
    double elapsed_ = 0, work_ = 0, worstWork_ = 0;
    int frames_ = 0, drawCalls_ = 0;
    std::string line_ = "measuring...";
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    int textSize_ = 0;
    int wrapWidth_ = 0;
    SDL_Rect box_{0, 0, 0, 0};
    bool dirty_ = true;
};

}  // namespace Engine
