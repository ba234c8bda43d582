// The main window's input: the fan-out to the windows and the show, the global bindings
// (release commands, DMX mute, tempo), learn mode, binding conflicts and the keyboard.

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

#include "frame/OBTranslate.h"
#include "frame/TimeTrigger.h"
#include "mainwindow/DravikKeys.h"
#include "show/Page.h"
#include "support/FakeShowLinks.h"
#include "support/windows/DravikKit.h"

// Checks how the main window handles input by driving a window and comparing lists of recorded
// calls. The fixture has the window made as a subclass that logs its commands, then points its
// input targets at fakes. The five fan-out targets write into the same list as the commands, so
// their order shows in one place, while calls meant for one particular window go to a second list.
// A test writes bindings straight into the window's settings, sends input and reads both lists.
// The window must exist before its log is used and must let go of the fakes before the base
// teardown.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[" << list.join(" | ").toStdString() << "]";
}

namespace {

// The main window with its commands recorded (DMX mute and BPM still switch).
class CInputDravik : public Dravik
{
public:
    using Dravik::Dravik;
    // The release overrides replace the base methods, so a test sees that a release was asked for
    // but nothing is released. Their entries hold no colon, which is how Commands() tells them
    // from fan-out entries.
    void ReleaseScenes() override { log << "ReleaseScenes"; }
    void ReleaseEffects() override { log << "ReleaseEffects"; }
    void ReleaseLive() override { log << "ReleaseLive"; }
    void ReleaseCommands() override { log << "ReleaseCommands"; }
    void ReleaseAll() override { log << "ReleaseAll"; }
    void OnDmxMute() override
    {
        // Logged before the base call, which still runs because the tests read the mute flag it
        // switches.
        log << "OnDmxMute";
        Dravik::OnDmxMute();
    }
    void OnBPM() override
    {
        log << "OnBPM";
        Dravik::OnBPM();
    }
    // The argument is dropped; tests count how often this is called and read the new tempo from
    // the settings.
    void UpdateManualBPMFrequency(bool) override { log << "UpdateManualBPMFrequency"; }
    void AddScene() override { log << "AddScene"; }
    void DmxLevels() override { log << "DmxLevels"; }
    // Shared with the fake targets and the fake dialog, which hold references to it.
    QStringList log;
};

// Stands in for one window of the fan-out and writes each input as "name:type:key". A press of A
// reaches the target named Pages as "Pages:0:65"; input that has no key shows -1 as its last part.
class CFakeTarget : public ITriggerTarget
{
public:
    CFakeTarget(QStringList& log, const QString& name) : m_log(log), m_name(name) {}
    void Trigger(const SInputEvent& in) override
    {
        // QTest sends the modifier keys' own presses and releases around a key.
        if (in.key == Qt::Key_Control || in.key == Qt::Key_Alt)
            return;
        m_log << QStringLiteral("%1:%2:%3").arg(m_name).arg(in.type).arg(in.key);
    }

private:
    // Refers to the window's own list, so a target must not be triggered once the window is gone.
    QStringList& m_log;
    QString m_name;
};

// One object plays four windows, and its calls go to a list apart from the window's log. A test
// can therefore check a command such as DelBlocks without sorting out the fan-out entries.
class CFakeWindowsInput : public IPagesInput, public ITimeLineInput, public IFadingInput, public IFixturesInput
{
public:
    explicit CFakeWindowsInput(QStringList& log) : m_log(log) {}
    void EditorKeyPress(int nKey) override { m_log << QStringLiteral("EditorKeyPress:%1").arg(nKey); }
    bool IsEffectMode() const override { return effectMode; }
    void UpdateRects() override { m_log << "UpdateRects"; }
    void OnCopy() override { m_log << "OnCopy"; }
    void OnPaste() override { m_log << "OnPaste"; }
    void DelBlocks() override { m_log << "DelBlocks"; }
    void DelMarkers() override { m_log << "DelMarkers"; }
    void DelEvent() override { m_log << "DelEvent"; }
    void OnTimeCode(int ms) override { m_log << QStringLiteral("OnTimeCode:%1").arg(ms); }
    // Leaves no entry, so the logs cannot show whether it was called.
    void StartMTCOut() override {}
    void DelIn() override { m_log << "DelIn"; }
    void DelOut() override { m_log << "DelOut"; }
    void DelFixtures() override { m_log << "DelFixtures"; }
    // Set by a test before it calls AddTrigger, which asks IsEffectMode.
    bool effectMode = false;

private:
    QStringList& m_log;
};

// The trigger dialog: runs `onRun` once it is up, then closes with `accept`.
class CFakeTriggerDlg : public QDialog, public ITriggerDlg
{
public:
    // The trigger is kept by reference, so whatever `onRun` changes is changed in the very object
    // the window handed over.
    CFakeTriggerDlg(COBTrigger& trigger, QWidget* parent, std::function<void(COBTrigger&)> onRun, bool accept,
                    QStringList& log)
        : QDialog(parent), m_trigger(trigger), m_onRun(std::move(onRun)), m_accept(accept), m_log(log)
    {
    }
    QDialog* Dialog() override { return this; }
    // Hands out the dialog's own schedule, not the one the trigger points to. This lets a test see
    // when the window copies it back.
    const CTimeTrigger& EditedTimeTrigger() const override { return timeTrigger; }
    void DmxInEvent(int universe) override { m_log << QStringLiteral("Dlg.DmxInEvent:%1").arg(universe); }
    void CheckSaTriggers(unsigned char b, unsigned char, unsigned char) override
    {
        // The "Dlg." prefix keeps the entry in Commands() although it has a colon. The second and
        // third bytes are not recorded.
        m_log << QStringLiteral("Dlg.CheckSaTriggers:%1").arg(b);
    }
    void MidiEvent(int type, int channel, int number, int value) override
    {
        m_log << QStringLiteral("Dlg.MidiEvent:%1,%2,%3,%4").arg(type).arg(channel).arg(number).arg(value);
    }
    void RS232Event(const QString& text) override { m_log << "Dlg.RS232Event:" + text; }
    CTimeTrigger timeTrigger;

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // The zero timer puts the work off until the event loop runs again, when the dialog is
        // fully shown. Closing it straight from the show event would end it before it was up. With
        // `this` as context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this]() {
            m_log << "Dlg.Shown";
            // Calling an empty std::function throws, so a test that needs no edit can leave the
            // callback unset.
            if (m_onRun)
                m_onRun(m_trigger);
            // Ends the dialog with the result the test chose, so no test waits for a user.
            done(m_accept ? Accepted : Rejected);
        });
    }

