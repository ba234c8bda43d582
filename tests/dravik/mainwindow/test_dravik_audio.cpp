// The main window's sound switch and volume, the beat settings and their tool-bar
// controls, what each beat does to the playing scenes, and DMX recording's switches.

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QTest>

#include "devices/DmxThread.h"
#include "frame/OBClock.h"
#include "mainwindow/SoundMenuWnd.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"
#include "widgets/OBSlider.h"
#include "support/windows/LookKit.h"

namespace {

// Time that only the test moves.
class CStepClock : public IOBClock
{
public:
    // Both readings come from the one microsecond count, so they cannot disagree: 1000000 us reads
    // as 1000 ms.
    qint64 NowMs() const override { return us / 1000; }
    qint64 NowUs() const override { return us; }
    // Returns at once and leaves the time alone; only a test that changes us moves the clock.
    void SleepUs(qint64) override {}
    qint64 us = 1000000;
};

// Stands in for the scene editor and counts how often it is told to stop recording.
class FakeEditScene : public IEditSceneWnd
{
public:
    void StopRecording() override { ++stops; }
    int stops = 0;
};

// Each test starts with a running main window. The helpers build scenes whose steps last far
// longer than the ticks run here, so a change of step comes from a beat and not from elapsed time.
class DravikAudioTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        StartedDriven();
    }
    void TearDown() override
    {
        // The fakes behind these pointers are locals of the test bodies and are already destroyed
        // here. They are cleared before the base class takes the window down, so that nothing is
        // called through them.
        if (window) {
            window->beatControls.display = nullptr;
            window->pEditSceneWnd = nullptr;
        }
        DravikWindowTest::TearDown();
    }
    Dravik& W() { return *window; }
    // A scene of `steps` steps of 1 s wait in `mode` on `page`.
    CScene* Add(CPage* page, int mode, int steps = 2)
    {
        // The count is read before the scene is added, so the first scene on an empty page is S0.
        CScene* scene = page->AddScene(QStringLiteral("S%1").arg(page->scenes.size()), false);
        for (int i = 0; i < steps; ++i)
            CSceneKit::AddStep(*scene, {})->waitTime = 1000;
        scene->beatMode = mode;
        // Comes after the step times are set, since the length depends on them.
        scene->UpdateLen();
        return scene;
    }
    // Runs whole 25 ms ticks, rounding up: 100 gives four, 30 would give two. It drives the show
    // directly, so the window's own OnTimer, with its tempo display, does not run.
    void Tick(int ms = 25)
    {
        for (int t = 0; t < ms; t += 25)
            W().show.OnTimer(25);
    }
    // Gives -1 when the current step is not one of the scene's steps, for instance when there is
    // none.
    static int StepIndex(const CScene* scene) { return scene->steps.indexOf(scene->curStep); }
};

TEST_F(DravikAudioTest, ManualTempoGivesThePeriodAndZeroKeepsTheLast)
{
    // A minute divided by the tempo: 60000 / 120 = 500 ms, and 60000 / 7 = 8571.4, kept as 8571.
    EXPECT_EQ(Dravik::ManualBeatPeriod(120), 500);
    EXPECT_EQ(Dravik::ManualBeatPeriod(7), 8571);

    Dravik& w = W();
    w.iniFile.m_iManualBpm = 120;
    w.UpdateManualBPMFrequency(true);
    EXPECT_EQ(w.iniFile.m_iBeatPeriod, 500);
    EXPECT_EQ(w.beatControls.beatFrequency->value(), 120);
    // Zero beats per minute has no period, so the 500 ms of the previous tempo must survive.
    w.iniFile.m_iManualBpm = 0;
    w.UpdateManualBPMFrequency(true);
    EXPECT_EQ(w.iniFile.m_iBeatPeriod, 500);

    // The tool bar's control sets the tempo only in the manual-frequency mode.
    w.iniFile.m_iBpmSource = 0;
    // In this mode the control only displays. Were 60 taken as a setting, the period would become
    // 1000.
    w.beatControls.beatFrequency->setValue(60);
    EXPECT_EQ(w.iniFile.m_iBeatPeriod, 500);
    w.iniFile.m_iBpmSource = 2;
    w.beatControls.beatFrequency->setValue(7);
    EXPECT_EQ(w.iniFile.m_iManualBpm, 7);
    EXPECT_EQ(w.iniFile.m_iBeatPeriod, 8571);
}

