// The live board's command bar, dimmer and speed faders and their wide slider, on the
// open board of a real show: what each press does to the show's live state, the pictures
// it shows and the signals the board hears (which it tells the phones).

#include <QPushButton>
#include <QSpinBox>

#include "frame/OBClock.h"
#include "liveboard/BPMWnd.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/ColorWnd.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/SpeedWnd.h"
#include "liveboard/WideSlider.h"
#include "support/windows/LiveBoardKit.h"
#include "support/windows/RecordingTriggerHost.h"
#include "widgets/BPMPanel.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

// Whether `button` shows picture `index` of "Icons_48x48.png".
bool Shows(const QPushButton* button, int index)
{
    // QImage compares the format as well as the pixels, so both sides are brought to ARGB32 first.
    const QImage shown = button->icon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture = pSkinManager->m_listIcons48.value(index).toImage().convertToFormat(QImage::Format_ARGB32);
    // value() gives a null pixmap for an index outside the list. Without the null check, a button
    // with no icon would match such a missing picture.
    return !picture.isNull() && shown == picture;
}

} // namespace

// Blackout and full white exclude each other: pressing one switches the other off and redraws its
// button. Only the pressed command emits its signal, so a listener must not wait for a second
// signal to learn that the other one went off.
TEST_F(LiveBoardTest, TheCommandBarKeepsBlackoutAndFullWhiteApart)
{
    Scene(0, QStringLiteral("A1"));
    CLiveWnd& w = Open();
    CLiveToolBarWnd& bar = *w.ToolBar();
    QSignalSpy blackouts(&bar, &CLiveToolBarWnd::boChanged);
    QSignalSpy whites(&bar, &CLiveToolBarWnd::whiteChanged);
    QSignalSpy pauses(&bar, &CLiveToolBarWnd::pauseChanged);

    QTest::mouseClick(bar.BeamOnButton(), Qt::LeftButton);
    EXPECT_TRUE(show.liveOpts.beamOn);
    EXPECT_TRUE(Shows(bar.BeamOnButton(), CLiveToolBarWnd::PIC_WHITE_ON));
    // White's own press has been reported by now. The spy is emptied so that the blackout press
    // alone is measured.
    whites.clear();
    QTest::mouseClick(bar.BlackOutButton(), Qt::LeftButton);
    EXPECT_TRUE(show.liveOpts.blackOut);
    EXPECT_FALSE(show.liveOpts.beamOn);
    EXPECT_TRUE(Shows(bar.BlackOutButton(), CLiveToolBarWnd::PIC_BLACKOUT_ON));
    EXPECT_TRUE(Shows(bar.BeamOnButton(), CLiveToolBarWnd::PIC_WHITE_OFF));
    EXPECT_EQ(blackouts.size(), 1);
    EXPECT_TRUE(whites.isEmpty()) << "only the pressed command is told";

    QTest::mouseClick(bar.BeamOnButton(), Qt::LeftButton);
    EXPECT_TRUE(show.liveOpts.beamOn);
    EXPECT_FALSE(show.liveOpts.blackOut);
    EXPECT_TRUE(Shows(bar.BlackOutButton(), CLiveToolBarWnd::PIC_BLACKOUT_OFF));
    // Still one: white has just switched the blackout off, but boChanged stays quiet about it.
    EXPECT_EQ(blackouts.size(), 1);
    EXPECT_EQ(whites.size(), 1);

    QTest::mouseClick(bar.PauseButton(), Qt::LeftButton);
    EXPECT_TRUE(show.paused);
    EXPECT_TRUE(Shows(bar.PauseButton(), CLiveToolBarWnd::PIC_PAUSE_ON));

    // Released, everything goes off in silence.
    blackouts.clear();
    whites.clear();
    pauses.clear();
    // White and pause are on at this point and blackout is off, so the release has both states and
    // pictures to reset, and still must not emit.
    bar.ReleaseCommands();
    EXPECT_FALSE(show.liveOpts.beamOn || show.liveOpts.blackOut || show.paused);
    EXPECT_TRUE(Shows(bar.BeamOnButton(), CLiveToolBarWnd::PIC_WHITE_OFF));
    EXPECT_TRUE(Shows(bar.PauseButton(), CLiveToolBarWnd::PIC_PAUSE_OFF));
    EXPECT_TRUE(blackouts.isEmpty() && whites.isEmpty() && pauses.isEmpty());
}

