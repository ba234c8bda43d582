// The main window's tick: real elapsed time, error blink, busy stop, manual tempo and the
// evaluation of the queued DMX-input and stand-alone reports.

#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <QTest>

#include "devices/DmxThread.h"
#include "frame/OBClock.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "support/DmxThreadKit.h"
#include "support/ManualTickClock.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineWnd.h"
#include "timeline/TimeScaleCtrl.h"
#include "support/windows/DravikKit.h"

namespace {

class FakeLearn : public ITriggerLearn
{
public:
    void DmxInEvent(int universe) override { universes.push_back(universe); }
    void CheckSaTriggers(unsigned char b, unsigned char r, unsigned char c) override
    {
        reports.push_back({b, r, c});
    }
    void MidiEvent(int, int, int, int) override {}
    void RS232Event(const QString&) override {}
    std::vector<int> universes;
    std::vector<std::vector<unsigned char>> reports;
};

class FakeLevelsWnd : public IDmxLevelsWnd
{
public:
    void Update(bool) override { ++updates; }
    void UpdateMergeInOutLevels(int universe) override { merged.push_back(universe); }
    void ResetMergeInOut() override {}
    void Close() override {}
    int updates = 0;
    std::vector<int> merged;
};

class DravikTickTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        StartedDriven();
    }
    void TearDown() override
    {
        if (window) {
            window->pDmxLevelsDlg = nullptr;
            window->pTriggerDlg = nullptr;
        }
        DravikWindowTest::TearDown();
    }
    // One tick after `ms` milliseconds of the virtual clock.
    void Tick(int ms)
    {
        clock.AdvanceMs(ms);
        window->OnTimer();
    }
    // A stand-alone report as the DMX thread hands it over, evaluated by the next tick.
    void Report(bool held, unsigned char b, unsigned char r, unsigned char c)
    {
        const unsigned char bytes[3] = {b, r, c};
        window->CheckSaTriggers(held, bytes);
        Tick(25);
    }

    CManualTickClock clock;
    CScopedOBClock scoped{&clock};
};

} // namespace

TEST_F(DravikTickTest, BlinkSwitchesAfterMoreThan499Ms)
{
    Dravik& w = *window;
    w.OnTimer();  // starts the tick clock on the virtual time
    w.Error(0, true);
    w.Error(2, true);
    w.errorIndicators.any = true;
    const bool start = w.errorIndicators.phase;
    for (int i = 0; i < 20; ++i)
        Tick(25);  // 500 ms in all: more than 499 at the 20th tick
    EXPECT_NE(start, w.errorIndicators.phase);
    EXPECT_EQ(0, w.errorIndicators.counter);

    // One tick of 480, one of 30: the switch comes with the second.
    Tick(480);
    EXPECT_NE(start, w.errorIndicators.phase);
    Tick(30);
    EXPECT_EQ(start, w.errorIndicators.phase);
}

TEST_F(DravikTickTest, BusyBlinksButPlaysNothing)
{
    Dravik& w = *window;
    w.OnTimer();
    FakeLevelsWnd levels;
    w.pDmxLevelsDlg = &levels;
    w.bDmxLevelsWnd = true;
    w.errorIndicators.any = true;
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = 2;
    w.iniFile.m_iBeatPeriod = 100;
    w.CheckDmxTriggers(3);
    w.show.mainWndFlags.fileBusy = true;
    const bool start = w.errorIndicators.phase;
    Tick(600);
    EXPECT_NE(start, w.errorIndicators.phase);
    EXPECT_EQ(0, levels.updates);
    EXPECT_EQ(0, w.beatControls.beatTime);
    EXPECT_TRUE(triggers.empty());
    // The queued universe waits for the first normal tick.
    w.show.mainWndFlags.fileBusy = false;
    Tick(25);
    EXPECT_EQ(1, levels.updates);
    ASSERT_EQ(1u, triggers.size());
    EXPECT_EQ(3, triggers[0].universe);
}

