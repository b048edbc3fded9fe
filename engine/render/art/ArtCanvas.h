#pragma once
#include <cairo.h>

#include <memory>
#include <string>

#include "engine/render/art/ArtPaint.h"
#include "engine/render/art/ArtShape.h"
#include "engine/render/art/InnerBevel.h"

namespace Engine {

struct Sprite;

/// How a painted colour combines with what the picture already holds.
enum class BlendMode {
    Over,   ///< source over destination (ordinary painting)
    Erase,  ///< removes destination alpha where the source covers (cut-outs)
    Atop,   ///< paints only where the destination already has alpha, keeping that alpha
};

/// How a shape's coverage turns into paint.
struct FillStyle {
    /// Width in pixels over which the edge fades; 1 is a crisp anti-aliased edge, larger blurs it (glows
    /// and soft shadows).
    float softness = 1.0f;
    float opacity = 1.0f;
    BlendMode blend = BlendMode::Over;
};

/// One sprite's picture being painted with cairo. A new canvas is transparent.
class ArtCanvas {
public:
    static constexpr float MaxSoftness = 256;

    ArtCanvas(int width, int height);
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Empty while cairo has reported nothing wrong (out of memory, mostly).
    std::string Error() const;

    /// Paints the shape's coverage, its edge softened by `style.softness`.
    void Fill(const ArtShape& shape, const ArtPaint& paint, const FillStyle& style = {});
    /// A bevelled jewel tile filling the rounded rectangle.
    void FillBevel(const Rect& rect, CornerRadii radii, const InnerBevel& bevel);

    /// Shows a sprite stretched over the rectangle, nine-sliced when it has borders (the corners keep
    /// their size, shrunk in proportion when the rectangle is too small for them).
    void DrawSprite(const Sprite& sprite, const Rect& rect, float opacity);

    /// The picture as a sprite's straight RGBA pixels.
    void CopyTo(Sprite& sprite) const;

private:
    int width_, height_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace Engine
