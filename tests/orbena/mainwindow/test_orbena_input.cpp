// Orbena's input routing on the real window: keys, MIDI from the fake MIDI system through
// the real manager, DMX input through the thread's hand-over, stand-alone bytes; and the
// editing of one binding by its button (EditTrigger) and by an Alt press (SetTrigger).

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "devices/DmxThread.h"
#include "frame/ChannelTrigger.h"
#include "frame/OBTrigger.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/LiveWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"
#include "scenes/TriggerDlg.h"
#include "support/DmxThreadKit.h"
#include "support/windows/OrbenaTickKit.h"
#include "support/windows/ScriptedTriggerDlg.h"
#include "widgets/BPMPanel.h"
#include "widgets/HWideSlider.h"

using orbena::Orbena;

namespace {

// Joins the four MIDI arguments in the order type, channel, number, value. The recorders and the
// expected lists share it, so Form(2, 2, 7, 20) gives "2,2,7,20" on both sides of a comparison.
QString Form(int type, int channel, int number, int value)
{
    return QStringLiteral("%1,%2,%3,%4").arg(type).arg(channel).arg(number).arg(value);
}

// A learning dialog noting what reaches it, as "<name>.<event>:<arguments>".
class CRecLearn : public ITriggerLearn
{
public:
    CRecLearn(const QString& name, QStringList& log) : m_name(name), m_log(log) {}
    void DmxInEvent(int universe) override { m_log << m_name + QStringLiteral(".dmx:%1").arg(universe); }
    void CheckSaTriggers(unsigned char b, unsigned char r, unsigned char c) override
    {
        // This three-value form and the four-value one below share the prefix ".sa:". The last
        // field tells them apart: ".sa:3,4,5" came through here, ".sa:3,4,5,1" through
        // StandAloneTrigger with polled true.
        m_log << m_name + QStringLiteral(".sa:%1,%2,%3").arg(b).arg(r).arg(c);
    }
    void StandAloneTrigger(unsigned char& b, unsigned char& r, unsigned char& c, bool polled) override
    {
        m_log << m_name + QStringLiteral(".sa:%1,%2,%3,%4").arg(b).arg(r).arg(c).arg(polled);
    }
    void MidiEvent(int type, int channel, int number, int value) override
    {
        m_log << m_name + ".midi:" + Form(type, channel, number, value);
    }

private:
    QString m_name;
    // A reference to the caller's list, which has to outlive the recorder. Several recorders on
    // one list show in which order the receivers were reached.
    QStringList& m_log;
};

// The scene key dialog a scenes window opens from its Key cell, learning as above.
class CRecLearnDialog : public QDialog, public CRecLearn
{
public:
    CRecLearnDialog(QWidget* parent, QStringList& log) : QDialog(parent), CRecLearn(QStringLiteral("key"), log) {}
};

// Stands in for the live board. The overrides log and do not call CLiveWnd, so a change of the
// output after routed input comes from the show's triggers and not from these handlers.
class CRecLive : public orbena::CLiveWnd
{
public:
    CRecLive(QWidget* parent, QStringList& log) : CLiveWnd(parent), m_log(log) {}
    void MidiEvent(int type, int channel, int number, int value) override
    {
        m_log << "live.midi:" + Form(type, channel, number, value);
    }
    void CheckDmxTriggers(int universe) override
    {
        // What the show's input universe held when the board saw it.
        m_log << QStringLiteral("live.dmx:%1").arg(universe);
    }
    void StandAloneTrigger(unsigned char& b, unsigned char& r, unsigned char& c, bool polled) override
    {
        m_log << QStringLiteral("live.sa:%1,%2,%3,%4").arg(b).arg(r).arg(c).arg(polled);
    }

private:
    QStringList& m_log;
};

class CRecFixtures : public orbena::CFixturesWnd
{
public:
    CRecFixtures(orbena::CShow& show, QWidget* parent, QStringList& log) : CFixturesWnd(show, nullptr, parent), m_log(log) {}
    bool OnKeyPressed(int key, bool ctrl) override
    {
        m_log << QStringLiteral("fixtures:%1,%2").arg(key).arg(ctrl);
        // False here, but true in the steps and presets recorders: the key test expects the
        // receivers after this one to be reached with either answer.
        return false;
    }

private:
    QStringList& m_log;
};

class CRecSteps : public orbena::CStepsWnd
{
public:
    CRecSteps(orbena::CShow& show, int area, QWidget* parent, QStringList& log)
        : CStepsWnd(show, area, parent), m_area(area), m_log(log)
    {
    }
    bool OnKeyPressed(int key, bool ctrl) override
    {
        m_log << QStringLiteral("steps%1:%2,%3").arg(m_area).arg(key).arg(ctrl);
        return true;  // a used key still goes on to the others
    }

private:
    int m_area;
    QStringList& m_log;
};

class CRecPresets : public orbena::CPresetsWnd
{
public:
    CRecPresets(QWidget* parent, QStringList& log) : CPresetsWnd(parent), m_log(log) {}
    bool OnKeyPressed(int key, bool ctrl) override
    {
        m_log << QStringLiteral("presets:%1,%2").arg(key).arg(ctrl);
        return true;
    }

private:
    QStringList& m_log;
};

class OrbenaInputTest : public OrbenaTickWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaTickWindowTest::SetUp();
        keys = StartTickingWithKeys();
        Orbena& w = W();
        delete w.pLiveWnd;
        // Made without a parent; setParent below passes Qt::Window, so the board stays a window of
        // its own and is still destroyed with w.
        w.pLiveWnd = new CRecLive(nullptr, log);
        // The window owns it, as it owns the board it makes.
        w.pLiveWnd->setParent(&w, Qt::Window);
    }
    void TearDown() override
    {
        // sceneDlg and triggerDlg belong to the test and not to the window. The pointers are
        // cleared before the base tears the window down, also when an ASSERT has ended the test
        // before its own reset.
        window->pSceneKeyDlg = nullptr;
        window->pTriggerDlg = nullptr;
        OrbenaTickWindowTest::TearDown();
    }
    Orbena& W() { return *window; }
    // A channel trigger of (universe 0, address) bound to MIDI `type` on channel 2.
    COBTrigger& BindMidi(int address, int type, int number)
    {
        CChannelTrigger* record = W().show.AddChannelTrigger(address, 0);
        record->trigger.nSliderValue = 200;
        record->trigger.midiTrigger.eType = type;
        record->trigger.midiTrigger.ucChannel = 2;
        record->trigger.midiTrigger.ucValue = static_cast<unsigned char>(number);
        // The full range of a MIDI data byte. The MIDI test expects a controller to be scaled from
        // it to 0..255: 80 gives 80 * 255 / 127 = 160.
        record->trigger.midiTrigger.ucMin = 0;
        record->trigger.midiTrigger.ucMax = 127;
        W().show.UpdateChannelTriggers();
        return record->trigger;
    }
    // A channel trigger of (universe 0, address) following DMX input address `input`.
    void BindDmx(int address, int input)
    {
        // Output and input address are separate: BindDmx(5, 0) makes output address 5 follow input
        // address 0, both counted from 0. The range 0..255 below lets a level through unscaled, so
        // input 40 is expected as output 40.
        CChannelTrigger* record = W().show.AddChannelTrigger(address, 0);
        record->trigger.dmxTrigger.nMode = 2;
        record->trigger.dmxTrigger.nUniverse = 0;
        record->trigger.dmxTrigger.nDmxChannel = input;
        record->trigger.dmxTrigger.ucMin = 0;
        record->trigger.dmxTrigger.ucMax = 255;
        W().show.UpdateChannelTriggers();
    }
    // The composed output of (0, address), the show's channel triggers' work.
    int Out(int address)
    {
        // The levels are composed anew on each call before the read; without it the array would
        // still hold the result of the previous composition.
        W().show.WriteDmxLevels();
        return W().show.outDmxLevels[0][address];
    }
    // One hand-over of the DMX thread: `level` at input address 0 of universe 0.
    void DeliverInput(int level)
    {
        // The level goes in before CheckDmxTriggers queues the universe. The queue holds universe
        // numbers and no levels, so two deliveries before one tick leave two entries but just the
        // later level.
        W().show.inDmxLevels[0][0] = static_cast<unsigned char>(level);
        W().CheckDmxTriggers(0);
    }

    CFakeMidiPort* keys = nullptr;
    // Both write to the log that the other recorders use, so one comparison shows who got an event
    // and that no other recorder did. A test hooks them in through pSceneKeyDlg and pTriggerDlg.
    CRecLearn sceneDlg{"scene", log};
    CRecLearn triggerDlg{"trigger", log};
};

} // namespace

