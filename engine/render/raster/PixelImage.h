#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/raster/RasterColor.h"

namespace Engine {

/// How a painted colour combines with what an image already holds.
enum class BlendMode {
    Over,   ///< source over destination (ordinary painting)
    Erase,  ///< removes destination alpha where the source covers (cut-outs)
    Atop,   ///< paints only where the destination already has alpha, keeping that alpha
};

/// A CPU-side RGBA8 image. Pixels are straight (not premultiplied) alpha, four bytes per pixel
/// in R, G, B, A byte order, rows top to bottom without padding: the byte layout of
/// SDL_PIXELFORMAT_RGBA32 on every platform. A new image is transparent black.
class PixelImage {
public:
    PixelImage() = default;
    /// Negative sizes count as zero.
    PixelImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    /// Bytes per row.
    int Pitch() const { return width_ * 4; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t>& Bytes() { return bytes_; }

    /// The colour of a pixel; transparent outside the image.
    RasterColor At(int x, int y) const;
    /// Alpha byte of a pixel; 0 outside the image.
    uint8_t AlphaAt(int x, int y) const;
    /// Overwrites a pixel (clamped to 0..1); ignored outside the image.
    void Set(int x, int y, RasterColor color);
    /// Combines a colour into one pixel with the given coverage in 0..1; ignored outside.
    void Blend(int x, int y, RasterColor color, float coverage, BlendMode mode = BlendMode::Over);
    /// Overwrites `count` pixels of row y from x on, clipped to the image.
    void FillRow(int x, int y, int count, RasterColor color);
    /// Every pixel set to one colour.
    void Clear(RasterColor color);
    /// Composites another image over this one with its top-left corner at (x, y), clipped.
    void DrawImage(const PixelImage& source, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace Engine
