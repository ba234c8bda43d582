// The time line's transport on a real window: the tick, play, stop, pause and record, jumps
// to times and markers, scrubbing with the ruler's cursor and MIDI time code out.

#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "show/TriggerButton.h"
#include "support/FakeMidi.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/windows/SliderKit.h"
#include "support/windows/TimeLineKit.h"
#include "timeline/TimeLineWnd.h"
#include "widgets/CustomToolBar.h"
#include "widgets/HMSMsTimeEdit.h"
#include "support/windows/LookKit.h"

namespace {

using TimeLineTransport = TimeLineWndTest;

TEST_F(TimeLineTransport, TickLoopsStopsAndShowsTheTime)
{
    // Loop on at 9950: 9975 reaches the end (9960) and playback goes on at 0, not 15.
    PlayFrom(9950);
    EXPECT_EQ(wnd->GetEndTime(), 9960);
    Tick();
    EXPECT_TRUE(wnd->IsPlaying());
    EXPECT_EQ(wnd->GetPlayTime(), 0);
    wnd->Stop();

    // Loop off: cursor and field at 0, stopped.
    wnd->m_bLoop = false;
    PlayFrom(9950);
    Tick();
    EXPECT_FALSE(wnd->IsPlaying());
    EXPECT_EQ(wnd->ruler()->GetCurTime(), 0);
    EXPECT_EQ(CurTimeField(), 0);

    // The field shows the position rounded down to 40 ms.
    PlayFrom(5374);
    Tick();
    EXPECT_EQ(wnd->GetPlayTime(), 5399);
    EXPECT_EQ(CurTimeField(), 5360);
    EXPECT_EQ(wnd->ruler()->GetCurTime(), 5399);
    wnd->Stop();

    // Play from the cursor off: from 0 wherever the cursor is.
    wnd->m_bPlayFrom = false;
    PlayFrom(5000);
    EXPECT_EQ(wnd->GetPlayTime(), 0);
    wnd->Stop();
}

TEST_F(TimeLineTransport, PlayToTheLastBlock)
{
    const struct {
        int length;
        QList<CTimeBlockData> blocks;
        int end;        // 0: Play does nothing
    } cases[] = {
        {900000, {Block(0, 20000, 0), Block(20000, 10000, 1)}, 29960},
        {900000, {Block(0, 30000, 0), Block(40000, -1, 1)}, 899960},
        {900000, {}, 0},
        {40, {}, 0},        // a tab too short to play at all
    };
    for (const auto& c : cases) {
        show.timeShow.tabs[0].length = c.length;
        show.timeShow.tabs[0].playLength = c.length > 40;
        show.timeShow.tabs[0].lines[0].blocks = c.blocks;
        Open();
        wnd->Play();
        EXPECT_EQ(wnd->IsPlaying(), c.end > 0) << c.end;
        if (c.end > 0) {
            EXPECT_EQ(wnd->GetEndTime(), c.end);
        }
        wnd->Stop();
    }
}

TEST_F(TimeLineTransport, TimeCodeMovesWithoutLoopingOrStopping)
{
    PlayFrom(0);
    const struct { int code; int position; bool scene; } codes[] = {
        {3000, 3000, true}, {12000, 3000, true}, {9960, 3000, true}, {500, 500, false}};
    for (const auto& c : codes) {
        wnd->OnTimeCode(c.code);
        EXPECT_EQ(wnd->GetPlayTime(), c.position) << c.code;
        EXPECT_EQ(Playing(0), c.scene) << c.code;
        EXPECT_TRUE(wnd->IsPlaying());
    }
    // Paused: time code waits.
    wnd->PausePlaying();
    wnd->OnTimeCode(4000);
    EXPECT_EQ(wnd->GetPlayTime(), 500);
}

TEST_F(TimeLineTransport, TheTickPlaysTheBlocks)
{
    PlayFrom(1950);
    Tick(1);
    EXPECT_FALSE(Playing(0));
    Tick(1);
    EXPECT_EQ(wnd->GetPlayTime(), 2000);
    EXPECT_TRUE(Playing(0));
    Tick(159);
    EXPECT_EQ(wnd->GetPlayTime(), 5975);
    EXPECT_TRUE(Playing(0));
    Tick(1);
    EXPECT_FALSE(Playing(0));
}

TEST_F(TimeLineTransport, PlayAndStopSetTheWidgetsReleaseAndFeedBack)
{
    QList<QWidget*> idle = {wnd->m_pOpenBtn, wnd->m_pImportBtn, wnd->m_pRecordBtn, wnd->m_pLengthEdit,
                            wnd->m_pCurTimeEdit};
    PlayFrom(3000);
    Tick();
    ASSERT_TRUE(Playing(0));
    for (QWidget* widget : idle)
        EXPECT_FALSE(widget->isEnabled());
    EXPECT_FALSE(wnd->m_pUndoBtn->isEnabled());
    EXPECT_FALSE(wnd->m_pRedoBtn->isEnabled());
    EXPECT_TRUE(wnd->m_pPauseBtn->isEnabled());
    EXPECT_FALSE(wnd->editor()->isEnabled());
    EXPECT_FALSE(wnd->ruler()->AreMarkersEditable());
    EXPECT_EQ(wnd->m_iPlayIcon, 41);
    EXPECT_EQ(wnd->m_pPlayStopBtn->toolTip(), "Stop");
    EXPECT_EQ(main.feedback, QStringList{"play on"});
    EXPECT_TRUE(show.mainWndFlags.modified);

    // Keep playing: the scene goes on, nothing released.
    wnd->m_bKeepPlaying = true;
    main.feedback.clear();
    wnd->Stop();
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(host->releases, 0);
    EXPECT_EQ(host->onOffUpdates, 1);
    EXPECT_EQ(main.feedback, QStringList({"stop on", "play off"}));
    for (QWidget* widget : idle)
        EXPECT_TRUE(widget->isEnabled());
    EXPECT_FALSE(wnd->m_pPauseBtn->isEnabled());
    EXPECT_TRUE(wnd->editor()->isEnabled());
    EXPECT_EQ(wnd->m_iPlayIcon, 40);
    EXPECT_EQ(wnd->m_pPlayStopBtn->toolTip(), "Play");
    // The cursor stays where playback was.
    EXPECT_EQ(wnd->ruler()->GetCurTime(), 3025);

    // Without: every scene is released, and no learn is offered even with Alt held.
    wnd->m_bKeepPlaying = false;
    PlayFrom(3000);
    wnd->PausePlaying();
    main.learn = true;
    main.learnt.clear();
    wnd->Stop();
    EXPECT_EQ(host->releases, 1);
    EXPECT_FALSE(Playing(0));
    EXPECT_TRUE(main.learnt.isEmpty());
    EXPECT_FALSE(wnd->IsPaused());
    EXPECT_FALSE(wnd->m_pPauseBtn->isChecked());
}

TEST_F(TimeLineTransport, PauseResumesAndUnlocksEditing)
{
    PlayFrom(3000);
    QTest::mouseClick(wnd->m_pPauseBtn, Qt::LeftButton);
    EXPECT_TRUE(wnd->IsPaused());
    EXPECT_TRUE(wnd->m_pOpenBtn->isEnabled());
    EXPECT_TRUE(wnd->editor()->isEnabled());
    EXPECT_TRUE(wnd->ruler()->AreMarkersEditable());
    Tick(4);
    EXPECT_EQ(wnd->GetPlayTime(), 3000);
    QTest::mouseClick(wnd->m_pPauseBtn, Qt::LeftButton);
    EXPECT_FALSE(wnd->IsPaused());
    EXPECT_FALSE(wnd->m_pOpenBtn->isEnabled());
    EXPECT_FALSE(wnd->editor()->isEnabled());
    EXPECT_EQ(main.feedback, QStringList({"play on", "play off", "play on"}));

    // The playing lock refused: the button goes back, nothing changes.
    main.refused = {EA_TIMELINE_PLAY};
    QTest::mouseClick(wnd->m_pPauseBtn, Qt::LeftButton);
    EXPECT_FALSE(wnd->IsPaused());
    EXPECT_FALSE(wnd->m_pPauseBtn->isChecked());
}

TEST_F(TimeLineTransport, LocksAndLearn)
{
    // The playing lock refused: Play and Go do nothing.
    main.refused = {EA_TIMELINE_PLAY};
    wnd->Play();
    wnd->Go(4000);
    CTimeMarker* marker = AddMarker(4000, false);
    wnd->Go(marker);
    EXPECT_FALSE(wnd->IsPlaying());
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), nullptr);

    // Record asks the edition lock.
    main.refused = {EA_TIMELINE_EDIT};
    main.asked.clear();
    wnd->Record();
    EXPECT_EQ(main.asked, QList<eEnableAction>{EA_TIMELINE_EDIT});
    EXPECT_FALSE(wnd->IsPlaying());

    // Alt on play/stop: the play trigger is learnt, nothing plays; then the stop trigger.
    main.refused.clear();
    main.learn = true;
    QTest::mouseClick(wnd->m_pPlayStopBtn, Qt::LeftButton, Qt::AltModifier);
    EXPECT_FALSE(wnd->IsPlaying());
    main.learn = false;
    QTest::mouseClick(wnd->m_pPlayStopBtn, Qt::LeftButton);
    EXPECT_TRUE(wnd->IsPlaying());
    main.learn = true;
    QTest::mouseClick(wnd->m_pPlayStopBtn, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(wnd->IsPlaying());
    EXPECT_EQ(main.learnt, QStringList({"play", "play", "stop"}));
}

