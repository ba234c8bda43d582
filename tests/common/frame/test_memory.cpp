#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/OBMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>

// Opening a large project depends on it: small blocks are merged as they are freed, and
// none wait in the fast bins for a later walk over them.
TEST(ProcessHeapTest, FreedSmallBlocksAreNotKeptUnmerged)
{
    TuneProcessHeap();
    // Through a volatile pointer, so that the compiler keeps every call.
    void* (*volatile allocate)(size_t) = std::malloc;
    const size_t before = mallinfo2().smblks;
    std::vector<void*> blocks;
    for (int i = 0; i < 1000; ++i)
        blocks.push_back(allocate(40));
    // Every other one, so that freed blocks have live neighbours and stay apart.
    for (size_t i = 0; i < blocks.size(); i += 2)
        std::free(blocks[i]);
    // Not one more block in a fast bin than before (another thread's arena may still hold
    // some from before the call, and frees them in its own time).
    EXPECT_LE(mallinfo2().smblks, before);
    for (size_t i = 1; i < blocks.size(); i += 2)
        std::free(blocks[i]);
}

namespace {
// The kernel's setting for huge pages: empty when it has none.
std::string HugePageMode()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(file, line);
    return line;
}

// The mapping of this process that holds `address`: its size and its flags (empty when
// none holds it).
std::string MappingFlags(const void* address, std::uintptr_t& size)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            inside = at >= from && at < to;
            if (inside)
                size = to - from;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return {};
}
}

// A project being opened is built in the heap and touched page by page: where the kernel
// has huge pages, the heap asks for them over a piece large enough for a show of ordinary
// size. Checked in a
// process of its own, where the call comes early as in a program's entry and not after a
// thousand tests left their blocks behind.
TEST(ProcessHeapTest, TheHeapAsksForHugePagesOverAWholeStep)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator takes the place of the heap";
#endif
    const std::string mode = HugePageMode();
    if (mode.empty() || mode.find("[never]") != std::string::npos)
        GTEST_SKIP() << "the kernel gives no huge pages";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TuneProcessHeap();
            ReserveHeapForProject();
            void* (*volatile allocate)(size_t) = std::malloc;
            void* block = allocate(64);
            std::uintptr_t size = 0;
            const std::string flags = MappingFlags(block, size);
            const bool advised = flags.find(" hg") != std::string::npos;
            std::fprintf(stderr, "%s; mapping of %lu bytes\n", flags.c_str(), static_cast<unsigned long>(size));
            std::exit(advised && size >= (std::uintptr_t(64) << 20) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif
