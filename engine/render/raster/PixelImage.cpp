/*
 * Reads, overwrites and composites pixels in a byte buffer, and builds the image-to-image drawing
 * from those single-pixel steps. The single-pixel methods test the bounds before forming an index,
 * so callers may pass coordinates that lie off the image. Colours are floats only while being
 * computed: kByte scales stored bytes to 0..1, Blend works on them, and ToByte rounds the result
 * back. DrawImage sends each overlapping source pixel through At and then Blend.
 */
#include "engine/render/raster/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The clamp comes first because converting an out-of-range float to uint8_t is undefined. Adding
// 0.5 turns truncation into rounding: 0.5 gives 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

constexpr float kByte = 1.0f / 255.0f;

}  // namespace

PixelImage::PixelImage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

RasterColor PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return RasterColor::Transparent();
    // Widening y before the multiplication keeps the offset of a large image from overflowing int.
    const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] * kByte, p[1] * kByte, p[2] * kByte, p[3] * kByte};
}

uint8_t PixelImage::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return bytes_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
}

void PixelImage::Set(int x, int y, RasterColor c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void PixelImage::Blend(int x, int y, RasterColor c, float coverage, BlendMode mode) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    const float da = p[3] * kByte;
    switch (mode) {
        case BlendMode::Over: {
            if (sa >= 1.0f) {
                Set(x, y, c);
                return;
            }
            // Straight alpha needs the weighted colours divided by the resulting alpha. With sa
            // 0.5 over da 0.5, keep is 0.25 and oa 0.75, so the new colour counts for two thirds.
            // Since sa is above zero here, the divisor is too.
            const float oa = sa + da * (1.0f - sa);
            if (oa <= 0.0f) return;
            const float keep = da * (1.0f - sa);
            p[0] = ToByte((c.r * sa + p[0] * kByte * keep) / oa);
            p[1] = ToByte((c.g * sa + p[1] * kByte * keep) / oa);
            p[2] = ToByte((c.b * sa + p[2] * kByte * keep) / oa);
            p[3] = ToByte(oa);
            return;
        }
        // Only alpha changes; the stored colour stays, and the colour passed in matters only
        // through its alpha.
        case BlendMode::Erase:
            p[3] = ToByte(da * (1.0f - sa));
            return;
        case BlendMode::Atop:
            // Straight alpha: with the destination alpha unchanged, the colour is a plain mix.
            if (da <= 0.0f) return;
            p[0] = ToByte(p[0] * kByte + (c.r - p[0] * kByte) * sa);
            p[1] = ToByte(p[1] * kByte + (c.g - p[1] * kByte) * sa);
            p[2] = ToByte(p[2] * kByte + (c.b - p[2] * kByte) * sa);
            return;
    }
}

void PixelImage::FillRow(int x, int y, int count, RasterColor c) {
    if (y < 0 || y >= height_) return;
    const int x0 = std::max(0, x), x1 = std::min(width_, x + count);
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x0) * 4];
    for (int i = x0; i < x1; ++i, p += 4) std::copy(px, px + 4, p);
}

void PixelImage::Clear(RasterColor c) {
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < bytes_.size(); i += 4) std::copy(px, px + 4, &bytes_[i]);
}

void PixelImage::DrawImage(const PixelImage& src, int x, int y) {
    // Clipping the loop to the overlap avoids visiting pixels that Blend would ignore. With x =
    // -2, column 0 reads source column 2.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + src.width_), y1 = std::min(height_, y + src.height_);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) Blend(px, py, src.At(px - x, py - y), 1.0f);
    }
}

}  // namespace Engine
