#ifndef TIMELINERULES_H
#define TIMELINERULES_H

#include <QList>

class CTimeBlock;
class CTimeLine;
class CTimeMarker;

// The rules that keep the blocks of a line apart, and the bounds within which the editor
// lets a block move or stretch. `tabLength` is the ruler's length. A null line or block
// answers as for an editor without a current block.
namespace TimeLineRules {

// Times taken from pixels are multiples of this, and no block is shorter.
constexpr int kTimeStep = 40;

// Recomputes every stop of the line from its length, its scene's or media's natural length,
// and then ends each block at the latest where the next one starts.
void UpdateLineBlocks(CTimeLine* line);

inline int GetBlockLenMin() { return kTimeStep; }
int GetBlockStartTimeMin(const CTimeLine* line, const CTimeBlock* block);
int GetBlockStartTimeMax(const CTimeBlock* block, int tabLength);
int GetBlockStopTimeMin(const CTimeBlock* block);
int GetBlockStopTimeMax(const CTimeLine* line, const CTimeBlock* block, int tabLength);
int GetBlockLenMax(const CTimeLine* line, const CTimeBlock* block, int tabLength);
// The latest end of all blocks, capped at the tab length (reached by any open block).
int GetAllBlocksMaxTime(const QList<CTimeLine*>& lines, int tabLength);

// Attaches every marker to the blocks that start exactly at its time; never detaches.
void UpdateMarkers(const QList<CTimeLine*>& lines, const QList<CTimeMarker*>& markers);

// A time rounded down to the step (negative times stay below 0 for the callers to clamp).
inline int RoundTime(int ms)
{
    return ms >= 0 ? ms - ms % kTimeStep : -((-ms + kTimeStep - 1) / kTimeStep) * kTimeStep;
}

}

#endif
