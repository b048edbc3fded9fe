#pragma once

/// Plain geometry values used by the software rasteriser. Coordinates are in pixels with the
/// origin at the top-left corner and y pointing down; pixel (i, j) covers [i, i+1) x [j, j+1).
namespace Engine {

struct RasterPoint {
    float x = 0, y = 0;
    constexpr RasterPoint operator+(RasterPoint o) const { return {x + o.x, y + o.y}; }
    constexpr RasterPoint operator-(RasterPoint o) const { return {x - o.x, y - o.y}; }
    constexpr RasterPoint operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const RasterPoint&) const = default;
};

struct RasterRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr RasterPoint Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    constexpr bool operator==(const RasterRect&) const = default;
};

/// Corner radii of a rounded rectangle, clockwise from the top-left corner.
struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
    static constexpr CornerRadii All(float r) { return {r, r, r, r}; }
    constexpr bool operator==(const CornerRadii&) const = default;
};

}  // namespace Engine
