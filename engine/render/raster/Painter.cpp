/*
 * Paints shapes by measuring the signed distance from pixel centres to the shape's edge and
 * turning it into coverage. The helpers build a shape and hand it to Fill, which clips to the
 * target, settles runs of pixels at once where it can, and blends the rest. FillInnerBevel stacks
 * four such fills from back to front, so their order decides what stays visible.
 */
#include "engine/render/raster/Painter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Coverage of a pixel whose centre lies at signed distance d from an edge.
float Coverage(float d, float softness) {
    // Distance is negative inside. The crisp edge is a one-pixel ramp: d = 0 gives 0.5, d = -0.5
    // gives 1.
    if (softness <= 1.0f) return std::clamp(0.5f - d, 0.0f, 1.0f);
    const float t = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
    // Smoothstep eases both ends of a soft edge: softness 4 and d = 1 give t = 0.25 and coverage
    // 0.156.
    return t * t * (3.0f - 2.0f * t);
}

CornerRadii Scaled(CornerRadii r, float s) {
    return {r.topLeft * s, r.topRight * s, r.bottomRight * s, r.bottomLeft * s};
}

}  // namespace

void Painter::Fill(const RasterShape& shape, const Paint& paint, const FillStyle& style) {
    const float softness = std::max(1.0f, style.softness);
    const RasterRect b = shape.Bounds();
    if (b.IsEmpty() || style.opacity <= 0.0f) return;
    // Coverage reaches zero half a softness outside the edge, so a margin of the full softness
    // leaves room to spare.
    const float margin = softness;
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y - margin)));
    const int x1 = std::min(target_.Width(), static_cast<int>(std::ceil(b.Right() + margin)));
    const int y1 = std::min(target_.Height(), static_cast<int>(std::ceil(b.Bottom() + margin)));
    // Where the distance is known not to change faster than one pixel per pixel, one
    // evaluation settles a whole run of pixels that are surely outside or surely inside.
    const bool skipRuns = shape.IsDistanceExact();
    const bool rowUniform = paint.IsUniformAlongRows();
    const float edge = softness * 0.5f;
    for (int y = y0; y < y1; ++y) {
        const float cy = y + 0.5f;
        // Used only when the paint is uniform along rows; otherwise each blended pixel asks for
        // its own colour.
        const RasterColor rowColor = paint.ColorAt(x0 + 0.5f, cy);
        // Fully covered runs of an opaque colour painted over are plain stores.
        const bool storeRuns =
            rowUniform && style.blend == BlendMode::Over && rowColor.a * style.opacity >= 1.0f;
        for (int x = x0; x < x1;) {
            const float cx = x + 0.5f;
            const float d = shape.Distance({cx, cy});
            int run = 1;
            if (skipRuns && std::fabs(d) > edge + 1.0f) {
                // At d = 10.3 with edge 0.5 the run is 9 pixels: the last lies 8 further on, so
                // its distance is still at least 2.3. The test above requires a distance over edge
                // + 1, so the run is at least 1 and x advances.
                run = static_cast<int>(std::min(std::fabs(d) - edge, static_cast<float>(x1 - x)));
            }
            const float coverage = Coverage(d, softness) * style.opacity;
            if (coverage >= 1.0f && storeRuns) {
                target_.FillRow(x, y, run, rowColor);
            } else if (coverage > 0.0f) {
                for (int i = 0; i < run; ++i) {
                    const RasterColor c = rowUniform ? rowColor : paint.ColorAt(cx + i, cy);
                    target_.Blend(x + i, y, c, coverage, style.blend);
                }
            }
            x += run;
        }
    }
}

// Like the helpers below up to StrokePolyline, uses Fill's default style: crisp edge, full
// opacity, Over.
void Painter::FillRect(const RasterRect& rect, const Paint& paint) { Fill(RasterShape::Rect(rect), paint); }

void Painter::FillRoundedRect(const RasterRect& rect, CornerRadii radii, const Paint& paint) {
    Fill(RasterShape::RoundedRect(rect, radii), paint);
}

void Painter::FillCircle(RasterPoint center, float radius, const Paint& paint) {
    Fill(RasterShape::Circle(center, radius), paint);
}

void Painter::FillEllipse(RasterPoint center, float rx, float ry, const Paint& paint) {
    Fill(RasterShape::Ellipse(center, rx, ry), paint);
}

void Painter::FillRing(RasterPoint center, float outer, float inner, const Paint& paint) {
    Fill(RasterShape::Ring(center, outer, inner), paint);
}

void Painter::StrokeArc(RasterPoint center, float radius, float startDegrees, float endDegrees, float width,
                        const Paint& paint) {
    Fill(RasterShape::Arc(center, radius, startDegrees, endDegrees, width), paint);
}

void Painter::FillPolygon(const std::vector<RasterPoint>& points, FillRule rule, const Paint& paint) {
    Fill(RasterShape::Polygon(points, rule), paint);
}

void Painter::StrokePolyline(const std::vector<RasterPoint>& points, float width, bool closed,
                             const Paint& paint) {
    Fill(RasterShape::Polyline(points, width, closed), paint);
}

void Painter::FillInnerBevel(const RasterRect& rect, CornerRadii radii, const InnerBevel& bevel) {
    if (rect.IsEmpty()) return;
    const float h = rect.height, w = rect.width;
    // Lip and rim are fractions of the height, each at most half. With height 100, lip 0.1 and rim
    // 0.05, the face is 90 high, and the inner area starts 5 down and is 85 high.
    const float lip = std::clamp(bevel.lipHeight, 0.0f, 0.5f) * h;
    const float rim = std::clamp(bevel.rimHeight, 0.0f, 0.5f) * h;
    // The lip is the whole tile in the dark colour; the face covers all of it but the bottom band.
    FillRoundedRect(rect, radii, Paint::Solid(bevel.lip));
    const RasterRect face{rect.x, rect.y, w, h - lip};
    FillRoundedRect(face, radii, Paint::Solid(bevel.rim));
    const RasterRect inner{rect.x, rect.y + rim, w, h - lip - rim};
    // Shrinks the corners along with the height, by 85 / 90 = 0.94 in the example above; the floor
    // of 1 avoids dividing by zero for a flat face.
    const float faceScale = std::min(1.0f, inner.height / std::max(1.0f, face.height));
    FillRoundedRect(inner, Scaled(radii, faceScale),
                    Paint::Vertical(inner, bevel.face, bevel.face.Scaled(1.0f - bevel.faceShade)));
    const float gx = std::clamp(bevel.glossInset, 0.0f, 0.5f) * w;
    const RasterRect gloss{rect.x + gx, rect.y + bevel.glossTop * h, w - 2 * gx, bevel.glossHeight * h};
    if (gloss.IsEmpty()) return;
    // Keeps the radius below half the gloss height, and small when the tile's own top left corner
    // is small.
    const float glossRadius = std::min(gloss.height * 0.45f, radii.topLeft * 0.6f + 1.0f);
    Fill(RasterShape::RoundedRect(gloss, CornerRadii::All(glossRadius)), Paint::Solid(bevel.gloss),
         {1.0f, bevel.glossOpacity, BlendMode::Atop});
}

}  // namespace Engine