TEST_F(TimeLineTransport, RecordPlaysAndStopsWithTheRecordingFlag)
{
    show.timeShow.tabs[0].cursorTime = 3000;
    Open();
    QTest::mouseClick(wnd->m_pRecordBtn, Qt::LeftButton);
    EXPECT_TRUE(wnd->IsPlaying());
    EXPECT_TRUE(host->recording);
    // Recording starts from the state at the cursor: the block under it plays.
    EXPECT_TRUE(Playing(0));

    // A scene started by hand while recording becomes a block; the time line's own starts
    // do not.
    Tick(40);
    wnd->editor()->AddRecordedScene(page, scenes[1], true);
    ASSERT_EQ(wnd->editor()->lines[1]->blocks.size(), 1);
    EXPECT_EQ(wnd->editor()->lines[1]->blocks[0]->start, 4000);

    wnd->Record();
    EXPECT_FALSE(wnd->IsPlaying());
    EXPECT_FALSE(host->recording);
}

// A marker at T = 4000 reached by the next-marker command or by Go(marker), from playback
// or from a pause.
TEST_F(TimeLineTransport, MarkerJumps)
{
    const struct {
        bool paused;
        bool go;
        bool pause;
        bool pausedAfter;
        int position;
        int cursor;
    } cases[] = {
        {false, false, false, false, 4000, 4000},
        {false, false, true, true, 4160, 4080},
        {false, true, true, false, 4080, 4080},
        {true, false, false, false, 4080, 4000},
        {true, false, true, true, 4080, 4080},
        {true, true, false, false, 4000, 4000},
        {true, true, true, false, 4080, 4080},
    };
    for (const auto& c : cases) {
        Open();
        CTimeMarker* marker = AddMarker(4000, c.pause);
        PlayFrom(1000);
        if (c.paused)
            wnd->PausePlaying();
        main.feedback.clear();
        if (c.go)
            wnd->Go(marker);
        else
            wnd->NextMarker();
        const std::string row = std::to_string(&c - cases);
        EXPECT_EQ(wnd->ruler()->GetCurMarker(), marker) << row;
        EXPECT_TRUE(wnd->IsPlaying()) << row;
        EXPECT_EQ(wnd->IsPaused(), c.pausedAfter) << row;
        EXPECT_EQ(wnd->GetPlayTime(), c.position) << row;
        EXPECT_EQ(wnd->ruler()->GetCurTime(), c.cursor) << row;
        EXPECT_EQ(wnd->m_pPauseBtn->isChecked(), c.pausedAfter) << row;
        EXPECT_EQ(main.feedback.last(), c.go ? "go on" : "next on") << row;
        wnd->Stop();
    }
}

