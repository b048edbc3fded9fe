/*
 * Serves its callers from one shared generator, created on first use from the clock and process
 * id; Seed restarts it, so draws in one place shift the sequence seen elsewhere.
 */
#include "engine/platform/Random.h"

#include <unistd.h>

#include <chrono>

namespace Engine {

Prng& Random::Generator() {
    static Prng generator(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                          (static_cast<uint64_t>(getpid()) << 32u));
    return generator;
}

void Random::Seed(uint32_t seed) { Generator().Seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    return Generator().Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Reversed bounds work: from 6 to 2, a Value() of 0.25 gives 5.
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() { return Generator().NextFloatInclusive(); }

}  // namespace Engine
