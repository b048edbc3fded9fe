/*
 * Represents shapes as trees whose nodes each answer how far a point is from their outline. The
 * static factories build leaves and unions, while Minus, Grown, Outlined, Rotated and Moved wrap a
 * copy of the shape in a new parent node. Distance and Bounds then walk the tree by kind:
 * combining nodes ask their children and adjust the answers. The numeric fields are shared between
 * kinds, so what amount_ or center_ means depends on kind_. A new kind needs a case in both
 * Distance and Bounds.
 */
#include "engine/render/raster/RasterShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Marks "nothing here": Distance returns it for shapes that cover nothing, and it loses every
// minimum taken in a union.
constexpr float kFar = std::numeric_limits<float>::max();

float Radians(float degrees) { return degrees * kPi / 180.0f; }

// Plain square root: std::hypot guards against overflow that pixel coordinates never reach, at
// several times the cost.
float Hypot(float x, float y) { return std::sqrt(x * x + y * y); }

float Length(RasterPoint p) { return std::sqrt(p.x * p.x + p.y * p.y); }

float Dot(RasterPoint a, RasterPoint b) { return a.x * b.x + a.y * b.y; }

// Projects p onto the segment and clamps to its ends. From (0,0) to (10,0) with p at (13,4), t is
// 1.3 clamped to 1, the offset is (3,4) and the result 25. A zero-length segment uses t = 0, which
// measures to a. Staying squared lets callers compare many segments and take one root at the end.
float SegmentDistanceSquared(RasterPoint p, RasterPoint a, RasterPoint b) {
    const RasterPoint e = b - a, w = p - a;
    const float len2 = Dot(e, e);
    const float t = len2 > 0 ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
    const RasterPoint d = w - e * t;
    return Dot(d, d);
}

RasterRect BoundsOf(const std::vector<RasterPoint>& pts, float margin) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

RasterRect Expanded(const RasterRect& r, float by) {
    return {r.x - by, r.y - by, std::max(0.0f, r.width + 2 * by), std::max(0.0f, r.height + 2 * by)};
}

// Empty rectangles are skipped rather than merged, otherwise a default one at the origin would
// stretch the result to (0,0).
RasterRect Joined(const RasterRect& a, const RasterRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

std::vector<RasterPoint> RingOfPoints(RasterPoint c, int count, float rotationDegrees, const float* radii,
                                      int radiusCount) {
    std::vector<RasterPoint> pts;
    if (count <= 0) return pts;
    pts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Subtracting 90 degrees puts the first point straight up, since angle 0 points right and
        // y grows downwards.
        const float angle = Radians(rotationDegrees - 90.0f) + 2.0f * kPi * i / count;
        // Radii are used in rotation; a star passes two, so its corners alternate between outer
        // and inner.
        const float r = radii[i % radiusCount];
        pts.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return pts;
}

}  // namespace

RasterShape RasterShape::Rect(const RasterRect& rect) { return RoundedRect(rect, {}); }

RasterShape RasterShape::RoundedRect(const RasterRect& rect, CornerRadii radii) {
    RasterShape s;
    s.kind_ = Kind::RoundedRect;
    s.rect_ = {rect.x, rect.y, std::max(0.0f, rect.width), std::max(0.0f, rect.height)};
    // Half the shorter side is the most two corners on that side can share without overlapping. In
    // a 20 by 10 rectangle, a radius of 8 becomes 5.
    const float limit = std::min(s.rect_.width, s.rect_.height) * 0.5f;
    auto fit = [&](float r) { return std::clamp(r, 0.0f, limit); };
    s.radii_ = {fit(radii.topLeft), fit(radii.topRight), fit(radii.bottomRight), fit(radii.bottomLeft)};
    return s;
}

RasterShape RasterShape::Circle(RasterPoint center, float radius) { return Ellipse(center, radius, radius); }

RasterShape RasterShape::Ellipse(RasterPoint center, float rx, float ry) {
    RasterShape s;
    s.kind_ = Kind::Ellipse;
    s.center_ = center;
    s.radiusX_ = std::max(0.0f, rx);
    s.radiusY_ = std::max(0.0f, ry);
    return s;
}

RasterShape RasterShape::Ring(RasterPoint center, float outer, float inner) {
    outer = std::max(0.0f, outer);
    inner = std::clamp(inner, 0.0f, outer);
    // An annulus is a circle midway between the two radii, outlined by their difference. Outer 10
    // and inner 6 give radius 8 and width 4, which reaches from 6 to 10.
    return Circle(center, (outer + inner) * 0.5f).Outlined(outer - inner);
}