TEST_F(TimeLineTransport, MarkerCommandsWithoutAJump)
{
    CTimeMarker* marker = AddMarker(4000, false);
    // A click on a marker during playback only selects it.
    PlayFrom(1000);
    wnd->ruler()->UpdateShow();
    QTest::mouseClick(wnd->ruler(), Qt::LeftButton, {}, marker->glyphRect.center());
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), marker);
    EXPECT_EQ(wnd->GetPlayTime(), 1000);
    wnd->Stop();

    // GoMarker: the nearest marker after the cursor, or nothing (and no feedback).
    wnd->ruler()->ResetMarkerSelection();
    wnd->ruler()->SetCurTime(5000, false);
    main.feedback.clear();
    wnd->GoMarker();
    EXPECT_FALSE(wnd->IsPlaying());
    EXPECT_TRUE(main.feedback.isEmpty());
    wnd->ruler()->SetCurTime(3000, false);
    wnd->GoMarker();
    EXPECT_TRUE(wnd->IsPlaying());
    EXPECT_EQ(wnd->GetPlayTime(), 4000);

    // The previous-marker command finds none before: feedback all the same.
    wnd->Stop();
    wnd->ruler()->ResetMarkerSelection();
    wnd->ruler()->SetCurTime(1000, false);
    main.feedback.clear();
    wnd->PrevMarker();
    EXPECT_EQ(main.feedback, QStringList{"previous on"});
}

