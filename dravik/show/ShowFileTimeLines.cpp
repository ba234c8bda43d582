/*
 * Saves and loads the time-line show: its tabs, their lines of scene or media blocks, and their
 * markers. WriteTimeShow calls on the open window first and then writes tab after tab through
 * WriteTimeLines. ReadTimeShow decides for each stored tab whether it goes into an existing tab or
 * a new one, and ReadTimeLines fills it, shifting the times when a merge appends to what is there.
 * Scene blocks are stored as page and scene indexes, so the pages must be loaded before the time
 * lines are read.
 */
#include "show/Show.h"

#include "fixtures/DravikFile.h"
#include "fixtures/OBStreamedList.h"
#include "show/Page.h"
#include "show/ShowFileText.h"

namespace {
const QString kTimeLines = QStringLiteral("OBTimeLines");
// The ruler's longest tab: every time read is kept within it, so that a time shifted by a
// merge, a block's end and the editors' ranges stay far from the int's limits.
const int kMaxTime = 24 * 3600 * 1000;
// The filter's fields are a half-width and a centre in Hz within the audible band.
const int kMaxFilterHz = 20000;

// "a|b|..." of exactly `count` integers; anything else is ignored.
bool ReadInts(const CDravikFile& file, const QString& key, int count, QList<int>& values)
{
    QString text;
    if (!file.GetParam(key, text))
        return false;
    // `values` is assigned only when the count is right, so callers can index the result without a
    // check of their own once this returns true.
    const QList<int> read = ShowFile::ReadList(text);
    if (read.size() != count)
        return false;
    values = read;
    return true;
}

// The tab's play and edit options, in file order.
struct STabFlag {
    const char* key;
    bool CTimeLinesData::*flag;
};
// Saving and loading both loop over this table, so an option added here is written and read
// without further code. Changing a key loses that option from files already saved.
const STabFlag kTabFlags[] = {
    {"OBTLPlayLen", &CTimeLinesData::playLength}, {"OBTLLoop", &CTimeLinesData::loop},
    {"OBTLPlayFrom", &CTimeLinesData::playFrom},  {"OBTLKeepPlaying", &CTimeLinesData::keepPlaying},
    {"OBTLLock", &CTimeLinesData::lock},          {"OBTLLockMarker", &CTimeLinesData::lockMarker},
    {"OBTLMoveMarker", &CTimeLinesData::moveMarker},
};

// A block's attributes, into the tree (the file) or into a streamed element alike.
template <class Out>
void WriteBlock(Out& out, const CShow& show, const CTimeBlockData& block, bool scenes)
{
    out.AddParam(QStringLiteral("OBTBStart"), block.start);
    out.AddParam(QStringLiteral("OBTBStop"), block.stop);
    out.AddParam(QStringLiteral("OBTBLen"), block.length);
    if (scenes) {
        int page, scene;
        // The block points to its page and scene, and the file gets their indexes. ReadTimeLines
        // turns them back into pointers through GetScene.
        show.GetSceneIndexes(block.page, block.scene, page, scene);
        out.AddParam(QStringLiteral("OBTBPage"), page);
        out.AddParam(QStringLiteral("OBTBScene"), scene);
        return;
    }
    out.AddParam(QStringLiteral("OBTBFile"), block.mediaFile);
    out.AddParam(QStringLiteral("OBTBMediaLen"), block.mediaLength);
    out.AddParam(QStringLiteral("OBTBMediaLoop"), block.mediaLoop);
    out.AddParam(QStringLiteral("OBTBStereo"), block.stereo);
    out.AddParam(QStringLiteral("OBTBFilter"), block.filter);
    out.AddParam(QStringLiteral("OBTBFc"), block.filterFc);
    out.AddParam(QStringLiteral("OBTBFz"), block.filterFz);
}

// A line's blocks as a save streams them: a hundred thousand blocks as tree elements took
// twenty times the memory the open needed. The list is a shared copy, so the blocks stay as
// they were when the save began.
class CStreamedBlocks : public IOBStreamedList
{
public:
    CStreamedBlocks(const CShow& show, const QList<CTimeBlockData>& blocks, bool scenes)
        : m_show(show), m_blocks(blocks), m_scenes(scenes)
    {
    }
    void Fill(int index, COBStreamedElement& element) const override
    {
        WriteBlock(element, m_show, m_blocks.at(index), m_scenes);
    }

private:
    // The show is held by reference, unlike the blocks, and Fill looks up the scene indexes in it
    // only when it runs. The show must therefore outlive this object.
    const CShow& m_show;
    const QList<CTimeBlockData> m_blocks;
    const bool m_scenes;
};
}

