// The beat's tool-bar controls and tempo step over a fake BPM display: the manual period,
// the beats of the tick, which controls each source shows, and where the level goes.

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include <memory>

#include "frame/BPMWndFace.h"
#include "frame/IniFile.h"
#include "links/BeatDetector.h"
#include "support/SilentCapture.h"
#include "support/windows/SkinKit.h"
#include "widgets/BeatControls.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"

namespace {

// Stands in for the display window and records what the controls send it. The slider position and
// the shown tempo are kept apart, so a test can tell moving the slider from refreshing the number.
class CFakeBPMDisplay : public IBPMWnd
{
public:
    void Update() override {}
    void OnBPMOnOff() override {}
    void OnManualBeat() override {}
    void OnPressBeat() override {}
    int GetFrequency() const override { return slider; }
    void SetFrequency(int value) override { slider = value; }
    void Show(const QRect&) override {}
    QRect Geometry() const override { return {}; }
    void DrawBeat() override {}
    void RefreshLevel(double value) override { level = value; }
    void RefreshFrequency(int value) override { bpm = value; }
    // Receives the elapsed time and the beats counted in it, not a finished tempo.
    void RefreshFrequency(int periodMs, int beats) override
    {
        countedMs = periodMs;
        countedBeats = beats;
    }
    int slider = 0;
    double level = -1;
    int bpm = 0;
    int countedMs = 0;
    int countedBeats = 0;
};

class BeatControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        // Set before the device, so that a capture the detector opens from here on is a silent one
        // and the tests need no sound hardware.
        detector.SetCaptureFactory([](const QAudioDeviceInfo&, const QAudioFormat&) {
            return std::unique_ptr<IAudioCapture>(new CSilentCapture);
        });
        detector.SetAudioDevice(QAudioDeviceInfo());
        controls.CreateControls(&bar);
        // As a tool bar holds them: each control behind an action of its own.
        for (QAction** action : {&controls.actSoundLevel, &controls.actBeatViewer, &controls.actBeatFrequency,
                                 &controls.actWindow}) {
            *action = new QAction(&bar);
            bar.addAction(*action);
        }
        controls.Init();
    }

    // The settings and the detector stand before the controls, whose constructor takes both:
    // members are built in the order of declaration.
    CIniFile ini{"BeatControlsTest"};
    CBeatDetector detector;
    CBeatControls controls{ini, detector};
    QWidget bar;
    CFakeBPMDisplay display;
};

TEST_F(BeatControlsTest, ManualPeriodOfATempo)
{
    EXPECT_EQ(CBeatControls::ManualBeatPeriod(120), 500);
    // The period is 60000 / tempo in whole milliseconds, cut off: 60000 / 70 = 857.14 gives 857.
    EXPECT_EQ(CBeatControls::ManualBeatPeriod(70), 857);
    EXPECT_EQ(CBeatControls::ManualBeatPeriod(60), 1000);

    // The frequency control sets the tempo only under the manual frequency.
    ini.m_iBpmSource = CBeatControls::BPM_MANUAL_BEATS;
    // Under this source the tempo stays at 60 although the control reports 120.
    controls.OnBeatFrequencyChanged(120);
    EXPECT_EQ(ini.m_iManualBpm, 60);
    ini.m_iBpmSource = CBeatControls::BPM_MANUAL;
    controls.OnBeatFrequencyChanged(120);
    EXPECT_EQ(ini.m_iManualBpm, 120);
    EXPECT_EQ(ini.m_iBeatPeriod, 500);
}

TEST_F(BeatControlsTest, TicksGiveOneBeatPerPeriodWithTheRemainderCarried)
{
    ini.m_bBpmOn = true;
    ini.m_iBpmSource = CBeatControls::BPM_MANUAL;
    ini.m_iBeatPeriod = CBeatControls::ManualBeatPeriod(120);
    int beats = 0;
    int firstBeatTick = 0;
    for (int tick = 1; tick <= 34; ++tick) {
        if (controls.Tick(30)) {
            ++beats;
            if (!firstBeatTick)
                firstBeatTick = tick;
        }
    }
    // 510 ms at the 17th tick: the beat, 10 ms kept; 1020 ms at the 34th: the second.
    EXPECT_EQ(firstBeatTick, 17);
    EXPECT_EQ(beats, 2);
    // Two periods of 500 taken from 1020 leave 20. Starting again from zero after a beat would
    // also put the second one at tick 34, so it is this value that shows the carry.
    EXPECT_EQ(controls.beatTime, 20);

    // Off: nothing counts.
    ini.m_bBpmOn = false;
    // 1000 ms would cover two periods, but while off the time is not even added.
    EXPECT_FALSE(controls.Tick(1000));
    EXPECT_EQ(controls.beatTime, 20);
}

