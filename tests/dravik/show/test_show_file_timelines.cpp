/*
 * Checks that a show's time lines pass through the project file unharmed: the XML that is written,
 * the values read back, and how opening differs from importing. Tests fill show.timeShow, write it
 * with WriteTimeShow and load it with ReadTimeShow, often into a second show so that nothing can
 * be left over from the first. Hand-written XML stands for damaged, older and foreign files. Of
 * ReadTimeShow's two flags, the first tells an import from an open, and the second makes an import
 * merge into existing tabs instead of replacing them. Blocks are stored by page and scene number,
 * so the reading show needs matching pages.
 */
#include <gtest/gtest.h>

#include "support/DomText.h"
#include "fixtures/DravikFile.h"
#include "support/FakeShowLinks.h"
#include "frame/OBKeyMap.h"
#include "support/ProjectTextKit.h"
#include "support/ScenePagesKit.h"
#include "support/ShowKit.h"

namespace {

// A tab with a scene line (one block on scene P2.2, one on nothing), a sound line with one
// block, and two markers.
CTimeLinesData SampleTab(CShow& show)
{
    // Needs show.pages[2] with at least two scenes, which the test fixture provides. The returned
    // tab holds plain pointers to that page and scene, so show has to outlive it.
    CTimeLinesData tab;
    tab.name = "Main";
    tab.length = 60000;
    tab.cursorTime = 1500;
    tab.zoom = 4;
    tab.scroll = 120;
    tab.loop = false;          // away from the defaults, so that the file decides
    tab.playFrom = false;
    tab.lockMarker = true;

    CTimeLineData scenes;
    scenes.name = "Scenes";
    CTimeBlockData block;
    block.start = 1000;
    block.stop = 3000;
    block.length = 2000;
    // Saved as positions, not pointers: pages[2] and scenes[1] come out as OBTBPage=2 and
    // OBTBScene=1, both counted from 0.
    block.page = show.pages[2];
    block.scene = show.pages[2]->scenes[1];
    scenes.blocks.append(block);
    // An untouched block is written with -1 in its fields, and reading has to turn that back into
    // a null scene.
    scenes.blocks.append(CTimeBlockData());
    tab.lines.append(scenes);

    CTimeLineData sound;
    sound.name = "Music";
    sound.type = CTimeLineData::TYPE_SOUND;
    sound.wave = true;
    sound.display = 2;
    CTimeBlockData media;
    // The block runs from 500 to 8500, hence length 8000, while the media itself is 180000 long.
    // The two are saved separately, as OBTBLen and OBTBMediaLen.
    media.start = 500;
    media.stop = 8500;
    media.length = 8000;
    media.mediaFile = "song.wav";
    media.mediaLength = 180000;
    media.mediaLoop = false;
    media.filter = true;
    media.filterFc = 440;
    media.filterFz = 7;
    sound.blocks.append(media);
    tab.lines.append(sound);

    CTimeMarkerData cue;
    cue.time = 2000;
    cue.name = "Cue";
    cue.pause = true;
    cue.trigger.strShortCut = "F3";
    tab.markers.append(cue);
    // With neither name nor key set, this marker is written without OBTMName and OBShortCut.
    CTimeMarkerData unnamed;
    unnamed.time = 4000;
    tab.markers.append(unnamed);
    return tab;
}

// The document `show` writes, read back.
bool WriteAndRead(CShow& show, CDravikFile& file)
{
    // Two documents are used so that what a test sees has come through ReadBack and not straight
    // from the tree WriteTimeShow filled. The result is ReadBack's, so callers assert it before
    // they look at file.
    CDravikFile written;
    written.Init();
    show.WriteTimeShow(written);
    return ReadBack(written, file);
}

// Gives the tests a show whose blocks have something to point at. The constructor asks for pages
// of 1 and 3 scenes, which the tests reach as pages[1] and pages[2].
struct STimeLinesTest : public ::testing::Test
{
    STimeLinesTest() { InitKeyMap(); AddScenePages(show, {1, 3}); }
    CTestShow t;
    // Refers into t, so t has to stay declared above it.
    CShow& show = t.show;
};

using ShowFileTimeLines = STimeLinesTest;

} // namespace