private:
    COBTrigger& m_trigger;
    std::function<void(COBTrigger&)> m_onRun;
    bool m_accept;
    QStringList& m_log;
};

// Sets up a started window with fakes in place of its input targets. Tests change `dlgRun`,
// `dlgAccept`, `inputs` and `fakePages` to steer what the fakes do.
class DravikInputTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        // Must be set before Started() makes the window, because W() casts to CInputDravik without
        // a check.
        windowFactory = [](const QString& file, const SDravikSetup& setup) -> std::unique_ptr<Dravik> {
            return std::make_unique<CInputDravik>(file, nullptr, setup);
        };
        // Captures `this`, so `dlgRun` and `dlgAccept` are read when a dialog is made. A test can
        // set them long after SetUp.
        triggerDlgFactory = [this](COBTrigger& trigger, QWidget* parent) -> ITriggerDlg* {
            return new CFakeTriggerDlg(trigger, parent, dlgRun, dlgAccept, W().log);
        };
        Started();
        // Keeps the window's timer from doing work between the steps of a test, which could add
        // entries to the logs.
        window->pTimer->stop();
        // The order must match the target indexes, since name i goes to target i. The list needs
        // at least NB_TARGETS names, or the loop reads past its end.
        const char* names[] = {"Fixtures", "Pages", "LiveCommands", "Fading", "TimeLine"};
        for (int i = 0; i < SInputTargets::NB_TARGETS; ++i) {
            // The fixture owns the targets; the window gets plain pointers.
            targets.emplace_back(new CFakeTarget(W().log, names[i]));
            window->inputTargets.trigger[i] = targets.back().get();
        }
        window->inputTargets.pages = &inputs;
        window->inputTargets.timeLine = &inputs;
        window->inputTargets.fading = &inputs;
        window->inputTargets.fixtures = &inputs;
        // This is no member of the window, so a value left by one test would reach the next. It is
        // reset here and again in TearDown.
        lastSelectedArea = 0;
    }
    void TearDown() override
    {
        // The window may be missing if the setup failed or a test let go of it.
        if (window) {
            window->inputTargets = SInputTargets();
            // Tests point `display` and `pTriggerDlg` at local objects that are already destroyed
            // when TearDown runs. They are cleared before the base teardown so that it cannot
            // reach them.
            window->beatControls.display = nullptr;
            window->pTriggerDlg = nullptr;
            window->show.links.presetsWnd = savedPresets;
            window->show.links.pagesWnd = savedPages;
        }
        lastSelectedArea = 0;
        DravikWindowTest::TearDown();
    }
    // Valid while `window` holds what windowFactory made; it dereferences the pointer, so the
    // window must exist.
    CInputDravik& W() { return static_cast<CInputDravik&>(*window); }
    CDravikIniFile& Ini() { return window->iniFile; }
    // The log without the windows' fan-out entries.
    QStringList Commands() const
    {
        QStringList list;
        // Keeps entries without a colon and those with a listed prefix. "ReleaseAll" and
        // "Dlg.RS232Event:go" stay, "Pages:0:65" is dropped.
        for (const QString& entry : static_cast<CInputDravik&>(*window).log)
            if (!entry.contains(':') || entry.startsWith("Dlg.") || entry.startsWith("Del")
                || entry.startsWith("EditorKeyPress") || entry.startsWith("OnTimeCode"))
                list << entry;
        return list;
    }
    // Sends the press and the release, so bindings that react to either one run. Tests that need
    // the state in between use QTest directly.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(window.get(), key, modifiers);
        QTest::keyRelease(window.get(), key, modifiers);
    }
    // A pages window whose edit mode the test sets.
    void PagesMode(int mode)
    {
        fakePages.mode = mode;
        // Call this once per test: a second call would save the fake as the window to put back. To
        // change the mode later, set `fakePages.mode`.
        savedPages = window->show.links.pagesWnd;
        window->show.links.pagesWnd = &fakePages;
    }
    static void BindKey(COBTrigger& trigger, Qt::Key key, const QString& name)
    {
        // The key code and its name belong together; the conflict test expects both to be cleared.
        trigger.nKey = key;
        trigger.strShortCut = name;
    }
    // Without limits the binding takes 0 to 127, the whole range of a MIDI data byte.
    static void BindMidi(COBTrigger& trigger, int type, int channel, int number, int low = 0, int high = 127)
    {
        trigger.midiTrigger.eType = type;
        trigger.midiTrigger.ucChannel = static_cast<unsigned char>(channel);
        trigger.midiTrigger.ucValue = static_cast<unsigned char>(number);
        trigger.midiTrigger.ucMin = static_cast<unsigned char>(low);
        trigger.midiTrigger.ucMax = static_cast<unsigned char>(high);
    }
    void Dmx(int universe, int channel, unsigned char level)
    {
        // The event carries just the universe, so the level has to be in the table before the
        // event is sent. It stays there for later events.
        window->show.dmxInLevels[universe][channel] = level;
        window->Trigger(SInputEvent::Dmx(universe));
    }
    // Fills the button and leaves the other two device inputs at zero, so bindings to a remote or
    // a contact do not match.
    void Sa(unsigned char button, bool release = false)
    {
        window->Trigger(SInputEvent::Sa(button, 0, 0, false, release));
    }
    bool Muted() const { return window->show.mainWndFlags.dmxMute; }

    std::vector<std::unique_ptr<CFakeTarget>> targets;
    // Declared before `inputs`, which holds a reference to it, so that the list is destroyed after
    // its user. `fakeLog` and `fakePages` follow the same rule.
    QStringList inputsLog;
    CFakeWindowsInput inputs{inputsLog};
    CShowCallLog fakeLog;
    CFakePagesWnd fakePages{fakeLog};
    IPagesWnd* savedPages = nullptr;
    IPresetsWnd* savedPresets = nullptr;
    // Runs inside each trigger dialog, in place of the user's edits. It stays set until the test
    // replaces it.
    std::function<void(COBTrigger&)> dlgRun;
    bool dlgAccept = true;
};

}

