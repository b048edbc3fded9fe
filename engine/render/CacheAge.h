#pragma once
#include <algorithm>
#include <cstdint>

namespace Engine::CacheAge {

/// Frames a cached picture drawn in one frame only is kept: a step of an animation (a piece growing, a
/// score counting up) is hardly asked for again, and a burst of them would hold memory for seconds.
constexpr uint64_t kSingleFrameKeep = 30;

/// Whether an entry last used at frame `lastUsed`, made at `madeAt`, has gone unused too long at `now`.
inline bool Stale(uint64_t now, uint64_t lastUsed, uint64_t madeAt, uint64_t keepFrames) {
    const uint64_t keep = lastUsed == madeAt ? std::min(keepFrames, kSingleFrameKeep) : keepFrames;
    return now - lastUsed > keep;
}

}  // namespace Engine::CacheAge
