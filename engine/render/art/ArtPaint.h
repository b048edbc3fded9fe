#pragma once
#include <cairo.h>

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// One colour of a gradient at an offset in 0..1 along it.
struct GradientStop {
    float offset = 0;
    Color color;
};

/// What a shape is filled with: one colour, a linear gradient between two points or a radial gradient
/// around a centre. Gradients hold their end colours beyond their ends.
class ArtPaint {
public:
    ArtPaint() = default;
    static ArtPaint Solid(Color color);
    static ArtPaint Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops);
    /// From the top edge of a rectangle (colour `top`) to its bottom edge (`bottom`).
    static ArtPaint Vertical(const Rect& rect, Color top, Color bottom);
    static ArtPaint Radial(Vector2 center, float radius, std::vector<GradientStop> stops);

    /// The same paint with every alpha multiplied by `opacity`.
    ArtPaint WithOpacity(float opacity) const;
    /// Makes this paint the source of `cr`.
    void Apply(cairo_t* cr) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Color color_ = Color::White();
    Vector2 from_, to_;
    float radius_ = 0;
    std::vector<GradientStop> stops_;
};

}  // namespace Engine
