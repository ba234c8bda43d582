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

// The growth and the huge pages, once per process, by the first show made (each program's
// main window makes its show before its windows; a project opened or a show built from an
// empty start is built in the same heap, whatever path made it). Weighed against reserving
// only at the first project opened: the start then touched its widgets' 7-8 MB of heap page
// by page, about 2,000 of the main thread's 4,200 faults before the window showed (Dravik,
// benchmarks/program_first_show.sh: 4,134 -> 2,266 faults, launch to first show unchanged
// within the machine's noise), and a show built without opening a file stayed on small
// pages, its spaced tick walking them again after every pause. What it costs is the zeroing
// of whole 2 MB pages the start touches: the heap's first step is advised, not filled, so
// only what is touched is faulted in, at most one partly used huge page more than before.
void ReserveHeapForProject();

#endif