// ---- Fan-out ----

TEST_F(DravikInputTest, EveryKindReachesTheWindowsInOrderAndOnlyPressMidiDmxReachTheShow)
{
    // One preset trigger bound to every input of the test events.
    CFakeSelPresetsWnd selPresets(fakeLog);
    CFakePresetsWnd presets(fakeLog);
    presets.selPresetsWnd = &selPresets;
    savedPresets = window->show.links.presetsWnd;
    window->show.links.presetsWnd = &presets;
    COBTrigger trigger;
    BindKey(trigger, Qt::Key_A, "a");
    BindMidi(trigger, MIDI_CMD_NOTE, 0, 60);
    trigger.dmxTrigger.nMode = 1;
    trigger.strRS232Trigger = "go";
    trigger.ucSaButton = 3;
    // The trigger goes straight into the list, so the two flags below are set by hand to go with
    // it.
    window->show.presetTriggers[0][1].append(trigger);
    window->show.presetMidiTriggers = true;
    window->show.presetDmxTriggers = true;

    struct Row {
        eTriggerType kind;
        bool showTriggers;
    };
    const Row rows[] = {{TRIGGER_KEY_PRESS, true}, {TRIGGER_KEY_RELEASE, false}, {TRIGGER_MIDI, true},
                        {TRIGGER_RS232, false},    {TRIGGER_DMX, true},          {TRIGGER_SA, false}};
    // Raised before each send, so the DMX event brings a level that differs from the one before.
    unsigned char level = 10;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        W().log.clear();
        fakeLog.Clear();
        switch (row.kind) {
        // Sends the press alone; the next row sends the matching release, so these two rows must
        // stay in this order.
        case TRIGGER_KEY_PRESS: QTest::keyPress(window.get(), Qt::Key_A); break;
        case TRIGGER_KEY_RELEASE: QTest::keyRelease(window.get(), Qt::Key_A); break;
        case TRIGGER_MIDI: window->midiIn.NoteOn(0, 60, 100); break;
        case TRIGGER_RS232: window->rs232Manager.OnMessageReceived("go"); break;
        case TRIGGER_DMX: Dmx(0, 0, level += 10); break;
        case TRIGGER_SA: Sa(3); break;
        }
        QStringList expected;
        // Relies on the two key kinds coming first in the enum. Other kinds carry no key and are
        // logged with -1.
        const int key = row.kind <= TRIGGER_KEY_RELEASE ? int(Qt::Key_A) : -1;
        for (const char* name : {"Fixtures", "Pages", "LiveCommands", "Fading", "TimeLine"})
            expected << QStringLiteral("%1:%2:%3").arg(name).arg(row.kind).arg(key);
        // Compares the whole list, so it also fails if a target is called twice, in another order,
        // or if a command runs.
        EXPECT_EQ(W().log, expected);
        EXPECT_EQ(fakeLog.Count("SelPresetsWnd.SetTriggerValue") > 0, row.showTriggers);
    }
}

