#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

/// The parts of a picture that must be drawn again, kept as square tiles and handed out as a few rectangles
/// (runs of tiles along a row, stacked where rows agree).
class DamageGrid {
public:
    static constexpr int kTile = 32;

    /// A clean grid over `width` × `height` pixels.
    void Reset(int width, int height);
    /// Marks the tiles that `rect` touches (clipped to the picture).
    void Add(SDL_Rect rect);
    void AddAll();
    bool Empty() const { return marked_ == 0; }
    /// The share of the picture's tiles that are marked, 0 to 1.
    float Share() const { return tiles_.empty() ? 0 : float(marked_) / float(tiles_.size()); }
    /// Whether any tile that `rect` touches is marked.
    bool Touches(SDL_Rect rect) const;
    /// The marked tiles as rectangles in pixels, clipped to the picture.
    std::vector<SDL_Rect> Rectangles() const;

private:
    /// The tile span of `rect`; false when it misses the picture.
    bool Span(SDL_Rect rect, int& x0, int& y0, int& x1, int& y1) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    size_t marked_ = 0;
    std::vector<uint8_t> tiles_;
};

}  // namespace Engine
