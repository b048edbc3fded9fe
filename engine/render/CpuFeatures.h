#pragma once
// What the processor offers beyond the build's baseline, for the pixel loops that use it when it is there.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
/// Marks a function compiled for AVX2, to be called only when HasAvx2().
#define TILVANE_AVX2 __attribute__((target("avx2")))
#endif

namespace Engine {

inline bool HasAvx2() {
#if defined(TILVANE_AVX2)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

}  // namespace Engine