TEST_F(ShowFileTimeLines, WrittenLayout)
{
    // Init leaves no tabs, so the sample is the single one written: OBNumber=1 on OBTimeShow, and
    // OBTLCurTab=0.
    show.timeShow.Init();
    show.timeShow.tabs.append(SampleTab(show));
    CDravikFile file;
    file.Init();
    show.WriteTimeShow(file);
    // The text shows attributes in braces, in alphabetical order, and children in parentheses, so
    // one comparison covers the whole layout. OBNumber holds a count: 2 lines, 2 and 1 blocks, 2
    // markers. What a block stores depends on the type of its line: on the scene line it has page
    // and scene numbers, on the sound line the media and filter values instead.
    EXPECT_EQ(DomText(file.GetRoot().firstChildElement("OBTimeShow")).toStdString(),
              "OBTimeShow{OBNumber=1 OBTLCurTab=0 OBTLMaximized=0 OBTLOnTop=1 OBTLRcVideo=0|0|0|0 OBTLVisible=0}("
              "OBTimeLines{OBNumber=2 OBTLCurTime=1500 OBTLKeepPlaying=0 OBTLLock=0 OBTLLockMarker=1 OBTLLoop=0 "
              "OBTLMoveMarker=1 OBTLPlayFrom=0 OBTLPlayLen=0 OBTLZoomPos=4|120 OBTLen=60000 OBTName=Main}("
              "OBTimeLine{OBName=Scenes Type=0}(OBTimeBlocks{OBNumber=2}("
              "OBTimeBlock{OBTBLen=2000 OBTBPage=2 OBTBScene=1 OBTBStart=1000 OBTBStop=3000} "
              "OBTimeBlock{OBTBLen=-1 OBTBPage=-1 OBTBScene=-1 OBTBStart=-1 OBTBStop=-1})) "
              "OBTimeLine{OBName=Music OBTLDisplay=2 OBTLSound=0 OBTLWave=1 Type=1}(OBTimeBlocks{OBNumber=1}("
              "OBTimeBlock{OBTBFc=440 OBTBFile=song.wav OBTBFilter=1 OBTBFz=7 OBTBLen=8000 OBTBMediaLen=180000 "
              "OBTBMediaLoop=0 OBTBStart=500 OBTBStereo=0 OBTBStop=8500})) "
              "OBTimeMarkers{OBNumber=2}("
              "OBTimeMarker{OBShortCut=F3 OBSliderValue=255 OBTMName=Cue OBTMPause=1 OBTMTime=2000} "
              "OBTimeMarker{OBSliderValue=255 OBTMPause=0 OBTMTime=4000})))");
}

