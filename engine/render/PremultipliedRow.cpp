#include "engine/render/PremultipliedRow.h"

#include <cstring>

#include "engine/render/CpuFeatures.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::PremultipliedRow {

namespace {

using Lanes32 = int32_t __attribute__((vector_size(16)));
using Bytes4 = uint8_t __attribute__((vector_size(4)));

// Lanes of `v` where `mask` is set replaced by `by`.
Pixel Select(Lanes32 mask, Pixel by, Pixel v) { return Pixel((Lanes32(v) & ~mask) | (Lanes32(by) & mask)); }

// RGBA bytes to ARGB8888: red and blue trade places.
uint32_t ToArgb(uint32_t p) { return (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16; }

}  // namespace

uint32_t Store(Pixel p) {
    const float a = p[3];
    if (!(a > 1e-5f)) return 0;
    const Pixel zero = {0, 0, 0, 0}, one = {1, 1, 1, 1};
    const Pixel divisor = {a, a, a, 1.0f};  // colour is unpremultiplied; alpha stays
    Pixel v = p / divisor;
    v = Select(v < zero, zero, v);
    v = Select(v > one, one, v);
    v *= 255.0f;
    // Rounds halves away from zero, exactly: v minus its whole part is exact for 0 <= v <= 255.
    const Lanes32 whole = __builtin_convertvector(v, Lanes32);
    const Lanes32 bytes = whole - ((v - __builtin_convertvector(whole, Pixel)) >= 0.5f);
#if defined(__SSE2__)
    const __m128i packed = _mm_packs_epi32(__m128i(bytes), __m128i(bytes));  // 0..255 saturates to itself
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
#else
    const auto c = __builtin_convertvector(bytes, Bytes4);
    uint32_t out;
    std::memcpy(&out, &c, 4);
    return out;
#endif
}

uint32_t StoreOneByOne(const Pixel* sums, int w, uint32_t* line, bool argb) {
    uint32_t alphas = 0xffffffffu;
    for (int x = 0; x < w; ++x) {
        const uint32_t p = Store(sums[x]);
        line[x] = argb ? ToArgb(p) : p;
        alphas &= p;
    }
    return alphas;
}

namespace {

#if defined(TILVANE_AVX2)
using Pixel2 = float __attribute__((vector_size(32)));
using Lanes32x2 = int32_t __attribute__((vector_size(32)));

// Store two pixels at a time: Store's steps on eight lanes, so each pixel gets the same bytes.
TILVANE_AVX2 uint32_t StoreTwoByTwo(const Pixel* sums, int w, uint32_t* line, bool argb) {
    uint32_t alphas = 0xffffffffu;
    const Pixel2 zero = {0, 0, 0, 0, 0, 0, 0, 0}, one = {1, 1, 1, 1, 1, 1, 1, 1};
    const Lanes32x2 alphaLanes = {0, 0, 0, -1, 0, 0, 0, -1};
    int x = 0;
    for (; x + 2 <= w; x += 2) {
        Pixel2 p;
        std::memcpy(&p, sums + x, sizeof p);
        const Pixel2 a = __builtin_shufflevector(p, p, 3, 3, 3, 3, 7, 7, 7, 7);
        const Lanes32x2 clear = !(a > 1e-5f);  // such a pixel is stored as zero
        // Colour is unpremultiplied, alpha stays; a cleared pixel divides by one, so no lane overflows.
        const Lanes32x2 byOne = alphaLanes | clear;
        const Pixel2 divisor = Pixel2((Lanes32x2(a) & ~byOne) | (Lanes32x2(one) & byOne));
        Pixel2 v = p / divisor;
        const Lanes32x2 below = v < zero;
        const Lanes32x2 above = v > one;
        v = Pixel2((Lanes32x2(v) & ~below) | (Lanes32x2(zero) & below));
        v = Pixel2((Lanes32x2(v) & ~above) | (Lanes32x2(one) & above));
        v *= 255.0f;
        const Lanes32x2 whole = __builtin_convertvector(v, Lanes32x2);
        const Lanes32x2 bytes = (whole - ((v - __builtin_convertvector(whole, Pixel2)) >= 0.5f)) & ~clear;
        const __m256i packed = _mm256_packs_epi32(__m256i(bytes), __m256i(bytes));
        const __m256i both = _mm256_packus_epi16(packed, packed);
        const uint32_t p0 = uint32_t(_mm256_extract_epi32(both, 0)),
                       p1 = uint32_t(_mm256_extract_epi32(both, 4));
        line[x] = argb ? ToArgb(p0) : p0;
        line[x + 1] = argb ? ToArgb(p1) : p1;
        alphas &= p0 & p1;
    }
    return alphas & StoreOneByOne(sums + x, w - x, line + x, argb);
}
#endif

}  // namespace

uint32_t Store(const Pixel* sums, int w, uint32_t* line, bool argb) {
#if defined(TILVANE_AVX2)
    if (HasAvx2()) return StoreTwoByTwo(sums, w, line, argb);
#endif
    return StoreOneByOne(sums, w, line, argb);
}

}  // namespace Engine::PremultipliedRow
