#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// A colour for painting: straight (not premultiplied) red, green, blue and alpha in 0..1.
struct RasterColor {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr RasterColor White() { return {1, 1, 1, 1}; }
    static constexpr RasterColor Black() { return {0, 0, 0, 1}; }
    static constexpr RasterColor Transparent() { return {0, 0, 0, 0}; }

    /// Parses "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<RasterColor> FromHex(std::string_view text);

    /// Linear blend of the straight components towards another colour (alpha included).
    RasterColor Mixed(RasterColor other, float t) const;
    /// Towards white / black by t in 0..1, alpha kept.
    RasterColor Lightened(float t) const;
    RasterColor Darkened(float t) const;
    /// Red, green and blue multiplied by factor and clamped to 0..1, alpha kept.
    RasterColor Scaled(float factor) const;
    RasterColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Each component clamped to 0..1.
    RasterColor Clamped() const;

    constexpr bool operator==(const RasterColor&) const = default;
};

}  // namespace Engine
