#ifndef UNDOPOINT_H
#define UNDOPOINT_H

#include <QList>

class CTimeBlock;
class CTimeLine;
class CTimeMarker;

// One state of the tab shown: deep copies of its markers and lines, and the event list's
// rows pointing at the copied blocks. Owns its markers, lines and blocks.
class CUndoPoint
{
public:
    CUndoPoint(const QList<CTimeMarker*>& markers, const QList<CTimeLine*>& lines);
    ~CUndoPoint();
    CUndoPoint(const CUndoPoint&) = delete;
    CUndoPoint& operator=(const CUndoPoint&) = delete;

    // Rebuilds the event list's rows for `lines`, copies of this point's lines: each row
    // takes the block at the same line and block index; rows without one are dropped.
    void UpdateRecords(const QList<CTimeLine*>& lines) const;

    QList<CTimeMarker*> markers;
    QList<CTimeLine*> lines;
    QList<int> eventTypes;
    QList<CTimeBlock*> eventBlocks;     // copies in `lines`, null when the row's block was on no line
};

#endif
