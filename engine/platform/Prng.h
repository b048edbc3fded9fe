#pragma once
#include <cstdint>

namespace Engine {

/// A small seedable random generator (PCG32: 64-bit state, 32-bit output) whose sequence depends
/// only on its seed, so seeded runs repeat exactly on every machine.
class Prng {
public:
    explicit Prng(uint64_t seed = 0, uint64_t stream = 54) { Seed(seed, stream); }
    void Seed(uint64_t seed, uint64_t stream = 54);

    uint32_t NextUInt32();
    /// Uniform in [0, maxExclusive) without modulo bias; 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    /// Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform in [0, 1).
    float NextFloat();
    /// Uniform in [0, 1], both ends included.
    float NextFloatInclusive();

private:
    /// Uniform in [0, bound) for bound >= 1.
    uint32_t Bounded(uint32_t bound);

    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace Engine
