#ifndef UNIVERSECOUNTS_H
#define UNIVERSECOUNTS_H

// The universe counts a show may be set up with, smallest first: the start wizard and the
// options offer these and no others.
enum { NB_LUT_UNIVERSES = 22 };
inline constexpr int LUT_Universes[NB_LUT_UNIVERSES] = {
    4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 26, 32, 40, 48, 56, 64, 80, 96, 112, 128};

#endif
