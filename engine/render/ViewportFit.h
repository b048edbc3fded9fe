#pragma once
#include <SDL.h>

namespace Engine {

/// Where the game's picture sits in an output of any size: the largest centred rectangle of the canvas's
/// aspect (its reference resolution, portrait 9:16 by default), with bars on the other sides; or the whole
/// output where the canvas lays itself out for a landscape one. The window and the screenshots share it, so
/// both show the same picture.
class ViewportFit {
public:
    /// Width over height of the main canvas's reference resolution, or 9:16 without one; 0 (no bars) for
    /// an output the canvas scaler lays out on its landscape reference.
    static float CanvasAspect(int outputWidth, int outputHeight);
    /// The picture's rectangle inside an output of `width` × `height` pixels (never smaller than 1 × 1).
    static SDL_Rect Fit(int width, int height, float aspect);
};

}  // namespace Engine