TEST_F(OrbenaInputTest, MidiGoesToALearningDialogAloneElseToTheBoardAndTheShow)
{
    ASSERT_NE(keys, nullptr);
    BindMidi(1, MIDI_CMD_NOTE, 60);
    BindMidi(2, MIDI_CMD_CONTROL, 7);
    struct SCase {
        const char* name;
        bool scene, trigger, live;
        const char* receiver;  // the one that gets the four forms; null: none but the show
    } cases[] = {
        {"scene dialog", true, false, true, "scene"},
        {"trigger dialog", false, true, true, "trigger"},
        {"both dialogs", true, true, false, "scene"},
        {"live board", false, false, true, "live"},
        {"none", false, false, false, nullptr},
    };
    int value = 0;
    // value runs through 20, 40, 60, 80 and 100, so it stays inside the 127 of a data byte, and a
    // controller message that slipped past a learning dialog would change Out(2).
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        W().pSceneKeyDlg = c.scene ? &sceneDlg : nullptr;
        W().pTriggerDlg = c.trigger ? &triggerDlg : nullptr;
        W().show.mainWndFlags.liveBoard = c.live;
        const int noteBefore = Out(1), controlBefore = Out(2);
        // Each case moves the controller somewhere new.
        value += 20;
        // Note on, channel 2 counted from 0, key 60, velocity 100. It is expected as "1,2,60,1":
        // the velocity is reduced to 1 for pressed and, with the note off below, to 0 for
        // released, although that one carries 64.
        keys->Feed({0x92, 60, 100});
        const int afterNote = Out(1);
        keys->Feed({0x82, 60, 64});
        keys->Feed({0xB2, 7, static_cast<unsigned char>(value)});
        // A program change has one data byte, the program. It arrives as the number 5, with -1 in
        // the place of the value it does not have.
        keys->Feed({0xC2, 5});
        // The others reach nobody.
        keys->Feed({0xA2, 60, 10});
        keys->Feed({0xD2, 10});
        keys->Feed({0xE2, 0, 64});
        QStringList expected;
        if (c.receiver) {
            // The forms are expected in the order fed. With both dialogs set the scene key dialog
            // gets them and the trigger dialog nothing, so the scene key dialog takes precedence.
            const QString r = QLatin1String(c.receiver);
            expected = QStringList{r + ".midi:1,2,60,1", r + ".midi:1,2,60,0",
                                   r + ".midi:" + Form(2, 2, 7, value), r + ".midi:3,2,5,-1"};
        }
        EXPECT_EQ(log, expected);
        // The show plays only when no dialog learns: the note toggles its channel, the
        // controller sets its own.
        const bool showPlays = !c.scene && !c.trigger;
        // afterNote was read before the release, so it shows the press alone. The live board case
        // goes from 0 to 200, the case after it from 200 back to 0.
        EXPECT_EQ(afterNote, showPlays ? (noteBefore ? 0 : 200) : noteBefore);
        if (showPlays)
            EXPECT_EQ(Out(2), value * 255 / 127);
        else
            EXPECT_EQ(Out(2), controlBefore);
    }
    W().show.mainWndFlags.liveBoard = false;
}

