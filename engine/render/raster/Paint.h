#pragma once
#include <vector>

#include "engine/render/raster/RasterColor.h"
#include "engine/render/raster/RasterGeometry.h"

namespace Engine {

/// One colour of a gradient at an offset in 0..1 along it.
struct GradientStop {
    float offset = 0;
    RasterColor color;
};

/// What a shape is filled with: one colour, a linear gradient between two points or a radial
/// gradient around a centre. Gradients blend premultiplied, so fading to transparent does not
/// darken, and hold their end colours beyond their ends.
class Paint {
public:
    Paint() = default;
    static Paint Solid(RasterColor color);
    /// Stops are sorted by offset; an empty list paints transparent.
    static Paint Linear(RasterPoint from, RasterPoint to, std::vector<GradientStop> stops);
    /// From the top edge of a rectangle (colour `top`) to its bottom edge (`bottom`).
    static Paint Vertical(const RasterRect& rect, RasterColor top, RasterColor bottom);
    static Paint Horizontal(const RasterRect& rect, RasterColor left, RasterColor right);
    static Paint Radial(RasterPoint center, float radius, std::vector<GradientStop> stops);

    /// The colour at a point in pixel coordinates.
    RasterColor ColorAt(float x, float y) const;
    bool IsSolid() const { return kind_ == Kind::Solid; }
    /// True when every pixel of a row gets the same colour (solid paint, vertical gradients).
    bool IsUniformAlongRows() const {
        return kind_ == Kind::Solid || (kind_ == Kind::Linear && from_.x == to_.x);
    }
    /// The same paint with every alpha multiplied by `opacity`.
    Paint WithOpacity(float opacity) const;

private:
    enum class Kind { Solid, Linear, Radial };
    RasterColor Sample(float t) const;

    Kind kind_ = Kind::Solid;
    RasterColor color_;
    RasterPoint from_, to_;
    float radius_ = 0;
    std::vector<GradientStop> stops_;
};

}  // namespace Engine
