#ifndef PAGEFAULTS_H
#define PAGEFAULTS_H

#include <sys/resource.h>

// The process's minor page faults so far, every thread's: what a first touch of fresh heap
// costs, counted where wall times vary with the machine's load.
inline long MinorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

#endif