TEST_F(LiveBoardTest, NextMonitorAndAltPressesOfTheCommandBar)
{
    Scene(0, QStringLiteral("A1"));
    Scene(0, QStringLiteral("A2"));
    CLiveWnd& w = Open();
    CLiveToolBarWnd& bar = *w.ToolBar();
    // Next needs a scene to go on from, so the first one of the area is started before the button
    // is pressed.
    w.AreaPanels().first()->StartPlayingScene(0);
    QSignalSpy nexts(&bar, &CLiveToolBarWnd::nextChanged);
    QTest::mouseClick(bar.NextButton(), Qt::LeftButton);
    // The new scene is checked after a Tick(), as the press alone is not relied on to have started
    // it.
    Tick();
    EXPECT_TRUE(show.IsPlaying(show.areas[0][1])) << "the next live scene of the current area";
    ASSERT_EQ(nexts.size(), 1);
    EXPECT_TRUE(nexts.first().first().toBool());

    QSignalSpy monitors(&bar, &CLiveToolBarWnd::dmxLevels);
    QTest::mouseClick(bar.DmxLevelsButton(), Qt::LeftButton);
    EXPECT_TRUE(host.dmxLevelsShown);
    EXPECT_TRUE(Shows(bar.DmxLevelsButton(), CLiveToolBarWnd::PIC_DMX_ON));
    QTest::mouseClick(bar.DmxLevelsButton(), Qt::LeftButton);
    EXPECT_FALSE(host.dmxLevelsShown);
    EXPECT_TRUE(Shows(bar.DmxLevelsButton(), CLiveToolBarWnd::PIC_DMX_OFF));
    // Each of the two presses is reported, the one that hides the levels as well as the one that
    // shows them.
    EXPECT_EQ(monitors.size(), 2);

    // With Alt held a command's press learns its binding and changes nothing.
    CRecordingTriggerHost learning;
    learning.learn = true;
    learning.NameTrigger(settings.m_trigLive[COrbenaIniFile::LIVE_BLACKOUT], "blackout");
    learning.NameTrigger(settings.m_trigLive[COrbenaIniFile::LIVE_NEXT], "next");
    QTest::mouseClick(bar.BlackOutButton(), Qt::LeftButton, Qt::AltModifier);
    QTest::mouseClick(bar.NextButton(), Qt::LeftButton, Qt::AltModifier);
    EXPECT_FALSE(show.liveOpts.blackOut);
    // The count is still the one from the plain press above, so the Alt press did not go on to the
    // next scene.
    EXPECT_EQ(nexts.size(), 1);
    EXPECT_EQ(learning.Take(), (QStringList{"learn blackout", "learn next"}));
}

