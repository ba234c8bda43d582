/*
 * Takes a deep copy of markers and lines, together with the global event list's rows. Since those
 * rows point at blocks, SamePlace translates each pointer by line and block index, first into this
 * copy and later, in UpdateRecords, into the lines handed in.
 */
#include "timeline/UndoPoint.h"

#include "show/TimeLine.h"
#include "show/TimeMarker.h"
#include "timeline/TimeEvents.h"

namespace {

CTimeLine* CopyLine(const CTimeLine* line)
{
    // A media line has to be copied as its own class, or its additional part would be lost.
    if (line->IsMedia())
        return new CMediaTimeLine(static_cast<const CMediaTimeLine*>(line));
    return new CTimeLine(line);
}

// The block at the same place in `to` as `block` holds in `from`; null when it is on no line.
CTimeBlock* SamePlace(const CTimeBlock* block, const QList<CTimeLine*>& from, const QList<CTimeLine*>& to)
{
    for (int l = 0; l < from.size() && l < to.size(); ++l) {
        const int b = from.at(l)->blocks.indexOf(const_cast<CTimeBlock*>(block));
        if (b >= 0)
            return to.at(l)->blocks.value(b, nullptr);
    }
    return nullptr;
}

} // namespace

CUndoPoint::CUndoPoint(const QList<CTimeMarker*>& markers, const QList<CTimeLine*>& lines)
{
    for (const CTimeMarker* marker : markers)
        this->markers.append(new CTimeMarker(marker));
    for (const CTimeLine* line : lines)
        this->lines.append(CopyLine(line));
    eventTypes = timeEventTypeList;
    // Runs after the lines are copied, as it looks the blocks up in them. A null is appended too,
    // which keeps the rows in step with eventTypes.
    for (const CTimeBlock* block : qAsConst(timeEventBlockList))
        eventBlocks.append(SamePlace(block, lines, this->lines));
}

CUndoPoint::~CUndoPoint()
{
    qDeleteAll(markers);
    qDeleteAll(lines);
}

void CUndoPoint::UpdateRecords(const QList<CTimeLine*>& lines) const
{
    timeEventTypeList.clear();
    timeEventBlockList.clear();
    for (int i = 0; i < eventTypes.size() && i < eventBlocks.size(); ++i) {
        CTimeBlock* block = eventBlocks.at(i) ? SamePlace(eventBlocks.at(i), this->lines, lines) : nullptr;
        if (!block)
            continue;
        timeEventTypeList.append(eventTypes.at(i));
        timeEventBlockList.append(block);
    }
}
