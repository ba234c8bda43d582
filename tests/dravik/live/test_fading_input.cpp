// The crossfade's bindings: play, stop and the crossfader on keys, MIDI, serial text, DMX
// input and stand-alone buttons, each as its kind's rules say.

#include <QToolButton>

#include <gtest/gtest.h>

#include "support/windows/FadingKit.h"
#include "widgets/HWideSlider.h"

namespace {

// Feeds a crossfade window with keys, MIDI, serial text, DMX levels and stand-alone buttons and
// checks how play, stop and the crossfader answer. SetUp leaves a playing in the fade-out list and
// b idle in the fade-in list, both with no delay and 4000 ms, so a start has something to fade. A
// test first writes a binding into the host's ini, then sends events through wnd->Trigger, and
// reads the result from the window's state, the crossfader and the scenes' elapsed times. Play
// starts an idle crossfade and pauses or resumes a running one, which is why the order of events
// within a test matters.
class FadingInputTest : public FadingWindowTest
{
protected:
    void SetUp() override
    {
        FadingWindowTest::SetUp();
        a = AddScene("A", true);
        b = AddScene("B", false);
        ListOut(a, 0, 4000);
        ListIn(b, 0, 4000);
        Rebuild();
    }
    void Key(int key, bool release = false)
    {
        wnd->Trigger(SInputEvent::Key(key, QString(), release));
    }
    void Midi(eMidiCmdType kind, int number, int value)
    {
        wnd->Trigger(SInputEvent::Midi(kind, 1, number, value));
    }
    void Serial(const QString& text)
    {
        wnd->Trigger(SInputEvent::Serial(text));
    }
    // The event carries no level, so the level has to stand in show.dmxInLevels before Trigger is
    // called. The address is used as a plain index and is the same number BindDmx stores.
    void Dmx(int address, unsigned char level)
    {
        show.dmxInLevels.Data()[0][address] = level;
        wnd->Trigger(SInputEvent::Dmx(0));
    }
    void StandAlone(unsigned char button, bool release)
    {
        wnd->Trigger(SInputEvent::Sa(button, 0, 0, !release, release));
    }
    // The shortcut text is the same for any key and the key events carry an empty text, so nKey is
    // what tells two bindings apart.
    static void BindKey(COBTrigger& t, int key)
    {
        t.nKey = key;
        t.strShortCut = QStringLiteral("K");
    }
    // Channel 1 is the one Midi() sends on. The value limits keep their defaults; a test that
    // needs a threshold sets ucMin afterwards.
    static void BindMidi(COBTrigger& t, eMidiCmdType kind, int number)
    {
        t.midiTrigger.eType = kind;
        t.midiTrigger.ucChannel = 1;
        t.midiTrigger.ucValue = static_cast<unsigned char>(number);
    }
    // In mode 1 the channel works as a switch at level 128: the tests use 50 as off and 200 as on.
    static void BindDmx(COBTrigger& t, int address)
    {
        t.dmxTrigger.nMode = 1;
        t.dmxTrigger.nDmxChannel = address;
        t.dmxTrigger.ucLevel = 128;
    }
    CDravikIniFile& ini = host.ini;
    CScene* a = nullptr;
    CScene* b = nullptr;
};

TEST_F(FadingInputTest, Keys)
{
    BindKey(ini.m_trigFadePlay, Qt::Key_P);
    BindKey(ini.m_trigFadeStop, Qt::Key_S);
    Key(Qt::Key_P, true);
    EXPECT_FALSE(wnd->IsFading()) << "a release does nothing";
    Key(Qt::Key_P);
    ASSERT_TRUE(wnd->IsFading());
    Key(Qt::Key_P);
    EXPECT_TRUE(wnd->IsPaused());
    EXPECT_TRUE(wnd->PauseButton()->isChecked());
    Key(Qt::Key_P);
    EXPECT_FALSE(wnd->IsPaused() || wnd->PauseButton()->isChecked());
    Key(Qt::Key_S);
    EXPECT_FALSE(wnd->IsFading());
}

TEST_F(FadingInputTest, AKeyTogglesTheCrossfaderBetweenItsValueAndNothing)
{
    BindKey(ini.m_trigFadeCursor, Qt::Key_C);
    // 60 % of the 4000 ms fade-out puts a at 2400 ms.
    ini.m_trigFadeCursor.nSliderValue = 60;
    Key(Qt::Key_C);
    ASSERT_TRUE(wnd->IsFading());
    EXPECT_EQ(wnd->Crossfader()->GetValue(), 60);
    EXPECT_EQ(a->fadeOutElapsed, 2400);
    EXPECT_FALSE(a->pause) << "released, it runs on";
    Key(Qt::Key_C);
    EXPECT_EQ(wnd->Crossfader()->GetValue(), 0);
    EXPECT_EQ(a->fadeOutElapsed, 0);
}

TEST_F(FadingInputTest, MidiNoteOnPlay)
{
    BindMidi(ini.m_trigFadePlay, MIDI_CMD_NOTE, 40);
    Midi(MIDI_CMD_NOTE, 40, 0);
    EXPECT_FALSE(wnd->IsFading());
    Midi(MIDI_CMD_NOTE, 41, 1);
    EXPECT_FALSE(wnd->IsFading()) << "another note";
    Midi(MIDI_CMD_NOTE, 40, 1);
    ASSERT_TRUE(wnd->IsFading());
    // A note of value 0 leaves a running crossfade alone, so letting go of a pad does not pause
    // it; the next value above 0 does.
    Midi(MIDI_CMD_NOTE, 40, 0);
    EXPECT_FALSE(wnd->IsPaused());
    Midi(MIDI_CMD_NOTE, 40, 1);
    EXPECT_TRUE(wnd->IsPaused());
    Midi(MIDI_CMD_NOTE, 40, 1);
    EXPECT_FALSE(wnd->IsPaused());
}

TEST_F(FadingInputTest, ControlChangeOnPlayAndStop)
{
    BindMidi(ini.m_trigFadePlay, MIDI_CMD_CONTROL, 7);
    // With the lower limit at 64, 10 counts as off and 100 or 110 as on. Unlike a note, a
    // controller sets a state: a second on value does not toggle.
    ini.m_trigFadePlay.midiTrigger.ucMin = 64;
    Midi(MIDI_CMD_CONTROL, 7, 10);
    EXPECT_FALSE(wnd->IsFading()) << "off while idle";
    Midi(MIDI_CMD_CONTROL, 7, 100);
    ASSERT_TRUE(wnd->IsFading());
    Midi(MIDI_CMD_CONTROL, 7, 110);
    EXPECT_FALSE(wnd->IsPaused()) << "on while running";
    Midi(MIDI_CMD_CONTROL, 7, 10);
    EXPECT_TRUE(wnd->IsPaused());
    Midi(MIDI_CMD_CONTROL, 7, 100);
    EXPECT_FALSE(wnd->IsPaused());

    BindMidi(ini.m_trigFadeStop, MIDI_CMD_CONTROL, 8);
    Midi(MIDI_CMD_CONTROL, 8, 50);
    EXPECT_TRUE(wnd->IsFading()) << "stop takes only the ends of its range";
    Midi(MIDI_CMD_CONTROL, 8, 127);
    EXPECT_FALSE(wnd->IsFading());
}

TEST_F(FadingInputTest, AControllerOnTheCrossfaderPausesAndLeads)
{
    BindMidi(ini.m_trigFadeCursor, MIDI_CMD_CONTROL, 9);
    // Idle: it starts at the controller's point and runs on.
    Midi(MIDI_CMD_CONTROL, 9, 127 / 4);
    ASSERT_TRUE(wnd->IsFading());
    EXPECT_FALSE(wnd->IsPaused());
    EXPECT_FALSE(a->pause);
    const int started = a->fadeOutElapsed;
    // Whole-number division at each step: 127 / 4 is 31, 31 * 100 / 127 is 24, and 24 % of 4000 ms
    // is 960 ms.
    EXPECT_EQ(started, 4000 * (31 * 100 / 127) / 100);
    // Running: the first message pauses it; from then on it follows the controller.
    Midi(MIDI_CMD_CONTROL, 9, 127 / 2);
    EXPECT_TRUE(wnd->IsPaused());
    EXPECT_TRUE(wnd->PauseButton()->isChecked());
    EXPECT_EQ(wnd->Crossfader()->GetValue(), 49);
    Tick(4);
    // 127 / 2 is 63, which gives 63 * 100 / 127 = 49 and so 1960 ms. Four ticks add nothing to it
    // because the crossfade is paused.
    EXPECT_EQ(a->fadeOutElapsed, 1960);
    Midi(MIDI_CMD_CONTROL, 9, 127 / 4);
    EXPECT_EQ(a->fadeOutElapsed, started);
    EXPECT_TRUE(wnd->IsPaused());
}

TEST_F(FadingInputTest, SerialText)
{
    ini.m_trigFadePlay.strRS232Trigger = QStringLiteral("GO");
    ini.m_trigFadeStop.strRS232Trigger = QStringLiteral("END");
    // Sent while idle, the stop text must leave the window able to start on the GO that follows.
    Serial(QStringLiteral("END"));
    Serial(QStringLiteral("GO"));
    ASSERT_TRUE(wnd->IsFading());
    Serial(QStringLiteral("GO"));
    EXPECT_TRUE(wnd->IsPaused());
    Serial(QStringLiteral("END"));
    EXPECT_FALSE(wnd->IsFading());
}

TEST_F(FadingInputTest, DmxInput)
{
    BindDmx(ini.m_trigFadePlay, 10);
    Dmx(10, 50);
    EXPECT_FALSE(wnd->IsFading()) << "below the level while idle";
    Dmx(10, 200);
    ASSERT_TRUE(wnd->IsFading());
    Dmx(10, 20);
    EXPECT_TRUE(wnd->IsPaused()) << "off pauses a running crossfade";
    // A second low level must not toggle the pause; it takes a level of 128 or more to resume.
    Dmx(10, 30);
    EXPECT_TRUE(wnd->IsPaused());
    Dmx(10, 250);
    EXPECT_FALSE(wnd->IsPaused()) << "on resumes it";

    // These ticks move the fade-out off 0. A fade-out that has not advanced yet is not ended by a
    // crossfader above 99, so a would still play at the end of this test.
    Tick(4);
    BindDmx(ini.m_trigFadeCursor, 11);
    // Has to follow BindDmx, which sets mode 1. In mode 2 the level itself sets the crossfader,
    // with 255 as its far end.
    ini.m_trigFadeCursor.dmxTrigger.nMode = 2;
    Dmx(11, 255);
    Tick();
    EXPECT_FALSE(Plays(a)) << "the crossfader at its end finishes the fade-out";
}

TEST_F(FadingInputTest, StandAloneButtons)
{
    ini.m_trigFadePlay.ucSaButton = 3;
    ini.m_trigFadeStop.ucSaButton = 4;
    StandAlone(3, true);
    EXPECT_FALSE(wnd->IsFading()) << "a release does nothing";
    StandAlone(3, false);
    ASSERT_TRUE(wnd->IsFading());
    StandAlone(3, false);
    EXPECT_TRUE(wnd->IsPaused());
    // The release of the stop button comes first to show that only its press stops the crossfade.
    StandAlone(4, true);
    EXPECT_TRUE(wnd->IsFading());
    StandAlone(4, false);
    EXPECT_FALSE(wnd->IsFading());
}

} // namespace
