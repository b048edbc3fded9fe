/*
 * Tunes glibc's allocator and trims its heap on a frame schedule; with other C libraries the
 * allocator calls do nothing.
 */
#include "engine/platform/ProcessMemory.h"

#include <cstdlib>  // tells which C library this is

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine::ProcessMemory {

void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void FreePageSchedule::AfterFrame(double now, bool showedSomething) {
    // With last_ at 100, an unchanged frame trims after 105, a changed one after 110.
    if (now - last_ <= (showedSomething ? 10 : 5)) return;
    ReturnFreePages();
    last_ = now;
}

}  // namespace Engine::ProcessMemory
