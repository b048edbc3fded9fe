#include "engine/render/PixelTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Engine::PixelTriangles {

namespace {

// Points are kept in half pixels, as SDL keeps them: one bit of fixed point.
struct Point {
    int x, y;
};

// (b - a) x (c - a), in int as SDL works it out.
int Cross(Point a, Point b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The top-left rule: an edge that is not a top or a left one does not own the pixels centred on it.
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool SameColor(SDL_Color a, SDL_Color b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Floor division by a positive divisor.
int64_t FloorDiv(int64_t n, int64_t d) {
    const int64_t q = n / d;
    return q - ((n % d) < 0);
}

// Whether SDL's software renderer takes triangle (k0, k1, k2) and the one before it, `prev`, for an
// axis-aligned rectangle of one colour, which it copies instead of drawing triangles.
bool FormsRectangle(const SDL_Vertex* v, const int prev[3], int k0, int k1, int k2) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == k0 || prev[j] == k1 || prev[j] == k2;
    if (shared != 2) return false;
    const float x0 = v[k0].position.x, y0 = v[k0].position.y, x1 = v[k1].position.x, y1 = v[k1].position.y;
    const float x2 = v[k2].position.x, y2 = v[k2].position.y;
    int a, b;
    if (x0 <= x1 && y0 <= y1)
        a = x0 <= x2 && y0 <= y2 ? k0 : k2;
    else
        a = x1 <= x2 && y1 <= y2 ? k1 : k2;
    if (x0 >= x1 && y0 >= y1)
        b = x0 >= x2 && y0 >= y2 ? k0 : k2;
    else
        b = x1 >= x2 && y1 >= y2 ? k1 : k2;
    const int c = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
    const int c2 = prev[0] != a && prev[0] != b ? prev[0] : prev[1] != a && prev[1] != b ? prev[1] : prev[2];
    auto rightAngled = [&](int third) {
        const SDL_FPoint &pa = v[a].position, &pb = v[b].position, &pc = v[third].position;
        return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x);
    };
    if (!rightAngled(c) || !rightAngled(c2)) return false;
    return SameColor(v[a].color, v[b].color) && SameColor(v[a].color, v[c].color) &&
           SameColor(v[a].color, v[c2].color);
}

// Narrows [from, to) to the x at which an edge function `start + x * step` reaches `least`.
void InsideRun(int start, int step, int least, int& from, int& to) {
    if (step > 0) {
        const int64_t need = int64_t(least) - start;  // x * step >= need
        if (need > 0) from = int(std::max<int64_t>(from, (need + step - 1) / step));
    } else if (step < 0) {
        const int64_t room = int64_t(start) - least;  // x * -step <= room
        if (room < 0) {
            to = from;
        } else {
            to = int(std::min<int64_t>(to, room / -int64_t(step) + 1));
        }
    } else if (start < least) {
        to = from;
    }
}

struct Corner {
    Point s, d;  // texture pixel, position in half pixels
    SDL_Color color;
};

Corner CornerOf(const SDL_Vertex& v, const Source& source) {
    // As SDL converts them: truncated, then to half pixels.
    Point s{int(v.tex_coord.x * float(source.width)), int(v.tex_coord.y * float(source.height))};
    Point d{int(v.position.x) * 2, int(v.position.y) * 2};
    return {s, d, v.color};
}

void Unpack(uint32_t p, bool rgbaBytes, uint32_t& r, uint32_t& g, uint32_t& b, uint32_t& a) {
    if (rgbaBytes)
        r = p & 255, g = p >> 8 & 255, b = p >> 16 & 255;
    else
        b = p & 255, g = p >> 8 & 255, r = p >> 16 & 255;
    a = p >> 24;
}

// A texture coordinate along a row: its numerator over the area grows by the same step from pixel to
// pixel, so its quotient and remainder are carried along instead of divided anew. Inside the triangle the
// numerator is never negative, so this floor is the quotient SDL truncates to.
struct Walk {
    int q;
    uint32_t r;
    int stepQ;
    uint32_t stepR;
    Walk(int64_t numerator, int64_t step, int area) {
        const int64_t q0 = FloorDiv(numerator, area), s = FloorDiv(step, area);
        q = int(q0), r = uint32_t(numerator - q0 * area);
        stepQ = int(s), stepR = uint32_t(step - s * area);
    }
    void Step(uint32_t area) {
        const uint32_t next = r + stepR;  // below twice the area, which fits
        const bool carry = next >= area;
        q += stepQ + carry;
        r = carry ? next - area : next;
    }
};

// The corners' colours and how the texels are modulated by them.
struct Tint {
    std::array<SDL_Color, 3> corners{};
    std::array<int, 3> steps{};  // of the barycentric weights from pixel to pixel
    bool color = false, alpha = false;
};

// The pixels [from, to) of a target row inside the triangle.
struct Run {
    uint32_t* row;
    int from, to;
    Walk x, y;
    std::array<int, 3> weights;  // at `from`
};

// SDL's generic blitter's steps for one texel: modulated by the colour, premultiplied, blended over `p`.
inline uint32_t BlendTexel(uint32_t texel, bool rgbaBytes, const Tint& tint, uint32_t mr, uint32_t mg,
                           uint32_t mb, uint32_t ma, uint32_t p) {
    uint32_t sr, sg, sb, sa;
    Unpack(texel, rgbaBytes, sr, sg, sb, sa);
    if (tint.color) sr = sr * mr / 255, sg = sg * mg / 255, sb = sb * mb / 255;
    if (tint.alpha) sa = sa * ma / 255;
    // Opaque replaces and clear keeps, in SDL's roundings as much as in arithmetic.
    if (sa == 255) return 0xff000000u | sr << 16 | sg << 8 | sb;
    if (sa == 0) return p;
    sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
    const uint32_t keep = 255 - sa;
    const uint32_t dr = sr + keep * (p >> 16 & 255) / 255, dg = sg + keep * (p >> 8 & 255) / 255;
    const uint32_t db = sb + keep * (p & 255) / 255, da = sa + keep * (p >> 24) / 255;
    return da << 24 | dr << 16 | dg << 8 | db;
}

// A run of pixels; with `Uniform` the corners share one colour and the weights are not needed.
template <bool Uniform>
void DrawRun(Run run, const Source& source, const Tint& tint, int area) {
    const SDL_Color& c0 = tint.corners[0];
    uint32_t mr = c0.r, mg = c0.g, mb = c0.b, ma = c0.a;
    std::array<int, 3> w = run.weights;
    for (int x = run.from; x < run.to; ++x) {
        if constexpr (!Uniform) {
            const SDL_Color &k0 = tint.corners[0], &k1 = tint.corners[1], &k2 = tint.corners[2];
            auto mix = [&](Uint8 a, Uint8 b, Uint8 c) {
                return uint32_t((int64_t(w[0]) * a + int64_t(w[1]) * b + int64_t(w[2]) * c) / area);
            };
            mr = mix(k0.r, k1.r, k2.r), mg = mix(k0.g, k1.g, k2.g);
            mb = mix(k0.b, k1.b, k2.b), ma = mix(k0.a, k1.a, k2.a);
            for (int i = 0; i < 3; ++i) w[size_t(i)] += tint.steps[size_t(i)];
        }
        const uint32_t texel = source.pixels[size_t(run.y.q) * size_t(source.pitch) + size_t(run.x.q)];
        run.row[x] = BlendTexel(texel, source.rgbaBytes, tint, mr, mg, mb, ma, run.row[x]);
        run.x.Step(uint32_t(area));
        run.y.Step(uint32_t(area));
    }
}

// One triangle, as SDL's software renderer blits a textured triangle with blending: each pixel whose centre
// is inside takes the texture pixel its barycentric coordinates give (rounded down), modulated by the
// corners' colour, blended with SDL's generic blitter's roundings.
void Blit(const PixelTarget& target, SDL_Rect clip, const Source& source, Corner c0, Corner c1, Corner c2) {
    const Point d0 = c0.d, d1 = c1.d, d2 = c2.d;
    int area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const bool uniform = SameColor(c0.color, c1.color) && SameColor(c1.color, c2.color);

    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect rect{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const SDL_Rect whole{0, 0, target.width, target.height};
    SDL_IntersectRect(&rect, &whole, &rect);
    SDL_IntersectRect(&rect, &clip, &rect);
    if (rect.w <= 0 || rect.h <= 0) return;

    const bool clockwise = area > 0;
    area = std::abs(area);
    int d2d1y = (d1.y - d2.y) * 2, d0d2y = (d2.y - d0.y) * 2, d1d0y = (d0.y - d1.y) * 2;
    int d1d2x = (d2.x - d1.x) * 2, d2d0x = (d0.x - d2.x) * 2, d0d1x = (d1.x - d0.x) * 2;
    // Sampled at pixel centres.
    const int px = rect.x * 2 + 1, py = rect.y * 2 + 1;
    int w0Row = Cross(d1, d2, px, py), w1Row = Cross(d2, d0, px, py), w2Row = Cross(d0, d1, px, py);
    if (!clockwise) {
        for (int* v : {&d2d1y, &d0d2y, &d1d0y, &d1d2x, &d2d0x, &d0d1x, &w0Row, &w1Row, &w2Row}) *v = -*v;
    }
    const int bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1;
    const int bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1;
    const int bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;

    const Point s0 = c0.s, s1 = c1.s, s2 = c2.s;
    const int64_t s2s0x = s0.x - s2.x, s2s1x = s1.x - s2.x, s2s0y = s0.y - s2.y, s2s1y = s1.y - s2.y;
    // How the texture coordinates' numerators grow from pixel to pixel along a row.
    const int64_t stepX = int64_t(d2d1y) * s2s0x + int64_t(d0d2y) * s2s1x;
    const int64_t stepY = int64_t(d2d1y) * s2s0y + int64_t(d0d2y) * s2s1y;

    Tint tint;
    tint.corners = {c0.color, c1.color, c2.color};
    tint.steps = {d2d1y, d0d2y, d1d0y};
    for (const SDL_Color& c : tint.corners) {
        tint.color |= c.r != 255 || c.g != 255 || c.b != 255;
        tint.alpha |= c.a != 255;
    }
    for (int y = 0; y < rect.h; ++y) {
        // The pixels of this row inside all three edges: a run, as the triangle is convex.
        int from = 0, to = rect.w;  // [from, to)
        InsideRun(w0Row, d2d1y, -bias0, from, to);
        InsideRun(w1Row, d0d2y, -bias1, from, to);
        InsideRun(w2Row, d1d0y, -bias2, from, to);
        if (from < to) {
            const int w0 = w0Row + from * d2d1y, w1 = w1Row + from * d0d2y, w2 = w2Row + from * d1d0y;
            Run run{target.pixels + size_t(rect.y + y) * size_t(target.pitch) + size_t(rect.x),
                    from,
                    to,
                    Walk(int64_t(w0) * s2s0x + int64_t(w1) * s2s1x + int64_t(s2.x * area), stepX, area),
                    Walk(int64_t(w0) * s2s0y + int64_t(w1) * s2s1y + int64_t(s2.y * area), stepY, area),
                    {w0, w1, w2}};
            if (uniform)
                DrawRun<true>(run, source, tint, area);
            else
                DrawRun<false>(run, source, tint, area);
        }
        w0Row += d1d2x, w1Row += d2d0x, w2Row += d0d1x;
    }
}

// SDL's texture lookup reaches the largest corner coordinate only where it is the one inside the texture.
// False for a triangle SDL would read outside the texture for, or whose set-up would overflow.
bool PullInLastTexel(Corner& c0, Corner& c1, Corner& c2, const Source& source) {
    for (int Point::*axis : {&Point::x, &Point::y}) {
        const int lo = std::min({c0.s.*axis, c1.s.*axis, c2.s.*axis});
        const int hi = std::max({c0.s.*axis, c1.s.*axis, c2.s.*axis});
        if (hi > lo)
            for (Corner* c : {&c0, &c1, &c2})
                if (c->s.*axis == hi) --(c->s.*axis);
        const int size = axis == &Point::x ? source.width : source.height;
        if (lo < 0 || std::max({c0.s.*axis, c1.s.*axis, c2.s.*axis}) >= size) return false;
    }
    const int64_t area = std::abs(int64_t(Cross(c0.d, c1.d, c2.d.x, c2.d.y)));
    return area * std::max(source.width, source.height) < int64_t(INT32_MAX);
}

}  // namespace

bool Draw(const PixelTarget& target, SDL_Rect clip, const Source& source, const SDL_Vertex* vertices,
          int vertexCount, const int* indices, int indexCount) {
    if (indexCount % 3 != 0 || vertexCount < 3 || !source.pixels || source.width <= 0 || source.height <= 0)
        return false;
    // Far-off points would overflow the integer set-up (SDL's too); texture coordinates out of range SDL
    // refuses. Both are left to SDL.
    const float reach = float(1 << 12);
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_Vertex& v = vertices[i];
        if (!(std::fabs(v.position.x) < reach && std::fabs(v.position.y) < reach)) return false;
        if (!(v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1))
            return false;
    }
    if (int64_t(source.width) * source.height > (int64_t(1) << 24)) return false;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return false;
    // SDL goes through the triangles in pairs looking for rectangles; if it would find one, it draws them
    // all.
    int prev[3] = {-1, -1, -1};
    for (int i = 0; i < indexCount; i += 3) {
        if (prev[0] != -1 && FormsRectangle(vertices, prev, indices[i], indices[i + 1], indices[i + 2]))
            return false;
        std::copy(indices + i, indices + i + 3, prev);
    }
    // Checked whole before the first is drawn, so that a refusal leaves the target as it was.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < indexCount; i += 3) {
            Corner c0 = CornerOf(vertices[indices[i]], source),
                   c1 = CornerOf(vertices[indices[i + 1]], source),
                   c2 = CornerOf(vertices[indices[i + 2]], source);
            if (!PullInLastTexel(c0, c1, c2, source)) return false;
            if (pass == 1) Blit(target, clip, source, c0, c1, c2);
        }
    return true;
}

}  // namespace Engine::PixelTriangles
