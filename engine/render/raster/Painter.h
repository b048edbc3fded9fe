#pragma once
#include <vector>

#include "engine/render/raster/InnerBevel.h"
#include "engine/render/raster/Paint.h"
#include "engine/render/raster/PixelImage.h"
#include "engine/render/raster/RasterShape.h"

namespace Engine {

/// How a shape's coverage turns into paint.
struct FillStyle {
    /// Width in pixels of the soft edge; 1 is a crisp anti-aliased edge, larger blurs it
    /// (glows and soft shadows).
    float softness = 1.0f;
    float opacity = 1.0f;
    BlendMode blend = BlendMode::Over;
};

/// Anti-aliased 2D painting into a PixelImage. Every edge's coverage comes from the shape's
/// signed distance at the pixel centre, so results are exact for straight and round edges
/// and do not depend on drawing order within one shape (overlapping parts of a union are
/// painted once).
class Painter {
public:
    explicit Painter(PixelImage& target) : target_(target) {}

    /// Paints a shape; the general operation behind the helpers below.
    void Fill(const RasterShape& shape, const Paint& paint, const FillStyle& style = {});

    void FillRect(const RasterRect& rect, const Paint& paint);
    void FillRoundedRect(const RasterRect& rect, CornerRadii radii, const Paint& paint);
    void FillCircle(RasterPoint center, float radius, const Paint& paint);
    void FillEllipse(RasterPoint center, float radiusX, float radiusY, const Paint& paint);
    void FillRing(RasterPoint center, float outerRadius, float innerRadius, const Paint& paint);
    void StrokeArc(RasterPoint center, float radius, float startDegrees, float endDegrees, float width,
                   const Paint& paint);
    void FillPolygon(const std::vector<RasterPoint>& points, FillRule rule, const Paint& paint);
    void StrokePolyline(const std::vector<RasterPoint>& points, float width, bool closed, const Paint& paint);
    /// A bevelled jewel tile filling the rounded rectangle.
    void FillInnerBevel(const RasterRect& rect, CornerRadii radii, const InnerBevel& bevel);

private:
    PixelImage& target_;
};

}  // namespace Engine
