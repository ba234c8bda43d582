// The live board played by its inputs: keys typed on the board, MIDI messages and DMX-input
// universes as the main window hands them over, and the bytes of a stand-alone device; on
// the scenes, the programs, the live commands, the BPM tool, the dimmer and the speed.

#include <QApplication>
#include <QKeyEvent>

#include "liveboard/BPMWnd.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/SpeedWnd.h"
#include "liveboard/WideSlider.h"
#include "support/windows/LiveBoardKit.h"
#include "widgets/BPMPanel.h"
#include "widgets/HSlider.h"

namespace orbena {

namespace {

class LiveDispatchTest : public LiveBoardTest
{
protected:
    // A live scene of `area` (-1: a program) bound to the key `key` (its name the key's
    // text).
    CScene* KeyScene(int area, const QString& name, Qt::Key key, bool autoRelease = false, bool onOff = false)
    {
        CScene* scene = Scene(area, name);
        Bind(scene->trigger, key);
        scene->trigger.bAutoRelease = autoRelease;
        scene->trigger.bOnOff = onOff;
        return scene;
    }
    static void Bind(COBTrigger& t, Qt::Key key)
    {
        t.nKey = key;
        t.strShortCut = QKeySequence(key).toString();
    }
    static void BindMidi(COBTrigger& t, eMidiCmdType type, int number, int low = 0, int high = 127)
    {
        t.midiTrigger.eType = type;
        t.midiTrigger.ucChannel = 1;
        t.midiTrigger.ucValue = static_cast<unsigned char>(number);
        t.midiTrigger.ucMin = static_cast<unsigned char>(low);
        t.midiTrigger.ucMax = static_cast<unsigned char>(high);
    }
    // Bound to input address `address` of universe 0: mode 1 at level 127, or mode 2 over
    // the whole range.
    static void BindDmx(COBTrigger& t, int address, int mode = 1)
    {
        t.dmxTrigger.nMode = mode;
        t.dmxTrigger.nUniverse = 0;
        t.dmxTrigger.nDmxChannel = address;
        t.dmxTrigger.ucLevel = 127;
        t.dmxTrigger.ucMin = 0;
        t.dmxTrigger.ucMax = 255;
    }
    // A key typed on the board, as the keyboard sends it.
    void Key(Qt::Key key, QEvent::Type type, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QKeySequence(key).toString().toLower(), autoRepeat);
        QApplication::sendEvent(board.get(), &event);
    }
    void Press(Qt::Key key) { Key(key, QEvent::KeyPress); }
    void Release(Qt::Key key) { Key(key, QEvent::KeyRelease); }
    void Midi(int type, int number, int value) { board->MidiEvent(type, 1, number, value); }
    // Input address `address` of universe 0 at `level`, handed over.
    void Dmx(int address, int level)
    {
        show.inDmxLevels[0][address] = static_cast<unsigned char>(level);
        board->CheckDmxTriggers(0);
    }
    // One report of the device.
    void Report(unsigned char button, unsigned char remote, unsigned char contact, bool edge)
    {
        board->StandAloneTrigger(button, remote, contact, edge);
    }
    // The device's remembered bytes are kept across boards: let them go.
    void ForgetDevice()
    {
        for (int i = 0; i < 3; ++i)
            Report(0, 0, 0, false);
    }
    // Whether scene `index` of `area`'s panel (-1: programs) plays, after the show's tick.
    bool Plays(int area, int index)
    {
        Tick();
        const CLiveButtonsWnd* panel = area < 0 ? board->ProgramsPanel() : board->AreaPanels().at(area);
        return panel->Playing().contains(index);
    }
    COBTrigger& Live(int which) { return settings.m_trigLive[which]; }
};

} // namespace

