/*
 * Tracks which parts of a picture need drawing again, as one byte per 32-pixel tile. Reset sizes
 * the grid and clears it, Add marks tiles, and Touches and Rectangles read them back. Add and
 * Touches both turn pixels into tiles through Span, so they agree on edges. The count of marked
 * tiles gives quick answers while nothing is marked.
 */
#include "engine/render/DamageGrid.h"

#include <algorithm>

namespace Engine {

void DamageGrid::Reset(int width, int height) {
    width_ = std::max(0, width), height_ = std::max(0, height);
    // Rounded up so that a partial tile at the edge counts: 100 × 70 pixels give 4 columns and 3
    // rows.
    columns_ = (width_ + kTile - 1) / kTile, rows_ = (height_ + kTile - 1) / kTile;
    tiles_.assign(size_t(columns_) * size_t(rows_), 0);
    marked_ = 0;
}

// On false the four outputs are left unset, so callers must not read them.
bool DamageGrid::Span(SDL_Rect r, int& x0, int& y0, int& x1, int& y1) const {
    if (r.w <= 0 || r.h <= 0 || r.x >= width_ || r.y >= height_ || r.x + r.w <= 0 || r.y + r.h <= 0)
        return false;
    x0 = std::max(0, r.x) / kTile, y0 = std::max(0, r.y) / kTile;
    // The far edge is exclusive, hence the -1: x 0 with width 32 stays in column 0, while x 30
    // with width 4 ends at pixel 33 and spans columns 0 and 1.
    x1 = (std::min(width_, r.x + r.w) - 1) / kTile, y1 = (std::min(height_, r.y + r.h) - 1) / kTile;
    return true;
}

void DamageGrid::Add(SDL_Rect rect) {
    int x0, y0, x1, y1;
    if (!Span(rect, x0, y0, x1, y1)) return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            uint8_t& t = tiles_[size_t(y) * size_t(columns_) + size_t(x)];
            // Counts a tile only on its first marking, so overlapping rectangles do not inflate
            // Share().
            marked_ += t == 0;
            t = 1;
        }
}

void DamageGrid::AddAll() { Add({0, 0, width_, height_}); }

bool DamageGrid::Touches(SDL_Rect rect) const {
    int x0, y0, x1, y1;
    if (marked_ == 0 || !Span(rect, x0, y0, x1, y1)) return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (tiles_[size_t(y) * size_t(columns_) + size_t(x)]) return true;
    return false;
}

std::vector<SDL_Rect> DamageGrid::Rectangles() const {
    std::vector<SDL_Rect> out;
    if (marked_ == 0) return out;
    // Runs of marked tiles per row; a run that repeats the one just above grows that rectangle instead.
    std::vector<size_t> open;  // rectangles that reached the previous row
    for (int y = 0; y < rows_; ++y) {
        std::vector<size_t> next;
        for (int x = 0; x < columns_;) {
            if (!tiles_[size_t(y) * size_t(columns_) + size_t(x)]) {
                ++x;
                continue;
            }
            int start = x;
            while (x < columns_ && tiles_[size_t(y) * size_t(columns_) + size_t(x)]) ++x;
            SDL_Rect run{start * kTile, y * kTile, (x - start) * kTile, kTile};
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](size_t i) { return out[i].x == run.x && out[i].w == run.w; });
            if (above != open.end()) {
                out[*above].h += kTile;
                next.push_back(*above);
            } else {
                // Indices, not pointers, because growing `out` may move its elements.
                next.push_back(out.size());
                out.push_back(run);
            }
        }
        // A rectangle not extended in this row drops out here, so a gap of one row ends a stack.
        open = std::move(next);
    }
    // Edge tiles can reach past the picture: at width 100 the last column starts at 96 and is cut
    // to 4 pixels.
    for (SDL_Rect& r : out) {
        r.w = std::min(r.w, width_ - r.x);
        r.h = std::min(r.h, height_ - r.y);
    }
    return out;
}

}  // namespace Engine