TEST_F(DravikAudioTest, BeatSettingsShowTheirToolBarControls)
{
    // One combination of settings, on and source, followed by what the window must show for it.
    // The last three flags are the threshold mark, whether the tempo can be edited, and whether
    // sound is captured.
    struct Row
    {
        const char* name;
        bool on;
        int source;
        bool level, viewer, frequency, wnd, thresholdMark, frequencyEnabled, capturing;
    };
    const Row rows[] = {
        {"off", false, 0, false, false, false, false, false, true, false},
        {"threshold", true, 1, true, true, true, true, true, false, true},
        {"manual", true, 2, false, true, true, true, false, true, false},
        {"manual beats", true, 3, false, true, true, true, false, true, false},
        {"automatic", true, 0, true, true, true, true, false, false, true},
    };
    Dravik& w = W();
    // The fraction is stored as a percentage, 0.3 as 30. It is set before the loop because the
    // threshold row expects the meter to show it again as 0.3.
    w.OnThresholdChanged(0.3);
    EXPECT_EQ(w.iniFile.m_iBpmThreshold, 30);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes what the previous row left, so a disabled control is the work of this row's
        // UpdateBPM.
        w.beatControls.beatFrequency->setEnabled(true);
        w.iniFile.m_bBpmOn = row.on;
        w.iniFile.m_iBpmSource = row.source;
        w.UpdateBPM();
        EXPECT_EQ(w.beatControls.actSoundLevel->isVisible(), row.level);
        EXPECT_EQ(w.beatControls.actBeatViewer->isVisible(), row.viewer);
        EXPECT_EQ(w.beatControls.actBeatFrequency->isVisible(), row.frequency);
        EXPECT_EQ(w.beatControls.actWindow->isVisible(), row.wnd);
        EXPECT_EQ(w.actBPM->isChecked(), row.on);
        EXPECT_EQ(w.beatDetector.IsActive(), row.capturing);
        // With beats off these controls are hidden, so the last columns of the "off" row, except
        // capturing, are not checked.
        if (row.on) {
            EXPECT_EQ(w.beatControls.soundLevel->IsThresholdShown(), row.thresholdMark);
            // Without the mark the meter goes back to 0.5, whatever threshold is stored.
            EXPECT_DOUBLE_EQ(w.beatControls.soundLevel->GetThreshold(), row.thresholdMark ? 0.3 : 0.5);
            EXPECT_EQ(w.beatControls.beatFrequency->isEnabled(), row.frequencyEnabled);
        }
    }
    // Capturing is on for the threshold row, off for both manual rows and on again for the
    // automatic one, yet the count stays at one.
    EXPECT_EQ(captures, 1);

    w.iniFile.m_iBpmSource = 1;
    w.UpdateBPM();
    // The qualified name is needed: the window has a member called show, which hides the function.
    w.QMainWindow::show();
    QCoreApplication::processEvents();
    SaveLook(w.pToolBar->grab(), QStringLiteral("audio_toolbar_threshold"));
}