TEST_F(LiveDispatchTest, OneKeyPlaysTheScenesOfEveryAreaThenThePrograms)
{
    KeyScene(0, QStringLiteral("A1"), Qt::Key_G);
    Scene(1, QStringLiteral("B1"));
    KeyScene(1, QStringLiteral("B2"), Qt::Key_G);
    KeyScene(-1, QStringLiteral("P1"), Qt::Key_G);
    show.nbSaAreas = 2;
    CLiveWnd& w = Open();
    QStringList order;
    for (CLiveButtonsWnd* panel : w.AreaPanels() + QList<CLiveButtonsWnd*>{w.ProgramsPanel()})
        QObject::connect(panel, &CLiveButtonsWnd::sceneChanged, &w,
                         [&](int area, int id, bool on) { order << QStringLiteral("%1:%2:%3").arg(area).arg(id).arg(on); });
    Press(Qt::Key_G);
    EXPECT_EQ(order, (QStringList{"0:1:1", "1:3:1", "-1:1:1"}));
    EXPECT_TRUE(Plays(0, 0));
    EXPECT_TRUE(Plays(1, 1));
    EXPECT_TRUE(Plays(-1, 0));
    EXPECT_FALSE(Plays(1, 0));
}

TEST_F(LiveDispatchTest, KeyPressesAndReleasesFollowAutoReleaseAndOnOff)
{
    struct SCase {
        const char* name;
        bool autoRelease, onOff;
        // After press, release, press, release.
        bool plays[4];
    } cases[] = {
        {"plain: starts, never stops", false, false, {true, true, true, true}},
        {"on/off: the press toggles", false, true, {true, true, false, false}},
        {"auto-release: plays while held", true, false, {true, false, true, false}},
    };
    KeyScene(0, QStringLiteral("A1"), Qt::Key_H);
    CLiveWnd& w = Open();
    COBTrigger& t = show.areas[0][0]->trigger;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        t.bAutoRelease = c.autoRelease;
        t.bOnOff = c.onOff;
        for (int step = 0; step < 4; ++step) {
            if (step % 2 == 0)
                Press(Qt::Key_H);
            else
                Release(Qt::Key_H);
            // A held key's repeats change nothing.
            Key(Qt::Key_H, QEvent::KeyPress, true);
            Key(Qt::Key_H, QEvent::KeyRelease, true);
            EXPECT_EQ(Plays(0, 0), c.plays[step]) << "step " << step;
        }
        w.AreaPanels().first()->ShortCut(0, false, true, true);
        EXPECT_FALSE(Plays(0, 0));
    }
}

TEST_F(LiveDispatchTest, DmxInputPressesOnItsStateAndReleasesOff)
{
    CScene* scene = Scene(0, QStringLiteral("A1"));
    BindDmx(scene->trigger, 4);
    CScene* program = Scene(-1, QStringLiteral("P1"));
    BindDmx(program->trigger, 5);
    Open();
    Dmx(4, 200);
    EXPECT_TRUE(Plays(0, 0));
    Dmx(4, 220);   // still on: presses a playing scene, which stays
    EXPECT_TRUE(Plays(0, 0));
    EXPECT_FALSE(Plays(-1, 0));
    Dmx(5, 128);
    EXPECT_TRUE(Plays(-1, 0));
    Dmx(4, 10);
    EXPECT_FALSE(Plays(0, 0));
    EXPECT_TRUE(Plays(-1, 0));
}