// g_bCursorArea remembers which of the two faders changed last: true after the dimmer, false after
// the speed. Silent changes and the default buttons set it too, so each step below checks it
// again.
TEST_F(LiveBoardTest, TheDimmerAndSpeedStepWithinTheirRangeAndMarkTheLastChanged)
{
    Scene(0, QStringLiteral("A1"));
    CLiveWnd& w = Open();
    CDimmerWnd& dimmer = *w.DimmerTool();
    CSpeedWnd& speed = *w.SpeedTool();
    QSignalSpy dimmers(&dimmer, &CDimmerWnd::dimmerChanged);
    // False as the second argument keeps the signal back, but the value and g_bCursorArea still
    // change.
    dimmer.SetDimmer(95, false);
    EXPECT_TRUE(g_bCursorArea);
    EXPECT_TRUE(dimmers.isEmpty());
    // 95 + 10 would be 105. The value stops at 100, and the signal carries the limited value, not
    // the requested one.
    dimmer.IncreaseDimmer(10);
    EXPECT_EQ(show.liveOpts.dimmer, 100);
    EXPECT_EQ(dimmer.GetSlider()->GetValue(), 100);
    ASSERT_EQ(dimmers.size(), 1);
    EXPECT_EQ(dimmers.first().first().toInt(), 100);

    speed.SetSpeed(5, false);
    EXPECT_FALSE(g_bCursorArea);
    // 5 - 10 would be -5, and the value stops at 0.
    speed.DecreaseSpeed(10);
    EXPECT_EQ(show.liveOpts.speed, 0);
    // The default button sets 50, for the speed here and for the dimmer below.
    QTest::mouseClick(speed.DefaultButton(), Qt::LeftButton);
    EXPECT_EQ(show.liveOpts.speed, 50);
    EXPECT_FALSE(g_bCursorArea);
    QTest::mouseClick(dimmer.DefaultButton(), Qt::LeftButton);
    EXPECT_EQ(show.liveOpts.dimmer, 50);
    EXPECT_TRUE(g_bCursorArea);

    // An Alt press on the fader edits its binding.
    CRecordingTriggerHost editing;
    // A plain press at this point would move the fader. With Alt the speed keeps its 50 and only
    // the trigger editor is asked for.
    QTest::mousePress(speed.GetSlider(), Qt::LeftButton, Qt::AltModifier, QPoint(30, 60));
    EXPECT_EQ(editing.edits, 1);
    EXPECT_EQ(show.liveOpts.speed, 50);
}

TEST_F(LiveBoardTest, TheWheelPlaysTheLiveColourOnlyWhileTheBoardIsShown)
{
    CFixture* rgb = kit.AddFixture(kit.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 0, 10);
    Scene(0, QStringLiteral("unused"), false);
    CScene* scene = show.AddScene(0, 1, QStringLiteral("A1"));
    // The step holds red, green and blue at 255, so the 200, 100 and 50 read from the output later
    // can come only from the live colour lying over the scene.
    AddTestStep(scene, 0, 100000, {{rgb, {255, 255, 255}}});
    scene->live = true;
    CLiveWnd& w = Open();
    // A start releases the live colour: the scene plays first.
    w.AreaPanels().first()->StartPlayingScene(1);
    Tick();
    CColorWnd& tool = *w.ColorTool();
    CColorCircleCtrl* wheel = tool.ColorCtrl()->GetColorWheel();
    QSignalSpy colours(&tool, &CColorWnd::colorChanged);
    // Joins the arguments of the newest signal into one string, with bools written as words. It
    // needs at least one recorded signal, which is why the spy is asserted not empty before its
    // first use.
    const auto last = [&] {
        QStringList args;
        for (const QVariant& v : colours.last())
            args << (v.type() == QVariant::Bool ? v.toString() : QString::number(v.toInt()));
        return args.join(',');
    };

    show.mainWndFlags.liveBoard = false;
    // With the liveBoard flag off, a change of the wheel neither turns the live colour on nor
    // emits anything.
    wheel->SetOBColor(COBColor(10, 20, 30, 0), false);
    EXPECT_FALSE(show.liveOpts.liveColor);
    EXPECT_TRUE(colours.isEmpty());

    show.mainWndFlags.liveBoard = true;
    wheel->SetOBColor(COBColor(200, 100, 50, 0), false);
    EXPECT_TRUE(show.liveOpts.liveColor);
    EXPECT_TRUE(tool.ColorCtrl()->GetState());
    ASSERT_FALSE(colours.isEmpty());
    // The first four fields are the colour, and the last says whether the live colour is on.
    EXPECT_EQ(last(), QStringLiteral("200,100,50,0,false,true"));
    Tick();
    // WriteDmxLevels() fills the output that is read next. The fixture is patched at 10, so its
    // red, green and blue are channels 10, 11 and 12.
    show.WriteDmxLevels();
    EXPECT_EQ(show.outDmxLevels[0][10], 200);
    EXPECT_EQ(show.outDmxLevels[0][11], 100);
    EXPECT_EQ(show.outDmxLevels[0][12], 50);

    // The wheel's button: off, then on again with the wheel's colour.
    QTest::mouseClick(wheel->GetButton(), Qt::LeftButton);
    EXPECT_FALSE(show.liveOpts.liveColor);
    // Switched off, the tool reports a zero colour, yet the wheel keeps its own: the next press
    // brings 200, 100, 50 back without setting it again.
    EXPECT_EQ(last(), QStringLiteral("0,0,0,0,false,false"));
    colours.clear();
    // A release with the live colour already off must stay silent, or listeners would hear of a
    // change that did not happen.
    tool.ReleaseColor();
    EXPECT_TRUE(colours.isEmpty()) << "nothing to release";
    QTest::mouseClick(wheel->GetButton(), Qt::LeftButton);
    EXPECT_TRUE(show.liveOpts.liveColor);
    EXPECT_EQ(last(), QStringLiteral("200,100,50,0,false,true"));
    // With the live colour on, the same call does report, and it leaves the tool's state off as
    // well.
    tool.ReleaseColor();
    EXPECT_FALSE(show.liveOpts.liveColor);
    EXPECT_FALSE(tool.ColorCtrl()->GetState());
    EXPECT_EQ(last(), QStringLiteral("0,0,0,0,false,false"));
}