RasterShape RasterShape::Arc(RasterPoint center, float radius, float startDegrees, float endDegrees,
                             float width) {
    RasterShape s;
    s.kind_ = Kind::Arc;
    s.center_ = center;
    s.radiusX_ = std::max(0.0f, radius);
    s.amount_ = std::max(0.0f, width);
    float sweep = endDegrees - startDegrees;
    // A backwards range is swapped, so 90 to 30 covers the same arc as 30 to 90.
    if (sweep < 0) sweep = -sweep, startDegrees = endDegrees;
    s.start_ = Radians(startDegrees);
    // Capped at one turn because ArcDistance reduces the point's angle to a single turn before
    // comparing.
    s.sweep_ = Radians(std::min(sweep, 360.0f));
    return s;
}

RasterShape RasterShape::Polygon(std::vector<RasterPoint> points, FillRule rule) {
    RasterShape s;
    // Fewer than three points enclose no area, so the shape stays empty. Star and RegularPolygon
    // rely on this for counts that are too small.
    if (points.size() < 3) return s;
    s.kind_ = Kind::Polygon;
    s.points_ = std::move(points);
    s.rule_ = rule;
    return s;
}

RasterShape RasterShape::Polyline(std::vector<RasterPoint> points, float width, bool closed) {
    RasterShape s;
    if (points.empty()) return s;
    s.kind_ = Kind::Polyline;
    s.points_ = std::move(points);
    s.amount_ = std::max(0.0f, width);
    s.closed_ = closed;
    return s;
}

RasterShape RasterShape::Line(RasterPoint from, RasterPoint to, float width) {
    return Polyline({from, to}, width);
}

RasterShape RasterShape::Star(RasterPoint center, int points, float outer, float inner,
                              float rotationDegrees) {
    const float radii[2] = {outer, inner};
    // Each tip needs a corner between it and the next, hence twice as many points: five tips give
    // ten corners, 36 degrees apart.
    return Polygon(RingOfPoints(center, 2 * points, rotationDegrees, radii, 2));
}

RasterShape RasterShape::RegularPolygon(RasterPoint center, int sides, float radius, float rotationDegrees) {
    return Polygon(RingOfPoints(center, sides, rotationDegrees, &radius, 1));
}

RasterShape RasterShape::Union(std::vector<RasterShape> shapes) {
    RasterShape s;
    s.kind_ = Kind::Union;
    s.children_ = std::move(shapes);
    return s;
}

// The child is stored by value, so the combined shape owns its whole tree and does not depend on
// the lifetime of the shape it came from.
RasterShape RasterShape::Wrap(Kind kind, RasterShape child) {
    RasterShape s;
    s.kind_ = kind;
    s.children_.push_back(std::move(child));
    return s;
}

RasterShape RasterShape::Minus(RasterShape cut) const {
    RasterShape s = Wrap(Kind::Subtract, *this);
    s.children_.push_back(std::move(cut));
    return s;
}

RasterShape RasterShape::Grown(float amount) const {
    RasterShape s = Wrap(Kind::Grow, *this);
    s.amount_ = amount;
    return s;
}

RasterShape RasterShape::Outlined(float width) const {
    RasterShape s = Wrap(Kind::Outline, *this);
    s.amount_ = std::max(0.0f, width);
    return s;
}

// Sets only the rotation and leaves offset_ at zero, while Moved sets only the offset. Chained
// calls nest, and so apply in the order they were made.
RasterShape RasterShape::Rotated(float degrees, RasterPoint pivot) const {
    RasterShape s = Wrap(Kind::Transform, *this);
    s.cos_ = std::cos(Radians(degrees));
    s.sin_ = std::sin(Radians(degrees));
    s.center_ = pivot;
    return s;
}

RasterShape RasterShape::Moved(float dx, float dy) const {
    RasterShape s = Wrap(Kind::Transform, *this);
    s.offset_ = {dx, dy};
    return s;
}

