#ifndef REDRAWLOOP_H
#define REDRAWLOOP_H

#include <benchmark/benchmark.h>

#include "../AllocationCounter.h"

// A window's steady redraw allocates nothing: the benchmarks count the GUI thread's
// allocations over their timed loop and report them per iteration, where the binary can
// count them.
inline void ReportAllocations(benchmark::State& state, const char* name = "allocs/iteration")
{
    if (CanCountAllocations())
        state.counters[name] = static_cast<double>(CountedAllocations()) / static_cast<double>(state.iterations());
    PrintAllocationStacks(name);
}

// One timed redraw, kept out of line so that a profiler sees each as one call.
template <typename Redraw>
[[gnu::noinline]] void TimedRedraw(Redraw& redraw)
{
    redraw();
}

// Runs `redraw` once untimed so that its caches and Qt's are warm, then times it with its
// allocations counted.
template <typename Redraw>
void RunRedraws(benchmark::State& state, Redraw redraw)
{
    redraw();
    ResetCountedAllocations();
    for (auto _ : state) {
        SetCountingAllocations(true);
        TimedRedraw(redraw);
        SetCountingAllocations(false);
    }
    ReportAllocations(state, "allocs/redraw");
}

#endif