TEST_F(LiveDispatchTest, MidiMessagesFollowTheirKindAndTheSceneFlags)
{
    struct SCase {
        const char* name;
        eMidiCmdType type;
        int low, high;
        bool autoRelease, noteAutoRelease, onOff;
        std::vector<std::pair<int, bool>> values;   // value sent, plays after
    } cases[] = {
        {"note, auto-release", MIDI_CMD_NOTE, 0, 127, true, false, false, {{1, true}, {0, false}}},
        {"note, the MIDI part's auto-release", MIDI_CMD_NOTE, 0, 127, false, true, false, {{1, true}, {0, false}}},
        {"note, plain: note off does nothing", MIDI_CMD_NOTE, 0, 127, false, false, false, {{1, true}, {0, true}}},
        {"note, on/off: note on toggles", MIDI_CMD_NOTE, 0, 127, false, false, true, {{1, true}, {0, true}, {1, false}}},
        {"control change in and out of range", MIDI_CMD_CONTROL, 10, 20, false, false, false,
         {{15, true}, {20, true}, {21, false}, {10, true}, {9, false}}},
        {"program change per on/off", MIDI_CMD_PROGRAM, 0, 127, false, false, true, {{-1, true}, {-1, false}}},
    };
    CScene* scene = Scene(0, QStringLiteral("A1"));
    CScene* other = Scene(0, QStringLiteral("A2"));
    BindMidi(other->trigger, MIDI_CMD_NOTE, 61);
    CLiveWnd& w = Open();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        BindMidi(scene->trigger, c.type, 60, c.low, c.high);
        scene->trigger.bAutoRelease = c.autoRelease;
        scene->trigger.midiTrigger.bNoteAutoRelease = c.noteAutoRelease;
        scene->trigger.bOnOff = c.onOff;
        for (const auto& [value, plays] : c.values) {
            Midi(c.type, 60, value);
            EXPECT_EQ(Plays(0, 0), plays) << "value " << value;
        }
        // Another number, channel or kind is another binding.
        w.MidiEvent(c.type, 2, 60, c.type == MIDI_CMD_CONTROL ? 15 : 1);
        Midi(c.type == MIDI_CMD_NOTE ? MIDI_CMD_CONTROL : MIDI_CMD_NOTE, 60, 0);
        EXPECT_EQ(Plays(0, 0), c.values.back().second);
        w.AreaPanels().first()->ShortCut(0, false, true, true);
        EXPECT_FALSE(Plays(0, 0));
    }
    EXPECT_FALSE(Plays(0, 1));
}

TEST_F(LiveDispatchTest, StandAloneContactsPressWhileClosedAndButtonsActOnTheirEdge)
{
    CScene* contact = Scene(0, QStringLiteral("A1"));
    contact->trigger.ucSaContact = 3;
    contact->trigger.bAutoRelease = true;
    CScene* button = Scene(1, QStringLiteral("B1"));
    button->trigger.ucSaButton = 5;
    button->trigger.bOnOff = true;
    show.nbSaAreas = 2;
    Open();
    ForgetDevice();

    // A contact closed over several reports presses, and its opening releases.
    Report(0, 0, 3, true);
    EXPECT_TRUE(Plays(0, 0));
    Report(0, 0, 3, true);
    EXPECT_TRUE(Plays(0, 0));
    Report(0, 0, 0, true);
    EXPECT_FALSE(Plays(0, 0));

    // A button held over two reports: with the edge flag it acts once, without it twice
    // (the on/off binding toggles back).
    for (bool edge : {true, false}) {
        SCOPED_TRACE(edge ? "edge" : "every report");
        Report(5, 0, 0, edge);
        EXPECT_TRUE(Plays(1, 0));
        Report(5, 0, 0, edge);
        EXPECT_EQ(Plays(1, 0), edge);
        Report(0, 0, 0, edge);
        board->AreaPanels().at(1)->ShortCut(0, false, true, true);
        EXPECT_FALSE(Plays(1, 0));
    }
    ForgetDevice();
}

TEST_F(LiveDispatchTest, TheDevicesOwnCodesPlayTheBoard)
{
    Scene(0, QStringLiteral("A1"));
    Scene(1, QStringLiteral("B1"));
    show.nbSaAreas = 2;
    CLiveWnd& w = Open();
    ForgetDevice();
    show.mainWndFlags.curArea = 1;
    w.AreaPanels().at(0)->StartPlayingScene(0);
    w.AreaPanels().at(1)->StartPlayingScene(0);
    ASSERT_TRUE(Plays(1, 0));

    // Button 0x10 stops the current area's scene; remote 0x10 is the pause.
    Report(0x10, 0, 0, true);
    EXPECT_FALSE(Plays(1, 0));
    EXPECT_TRUE(Plays(0, 0));
    // The report after a button only lets it go.
    Report(0, 0x10, 0, true);
    EXPECT_FALSE(show.paused);
    Report(0, 0x10, 0, true);
    EXPECT_TRUE(show.paused);
    Report(0, 0, 0, true);
    Report(0, 0x10, 0, true);
    EXPECT_FALSE(show.paused);
    EXPECT_TRUE(Plays(0, 0));
    Report(0, 0, 0, true);

    // Remote 0x14 to 0x17: the speed and the dimmer by 10, within 0 to 100.
    struct SStep {
        unsigned char remote;
        int speed, dimmer;
    } steps[] = {{0x14, 60, 50}, {0x15, 50, 50}, {0x16, 50, 60}, {0x17, 50, 50}};
    for (const SStep& s : steps) {
        Report(0, s.remote, 0, true);
        Report(0, 0, 0, true);
        EXPECT_EQ(show.liveOpts.speed, s.speed) << int(s.remote);
        EXPECT_EQ(show.liveOpts.dimmer, s.dimmer) << int(s.remote);
    }
    show.liveOpts.dimmer = 95;
    Report(0, 0x16, 0, true);
    EXPECT_EQ(show.liveOpts.dimmer, 100);
    Report(0, 0, 0, true);
    ForgetDevice();
}