TEST_F(DravikTickTest, ManualTempo)
{
    Dravik& w = *window;
    w.OnTimer();
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = 2;
    w.iniFile.m_iBeatPeriod = 500;
    for (int i = 0; i < 40; ++i)
        Tick(25);
    EXPECT_EQ(2, w.beatControls.beatCount);
    EXPECT_EQ(0, w.beatControls.beatTime);

    // A late tick gives one beat; the rest stays.
    Tick(1200);
    EXPECT_EQ(3, w.beatControls.beatCount);
    EXPECT_EQ(700, w.beatControls.beatTime);

    // BPM off: nothing advances.
    w.iniFile.m_bBpmOn = false;
    Tick(1000);
    EXPECT_EQ(3, w.beatControls.beatCount);
    EXPECT_EQ(700, w.beatControls.beatTime);
}

TEST_F(DravikTickTest, AudioTempoWindowRestartsEveryTwoSeconds)
{
    Dravik& w = *window;
    w.OnTimer();
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = 0;
    w.beatControls.beatCount = 4;
    Tick(1999);
    EXPECT_EQ(4, w.beatControls.beatCount);
    Tick(26);
    EXPECT_EQ(0, w.beatControls.beatCount);
    EXPECT_EQ(25, w.beatControls.beatTime);
}

TEST_F(DravikTickTest, DmxUniverseQueuedTwiceIsEvaluatedTwiceInOrder)
{
    Dravik& w = *window;
    w.OnTimer();
    w.CheckDmxTriggers(2);
    w.CheckDmxTriggers(0);
    w.CheckDmxTriggers(2);
    Tick(25);
    ASSERT_EQ(3u, triggers.size());
    EXPECT_EQ(2, triggers[0].universe);
    EXPECT_EQ(0, triggers[1].universe);
    EXPECT_EQ(2, triggers[2].universe);
    for (const SInputEvent& t : triggers) {
        EXPECT_EQ(TRIGGER_DMX, t.type);
    }
    EXPECT_TRUE(w.dmxInQueue.isEmpty());
    EXPECT_FALSE(w.bDmxInPending);

    // Learning a trigger: both go to the dialog, none to the triggers.
    FakeLearn learn;
    w.pTriggerDlg = &learn;
    triggers.clear();
    w.CheckDmxTriggers(5);
    w.CheckDmxTriggers(5);
    Tick(25);
    EXPECT_EQ((std::vector<int>{5, 5}), learn.universes);
    EXPECT_TRUE(triggers.empty());
}

TEST_F(DravikTickTest, StandAloneReportsBecomeEvents)
{
    // A held button repeats its number: one event; release and press again: a second.
    Report(true, 7, 0, 0);
    Report(true, 7, 0, 0);
    Report(true, 7, 0, 0);
    EXPECT_EQ(1u, triggers.size());
    Report(true, 0, 0, 0);
    Report(true, 7, 0, 0);
    ASSERT_EQ(2u, triggers.size());
    EXPECT_EQ(TRIGGER_SA, triggers[1].type);
    EXPECT_EQ(7, triggers[1].button);
    EXPECT_FALSE(triggers[1].contactEvent);
    EXPECT_FALSE(triggers[1].release);

    // Not polled: every non-zero report counts.
    triggers.clear();
    Report(false, 3, 0, 0);
    Report(false, 3, 0, 0);
    EXPECT_EQ(2u, triggers.size());
}

TEST_F(DravikTickTest, ContactOpeningGivesTheReleaseWithRememberedNumbers)
{
    Report(true, 0, 4, 9);
    ASSERT_EQ(1u, triggers.size());
    EXPECT_EQ(9, triggers[0].contact);
    EXPECT_TRUE(triggers[0].contactEvent);
    // Still closed, nothing new: no event.
    Report(true, 0, 4, 9);
    EXPECT_EQ(1u, triggers.size());
    // Opens, no new button: the release.
    Report(true, 0, 0, 0);
    ASSERT_EQ(2u, triggers.size());
    const SInputEvent& release = triggers[1];
    EXPECT_EQ(TRIGGER_SA, release.type);
    EXPECT_EQ(0, release.button);
    EXPECT_EQ(0, release.remote);  // the remote report of 0 already cleared its memory
    EXPECT_EQ(9, release.contact);
    EXPECT_TRUE(release.contactEvent);
    EXPECT_TRUE(release.release);
    EXPECT_EQ(0, window->ucMemContact);
}