TEST_F(BeatControlsTest, DetectedTempoIsCountedEveryTwoSecondsOnTheDisplay)
{
    ini.m_bBpmOn = true;
    ini.m_bBpmWndShown = true;
    ini.m_iBpmSource = CBeatControls::BPM_AUTO;
    controls.display = &display;
    controls.beatCount = 4;
    // 1990 ms is short of the 2000 at which the count is passed on. The next 30 ms make 2020, the
    // time the display gets with the 4 beats; the beat count restarts at 0 and the 20 ms over are
    // kept. Tick reports no beat here, since it makes beats from a period under the manual source.
    EXPECT_FALSE(controls.Tick(1990));
    EXPECT_EQ(display.countedBeats, 0);
    EXPECT_FALSE(controls.Tick(30));
    EXPECT_EQ(display.countedMs, 2020);
    EXPECT_EQ(display.countedBeats, 4);
    EXPECT_EQ(controls.beatCount, 0);
    EXPECT_EQ(controls.beatTime, 20);
}

TEST_F(BeatControlsTest, ControlsShownBySource)
{
    const struct {
        bool on;
        int source;
        bool level, viewer, frequency, frequencyEnabled, thresholdMark;
    } rows[] = {
        {false, 0, false, false, false, false, false},
        {true, CBeatControls::BPM_AUTO, true, true, true, false, false},
        {true, CBeatControls::BPM_THRESHOLD, true, true, true, false, true},
        {true, CBeatControls::BPM_MANUAL, false, true, true, true, false},
        {true, CBeatControls::BPM_MANUAL_BEATS, false, true, true, true, false},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message: the source number, with 100 added when the beat is
        // off.
        SCOPED_TRACE(row.source + (row.on ? 0 : 100));
        ini.m_bBpmOn = row.on;
        ini.m_iBpmSource = row.source;
        controls.Update();
        EXPECT_EQ(controls.actSoundLevel->isVisible(), row.level);
        EXPECT_EQ(controls.actBeatViewer->isVisible(), row.viewer);
        EXPECT_EQ(controls.actBeatFrequency->isVisible(), row.frequency);
        EXPECT_EQ(controls.actWindow->isVisible(), row.frequency);
        // The last two columns count only while the beat is on, so the first row's values for them
        // are not compared.
        if (row.on) {
            EXPECT_EQ(controls.beatFrequency->isEnabled(), row.frequencyEnabled);
            EXPECT_EQ(controls.soundLevel->IsThresholdShown(), row.thresholdMark);
        }
    }

    // With the display shown, the tool bar keeps its controls hidden.
    ini.m_bBpmOn = false;
    // Hides what the last row left visible, so the check below shows that Update() does not bring
    // the controls back.
    controls.Update();
    ini.m_bBpmOn = true;
    ini.m_bBpmWndShown = true;
    controls.display = &display;
    ini.m_iBpmSource = CBeatControls::BPM_AUTO;
    controls.Update();
    for (QAction* action : {controls.actSoundLevel, controls.actBeatViewer, controls.actBeatFrequency})
        EXPECT_FALSE(action->isVisible());
}

TEST_F(BeatControlsTest, LevelAndManualTempoGoWhereTheyShow)
{
    ini.m_iManualBpm = 90;
    controls.RefreshSoundLevel(0.25);
    EXPECT_DOUBLE_EQ(controls.soundLevel->GetLevel(), 0.25);
    controls.UpdateManualFrequency(true);
    EXPECT_EQ(controls.beatFrequency->value(), 90);
    // 60000 / 90 = 666.67, cut to 666: the call sets the period along with the control.
    EXPECT_EQ(ini.m_iBeatPeriod, 666);

    ini.m_bBpmWndShown = true;
    controls.display = &display;
    // The level goes to one place at a time, so the tool bar's meter keeps its 0.25.
    controls.RefreshSoundLevel(0.75);
    EXPECT_DOUBLE_EQ(display.level, 0.75);
    EXPECT_DOUBLE_EQ(controls.soundLevel->GetLevel(), 0.25);
    ini.m_iManualBpm = 120;
    // The argument decides whether the slider is moved too: false refreshes the number alone, true
    // also sets the slider to 120.
    controls.UpdateManualFrequency(false);
    EXPECT_EQ(display.bpm, 120);
    EXPECT_EQ(display.slider, 0);
    controls.UpdateManualFrequency(true);
    EXPECT_EQ(display.slider, 120);
}

} // namespace