TEST_F(TimeLineTransport, ForeignMarkersAreNeverFollowed)
{
    // A marker the ruler does not hold (here one of another ruler, since freed): nothing
    // plays or selects.
    CTimeMarker* gone = nullptr;
    {
        CTimeScaleCtrl other(show);
        gone = other.AddMarker(4000);
    }
    wnd->Go(gone);
    EXPECT_FALSE(wnd->IsPlaying());
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), nullptr);

    // A page button whose marker belongs to a tab no longer shown.
    const CTimeLinesData second = show.timeShow.tabs[0];
    show.timeShow.tabs.append(second);
    CTimeMarkerData data;
    data.time = 4000;
    show.timeShow.tabs[0].markers = {data};
    Open();
    CTriggerButton* button = page->AddTriggerButton("Go");
    button->timeTab = 0;
    button->markerIndex = 0;
    button->marker = wnd->ruler()->GetMarkers().at(0);
    wnd->SetCurTab(1, false);
    page->TriggerButton(page->triggerButtons.indexOf(button), true);
    EXPECT_FALSE(wnd->IsPlaying());
    EXPECT_EQ(wnd->ruler()->GetCurMarker(), nullptr);
}

TEST_F(TimeLineTransport, GoToATime)
{
    wnd->Go(3000);
    EXPECT_TRUE(wnd->IsPlaying());
    EXPECT_EQ(wnd->GetPlayTime(), 3000);
    EXPECT_EQ(CurTimeField(), 3000);
    // Playing and paused: the jump plays the time and resumes, without feedback.
    wnd->PausePlaying();
    main.feedback.clear();
    wnd->Go(7000);
    EXPECT_FALSE(wnd->IsPaused());
    EXPECT_FALSE(Playing(0));
    wnd->Go(2500);
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(main.feedback, QStringList{"play on"});
}

