#ifndef OBMEMORY_H
#define OBMEMORY_H

// How the process's heap behaves, set once by each program as it starts (and by the
// benchmarks, so that they measure the programs' heap).
//
// glibc keeps freed small blocks in "fast bins" without merging them, and walks every one
// of them later, at the next large request. A project of thousands of fixtures leaves
// millions of such blocks behind (the document tree of its file, the show it replaces):
// the walks over that cold memory made opening a large project grow faster than its size.
// Small blocks are merged when freed instead; the per-thread caches still serve the
// frequent small requests.
//
// What is built once and then read in bulk (the show of a project being opened, the steps
// of an effect built on the GUI thread) is mostly page faults the first time it is touched.
// Once a project is opened the heap takes its address space 64 MB at a time and asks for
// huge pages over that first piece; blocks up to 4 MB stay inside the heap from the start.
// Nothing changes where the kernel gives no huge pages. Counted with and without this tuning (benchmarks BM_OpenLargeShow,
// BM_StartChaseScene, BM_FirstChaseStart): opening the large project takes about 800 page
// faults without it and a handful with it, a colour chase of 4,096 steps over
// 1,000 pixels built in place about 7,000 without and a few dozen with. The frames of a
// large effect built by the worker thread come from that thread's own heap, which this does
// not cover (the same 15,000 faults either way, none of them on the tick). The tick gains
// nothing measurable from it: it is not what this is for.
//
// Called first thing in each program's main and in the benchmarks' main, before anything
// allocates (QApplication included), so that both measure the same heap.
void TuneProcessHeap();

// The growth and the huge pages, once per process, by the first project opened (and by the
// benchmarks that build as an open project does). Not at the start: every 2 MB the start
// touched in that space was a huge page faulted and zeroed whole (or compacted for) before
// the main window could show, for a window that needs none of it.
void ReserveHeapForProject();

#endif
