#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/render/art/SpritePixels.h"

namespace Tilvane::Testing {

/// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
inline double Luminance(Engine::Color c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
inline double Contrast(Engine::Color a, Engine::Color b) {
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

/// The mean colour of a sprite's opaque part.
inline Engine::Color Mean(const Engine::Sprite& s) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const Engine::Color c = EngineTests::PixelAt(s, x, y);
            r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, n += c.a;
        }
    }
    return n > 0 ? Engine::Color(float(r / n), float(g / n), float(b / n)) : Engine::Color::Clear();
}

}  // namespace Tilvane::Testing