void CShow::WriteTimeShow(CDravikFile& file)
{
    // This has to come before anything is written, as the tabs below are saved from `timeShow` and
    // not from the window.
    if (links.timeLineWnd)
        links.timeLineWnd->GetCurTabParams();
    file.InsertTimeShow(timeShow.tabs.size());
    file.AddParam(QStringLiteral("OBTLCurTab"), timeShow.curTab);
    file.AddParam(QStringLiteral("OBTLVisible"), timeShow.visible);
    file.AddParam(QStringLiteral("OBTLOnTop"), timeShow.onTop);
    file.AddParam(QStringLiteral("OBTLMaximized"), timeShow.maximized);
    // Written only while the time line is really running; a paused one is saved without the
    // attribute, just like a stopped one.
    if (links.timeLineWnd && links.timeLineWnd->IsPlaying() && !links.timeLineWnd->IsPaused())
        file.AddParam(QStringLiteral("OBTLPlaying"), true);
    file.AddParam(QStringLiteral("OBTLRcVideo"), timeShow.videoRect);
    for (CTimeLinesData& tab : timeShow.tabs)
        WriteTimeLines(file, tab);
}

void CShow::WriteTimeLines(CDravikFile& file, CTimeLinesData& tab)
{
    file.InsertTimeLines(tab.name, tab.length, tab.lines.size());
    file.AddParam(QStringLiteral("OBTLCurTime"), tab.cursorTime);
    // The order is zoom, then scroll; ReadTimeLines takes them back by index.
    file.AddParam(QStringLiteral("OBTLZoomPos"), ShowFile::WriteList({tab.zoom, tab.scroll}));
    for (const STabFlag& f : kTabFlags)
        file.AddParam(QLatin1String(f.key), tab.*f.flag);

    for (const CTimeLineData& line : qAsConst(tab.lines)) {
        file.InsertTimeLine(line.name, line.type);
        const bool scenes = line.type == CTimeLineData::TYPE_SCENE;
        if (!scenes) {
            file.AddParam(QStringLiteral("OBTLSound"), line.sound);
            file.AddParam(QStringLiteral("OBTLWave"), line.wave);
            file.AddParam(QStringLiteral("OBTLDisplay"), line.display);
        }
        // An empty line gets no block list at all. On reading, the missing element is null and has
        // no children, so the line simply stays without blocks.
        if (line.blocks.isEmpty())
            continue;
        file.InsertTimeLineBlocks(line.blocks.size());
        // A streaming save hands over the whole list and lets Fill write each block later. Both
        // branches go through WriteBlock, so the attributes are the same either way.
        if (file.IsStreaming()) {
            file.AddStreamedChildren(QStringLiteral("OBTimeBlock"), line.blocks.size(),
                                     std::make_shared<CStreamedBlocks>(*this, line.blocks, scenes));
            continue;
        }
        for (const CTimeBlockData& block : line.blocks) {
            file.InsertTimeLineBlock();
            WriteBlock(file, *this, block, scenes);
        }
    }

    // Leaving early is possible because the markers are the last part of a tab; anything written
    // after them would have to go before this test.
    if (tab.markers.isEmpty())
        return;
    file.InsertTimeMarkers(tab.markers.size());
    for (const CTimeMarkerData& marker : qAsConst(tab.markers)) {
        file.InsertTimeMarker(marker.time, marker.name, marker.pause);
        marker.trigger.WriteTrigger(file);
    }
}

