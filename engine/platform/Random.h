#pragma once
#include <cstdint>

#include "engine/platform/Prng.h"

namespace Engine {

/// The platform's shared random source. Until Seed() is called it is seeded from the real time;
/// after Seed(n) its sequence depends only on n.
class Random {
public:
    static void Seed(uint32_t seed);
    /// Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform between the two values, both included (in either order).
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform in [0, 1], both ends included.
    static float Value();
    /// The generator behind the calls above.
    static Prng& Generator();
};

}  // namespace Engine