TEST_F(DravikAudioTest, WithTheBPMWindowShownTheToolBarStaysAsItIs)
{
    Dravik& w = W();
    CShowCallLog log;
    CFakeBPMWnd bpm(log);
    w.beatControls.display = &bpm;
    w.iniFile.m_rcBpmWnd = QRect();
    w.OnBPMWnd();
    EXPECT_TRUE(w.iniFile.m_bBpmWndShown);
    EXPECT_EQ(log.Names(), (QStringList{"BPMWnd.Show", "BPMWnd.Update"}));
    EXPECT_FALSE(w.beatControls.actWindow->isVisible());

    for (int source : {0, 1, 2}) {
        // Set to the opposite of what UpdateBPM gives without the BPM window, where only source 2
        // of these three enables the control. Finding it unchanged afterwards proves that it was
        // not touched.
        w.beatControls.beatFrequency->setEnabled(source != 2);
        w.iniFile.m_bBpmOn = true;
        w.iniFile.m_iBpmSource = source;
        w.UpdateBPM();
        for (QAction* a : {w.beatControls.actSoundLevel, w.beatControls.actBeatViewer, w.beatControls.actBeatFrequency, w.beatControls.actWindow})
            EXPECT_FALSE(a->isVisible()) << source;
        EXPECT_EQ(w.beatControls.beatFrequency->isEnabled(), source != 2);
    }
    // The manual tempo goes to the window's slider; beats and levels to its displays.
    log.Clear();
    w.iniFile.m_iManualBpm = 90;
    w.UpdateManualBPMFrequency(true);
    w.OnNewBeat();
    w.RefreshSoundLevel(0.25);
    EXPECT_EQ(log.Names(), (QStringList{"BPMWnd.RefreshFrequency", "BPMWnd.SetFrequency", "BPMWnd.DrawBeat",
                                        "BPMWnd.RefreshLevel"}));
    // The 0.25 went to the BPM window alone; the meter of the tool bar keeps its zero.
    EXPECT_EQ(w.beatControls.soundLevel->GetLevel(), 0.0);

    // Closing keeps the geometry and puts the controls back.
    bpm.geometry = QRect(10, 20, 300, 200);
    // The geometry is read from the window at closing, so the rectangle given to the fake just
    // before must end up in the settings.
    w.CloseBPMWnd();
    EXPECT_FALSE(w.iniFile.m_bBpmWndShown);
    EXPECT_EQ(w.iniFile.m_rcBpmWnd, QRect(10, 20, 300, 200));
    // Beats are still on with source 2, so the controls return as in the "manual" row of the
    // table.
    EXPECT_TRUE(w.beatControls.actWindow->isVisible());
    EXPECT_TRUE(w.beatControls.actBeatFrequency->isVisible());
}

TEST_F(DravikAudioTest, DetectedTempoIsShownEveryTwoSeconds)
{
    Dravik& w = W();
    CStepClock clock;
    // Declared after the clock, so it is destroyed first and never refers to a clock that is gone.
    CScopedOBClock scoped(&clock);
    w.OnTimer();
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = 0;
    // Clears the display, so the 120 below can only come from counted beats.
    w.beatControls.beatFrequency->Refresh(0);
    // 80 ticks of 25 ms make 2000 ms, with beats at ticks 20, 40, 60 and 80. The last beat comes
    // before its tick's OnTimer, so it still counts in this interval.
    for (int tick = 1; tick <= 80; ++tick) {
        if (tick % 20 == 0)
            w.OnNewBeat();
        clock.us += 25000;
        w.OnTimer();
    }
    // Four beats in two seconds: 120 per minute, and counting starts again.
    EXPECT_EQ(w.beatControls.beatFrequency->value(), 120);
    EXPECT_EQ(w.beatControls.beatCount, 0);
    // A detected tempo is only displayed; it must not overwrite the manual tempo in the settings.
    EXPECT_EQ(w.iniFile.m_iManualBpm, 60);
}