TEST_F(ShowFileTimeLines, OpenReadsBackWhatWasWritten)
{
    // Without Init the show still has its default tab, so the sample becomes tabs[1] and curTab =
    // 1 selects it.
    show.timeShow.tabs.append(SampleTab(show));
    show.timeShow.curTab = 1;
    show.timeShow.visible = true;
    show.timeShow.onTop = false;
    show.timeShow.maximized = true;
    show.timeShow.videoRect = QRect(10, 20, 300, 200);
    CDravikFile file;
    ASSERT_TRUE(WriteAndRead(show, file));

    CTestShow o;
    CShow& other = o.show;
    // The file holds the scene only as page 2, scene 1, so the same pages must exist here before
    // reading.
    AddScenePages(other, {1, 3});
    // Opening takes over the window state and replaces the tabs: the two saved ones are expected,
    // not three with this show's own default tab.
    other.ReadTimeShow(file, false, false);
    const CTimeShowData& data = other.timeShow;
    EXPECT_EQ(data.curTab, 1);
    EXPECT_TRUE(data.visible);
    EXPECT_FALSE(data.onTop);
    EXPECT_TRUE(data.maximized);
    EXPECT_FALSE(data.playing);
    // QRect counts its right and bottom edge as inside: 10 + 300 - 1 = 309 and 20 + 200 - 1 = 219.
    EXPECT_EQ(data.videoRect.right(), 309);
    EXPECT_EQ(data.videoRect.bottom(), 219);
    ASSERT_EQ(data.tabs.size(), 2);
    EXPECT_EQ(data.tabs[0].name, "New");

    const CTimeLinesData& tab = data.tabs[1];
    EXPECT_EQ(tab.name, "Main");
    EXPECT_EQ(tab.length, 60000);
    EXPECT_EQ(tab.cursorTime, 1500);
    EXPECT_EQ(tab.zoom, 4);
    EXPECT_EQ(tab.scroll, 120);
    EXPECT_FALSE(tab.loop);
    EXPECT_FALSE(tab.playFrom);
    EXPECT_TRUE(tab.lockMarker);
    EXPECT_FALSE(tab.lock);
    ASSERT_EQ(tab.lines.size(), 2);
    ASSERT_EQ(tab.lines[0].blocks.size(), 2);
    const CTimeBlockData& block = tab.lines[0].blocks[0];
    EXPECT_EQ(block.start, 1000);
    EXPECT_EQ(block.stop, 3000);
    EXPECT_EQ(block.length, 2000);
    // The pointers have to lead into the show that reads, not the one that wrote the file.
    EXPECT_EQ(block.page, other.pages[2]);
    EXPECT_EQ(block.scene, other.pages[2]->scenes[1]);
    EXPECT_EQ(tab.lines[0].blocks[1].scene, nullptr);

    const CTimeLineData& sound = tab.lines[1];
    EXPECT_EQ(sound.type, int(CTimeLineData::TYPE_SOUND));
    EXPECT_TRUE(sound.wave);
    EXPECT_EQ(sound.display, 2);
    ASSERT_EQ(sound.blocks.size(), 1);
    const CTimeBlockData& media = sound.blocks[0];
    EXPECT_EQ(media.mediaFile, "song.wav");
    EXPECT_EQ(media.mediaLength, 180000);
    EXPECT_FALSE(media.mediaLoop);
    EXPECT_FALSE(media.stereo);
    EXPECT_TRUE(media.filter);
    EXPECT_EQ(media.filterFc, 440);
    EXPECT_EQ(media.filterFz, 7);
    // No OBTBPage is written for a sound block, and a missing number leaves the page null.
    EXPECT_EQ(media.page, nullptr);

    ASSERT_EQ(tab.markers.size(), 2);
    EXPECT_EQ(tab.markers[0].name, "Cue");
    EXPECT_TRUE(tab.markers[0].pause);
    EXPECT_EQ(tab.markers[0].trigger.strShortCut, "F3");
    EXPECT_EQ(tab.markers[1].time, 4000);
    EXPECT_TRUE(tab.markers[1].name.isEmpty());
}

TEST_F(ShowFileTimeLines, PlayingFlagOnlyWhilePlayingAndNotPaused)
{
    // A paused show is saved as if it were stopped, so written is true only for playing without
    // paused.
    const struct {
        bool playing, paused, written;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << c.paused);
        // A new fake for each case starts with an empty log, so the count of 1 below belongs to
        // this write alone.
        CFakeShowLinks fake(show);
        fake.timeLineWnd.playing = c.playing;
        fake.timeLineWnd.paused = c.paused;
        CDravikFile file;
        ASSERT_TRUE(WriteAndRead(show, file));
        EXPECT_EQ(fake.log.Count("TimeLineWnd.GetCurTabParams"), 1);
        // Moves the document's current element to OBTimeShow, which GetCurrent then returns. The
        // state is told by whether the attribute is there, not by its value.
        file.SeekTimeShow();
        EXPECT_EQ(file.GetCurrent().hasAttribute("OBTLPlaying"), c.written);
        // A fresh show, so that a true playing flag can only come from the file.
        CTestShow o;
        o.show.ReadTimeShow(file, false, false);
        EXPECT_EQ(o.show.timeShow.playing, c.written);
    }
}