TEST_F(OrbenaInputTest, KeysReachEveryReceiverInOrderAndTheShow)
{
    Orbena& w = W();
    CChannelTrigger* record = w.show.AddChannelTrigger(4, 0);
    record->trigger.nSliderValue = 150;
    record->trigger.nKey = Qt::Key_K;
    record->trigger.strShortCut = QStringLiteral("K");
    delete w.pFixturesWnd;
    w.pFixturesWnd = new CRecFixtures(w.show, w.centralWidget(), log);
    ASSERT_NE(w.pStepsWnds[0], nullptr);
    delete w.pStepsWnds[0];
    w.pStepsWnds[0] = new CRecSteps(w.show, 0, w.centralWidget(), log);
    delete w.pProgramStepsWnd;
    w.pProgramStepsWnd = new CRecSteps(w.show, -1, w.centralWidget(), log);
    // The presets window is a page of the presets tabs: a page removed or inserted changes
    // the current tab, which is not the user's here.
    const bool blocked = w.pPresetsTabWidget->blockSignals(true);
    // Index and title are read while the page still exists: deleting the page widget makes the tab
    // widget drop its tab, and insertTab needs both to put the recorder in the same place.
    const int page = w.pPresetsTabWidget->indexOf(w.pPresetsWnd);
    const QString title = w.pPresetsTabWidget->tabText(page);
    delete w.pPresetsWnd;
    w.pPresetsWnd = new CRecPresets(w.centralWidget(), log);
    w.pPresetsTabWidget->insertTab(page, w.pPresetsWnd, title);
    w.pPresetsTabWidget->setCurrentIndex(page);
    w.pPresetsTabWidget->blockSignals(blocked);
    w.show.mainWndFlags.curArea = 0;
    const QString k = QString::number(Qt::Key_K);

    struct SCase {
        const char* name;
        bool programs, presets, live, standAlone;
        QStringList expected;
    } cases[] = {
        {"area", false, false, false, false, {"fixtures:" + k + ",0", "steps0:" + k + ",0"}},
        {"programs", true, false, false, false, {"fixtures:" + k + ",0", "steps-1:" + k + ",0"}},
        {"presets tab", false, true, false, false,
         {"fixtures:" + k + ",0", "steps0:" + k + ",0", "presets:" + k + ",0"}},
        {"live board", false, true, true, false, {}},
        {"stand-alone window", false, true, false, true, {}},
    };
    int toggles = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        orbena::SMainWndFlags& flags = w.show.mainWndFlags;
        flags.programsMode = c.programs;
        flags.presetsTab = c.presets;
        flags.liveBoard = c.live;
        flags.standAloneWnd = c.standAlone;
        const int before = Out(4);
        QTest::keyPress(&w, Qt::Key_K);
        // The fixtures window comes first, then the steps window of the current area or of the
        // programs, then the presets window if its tab is in front. With the live board or the
        // stand-alone window on, the list is empty.
        EXPECT_EQ(log, c.expected);
        // The show's key triggers toggle the channel on each press that is routed.
        const bool routed = !c.live && !c.standAlone;
        toggles += routed;
        EXPECT_EQ(Out(4), routed ? (before ? 0 : 150) : before);
    }
    // The last case left the stand-alone flag on, and with it no key is routed. curArea is set
    // again because the assignment replaces it too.
    w.show.mainWndFlags = orbena::SMainWndFlags();
    w.show.mainWndFlags.curArea = 0;

    // Ctrl is handed on; a held key's repeats are dropped.
    log.clear();
    // (Sent as one event: QTest would press the Ctrl key itself first.)
    QKeyEvent ctrlK(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier, QStringLiteral("k"));
    QApplication::sendEvent(&w, &ctrlK);
    // The last argument marks the event as an auto-repeat. Had it been routed, the log would hold
    // a second pair of entries ending in ",0".
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"), true);
    QApplication::sendEvent(&w, &repeat);
    EXPECT_EQ(log, QStringList({"fixtures:" + k + ",1", "steps0:" + k + ",1"}));
}

