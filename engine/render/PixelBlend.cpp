/*
 * Blends, fills and copies rectangles of ARGB8888 pixels in memory with integer arithmetic. Each
 * public routine first cuts its rectangle to the clip and the target, then goes row by row. In the
 * blending ones a row starts with the eight-pixel AVX2 loop where that is built in and the
 * processor has it, goes on four pixels at a time with SSE2, and ends with a scalar loop for what
 * is left. All three widths must give identical bytes, or a seam would show where one hands over
 * to the next, so a change to one formula has to be made in its scalar, SSE2 and AVX2 forms
 * together.
 */
#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cstring>

#include "engine/render/CpuFeatures.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::PixelBlend {

namespace {

inline uint32_t Div255(uint32_t v) { return v / 255; }

#if defined(__SSE2__)
// v / 255 rounded down in each 16-bit lane, exact for 0 <= v <= 255 * 255.
inline __m128i Div255(__m128i v) {
    // Adding 1 and v / 256 before the shift makes up for dividing by 256: 254 gives 255 >> 8 = 0,
    // 255 gives 256 >> 8 = 1, and 65025 gives 65280 >> 8 = 255. That largest sum still fits an
    // unsigned 16-bit lane, and the shifts are logical, so lanes above 32767 are not taken for
    // negative.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}
// Both factors must be 0..255: their product is then at most 65025, so the low 16 bits that mullo
// keeps are the whole product.
inline __m128i Scale(__m128i v, __m128i by) { return Div255(_mm_mullo_epi16(v, by)); }
// Each pixel's alpha (lanes 3 and 7) in all four of its lanes.
inline __m128i SpreadAlpha(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

// Expects r, g and b already multiplied by the alpha, and keep = 255 - a. Each channel then sums
// to at most a + keep = 255, so none carries into its neighbour when packed. White at alpha 128
// over opaque black: 128 + 0 in each colour and 128 + 127 = 255 in alpha.
uint32_t FillOne(uint32_t p, uint32_t keep, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const uint32_t dr = Div255(keep * ((p >> 16) & 255)) + r, dg = Div255(keep * ((p >> 8) & 255)) + g,
                   db = Div255(keep * (p & 255)) + b, da = Div255(keep * (p >> 24)) + a;
    return da << 24 | dr << 16 | dg << 8 | db;
}

// Modulates the alpha, tints the colour, premultiplies it and adds what shows through of the
// target. Source alpha 128 under mod.a 128 gives 16384 / 255 = 64, so an untinted red of 255
// becomes 64 and, over white, 64 + 191 = 255.
uint32_t CopyOne(uint32_t s, uint32_t p, SDL_Color mod) {
    uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    const uint32_t sa = Div255((s >> 24) * mod.a);
    sr = Div255(sr * mod.r), sg = Div255(sg * mod.g), sb = Div255(sb * mod.b);
    // Tint and alpha are divided out separately because each division rounds down: 200 tinted by
    // 200 is 156, and at alpha 200 that becomes 122, where a single division of the whole product
    // would give 123.
    sr = Div255(sr * sa), sg = Div255(sg * sa), sb = Div255(sb * sa);
    const uint32_t keep = 255 - sa;
    const uint32_t dr = sr + Div255(keep * ((p >> 16) & 255)), dg = sg + Div255(keep * ((p >> 8) & 255)),
                   db = sb + Div255(keep * (p & 255)), da = sa + Div255(keep * (p >> 24));
    return da << 24 | dr << 16 | dg << 8 | db;
}

// `rect` cut to `clip` and the target; false when nothing is left.
bool Cut(const PixelTarget& target, SDL_Rect& rect, SDL_Rect clip) {
    // The rectangle is narrowed in place, so a caller that reads from a source must remember the
    // old x and y first. After a true result it is not empty and lies inside the target, which is
    // what lets callers turn its coordinates into size_t offsets.
    const SDL_Rect whole{0, 0, target.width, target.height};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&clip, &whole, &inside)) return false;
    return SDL_IntersectRect(&rect, &inside, &rect) == SDL_TRUE;
}

// SDL's blend of an unmodulated pixel: shifts by 8 rather than divisions by 255, and the source whole where
// it is opaque.
uint32_t OverOne(uint32_t s, uint32_t p) {
    const uint32_t a = s >> 24;
    // The two ends must skip the formula, as its shifts lose a little: a clear pixel would darken
    // a target channel of 255 to 255 * 255 >> 8 = 254, and an opaque source channel of 255 would
    // arrive as 254.
    if (a == 0) return p;
    if (a == 255) return s;
    const uint32_t keep = 255 - a;
    // The alpha channel is blended like a colour of 255, so an opaque target does not stay at 255:
    // with a = 128 it becomes 127 + 126 = 253.
    uint32_t out = (((a * 255) >> 8) + (((p >> 24) * keep) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((s >> shift) & 255) * a >> 8) + (((p >> shift) & 255) * keep >> 8)) << shift;
    return out;
}

#if defined(__SSE2__)
// Two pixels (their bytes as 16-bit lanes) of CopyOne at once.
inline __m128i CopyTwo(__m128i s, __m128i d, __m128i modAlpha, __m128i tint, __m128i alphaLanes) {
    const __m128i sa = Scale(SpreadAlpha(s), modAlpha);
    const __m128i colour = Scale(Scale(s, tint), sa);
    // The alpha lane of the colour product holds the alpha multiplied by itself (128 would end as
    // 64), so it is replaced by the modulated alpha itself.
    const __m128i premultiplied =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, colour), _mm_and_si128(alphaLanes, sa));
    return _mm_add_epi16(premultiplied, Scale(d, _mm_sub_epi16(_mm_set1_epi16(255), sa)));
}

