/*
 * Computes the colour of a paint at a pixel position. The factory methods store the geometry and
 * sorted stops; ColorAt reduces a point to one number t along the gradient, and Sample turns t
 * into a colour by blending the two stops around it. Sample relies on ascending stops, which
 * Sorted ensures.
 */
#include "engine/render/raster/Paint.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Plain square root: std::hypot guards against overflow that pixel coordinates never reach, at
// several times the cost.
float Hypot(float x, float y) { return std::sqrt(x * x + y * y); }

std::vector<GradientStop> Sorted(std::vector<GradientStop> stops) {
    for (auto& s : stops) s.offset = std::clamp(s.offset, 0.0f, 1.0f);
    // Stable, so stops with equal offsets keep their given order and form a hard edge: red then
    // blue at 0.5 is red up to 0.5 and blue just after.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    return stops;
}

// Weights each colour by its alpha, then divides by the mixed alpha: halfway from opaque red to
// transparent black is full red at alpha 0.5.
RasterColor MixPremultiplied(RasterColor a, RasterColor b, float t) {
    const float alpha = a.a + (b.a - a.a) * t;
    if (alpha <= 0.0f) return RasterColor::Transparent();
    auto channel = [&](float ca, float cb) { return (ca * a.a + (cb * b.a - ca * a.a) * t) / alpha; };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}

}  // namespace

Paint Paint::Solid(RasterColor color) {
    Paint p;
    p.color_ = color;
    return p;
}

Paint Paint::Linear(RasterPoint from, RasterPoint to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.from_ = from;
    p.to_ = to;
    p.stops_ = Sorted(std::move(stops));
    return p;
}

// Equal x at both ends makes IsUniformAlongRows true, which lets Painter use one colour per row.
Paint Paint::Vertical(const RasterRect& r, RasterColor top, RasterColor bottom) {
    return Linear({r.x, r.y}, {r.x, r.Bottom()}, {{0, top}, {1, bottom}});
}

Paint Paint::Horizontal(const RasterRect& r, RasterColor left, RasterColor right) {
    return Linear({r.x, r.y}, {r.Right(), r.y}, {{0, left}, {1, right}});
}

Paint Paint::Radial(RasterPoint center, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.from_ = center;
    p.radius_ = radius;
    p.stops_ = Sorted(std::move(stops));
    return p;
}

RasterColor Paint::ColorAt(float x, float y) const {
    switch (kind_) {
        case Kind::Solid:
            return color_;
        case Kind::Linear: {
            const float dx = to_.x - from_.x, dy = to_.y - from_.y;
            const float len2 = dx * dx + dy * dy;
            // Projects the point onto the gradient line: from (0, 0) to (10, 0), point (5, 7)
            // gives 50 / 100 = 0.5. Coinciding ends give t = 0, the first colour.
            const float t = len2 > 0 ? ((x - from_.x) * dx + (y - from_.y) * dy) / len2 : 0.0f;
            return Sample(t);
        }
        case Kind::Radial: {
            const float d = Hypot(x - from_.x, y - from_.y);
            // A radius of zero or less samples the far end everywhere.
            return Sample(radius_ > 0 ? d / radius_ : 1.0f);
        }
    }
    return color_;
}

RasterColor Paint::Sample(float t) const {
    if (stops_.empty()) return RasterColor::Transparent();
    if (t <= stops_.front().offset) return stops_.front().color;
    if (t >= stops_.back().offset) return stops_.back().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const GradientStop& b = stops_[i];
        if (t > b.offset) continue;
        const GradientStop& a = stops_[i - 1];
        const float span = b.offset - a.offset;
        return MixPremultiplied(a.color, b.color, span > 0 ? (t - a.offset) / span : 1.0f);
    }
    return stops_.back().color;
}

Paint Paint::WithOpacity(float opacity) const {
    Paint p = *this;
    p.color_.a *= opacity;
    for (auto& s : p.stops_) s.color.a *= opacity;
    return p;
}

}  // namespace Engine