TEST_F(OrbenaInputTest, TheScenesWindowsKeyDialogLearnsWhileItIsOpen)
{
    Orbena& w = W();
    w.show.AddScene(0, 0, QStringLiteral("S1"));
    orbena::CScenesWnd* scenes = w.pScenesWnds[0];
    ASSERT_TRUE(scenes);
    scenes->UpdateShow(0);
    // The factory sits in an object shared beyond this test and captures the test itself, so it
    // has to be set back to null before the test ends.
    orbena::ScenesDialogs().sceneKey = [this](orbena::CScene*, QWidget* parent) -> QDialog* {
        return new CRecLearnDialog(parent, log);
    };
    bool shown = false;
    // Runs while the dialog opened by the double click is up, so pSceneKeyDlg can be looked at and
    // MIDI fed while learning is on. reject() then ends the dialog and lets OnCelDoubleClicked
    // return.
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        shown = true;
        EXPECT_EQ(w.pSceneKeyDlg, dynamic_cast<ITriggerLearn*>(box));
        keys->Feed({0x92, 60, 100});
        box->reject();
    };
    log.clear();
    scenes->OnCelDoubleClicked(0, orbena::CScenesWnd::COL_KEY);
    orbena::ScenesDialogs().sceneKey = nullptr;
    boxAnswer = nullptr;
    EXPECT_TRUE(shown);
    EXPECT_EQ(log, QStringList("key.midi:1,2,60,1"));
    EXPECT_FALSE(w.pSceneKeyDlg);
}