TEST_F(DravikInputTest, OneKeyRunsEveryReleaseBoundToIt)
{
    // Both bindings share one key, and the first match must not end the search. The expected list
    // also fixes the order, scenes before all.
    BindKey(Ini().m_trigReleaseScenes, Qt::Key_R, "r");
    BindKey(Ini().m_trigReleaseAll, Qt::Key_R, "r");
    QTest::keyPress(window.get(), Qt::Key_R);
    EXPECT_EQ(Commands(), QStringList({"ReleaseScenes", "ReleaseAll"}));

    // Serial text and device buttons run them the same way; a release of a device
    // contact does not.
    W().log.clear();
    Ini().m_trigReleaseEffects.strRS232Trigger = "fx";
    Ini().m_trigReleaseLive.ucSaRemote = 4;
    window->OnRS232Message("fx");
    window->Trigger(SInputEvent::Sa(0, 4, 0, false, false));
    // Same remote as the line before, but sent as a release, so ReleaseLive stays at one entry.
    window->Trigger(SInputEvent::Sa(0, 4, 0, true, true));
    EXPECT_EQ(Commands(), QStringList({"ReleaseEffects", "ReleaseLive"}));
}

TEST_F(DravikInputTest, MidiReleasesRunAtTheLimitsOfTheirRange)
{
    BindMidi(Ini().m_trigReleaseCommands, MIDI_CMD_CONTROL, 2, 7, 10, 100);
    for (int value : {50, 10, 100, 101})
        window->midiIn.ControlChange(2, 7, static_cast<unsigned char>(value));
    window->midiIn.ControlChange(3, 7, 100);   // another channel
    // Five messages, two commands. The limits are 10 and 100; 50 lies between them, 101 lies
    // above, and the last message has a matching value on channel 3 while the binding asks for
    // channel 2.
    EXPECT_EQ(Commands(), QStringList({"ReleaseCommands", "ReleaseCommands"}));
}

// ---- DMX mute ----

TEST_F(DravikInputTest, DmxMuteFollowsNotesByAutoRelease)
{
    COBTrigger& mute = Ini().m_trigDmxMute;
    // Without auto release each note-on switches the mute over and note-offs do nothing, so the
    // flag goes on, stays on, then goes off.
    BindMidi(mute, MIDI_CMD_NOTE, 0, 40);
    window->midiIn.NoteOn(0, 40, 90);
    EXPECT_TRUE(Muted());
    window->midiIn.NoteOff(0, 40, 0);
    EXPECT_TRUE(Muted());
    window->midiIn.NoteOn(0, 40, 90);
    EXPECT_FALSE(Muted());

    // Variant 0 sets the trigger's general flag, variant 1 the one for notes; either alone must
    // make the note-off end the mute. Each round ends unmuted, as the next one needs.
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        mute.bAutoRelease = variant == 0;
        mute.midiTrigger.bNoteAutoRelease = variant == 1;
        window->midiIn.NoteOn(0, 40, 90);
        EXPECT_TRUE(Muted());
        window->midiIn.NoteOff(0, 40, 0);
        EXPECT_FALSE(Muted());
    }
}

TEST_F(DravikInputTest, DmxMuteFollowsAControlChangeRange)
{
    BindMidi(Ini().m_trigDmxMute, MIDI_CMD_CONTROL, 1, 20, 64, 127);
    // The mute follows whether the value is inside 64 to 127. 100 enters the range, 120 stays in,
    // 10 leaves, 0 stays out, and 64 enters again at the lower limit.
    const std::pair<int, bool> steps[] = {{100, true}, {120, true}, {10, false}, {0, false}, {64, true}};
    for (const auto& step : steps) {
        window->midiIn.ControlChange(1, 20, static_cast<unsigned char>(step.first));
        EXPECT_EQ(Muted(), step.second) << step.first;
    }
    // Five messages cross the edge of the range three times. Values that stay on the same side
    // must not call the toggle, or the mute would flip while a fader moves.
    EXPECT_EQ(Commands().count("OnDmxMute"), 3);
}

TEST_F(DravikInputTest, DmxMuteByKeyAndDeviceReleasesOnlyWithAutoRelease)
{
    COBTrigger& mute = Ini().m_trigDmxMute;
    BindKey(mute, Qt::Key_M, "m");
    mute.ucSaButton = 5;
    QTest::keyPress(window.get(), Qt::Key_M);
    QTest::keyRelease(window.get(), Qt::Key_M);
    EXPECT_TRUE(Muted());
    // A device release without auto release changes nothing; the press after it switches off the
    // mute that the key had switched on, since both inputs act on one flag.
    Sa(5, true);
    EXPECT_TRUE(Muted());
    Sa(5);
    EXPECT_FALSE(Muted());

    // From here the mute lasts as long as the key or button is held.
    mute.bAutoRelease = 1;
    QTest::keyPress(window.get(), Qt::Key_M);
    EXPECT_TRUE(Muted());
    QTest::keyRelease(window.get(), Qt::Key_M);
    EXPECT_FALSE(Muted());
    Sa(5);
    EXPECT_TRUE(Muted());
    Sa(5, true);
    EXPECT_FALSE(Muted());
}