// Evaluates the tree recursively for one point, so its cost grows with the number of nodes and
// points.
float RasterShape::Distance(RasterPoint p) const {
    switch (kind_) {
        case Kind::Empty:
            return kFar;
        case Kind::RoundedRect: {
            const RasterPoint c = rect_.Center();
            const float qx0 = p.x - c.x, qy0 = p.y - c.y;
            // Only the corner in the point's own quadrant matters, and the symmetry about the
            // centre then allows working with absolute offsets.
            const float r = qx0 < 0 ? (qy0 < 0 ? radii_.topLeft : radii_.bottomLeft)
                                    : (qy0 < 0 ? radii_.topRight : radii_.bottomRight);
            const float qx = std::fabs(qx0) - rect_.width * 0.5f + r;
            const float qy = std::fabs(qy0) - rect_.height * 0.5f + r;
            const float outside = Hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            // The first term measures depth inside, the second the distance outside, and r rounds
            // the corner. For a 20 by 10 rectangle with radius 2 and a point 12 right of centre,
            // qx is 4 and qy is -3, giving 0 + 4 - 2 = 2.
            return std::min(std::max(qx, qy), 0.0f) + outside - r;
        }
        case Kind::Ellipse: {
            const float dx = p.x - center_.x, dy = p.y - center_.y;
            // Circles take the exact route, which also handles radius 0 as a single point that can
            // still be grown or outlined.
            if (radiusX_ == radiusY_) return Hypot(dx, dy) - radiusX_;
            if (radiusX_ <= 0 || radiusY_ <= 0) return kFar;
            // First-order distance: the implicit function divided by its gradient's length.
            const float k0 = Hypot(dx / radiusX_, dy / radiusY_);
            const float k1 = Hypot(dx / (radiusX_ * radiusX_), dy / (radiusY_ * radiusY_));
            // At the centre both k0 and k1 are zero and the quotient would be NaN; the nearest
            // outline point there is one shorter radius away.
            if (k1 <= 0) return -std::min(radiusX_, radiusY_);
            return k0 * (k0 - 1.0f) / k1;
        }
        case Kind::Arc:
            return ArcDistance(p);
        case Kind::Polyline:
            return PolylineDistance(p);
        case Kind::Polygon:
            return PolygonDistance(p);
        case Kind::Union: {
            float d = kFar;
            for (const auto& c : children_) d = std::min(d, c.Distance(p));
            return d;
        }
        case Kind::Subtract: {
            float d = children_[0].Distance(p);
            // The negated distance describes everything outside the cut, and the maximum
            // intersects that with the first shape. An empty cut yields -kFar and changes nothing.
            for (size_t i = 1; i < children_.size(); ++i) d = std::max(d, -children_[i].Distance(p));
            return d;
        }
        case Kind::Grow: {
            const float d = children_[0].Distance(p);
            // The marker passes through unchanged, so growing an empty shape leaves it empty.
            return d == kFar ? d : d - amount_;
        }
        case Kind::Outline: {
            const float d = children_[0].Distance(p);
            // The absolute value makes the outline itself the deepest line, with half the width on
            // either side.
            return d == kFar ? d : std::fabs(d) - amount_ * 0.5f;
        }
        case Kind::Transform: {
            // The point is carried back into the child's own space, so the offset comes off before
            // the turn is undone, the reverse of the order used in Bounds.
            const float x = p.x - offset_.x - center_.x, y = p.y - offset_.y - center_.y;
            // Undo a clockwise turn on screen.
            return children_[0].Distance({center_.x + cos_ * x + sin_ * y, center_.y - sin_ * x + cos_ * y});
        }
    }
    return kFar;
}

float RasterShape::ArcDistance(RasterPoint p) const {
    const float dx = p.x - center_.x, dy = p.y - center_.y;
    float rel = std::atan2(dy, dx) - start_;
    rel = std::fmod(rel, 2.0f * kPi);
    // std::fmod keeps the sign of its argument, so negative angles are lifted into one positive
    // turn. With a start of 350 degrees and a point at 10, -340 becomes 20.
    if (rel < 0) rel += 2.0f * kPi;
    const float half = amount_ * 0.5f;
    if (rel <= sweep_) return std::fabs(Hypot(dx, dy) - radiusX_) - half;
    // Outside the sweep the nearest part is one of the two end points; subtracting the half width
    // from that distance produces the round caps.
    const RasterPoint a{center_.x + radiusX_ * std::cos(start_), center_.y + radiusX_ * std::sin(start_)};
    const float end = start_ + sweep_;
    const RasterPoint b{center_.x + radiusX_ * std::cos(end), center_.y + radiusX_ * std::sin(end)};
    return std::min(Length(p - a), Length(p - b)) - half;
}

