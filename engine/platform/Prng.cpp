/*
 * Steps a 64-bit linear congruential state and scrambles the old state into 32 output bits; the
 * bounded and float draws are built on that.
 */
#include "engine/platform/Prng.h"

namespace Engine {

void Prng::Seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    increment_ = (stream << 1u) | 1u;
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

uint32_t Prng::NextUInt32() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t Prng::Bounded(uint32_t bound) {
    // Drawing again below 2^32 mod bound leaves an exact multiple of bound outcomes.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        // For bound 10 the threshold is 6: values 0 to 5 are drawn again, leaving 4294967290
        // outcomes, a multiple of 10.
        const uint32_t value = NextUInt32();
        if (value >= threshold) return value % bound;
    }
}

int Prng::Next(int maxExclusive) { return maxExclusive <= 0 ? 0 : static_cast<int>(Bounded(maxExclusive)); }

int Prng::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the span of two ints can exceed INT_MAX.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Bounded(span));
}

// A float holds 24 bits exactly, so the result cannot round up to 1.
float Prng::NextFloat() { return static_cast<float>(NextUInt32() >> 8u) * (1.0f / 16777216.0f); }

float Prng::NextFloatInclusive() { return static_cast<float>(NextUInt32() >> 8u) * (1.0f / 16777215.0f); }

}  // namespace Engine
