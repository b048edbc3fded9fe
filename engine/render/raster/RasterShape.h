#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/raster/RasterGeometry.h"

namespace Engine {

/// Which points of a self-overlapping polygon count as inside.
enum class FillRule { NonZero, EvenOdd };

/// A 2D shape described by its signed distance (negative inside, in pixels), which gives
/// anti-aliased edges of any shape at any size and lets shapes be combined: unions, cut-outs,
/// grown (rounded) outlines and strokes of outlines, rotated and moved copies.
/// Angles are in degrees, clockwise on screen (y points down), 0 pointing right.
class RasterShape {
public:
    /// An empty shape: covers nothing.
    RasterShape() = default;

    static RasterShape Rect(const RasterRect& rect);
    /// Radii larger than half the shorter side are reduced to it.
    static RasterShape RoundedRect(const RasterRect& rect, CornerRadii radii);
    static RasterShape Circle(RasterPoint center, float radius);
    static RasterShape Ellipse(RasterPoint center, float radiusX, float radiusY);
    /// The band between two circles (an annulus).
    static RasterShape Ring(RasterPoint center, float outerRadius, float innerRadius);
    /// A stroke of `width` along a circle from startDegrees clockwise to endDegrees, round caps.
    static RasterShape Arc(RasterPoint center, float radius, float startDegrees, float endDegrees,
                           float width);
    /// Closed polygon, convex or not, filled by the rule.
    static RasterShape Polygon(std::vector<RasterPoint> points, FillRule rule = FillRule::NonZero);
    /// Thick line through the points with round caps and joins; `closed` joins the last to the first.
    static RasterShape Polyline(std::vector<RasterPoint> points, float width, bool closed = false);
    static RasterShape Line(RasterPoint from, RasterPoint to, float width);
    /// A star with `points` tips; the first tip points up before rotation.
    static RasterShape Star(RasterPoint center, int points, float outerRadius, float innerRadius,
                            float rotationDegrees = 0);
    /// A regular polygon with `sides` corners; the first corner points up before rotation.
    static RasterShape RegularPolygon(RasterPoint center, int sides, float radius, float rotationDegrees = 0);
    /// Everything any of the shapes covers.
    static RasterShape Union(std::vector<RasterShape> shapes);

    /// This shape with `cut` removed.
    RasterShape Minus(RasterShape cut) const;
    /// The outline pushed outwards by `amount` (inwards when negative); corners become round.
    RasterShape Grown(float amount) const;
    /// A band of `width` centred on the outline.
    RasterShape Outlined(float width) const;
    /// Turned clockwise by `degrees` about `pivot`.
    RasterShape Rotated(float degrees, RasterPoint pivot) const;
    RasterShape Moved(float dx, float dy) const;

    /// Signed distance from the point to the outline: negative inside.
    float Distance(RasterPoint p) const;
    /// A rectangle outside which the distance is positive.
    RasterRect Bounds() const;
    /// True when the distance is exact or a close under-estimate everywhere, never changing
    /// faster than the point moves (false only for non-circular ellipses, whose distance is an
    /// approximation away from the outline).
    bool IsDistanceExact() const;
    /// Rough cost of one distance evaluation, used to bound the work of a drawing.
    size_t Complexity() const;

private:
    enum class Kind {
        Empty,
        RoundedRect,
        Ellipse,
        Arc,
        Polyline,
        Polygon,
        Union,
        Subtract,
        Grow,
        Outline,
        Transform
    };

    float PolygonDistance(RasterPoint p) const;
    float PolylineDistance(RasterPoint p) const;
    float ArcDistance(RasterPoint p) const;
    static RasterShape Wrap(Kind kind, RasterShape child);

    Kind kind_ = Kind::Empty;
    RasterRect rect_;
    CornerRadii radii_;
    RasterPoint center_;  // also the pivot of a transform
    RasterPoint offset_;  // translation of a transform
    float radiusX_ = 0, radiusY_ = 0;
    float start_ = 0, sweep_ = 0;  // arc, radians
    float amount_ = 0;             // grow amount, stroke or outline width
    float cos_ = 1, sin_ = 0;      // transform rotation
    bool closed_ = false;
    FillRule rule_ = FillRule::NonZero;
    std::vector<RasterPoint> points_;
    std::vector<RasterShape> children_;
};

}  // namespace Engine
