// The binary's malloc: counts, then hands over to the C library's own.

#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Chosen only with glibc and no sanitizer; otherwise the public functions below become stubs and
// malloc is left alone.
#define OB_COUNT_ALLOCATIONS 1
#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Only the ticking thread's calls count: the main window's output and device threads run
// beside the tick and allocate on their own.
thread_local bool g_counting = false;
// Atomic because the total is shared by every thread that switches its own counting on; relaxed
// adds suffice, as nothing else is ordered by it.
std::atomic<long> g_allocations{0};

// The stacks: a fixed table, as the recording runs inside malloc and must not call it.
constexpr int kDepth = 28;
constexpr int kStacks = 4096;
struct SStack
{
    void* frames[kDepth];
    int depth;
    // 0 marks a free slot, so zeroing the table empties it.
    long count;
};
SStack g_stacks[kStacks];
int g_nStacks = 0;
long g_lostStacks = 0;
int g_stacksWanted = -1;   // -1 until the environment is read; 0: no stacks
// Set while a backtrace is taken: if that allocates, the nested malloc must not record a stack of
// its own.
thread_local bool g_inRecord = false;

int StacksWanted()
{
    if (g_stacksWanted < 0) {
        const char* env = getenv("OB_ALLOC_STACKS");
        // Unset gives 0, "7" gives 7, and "abc", "0" or "-3" give 20.
        g_stacksWanted = env ? std::max(1, atoi(env) > 0 ? atoi(env) : 20) : 0;
        if (g_stacksWanted > 0) {
            // The first backtrace loads the unwinder, which allocates: done here, uncounted.
            void* warm[2];
            g_inRecord = true;
            backtrace(warm, 2);
            g_inRecord = false;
        }
    }
    return g_stacksWanted;
}

// Kept out of line so that it has a frame of its own, which the skip of two frames relies on.
[[gnu::noinline]] void RecordStack()
{
    if (g_inRecord)
        return;
    g_inRecord = true;
    void* frames[kDepth];
    // Frame 0 is this function, 1 malloc (the counter is inlined in it): from the caller of
    // malloc on.
    const int depth = backtrace(frames, kDepth);
    const int skip = std::min(depth, 2);
    const int n = depth - skip;
    std::uintptr_t hash = static_cast<std::uintptr_t>(n);
    for (int i = 0; i < n; ++i)
        hash = hash * 1000003u ^ reinterpret_cast<std::uintptr_t>(frames[skip + i]);
    // Linear probing: a taken slot sends the search to the next one, 4095 wrapping to 0, for at
    // most one full round.
    int slot = static_cast<int>(hash % kStacks);
    for (int tries = 0; tries < kStacks; ++tries, slot = (slot + 1) % kStacks) {
        SStack& s = g_stacks[slot];
        // Slots are only ever freed all together, so a free one proves that this stack is not
        // stored further on.
        if (s.count == 0) {
            std::memcpy(s.frames, frames + skip, sizeof(void*) * static_cast<size_t>(n));
            s.depth = n;
            s.count = 1;
            ++g_nStacks;
            g_inRecord = false;
            return;
        }
        // Different stacks can share a slot, so the frames themselves decide, not the hash.
        if (s.depth == n && std::memcmp(s.frames, frames + skip, sizeof(void*) * static_cast<size_t>(n)) == 0) {
            ++s.count;
            g_inRecord = false;
            return;
        }
    }
    // Every slot holds some other stack: this one is lost to the table but stays in the total.
    ++g_lostStacks;
    g_inRecord = false;
}

inline void CountAllocation()
{
    if (g_counting) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        // Reads the variable directly, as StacksWanted could call getenv and backtrace from inside
        // malloc.
        if (g_stacksWanted > 0)
            RecordStack();
    }
}

// "module(mangled+0x12) [0x...]" as the C library names a frame, with the name demangled.
void PrintFrame(const char* symbol)
{
    const char* open = std::strchr(symbol, '(');
    const char* plus = open ? std::strchr(open, '+') : nullptr;
    // A frame without a symbol name, such as "module(+0x12)", is printed as it came.
    if (!open || !plus || plus == open + 1) {
        std::fprintf(stderr, "      %s\n", symbol);
        return;
    }
    char mangled[1024];
    const size_t len = std::min(static_cast<size_t>(plus - open - 1), sizeof(mangled) - 1);
    std::memcpy(mangled, open + 1, len);
    mangled[len] = 0;
    int status = 0;
    // Fails on plain C names, which are then printed undecoded; on success the result is a
    // malloc'd buffer, freed below.
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const char* slash = std::strrchr(symbol, '/');
    const char* module = slash && slash < open ? slash + 1 : symbol;
    std::fprintf(stderr, "      %s  [%.*s]\n", status == 0 && name ? name : mangled, static_cast<int>(open - module),
                 module);
    std::free(name);
}
} // namespace
extern "C" {
// glibc's own entry points: calling malloc from the replacements would recurse.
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
// Counts one per call, even when the block is resized in place.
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
    // Before counting starts, so that the set-up's own allocations stay out of the count.
    if (on)
        StacksWanted();
    g_counting = on;
#else
    (void)on;
#endif
}

void ResetCountedAllocations()
{
#ifdef OB_COUNT_ALLOCATIONS
    g_allocations = 0;
    // The table takes nearly 1 MB with 64-bit pointers (4096 slots of 240 bytes), so it is cleared
    // only when used.
    if (g_nStacks > 0)
        std::memset(g_stacks, 0, sizeof(g_stacks));
    g_nStacks = 0;
    g_lostStacks = 0;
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

void PrintAllocationStacks(const char* title)
{
#ifdef OB_COUNT_ALLOCATIONS
    if (StacksWanted() <= 0 || g_nStacks == 0)
        return;
    const bool counting = g_counting;
    // Printing allocates, which would otherwise raise the total and alter the table being read.
    g_counting = false;
    int order[kStacks];
    int n = 0;
    for (int i = 0; i < kStacks; ++i)
        if (g_stacks[i].count > 0)
            order[n++] = i;
    // Sorts slot numbers, leaving the table in its hashed order for later recording.
    std::sort(order, order + n, [](int a, int b) { return g_stacks[a].count > g_stacks[b].count; });
    std::fprintf(stderr, "\n== %s: %ld allocations, %d stacks%s\n", title, g_allocations.load(), n,
                 g_lostStacks ? " (table full: some not recorded)" : "");
    for (int k = 0; k < std::min(n, g_stacksWanted); ++k) {
        const SStack& s = g_stacks[order[k]];
        std::fprintf(stderr, "  %ld x\n", s.count);
        // One malloc'd block holds all the strings, hence the single free; null on failure, which
        // skips the loop.
        char** symbols = backtrace_symbols(s.frames, s.depth);
        for (int i = 0; symbols && i < s.depth; ++i)
            PrintFrame(symbols[i]);
        std::free(symbols);
    }
    g_counting = counting;
#else
    (void)title;
#endif
}