TEST_F(LiveDispatchTest, LiveCommandBindingsSetTheShowsState)
{
    Open();
    QSignalSpy nexts(board->ToolBar(), &CLiveToolBarWnd::nextChanged);
    BindMidi(Live(COrbenaIniFile::LIVE_BLACKOUT), MIDI_CMD_NOTE, 10);
    BindMidi(Live(COrbenaIniFile::LIVE_PAUSE), MIDI_CMD_CONTROL, 11, 64, 127);
    BindMidi(Live(COrbenaIniFile::LIVE_NEXT), MIDI_CMD_NOTE, 12);
    Bind(Live(COrbenaIniFile::LIVE_FULL_WHITE), Qt::Key_W);

    // The note binding toggles on each note on; its note off does nothing.
    for (bool expected : {true, false, true}) {
        Midi(MIDI_CMD_NOTE, 10, 1);
        EXPECT_EQ(show.liveOpts.blackOut, expected);
        Midi(MIDI_CMD_NOTE, 10, 0);
        EXPECT_EQ(show.liveOpts.blackOut, expected);
    }
    // The control-change binding follows the value.
    for (auto [value, paused] : {std::pair{100, true}, {127, true}, {63, false}, {64, true}, {0, false}}) {
        Midi(MIDI_CMD_CONTROL, 11, value);
        EXPECT_EQ(show.paused, paused) << value;
    }
    Midi(MIDI_CMD_NOTE, 12, 1);
    Midi(MIDI_CMD_NOTE, 12, 0);
    EXPECT_EQ(nexts.size(), 1);

    // A key release toggles only with auto-release.
    Press(Qt::Key_W);
    EXPECT_TRUE(show.liveOpts.beamOn);
    Release(Qt::Key_W);
    EXPECT_TRUE(show.liveOpts.beamOn);
    Live(COrbenaIniFile::LIVE_FULL_WHITE).bAutoRelease = true;
    Press(Qt::Key_W);
    EXPECT_FALSE(show.liveOpts.beamOn);
    Press(Qt::Key_W);
    Release(Qt::Key_W);
    EXPECT_FALSE(show.liveOpts.beamOn);

    // With the tool bar hidden none of them acts.
    settings.m_bLiveBar = false;
    Open();
    Press(Qt::Key_W);
    Midi(MIDI_CMD_NOTE, 10, 1);
    Midi(MIDI_CMD_CONTROL, 11, 100);
    Midi(MIDI_CMD_NOTE, 12, 1);
    EXPECT_FALSE(show.liveOpts.beamOn);
    EXPECT_FALSE(show.liveOpts.blackOut);
    EXPECT_FALSE(show.paused);
    EXPECT_EQ(nexts.size(), 1);
}

