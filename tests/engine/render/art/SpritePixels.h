/*
 * Reads single pixels from a sprite and loads PNG files into the same layout, so tests can check
 * painted results by coordinate. Coordinates outside the sprite read as transparent, which lets a
 * test probe past an edge.
 */
#pragma once
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace EngineTests {

/// A pixel of a sprite as straight colour in 0..1; transparent outside.
inline Engine::Color PixelAt(const Engine::Sprite& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return Engine::Color::Clear();
    // The 32-bit pixel is read byte by byte in memory order, red first and alpha last, so byte 255
    // becomes 1.0.
    const auto* p = reinterpret_cast<const uint8_t*>(&s.pixels[static_cast<size_t>(y) * s.width + x]);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

inline int AlphaAt(const Engine::Sprite& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return reinterpret_cast<const uint8_t*>(&s.pixels[static_cast<size_t>(y) * s.width + x])[3];
}

inline float Brightness(const Engine::Sprite& s, int x, int y) {
    const Engine::Color c = PixelAt(s, x, y);
    return (c.r + c.g + c.b) / 3;
}

/// A PNG file decoded into a sprite's straight RGBA pixels (no pixels when it cannot be read).
inline Engine::Sprite ReadPng(const std::string& file) {
    Engine::Sprite picture;
    SDL_Surface* png = IMG_Load(file.c_str());
    SDL_Surface* rgba = png ? SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        picture.width = rgba->w, picture.height = rgba->h;
        picture.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
        // Rows are copied one at a time because a surface's pitch may exceed width * 4, while the
        // sprite's rows are packed.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&picture.pixels[static_cast<size_t>(y) * rgba->w],
                        static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
    }
    // SDL_FreeSurface ignores null, so both calls also hold when loading or converting failed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    return picture;
}

}  // namespace EngineTests