TEST_F(ShowFileTimeLines, DamagedValuesAreIgnored)
{
    CDravikFile file;
    // Each bad value is dropped on its own while the rest is still read. OBTLRcVideo has 3 numbers
    // instead of 4, and OBTLZoomPos 3 instead of 2. The blocks name, in turn, scene 3 on a page
    // whose scenes run from 0 to 2, a page 5 that does not exist, a page without a scene, and a
    // valid pair.
    ASSERT_TRUE(ReadProjectSections(file,
                                    "<OBTimeShow OBTLCurTab=\"5\" OBTLRcVideo=\"1|2|3\"><OBTimeLines OBTName=\"T\" "
                                    "OBTLZoomPos=\"1|2|3\"><OBTimeLine Type=\"0\"><OBTimeBlocks>"
                                    "<OBTimeBlock OBTBStart=\"10\" OBTBPage=\"2\" OBTBScene=\"3\"/>"
                                    "<OBTimeBlock OBTBPage=\"5\" OBTBScene=\"0\"/>"
                                    "<OBTimeBlock OBTBPage=\"2\"/>"
                                    "<OBTimeBlock OBTBPage=\"1\" OBTBScene=\"0\"/>"
                                    "</OBTimeBlocks></OBTimeLine></OBTimeLines></OBTimeShow>"));
    show.ReadTimeShow(file, false, false);
    EXPECT_EQ(show.timeShow.curTab, 0);     // no tab 5
    EXPECT_TRUE(show.timeShow.videoRect.isNull());
    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    const CTimeLinesData& tab = show.timeShow.tabs[0];
    // Nothing is picked out of a malformed pair, so both values stay at -1.
    EXPECT_EQ(tab.zoom, -1);
    EXPECT_EQ(tab.scroll, -1);
    // OBTLen is missing, which leaves the default length.
    EXPECT_EQ(tab.length, 900000);
    ASSERT_EQ(tab.lines.size(), 1);
    const QList<CTimeBlockData>& blocks = tab.lines[0].blocks;
    ASSERT_EQ(blocks.size(), 4);
    // A block that loses its scene keeps its time.
    EXPECT_EQ(blocks[0].start, 10);
    // Page and scene are resolved together: page 2 exists, yet it is dropped too when the scene is
    // missing or out of range.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blocks[i].page, nullptr) << i;
        EXPECT_EQ(blocks[i].scene, nullptr) << i;
    }
    EXPECT_EQ(blocks[3].scene, show.pages[1]->scenes[0]);
}

TEST_F(ShowFileTimeLines, OlderFilesAndFilesWithoutTimeLines)
{
    CDravikFile older;
    // In this layout OBTimeLines stands directly beside OBPages, without an OBTimeShow around it,
    // and is read as one tab.
    ASSERT_TRUE(ReadProjectSections(older, "<OBPages/><OBTimeLines OBTName=\"Old\" OBTLen=\"5000\">"
                                           "<OBTimeLine OBName=\"L\" Type=\"2\"/></OBTimeLines>"));
    show.ReadTimeShow(older, false, false);
    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    EXPECT_EQ(show.timeShow.tabs[0].name, "Old");
    EXPECT_EQ(show.timeShow.tabs[0].length, 5000);
    ASSERT_EQ(show.timeShow.tabs[0].lines.size(), 1);
    // Files store the type as the enum's number, so renumbering the enum would change what saved
    // lines mean: 2 has to stay video.
    EXPECT_EQ(show.timeShow.tabs[0].lines[0].type, int(CTimeLineData::TYPE_VIDEO));

    // Merged into the show's first tab; replacing, into a fresh one.
    show.ReadTimeShow(older, true, true);
    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    // Merging puts the file's tab behind the existing content in time, so 5000 + 5000, and adds
    // its line to the one already there.
    EXPECT_EQ(show.timeShow.tabs[0].length, 10000);
    EXPECT_EQ(show.timeShow.tabs[0].lines.size(), 2);
    show.ReadTimeShow(older, true, false);
    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    EXPECT_EQ(show.timeShow.tabs[0].length, 5000);
    EXPECT_EQ(show.timeShow.tabs[0].lines.size(), 1);

    // Without any time data the show keeps one default tab, opened or imported.
    CDravikFile none;
    ASSERT_TRUE(ReadProjectSections(none, "<OBPages/>"));
    for (bool import : {false, true}) {
        // A name the file cannot supply: finding "New" afterwards proves that the tab was rebuilt
        // and not just left alone.
        show.timeShow.tabs[0].name = "Kept?";
        show.ReadTimeShow(none, import, false);
        ASSERT_EQ(show.timeShow.tabs.size(), 1) << import;
        EXPECT_EQ(show.timeShow.tabs[0].name, "New") << import;
        EXPECT_EQ(show.timeShow.tabs[0].length, 900000) << import;
    }
}