inline __m128i OverTwo(__m128i s, __m128i d, __m128i alphaLanes) {
    const __m128i a = SpreadAlpha(s), all = _mm_set1_epi16(255);
    // Colour lanes are multiplied by the alpha, but the alpha lane by 255, which matches a * 255
    // >> 8 in OverOne. Alphas of 0 and 255 come out slightly too dark here; the caller has to put
    // those pixels right afterwards.
    const __m128i by = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, all));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, by), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(all, a)), 8));
}

// Four pixels through `two`, two at a time as 16-bit lanes.
template <typename Two>
__m128i ByTwos(__m128i s, __m128i d, Two two) {
    const __m128i zero = _mm_setzero_si128();
    // Interleaving with zero widens each byte to a 16-bit lane. Packing saturates, but the blends
    // passed in give lanes of at most 255, so no value is changed by it.
    return _mm_packus_epi16(two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}
#endif

#if defined(TILVANE_AVX2)
// The same steps on eight pixels at once, for processors that have AVX2; the 128-bit lanes work as the
// SSE2 code's registers do, so the bytes are the same.
TILVANE_AVX2 inline __m256i Div255(__m256i v) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}
TILVANE_AVX2 inline __m256i Scale(__m256i v, __m256i by) { return Div255(_mm256_mullo_epi16(v, by)); }
TILVANE_AVX2 inline __m256i SpreadAlpha(__m256i v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
}
TILVANE_AVX2 inline __m256i Load8(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
TILVANE_AVX2 inline void Store8(uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
TILVANE_AVX2 inline __m256i AlphaLanes8() {
    // The arguments run from the highest lane down, so the mask covers lanes 3, 7, 11 and 15: the
    // top byte of each ARGB pixel once widened.
    return _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
}

TILVANE_AVX2 inline __m256i CopyTwos(__m256i s, __m256i d, __m256i modAlpha, __m256i tint) {
    const __m256i sa = Scale(SpreadAlpha(s), modAlpha);
    const __m256i colour = Scale(Scale(s, tint), sa);
    const __m256i premultiplied =
        _mm256_or_si256(_mm256_andnot_si256(AlphaLanes8(), colour), _mm256_and_si256(AlphaLanes8(), sa));
    return _mm256_add_epi16(premultiplied, Scale(d, _mm256_sub_epi16(_mm256_set1_epi16(255), sa)));
}
TILVANE_AVX2 inline __m256i OverTwos(__m256i s, __m256i d) {
    const __m256i a = SpreadAlpha(s), all = _mm256_set1_epi16(255);
    const __m256i by =
        _mm256_or_si256(_mm256_andnot_si256(AlphaLanes8(), a), _mm256_and_si256(AlphaLanes8(), all));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, by), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(all, a)), 8));
}

