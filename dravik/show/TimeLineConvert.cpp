/*
 * Translates one tab between stored values and live objects, in both directions. Loading allocates
 * lines, blocks and markers, fills them field by field and hands the lists to the caller; saving
 * clears the tab's list and rebuilds it from the live objects. Lines, blocks and markers keep
 * their list order both ways. The line's type picks the block class on loading, while the block's
 * own kind picks the fields on saving, so the two must agree.
 */
#include "show/TimeLineConvert.h"

#include "show/MediaTimeBlock.h"
#include "show/SceneTimeBlock.h"
#include "show/TimeLine.h"
#include "show/TimeMarker.h"
#include "show/TimeShowData.h"

namespace TimeLineConvert {

namespace {
eLineType LineType(int stored)
{
    // An unknown stored number becomes a scene line, so its blocks are then read as scene blocks.
    switch (stored) {
    case CTimeLineData::TYPE_SOUND:
        return LINE_MUSIC;
    case CTimeLineData::TYPE_VIDEO:
        return LINE_VIDEO;
    default:
        return LINE_SCENE;
    }
}

CTimeBlock* BlockFromData(const CTimeBlockData& data, bool media)
{
    CTimeBlock* block;
    if (media) {
        auto* m = new CMediaTimeBlock;
        m->file = data.mediaFile;
        m->mediaLength = data.mediaLength;
        m->loop = data.mediaLoop;
        m->stereo = data.stereo;
        m->filter = data.filter;
        m->filterFc = data.filterFc;
        m->filterFz = data.filterFz;
        block = m;
    } else {
        auto* s = new CSceneTimeBlock;
        s->page = data.page;
        s->scene = data.scene;
        block = s;
    }
    // The shared fields are set for both kinds; the start marker stays null here, as markers are
    // built separately.
    block->start = data.start;
    block->stop = data.stop;
    block->length = data.length;
    // Called last, so that an override finds the block's fields already filled.
    block->UpdateTitle();
    return block;
}

CTimeBlockData BlockToData(const CTimeBlock* block)
{
    // The fields of the other kind keep their defaults: a scene block is stored with no media file
    // and a media length of -1.
    CTimeBlockData data;
    data.start = block->start;
    data.stop = block->stop;
    data.length = block->length;
    if (block->kind == CTimeBlock::KIND_MEDIA) {
        const auto* m = static_cast<const CMediaTimeBlock*>(block);
        data.mediaFile = m->file;
        data.mediaLength = m->mediaLength;
        data.mediaLoop = m->loop;
        data.stereo = m->stereo;
        data.filter = m->filter;
        data.filterFc = m->filterFc;
        data.filterFz = m->filterFz;
    } else {
        const auto* s = static_cast<const CSceneTimeBlock*>(block);
        data.page = s->page;
        data.scene = s->scene;
    }
    return data;
}
}

QList<CTimeLine*> LinesFromData(const CTimeLinesData& tab)
{
    QList<CTimeLine*> lines;
    for (const CTimeLineData& data : tab.lines) {
        const eLineType type = LineType(data.type);
        CTimeLine* line;
        if (type == LINE_SCENE) {
            line = new CTimeLine(data.name, type);
        } else {
            // Both music and video lines need this class, because LinesToData casts to it whenever
            // IsMedia() is true.
            auto* media = new CMediaTimeLine(data.name, type);
            media->sound = data.sound;
            media->wave = data.wave;
            media->display = data.display;
            line = media;
        }
        for (const CTimeBlockData& block : data.blocks)
            line->blocks.append(BlockFromData(block, type != LINE_SCENE));
        lines.append(line);
    }
    return lines;
}

QList<CTimeMarker*> MarkersFromData(const CTimeLinesData& tab)
{
    QList<CTimeMarker*> markers;
    for (const CTimeMarkerData& data : tab.markers) {
        // The x of -1 marks it as out of view until the ruler places it.
        auto* marker = new CTimeMarker(data.time, -1);
        marker->name = data.name;
        marker->pause = data.pause;
        marker->trigger = data.trigger;
        markers.append(marker);
    }
    return markers;
}

void LinesToData(const QList<CTimeLine*>& lines, CTimeLinesData& tab)
{
    // Just the lines are replaced; the tab's markers and settings stay as they are.
    tab.lines.clear();
    for (const CTimeLine* line : lines) {
        CTimeLineData data;
        data.name = line->name;
        // The live and stored enums use the same numbers (scene 0, music or sound 1, video 2), so
        // the value is stored unconverted. Keep them equal, or LineType will read back another
        // type.
        data.type = line->type;
        if (line->IsMedia()) {
            const auto* media = static_cast<const CMediaTimeLine*>(line);
            data.sound = media->sound;
            data.wave = media->wave;
            data.display = media->display;
        }
        for (const CTimeBlock* block : line->blocks)
            data.blocks.append(BlockToData(block));
        tab.lines.append(data);
    }
}

void MarkersToData(const QList<CTimeMarker*>& markers, CTimeLinesData& tab)
{
    tab.markers.clear();
    for (const CTimeMarker* marker : markers) {
        CTimeMarkerData data;
        data.time = marker->time;
        data.name = marker->name;
        data.pause = marker->pause;
        data.trigger = marker->trigger;
        tab.markers.append(data);
    }
}

}