TEST_F(ShowFileTimeLines, ImportMergesOrReplaces)
{
    // The other project: tab "B" (500 ms, a block at 100-200 on scene P1.1, a marker at 50)
    // and tab "C"; its window state is not taken by an import.
    CDravikFile file;
    ASSERT_TRUE(ReadProjectSections(file,
                                    "<OBTimeShow OBTLCurTab=\"1\" OBTLVisible=\"1\">"
                                    "<OBTimeLines OBTName=\"B\" OBTLen=\"500\" OBTLCurTime=\"77\" OBTLLoop=\"1\">"
                                    "<OBTimeLine OBName=\"BL\" Type=\"0\"><OBTimeBlocks><OBTimeBlock OBTBStart=\"100\" "
                                    "OBTBStop=\"200\" OBTBLen=\"100\" OBTBPage=\"1\" OBTBScene=\"0\"/></OBTimeBlocks>"
                                    "</OBTimeLine><OBTimeMarkers><OBTimeMarker OBTMTime=\"50\"/></OBTimeMarkers>"
                                    "</OBTimeLines><OBTimeLines OBTName=\"C\" OBTLen=\"300\"><OBTimeMarkers>"
                                    "<OBTimeMarker OBTMTime=\"20\"/></OBTimeMarkers></OBTimeLines></OBTimeShow>"));
    // Gives both halves of the test the same start: one tab of length 1000 with a default line and
    // a default marker. Init comes first because it drops the tabs an earlier import left.
    auto reset = [this] {
        show.timeShow.Init();
        CTimeLinesData tab;
        tab.name = "A";
        tab.length = 1000;
        tab.cursorTime = 300;
        tab.lines.append(CTimeLineData());
        tab.markers.append(CTimeMarkerData());
        show.timeShow.tabs.append(tab);
    };

    reset();
    show.ReadTimeShow(file, true, true);
    EXPECT_EQ(show.timeShow.curTab, 0);
    EXPECT_FALSE(show.timeShow.visible);
    ASSERT_EQ(show.timeShow.tabs.size(), 2);
    // Points into the tab list, which the next reset() rebuilds, so the second half takes a
    // reference of its own.
    const CTimeLinesData& merged = show.timeShow.tabs[0];
    // Tabs are paired by position, not by name: the file's first tab goes into "A" and renames it.
    EXPECT_EQ(merged.name, "B");
    // 1000 + 500. The file's times are shifted by the old length of 1000, so the block at 100 to
    // 200 lands at 1100 to 1200 and the marker at 50 lands at 1050. The block's length is a
    // duration and stays 100.
    EXPECT_EQ(merged.length, 1500);
    // The show's own cursor stays; the file's 77 is not used.
    EXPECT_EQ(merged.cursorTime, 300);
    EXPECT_TRUE(merged.loop);      // the existing tab's, not the file's
    ASSERT_EQ(merged.lines.size(), 2);
    ASSERT_EQ(merged.lines[1].blocks.size(), 1);
    EXPECT_EQ(merged.lines[1].blocks[0].start, 1100);
    EXPECT_EQ(merged.lines[1].blocks[0].stop, 1200);
    EXPECT_EQ(merged.lines[1].blocks[0].length, 100);
    EXPECT_EQ(merged.lines[1].blocks[0].scene, show.pages[1]->scenes[0]);
    ASSERT_EQ(merged.markers.size(), 2);
    EXPECT_EQ(merged.markers[0].time, -1);     // the existing default marker
    EXPECT_EQ(merged.markers[1].time, 1050);
    // A tab the show did not have is appended as it stands.
    EXPECT_EQ(show.timeShow.tabs[1].name, "C");
    EXPECT_EQ(show.timeShow.tabs[1].length, 300);
    // Not shifted, because there was no earlier content to put this tab behind.
    EXPECT_EQ(show.timeShow.tabs[1].markers[0].time, 20);

    reset();
    show.ReadTimeShow(file, true, false);
    ASSERT_EQ(show.timeShow.tabs.size(), 2);
    const CTimeLinesData& replaced = show.timeShow.tabs[0];
    EXPECT_EQ(replaced.name, "B");
    EXPECT_EQ(replaced.length, 500);
    // Neither the show's 300 nor the file's 77: a replaced tab starts with its cursor at 0.
    EXPECT_EQ(replaced.cursorTime, 0);
    ASSERT_EQ(replaced.lines.size(), 1);
    EXPECT_EQ(replaced.lines[0].blocks[0].start, 100);
    EXPECT_EQ(replaced.markers.size(), 1);
    EXPECT_EQ(replaced.markers[0].time, 50);
    EXPECT_EQ(show.timeShow.tabs[1].name, "C");
}