TEST_F(DravikAudioTest, SoundOffAndOnRestoresTheStoredVolume)
{
    Dravik& w = W();
    ASSERT_TRUE(w.iniFile.m_bSoundOn);
    COBSlider* slider = w.pSoundMenuWnd->pSlider;
    slider->setValue(40);
    EXPECT_EQ(w.iniFile.m_iVolume, 40);
    EXPECT_EQ(w.show.volume, 40);

    // Switching off moves the slider to 0, but that 0 must not be stored as the volume: the 40 is
    // needed to restore it.
    QTest::mouseClick(w.pSoundMenuWnd->pButton, Qt::LeftButton);
    EXPECT_FALSE(w.iniFile.m_bSoundOn);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(w.show.volume, 0);
    EXPECT_EQ(w.iniFile.m_iVolume, 40);
    // A change while the sound is off changes nothing.
    w.OnVolumeChanged(70);
    EXPECT_EQ(w.show.volume, 0);
    EXPECT_EQ(w.iniFile.m_iVolume, 40);

    w.OnVolume();
    EXPECT_TRUE(w.iniFile.m_bSoundOn);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(w.show.volume, 40);
}

TEST_F(DravikAudioTest, SoundButtonOpensAndClosesThePopUp)
{
    Dravik& w = W();
    w.QMainWindow::show();
    ASSERT_FALSE(w.pSoundMenuWnd->isVisible());
    w.OnSound();
    EXPECT_TRUE(w.pSoundMenuWnd->isVisible());
    EXPECT_EQ(w.pSoundMenuWnd->size(), QSize(CSoundMenuWnd::POPUP_WIDTH, CSoundMenuWnd::POPUP_HEIGHT));
    SaveLook(w.pSoundMenuWnd->grab(), QStringLiteral("audio_sound_popup"));
    w.OnSound();
    EXPECT_FALSE(w.pSoundMenuWnd->isVisible());
    w.OnSound();
    // Minimizing the main window must close the pop-up as well.
    w.showMinimized();
    EXPECT_FALSE(w.pSoundMenuWnd->isVisible());
    // Ends a mouse grab the pop-up may still hold, so it does not reach into later tests.
    w.pSoundMenuWnd->releaseMouse();
}

TEST_F(DravikAudioTest, AGoneAudioDeviceLeavesTheDefault)
{
    Dravik& w = W();
    w.iniFile.m_strAudioIn = QStringLiteral("Gone In");
    w.iniFile.m_strAudioOut = QStringLiteral("Gone Out");
    w.InitAudio();
    EXPECT_TRUE(w.GetAudioDevice(QAudio::AudioInput).isNull());
    EXPECT_TRUE(w.GetAudioDevice(QAudio::AudioOutput).isNull());
    // A failed search leaves the stored name in the settings.
    EXPECT_EQ(w.iniFile.m_strAudioIn, QStringLiteral("Gone In"));
    EXPECT_FALSE(w.beatDetector.HasAudioDevice());
}

TEST_F(DravikAudioTest, OnOffSceneFollowsAlternateBeatsUntilStartedAgain)
{
    Dravik& w = W();
    CPage* page = w.show.AddPage(QStringLiteral("Beat"));
    CScene* scene = Add(page, 5);
    ASSERT_TRUE(page->ShortCut(scene, true, false, false));
    Tick();
    ASSERT_TRUE(page->HasPlayingScene(scene));

    // The scene is playing at first, so the first beat stops it, the second starts it and the
    // third stops it again.
    const bool expected[] = {false, true, false};
    for (bool plays : expected) {
        w.OnNewBeat();
        // The beat only requests the change; the show's tick carries it out.
        Tick();
        EXPECT_EQ(page->HasPlayingScene(scene), plays);
        EXPECT_TRUE(scene->toggleLatch);
    }
    EXPECT_EQ(w.beatControls.beatCount, 3);

    // Started again by the user while it rests: disarmed; the beats leave it stopped.
    page->ShortCut(scene, true, true, false);
    EXPECT_FALSE(scene->toggleLatch);
    for (int i = 0; i < 3; ++i) {
        w.OnNewBeat();
        Tick();
        EXPECT_FALSE(page->HasPlayingScene(scene)) << i;
    }
}

