#pragma once
#include <cstdint>

/// Premultiplied floating-point pixels turned back into 8-bit ones, as the sprite resampler makes them.
namespace Engine::PremultipliedRow {

/// A premultiplied pixel, its four channels (r, g, b, a) worked on at once. Each channel goes through the
/// same operations in the same order as it would one at a time, so the bytes do not depend on the lanes.
using Pixel = float __attribute__((vector_size(16)));

/// Straight RGBA bytes: colour unpremultiplied, clamped and rounded half away from zero; zero where alpha
/// is all but nothing.
uint32_t Store(Pixel p);

/// `w` pixels of `sums` stored into `line`, as RGBA bytes or, with `argb`, as ARGB8888; returns the AND of
/// the RGBA pixels, whose top byte tells whether all came out opaque. Two pixels at a time where the
/// processor has AVX2, with the same bytes.
uint32_t Store(const Pixel* sums, int w, uint32_t* line, bool argb);

/// The same a pixel at a time, whatever the processor, to compare the two.
uint32_t StoreOneByOne(const Pixel* sums, int w, uint32_t* line, bool argb);

}  // namespace Engine::PremultipliedRow
