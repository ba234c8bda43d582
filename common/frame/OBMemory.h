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
// What is built once and then read in bulk (the show of a project being opened, the frames
// of a large effect as it starts) is mostly page faults the first time it is touched:
// measured with and without this tuning where the kernel gives huge pages, opening a large
// project takes about half the time and the first start of a large colour chase a half to a
// quarter, almost all of it from those pages. The heap takes its address space 64 MB at a time and
// asks for huge pages over that first piece; nothing changes where the kernel gives none.
// The tick gains nothing measurable from it: it is not what this is for.
//
// Called first thing in each program's main and in the benchmarks' main, before anything
// allocates (QApplication included), so that both measure the same heap.
void TuneProcessHeap();

#endif
