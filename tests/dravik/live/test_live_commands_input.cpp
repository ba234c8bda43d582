// The live commands' bindings: keys, MIDI, serial text, DMX input and stand-alone buttons
// driving blackout, full white, pause, next and the masters, each as its kind's rules say.

#include <QPushButton>

#include <gtest/gtest.h>

#include "live/LiveButtonsWnd.h"
#include "live/CustomChannelWnd.h"
#include "live/LiveCommandsWnd.h"
#include "live/SpeedWnd.h"
#include "support/windows/LiveCommandsKit.h"
#include "widgets/VWideSlider.h"

namespace {

// Feeds input events of five kinds into the live commands window and checks what they do to the
// show and to the sliders. Each test writes a binding into the settings or into a custom channel,
// then sends events through Trigger, which finds the bindings that match. The outcome depends on
// the kind: keys and notes toggle or follow the press, controllers and DMX levels compare with a
// range or scale a slider, and serial text has no release. State carries over from step to step
// within a test, so the order of the steps matters.
class LiveCommandsInputTest : public LiveCommandsWindowTest
{
protected:
    void Key(int key, bool release = false)
    {
        wnd->Trigger(SInputEvent::Key(key, QString(), release));
    }
    void Midi(eMidiCmdType kind, int channel, int number, int value)
    {
        wnd->Trigger(SInputEvent::Midi(kind, channel, number, value));
    }
    void Serial(const QString& text)
    {
        wnd->Trigger(SInputEvent::Serial(text));
    }
    void Dmx(int universe, int address, unsigned char level)
    {
        // The event names just the universe, so the level must be in the show's input table before
        // it is sent. The address is the same zero-based index that the binding keeps in
        // nDmxChannel.
        show.dmxInLevels.Data()[universe][address] = level;
        wnd->Trigger(SInputEvent::Dmx(universe));
    }
    void StandAlone(unsigned char button, bool held, bool release)
    {
        wnd->Trigger(SInputEvent::Sa(button, 0, 0, held, release));
    }
    static void BindKey(COBTrigger& t, int key, bool autoRelease = false)
    {
        t.nKey = key;
        // The same text whichever key is bound, so nKey is what tells these bindings apart.
        t.strShortCut = QStringLiteral("K");
        t.bAutoRelease = autoRelease;
    }
    static void BindMidi(COBTrigger& t, eMidiCmdType kind, int number)
    {
        t.midiTrigger.eType = kind;
        // Bindings made here listen on channel 1. The range and the auto-release flag keep what
        // they had, so a test that needs them sets them itself.
        t.midiTrigger.ucChannel = 1;
        t.midiTrigger.ucValue = static_cast<unsigned char>(number);
    }
    // A reference, so a binding changed here is changed in the host's own settings and applies to
    // the next event.
    CDravikIniFile& ini = host.ini;
};

TEST_F(LiveCommandsInputTest, Keys)
{
    // With auto-release the command lasts as long as the key is held: on at the press, off at the
    // release.
    BindKey(ini.m_trigCmdBlackout, Qt::Key_B, true);
    Key(Qt::Key_B);
    EXPECT_TRUE(show.blackout);
    EXPECT_TRUE(Shows48(LiveButton(CLiveButtonsWnd::BLACKOUT), CLiveButtonsWnd::PIC_BLACKOUT_ON));
    Key(Qt::Key_B, true);
    EXPECT_FALSE(show.blackout);

    // Without auto-release each press toggles and releases do nothing; one key may drive two.
    BindKey(ini.m_trigCmdBlackout, Qt::Key_P);
    BindKey(ini.m_trigCmdPause, Qt::Key_P);
    Key(Qt::Key_P);
    Key(Qt::Key_P, true);
    EXPECT_TRUE(show.blackout);
    EXPECT_TRUE(show.pause);
    Key(Qt::Key_P);
    EXPECT_FALSE(show.blackout || show.pause);

    BindKey(ini.m_trigCmdSpeed, Qt::Key_S);
    // The key switches the speed between this value and the minimum, so the second press gives 0
    // and not the speed from before the first.
    ini.m_trigCmdSpeed.nSliderValue = 100;
    Key(Qt::Key_S);
    EXPECT_EQ(show.speed, 100);
    Key(Qt::Key_S);
    EXPECT_EQ(show.speed, 0);
    // A key bound to nothing does nothing.
    host.Take();
    Key(Qt::Key_X);
    EXPECT_TRUE(host.Take().isEmpty());
}

TEST_F(LiveCommandsInputTest, MidiNotesAndControllers)
{
    BindMidi(ini.m_trigCmdPause, MIDI_CMD_NOTE, 40);
    // Value 0 is the note's release. Without auto-release it is ignored and the values 1, 0, 1, 0
    // give on, on, off, off; with it, 1 turns pause on and 0 turns it off.
    const struct {
        bool controllerAutoRelease;
        QList<int> values;
        QList<bool> pause;
    } notes[] = {{false, {1, 0, 1, 0}, {true, true, false, false}}, {true, {1, 0}, {true, false}}};
    for (const auto& n : notes) {
        ini.m_trigCmdPause.midiTrigger.bNoteAutoRelease = n.controllerAutoRelease;
        for (int i = 0; i < n.values.size(); i++) {
            Midi(MIDI_CMD_NOTE, 1, 40, n.values[i]);
            EXPECT_EQ(show.pause, n.pause[i]) << n.controllerAutoRelease << " " << i;
        }
        // Puts pause back to off, so that the next row starts from a known state even if this one
        // failed.
        wnd->SetPause(false);
    }
    // Another channel or number is another binding.
    Midi(MIDI_CMD_NOTE, 2, 40, 1);
    Midi(MIDI_CMD_NOTE, 1, 41, 1);
    EXPECT_FALSE(show.pause);

    BindMidi(ini.m_trigCmdBlackout, MIDI_CMD_CONTROL, 7);
    ini.m_trigCmdBlackout.midiTrigger.ucMin = 64;
    ini.m_trigCmdBlackout.midiTrigger.ucMax = 127;
    host.Take();
    // Inside 64..127 means on and outside means off, with no toggling. Feedback goes out on a
    // change alone: 127 after 64 stays inside the range and sends nothing, while 63 leaves it and
    // does.
    const struct {
        int value;
        bool blackout;
        bool feedback;
    } controls[] = {{64, true, true}, {127, true, false}, {63, false, true}, {0, false, false}};
    for (const auto& c : controls) {
        Midi(MIDI_CMD_CONTROL, 1, 7, c.value);
        EXPECT_EQ(show.blackout, c.blackout) << c.value;
        // Take empties the host's record as well, so feedback from one step cannot count for the
        // next.
        EXPECT_EQ(host.Take().contains(QStringLiteral("out blackout %1").arg(c.blackout)), c.feedback) << c.value;
    }

    AddScene("A", true);
    AddScene("B", false);
    BindMidi(ini.m_trigCmdNext, MIDI_CMD_NOTE, 50);
    // The release value 0 does not move on, so A is still playing; the 1 after it is what brings
    // B.
    Midi(MIDI_CMD_NOTE, 1, 50, 0);
    EXPECT_EQ(PlayingNames(), QStringList({"A"}));
    Midi(MIDI_CMD_NOTE, 1, 50, 1);
    page->Stop();
    EXPECT_EQ(PlayingNames(), QStringList({"B"}));

    BindMidi(ini.m_trigCmdSpeed, MIDI_CMD_CONTROL, 9);
    // The controller's 0..127 is scaled to the slider's percentage, so 127 gives 100.
    Midi(MIDI_CMD_CONTROL, 1, 9, 127);
    EXPECT_EQ(show.speed, 100);
    EXPECT_EQ(wnd->GetSpeedWnd()->GetSlider()->GetValue(), 100);
}

TEST_F(LiveCommandsInputTest, SerialDmxAndStandAlone)
{
    ini.m_trigCmdBlackout.strRS232Trigger = QStringLiteral("BO");
    // Text brings no release event, so even with auto-release set the same text has to come twice
    // to turn blackout on and off.
    ini.m_trigCmdBlackout.bAutoRelease = true;
    Serial("BO");
    EXPECT_TRUE(show.blackout);
    Serial("BO");
    EXPECT_FALSE(show.blackout);
    Serial(QString());
    EXPECT_FALSE(show.blackout);

    ini.m_trigCmdPause.dmxTrigger.nMode = 1;
    ini.m_trigCmdPause.dmxTrigger.nUniverse = 0;
    ini.m_trigCmdPause.dmxTrigger.nDmxChannel = 5;
    // In this mode the level is a threshold: 200 reaches 128 and turns pause on, 10 is below it
    // and turns pause off.
    ini.m_trigCmdPause.dmxTrigger.ucLevel = 128;
    Dmx(0, 5, 200);
    EXPECT_TRUE(show.pause);
    Dmx(0, 5, 10);
    EXPECT_FALSE(show.pause);

    ini.m_trigCmdFullWhite.ucSaButton = 3;
    ini.m_trigCmdFullWhite.bAutoRelease = true;
    StandAlone(3, true, false);
    EXPECT_TRUE(show.beamOn);
    StandAlone(3, false, true);
    EXPECT_FALSE(show.beamOn);
    // The same press and release as before, but now the release is ignored and full white stays
    // on.
    ini.m_trigCmdFullWhite.bAutoRelease = false;
    StandAlone(3, true, false);
    StandAlone(3, false, true);
    EXPECT_TRUE(show.beamOn);
    StandAlone(4, true, false);
    EXPECT_TRUE(show.beamOn);
}

TEST_F(LiveCommandsInputTest, CustomChannels)
{
    AddCustomChannel(show, CC_DMX, QStringLiteral("Plain"), {{0, {3}}});
    AddCustomChannel(show, CC_MASTER, QStringLiteral("Master"), {{0, {4}}});
    // The channels were added to the show directly, so the panels asked for next exist only after
    // this.
    wnd->UpdateShow();
    CVWideSlider* plain = wnd->CustomPanels().at(0)->GetSlider();
    CVWideSlider* master = wnd->CustomPanels().at(1)->GetSlider();
    // References into the show's channels: the bindings are edited in place and stay valid as long
    // as those channels do.
    COBTrigger& plainBinding = show.customChannels.at(0)->trigger;
    COBTrigger& masterBinding = show.customChannels.at(1)->trigger;

    // Its key toggles the slider between the binding's value and the minimum.
    BindKey(plainBinding, Qt::Key_C);
    plainBinding.nSliderValue = 200;
    Key(Qt::Key_C);
    EXPECT_EQ(show.liveLevels[0][3], 200);
    Key(Qt::Key_C);
    EXPECT_EQ(plain->GetValue(), 0);
    Key(Qt::Key_C, true);
    EXPECT_EQ(plain->GetValue(), 0);

    // A controller: the whole DMX range for a plain 0..255 channel, the percentage else.
    BindMidi(plainBinding, MIDI_CMD_CONTROL, 20);
    BindMidi(masterBinding, MIDI_CMD_CONTROL, 21);
    const struct {
        int number;
        int value;
        CVWideSlider* slider;
        // The same controller value 127 becomes 255 on the plain channel and 100 on the master.
        int expected;
    } controls[] = {{20, 127, plain, 255}, {20, 0, plain, 0}, {21, 127, master, 100}, {21, 0, master, 0}};
    for (const auto& c : controls) {
        Midi(MIDI_CMD_CONTROL, 1, c.number, c.value);
        EXPECT_EQ(c.slider->GetValue(), c.expected) << c.number << " " << c.value;
    }
    EXPECT_EQ(show.customChannels.at(1)->value, 0);
    // A plain channel of another range takes the percentage too.
    show.customChannels.at(0)->maximum = 100;
    // The range was changed on the channel itself, so its panel must be updated before the
    // controller moves the slider.
    wnd->CustomPanels().at(0)->Update(show.customChannels.at(0));
    Midi(MIDI_CMD_CONTROL, 1, 20, 127);
    EXPECT_EQ(plain->GetValue(), 100);

    // DMX input moves it by its level.
    masterBinding.dmxTrigger.nMode = 2;
    masterBinding.dmxTrigger.nUniverse = 1;
    masterBinding.dmxTrigger.nDmxChannel = 9;
    masterBinding.dmxTrigger.ucMin = 0;
    masterBinding.dmxTrigger.ucMax = 255;
    Dmx(1, 9, 255);
    EXPECT_EQ(master->GetValue(), 100);
    // Serial text drives no custom channel.
    masterBinding.strRS232Trigger = QStringLiteral("M");
    Serial(QStringLiteral("M"));
    EXPECT_EQ(master->GetValue(), 100);
}

} // namespace
