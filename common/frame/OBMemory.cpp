#include "frame/OBMemory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ on glibc
#include <cstring>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define OB_TUNED_HEAP 1
#endif

#ifdef OB_TUNED_HEAP
namespace {
// Address space the heap takes beyond a request when it grows, and keeps when it shrinks.
const size_t kHeapStep = size_t(64) << 20;
// Requests from this size on are mapped on their own, outside the heap (glibc's default
// would rise to about this after the first such block is freed; set here, it holds from
// the start): a universe table of a large show stays in the heap's huge pages.
const size_t kMapThreshold = size_t(4) << 20;
// What GrowHeap asks for at a time: well below the threshold, so taken from the heap.
const size_t kGrowRequest = size_t(96) << 10;

// The main heap's mapping, from the process's own map: false when it has none.
bool HeapMapping(std::uintptr_t& start, std::uintptr_t& end)
{
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return false;
    char line[512];
    bool found = false;
    while (std::fgets(line, sizeof line, maps)) {
        if (!std::strstr(line, "[heap]"))
            continue;
        unsigned long from = 0;
        unsigned long to = 0;
        if (std::sscanf(line, "%lx-%lx", &from, &to) != 2)
            continue;
        // The heap may have been split into several mappings: take them all.
        if (!found || from < start)
            start = from;
        if (!found || to > end)
            end = to;
        found = true;
    }
    std::fclose(maps);
    return found;
}

// Grows the heap by a whole step now, so that the advice below covers the space the show
// will be built in: glibc pads each growth by M_TOP_PAD, and a later growth would be a
// mapping without the advice. The other threads allocate from arenas of their own, so
// only these requests move the main heap's end.
void GrowHeap()
{
    void* const before = sbrk(0);
    void* blocks[16];
    int count = 0;
    // Requests small enough to come from the heap, until one did not fit what it held.
    while (count < 16 && sbrk(0) == before) {
        blocks[count] = std::malloc(kGrowRequest);
        if (!blocks[count])
            break;
        ++count;
    }
    for (int i = 0; i < count; ++i)
        std::free(blocks[i]);
}
}
#endif

void TuneProcessHeap()
{
#ifdef OB_TUNED_HEAP
    mallopt(M_MXFAST, 0);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMapThreshold));
#endif
}

void ReserveHeapForProject()
{
#ifdef OB_TUNED_HEAP
    static bool reserved = false;
    if (reserved)
        return;
    reserved = true;
    mallopt(M_TOP_PAD, static_cast<int>(kHeapStep));
    GrowHeap();
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    // The kernel backs only the whole 2 MB pages inside the range with huge pages; the
    // part below the first 2 MB boundary stays in small pages.
    if (HeapMapping(start, end))
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}
