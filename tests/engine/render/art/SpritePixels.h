#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace EngineTests {

/// A pixel of a sprite as straight colour in 0..1; transparent outside.
inline Engine::Color PixelAt(const Engine::Sprite& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return Engine::Color::Clear();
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

}  // namespace EngineTests