TEST_F(LiveDispatchTest, BpmBindingsSetTheManualSliderOverItsBounds)
{
    settings.m_iBpmLow = 60;
    settings.m_iBpmHigh = 180;
    settings.m_iManualBpm = 90;
    settings.m_iBpmSource = CBPMPanel::SOURCE_MANUAL;
    COBTrigger* bpm = settings.m_bpmTriggers;
    Bind(bpm[0], Qt::Key_O);
    Bind(bpm[1], Qt::Key_X);
    Bind(bpm[2], Qt::Key_B);
    Bind(bpm[3], Qt::Key_L);
    bpm[3].nSliderValue = 150;
    BindMidi(bpm[3], MIDI_CMD_CONTROL, 20, 0, 100);
    BindDmx(bpm[3], 7, 2);
    BindDmx(bpm[0], 8);
    CLiveWnd& w = Open();
    CHSlider* slider = w.BpmTool()->ManualSlider();
    ASSERT_EQ(slider->m_nValue, 90);

    // The level key toggles between the record's value and the lower bound.
    for (int expected : {150, 60, 150}) {
        Press(Qt::Key_L);
        EXPECT_EQ(slider->m_nValue, expected);
    }
    Dmx(7, 128);
    EXPECT_EQ(slider->m_nValue, 120);
    Dmx(7, 255);
    EXPECT_EQ(slider->m_nValue, 180);
    Midi(MIDI_CMD_CONTROL, 20, 50);
    EXPECT_EQ(slider->m_nValue, 120);
    Midi(MIDI_CMD_CONTROL, 20, 0);
    EXPECT_EQ(slider->m_nValue, 60);

    // The keys of the switch and the beats.
    Press(Qt::Key_O);
    Press(Qt::Key_X);
    Press(Qt::Key_B);
    EXPECT_TRUE(settings.m_bBpmOn);
    EXPECT_EQ(w.BpmTool()->Panel()->TapCount(), 1) << "the first tap of the tempo";
    EXPECT_EQ(host.beats, 1) << "one beat now";

    // A DMX state switches it to its own state only.
    settings.m_bBpmOn = false;
    Dmx(8, 200);
    EXPECT_TRUE(settings.m_bBpmOn);
    settings.m_bBpmOn = false;
    Dmx(8, 10);
    EXPECT_FALSE(settings.m_bBpmOn);

    // Hidden, the tool hears nothing.
    settings.m_bLiveBpm = false;
    Open();
    Press(Qt::Key_L);
    Press(Qt::Key_O);
    EXPECT_EQ(slider->m_nValue, 60);
    EXPECT_FALSE(settings.m_bBpmOn);
}

TEST_F(LiveDispatchTest, DimmerAndSpeedKeysStepTheRightFader)
{
    Bind(Live(COrbenaIniFile::LIVE_DIMMER), Qt::Key_D);
    Live(COrbenaIniFile::LIVE_DIMMER).nSliderValue = 80;
    BindMidi(Live(COrbenaIniFile::LIVE_SPEED), MIDI_CMD_CONTROL, 30, 0, 127);
    BindDmx(Live(COrbenaIniFile::LIVE_DIMMER), 9, 2);
    Open();
    const liveOptions& live = show.liveOpts;

    // The dimmer key toggles between 0 and the record's value.
    for (int expected : {80, 0, 80}) {
        Press(Qt::Key_D);
        EXPECT_EQ(live.dimmer, expected);
    }
    Dmx(9, 255);
    EXPECT_EQ(live.dimmer, 100);
    board->DimmerTool()->GetSlider()->SetValue(0, true);
    ASSERT_EQ(live.dimmer, 0);
    Midi(MIDI_CMD_CONTROL, 30, 127);
    EXPECT_EQ(live.speed, 100);
    Midi(MIDI_CMD_CONTROL, 30, 0);
    EXPECT_EQ(live.speed, 0);

    // "+" and "-" on their release step whichever changed last; the arrows their own.
    struct SKey {
        Qt::Key key;
        int dimmer, speed;
    } keys[] = {
        {Qt::Key_Plus, 0, 1},   {Qt::Key_Plus, 0, 2},     {Qt::Key_Up, 10, 2}, {Qt::Key_Minus, 9, 2},
        {Qt::Key_Right, 9, 12}, {Qt::Key_Minus, 9, 11},   {Qt::Key_Down, 0, 11}, {Qt::Key_Left, 0, 1},
        {Qt::Key_Plus, 0, 2},
    };
    for (const SKey& k : keys) {
        const int dimmer = live.dimmer, speed = live.speed;
        Press(k.key);
        EXPECT_EQ(live.dimmer, dimmer) << "nothing on the press";
        EXPECT_EQ(live.speed, speed) << "nothing on the press";
        Release(k.key);
        EXPECT_EQ(live.dimmer, k.dimmer) << QKeySequence(k.key).toString().toStdString();
        EXPECT_EQ(live.speed, k.speed) << QKeySequence(k.key).toString().toStdString();
    }
}

} // namespace orbena
