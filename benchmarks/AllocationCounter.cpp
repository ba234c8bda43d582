// The binary's malloc: counts, then hands over to the C library's own.

#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define OB_COUNT_ALLOCATIONS 1
namespace {
// Only the ticking thread's calls count: the main window's output and device threads run
// beside the tick and allocate on their own.
thread_local bool g_counting = false;
std::atomic<long> g_allocations{0};
inline void CountAllocation()
{
    if (g_counting)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
void* malloc(size_t size)
{
    CountAllocation();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size)
{
    CountAllocation();
    return __libc_realloc(p, size);
}
void free(void* p)
{
    __libc_free(p);
}
}
#endif

bool CanCountAllocations()
{
#ifdef OB_COUNT_ALLOCATIONS
    return true;
#else
    return false;
#endif
}

void SetCountingAllocations(bool on)
{
#ifdef OB_COUNT_ALLOCATIONS
    g_counting = on;
#else
    (void)on;
#endif
}

void ResetCountedAllocations()
{
#ifdef OB_COUNT_ALLOCATIONS
    g_allocations = 0;
#endif
}

long CountedAllocations()
{
#ifdef OB_COUNT_ALLOCATIONS
    return g_allocations.load();
#else
    return 0;
#endif
}
