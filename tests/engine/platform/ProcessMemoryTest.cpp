// The heap's free pages must really go back: a build where this call did nothing went unnoticed while
// resident memory crept up over long games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/platform/ProcessMemory.h"

#ifdef __GLIBC__
#include <unistd.h>
#endif

// Under the address sanitizer the blocks come from its own allocator, which glibc's trim does not reach.
#if defined(__SANITIZE_ADDRESS__)
#define TILVANE_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILVANE_OWN_ALLOCATOR 1
#endif
#endif

namespace EngineTests {
namespace {

#if defined(__GLIBC__) && !defined(TILVANE_OWN_ALLOCATOR)
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
#endif

TEST(ProcessMemoryTest, FreePagesInsideTheHeapGoBackToTheSystem) {
#if !defined(__GLIBC__) || defined(TILVANE_OWN_ALLOCATOR)
    GTEST_SKIP() << "only glibc's own heap is trimmed";
#else
    // Blocks below the mapping threshold come from the heap; the last one keeps the heap from shrinking at
    // its top, so only a trim gives the rest back.
    std::vector<void*> blocks;
    for (int i = 0; i < 640; ++i) {
        void* block = std::malloc(60 * 1024);
        std::memset(block, 1, 60 * 1024);
        blocks.push_back(block);
    }
    void* top = std::malloc(1024);
    for (void* block : blocks) std::free(block);
    const double before = ResidentMb();
    Engine::ProcessMemory::ReturnFreePages();
    EXPECT_LT(ResidentMb(), before - 24) << "37 MB were freed";
    std::free(top);
#endif
}

}  // namespace
}  // namespace EngineTests