TEST_F(OrbenaInputTest, QueuedUniversesAreRoutedInOrderByTheTick)
{
    Orbena& w = W();
    BindDmx(5, 0);
    // Two hand-overs before a tick: the universe is routed twice.
    DeliverInput(10);
    DeliverInput(20);
    EXPECT_EQ(w.dmxInQueue, QList<int>({0, 0}));
    EXPECT_TRUE(w.bDmxInPending);
    // Set after the deliveries: who receives a universe is decided when the tick routes it, not
    // when it was queued.
    w.pSceneKeyDlg = &sceneDlg;
    w.pTriggerDlg = &triggerDlg;
    Tick();
    EXPECT_EQ(log, QStringList({"scene.dmx:0", "scene.dmx:0"}));
    EXPECT_TRUE(w.dmxInQueue.isEmpty());
    EXPECT_FALSE(w.bDmxInPending);
    // The level 20 is in inDmxLevels, but the learning dialog kept the show's DMX triggers from
    // running, so output 5 is still 0.
    EXPECT_EQ(Out(5), 0);

    log.clear();
    w.pSceneKeyDlg = nullptr;
    DeliverInput(30);
    Tick();
    EXPECT_EQ(log, QStringList({"trigger.dmx:0"}));
    EXPECT_EQ(Out(5), 0);

    log.clear();
    w.pTriggerDlg = nullptr;
    w.show.mainWndFlags.liveBoard = true;
    DeliverInput(40);
    W().CheckDmxTriggers(1);
    Tick();
    EXPECT_EQ(log, QStringList({"live.dmx:0", "live.dmx:1"}));
    // The board does not keep input from the show as a dialog does: it sees the universe, and
    // output 5 follows to 40 as well.
    EXPECT_EQ(Out(5), 40);
    w.show.mainWndFlags.liveBoard = false;
    // No input, no routing.
    log.clear();
    Tick();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(OrbenaInputTest, InputReadByTheOutputThreadReachesTheShow)
{
    Orbena& w = W();
    BindDmx(6, 0);
    CFakeInterfaces fakes(w.deviceManager);
    COBDevice* input = fakes.Add(DEVICE_ETHERNET, 1, 0);
    input->bPolledInput = true;
    fakes.SetInput(input, 0, QByteArray(512, char(77)));
    w.pDmxThread->EnableDmx();
    QTRY_VERIFY_WITH_TIMEOUT(w.bDmxInPending, 10000);
    // The thread is stopped before the tick, so that it does not write new input while the test
    // compares the levels.
    w.pDmxThread->Terminate();
    Tick();
    EXPECT_EQ(w.show.inDmxLevels[0][0], 77);
    EXPECT_EQ(Out(6), 77);
}

TEST_F(OrbenaInputTest, StandAloneBytesGoToTheSceneDialogElseTheBoard)
{
    Orbena& w = W();
    const unsigned char report[3] = {3, 4, 5};
    struct SCase {
        const char* name;
        bool scene, trigger, live, polled;
        QStringList expected;
    } cases[] = {
        {"scene dialog", true, false, true, true, {"scene.sa:3,4,5,1"}},
        {"live board", false, false, true, false, {"live.sa:3,4,5,0"}},
        // The trigger dialog learns no stand-alone buttons: they go on as usual.
        {"trigger dialog and board", false, true, true, true, {"live.sa:3,4,5,1"}},
        {"trigger dialog", false, true, false, true, {}},
        {"none", false, false, false, true, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        w.pSceneKeyDlg = c.scene ? &sceneDlg : nullptr;
        w.pTriggerDlg = c.trigger ? &triggerDlg : nullptr;
        w.show.mainWndFlags.liveBoard = c.live;
        w.CheckSaTriggers(c.polled, report);
        EXPECT_TRUE(w.bSaPending);
        Tick();
        EXPECT_EQ(log, c.expected);
        // The flag drops even when nobody took the report, as the last two cases show, so a report
        // is not kept for a receiver that appears later.
        EXPECT_FALSE(w.bSaPending);
        // A report is taken once.
        log.clear();
        Tick();
        EXPECT_TRUE(log.isEmpty());
    }
    w.show.mainWndFlags.liveBoard = false;
}

// ---- Editing bindings ----

class OrbenaEditTriggerTest : public OrbenaInputTest
{
protected:
    // windowFactory has to be set before OrbenaInputTest::SetUp, which starts the window. The
    // setup arrives const, so it is copied, and the copy gets the scripted dialog's factory in
    // place of the real dialog.
    void SetUp() override
    {
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            orbena::SOrbenaSetup s = setup;
            s.triggerDlgFactory = CScriptedTriggerDlg::Factory(script);
            return std::make_unique<Orbena>(file, nullptr, s);
        };
        OrbenaInputTest::SetUp();
    }
    // Shared with the scripted dialogs: a test sets accept and edit before a dialog runs and reads
    // in opened which bindings were handed over.
    CScriptedTriggerDlg::SScript script;
};

TEST_F(OrbenaEditTriggerTest, TheDialogRunsModalAndLearnsAloneWhileItRuns)
{
    Orbena& w = W();
    // The note fed during the dialog is one the show would answer, and the live board is switched
    // on below, so input that got past the dialog would show in Out(1) or in the log.
    BindMidi(1, MIDI_CMD_NOTE, 60);
    w.show.mainWndFlags.liveBoard = true;
    COBTrigger binding;
    bool modal = false, registered = false;
    QStringList during;
    script.edit = [&](COBTrigger& edited) {
        auto* dlg = dynamic_cast<CScriptedTriggerDlg*>(w.pTriggerDlg);
        registered = dlg != nullptr;
        modal = dlg && dlg->windowModality() == Qt::ApplicationModal && dlg->isVisible();
        // Routed input while it runs reaches nobody else (the scripted dialog ignores it).
        keys->Feed({0x92, 60, 100});
        DeliverInput(9);
        Tick();
        during = log;
        edited.strShortCut = QStringLiteral("B");
        edited.nKey = Qt::Key_B;
    };
    script.accept = true;
    EXPECT_TRUE(w.EditTrigger(binding, &w));
    EXPECT_TRUE(registered);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(during.isEmpty()) << during.join(' ').toStdString();
    EXPECT_EQ(Out(1), 0);
    EXPECT_EQ(w.pTriggerDlg, nullptr);
    EXPECT_EQ(script.opened, QList<COBTrigger*>({&binding}));
    EXPECT_EQ(binding.strShortCut, "B");
    EXPECT_EQ(binding.nKey, int(Qt::Key_B));

    // Cancelled: false, the binding as it was.
    script.accept = false;
    script.edit = [](COBTrigger&) {};
    EXPECT_FALSE(w.EditTrigger(binding, &w));
    EXPECT_EQ(binding.strShortCut, "B");
    EXPECT_EQ(w.pTriggerDlg, nullptr);
    // After the dialog the input plays again.
    log.clear();
    keys->Feed({0x92, 60, 100});
    EXPECT_EQ(log, QStringList({"live.midi:1,2,60,1"}));
    w.show.mainWndFlags.liveBoard = false;
}

TEST_F(OrbenaEditTriggerTest, WithoutAFactoryOrbenasOwnDialogRuns)
{
    // The window was made with the scripted factory; with null in its place EditTrigger falls back
    // to CTriggerDlg.
    W().m_triggerDlgFactory = nullptr;
    COBTrigger binding;
    binding.strShortCut = QStringLiteral("X");
    bool real = false;
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        real = dynamic_cast<orbena::CTriggerDlg*>(box) != nullptr && W().pTriggerDlg != nullptr;
    };
    // Closed by the kit: cancelled, the binding as it was.
    EXPECT_FALSE(W().EditTrigger(binding, &W()));
    EXPECT_TRUE(real);
    EXPECT_EQ(binding.strShortCut, "X");
    EXPECT_EQ(W().pTriggerDlg, nullptr);
}

