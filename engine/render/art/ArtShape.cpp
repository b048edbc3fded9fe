/*
 * Builds shapes as cairo paths, measures them and draws them as alpha coverage. Each factory lays
 * its path on one shared scratch context and copies it out into a path that is never modified, so
 * copies of a shape share it cheaply. Growing and outlining only record distances; drawing and
 * measuring turn these into fills and strokes, while unions and cut-outs recurse into their parts.
 * Since the scratch context is shared and unlocked, shapes must be built and measured by one
 * thread at a time.
 */
#include "engine/render/art/ArtShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }

/// A context on a one-pixel surface for building paths and measuring them; nothing is drawn with it.
cairo_t* Scratch() {
    struct Holder {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Holder() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    static Holder holder;
    // Each caller starts with no path and no transform, so nothing is left from the previous
    // shape. The path must be copied out before the next call, which discards it.
    cairo_new_path(holder.cr);
    cairo_identity_matrix(holder.cr);
    return holder.cr;
}

cairo_fill_rule_t CairoRule(FillRule rule) {
    return rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

void RoundStrokeStyle(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

/// Paints what was drawn since the matching push_group with the operator in force before it, then
/// makes the source opaque again.
void PaintGroup(cairo_t* cr) {
    // Popping restores the state saved by the push, including the operator, but leaves the group
    // as the source. The next fill would paint with that group if the source were not reset.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
}

void PushGroup(cairo_t* cr) {
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    // A group inherits the operator around it. Inside a cut that is DEST_OUT, under which the new,
    // empty group would stay empty, so coverage is gathered with OVER first.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void PointsPath(cairo_t* cr, const std::vector<Vector2>& points, bool closed) {
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    if (closed) cairo_close_path(cr);
}

std::vector<Vector2> PointsAround(Vector2 c, int count, float outer, float inner, bool alternate) {
    std::vector<Vector2> points;
    const int n = alternate ? count * 2 : count;
    for (int i = 0; i < n; ++i) {
        // Starts straight up and goes clockwise, as y points down. A star with 5 tips has 10
        // points 36 degrees apart, the odd ones on the inner radius.
        const double angle = -kPi / 2 + 2 * kPi * i / n;
        const double r = alternate && i % 2 ? inner : outer;
        points.push_back(
            {static_cast<float>(c.x + r * std::cos(angle)), static_cast<float>(c.y + r * std::sin(angle))});
    }
    return points;
}

}  // namespace

ArtShape ArtShape::FromPath(cairo_t* built, Kind kind, float width, FillRule rule) {
    cairo_path_t* path = cairo_copy_path(built);
    ArtShape s;
    // A failed or empty path gives an empty shape, so a shape of kind Area or Stroke always has a
    // path and the drawing code need not test for it.
    if (path->status != CAIRO_STATUS_SUCCESS || path->num_data == 0) {
        cairo_path_destroy(path);
        return s;
    }
    s.kind_ = kind;
    s.path_ = Path(path, [](const cairo_path_t* p) { cairo_path_destroy(const_cast<cairo_path_t*>(p)); });
    s.width_ = std::max(0.0f, width);
    s.rule_ = rule;
    return s;
}

ArtShape ArtShape::Rect(const Engine::Rect& rect) { return RoundedRect(rect, {}); }

ArtShape ArtShape::RoundedRect(const Engine::Rect& r, CornerRadii radii) {
    const double w = std::max(0.0f, r.width), h = std::max(0.0f, r.height);
    if (w <= 0 || h <= 0) return {};
    // Half the shorter side is the most that two neighbouring corners can both have: in a 100 × 40
    // rectangle a radius of 30 becomes 20.
    const double limit = std::min(w, h) / 2;
    auto fit = [&](float v) { return std::clamp<double>(v, 0, limit); };
    const double tl = fit(radii.topLeft), tr = fit(radii.topRight), br = fit(radii.bottomRight),
                 bl = fit(radii.bottomLeft);
    cairo_t* cr = Scratch();
    const double x = r.x, y = r.y;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - tr, y + tr, tr, -kPi / 2, 0);
    cairo_arc(cr, x + w - br, y + h - br, br, 0, kPi / 2);
    cairo_arc(cr, x + bl, y + h - bl, bl, kPi / 2, kPi);
    cairo_arc(cr, x + tl, y + tl, tl, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    return FromPath(cr, Kind::Area);
}

ArtShape ArtShape::Circle(Vector2 center, float radius) { return Ellipse(center, radius, radius); }

ArtShape ArtShape::Ellipse(Vector2 center, float rx, float ry) {
    if (!(rx > 0) || !(ry > 0)) return {};
    cairo_t* cr = Scratch();
    cairo_save(cr);
    cairo_translate(cr, center.x, center.y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Cairo has already transformed the points it holds, so the copy taken after this restore is
    // an ellipse in plain pixels.
    cairo_restore(cr);
    return FromPath(cr, Kind::Area);
}

ArtShape ArtShape::Ring(Vector2 center, float outer, float inner) {
    outer = std::max(0.0f, outer);
    inner = std::clamp(inner, 0.0f, outer);
    // Radii 20 and 14 become a circle of radius 17 with a band 6 wide. Equal radii give a band of
    // no width, which is an empty shape.
    return Circle(center, (outer + inner) / 2).Outlined(outer - inner);
}

ArtShape ArtShape::Arc(Vector2 center, float radius, float startDegrees, float endDegrees, float width) {
    float sweep = endDegrees - startDegrees;
    // An end below the start swaps the two, so 350 to 10 covers the 340 degrees from 10 round to
    // 350. The short way across 0 is written 350 to 370.
    if (sweep < 0) sweep = -sweep, startDegrees = endDegrees;
    sweep = std::min(sweep, 360.0f);
    cairo_t* cr = Scratch();
    cairo_new_sub_path(cr);
    const double start = Radians(startDegrees);
    cairo_arc(cr, center.x, center.y, std::max(0.0f, radius), start, start + Radians(sweep));
    return FromPath(cr, Kind::Stroke, width);
}

ArtShape ArtShape::Polygon(const std::vector<Vector2>& points, FillRule rule) {
    if (points.size() < 3) return {};
    cairo_t* cr = Scratch();
    PointsPath(cr, points, true);
    return FromPath(cr, Kind::Area, 0, rule);
}

ArtShape ArtShape::Polyline(const std::vector<Vector2>& points, float width, bool closed) {
    if (points.size() < 2) return {};
    cairo_t* cr = Scratch();
    PointsPath(cr, points, closed);
    return FromPath(cr, Kind::Stroke, width);
}

ArtShape ArtShape::Line(Vector2 from, Vector2 to, float width) { return Polyline({from, to}, width); }

ArtShape ArtShape::Star(Vector2 center, int tips, float outer, float inner) {
    return tips < 2 ? ArtShape() : Polygon(PointsAround(center, tips, outer, inner, true));
}

ArtShape ArtShape::RegularPolygon(Vector2 center, int sides, float radius) {
    return sides < 3 ? ArtShape() : Polygon(PointsAround(center, sides, radius, radius, false));
}

ArtShape ArtShape::Union(std::vector<ArtShape> shapes) {
    ArtShape s;
    s.kind_ = Kind::Union;
    s.parts_ = std::move(shapes);
    return s;
}

ArtShape ArtShape::Minus(ArtShape cut) const {
    ArtShape s;
    s.kind_ = Kind::Subtract;
    // The order matters: DrawCoverage and Extents take the first part as the base and the second
    // as the cut.
    s.parts_ = {*this, std::move(cut)};
    return s;
}

bool ArtShape::CanGrow(float amount) const {
    switch (kind_) {
        case Kind::Union:
            // Growing outwards distributes over a union; shrinking does not.
            return amount >= 0 && std::all_of(parts_.begin(), parts_.end(),
                                              [amount](const ArtShape& p) { return p.CanGrow(amount); });
        case Kind::Subtract:
            return false;
        default:
            return true;
    }
}

bool ArtShape::CanOutline() const {
    // There is a single outline_ field, so a shape that is already a band cannot be outlined
    // again.
    return kind_ == Kind::Empty || ((kind_ == Kind::Area || kind_ == Kind::Stroke) && outline_ == 0);
}

ArtShape ArtShape::Grown(float amount) const {
    ArtShape s = *this;
    if (kind_ == Kind::Union) {
        for (ArtShape& part : s.parts_) part = part.Grown(amount);
    } else if (outline_ > 0) {
        // A band grows on both of its sides.
        s.outline_ += 2 * amount;
        if (s.outline_ <= 0) return {};
    } else {
        s.grow_ += amount;
    }
    return s;
}

ArtShape ArtShape::Outlined(float width) const {
    if (kind_ == Kind::Empty || !(width > 0)) return {};
    ArtShape s = *this;
    s.outline_ = width;
    return s;
}

ArtShape ArtShape::Transformed(const cairo_matrix_t& matrix) const {
    ArtShape s = *this;
    if (path_) {
        // Appending under the matrix turns the points; the copy is then taken in plain pixels.
        cairo_t* cr = Scratch();
        cairo_set_matrix(cr, &matrix);
        cairo_append_path(cr, path_.get());
        // Without this reset cairo_copy_path would map the points back through the matrix and undo
        // the move.
        cairo_identity_matrix(cr);
        s = FromPath(cr, kind_, width_, rule_);
        // FromPath starts a fresh shape, so the distances are carried over. They are not scaled,
        // which is right for the turns and moves made here, as these keep lengths.
        s.grow_ = grow_;
        s.outline_ = outline_;
    }
    for (ArtShape& part : s.parts_) part = part.Transformed(matrix);
    return s;
}

ArtShape ArtShape::Rotated(float degrees, Vector2 pivot) const {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, pivot.x, pivot.y);
    cairo_matrix_rotate(&m, Radians(degrees));
    // The matrix step added last acts first: the pivot goes to the origin, the shape turns, and
    // the pivot goes back. Turning (20, 10) by 90 degrees about (10, 10) gives (10, 20).
    cairo_matrix_translate(&m, -pivot.x, -pivot.y);
    return Transformed(m);
}

ArtShape ArtShape::Moved(float dx, float dy) const {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, dx, dy);
    return Transformed(m);
}

void ArtShape::DrawGrown(cairo_t* cr, float amount) const {
    cairo_new_path(cr);
    if (kind_ == Kind::Stroke) {
        // A stroke grows on both sides: width 6 grown by 2 is drawn 10 wide, and shrunk by 3 or
        // more it draws nothing.
        const double width = width_ + 2.0 * amount;
        if (width <= 0) return;
        cairo_append_path(cr, path_.get());
        RoundStrokeStyle(cr, width);
        cairo_stroke(cr);
        return;
    }
    cairo_set_fill_rule(cr, CairoRule(rule_));
    if (amount >= 0) {
        cairo_append_path(cr, path_.get());
        if (amount == 0) return cairo_fill(cr);
        // The area and a stroke of twice the amount along its outline: every point within reach.
        cairo_fill_preserve(cr);
        RoundStrokeStyle(cr, 2.0 * amount);
        cairo_stroke(cr);
        return;
    }
    // Shrinking by 3 fills the area and erases a stroke 6 wide along its outline, whose inner half
    // takes off the 3 pixels. The group confines the erasing to this shape, sparing coverage
    // already drawn to the target.
    PushGroup(cr);
    cairo_append_path(cr, path_.get());
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    RoundStrokeStyle(cr, -2.0 * amount);
    cairo_stroke(cr);
    PaintGroup(cr);
}

void ArtShape::DrawCoverage(cairo_t* cr) const {
    switch (kind_) {
        case Kind::Empty:
            return;
        case Kind::Union:
            // The parts use the operator in force, so a union serving as a cut erases with each of
            // its members in turn.
            for (const ArtShape& part : parts_) part.DrawCoverage(cr);
            return;
        case Kind::Subtract:
            PushGroup(cr);
            parts_[0].DrawCoverage(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            parts_[1].DrawCoverage(cr);
            PaintGroup(cr);
            return;
        default:
            break;
    }
    if (outline_ <= 0) return DrawGrown(cr, grow_);
    PushGroup(cr);
    // A band 6 wide is the shape grown by 3 minus the shape shrunk by 3. Where the inner one has
    // shrunk to nothing, the band is left without a hole.
    DrawGrown(cr, grow_ + outline_ / 2);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    DrawGrown(cr, grow_ - outline_ / 2);
    PaintGroup(cr);
}

void ArtShape::Extents(cairo_t* cr, double& x0, double& y0, double& x1, double& y1, bool& any) const {
    if (kind_ == Kind::Union) {
        for (const ArtShape& part : parts_) part.Extents(cr, x0, y0, x1, y1, any);
        return;
    }
    // A cut only removes coverage, so the base's box is enough, though it may be larger than what
    // remains.
    if (kind_ == Kind::Subtract) return parts_[0].Extents(cr, x0, y0, x1, y1, any);
    if (kind_ == Kind::Empty) return;
    double a, b, c, d;
    cairo_new_path(cr);
    cairo_append_path(cr, path_.get());
    // Only outward growth counts; a shrunk shape keeps the box of its original outline, which
    // still holds it.
    double margin = std::max(0.0f, outline_ > 0 ? grow_ + outline_ / 2 : grow_);
    if (kind_ == Kind::Stroke) {
        RoundStrokeStyle(cr, std::max(0.0, width_ + 2.0 * margin));
        cairo_stroke_extents(cr, &a, &b, &c, &d);
        // The widened stroke already includes the growth, so adding the margin again would count
        // it twice.
        margin = 0;
    } else {
        cairo_set_fill_rule(cr, CairoRule(rule_));
        cairo_fill_extents(cr, &a, &b, &c, &d);
    }
    cairo_new_path(cr);
    if (!(c > a) && !(d > b)) return;
    a -= margin, b -= margin, c += margin, d += margin;
    // The first box replaces the starting zeros, which would otherwise pull the origin into the
    // bounds.
    if (!any) {
        x0 = a, y0 = b, x1 = c, y1 = d, any = true;
        return;
    }
    x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, c), y1 = std::max(y1, d);
}

Engine::Rect ArtShape::Bounds() const {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    Extents(Scratch(), x0, y0, x1, y1, any);
    if (!any) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
}

size_t ArtShape::Complexity() const {
    // Counts cairo's path entries, headers included: a line between two distinct points has 4, and
    // a union of two such lines has 1 + 4 + 4 = 9.
    size_t n = path_ ? static_cast<size_t>(path_->num_data) : 1;
    for (const ArtShape& part : parts_) n += part.Complexity();
    return n;
}

}  // namespace Engine
