#include "platform/free_memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// The process's resident pages in bytes, as the kernel counts them.
long ResidentBytes() {
    long size = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true; // the sanitizer's allocator keeps its own pages
#else
constexpr bool kOwnAllocator = false;
#endif

// Blocks freed in the middle of the heap, below one still in use, stay resident until the heap
// is asked to give them back.
TEST(FreeMemory, BlocksFreedBelowALiveOneGoBackToTheSystem) {
    if (kOwnAllocator)
        GTEST_SKIP() << "the heap is the sanitizer's";
    constexpr size_t kBlock = 96 * 1024; // below the size glibc maps apart
    constexpr int kBlocks = 160;         // 15 MB
    std::vector<void*> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        void* block = std::malloc(kBlock);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, kBlock);
        blocks.push_back(block);
    }
    void* top = std::malloc(kBlock); // keeps the heap from shrinking at its end
    std::memset(top, 1, kBlock);
    for (void* block : blocks)
        std::free(block);
    const long before = ResidentBytes();
    ASSERT_GT(before, 0);
    platform::ReturnFreedMemory();
    const long after = ResidentBytes();
    std::free(top);
    // Most of the 15 MB freed leave (the heap may keep a little at hand).
    EXPECT_LT(after, before - static_cast<long>(kBlock) * kBlocks * 3 / 4)
        << "resident before " << before << ", after " << after;
}

} // namespace
