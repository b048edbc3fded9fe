/*
 * Paints one picture on a cairo image that the canvas owns, and converts sprites to and from
 * cairo's pixel format. A fill draws the shape's coverage into a temporary alpha mask, blurs that
 * mask when a soft edge is asked for, then lays the paint on the picture through it. The bevel is
 * a stack of such fills, while a sprite is drawn directly in up to nine stretched cells. Operator,
 * clip and transform change only between save and restore, so no drawing call affects the next.
 */
#include "engine/render/art/ArtCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

cairo_operator_t Operator(BlendMode mode) {
    switch (mode) {
        case BlendMode::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::Atop:
            return CAIRO_OPERATOR_ATOP;
        default:
            return CAIRO_OPERATOR_OVER;
    }
}

/// One pass of a running-sum box filter along `count` values `step` apart; beyond the ends is empty.
void BoxPass(float* values, int count, int step, int radius, std::vector<float>& scratch) {
    // The averages go to scratch first because the running sum must later subtract the unblurred
    // values it added. With radius 1, the values 0, 255, 0 become 85, 85, 85. The divisor stays
    // the full window even at the ends, where missing neighbours count as 0.
    scratch.assign(static_cast<size_t>(count), 0.0f);
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0;
    for (int i = 0; i < std::min(radius, count); ++i) sum += values[i * step];
    for (int i = 0; i < count; ++i) {
        if (i + radius < count) sum += values[(i + radius) * step];
        scratch[static_cast<size_t>(i)] = sum * scale;
        if (i - radius >= 0) sum -= values[(i - radius) * step];
    }
    for (int i = 0; i < count; ++i) values[i * step] = scratch[static_cast<size_t>(i)];
}

/// The box radius whose three passes give a Gaussian with a 10-90 % rise as wide as a smooth step over
/// `softness` pixels; the passes reach 3 × radius from an edge.
int BlurRadius(float softness) {
    // Three boxes of width n have a variance of 3 × (n² - 1) / 12, which equals sigma² at n =
    // sqrt(4 × sigma² + 1). Softness 10 gives sigma 2.4 and n 4.9, rounded to 5, so the radius is
    // 2. Softness 2 gives n 1.39, hence radius 0 and no blur.
    const double sigma = 0.24 * softness;
    return static_cast<int>(std::lround(std::sqrt(4 * sigma * sigma + 1))) / 2;
}

/// Softens an alpha mask so that an edge fades over about `softness` pixels: three box passes each way.
void Soften(cairo_surface_t* mask, float softness) {
    const int radius = BlurRadius(softness);
    if (radius < 1) return;
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    // The passes run on floats packed w apart, whatever the surface's stride, so that rounding to
    // bytes happens once at the end and not after each pass.
    std::vector<float> values(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) values[static_cast<size_t>(y) * w + x] = data[y * stride + x];
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) BoxPass(&values[static_cast<size_t>(y) * w], w, 1, radius, scratch);
        for (int x = 0; x < w; ++x) BoxPass(&values[static_cast<size_t>(x)], h, w, radius, scratch);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] = static_cast<unsigned char>(
                std::clamp(values[static_cast<size_t>(y) * w + x] + 0.5f, 0.0f, 255.0f));
    cairo_surface_mark_dirty(mask);
}

CornerRadii Scaled(CornerRadii r, float s) {
    return {r.topLeft * s, r.topRight * s, r.bottomRight * s, r.bottomLeft * s};
}

}  // namespace

ArtCanvas::ArtCanvas(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
}

ArtCanvas::~ArtCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::string ArtCanvas::Error() const {
    cairo_status_t status = cairo_status(cr_);
    // Cairo errors stick to the object they occur on and turn later calls on it into no-ops, so
    // one check after all the drawing is enough.
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
    return status == CAIRO_STATUS_SUCCESS ? "" : std::string("cairo: ") + cairo_status_to_string(status);
}

