#ifndef ALLOCATIONCOUNTER_H
#define ALLOCATIONCOUNTER_H

// Counts the malloc, calloc and realloc calls the calling thread makes while counting is
// on, so a benchmark can show that a tick allocates nothing. Only where the C library lets
// the benchmark binary stand in for malloc (glibc, and not under the sanitizers, which own
// malloc themselves); elsewhere the count stays 0 and CanCountAllocations is false.
bool CanCountAllocations();
void SetCountingAllocations(bool on);
void ResetCountedAllocations();
long CountedAllocations();

// With OB_ALLOC_STACKS set in the environment (to the number of stacks to print, 20 when
// not a number), each counted allocation also records where it was made; this prints the
// stacks seen since the last reset, the most frequent first, with their counts, to stderr,
// under `title`. Without the variable it does nothing.
void PrintAllocationStacks(const char* title);

#endif
