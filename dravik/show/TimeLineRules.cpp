/*
 * Computes where blocks end and how far the editor may move or stretch them. UpdateLineBlocks
 * derives each stop afresh from the length or natural length and cuts it at the next start; the
 * bound functions then read those starts and stops. It therefore has to run again after a start or
 * length changes, before GetBlockStartTimeMax or GetAllBlocksMaxTime is asked. Sums go through 64
 * bits, so that times near the int limit saturate instead of wrapping.
 */
#include "show/TimeLineRules.h"

#include <algorithm>
#include <climits>

#include <QHash>
#include <QVector>

#include "playback/Scene.h"
#include "show/MediaTimeBlock.h"
#include "show/SceneTimeBlock.h"
#include "show/TimeLine.h"
#include "show/TimeMarker.h"

namespace TimeLineRules {

namespace {
// Start plus a length, saturating: a scene's full length may itself be saturated.
int EndAfter(int start, int length)
{
    // Widened before adding: start 2147483000 plus length 1000 gives INT_MAX, not a negative stop
    // that would read as open-ended.
    const qint64 end = qint64(start) + length;
    return end > INT_MAX ? INT_MAX : int(end);
}

// The stop before neighbours are considered: an explicit length wins, then the measured media
// length or the scene's full length. Returns -1, open-ended, when none of these is positive.
int NaturalStop(const CTimeLine* line, const CTimeBlock* block)
{
    if (block->length > 0)
        return EndAfter(block->start, block->length);
    if (line->IsMedia()) {
        const auto* media = static_cast<const CMediaTimeBlock*>(block);
        return media->mediaLength > 0 ? EndAfter(block->start, media->mediaLength) : -1;
    }
    const auto* sceneBlock = static_cast<const CSceneTimeBlock*>(block);
    if (!sceneBlock->scene)
        return -1;
    const int full = sceneBlock->scene->GetFullLen();
    return full > 0 ? EndAfter(block->start, full) : -1;
}
}

void UpdateLineBlocks(CTimeLine* line)
{
    if (!line)
        return;
    // Each block ends at the latest where the earliest later-starting block starts; blocks
    // that start together leave each other alone. Sorted once and walked from the end, so a
    // line of a hundred thousand blocks takes milliseconds, not minutes.
    QVector<CTimeBlock*> order(line->blocks.begin(), line->blocks.end());
    std::sort(order.begin(), order.end(),
              [](const CTimeBlock* a, const CTimeBlock* b) { return a->start < b->start; });
    // For example, starts 0, 300, 300 with lengths 500, 100 and none known: the pair at 300 gets
    // stops 400 and -1, then the block at 0 is cut from 500 to 300.
    bool later = false;
    int nextStart = 0;
    for (int last = order.size() - 1; last >= 0;) {
        int first = last;
        // Collects the whole group of equal starts, so the unstable sort order among them has no
        // effect.
        while (first > 0 && order[first - 1]->start == order[last]->start)
            --first;
        for (int k = first; k <= last; ++k) {
            CTimeBlock* block = order[k];
            int stop = NaturalStop(line, block);
            if (later && (stop <= 0 || stop > nextStart))
                stop = nextStart;
            block->stop = stop;
        }
        later = true;
        nextStart = order[last]->start;
        last = first - 1;
    }
}

int GetBlockStartTimeMin(const CTimeLine* line, const CTimeBlock* block)
{
    if (!line || !block)
        return 0;
    // With neighbours starting at 0 and 1000, a block at 3000 may go back to 1040, which leaves
    // the earlier one a single step.
    int latest = -1;
    for (const CTimeBlock* other : line->blocks)
        if (other != block && other->start < block->start && other->start > latest)
            latest = other->start;
    return latest < 0 ? 0 : EndAfter(latest, kTimeStep);
}

int GetBlockStartTimeMax(const CTimeBlock* block, int tabLength)
{
    // Keeps one step between start and stop; an open-ended block is limited by the ruler alone.
    if (block && block->stop > 0)
        return block->stop - kTimeStep;
    return tabLength;
}

int GetBlockStopTimeMin(const CTimeBlock* block)
{
    return block ? EndAfter(block->start, kTimeStep) : 0;
}

int GetBlockStopTimeMax(const CTimeLine* line, const CTimeBlock* block, int tabLength)
{
    if (!line || !block)
        return tabLength;
    int earliest = tabLength;
    bool found = false;
    for (const CTimeBlock* other : line->blocks) {
        // The flag lets the first later block replace the tab length even if it starts beyond the
        // ruler.
        if (other != block && other->start > block->start && (!found || other->start < earliest)) {
            earliest = other->start;
            found = true;
        }
    }
    return earliest;
}

int GetBlockLenMax(const CTimeLine* line, const CTimeBlock* block, int tabLength)
{
    // Saturated: a block read past the ruler must not wrap the length editor's range.
    const qint64 len = qint64(GetBlockStopTimeMax(line, block, tabLength)) - GetBlockStartTimeMin(line, block);
    // Neighbours starting at 1000 and 5000 give 5000 - 1040 = 3960.
    return int(qBound<qint64>(INT_MIN, len, INT_MAX));
}

int GetAllBlocksMaxTime(const QList<CTimeLine*>& lines, int tabLength)
{
    int latest = 0;
    for (const CTimeLine* line : lines) {
        for (const CTimeBlock* block : line->blocks) {
            if (block->stop <= 0)
                return tabLength;
            latest = qMax(latest, block->stop);
        }
    }
    return qMin(latest, tabLength);
}

void UpdateMarkers(const QList<CTimeLine*>& lines, const QList<CTimeMarker*>& markers)
{
    if (markers.isEmpty())
        return;
    // Of several markers at one time, the last listed takes the block.
    QHash<int, CTimeMarker*> byTime;
    byTime.reserve(markers.size());
    for (CTimeMarker* marker : markers)
        byTime.insert(marker->time, marker);
    // The lookup yields null for a start without a marker, and such a block keeps the marker it
    // had.
    for (CTimeLine* line : lines)
        for (CTimeBlock* block : qAsConst(line->blocks))
            if (CTimeMarker* marker = byTime.value(block->start))
                block->startMarker = marker;
}

}
