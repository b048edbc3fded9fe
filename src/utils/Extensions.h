#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/platform/Prng.h"

namespace Tilvane::Utils {

/// The game's only source of random order.
class Extensions {
public:
    /// Shuffles any indexable container (size() and operator[]) in place, Fisher–Yates from the end, with a
    /// new generator seeded from the millisecond tick: two shuffles of equally long lists within the same
    /// millisecond give the same permutation. A list of 0 or 1 elements is left alone and draws nothing.
    template <class List>
    static void Shuffle(List& list) {
        Engine::Prng rng(static_cast<uint64_t>(Engine::Clock::TickCountMilliseconds()));
        Shuffle(list, rng);
    }

    /// The same shuffle drawing from the given generator.
    template <class List>
    static void Shuffle(List& list, Engine::Prng& rng) {
        size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<size_t>(rng.Next(static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};

}  // namespace Tilvane::Utils