TEST_F(DravikInputTest, ProgramChangesNeverSwitchBindingsButReachTheWindows)
{
    BindMidi(Ini().m_trigDmxMute, MIDI_CMD_PROGRAM, 0, 5);
    BindMidi(Ini().m_trigReleaseAll, MIDI_CMD_PROGRAM, 0, 5);
    BindMidi(Ini().m_bpmTriggers[0], MIDI_CMD_PROGRAM, 0, 5);
    window->midiIn.ProgramChange(0, 5);
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(Ini().m_bBpmOn);
    EXPECT_TRUE(Commands().isEmpty());
    // One entry for each of the five targets. As Commands() is empty, the message was passed on
    // without running any of the three bindings that match its number.
    EXPECT_EQ(W().log.size(), 5);
}

TEST_F(DravikInputTest, DmxMuteFollowsADmxInputLevel)
{
    COBTrigger& mute = Ini().m_trigDmxMute;
    mute.dmxTrigger.nMode = 1;
    mute.dmxTrigger.nDmxChannel = 9;
    // The threshold is 128. 200 rises above it and mutes, 220 stays above and must not toggle
    // again, and 5 falls below it and ends the mute.
    mute.dmxTrigger.ucLevel = 128;
    Dmx(0, 9, 200);
    EXPECT_TRUE(Muted());
    Dmx(0, 9, 220);
    EXPECT_TRUE(Muted());
    Dmx(0, 9, 5);
    EXPECT_FALSE(Muted());
}

// ---- Tempo bindings ----

TEST_F(DravikInputTest, ManualFrequencyKeyWithoutTheBpmWindow)
{
    Ini().m_iBpmLow = 20;
    Ini().m_iBpmHigh = 200;
    Ini().m_iManualBpm = 60;
    // Slot 3 of the tempo bindings sets the manual frequency; its slider value is the tempo the
    // key asks for.
    COBTrigger& freq = Ini().m_bpmTriggers[3];
    BindKey(freq, Qt::Key_Q, "q");
    freq.nSliderValue = 120;

    Key(Qt::Key_Q);
    // With BPM off the key is ignored, so the 60 stays.
    EXPECT_EQ(Ini().m_iManualBpm, 60);
    EXPECT_TRUE(Commands().isEmpty());

    Ini().m_bBpmOn = true;
    Key(Qt::Key_Q);
    EXPECT_EQ(Ini().m_iManualBpm, 120);
    Key(Qt::Key_Q);
    // The key swaps between its slider value and the lowest tempo. At 120 already, a second press
    // goes to 20, and a third returns to 120.
    EXPECT_EQ(Ini().m_iManualBpm, 20);
    Key(Qt::Key_Q);
    EXPECT_EQ(Ini().m_iManualBpm, 120);
    EXPECT_EQ(Commands().count("UpdateManualBPMFrequency"), 3);
}

TEST_F(DravikInputTest, ManualFrequencyControlChangeMapsItsPlaceInTheRange)
{
    Ini().m_bBpmOn = true;
    Ini().m_iBpmLow = 20;
    Ini().m_iBpmHigh = 220;
    BindMidi(Ini().m_bpmTriggers[3], MIDI_CMD_CONTROL, 0, 9, 0, 100);
    window->midiIn.ControlChange(0, 9, 25);
    // The value's place in the binding's range is applied to the tempo range: 25 of 0 to 100 is a
    // quarter, and 20 + 200 / 4 = 70.
    EXPECT_EQ(Ini().m_iManualBpm, 70);

    // With the BPM window, its slider moves instead.
    CShowCallLog log;
    CFakeBPMWnd bpm(log);
    bpm.low = 20;
    bpm.high = 220;
    window->beatControls.display = &bpm;
    window->midiIn.ControlChange(0, 9, 100);
    // 100 is the top of the binding's range, so the slider goes to its highest tempo. The stored
    // tempo keeps the 70 from before.
    EXPECT_EQ(bpm.frequency, 220);
    EXPECT_EQ(Ini().m_iManualBpm, 70);

    // A range without width does not fault: the frequency is its minimum.
    window->beatControls.display = nullptr;
    // Low and high are now both 20, so 50 of 100 adds half of nothing and the result is 20.
    Ini().m_iBpmHigh = 20;
    window->midiIn.ControlChange(0, 9, 50);
    EXPECT_EQ(Ini().m_iManualBpm, 20);
}

TEST_F(DravikInputTest, BpmBindingsGoToTheBpmWindowWhenItIsShown)
{
    CShowCallLog log;
    CFakeBPMWnd bpm(log);
    bpm.low = 20;
    bpm.frequency = 90;
    window->beatControls.display = &bpm;
    Ini().m_iBpmLow = 20;
    BindKey(Ini().m_bpmTriggers[0], Qt::Key_1, "1");
    BindKey(Ini().m_bpmTriggers[1], Qt::Key_2, "2");
    BindKey(Ini().m_bpmTriggers[2], Qt::Key_3, "3");
    BindKey(Ini().m_bpmTriggers[3], Qt::Key_4, "4");
    Ini().m_bpmTriggers[3].nSliderValue = 90;
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
        Key(key);
    EXPECT_EQ(log.Names(), QStringList({"BPMWnd.OnBPMOnOff", "BPMWnd.OnManualBeat", "BPMWnd.OnPressBeat",
                                        "BPMWnd.SetFrequency"}));
    // The window already stood at 90, the slider value of key 4, so the press sends it to its
    // lowest tempo.
    EXPECT_EQ(bpm.frequency, 20);
    // The on/off key went to the window's handler, so the stored switch is unchanged.
    EXPECT_FALSE(Ini().m_bBpmOn);
}