TEST_F(DravikAudioTest, EachBeatModeActsOnItsScene)
{
    Dravik& w = W();
    CPage* page = w.show.AddPage(QStringLiteral("Beat"));
    CScene* steps = Add(page, 1, 3);
    CScene* restart = Add(page, 4, 3);
    CScene* loop = Add(page, 3, 3);
    CScene* none = Add(page, 0, 3);
    CScene* fade = Add(page, 2, 3);
    fade->steps.at(0)->fadeTime = 0;
    CScene* edited = Add(page, 1, 3);
    CScene* armed = Add(page, 5, 3);
    // These start at step 1, so going on (2), restarting (0) and staying (1) can be told apart.
    for (CScene* s : {steps, restart, loop, none, fade, edited})
        ASSERT_TRUE(page->StartPlaying(s, 1, -1, false, false, false));
    ASSERT_TRUE(page->StartPlaying(armed, -1, -1, false, false, true));
    w.show.editScene = edited;
    // 100 ms is well within the 1 s wait, so no scene leaves step 1 by itself.
    Tick(100);
    for (CScene* s : {steps, restart, loop, none, fade, edited})
        ASSERT_EQ(StepIndex(s), 1);

    w.OnNewBeat();
    EXPECT_EQ(StepIndex(steps), 2);
    EXPECT_EQ(StepIndex(restart), 0);
    // A loop scene that is not paused ignores the beat; the edited scene ignores every one.
    EXPECT_EQ(StepIndex(loop), 1);
    EXPECT_EQ(StepIndex(none), 1);
    EXPECT_EQ(StepIndex(edited), 1);
    // Fade and hold: the next step fades from the levels memorised now.
    EXPECT_EQ(fade->curStep, fade->steps.at(2));
    // The stop is only queued at this point, as no tick has run since the beat.
    EXPECT_TRUE(page->stopScenes.contains(armed));

    // Once paused, the loop scene does react: the beat ends the pause and takes it back to its
    // first step.
    loop->pause = true;
    w.OnNewBeat();
    EXPECT_FALSE(loop->pause);
    EXPECT_EQ(StepIndex(loop), 0);
    EXPECT_EQ(StepIndex(edited), 1);
    w.show.editScene = nullptr;
}

TEST_F(DravikAudioTest, RecordingSwitchesTheThreadAndStopsTheEditorsDialog)
{
    Dravik& w = W();
    FakeEditScene editor;
    w.pEditSceneWnd = &editor;
    w.StartRecording();
    EXPECT_TRUE(w.pDmxThread->IsRecording());
    w.StopRecording();
    EXPECT_FALSE(w.pDmxThread->IsRecording());
    EXPECT_EQ(editor.stops, 1);
}

} // namespace

// The device list is asked for only to find a stored name: with none stored the start
// leaves the system's defaults without walking the sound system.
class DravikAudioDevicesTest : public DravikWindowTest
{
protected:
    // Counts requests for the input and the output list together.
    int asked = 0;
};

TEST_F(DravikAudioDevicesTest, OnlyAStoredNameAsksForTheDeviceList)
{
    // Must be set before StartedDriven, which creates the window through it. The setup is copied
    // with only the device lookup replaced, by one that counts and finds no device.
    windowFactory = [this](const QString& file, const SDravikSetup& setup) {
        SDravikSetup own = setup;
        own.audioDevices = [this](QAudio::Mode) {
            ++asked;
            return QList<QAudioDeviceInfo>();
        };
        return std::make_unique<Dravik>(file, nullptr, own);
    };
    Dravik& w = StartedDriven();
    EXPECT_EQ(asked, 0);
    w.iniFile.m_strAudioOut = QStringLiteral("Out");
    w.InitAudio();
    EXPECT_EQ(asked, 1);
    w.iniFile.m_strAudioIn = QStringLiteral("In");
    w.InitAudio();
    // Both names are stored now, so this call asks once for each direction: 1 + 2 = 3.
    EXPECT_EQ(asked, 3);
}
