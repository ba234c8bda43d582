#ifndef OBMEMORY_H
#define OBMEMORY_H

// How the process's heap behaves, set once by each program entry as it starts (and by the
// benchmarks, so that they measure the programs' heap).
//
// glibc keeps freed small blocks in "fast bins" without merging them, and walks every one
// of them later, at the next large request. A project of thousands of fixtures leaves
// millions of such blocks behind (the document tree of its file, the show it replaces):
// the walks over that cold memory made opening a large project grow faster than its size.
// Small blocks are merged when freed instead; the per-thread caches still serve the
// frequent small requests.
//
// The show's tick reads a few hundred pages of the heap every 25 ms, and in between the
// machine's other work empties the address translation caches as well as the data caches:
// translating those pages again cost about a tenth of a tick. The heap takes its address
// space 64 MB at a time and asks the kernel for huge pages in the first such piece, where
// a show of ordinary size lies whole (where the kernel gives them; nothing changes where
// it does not).
void TuneProcessHeap();

#endif