// Each returns how many leading pixels of the row it did: a multiple of eight.
TILVANE_AVX2 int CopyEights(uint32_t* row, const uint32_t* from, int w, SDL_Color mod) {
    const __m256i zero = _mm256_setzero_si256(), modAlpha = _mm256_set1_epi16(mod.a);
    const __m256i tint = _mm256_set_epi16(255, mod.r, mod.g, mod.b, 255, mod.r, mod.g, mod.b, 255, mod.r,
                                          mod.g, mod.b, 255, mod.r, mod.g, mod.b);
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i s = Load8(from + x), d = Load8(row + x);
        // Unpacking and packing both work within each 128-bit half: the low unpack takes pixels 0,
        // 1, 4, 5 and the high one 2, 3, 6, 7, and the pack brings them back in order 0 to 7
        // without a permutation.
        Store8(row + x,
               _mm256_packus_epi16(
                   CopyTwos(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), modAlpha, tint),
                   CopyTwos(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), modAlpha, tint)));
    }
    return x;
}
TILVANE_AVX2 int OverEights(uint32_t* row, const uint32_t* from, int w) {
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(255);
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i s = Load8(from + x), d = Load8(row + x);
        const __m256i blended =
            _mm256_packus_epi16(OverTwos(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                OverTwos(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        // Stands in for OverOne's early returns: all eight pixels are blended, then opaque ones
        // are replaced by the source and clear ones by the old target.
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        const __m256i whole = _mm256_cmpeq_epi32(alpha, opaque), none = _mm256_cmpeq_epi32(alpha, zero);
        const __m256i out = _mm256_or_si256(_mm256_and_si256(whole, s), _mm256_andnot_si256(whole, blended));
        Store8(row + x, _mm256_or_si256(_mm256_and_si256(none, d), _mm256_andnot_si256(none, out)));
    }
    return x;
}
TILVANE_AVX2 int FillEights(uint32_t* row, int w, uint32_t keep, uint32_t r, uint32_t g, uint32_t b,
                            uint32_t a) {
    const __m256i zero = _mm256_setzero_si256(), keeps = _mm256_set1_epi16(short(keep));
    // Premultiplied colour in the lane order of the widened pixels, blue lowest and alpha highest,
    // to be added after the target is scaled by keep.
    const __m256i colour =
        _mm256_set_epi16(short(a), short(r), short(g), short(b), short(a), short(r), short(g), short(b),
                         short(a), short(r), short(g), short(b), short(a), short(r), short(g), short(b));
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i p = Load8(row + x);
        const __m256i lo = _mm256_add_epi16(Scale(_mm256_unpacklo_epi8(p, zero), keeps), colour);
        const __m256i hi = _mm256_add_epi16(Scale(_mm256_unpackhi_epi8(p, zero), keeps), colour);
        Store8(row + x, _mm256_packus_epi16(lo, hi));
    }
    return x;
}
#endif

// Each target pixel of `rect` (cut to `clip`) replaced by `one(source pixel, target pixel)`, with SSE2 by
// `four` four pixels at a time, and with AVX2 first by `eight(row, source row, width)` eight at a time.
template <typename One, typename Four, typename Eight>
void BlendRows(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source,
               int sourcePitch, One one, [[maybe_unused]] Four four, [[maybe_unused]] Eight eight) {
    // Kept from before the cut, since the source's first pixel belongs to the uncut corner. A
    // rectangle at x = -10 cut to start at 0 reads its source from column 10.
    const int x0 = rect.x, y0 = rect.y;
    if (!Cut(target, rect, clip)) return;
#if defined(TILVANE_AVX2)
    const bool wide = HasAvx2();
#endif
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        // Pitches count pixels, not bytes, because the pointers step by whole uint32_t pixels.
        uint32_t* row = target.pixels + size_t(y) * size_t(target.pitch) + size_t(rect.x);
        const uint32_t* from = source + size_t(y - y0) * size_t(sourcePitch) + size_t(rect.x - x0);
        int x = 0;
#if defined(TILVANE_AVX2)
        // Each loop takes up at the x where the last one stopped. A row of 21 pixels gets 16 here,
        // 4 from the SSE2 loop and 1 from the scalar one.
        if (wide) x = eight(row, from, rect.w);
#endif
#if defined(__SSE2__)
        for (; x + 4 <= rect.w; x += 4) {
            // Unaligned loads and stores, as the cut rectangle may start at any pixel of a row.
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four(s, d));
        }
#endif
        for (; x < rect.w; ++x) row[x] = one(from[x], row[x]);
    }
}

}  // namespace