TEST_F(DravikTickTest, StandAloneReportGoesToLearningDialog)
{
    FakeLearn learn;
    window->pTriggerDlg = &learn;
    Report(false, 1, 2, 3);
    ASSERT_EQ(1u, learn.reports.size());
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3}), learn.reports[0]);
    EXPECT_TRUE(triggers.empty());
    // The reported bytes are consumed.
    EXPECT_EQ(0, window->saBytes[0]);
    EXPECT_EQ(0, window->saBytes[2]);
}

TEST_F(DravikTickTest, MergedUniverseReachesShownLevelsMonitor)
{
    Dravik& w = *window;
    FakeLevelsWnd levels;
    w.pDmxLevelsDlg = &levels;
    w.OnUniverseMerged(1);
    EXPECT_TRUE(levels.merged.empty());
    w.bDmxLevelsWnd = true;
    w.OnUniverseMerged(1);
    EXPECT_EQ(std::vector<int>{1}, levels.merged);
}

TEST_F(DravikTickTest, InputReadByTheOutputThreadReachesTheEvaluation)
{
    Dravik& w = *window;
    CFakeInterfaces fakes(w.deviceManager);
    COBDevice* input = fakes.Add(DEVICE_ETHERNET, 1, 1);
    input->bPolledInput = true;
    fakes.SetInput(input, 0, QByteArray(512, char(77)));
    w.pDmxThread->EnableDmx();
    QTRY_VERIFY_WITH_TIMEOUT(w.bDmxInPending, 10000);
    Tick(25);
    ASSERT_FALSE(triggers.empty());
    EXPECT_EQ(TRIGGER_DMX, triggers[0].type);
    EXPECT_EQ(1, triggers[0].universe);
    EXPECT_EQ(77, w.show.dmxInLevels[1][0]);
    // The thread stops before the simulated interfaces go.
    w.pDmxThread->Terminate();
}

// A dialog playing into the scene layer: the layer reaches the DMX thread unchanged, the
// show's own playing and composition stand still, queued input waits.
TEST_F(DravikTickTest, DirectOutputSendsTheSceneLayerAsItStands)
{
    Dravik& w = *window;
    w.OnTimer();
    ASSERT_GE(w.show.GetNbUniverses(), 1);
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = 2;
    w.iniFile.m_iBeatPeriod = 100;
    // The composition would put this live level over the layer.
    w.show.liveFlags.Set(0, 0);
    w.show.liveActiveFlags[0][0] = 1;
    w.show.liveLevels[0][0] = 200;
    for (int a = 0; a < 512; ++a)
        w.show.sceneLevels[0][a] = static_cast<unsigned char>(a * 7);
    w.CheckDmxTriggers(0);
    w.bDirectOutput = true;
    Tick(150);

    CDmxUniverseBuffer& out = w.pDmxThread->GetOutputBuffer();
    ASSERT_TRUE(out.ReadFrame());
    const unsigned char* sent = out.GetReadUniverse(0);
    for (int a = 0; a < 512; ++a) {
        ASSERT_EQ(static_cast<unsigned char>(a * 7), sent[a]) << a;
    }
    EXPECT_EQ(0, w.show.outputLevels[0][0]);
    EXPECT_EQ(0, w.beatControls.beatTime);
    EXPECT_TRUE(triggers.empty());

    w.bDirectOutput = false;
    Tick(25);
    EXPECT_EQ(1u, triggers.size());
}