TEST_F(TimeLineTransport, ScrubbingWithTheCursor)
{
    CTimeScaleCtrl* ruler = wnd->ruler();
    auto at = [&](int time) { return QPoint(ruler->GetTimeAbscisse(time), 45); };
    auto drag = [&](int from, int to) {
        SendMouse(ruler, QEvent::MouseButtonPress, at(from));
        SendMouse(ruler, QEvent::MouseMove, at(to));
    };
    auto release = [&](int time) { SendMouse(ruler, QEvent::MouseButtonRelease, at(time)); };

    // Playing: the position follows the cursor, playback resumes at the release.
    PlayFrom(1000);
    drag(1000, 3000);
    EXPECT_TRUE(wnd->IsPaused());
    EXPECT_NEAR(wnd->GetPlayTime(), 3000, 40);
    EXPECT_TRUE(Playing(0));
    release(3000);
    EXPECT_FALSE(wnd->IsPaused());
    wnd->Stop();

    // Paused before: stays paused.
    PlayFrom(1000);
    wnd->PausePlaying();
    drag(1000, 7000);
    release(7000);
    EXPECT_TRUE(wnd->IsPaused());
    EXPECT_NEAR(wnd->GetPlayTime(), 7000, 40);
    wnd->Stop();

    // Time code holds the position: the cursor snaps back.
    settings.ini.m_bMtcIn = true;
    PlayFrom(1000);
    drag(1000, 5000);
    EXPECT_EQ(ruler->GetCurTime(), 1000);
    EXPECT_EQ(wnd->GetPlayTime(), 1000);
    release(5000);
    EXPECT_FALSE(wnd->IsPaused());
}

TEST_F(TimeLineTransport, TimeCodeOut)
{
    const struct { int rate; int interval; } rates[] = {{0, 41}, {1, 40}, {2, 33}, {7, 33}};
    for (const auto& r : rates) {
        settings.ini.m_iMtcRate = r.rate;
        wnd->StartMTCOut();
        EXPECT_EQ(wnd->MTCInterval(), r.interval) << r.rate;
    }
    QTimer* timer = wnd->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    wnd->StopMTCOut();
    EXPECT_EQ(wnd->MTCInterval(), 0);

    CFakeMidiSystem system;
    system.outputs = QStringList{"Out"};
    CMidiOutManager midiOut(nullptr, &system);
    midiOut.InitMidi();
    ASSERT_TRUE(midiOut.OpenPort(0));
    main.midiOut = &midiOut;
    auto sent = [&] { return system.SentTo("Out").size(); };

    // Only while playing, not paused, with the output on.
    settings.ini.m_bMtcOut = true;
    wnd->OnMTCTimer();
    EXPECT_EQ(sent(), 0u);
    PlayFrom(1000);
    wnd->OnMTCTimer();
    const size_t playing = sent();
    EXPECT_GT(playing, 0u);
    wnd->PausePlaying();
    wnd->OnMTCTimer();
    EXPECT_EQ(sent(), playing);
    wnd->PausePlaying();
    settings.ini.m_bMtcOut = false;
    wnd->OnMTCTimer();
    EXPECT_EQ(sent(), playing);
}

TEST_F(TimeLineTransport, PlayStopIcon)
{
    const struct { bool playing; bool mtcIn; int icon; } cases[] = {
        {false, false, 40}, {false, true, 59}, {true, false, 41}, {true, true, 41}};
    for (const auto& c : cases) {
        settings.ini.m_bMtcIn = c.mtcIn;
        if (c.playing)
            PlayFrom(0);
        wnd->UpdatePlayStopIcon();
        EXPECT_EQ(wnd->m_iPlayIcon, c.icon);
        wnd->Stop();
    }
}

} // namespace

namespace {

// The transport bar stopped, playing, paused and recording, grabbed for a look.
TEST_F(TimeLineTransport, TransportBarLook)
{
    auto grab = [&](const char* name) {
        SaveLook(wnd->m_pPlayBar->grab(), QStringLiteral("timeline_transport_%1").arg(name));
    };
    grab("stopped");
    EXPECT_FALSE(wnd->m_pPauseBtn->isEnabled());
    PlayFrom(3000);
    Tick(20);
    grab("playing");
    wnd->PausePlaying();
    grab("paused");
    EXPECT_TRUE(wnd->m_pPauseBtn->isChecked());
    wnd->Stop();
    wnd->Record();
    grab("recording");
    EXPECT_EQ(wnd->m_iPlayIcon, 41);
    EXPECT_FALSE(wnd->m_pRecordBtn->isEnabled());
}

} // namespace