namespace {

// Alt held down for the application while it lives.
struct SHeldAlt
{
    // Takes the Alt key events, so that the controls under test get no key press of their own and
    // meet Alt as the modifier of a click.
    QWidget other;
    SHeldAlt() { QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier); }
    ~SHeldAlt() { QTest::keyRelease(&other, Qt::Key_Alt, Qt::NoModifier); }
};

} // namespace

TEST_F(OrbenaEditTriggerTest, AnAltPressOnASharedControlLearnsItsBinding)
{
    Orbena& w = W();
    w.iniFile.m_iBpmSource = CBPMPanel::SOURCE_MANUAL;
    // The panel works on the window's own iniFile, so its tap button is bound to the very entry of
    // m_bpmTriggers that tapBinding refers to.
    CBPMPanel panel(w.iniFile, w.beatDetector, nullptr);
    panel.Update();
    panel.resize(360, 260);
    panel.show();
    COBTrigger sliderBinding;
    CHWideSlider slider;
    // The slider keeps a pointer and no copy; sliderBinding is declared before the slider and so
    // outlives it.
    slider.m_pTrigger = &sliderBinding;
    slider.SetRange(0, 100);
    slider.resize(300, 60);
    slider.show();
    QPushButton* tap = panel.TapButton();
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(tap->isEnabled());
    COBTrigger& tapBinding = w.iniFile.m_bpmTriggers[CBPMPanel::TRIGGER_TAP];

    struct SCase {
        const char* name;
        bool alt, dialogOpen;
    } cases[] = {{"alt", true, false}, {"no alt", false, false}, {"dialog open", true, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        script.opened.clear();
        w.pTriggerDlg = c.dialogOpen ? &triggerDlg : nullptr;
        {
            // Lives to the end of this block, so Alt is released before the next case. Without Alt
            // the pointer is null and no key is pressed.
            std::unique_ptr<SHeldAlt> alt(c.alt ? new SHeldAlt : nullptr);
            // True means that the press has been used up. That also holds while a dialog is open,
            // although no second one is started.
            EXPECT_EQ(w.SetTrigger(tapBinding), c.alt || c.dialogOpen);
            const int taps = panel.TapCount();
            QTest::mouseClick(tap, Qt::LeftButton, c.alt ? Qt::AltModifier : Qt::NoModifier);
            // The control acts only when the press stayed its own.
            EXPECT_EQ(panel.TapCount() != taps, !c.alt && !c.dialogOpen);
            slider.SetValue(0, false);
            // The middle of a slider 300 wide with the range 0 to 100: a press it acts on moves it
            // away from the 0 set before.
            QTest::mouseClick(&slider, Qt::LeftButton, c.alt ? Qt::AltModifier : Qt::NoModifier, QPoint(150, 30));
            EXPECT_EQ(slider.GetValue() != 0, !c.alt && !c.dialogOpen);
        }
        // The direct SetTrigger call and the click on the button give the tap binding twice, the
        // click on the slider gives the third entry.
        if (c.alt && !c.dialogOpen)
            EXPECT_EQ(script.opened, QList<COBTrigger*>({&tapBinding, &tapBinding, &sliderBinding}));
        else
            EXPECT_TRUE(script.opened.isEmpty());
    }
    w.pTriggerDlg = nullptr;
}