void ArtCanvas::Fill(const ArtShape& shape, const ArtPaint& paint, const FillStyle& style) {
    // The negated comparison also turns away a NaN opacity.
    if (!(style.opacity > 0)) return;
    const float softness = std::clamp(style.softness, 1.0f, MaxSoftness);
    // The coverage is drawn over the shape's bounds only, with room for a softened edge; coverage just
    // beyond the picture is kept too, so that softening does not fade the shape at the picture's edges.
    const Rect b = shape.Bounds();
    // Follows the reach of the three passes in Soften and must change with their number: softness
    // 10 gives 3 × 2 + 2 = 8 pixels.
    const double margin = (softness > 1 ? 3 * BlurRadius(softness) : 0) + 2;
    // Cuts one axis of the shape to the picture plus its margin and rounds outwards to whole
    // pixels, which bounds the mask however large the shape is. With side 64 and margin 8, a shape
    // from -100 to 30 gets a mask from -8 to 38.
    auto span = [margin](double from, double to, int side, int& lo, int& hi) {
        lo = static_cast<int>(std::floor(std::max(from - margin, -margin)));
        hi = static_cast<int>(std::ceil(std::min(to + margin, side + margin)));
    };
    int x0, x1, y0, y1;
    span(b.x, b.x + b.width, width_, x0, x1);
    span(b.y, b.y + b.height, height_, y0, y1);
    if (x1 <= x0 || y1 <= y0 || x1 <= 0 || y1 <= 0 || x0 >= width_ || y0 >= height_) return;

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, x1 - x0, y1 - y0);
    cairo_t* coverage = cairo_create(mask);
    // Shapes keep their canvas coordinates: this shift puts (x0, y0) at the mask's corner, and the
    // same offset in cairo_mask_surface below puts it back.
    cairo_translate(coverage, -x0, -y0);
    cairo_set_source_rgba(coverage, 0, 0, 0, 1);
    shape.DrawCoverage(coverage);
    cairo_destroy(coverage);
    if (softness > 1) Soften(mask, softness);

    cairo_save(cr_);
    cairo_set_operator(cr_, Operator(style.blend));
    paint.WithOpacity(std::min(style.opacity, 1.0f)).Apply(cr_);
    cairo_mask_surface(cr_, mask, x0, y0);
    cairo_restore(cr_);
    cairo_surface_destroy(mask);
}

void ArtCanvas::FillBevel(const Rect& rect, CornerRadii radii, const InnerBevel& bevel) {
    if (!(rect.width > 0) || !(rect.height > 0)) return;
    const float h = rect.height, w = rect.width;
    // Each band takes at most half the height, so the inner face can shrink to nothing, which
    // paints nothing. At height 100 with lipHeight 0.1 and rimHeight 0.05, the lip shows as the
    // bottom 10 pixels, the rim as the top 5, and the inner face is 85 high with its radii scaled
    // by 85 / 90.
    const float lip = std::clamp(bevel.lipHeight, 0.0f, 0.5f) * h;
    const float rim = std::clamp(bevel.rimHeight, 0.0f, 0.5f) * h;
    // The lip is the whole tile in the dark colour; the rim and the face cover all of it but the bottom band.
    Fill(ArtShape::RoundedRect(rect, radii), ArtPaint::Solid(bevel.lip));
    const Rect face{rect.x, rect.y, w, h - lip};
    Fill(ArtShape::RoundedRect(face, radii), ArtPaint::Solid(bevel.rim));
    const Rect inner{rect.x, rect.y + rim, w, h - lip - rim};
    const float faceScale = std::min(1.0f, inner.height / std::max(1.0f, face.height));
    const Color shaded{bevel.face.r * (1 - bevel.faceShade), bevel.face.g * (1 - bevel.faceShade),
                       bevel.face.b * (1 - bevel.faceShade), bevel.face.a};
    Fill(ArtShape::RoundedRect(inner, Scaled(radii, faceScale)),
         ArtPaint::Vertical(inner, bevel.face, shaded));
    const float gx = std::clamp(bevel.glossInset, 0.0f, 0.5f) * w;
    const Rect gloss{rect.x + gx, rect.y + bevel.glossTop * h, w - 2 * gx, bevel.glossHeight * h};
    if (!(gloss.width > 0) || !(gloss.height > 0)) return;
    const float glossRadius = std::min(gloss.height * 0.45f, radii.topLeft * 0.6f + 1.0f);
    // Atop keeps the alpha already there, so a gloss that reaches past a rounded corner leaves
    // transparent pixels transparent.
    Fill(ArtShape::RoundedRect(gloss, CornerRadii::All(glossRadius)), ArtPaint::Solid(bevel.gloss),
         {1.0f, bevel.glossOpacity, BlendMode::Atop});
}