void Fill(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, SDL_Color color) {
    if (!Cut(target, rect, clip)) return;
    // The colour is premultiplied once for the whole rectangle. At alpha 0 keep is 255 and the
    // target stays exactly as it was; at 255 keep is 0 and the colour replaces it.
    const uint32_t a = color.a, keep = 255 - a;
    const uint32_t r = Div255(color.r * a), g = Div255(color.g * a), b = Div255(color.b * a);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), keeps = _mm_set1_epi16(short(keep));
    const __m128i colour = _mm_set_epi16(short(a), short(r), short(g), short(b), short(a), short(r), short(g),
                                         short(b));  // two pixels' bytes in memory order
#endif
#if defined(TILVANE_AVX2)
    const bool wide = HasAvx2();
#endif
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        uint32_t* row = target.pixels + size_t(y) * size_t(target.pitch) + size_t(rect.x);
        int x = 0;
#if defined(TILVANE_AVX2)
        if (wide) x = FillEights(row, rect.w, keep, r, g, b, a);
#endif
#if defined(__SSE2__)
        for (; x + 4 <= rect.w; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = _mm_add_epi16(Scale(_mm_unpacklo_epi8(p, zero), keeps), colour);
            const __m128i hi = _mm_add_epi16(Scale(_mm_unpackhi_epi8(p, zero), keeps), colour);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < rect.w; ++x) row[x] = FillOne(row[x], keep, r, g, b, a);
    }
}

void Copy(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source, int sourcePitch,
          SDL_Color mod) {
    auto one = [mod](uint32_t s, uint32_t p) { return CopyOne(s, p, mod); };
#if defined(__SSE2__)
    const __m128i modAlpha = _mm_set1_epi16(mod.a);
    // The 255 in the alpha lanes leaves the alpha untinted; mod.a is applied separately through
    // modAlpha.
    const __m128i tint = _mm_set_epi16(255, mod.r, mod.g, mod.b, 255, mod.r, mod.g, mod.b);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto four = [&](__m128i s, __m128i d) {
        return ByTwos(s, d,
                      [&](__m128i s2, __m128i d2) { return CopyTwo(s2, d2, modAlpha, tint, alphaLanes); });
    };
#else
    // Only fills the parameter: without SSE2 the loop that would call it is not compiled.
    auto four = nullptr;
#endif
#if defined(TILVANE_AVX2)
    auto eight = [mod](uint32_t* row, const uint32_t* from, int w) { return CopyEights(row, from, w, mod); };
#else
    auto eight = nullptr;
#endif
    BlendRows(target, rect, clip, source, sourcePitch, one, four, eight);
}

void Over(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source, int sourcePitch) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto four = [&](__m128i s, __m128i d) {
        const __m128i blended =
            ByTwos(s, d, [&](__m128i s2, __m128i d2) { return OverTwo(s2, d2, alphaLanes); });
        const __m128i alpha = _mm_srli_epi32(s, 24);
        // The masks compare whole 32-bit pixels, so each selects all four bytes of a pixel at
        // once. They repeat OverOne's exits for alpha 255 and 0, which OverTwo does not handle.
        const __m128i whole = _mm_cmpeq_epi32(alpha, opaque), none = _mm_cmpeq_epi32(alpha, zero);
        const __m128i out = _mm_or_si128(_mm_and_si128(whole, s), _mm_andnot_si128(whole, blended));
        return _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out));
    };
#else
    auto four = nullptr;
#endif
#if defined(TILVANE_AVX2)
    auto eight = OverEights;
#else
    auto eight = nullptr;
#endif
    BlendRows(target, rect, clip, source, sourcePitch, OverOne, four, eight);
}

void Set(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, uint32_t argb) {
    // The value is stored as given, alpha included, with no premultiplying or blending.
    if (!Cut(target, rect, clip)) return;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        uint32_t* row = target.pixels + size_t(y) * size_t(target.pitch) + size_t(rect.x);
        std::fill(row, row + rect.w, argb);
    }
}

void Put(const PixelTarget& target, SDL_Rect rect, SDL_Rect clip, const uint32_t* source, int sourcePitch) {
    // The uncut corner is needed to find the matching source pixel once the left or top has been
    // cut away.
    const int x0 = rect.x, y0 = rect.y;
    if (!Cut(target, rect, clip)) return;
    // Rows are copied with memcpy, so the source must not overlap the part of the target being
    // written.
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        std::memcpy(target.pixels + size_t(y) * size_t(target.pitch) + size_t(rect.x),
                    source + size_t(y - y0) * size_t(sourcePitch) + size_t(rect.x - x0), size_t(rect.w) * 4);
}

}  // namespace Engine::PixelBlend
