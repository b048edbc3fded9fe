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

/// Blended drawing into ARGB8888 pixels, for what SDL's software renderer blends one pixel at a time: a
/// translucent colour fill, a blended copy under a colour or alpha modulation (a window fading in), and a
/// plain blended copy. Each gives the bytes SDL's blitters give (their own roundings), so a picture looks
/// the same whichever draws it; all are clipped to `clip` and to the target.
namespace PixelBlend {

/// Fills `rect` with `color` blended over what is there (alpha below 255).
void Fill(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, SDL_Color color);

/// Copies `source` (ARGB8888, `sourcePitch` pixels a row, the size of `rect`) into `rect`, each source pixel
/// modulated by `mod` and blended over what is there.
void Copy(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source, int sourcePitch,
          SDL_Color mod);

/// The same copy without modulation.
void Over(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source, int sourcePitch);

/// Sets every pixel of `rect` to `argb`, as an unblended fill does. Unlike SDL's own fills and copies
/// these two leave what they write in the cache, where the blending over it finds it.
void Set(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, uint32_t argb);

/// Copies `source` into `rect` unblended.
void Put(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source, int sourcePitch);

}  // namespace PixelBlend
}  // namespace Engine