void ArtCanvas::DrawSprite(const Sprite& sprite, const Rect& rect, float opacity) {
    const int w = sprite.width, h = sprite.height;
    if (w < 1 || h < 1 || sprite.pixels.size() < static_cast<size_t>(w) * h || !(opacity > 0)) return;
    if (!(rect.width > 0) || !(rect.height > 0)) return;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(picture);
    if (!data) return cairo_surface_destroy(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const auto* in = reinterpret_cast<const uint8_t*>(sprite.pixels.data());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x, in += 4) {
            const uint32_t a = in[3];
            // Cairo expects colour multiplied by alpha, and the 127 rounds to the nearest value:
            // 200 at alpha 128 is 25600 / 255 = 100.4, stored as 100.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | pre(in[0]) << 16 | pre(in[1]) << 8 | pre(in[2]);
        }
    }
    cairo_surface_mark_dirty(picture);

    // Source and target edges of the three columns and rows; without borders one part is the whole.
    float l = sprite.borderLeft, r = sprite.borderRight, t = sprite.borderTop, b = sprite.borderBottom;
    // Borders shrink only when they do not fit: 20 + 20 in a rectangle 30 wide gives 0.75, so each
    // takes 15 pixels and the middle column vanishes. The floor of 1 avoids a division by zero
    // without borders.
    const float sx = std::min(1.0f, rect.width / std::max(1.0f, l + r));
    const float sy = std::min(1.0f, rect.height / std::max(1.0f, t + b));
    const float srcX[4] = {0, l, w - r, float(w)}, srcY[4] = {0, t, h - b, float(h)};
    const float dstX[4] = {rect.x, rect.x + l * sx, rect.x + rect.width - r * sx, rect.x + rect.width};
    const float dstY[4] = {rect.y, rect.y + t * sy, rect.y + rect.height - b * sy, rect.y + rect.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double sw = srcX[column + 1] - srcX[column], sh = srcY[row + 1] - srcY[row];
            const double dw = dstX[column + 1] - dstX[column], dh = dstY[row + 1] - dstY[row];
            // Skips cells with no source or no target area, which also keeps the scale below
            // finite and above zero.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            cairo_save(cr_);
            cairo_rectangle(cr_, dstX[column], dstY[row], dw, dh);
            // The padded source covers the whole plane, so without this clip each cell would paint
            // over its neighbours.
            cairo_clip(cr_);
            cairo_translate(cr_, dstX[column], dstY[row]);
            cairo_scale(cr_, dw / sw, dh / sh);
            // The offset is in source pixels because the scale is already in force; it brings the
            // cell's source corner onto its target corner.
            cairo_set_source_surface(cr_, picture, -srcX[column], -srcY[row]);
            cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
            // The picture's outer edges hold their colour instead of fading to transparent.
            cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
            cairo_paint_with_alpha(cr_, std::min(opacity, 1.0f));
            cairo_restore(cr_);
        }
    }
    cairo_surface_destroy(picture);
}

void ArtCanvas::CopyTo(Sprite& sprite) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    sprite.width = width_;
    sprite.height = height_;
    // The zero fill is what fully transparent pixels keep, since the loop skips them.
    sprite.pixels.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    auto* out = reinterpret_cast<uint8_t*>(sprite.pixels.data());
    // 255 / alpha in 16.16 fixed point, so that un-premultiplying is a multiply instead of three divisions.
    static const auto kUnpremultiply = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t a = 1; a < 256; ++a) table[a] = (255u << 16) / a;
        return table;
    }();
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x, out += 4) {
            // Cairo keeps premultiplied 0xAARRGGBB words; sprites hold straight R, G, B, A bytes.
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0) continue;
            // A stored 100 at alpha 128 uses 130560: (100 × 130560 + 32768) >> 16 = 199. Even 255
            // × (255 << 16) plus the rounding half fits in 32 bits, and the cap at 255 handles a
            // colour byte larger than its alpha.
            const uint32_t scale = kUnpremultiply[a];
            auto straight = [scale](uint32_t c) {
                return static_cast<uint8_t>(std::min(255u, (c * scale + 0x8000) >> 16));
            };
            out[0] = straight((p >> 16) & 0xff);
            out[1] = straight((p >> 8) & 0xff);
            out[2] = straight(p & 0xff);
            out[3] = static_cast<uint8_t>(a);
        }
    }
}

}  // namespace Engine