TEST_F(LiveBoardTest, TheBpmToolTapsTheTempoAndAsksTheMainWindow)
{
    // Time moves only through AdvanceMs(), so the taps are exactly as far apart as the loop says,
    // however slowly the test runs.
    CVirtualClock clock{1000};
    CScopedOBClock scopedClock{&clock};
    settings.m_iBpmLow = 0;
    settings.m_iBpmHigh = 200;
    // It starts at 60 so that the tapped 120 is a visible change, and 120 lies between the 0 and
    // 200 set above.
    settings.m_iManualBpm = 60;
    settings.m_iBpmSource = CBPMPanel::SOURCE_MANUAL;
    Scene(0, QStringLiteral("A1"));
    CLiveWnd& w = Open();
    CBPMPanel& bpm = *w.BpmTool()->Panel();
    ASSERT_EQ(w.BPMTool(), static_cast<IBPMWnd*>(w.BpmTool())) << "the main window's beat controls reach it";
    // Opening the board may have recorded refreshes. They are dropped so that the list holds only
    // what the taps cause.
    host.tempoRefreshes.clear();

    // Four taps 500 ms apart: 120 BPM, the button counting down and back.
    QStringList labels;
    for (int tap = 0; tap < 4; ++tap) {
        // The first tap to the fourth takes 3 * 500 = 1500 ms, and 60000 / 500 gives 120 beats a
        // minute.
        clock.AdvanceMs(500);
        QTest::mouseClick(bpm.TapButton(), Qt::LeftButton);
        labels << bpm.TapButton()->text();
    }
    EXPECT_EQ(labels, (QStringList{"Beat X3", "Beat X2", "Beat X1", "Beat X4"}));
    EXPECT_EQ(settings.m_iManualBpm, 120);
    // One refresh for four taps: the tempo is set once, when the count is complete, and the button
    // then returns to X4.
    EXPECT_EQ(host.tempoRefreshes, QStringList{"UpdateManualBPMFrequency 1"});
    // Four at one instant leave the tempo alone.
    for (int tap = 0; tap < 4; ++tap)
        QTest::mouseClick(bpm.TapButton(), Qt::LeftButton);
    // The clock stood still for these taps, so there is no time between them to work a tempo from,
    // and the 120 has to survive.
    EXPECT_EQ(settings.m_iManualBpm, 120);

    // One beat now: the main window's, and manual beats from then on.
    QTest::mouseClick(bpm.BeatButton(), Qt::LeftButton);
    EXPECT_EQ(host.beats, 1);
    EXPECT_EQ(settings.m_iBpmSource, int(CBPMPanel::SOURCE_MANUAL_BEATS));

    // The switch waits for beat input; with Alt a press learns its record.
    host.beatInput = false;
    // Without beat input the press is ignored and the setting stays off. The same press works once
    // the host reports input.
    QTest::mouseClick(bpm.OnOffButton(), Qt::LeftButton);
    EXPECT_FALSE(settings.m_bBpmOn);
    host.beatInput = true;
    QTest::mouseClick(bpm.OnOffButton(), Qt::LeftButton);
    EXPECT_TRUE(settings.m_bBpmOn);
    CRecordingTriggerHost learning;
    learning.learn = true;
    learning.NameTrigger(settings.m_bpmTriggers[CBPMPanel::TRIGGER_BEAT], "beat");
    QTest::mouseClick(bpm.BeatButton(), Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(learning.Take(), QStringList{"learn beat"});
    // Still the single beat from before, so the Alt press learnt the record without sounding a
    // beat.
    EXPECT_EQ(host.beats, 1);
}

// The slider is tested alone, without a board. A press sets value, knob and spin box together and
// reports once; a value set by code reports only if it asks to and the value really changes.
TEST(WideSlider, ThePointMapsToTheValueAndTheSpinBoxReportsOnlyChanges)
{
    CWideSlider slider(nullptr);
    slider.SetRange(0, 100);
    // The value runs against y: the top of the track is the maximum and the bottom the minimum.
    slider.resize(60, 201);   // H = 200: the track from 50 to 180
    QSignalSpy moves(&slider, &CWideSlider::sliderMoved);
    struct SPoint {
        int y, value, knob;
    } points[] = {{10, 100, 50}, {50, 100, 50}, {180, 0, 180}, {199, 0, 180}, {115, 49, 115}};
    for (const SPoint& p : points) {
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(30, p.y));
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(30, p.y));
        EXPECT_EQ(slider.GetValue(), p.value) << p.y;
        EXPECT_EQ(slider.KnobPos(), p.knob) << p.y;
        EXPECT_EQ(slider.SpinBox()->value(), p.value) << p.y;
    }
    // The first two presses give the same value, and so do the next two, yet each is reported.
    // Filling in the spin box must not send its change back as another report.
    EXPECT_EQ(moves.size(), 5) << "one report per press, none from the spin box it set";

    moves.clear();
    slider.SetValue(30, false);
    EXPECT_TRUE(moves.isEmpty());
    // 30 * 131 / 100 is 39 in whole numbers, so the knob stands at 141.
    EXPECT_EQ(slider.KnobPos(), 180 - 30 * 131 / 100);
    slider.SetValue(30, true);
    EXPECT_TRUE(moves.isEmpty()) << "the value it already shows";
    // 130 is limited to 100 before it is compared and sent. It differs from 30, so it is reported
    // once.
    slider.SetValue(130, true);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.first().first().toInt(), 100);

    QSignalSpy edits(&slider, &CWideSlider::editTrigger);
    moves.clear();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::AltModifier, QPoint(30, 170));
    // The button is still down from the Alt press, so this move would be a drag if the press had
    // started one.
    QTest::mouseMove(&slider, QPoint(30, 60));
    EXPECT_EQ(edits.size(), 1);
    EXPECT_TRUE(moves.isEmpty()) << "an Alt press does not drag";
    EXPECT_EQ(slider.GetValue(), 100);

    // With minimum and maximum equal there is no span to divide by. The knob rests at the bottom
    // of the track.
    slider.SetRange(40, 40);
    EXPECT_EQ(slider.KnobPos(), 180);
}

} // namespace orbena
