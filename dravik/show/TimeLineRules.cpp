#include "show/TimeLineRules.h"

#include <climits>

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
    const qint64 end = qint64(start) + length;
    return end > INT_MAX ? INT_MAX : int(end);
}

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
    for (CTimeBlock* block : qAsConst(line->blocks))
        block->stop = NaturalStop(line, block);
    for (CTimeBlock* i : qAsConst(line->blocks)) {
        for (CTimeBlock* j : qAsConst(line->blocks)) {
            if (i == j)
                continue;
            if (i->start > j->start && i->start < j->stop)
                j->stop = i->start;
            else if (i->start < j->start && (i->stop <= 0 || i->stop > j->start))
                i->stop = j->start;
        }
    }
}

int GetBlockStartTimeMin(const CTimeLine* line, const CTimeBlock* block)
{
    if (!line || !block)
        return 0;
    int latest = -1;
    for (const CTimeBlock* other : line->blocks)
        if (other != block && other->start < block->start && other->start > latest)
            latest = other->start;
    return latest < 0 ? 0 : latest + kTimeStep;
}

int GetBlockStartTimeMax(const CTimeBlock* block, int tabLength)
{
    if (block && block->stop > 0)
        return block->stop - kTimeStep;
    return tabLength;
}

int GetBlockStopTimeMin(const CTimeBlock* block)
{
    return block ? block->start + kTimeStep : 0;
}

int GetBlockStopTimeMax(const CTimeLine* line, const CTimeBlock* block, int tabLength)
{
    if (!line || !block)
        return tabLength;
    int earliest = tabLength;
    bool found = false;
    for (const CTimeBlock* other : line->blocks) {
        if (other != block && other->start > block->start && (!found || other->start < earliest)) {
            earliest = other->start;
            found = true;
        }
    }
    return earliest;
}

int GetBlockLenMax(const CTimeLine* line, const CTimeBlock* block, int tabLength)
{
    return GetBlockStopTimeMax(line, block, tabLength) - GetBlockStartTimeMin(line, block);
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
    for (CTimeMarker* marker : markers)
        for (CTimeLine* line : lines)
            for (CTimeBlock* block : qAsConst(line->blocks))
                if (block->start == marker->time)
                    block->startMarker = marker;
}

}
