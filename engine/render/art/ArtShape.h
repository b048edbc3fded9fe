#pragma once
#include <cairo.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Corner radii of a rounded rectangle, clockwise from the top-left corner.
struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
    static constexpr CornerRadii All(float r) { return {r, r, r, r}; }
};

/// Which points of a self-overlapping polygon count as inside.
enum class FillRule { NonZero, EvenOdd };

/// A 2D shape of a sprite description as cairo paths: filled outlines and round-capped strokes, combined
/// into unions and cut-outs, grown (corners become round), outlined, turned and moved. Coordinates are
/// pixels, y down; angles are degrees clockwise on screen, 0 pointing right.
///
///     ArtShape ring = ArtShape::Circle({32, 32}, 20).Outlined(6).Minus(ArtShape::Rect({0, 0, 32, 64}));
///     ring.DrawCoverage(mask);  // adds its coverage to an alpha surface's context
///
/// Growing and outlining act on the outline of a single shape; a union can only grow outwards, and a
/// shape with a cut-out can neither grow nor be outlined (`CanGrow`, `CanOutline` tell beforehand).
class ArtShape {
public:
    /// An empty shape: covers nothing.
    ArtShape() = default;

    static ArtShape Rect(const Engine::Rect& rect);
    /// Radii larger than half the shorter side are reduced to it.
    static ArtShape RoundedRect(const Engine::Rect& rect, CornerRadii radii);
    static ArtShape Circle(Vector2 center, float radius);
    static ArtShape Ellipse(Vector2 center, float radiusX, float radiusY);
    /// The band between two circles.
    static ArtShape Ring(Vector2 center, float outerRadius, float innerRadius);
    /// A stroke of `width` along a circle from `startDegrees` clockwise to `endDegrees`, round caps.
    static ArtShape Arc(Vector2 center, float radius, float startDegrees, float endDegrees, float width);
    static ArtShape Polygon(const std::vector<Vector2>& points, FillRule rule = FillRule::NonZero);
    /// A thick line through the points with round caps and joins; `closed` joins the last to the first.
    static ArtShape Polyline(const std::vector<Vector2>& points, float width, bool closed = false);
    static ArtShape Line(Vector2 from, Vector2 to, float width);
    /// A star with `tips` points; the first points up.
    static ArtShape Star(Vector2 center, int tips, float outerRadius, float innerRadius);
    /// A regular polygon; the first corner points up.
    static ArtShape RegularPolygon(Vector2 center, int sides, float radius);
    static ArtShape Union(std::vector<ArtShape> shapes);

    ArtShape Minus(ArtShape cut) const;
    bool CanGrow(float amount) const;
    bool CanOutline() const;
    /// The outline pushed outwards by `amount` (inwards when negative). Only when CanGrow(amount).
    ArtShape Grown(float amount) const;
    /// A band of `width` centred on the outline. Only when CanOutline().
    ArtShape Outlined(float width) const;
    ArtShape Rotated(float degrees, Vector2 pivot) const;
    ArtShape Moved(float dx, float dy) const;

    /// Adds the shape's coverage to `cr`, whose target is an alpha surface; leaves the source opaque.
    void DrawCoverage(cairo_t* cr) const;
    /// The smallest rectangle holding the shape (empty for an empty shape).
    Engine::Rect Bounds() const;
    /// Path points and parts: a measure of the drawing work.
    size_t Complexity() const;

private:
    enum class Kind { Empty, Area, Stroke, Union, Subtract };
    using Path = std::shared_ptr<const cairo_path_t>;

    static ArtShape FromPath(cairo_t* built, Kind kind, float width = 0, FillRule rule = FillRule::NonZero);
    ArtShape Transformed(const cairo_matrix_t& matrix) const;
    void DrawGrown(cairo_t* cr, float amount) const;
    void Extents(cairo_t* scratch, double& x0, double& y0, double& x1, double& y1, bool& any) const;

    Kind kind_ = Kind::Empty;
    Path path_;
    FillRule rule_ = FillRule::NonZero;
    float width_ = 0;              // a stroke's width
    float grow_ = 0;               // how far the outline is pushed out
    float outline_ = 0;            // width of the band around the grown outline; 0: the whole area
    std::vector<ArtShape> parts_;  // a union's members, or a cut-out's base and cut
};

}  // namespace Engine
