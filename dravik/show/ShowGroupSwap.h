#ifndef SHOWGROUPSWAP_H
#define SHOWGROUPSWAP_H

class CShow;

// Swaps user groups a and b of the show's list and, since a fixture keeps its plan layout
// per group index, slots a and b of every fixture (outside matrices) and matrix with them.
// Nothing for the global group or an index outside the list.
void SwapShowGroups(CShow& show, int a, int b);

#endif