float RasterShape::PolylineDistance(RasterPoint p) const {
    // Starting from the first point makes a one-point line a disc with the line width as its
    // diameter.
    float best = Dot(p - points_[0], p - points_[0]);
    const size_t n = points_.size();
    for (size_t i = 1; i < n; ++i)
        best = std::min(best, SegmentDistanceSquared(p, points_[i - 1], points_[i]));
    // With two points the closing segment would only repeat the existing one.
    if (closed_ && n > 2) best = std::min(best, SegmentDistanceSquared(p, points_[n - 1], points_[0]));
    return std::sqrt(best) - amount_ * 0.5f;
}

float RasterShape::PolygonDistance(RasterPoint p) const {
    float best = kFar;
    int winding = 0, crossings = 0;
    const size_t n = points_.size();
    // j trails i and begins at the last point, so the closing edge is included without repeating
    // the first point.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const RasterPoint a = points_[j], b = points_[i];
        best = std::min(best, SegmentDistanceSquared(p, a, b));
        const float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // Counts edges crossed by a ray from p towards positive x; the sign of side tells whether
        // the edge lies to the right. One end is tested inclusively and the other strictly, so a
        // vertex level with p is not counted twice. Downward edges add to the winding and upward
        // ones subtract.
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0) ++winding, ++crossings;
        } else if (b.y <= p.y && side < 0) {
            --winding, ++crossings;
        }
    }
    // Where two loops with the same direction overlap, winding and crossings are both 2: inside
    // for NonZero, outside for EvenOdd.
    const bool inside = rule_ == FillRule::NonZero ? winding != 0 : (crossings % 2) == 1;
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

RasterRect RasterShape::Bounds() const {
    switch (kind_) {
        case Kind::Empty:
            return {};
        case Kind::RoundedRect:
            return rect_;
        case Kind::Ellipse:
            return {center_.x - radiusX_, center_.y - radiusY_, 2 * radiusX_, 2 * radiusY_};
        case Kind::Arc: {
            // Uses the full circle whatever the sweep, which is larger than a short arc needs but
            // still contains it.
            const float r = radiusX_ + amount_ * 0.5f;
            return {center_.x - r, center_.y - r, 2 * r, 2 * r};
        }
        case Kind::Polyline:
            return BoundsOf(points_, amount_ * 0.5f);
        case Kind::Polygon:
            return BoundsOf(points_, 0);
        case Kind::Union: {
            RasterRect r;
            for (const auto& c : children_) r = Joined(r, c.Bounds());
            return r;
        }
        case Kind::Subtract:
            // Cutting can only remove area, so the first child's bounds remain sufficient.
            return children_[0].Bounds();
        case Kind::Grow:
            // A negative amount does not tighten the rectangle; the child's bounds still contain
            // the shrunken shape.
            return Expanded(children_[0].Bounds(), std::max(0.0f, amount_));
        case Kind::Outline:
            return Expanded(children_[0].Bounds(), amount_ * 0.5f);
        case Kind::Transform: {
            const RasterRect b = children_[0].Bounds();
            if (b.IsEmpty()) return b;
            std::vector<RasterPoint> corners;
            for (RasterPoint q : {RasterPoint{b.x, b.y}, RasterPoint{b.Right(), b.y},
                                  RasterPoint{b.x, b.Bottom()}, RasterPoint{b.Right(), b.Bottom()}}) {
                // Maps each corner forwards, turn first and then offset, and takes the box around
                // them. A 10 by 10 box turned 45 degrees becomes about 14.1 wide.
                const float x = q.x - center_.x, y = q.y - center_.y;
                corners.push_back({center_.x + cos_ * x - sin_ * y + offset_.x,
                                   center_.y + sin_ * x + cos_ * y + offset_.y});
            }
            return BoundsOf(corners, 0);
        }
    }
    return {};
}

// A single non-circular ellipse anywhere in the tree makes the answer false, since parents compute
// from its approximate distance.
bool RasterShape::IsDistanceExact() const {
    if (kind_ == Kind::Ellipse && radiusX_ != radiusY_) return false;
    return std::all_of(children_.begin(), children_.end(),
                       [](const RasterShape& c) { return c.IsDistanceExact(); });
}

// Adds one per node plus one per stored point: a five-tipped star costs 11, and its outline 12.
size_t RasterShape::Complexity() const {
    size_t cost = 1 + points_.size();
    for (const auto& c : children_) cost += c.Complexity();
    return cost;
}

}  // namespace Engine