void CShow::ReadTimeShow(CDravikFile& file, bool import, bool merge)
{
    // Only a merging import keeps the present time lines. A normal load and an import without
    // merge both start again from the state Init sets.
    if (!import || !merge)
        timeShow.Init();

    if (file.SeekTimeShow()) {
        const QDomElement element = file.GetCurrent();
        // The selected tab, the window state and the video rectangle belong to the show being
        // opened, so an import leaves them as they are.
        if (!import) {
            file.GetParam(QStringLiteral("OBTLCurTab"), timeShow.curTab);
            file.GetParam(QStringLiteral("OBTLVisible"), timeShow.visible);
            file.GetParam(QStringLiteral("OBTLOnTop"), timeShow.onTop);
            file.GetParam(QStringLiteral("OBTLMaximized"), timeShow.maximized);
            file.GetParam(QStringLiteral("OBTLPlaying"), timeShow.playing);
            QList<int> rect;
            // Screen pixels: the bound keeps every corner within an int.
            if (ReadInts(file, QStringLiteral("OBTLRcVideo"), 4, rect)) {
                for (int& v : rect)
                    v = qBound(-1000000, v, 1000000);
                // The four numbers are x, y, width and height. With each bounded to a million, the
                // far corner stays near two million at most.
                timeShow.videoRect = QRect(rect[0], rect[1], rect[2], rect[3]);
            }
        }
        // An import reads stored tab i into the show's tab i where there is one.
        int index = 0;
        ShowFile::ForEachChild(file, element, kTimeLines, [&](const QDomElement&) {
            // With two tabs in the show and three in the file, stored tabs 0 and 1 go into the
            // existing ones and the third is appended.
            if (import && index < timeShow.tabs.size()) {
                ReadTimeLines(file, timeShow.tabs[index], true, merge);
            } else {
                CTimeLinesData tab;
                // A new tab is read without merging even during a merge: otherwise its default
                // length would be taken as an offset and shift its times.
                ReadTimeLines(file, tab, import, false);
                timeShow.tabs.append(tab);
            }
            ++index;
        });
    } else if (file.SeekTimeLines()) {
        // An older file: one tab at the top level; an import reads it into the first tab.
        if (timeShow.tabs.isEmpty())
            timeShow.tabs.append(CTimeLinesData());
        // The current element is already the tab itself here, so it is read directly, without the
        // loop over children.
        ReadTimeLines(file, timeShow.tabs[0], import, merge);
    }

    // The time-line window always has a tab to show.
    if (timeShow.tabs.isEmpty())
        timeShow.tabs.append(CTimeLinesData());
    // The stored index may point past the tabs that were read. Tab 0 exists by now, which is why
    // this check comes after the one above.
    if (!ShowFile::IsIndex(timeShow.curTab, timeShow.tabs.size()))
        timeShow.curTab = 0;
}