// ---- Learn mode and editing ----

TEST_F(DravikInputTest, AnOpenDialogTakesEveryInputButTimeCode)
{
    CFakeTriggerDlg dlg(Ini().m_trigReleaseAll, nullptr, nullptr, true, W().log);
    // The dialog is never shown here; setting the pointer is enough to make the window send its
    // input there.
    window->pTriggerDlg = &dlg;
    Ini().m_bMtcIn = true;
    window->midiIn.NoteOn(1, 60, 100);
    window->midiIn.NoteOff(1, 60, 0);
    window->midiIn.ControlChange(2, 7, 99);
    window->midiIn.ProgramChange(3, 4);
    window->rs232Manager.OnMessageReceived("go");
    // Of the two DMX calls, the one that names a universe leaves an entry. The two device calls
    // further down also leave one between them.
    window->CheckDmxTriggers(0);
    window->CheckDmxTriggers();
    unsigned char report[3] = {6, 0, 0};
    window->CheckSaTriggers(false, report);
    window->CheckSaTriggers(report[0], report[1], report[2]);
    window->midiIn.MidiTimeCode(1, 2, 3, 5, 25);
    // Notes arrive as 1 or 0 for on and off, not as their velocity of 100. A control change keeps
    // its value, 99, and a program change has -1 in its place. No fan-out entry may appear.
    EXPECT_EQ(W().log, QStringList({"Dlg.MidiEvent:1,1,60,1", "Dlg.MidiEvent:1,1,60,0", "Dlg.MidiEvent:2,2,7,99",
                                    "Dlg.MidiEvent:3,3,4,-1", "Dlg.RS232Event:go", "Dlg.DmxInEvent:0",
                                    "Dlg.CheckSaTriggers:6"}));
    // 1 h 2 min 3 s is 3723 s, and 5 frames at 25 a second are 200 ms, which gives 3723200 ms.
    EXPECT_EQ(inputsLog, QStringList({"OnTimeCode:3723200"}));
}

TEST_F(DravikInputTest, TimeCodeMovesTheTimeLineOnlyWhenAsked)
{
    // The switch for incoming time code is not set here, so the message must reach neither the
    // time line nor the targets.
    window->midiIn.MidiTimeCode(0, 0, 1, 0, 25);
    EXPECT_TRUE(inputsLog.isEmpty());
    EXPECT_TRUE(W().log.isEmpty());
}

