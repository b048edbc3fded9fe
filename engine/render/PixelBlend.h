#pragma once
#include <SDL.h>

#include <cstdint>

namespace Engine {

/// ARGB8888 pixels that can be written directly.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels a row
    int width = 0, height = 0;
};

/// Blended drawing into ARGB8888 pixels for the two cases where SDL's software renderer takes its slowest
/// path: a translucent colour fill, and a blended copy under a colour or alpha modulation (a window fading
/// in). Each gives the bytes SDL's blitters give (integer division by 255, premultiplied source), so a
/// picture looks the same whichever draws it; both are clipped to `clip` and to the target.
namespace PixelBlend {

/// Fills `rect` with `color` blended over what is there (alpha below 255).
void Fill(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, SDL_Color color);

/// Copies `source` (ARGB8888, `sourcePitch` pixels a row, the size of `rect`) into `rect`, each source pixel
/// modulated by `mod` and blended over what is there.
void Copy(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source, int sourcePitch,
          SDL_Color mod);

}  // namespace PixelBlend
}  // namespace Engine
