/*
 * Checks how stored time line data, live blocks and markers, and the timing rules fit together,
 * with no window and no playback. Stored data is turned into live lines and back, while the rules
 * work on live blocks: UpdateLineBlocks derives the stops from start, length, scene or media
 * length and the next block, and the bounds then build on those stops. Times are in milliseconds,
 * and -1 stands for unset or open. After a length changes, UpdateLineBlocks has to run again
 * before a stop is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/DravikFile.h"
#include "playback/Scene.h"
#include "show/MediaTimeBlock.h"
#include "show/Page.h"
#include "show/SceneTimeBlock.h"
#include "show/Show.h"
#include "show/TimeLine.h"
#include "show/TimeLineConvert.h"
#include "show/TimeFilter.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"
#include "support/ProjectTextKit.h"
#include "support/ScenePagesKit.h"

using namespace TimeLineRules;

namespace {
// A scene that plays once for `len` ms, or loops for ever with len -1.
void SetSceneLength(CScene* scene, int len)
{
    scene->loops = len < 0 ? 0 : 1;
    scene->fadeInTime = 0;
    // A len of -1 becomes zero in both fields, so loops 0 alone marks the scene as endless and no
    // negative length is stored.
    scene->singlePassLen = qMax(len, 0);
    scene->loopLen = qMax(len, 0);
}

// Appends in call order and leaves stop for UpdateLineBlocks, so list order may differ from time
// order. Length -1 means the block lasts as long as its scene, and a null scene makes an empty
// block.
CSceneTimeBlock* AddSceneBlock(CTimeLine& line, int start, int length = -1, CScene* scene = nullptr,
                               CPage* page = nullptr)
{
    auto* block = new CSceneTimeBlock;
    block->start = start;
    block->length = length;
    block->scene = scene;
    block->page = page;
    line.blocks.append(block);
    return block;
}

class TimeLineModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddScenePages(show, {3});
        page = show.pages.last();
        a = page->scenes.at(0);
        b = page->scenes.at(1);
    }
    CShow show;
    CPage* page = nullptr;
    CScene* a = nullptr;
    CScene* b = nullptr;
};
} // namespace

TEST(TimeLineStored, Defaults)
{
    const CTimeLinesData tab;
    EXPECT_EQ(tab.name, "New");
    EXPECT_EQ(tab.length, 900000);
    EXPECT_TRUE(tab.loop);
    EXPECT_TRUE(tab.playFrom);
    EXPECT_TRUE(tab.moveMarker);
    EXPECT_FALSE(tab.playLength || tab.keepPlaying || tab.lock || tab.lockMarker);
    EXPECT_EQ(tab.zoom, -1);
    EXPECT_EQ(tab.scroll, -1);
    EXPECT_TRUE(tab.lines.isEmpty() && tab.markers.isEmpty());

    const CTimeLineData line;
    EXPECT_EQ(line.display, 1);
    EXPECT_FALSE(line.sound);

    const CTimeBlockData block;
    EXPECT_EQ(block.start, -1);
    EXPECT_EQ(block.stop, -1);
    EXPECT_EQ(block.length, -1);
    EXPECT_EQ(block.mediaLength, -1);
    EXPECT_TRUE(block.mediaLoop);
    EXPECT_FALSE(block.filter);
    const STimeFilter filter = STimeFilter::FromFields(block.filterFc, block.filterFz);
    EXPECT_EQ(filter.kind, STimeFilter::LOW_PASS);
    EXPECT_EQ(filter.min, 4000);

    EXPECT_EQ(CTimeMarkerData().time, -1);
}

// A filter is stored as a half width and a centre, with no field for its kind. Band pass 1000 to
// 5000 gives centre 3000 and half width 2000. Low pass uses centre 0 and high pass centre 20000,
// so a high pass edge at 3000 is stored as 20000 - 3000 = 17000.
TEST(TimeLineStored, FilterFieldsRoundTrip)
{
    struct Case {
        STimeFilter::eKind kind;
        int min, max, halfWidth, centre;
    };
    const Case cases[] = {
        {STimeFilter::LOW_PASS, 4000, 4000, 4000, 0},
        {STimeFilter::HIGH_PASS, 3000, 3000, 17000, 20000},
        {STimeFilter::BAND_PASS, 1000, 5000, 2000, 3000},
    };
    for (const Case& c : cases) {
        STimeFilter filter;
        filter.kind = c.kind;
        filter.min = c.min;
        filter.max = c.max;
        int halfWidth = 0, centre = 0;
        filter.ToFields(halfWidth, centre);
        EXPECT_EQ(halfWidth, c.halfWidth) << c.kind;
        EXPECT_EQ(centre, c.centre) << c.kind;
        const STimeFilter back = STimeFilter::FromFields(halfWidth, centre);
        EXPECT_EQ(back.kind, c.kind);
        EXPECT_EQ(back.min, c.min);
        EXPECT_EQ(back.max, c.max);
    }
}

TEST_F(TimeLineModel, MediaBlockWithoutLoopAndLengthKeysReadsDefaults)
{
    CDravikFile file;
    ASSERT_TRUE(ReadProjectSections(file, "<OBTimeShow><OBTimeLines OBTName=\"T\"><OBTimeLine Type=\"1\">"
                                          "<OBTimeBlocks><OBTimeBlock OBTBStart=\"10\" OBTBFile=\"a.wav\"/>"
                                          "</OBTimeBlocks></OBTimeLine></OBTimeLines></OBTimeShow>"));
    show.ReadTimeShow(file, false, false);
    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    // value(0) returns a default element when the list is empty, so a block that was not read
    // shows up as start -1 below and not as an access out of range.
    const CTimeBlockData& block = show.timeShow.tabs[0].lines.value(0).blocks.value(0);
    EXPECT_EQ(block.start, 10);
    EXPECT_TRUE(block.mediaLoop);
    EXPECT_EQ(block.mediaLength, -1);
}

// A stop is the start plus the block's length, or the scene's or media's length if it has none,
// cut at the next later start. The first block's 0 + 10000 is cut to 4000; the second takes the
// scene's 20000 and ends at 24000.
TEST_F(TimeLineModel, UpdateLineBlocks)
{
    SetSceneLength(a, 20000);
    SetSceneLength(b, -1);

    CTimeLine scenes("S", LINE_SCENE);
    AddSceneBlock(scenes, 0, 10000, a, page);
    AddSceneBlock(scenes, 4000, -1, a, page);
    UpdateLineBlocks(&scenes);
    EXPECT_EQ(scenes.blocks[0]->stop, 4000);
    EXPECT_EQ(scenes.blocks[1]->stop, 24000);

    // A scene looping for ever: open when last, cut by the next block otherwise.
    CTimeLine loops("L", LINE_SCENE);
    // The list is out of time order: the next block is found by start time, not by position, and
    // nothing is sorted, so index 0 stays the block at 8000.
    AddSceneBlock(loops, 8000, -1, b, page);
    AddSceneBlock(loops, 1000, -1, b, page);
    UpdateLineBlocks(&loops);
    EXPECT_EQ(loops.blocks[0]->stop, -1);
    EXPECT_EQ(loops.blocks[1]->stop, 8000);

    // Empty blocks and equal starts.
    CTimeLine same("E", LINE_SCENE);
    // Blocks that share a start do not cut each other, or the first would end at 500 with no
    // duration left.
    AddSceneBlock(same, 500, 1000);
    AddSceneBlock(same, 500, 2000);
    UpdateLineBlocks(&same);
    EXPECT_EQ(same.blocks[0]->stop, 1500);
    EXPECT_EQ(same.blocks[1]->stop, 2500);

    CMediaTimeLine music("M", LINE_MUSIC);
    auto* media = new CMediaTimeBlock;
    media->start = 60000;
    // A length of 0 lets the media's length decide: 60000 + 180000 = 240000. Once that is unknown,
    // at -1, the block is left open.
    media->length = 0;
    media->mediaLength = 180000;
    music.blocks.append(media);
    UpdateLineBlocks(&music);
    EXPECT_EQ(media->stop, 240000);
    media->mediaLength = -1;
    UpdateLineBlocks(&music);
    EXPECT_EQ(media->stop, -1);
}

TEST_F(TimeLineModel, BlockBounds)
{
    CTimeLine line("S", LINE_SCENE);
    CTimeBlock* first = AddSceneBlock(line, 1000, 2000);
    CTimeBlock* middle = AddSceneBlock(line, 5000, 2000);
    CTimeBlock* last = AddSceneBlock(line, 9000, -1);
    UpdateLineBlocks(&line);
    const int tab = 60000;

    // The earliest start is the previous block's start plus the 40 ms minimum, not its stop at
    // 3000: a block may cut into the one before it but must leave it 40 ms. The latest stop is the
    // next start, so the greatest length is 9000 - 1040 = 7960.
    EXPECT_EQ(GetBlockStartTimeMin(&line, middle), 1040);
    EXPECT_EQ(GetBlockStopTimeMax(&line, middle, tab), 9000);
    EXPECT_EQ(GetBlockLenMax(&line, middle, tab), 9000 - 1040);
    // Both limits leave the block itself 40 ms: its start may rise to 6960 and its stop may fall
    // to 5040.
    EXPECT_EQ(GetBlockStartTimeMax(middle, tab), 7000 - 40);
    EXPECT_EQ(GetBlockStopTimeMin(middle), 5040);
    EXPECT_EQ(GetBlockStartTimeMin(&line, first), 0);
    EXPECT_EQ(GetBlockStopTimeMax(&line, last, tab), tab);
    // An open block has no stop to take the 40 ms from, so the tab length itself is the limit.
    EXPECT_EQ(GetBlockStartTimeMax(last, tab), tab);
    // Without a current block.
    EXPECT_EQ(GetBlockStartTimeMin(&line, nullptr), 0);
    EXPECT_EQ(GetBlockStopTimeMin(nullptr), 0);
    EXPECT_EQ(GetBlockLenMin(), 40);

    CTimeLine empty("E", LINE_SCENE);
    EXPECT_EQ(GetAllBlocksMaxTime({&empty}, tab), 0);
    EXPECT_EQ(GetAllBlocksMaxTime({&empty, &line}, tab), tab);     // the open last block
    // 9000 + 100000 = 109000 lies past the tab and is capped at 60000. The update has to follow,
    // as it carries the new length into the stop.
    last->length = 100000;
    UpdateLineBlocks(&line);
    EXPECT_EQ(GetAllBlocksMaxTime({&line}, tab), tab);              // capped
    last->length = 1000;
    UpdateLineBlocks(&line);
    EXPECT_EQ(GetAllBlocksMaxTime({&line}, tab), 10000);
}

// A range holds its start but not its stop: with 500 to 1500, 1499 is in and 1500 is out, so two
// blocks that touch do not both hold the shared time.
TEST(TimeLineBlocks, RangesAndFreeSpace)
{
    struct Case {
        int start, stop, t;
        bool in, out;
    };
    const Case cases[] = {
        {500, -1, 500, true, false}, {500, -1, 100000, true, false}, {500, -1, 499, false, true},
        {500, 1500, 1500, false, true}, {500, 1500, 1499, true, false}, {500, 1500, 500, true, false},
    };
    for (const Case& c : cases) {
        CSceneTimeBlock block;
        block.start = c.start;
        block.stop = c.stop;
        EXPECT_EQ(block.InRange(c.t, -1), c.in) << c.start << " " << c.stop << " @" << c.t;
        EXPECT_EQ(block.OutRange(c.t), c.out) << c.start << " " << c.stop << " @" << c.t;
    }
    CSceneTimeBlock bounded;
    // The second argument ends a block that has no stop, and like a stop it is itself outside the
    // range.
    bounded.start = 0;
    EXPECT_FALSE(bounded.InRange(1000, 1000));
    EXPECT_TRUE(bounded.InRange(999, 1000));

    CTimeLine line("S", LINE_SCENE);
    bool free = false;
    // Null has two meanings: no earlier block on an empty line, or a time that is taken. The flag
    // has to be read to tell them apart.
    EXPECT_EQ(line.IsSpaceFreeAfter(100, free), nullptr);
    EXPECT_TRUE(free);
    CTimeBlock* early = AddSceneBlock(line, 0);
    early->stop = 1000;
    CTimeBlock* later = AddSceneBlock(line, 2000);
    later->stop = 3000;
    // The result is the last block before the time, given once its stop has passed: 5000 is past
    // 3000, while 2500 lies inside 2000 to 3000.
    EXPECT_EQ(line.IsSpaceFreeAfter(5000, free), later);
    EXPECT_TRUE(free);
    EXPECT_EQ(line.IsSpaceFreeAfter(2500, free), nullptr);
    EXPECT_FALSE(free);
    later->stop = -1;
    EXPECT_EQ(line.IsSpaceFreeAfter(5000, free), nullptr);
    EXPECT_FALSE(free);
}

// A marker attaches to blocks whose start equals its time exactly, on both lines given; 3040 is 40
// ms off and does not match.
TEST_F(TimeLineModel, MarkersAttachAndDescribe)
{
    CTimeLine one("1", LINE_SCENE), two("2", LINE_SCENE);
    CTimeBlock* at = AddSceneBlock(one, 3000);
    CTimeBlock* off = AddSceneBlock(one, 3040);
    CTimeBlock* other = AddSceneBlock(two, 3000);
    CTimeMarker marker(3000, -1);
    CTimeMarker stray(9000, -1);
    // This marker is not in the list passed below, so a block without a match has to keep it.
    off->startMarker = &stray;
    UpdateMarkers({&one, &two}, {&marker});
    EXPECT_EQ(at->startMarker, &marker);
    EXPECT_EQ(other->startMarker, &marker);
    EXPECT_EQ(off->startMarker, &stray);        // never detached

    // Comes to 3723456 ms. Parts are written without padding, zero parts included, and a name
    // replaces the whole text.
    CTimeMarker timed(3600000 + 2 * 60000 + 3000 + 456, -1);
    EXPECT_EQ(timed.GetDescription(), "1h 2m 3s 456");
    timed.name = "Chorus";
    EXPECT_EQ(timed.GetDescription(), "Chorus");
    EXPECT_EQ(CTimeMarker(0, -1).GetDescription(), "0h 0m 0s 0");
}

TEST_F(TimeLineModel, DeepCopiesAndTitles)
{
    CTimeLine line("S", LINE_SCENE);
    CSceneTimeBlock* block = AddSceneBlock(line, 100, 400, a, page);
    block->rect = QRect(1, 2, 3, 4);
    block->playing = true;
    AddSceneBlock(line, 900);
    const std::unique_ptr<CTimeLine> copy(new CTimeLine(&line));
    ASSERT_EQ(copy->blocks.size(), 2);
    EXPECT_NE(copy->blocks[0], block);
    EXPECT_TRUE(copy->blocks[0]->rect.isNull());
    EXPECT_FALSE(copy->blocks[0]->playing);
    // AddSceneBlock sets no title, so the copy has to build it from the page and scene names, or
    // use EMPTY without a scene.
    EXPECT_EQ(copy->blocks[0]->title, "P1 - P1.1");
    EXPECT_EQ(copy->blocks[1]->title, "EMPTY");

    CMediaTimeLine music("M", LINE_MUSIC);
    music.sound = true;
    auto* media = new CMediaTimeBlock;
    media->file = "/music/intro.wav";
    media->samples[1] = {0.5f, 1.0f};
    media->peak[1] = 1.0f;
    music.blocks.append(media);
    const CMediaTimeLine musicCopy(&music);
    EXPECT_TRUE(musicCopy.sound);
    ASSERT_EQ(musicCopy.blocks.size(), 1);
    const auto* mediaCopy = static_cast<const CMediaTimeBlock*>(musicCopy.blocks[0]);
    EXPECT_EQ(mediaCopy->kind, CTimeBlock::KIND_MEDIA);
    EXPECT_EQ(mediaCopy->title, "intro.wav");
    EXPECT_EQ(mediaCopy->samples[1].size(), 2);
    EXPECT_EQ(mediaCopy->peak[1], 1.0f);

    CTimeMarker marker(1234, 50);
    marker.name = "M";
    marker.pause = true;
    marker.trigger.nKey = 65;
    const CTimeMarker markerCopy(&marker);
    EXPECT_EQ(markerCopy.time, 1234);
    EXPECT_EQ(markerCopy.x, 50);
    EXPECT_TRUE(markerCopy.pause);
    EXPECT_EQ(markerCopy.trigger.nKey, 65);
}

TEST_F(TimeLineModel, StoredLiveStoredRoundTrip)
{
    CTimeShowData stored;
    for (int t = 0; t < 2; ++t) {
        CTimeLinesData tab;
        tab.name = QStringLiteral("Tab %1").arg(t);
        tab.length = 120000 + t;
        tab.playLength = t == 0;
        tab.loop = t == 1;
        tab.playFrom = t == 0;
        tab.keepPlaying = t == 1;
        tab.lock = t == 0;
        tab.lockMarker = t == 1;
        tab.moveMarker = t == 0;
        CTimeLineData scenes;
        scenes.name = "Scenes";
        CTimeBlockData block;
        block.start = 1000 * t;
        // Tab 0's first block starts at 0 with length 4000, yet its stop is 5000. A conversion
        // that worked the stop out again would give 4000, so the stored value has to pass through
        // unchanged.
        block.stop = 5000;
        block.length = 4000;
        block.page = page;
        block.scene = t ? a : b;
        scenes.blocks.append(block);
        block.page = nullptr;
        block.scene = nullptr;
        block.start = 7000;
        scenes.blocks.append(block);
        tab.lines.append(scenes);
        CTimeLineData music;
        music.name = "Music";
        music.type = CTimeLineData::TYPE_SOUND;
        music.sound = true;
        music.wave = true;
        music.display = 3;
        CTimeBlockData song;
        song.start = 0;
        song.mediaFile = "/m/song.ogg";
        song.mediaLength = 99000;
        song.mediaLoop = false;
        song.stereo = true;
        song.filter = true;
        song.filterFc = 2000;
        song.filterFz = 3000;
        music.blocks.append(song);
        tab.lines.append(music);
        CTimeMarkerData marker;
        marker.time = 2000 + t;
        marker.name = "Go";
        marker.pause = true;
        marker.trigger.nKey = 70 + t;
        tab.markers.append(marker);
        stored.tabs.append(tab);
    }

    for (const CTimeLinesData& tab : qAsConst(stored.tabs)) {
        QList<CTimeLine*> lines = TimeLineConvert::LinesFromData(tab);
        QList<CTimeMarker*> markers = TimeLineConvert::MarkersFromData(tab);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1]->type, LINE_MUSIC);
        // Type and class have to agree: a plain line marked as music would pass the check above.
        EXPECT_NE(dynamic_cast<CMediaTimeLine*>(lines[1]), nullptr);
        EXPECT_EQ(lines[0]->blocks[1]->title, "EMPTY");
        EXPECT_EQ(lines[1]->blocks[0]->title, "song.ogg");

        // Starting from a copy keeps the tab's own settings, such as name and length. The lists
        // are emptied so that what is compared later comes from the live objects.
        CTimeLinesData back = tab;
        back.lines.clear();
        back.markers.clear();
        TimeLineConvert::LinesToData(lines, back);
        TimeLineConvert::MarkersToData(markers, back);
        // The live objects are the caller's to delete. They go before the comparison, so back must
        // hold its own copies.
        qDeleteAll(lines);
        qDeleteAll(markers);

        ASSERT_EQ(back.lines.size(), 2);
        for (int l = 0; l < 2; ++l) {
            const CTimeLineData& x = tab.lines[l];
            const CTimeLineData& y = back.lines[l];
            EXPECT_EQ(y.name, x.name);
            EXPECT_EQ(y.type, x.type);
            if (l == 1) {
                EXPECT_EQ(y.sound, x.sound);
                EXPECT_EQ(y.wave, x.wave);
                EXPECT_EQ(y.display, x.display);
            }
            ASSERT_EQ(y.blocks.size(), x.blocks.size());
            for (int i = 0; i < x.blocks.size(); ++i) {
                const CTimeBlockData& p = x.blocks[i];
                const CTimeBlockData& q = y.blocks[i];
                // Page and scene are compared as pointers, so the conversion has to keep the same
                // objects and not clone them.
                EXPECT_EQ(std::make_tuple(q.start, q.stop, q.length, q.page, q.scene),
                          std::make_tuple(p.start, p.stop, p.length, p.page, p.scene));
                if (l == 1) {
                    EXPECT_EQ(std::make_tuple(q.mediaFile, q.mediaLength, q.mediaLoop, q.stereo, q.filter,
                                              q.filterFc, q.filterFz),
                              std::make_tuple(p.mediaFile, p.mediaLength, p.mediaLoop, p.stereo, p.filter,
                                              p.filterFc, p.filterFz));
                }
            }
        }
        ASSERT_EQ(back.markers.size(), 1);
        EXPECT_EQ(back.markers[0].time, tab.markers[0].time);
        EXPECT_EQ(back.markers[0].name, "Go");
        EXPECT_TRUE(back.markers[0].pause);
        EXPECT_EQ(back.markers[0].trigger.nKey, tab.markers[0].trigger.nKey);
    }
}