TEST_F(DravikInputTest, SetTriggerNeedsAltAndRunsOnce)
{
    COBTrigger& trigger = Ini().m_trigReleaseScenes;
    EXPECT_FALSE(window->SetTrigger(trigger));
    EXPECT_FALSE(W().log.contains("Dlg.Shown"));

    bool nested = false;
    dlgRun = [&](COBTrigger& edited) {
        EXPECT_TRUE(window->pTriggerDlg != nullptr);
        // Asks for a dialog while one is open. The call returns true, but the count below shows
        // that no second dialog came up.
        nested = window->SetTrigger(edited);
        edited.strShortCut = "x";
    };
    QWidget other;
    // SetTrigger gets no modifiers, so Alt has to be down for the whole application. Sending it to
    // another widget does that without giving the main window a key event.
    QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(window->SetTrigger(trigger));
    // Lifts Alt again, as the modifier state would otherwise last into later tests.
    QTest::keyRelease(&other, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(nested);
    EXPECT_EQ(W().log.count("Dlg.Shown"), 1);
    EXPECT_TRUE(window->EditTriggerModified());
    EXPECT_TRUE(window->show.mainWndFlags.modified);
    EXPECT_EQ(trigger.strShortCut, "x");
    // Once the dialog has closed, the pointer and the lock must be released, or input would go on
    // being sent to a dialog that is gone.
    EXPECT_EQ(window->pTriggerDlg, nullptr);
    EXPECT_FALSE(window->bLocked);
}

TEST_F(DravikInputTest, EditTriggerCopiesTheScheduleBackOnlyAfterOk)
{
    CTimeTrigger schedule;
    COBTrigger trigger;
    // The trigger points to a schedule owned by the test, while the dialog edits its own copy. The
    // two can differ until OK.
    trigger.pTimeTrigger = &schedule;
    dlgRun = [](COBTrigger&) {};
    window->show.mainWndFlags.modified = false;
    dlgAccept = false;
    // Cancel returns false and must not mark the show as modified.
    EXPECT_FALSE(window->EditTrigger(trigger, window.get()));
    EXPECT_FALSE(window->show.mainWndFlags.modified);
    dlgAccept = true;
    dlgRun = [&](COBTrigger&) {
        // The window knows the dialog by its interface, which gives the schedule out as const. The
        // cast reaches the member that the test has to change.
        auto* dlg = dynamic_cast<CFakeTriggerDlg*>(window->pTriggerDlg);
        ASSERT_NE(dlg, nullptr);
        dlg->timeTrigger.bStart = 1;
    };
    EXPECT_TRUE(window->EditTrigger(trigger, window.get()));
    EXPECT_EQ(schedule.bStart, 1);
    EXPECT_TRUE(window->show.mainWndFlags.modified);
}

TEST_F(DravikInputTest, AConflictWithinTheGroupRemovesThatInputAndTellsTheUser)
{
    struct Row {
        const char* name;
        std::function<void(COBTrigger&)> bind;
        std::function<bool(const COBTrigger&)> bound;
    };
    // Each row sets one kind of input and tells whether any part of it is left. The device row
    // sets a contact and a button, so both have to be cleared.
    const Row rows[] = {
        {"key", [](COBTrigger& t) { BindKey(t, Qt::Key_K, "k"); }, [](const COBTrigger& t) { return !t.strShortCut.isEmpty() || t.nKey != -1; }},
        {"midi in", [](COBTrigger& t) { BindMidi(t, MIDI_CMD_NOTE, 3, 33); }, [](const COBTrigger& t) { return t.midiTrigger.eType != 0; }},
        {"midi out",
         [](COBTrigger& t) {
             t.midiOutTrigger.eType = MIDI_CMD_CONTROL;
             t.midiOutTrigger.ucValue = 12;
         },
         [](const COBTrigger& t) { return t.midiOutTrigger.eType != 0; }},
        {"serial in", [](COBTrigger& t) { t.strRS232Trigger = "a"; }, [](const COBTrigger& t) { return !t.strRS232Trigger.isEmpty(); }},
        {"serial out", [](COBTrigger& t) { t.strRS232OutTrigger = "b"; }, [](const COBTrigger& t) { return !t.strRS232OutTrigger.isEmpty(); }},
        {"dmx in",
         [](COBTrigger& t) {
             t.dmxTrigger.nMode = 2;
             t.dmxTrigger.nDmxChannel = 17;
         },
         [](const COBTrigger& t) { return t.dmxTrigger.nMode != 0; }},
        {"device",
         [](COBTrigger& t) {
             t.ucSaContact = 2;
             t.ucSaButton = 9;
         },
         [](const COBTrigger& t) { return t.ucSaButton || t.ucSaRemote || t.ucSaContact; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both triggers start empty in each row, so that inputs from an earlier row cannot cause
        // the conflict.
        Ini().m_trigReleaseScenes = COBTrigger();
        Ini().m_trigReleaseAll = COBTrigger();
        row.bind(Ini().m_trigReleaseAll);
        boxes.clear();
        dlgRun = [&](COBTrigger& edited) {
            row.bind(edited);
            // Adds a second input that must survive, to show that the conflict removes one input
            // and not the whole trigger. In the "serial out" row it would turn "b" into "bkept"
            // and there would be no conflict, so nothing is added there.
            edited.strRS232OutTrigger += row.name == QString("serial out") ? "" : "kept";
        };
        // Still true: the edit was accepted, although the input in conflict is taken out of the
        // edited trigger. The trigger that had it first keeps it.
        EXPECT_TRUE(window->EditTrigger(Ini().m_trigReleaseScenes, window.get()));
        EXPECT_FALSE(row.bound(Ini().m_trigReleaseScenes));
        EXPECT_TRUE(row.bound(Ini().m_trigReleaseAll));
        EXPECT_EQ(boxes, QStringList({GetOBWord(71) + "|Trigger not available"}));
        if (row.name != QString("serial out")) {
            EXPECT_EQ(Ini().m_trigReleaseScenes.strRS232OutTrigger, "kept");
        }
    }
    // No conflict: nothing is removed or shown.
    boxes.clear();
    dlgRun = [](COBTrigger& edited) { BindKey(edited, Qt::Key_J, "j"); };
    EXPECT_TRUE(window->EditTrigger(Ini().m_trigReleaseScenes, window.get()));
    EXPECT_EQ(Ini().m_trigReleaseScenes.strShortCut, "j");
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(DravikInputTest, AddTriggerAddsAButtonOnlyOnThePageGrid)
{
    // The show may have no page yet, which counts as zero buttons.
    const int before = window->show.pages.isEmpty() ? 0 : window->show.pages.first()->triggerButtons.size();
    inputs.effectMode = true;
    window->AddTrigger();
    PagesMode(IPagesWnd::MODE_SCENE_EDIT);
    inputs.effectMode = false;
    window->AddTrigger();
    // Neither call may add a button: the first is made in effect mode, the second while scene
    // steps are edited.
    EXPECT_TRUE(inputsLog.isEmpty());
    fakePages.mode = IPagesWnd::MODE_NORMAL;
    window->show.mainWndFlags.modified = false;
    // Runs the same command from the keyboard, now with both conditions met.
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(inputsLog, QStringList({"UpdateRects"}));
    EXPECT_TRUE(window->show.mainWndFlags.modified);
    ASSERT_FALSE(window->show.pages.isEmpty());
    EXPECT_EQ(window->show.pages.first()->triggerButtons.size(), before + 1);
}

// ---- Keyboard ----

TEST_F(DravikInputTest, CtrlKeysRunTheirCommandsAndNeverReachTrigger)
{
    const std::pair<Qt::Key, const char*> rows[] = {
        {Qt::Key_B, "AddScene"},       {Qt::Key_D, "DmxLevels"},   {Qt::Key_E, "ReleaseScenes"},
        {Qt::Key_F, "ReleaseEffects"}, {Qt::Key_K, "OnDmxMute"},   {Qt::Key_L, "ReleaseLive"},
        {Qt::Key_U, "OnBPM"},          {Qt::Key_Y, "ReleaseAll"},  {Qt::Key_G, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        W().log.clear();
        Key(row.first, Qt::ControlModifier);
        // Checks the full log, so a Ctrl key that also reached the targets would fail here. Ctrl+G
        // has no command and must leave nothing at all.
        EXPECT_EQ(W().log, row.second ? QStringList({row.second}) : QStringList());
    }
    // The steps view keeps Ctrl keys for itself.
    PagesMode(IPagesWnd::MODE_SCENE_EDIT);
    W().log.clear();
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(W().log.isEmpty());
}

TEST_F(DravikInputTest, CopyAndPasteOnlyWithTheTimeLineShown)
{
    // Tool window 0 is not the time line, so both keys are ignored; 4 is the time line.
    window->iCurToolWnd = 0;
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(inputsLog.isEmpty());
    window->iCurToolWnd = 4;
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(inputsLog, QStringList({"OnCopy", "OnPaste"}));
}

TEST_F(DravikInputTest, DeleteRemovesByTheLastSelectedAreaWhileItsWindowIsShown)
{
    struct Row {
        int area;
        int tool;
        const char* removal;
    };
    // A tool of -1 means the removal does not depend on the tool window shown. Area 6 has no
    // removal, so Delete does nothing there.
    const Row rows[] = {{0, -1, "DelFixtures"}, {1, 4, "DelBlocks"}, {2, 4, "DelMarkers"},
                        {3, 4, "DelEvent"},     {4, 3, "DelIn"},     {5, 3, "DelOut"}, {6, 4, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.area);
        lastSelectedArea = row.area;
        for (bool shown : {false, true}) {
            inputsLog.clear();
            W().log.clear();
            window->iCurToolWnd = shown ? row.tool : 0;
            QTest::keyPress(window.get(), Qt::Key_Delete);
            // Area 1 removes nothing with tool 0 and calls DelBlocks with tool 4. Area 0 calls
            // DelFixtures in both passes.
            const bool removes = row.removal && (shown || row.tool < 0);
            EXPECT_EQ(inputsLog, removes ? QStringList({row.removal}) : QStringList()) << shown;
            // Delete is a command: its press is no input event (its release is).
            EXPECT_TRUE(W().log.isEmpty());
            // Sent after the checks because the release does reach the targets; its entries are
            // cleared at the start of the next pass.
            QTest::keyRelease(window.get(), Qt::Key_Delete);
        }
    }
}

TEST_F(DravikInputTest, AHeldKeyGivesOnePressAndOneRelease)
{
    QTest::keyPress(window.get(), Qt::Key_A);
    // The last argument marks the event as an auto-repeat, as a held key sends it. Both repeats
    // must be dropped, leaving one press and one release out of four events.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
    QApplication::sendEvent(window.get(), &repeat);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
    QApplication::sendEvent(window.get(), &repeatRelease);
    QTest::keyRelease(window.get(), Qt::Key_A);
    int presses = 0, releases = 0;
    for (const QString& entry : W().log) {
        // The comparison adds 1 for a match and 0 otherwise. Type 0 is a press, type 1 a release.
        presses += entry == QStringLiteral("Fixtures:0:%1").arg(int(Qt::Key_A));
        releases += entry == QStringLiteral("Fixtures:1:%1").arg(int(Qt::Key_A));
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(DravikInputTest, EditorsTakeKeysBeforeTheFanOut)
{
    PagesMode(2);
    QTest::keyPress(window.get(), Qt::Key_Up);
    EXPECT_EQ(inputsLog, QStringList({QStringLiteral("EditorKeyPress:%1").arg(int(Qt::Key_Up))}));
    // The editor does not use up the key: all five targets still get it after EditorKeyPress.
    EXPECT_EQ(W().log.size(), 5);
    inputsLog.clear();
    fakePages.mode = IPagesWnd::MODE_EFFECT_EDIT;
    QTest::keyPress(window.get(), Qt::Key_Up);
    EXPECT_TRUE(inputsLog.isEmpty());
}

TEST_F(DravikInputTest, LinkKeyMapAndTextMessages)
{
    InitLinkKeyMap();
    // The second call must leave the map at the same size, so filling it again is harmless.
    InitLinkKeyMap();
    EXPECT_EQ(linkKeyMap.size(), 48);
    EXPECT_EQ(linkKeyMap.value("7"), int(Qt::Key_7));
    EXPECT_EQ(linkKeyMap.value("Z"), int(Qt::Key_Z));
    EXPECT_EQ(linkKeyMap.value("F12"), int(Qt::Key_F12));

    window->handleMessage("-F5");
    window->handleMessage("-foo");
    window->handleMessage(Path("missing.xk3"));
    // A leading "-" makes a message a key press. "-F5" gives that key, an unknown name such as
    // "-foo" gives key 0, and a plain path gives no input event. One target is enough to look at,
    // since each event goes to all five.
    EXPECT_EQ(W().log.filter("Fixtures:"), QStringList({QStringLiteral("Fixtures:0:%1").arg(int(Qt::Key_F5)),
                                                        "Fixtures:0:0"}));
    // In edit mode messages are ignored.
    W().log.clear();
    window->bEditMode = true;
    window->handleMessage("-A");
    // Set back before the teardown, so the window does not close in edit mode.
    window->bEditMode = false;
    EXPECT_TRUE(W().log.isEmpty());
}
