#include <gtest/gtest.h>

#include <cstdlib>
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
    std::vector<void*> blocks;
    for (int i = 0; i < 1000; ++i)
        blocks.push_back(allocate(40));
    // Every other one, so that freed blocks have live neighbours and stay apart.
    for (size_t i = 0; i < blocks.size(); i += 2)
        std::free(blocks[i]);
    EXPECT_EQ(mallinfo2().smblks, 0u);
    for (size_t i = 1; i < blocks.size(); i += 2)
        std::free(blocks[i]);
}
#endif