// The time line on the main road: the tick moves it before the show plays, so a block's
// scene reaches the composed universe on the tick that enters the block.
TEST_F(DravikTickTest, TimeLinePlaysThroughTheTick)
{
    Dravik& w = *window;
    CShow& show = w.show;
    CFixture* dimmer = AddTestFixture(show, AddTestProfile(show, 1), 0, 0);
    show.UpdateFixtureChannels();
    show.UpdateShow(true, false);       // universe 0 in use, as the patch window leaves it
    if (show.pages.isEmpty())
        show.AddPage(QStringLiteral("P1"));
    CPage* page = show.pages.first();
    CScene* scene = page->AddScene(QStringLiteral("S"), false);
    // Set as the editor sets it: the channel becomes one the scene plays.
    CSceneKit::AddStep(*scene, {{dimmer, {0}}})->fixtLevels.first()->SetLevel(0, 200);
    scene->loops = 0;
    scene->UpdateLen();
    CScene* other = page->AddScene(QStringLiteral("T"), false);
    CSceneKit::AddStep(*other, {});
    other->loops = 0;
    other->UpdateLen();

    CTimeLinesData tab;
    tab.length = 60000;
    tab.lines = {CTimeLineData()};
    CTimeBlockData block;
    block.start = 0;
    block.length = 1000;
    block.stop = 1000;
    block.page = page;
    block.scene = scene;
    tab.lines[0].blocks = {block};
    show.timeShow.tabs = {tab};
    show.timeShow.curTab = 0;
    CTimeLineWnd* timeLine = w.pTimeLineWnd;
    timeLine->UpdateShow();

    w.OnTimer();
    timeLine->Play();
    Tick(25);
    EXPECT_TRUE(page->HasPlayingScene(scene));
    EXPECT_EQ(show.outputLevels[0][0], 200);
    for (int i = 0; i < 39; ++i)
        Tick(25);
    EXPECT_EQ(timeLine->GetPlayTime(), 1000);
    EXPECT_FALSE(page->HasPlayingScene(scene) && !page->stopScenes.contains(scene));

    // A scene started by hand while recording becomes a block at the cursor.
    timeLine->Stop();
    timeLine->ruler()->SetCurTime(5000, false);
    timeLine->Record();
    ASSERT_TRUE(w.bTimeLineRecord);
    page->ShortCut(other, true, false, false);
    Tick(25);
    // The first line is free after its block: the recording goes there.
    const QList<CTimeBlock*> blocks = timeLine->editor()->lines[0]->blocks;
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[1]->start, 5000);
    EXPECT_EQ(static_cast<CSceneTimeBlock*>(blocks[1])->scene, other);
    timeLine->Record();
    EXPECT_FALSE(w.bTimeLineRecord);

    // Time code drives it: the tick no longer does.
    w.iniFile.m_bMtcIn = true;
    timeLine->Play();
    const int start = timeLine->GetPlayTime();
    Tick(25);
    EXPECT_EQ(timeLine->GetPlayTime(), start);
    w.OnMidiTimeCode(0, 0, 12, 340);
    EXPECT_EQ(timeLine->GetPlayTime(), 12340);
    EXPECT_EQ(timeLine->m_iPlayIcon, 41);
    timeLine->Stop();
    EXPECT_EQ(timeLine->m_iPlayIcon, 59);

    // The MIDI page changes the frame rate: the time-code timer restarts at its period.
    w.StopMTCOut();
    EXPECT_EQ(timeLine->MTCInterval(), 0);
    w.iniFile.m_iMtcRate = 2;
    w.StartMTCOut();
    EXPECT_EQ(timeLine->MTCInterval(), 33);
}

namespace {

// Counts the layout requests and paints that reach any widget.
class CWidgetWorkCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType()) {
            if (event->type() == QEvent::LayoutRequest)
                ++layouts;
            else if (event->type() == QEvent::Paint)
                ++paints;
        }
        return false;
    }
    int layouts = 0;
    int paints = 0;
};

// The passes of events a window just shown needs to settle, as the program's loop runs them.
void Settle()
{
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST_F(DravikTickTest, ShownWindowWithNothingChangedLaysOutAndPaintsNothing)
{
    Dravik& w = *window;
    AddTestFixture(w.show, AddTestProfile(w.show, 3), 0, 0);
    w.show.UpdateFixtureChannels();
    w.OnTabChanged(1);
    w.resize(1400, 900);
    w.QWidget::show();
    w.DmxLevels();
    ASSERT_TRUE(w.pDmxLevelsDlg);
    w.OnTimer();  // starts the tick clock on the virtual time
    Settle();

    CWidgetWorkCounter counter;
    qApp->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
        Tick(25);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(0, counter.layouts);
    EXPECT_EQ(0, counter.paints);

    // A level that moves is painted, by the same ticks.
    w.show.UpdateCursorChannelLevel(0, 2, 90);
    w.UpdateDmxLevels();
    Tick(25);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    EXPECT_GT(counter.paints, 0);
}
