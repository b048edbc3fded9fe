/*
 * Describes a fill as a plain value and turns it into a cairo source only when it is applied. The
 * factories record the kind, the geometry and the stops; opacity is multiplied into a copy, so one
 * paint can serve several fills.
 */
#include "engine/render/art/ArtPaint.h"

#include <algorithm>

namespace Engine {

ArtPaint ArtPaint::Solid(Color color) {
    ArtPaint p;
    p.color_ = color;
    return p;
}

ArtPaint ArtPaint::Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
    ArtPaint p;
    p.kind_ = Kind::Linear;
    p.from_ = from;
    p.to_ = to;
    p.stops_ = std::move(stops);
    return p;
}

ArtPaint ArtPaint::Vertical(const Rect& rect, Color top, Color bottom) {
    return Linear({rect.x, rect.y}, {rect.x, rect.y + rect.height}, {{0, top}, {1, bottom}});
}

ArtPaint ArtPaint::Radial(Vector2 center, float radius, std::vector<GradientStop> stops) {
    ArtPaint p;
    p.kind_ = Kind::Radial;
    p.from_ = center;
    p.radius_ = std::max(0.0f, radius);
    p.stops_ = std::move(stops);
    return p;
}

ArtPaint ArtPaint::WithOpacity(float opacity) const {
    ArtPaint p = *this;
    p.color_.a *= opacity;
    for (GradientStop& s : p.stops_) s.color.a *= opacity;
    return p;
}

void ArtPaint::Apply(cairo_t* cr) const {
    if (kind_ == Kind::Solid || stops_.empty()) {
        // A gradient without stops must not fall back on color_, which still holds its white
        // default.
        const Color c = stops_.empty() && kind_ != Kind::Solid ? Color::Clear() : color_;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        return;
    }
    cairo_pattern_t* pattern =
        kind_ == Kind::Linear ? cairo_pattern_create_linear(from_.x, from_.y, to_.x, to_.y)
                              : cairo_pattern_create_radial(from_.x, from_.y, 0, from_.x, from_.y, radius_);
    std::vector<GradientStop> sorted = stops_;
    // Stable, so stops at the same offset keep the order they were given in, which decides the two
    // sides of a hard colour change.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    for (const GradientStop& s : sorted) {
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(s.offset, 0.0f, 1.0f), s.color.r, s.color.g,
                                          s.color.b, s.color.a);
    }
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(pattern);
}

}  // namespace Engine