void CShow::ReadTimeLines(CDravikFile& file, CTimeLinesData& tab, bool import, bool merge)
{
    const QDomElement element = file.GetCurrent();
    // The old length must be taken before "OBTLen" overwrites it. Merging a stored tab of 30000
    // into one of 60000 gives an offset of 60000 and a new length of 90000, and a block stored at
    // 5000 starts at 65000.
    const int offset = merge ? tab.length : 0;
    file.GetParam(QStringLiteral("OBTName"), tab.name);
    if (file.GetParam(QStringLiteral("OBTLen"), tab.length))
        tab.length = qBound(0, tab.length, kMaxTime);
    // An import adds lines and markers but keeps the tab's own cursor, zoom and options.
    if (import) {
        tab.length += offset;
    } else {
        if (file.GetParam(QStringLiteral("OBTLCurTime"), tab.cursorTime))
            tab.cursorTime = qBound(0, tab.cursorTime, kMaxTime);
        QList<int> zoom;
        if (ReadInts(file, QStringLiteral("OBTLZoomPos"), 2, zoom)) {
            tab.zoom = zoom[0];
            tab.scroll = zoom[1];
        }
        for (const STabFlag& f : kTabFlags)
            file.GetParam(QLatin1String(f.key), tab.*f.flag);
    }
    // Imported times are shifted only when merging (the offset is 0 otherwise).
    auto readTime = [&](const char* key, int& time) {
        // The time is bounded first and shifted afterwards: a stored -500 with an offset of 60000
        // becomes 60000. A missing attribute leaves the time at its default, without the offset.
        if (file.GetParam(QLatin1String(key), time))
            time = qBound(0, time, kMaxTime) + offset;
    };
    // A length or a stop of 0 or less keeps its meaning (natural, open).
    auto readSpan = [&](const char* key, int& span) {
        // Anything below -1 becomes -1, while 0 stays 0. No offset is added here, since this also
        // reads lengths, which a merge does not move.
        if (file.GetParam(QLatin1String(key), span))
            span = qBound(-1, span, kMaxTime);
    };
    auto readHz = [&](const char* key, int& hz) {
        if (file.GetParam(QLatin1String(key), hz))
            hz = qBound(0, hz, kMaxFilterHz);
    };

    ShowFile::ForEachChild(file, element, QStringLiteral("OBTimeLine"), [&](const QDomElement& lineElement) {
        CTimeLineData line;
        file.GetParam(QStringLiteral("OBName"), line.name);
        file.GetParam(QStringLiteral("Type"), line.type);
        const bool scenes = line.type == CTimeLineData::TYPE_SCENE;
        if (!scenes) {
            file.GetParam(QStringLiteral("OBTLSound"), line.sound);
            file.GetParam(QStringLiteral("OBTLWave"), line.wave);
            file.GetParam(QStringLiteral("OBTLDisplay"), line.display);
        }
        // The line's own parameters have to be read above this point, because walking the blocks
        // moves the file's current element away from the line.
        const QDomElement blocks = lineElement.firstChildElement(QStringLiteral("OBTimeBlocks"));
        ShowFile::ForEachChild(file, blocks, QStringLiteral("OBTimeBlock"), [&](const QDomElement&) {
            CTimeBlockData block;
            readTime("OBTBStart", block.start);
            int stop = -1;
            readSpan("OBTBStop", stop);
            // Only a real stop time is shifted: 12000 with an offset of 60000 becomes 72000.
            // Adding the offset to an open stop of -1 would turn it into a fixed stop at 59999.
            block.stop = stop > 0 ? stop + offset : stop;
            readSpan("OBTBLen", block.length);
            if (scenes) {
                int page = -1;
                int scene = -1;
                if (file.GetParam(QStringLiteral("OBTBPage"), page) && file.GetParam(QStringLiteral("OBTBScene"), scene)) {
                    // The page is looked up only once GetScene has found a scene, so a bad page
                    // index is not used on the list. When no scene is found both pointers are
                    // null, and the block is still added with its times.
                    block.scene = GetScene(page, scene);
                    block.page = block.scene ? pages.at(page) : nullptr;
                }
            } else {
                file.GetParam(QStringLiteral("OBTBFile"), block.mediaFile);
                readSpan("OBTBMediaLen", block.mediaLength);
                file.GetParam(QStringLiteral("OBTBMediaLoop"), block.mediaLoop);
                file.GetParam(QStringLiteral("OBTBStereo"), block.stereo);
                file.GetParam(QStringLiteral("OBTBFilter"), block.filter);
                readHz("OBTBFc", block.filterFc);
                readHz("OBTBFz", block.filterFz);
            }
            line.blocks.append(block);
        });
        tab.lines.append(line);
    });

    // Searched from the element saved at the start, as the current one may by now be a block deep
    // inside the last line.
    const QDomElement markers = element.firstChildElement(QStringLiteral("OBTimeMarkers"));
    ShowFile::ForEachChild(file, markers, QStringLiteral("OBTimeMarker"), [&](const QDomElement&) {
        CTimeMarkerData marker;
        readTime("OBTMTime", marker.time);
        file.GetParam(QStringLiteral("OBTMName"), marker.name);
        file.GetParam(QStringLiteral("OBTMPause"), marker.pause);
        // The trigger is read from the marker element that ForEachChild has made current, so this
        // call has to stay inside the loop.
        marker.trigger.ReadTrigger(file);
        tab.markers.append(marker);
    });
}
