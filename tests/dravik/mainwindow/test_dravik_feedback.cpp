// What the main window answers back on stage: binding feedback, live options of scenes,
// the release commands, DMX mute and DMX edit mode.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "fixtures/OBChannel.h"
#include "frame/OBTranslate.h"
#include "frame/TimeTrigger.h"
#include "links/SpServer.h"
#include "options/DravikIniFile.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/FakeShowLinks.h"
#include "support/windows/DravikKit.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Messages = std::vector<Bytes>;

// A main window that records its phone messages instead of sending them.
class CPhoneDravik : public Dravik
{
public:
    using Dravik::Dravik;
    // Notes the call as text, with `on` as 1 or 0, so "scene 1 1" means number 1 switched on.
    void SendPhoneScene(int id, bool on) override { phone << QStringLiteral("scene %1 %2").arg(id).arg(on); }
    void SendPhoneProgram(int id, bool on) override { phone << QStringLiteral("program %1 %2").arg(id).arg(on); }
    QStringList phone;
};

// The learn dialog: closes as soon as it shows.
class CClosingTriggerDlg : public QDialog, public ITriggerDlg
{
public:
    // The counter is held by reference, so the test's variable must outlive the dialog.
    CClosingTriggerDlg(QWidget* parent, int& shown) : QDialog(parent), m_shown(shown) {}
    QDialog* Dialog() override { return this; }
    const CTimeTrigger& EditedTimeTrigger() const override { return m_time; }
    void DmxInEvent(int) override {}
    void CheckSaTriggers(unsigned char, unsigned char, unsigned char) override {}
    void MidiEvent(int, int, int, int) override {}
    void RS232Event(const QString&) override {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        ++m_shown;
        // The zero timer runs reject() from the event loop once showing is finished, not in the
        // middle of the show event. With the dialog as its context, the timer is dropped if the
        // dialog goes first.
        QTimer::singleShot(0, this, [this]() { reject(); });
    }

private:
    int& m_shown;
    CTimeTrigger m_time;
};

// Fills a MIDI binding, whether input or output. The numbers are cut to one byte without a check,
// so callers keep to 0 to 15 for the channel and 0 to 127 for the rest.
void SetMidi(CMidiTrigger& midi, int type, int channel, int number, int low, int high)
{
    midi.eType = type;
    midi.ucChannel = static_cast<unsigned char>(channel);
    midi.ucValue = static_cast<unsigned char>(number);
    midi.ucMin = static_cast<unsigned char>(low);
    midi.ucMax = static_cast<unsigned char>(high);
}

// Tests run on a window with one MIDI output called "Lights", with phone messages recorded and
// learn dialogs that close themselves. The window's timer is stopped, so a tick happens only where
// a test calls OnTimer.
class DravikFeedbackTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        // The output and both factories are set before Started, which creates the window that uses
        // them.
        midi.outputs = QStringList{"Lights"};
        windowFactory = [](const QString& file, const SDravikSetup& setup) -> std::unique_ptr<Dravik> {
            return std::make_unique<CPhoneDravik>(file, nullptr, setup);
        };
        triggerDlgFactory = [this](COBTrigger&, QWidget* parent) -> ITriggerDlg* {
            return new CClosingTriggerDlg(parent, dialogs);
        };
        Started();
        window->pTimer->stop();
        // Drops what the window sent while starting, so the first Sent of a test returns only
        // messages the test caused.
        midi.sent.clear();
    }
    // The cast holds because windowFactory above creates a CPhoneDravik.
    CPhoneDravik& W() { return static_cast<CPhoneDravik&>(*window); }
    CShow& Show() { return window->show; }
    // Hands out the messages and empties the record, so each call returns what was sent since the
    // one before.
    Messages Sent()
    {
        Messages out = midi.SentTo("Lights");
        midi.sent.clear();
        return out;
    }
    // A scene on page `page` (0: the first page), playing when `play`.
    CScene* AddScene(int page, const QString& name, bool play)
    {
        while (Show().pages.size() <= page)
            Show().AddPage(QStringLiteral("P%1").arg(Show().pages.size()));
        CPage* p = Show().pages[page];
        CScene* scene = p->AddScene(name, false);
        // The scene is put straight into the playing list instead of going through StartPlaying,
        // so setting up a test sends no feedback.
        if (play)
            p->playingScenes.append(new CPlayScene(p, scene));
        return scene;
    }

    int dialogs = 0;
};

} // namespace

TEST_F(DravikFeedbackTest, MidiFeedbackFollowsTheKindOfTheFeedbackBinding)
{
    COBTrigger note;
    SetMidi(note.midiOutTrigger, MIDI_CMD_NOTE, 2, 60, 0, 127);
    W().TriggerOut(note, true);
    W().TriggerOut(note, false);
    // A velocity of 0 would read as off: on goes out with 1.
    EXPECT_EQ(Sent(), (Messages{{0x92, 60, 1}, {0x92, 60, 0}}));

    COBTrigger control;
    SetMidi(control.midiOutTrigger, MIDI_CMD_CONTROL, 0, 7, 0, 127);
    // Values are scaled from the given range to the binding's: 50 of 100 gives 63.5 of 127, cut to
    // 63. Without a range, on sends the upper limit 127 and off the lower limit 0.
    for (int value : {50, 100, 0})
        W().TriggerOut(control, value, 0, 100);
    W().TriggerOut(control, true);
    W().TriggerOut(control, false);
    EXPECT_EQ(Sent(), (Messages{{0xB0, 7, 63}, {0xB0, 7, 127}, {0xB0, 7, 0}, {0xB0, 7, 127}, {0xB0, 7, 0}}));

    COBTrigger program;
    SetMidi(program.midiOutTrigger, MIDI_CMD_PROGRAM, 1, 5, 0, 127);
    // A program change has no value byte, so on and off send the same two bytes.
    W().TriggerOut(program, true);
    W().TriggerOut(program, false);
    W().TriggerOut(program, 50, 0, 100);   // a value goes to control changes only
    EXPECT_EQ(Sent(), (Messages{{0xC1, 5}, {0xC1, 5}}));

    // The controller gets back what it sends.
    COBTrigger echo;
    SetMidi(echo.midiTrigger, MIDI_CMD_CONTROL, 3, 20, 10, 90);
    SetMidi(echo.midiOutTrigger, MIDI_CMD_NOTE, 0, 1, 0, 127);
    // The flag makes the input binding answer in place of the output one: a control change on
    // channel 3 with its upper limit 90 goes out, and the note set above does not.
    echo.bMidiFeedBack = true;
    W().TriggerOut(echo, true);
    EXPECT_EQ(Sent(), (Messages{{0xB3, 20, 90}}));

    COBTrigger none;
    W().TriggerOut(none, true);
    W().TriggerOut(none, 30, 0, 100);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DravikFeedbackTest, SerialTextGoesOutWholeWhenTheSceneStartsOnly)
{
    int master = -1, slave = -1;
    char slaveName[128] = {};
    // A pseudo terminal stands in for a serial device. Its slave end is linked under the name
    // ttyUSB0 for the port search to find, and the test reads what was sent from the master end.
    ASSERT_EQ(openpty(&master, &slave, slaveName, nullptr, nullptr), 0);
    // Without this a read with no data would block, and the loop below could not watch its
    // deadline.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(slaveName), Path("ttyUSB0")));
    window->rs232Manager.Enumerate();
    ASSERT_EQ(window->rs232Manager.GetNbPorts(), 1);
    ASSERT_TRUE(window->rs232Manager.Open(0));

    CScene* scene = AddScene(0, "Intro", false);
    scene->trigger.strRS232OutTrigger = QStringLiteral("GO é");
    // The text has four characters but five bytes in UTF-8, so a length counted in characters
    // would cut off the last byte.
    const QByteArray expected = QStringLiteral("GO é").toUtf8();
    window->TriggerOutScene(Show().pages.first(), scene, true);
    window->TriggerOutScene(Show().pages.first(), scene, false);

    QByteArray received;
    // Bounded in real time, generous for a loaded machine: the loop ends as the bytes come.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop goes on past the expected length, so bytes sent by mistake when the scene stops are
    // caught as well. It ends with the first empty read after all expected bytes have come.
    while (received.size() <= expected.size() && std::chrono::steady_clock::now() < deadline) {
        char buffer[64];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0)
            received.append(buffer, int(n));
        else if (received.size() >= expected.size())
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(received, expected);
    window->rs232Manager.Terminate(true);
    ::close(master);
    ::close(slave);
}

TEST_F(DravikFeedbackTest, BlackOutAndFullWhiteExcludeEachOtherOffFeedbackFirst)
{
    CScene* scene = AddScene(0, "Look", false);
    // Each option has two feedback bindings, one for the program and one for the scene. Different
    // note numbers show which one answered and in which order.
    SetMidi(window->iniFile.m_trigLiveBlackout.midiOutTrigger, MIDI_CMD_NOTE, 0, 10, 0, 127);
    SetMidi(window->iniFile.m_trigLiveFullWhite.midiOutTrigger, MIDI_CMD_NOTE, 0, 11, 0, 127);
    SetMidi(scene->blackoutTrigger.midiOutTrigger, MIDI_CMD_NOTE, 0, 20, 0, 127);
    SetMidi(scene->beamOnTrigger.midiOutTrigger, MIDI_CMD_NOTE, 0, 21, 0, 127);

    window->SetLiveBeamOn(scene, true);
    EXPECT_EQ(Sent(), (Messages{{0x90, 11, 1}, {0x90, 21, 1}}));
    window->SetLiveBlackOut(scene, true);
    EXPECT_FALSE(scene->beamOn);
    EXPECT_TRUE(scene->blackout);
    // The option being left reports off on both its bindings before the new one reports on. Within
    // each pair the program's binding comes before the scene's.
    EXPECT_EQ(Sent(), (Messages{{0x90, 11, 0}, {0x90, 21, 0}, {0x90, 10, 1}, {0x90, 20, 1}}));

    window->SetLiveBeamOn(scene, true);
    EXPECT_FALSE(scene->blackout);
    EXPECT_EQ(Sent(), (Messages{{0x90, 10, 0}, {0x90, 20, 0}, {0x90, 11, 1}, {0x90, 21, 1}}));
}

TEST_F(DravikFeedbackTest, ReleaseScenesWithAltLearnsItsBindingAndStopsNothing)
{
    CScene* scene = AddScene(0, "Intro", true);
    CPage* page = Show().pages.first();
    window->UpdateReleaseScenes(true);
    QWidget other;
    // Alt goes to another widget, so the main window finds the key held without getting a key
    // event of its own. Letting it go afterwards makes the second call an ordinary release.
    QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier);
    window->ReleaseScenes();
    QTest::keyRelease(&other, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(page->HasPlayingScene(scene));
    EXPECT_TRUE(page->stopScenes.isEmpty());
    EXPECT_TRUE(window->actReleaseScenes->isEnabled());

    SetMidi(window->iniFile.m_trigReleaseScenes.midiOutTrigger, MIDI_CMD_NOTE, 0, 30, 0, 127);
    window->ReleaseScenes();
    EXPECT_EQ(dialogs, 1);
    // A released scene may have gone at once or may still be on its way out in stopScenes; both
    // count as released.
    EXPECT_TRUE(!page->HasPlayingScene(scene) || page->stopScenes.contains(scene));
    EXPECT_FALSE(window->actReleaseScenes->isEnabled());
    EXPECT_FALSE(window->actReleaseAll->isEnabled());
    EXPECT_EQ(Sent(), (Messages{{0x90, 30, 1}}));
}

TEST_F(DravikFeedbackTest, DmxMuteSendsZerosWhileScenesKeepPlaying)
{
    CScene* scene = AddScene(0, "Intro", true);
    // Universe 0 is marked as used and the level is written directly, so the result depends on the
    // mute and not on the content of the scene.
    Show().universeUsed[0] = 1;
    Show().sceneLevels[0][4] = 200;
    window->OnTimer();
    EXPECT_EQ(Show().outputLevels[0][4], 200);

    // Icons cannot be compared with each other, so their drawn pictures are.
    const QImage unmuted = window->actDmxMute->icon().pixmap(32).toImage();
    window->OnDmxMute();
    EXPECT_TRUE(Show().mainWndFlags.dmxMute);
    EXPECT_NE(window->actDmxMute->icon().pixmap(32).toImage(), unmuted);
    window->OnTimer();
    EXPECT_EQ(Show().outputLevels[0][4], 0);
    EXPECT_TRUE(Show().pages.first()->HasPlayingScene(scene));

    window->OnDmxMute();
    EXPECT_EQ(window->actDmxMute->icon().pixmap(32).toImage(), unmuted);
    window->OnTimer();
    EXPECT_EQ(Show().outputLevels[0][4], 200);
}

TEST_F(DravikFeedbackTest, ReleaseCommandsFollowsTheLiveChangesLeft)
{
    CScene* first = AddScene(0, "A", false);
    CScene* second = AddScene(0, "B", false);
    EXPECT_FALSE(window->actReleaseCommands->isEnabled());

    window->SetLiveSpeed(first, 70);
    EXPECT_TRUE(window->actReleaseCommands->isEnabled());
    EXPECT_TRUE(window->actReleaseAll->isEnabled());
    // 50 is the neutral speed, so going back to it leaves no live change and the command goes off
    // again.
    window->SetLiveSpeed(first, 50);
    EXPECT_FALSE(window->actReleaseCommands->isEnabled());
    EXPECT_FALSE(window->actReleaseAll->isEnabled());

    window->SetLiveDimmer(second, 30);
    window->SetLiveSpeed(first, 80);
    // The first scene is back at neutral, but the second still has its dimmer at 30, so the
    // command has to look at all scenes and not just the one changed last.
    window->SetLiveSpeed(first, 50);
    EXPECT_TRUE(window->actReleaseCommands->isEnabled());

    // Release All is on exactly while one of the four others is.
    window->ReleaseCommands();
    EXPECT_EQ(second->dimmer, 50);
    EXPECT_FALSE(window->actReleaseCommands->isEnabled());
    EXPECT_FALSE(window->actReleaseAll->isEnabled());
    // Switching one action by hand does not touch Release All; it follows when UpdateReleaseAll
    // runs, and also at the end of UpdateReleaseEffects below.
    window->actReleaseLive->setEnabled(true);
    window->UpdateReleaseAll();
    EXPECT_TRUE(window->actReleaseAll->isEnabled());
    window->actReleaseLive->setEnabled(false);
    window->UpdateReleaseEffects();
    EXPECT_FALSE(window->actReleaseAll->isEnabled());
}

TEST_F(DravikFeedbackTest, EditModeLocksTheFileCommandsAndLeavingMarksModified)
{
    const QList<QAction*> locked = {window->actNew,          window->actOpen,         window->actImportPatch,
                                    window->actImportScenes, window->actOpenTriggers, window->actSaveTriggers,
                                    window->actResetTriggers};
    Show().mainWndFlags.modified = false;
    window->SetEditMode(true, false);
    for (QAction* action : locked)
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_FALSE(window->pMenuFile->isEnabled());
    // Saving stays possible although the File menu as a whole is locked.
    EXPECT_TRUE(window->actSave->isEnabled());
    // Entering the mode changes nothing in the show; only leaving it marks the show as modified.
    EXPECT_FALSE(Show().mainWndFlags.modified);

    window->SetEditMode(false, false);
    for (QAction* action : locked)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(window->pMenuFile->isEnabled());
    EXPECT_TRUE(Show().mainWndFlags.modified);

    // Asking again for the mode it is in changes nothing.
    Show().mainWndFlags.modified = false;
    window->SetEditMode(false, false);
    EXPECT_FALSE(Show().mainWndFlags.modified);
}

TEST_F(DravikFeedbackTest, PhoneFeedbackOnlyForTheFirstPageAndNotWhileAPhoneSpeaks)
{
    CScene* first = AddScene(0, "A", false);
    CScene* second = AddScene(0, "B", false);
    CScene* other = AddScene(1, "C", false);
    CPage* page = Show().pages.first();
    auto* button = new CTriggerButton(QStringLiteral("T1"));
    page->triggerButtons.append(button);
    // This button belongs to no page, to see which number is sent for one that cannot be found.
    CTriggerButton stray(QStringLiteral("T2"));

    // No server: nothing.
    window->TriggerOutScene(page, first, true);
    EXPECT_TRUE(W().phone.isEmpty());

    window->bSmartPhoneServer = true;
    window->netLinks.server = new CSpServer();
    window->TriggerOutScene(page, second, true);
    window->TriggerOutScene(page, first, false);
    window->TriggerOutScene(Show().pages[1], other, true);
    window->TriggerOutButton(page, button, true);
    window->TriggerOutButton(page, &stray, false);
    // Numbers count from 1 in the page's own lists, so the second scene is 2 and the listed button
    // is 1; the stray button gets 0. The scene on the second page sends nothing.
    EXPECT_EQ(W().phone, (QStringList{"program 2 1", "program 1 0", "scene 1 1", "scene 0 0"}));

    W().phone.clear();
    // While a message from a phone is being handled nothing goes back, so the phone gets no echo
    // of its own command.
    window->bInSmartPhoneMessage = true;
    window->TriggerOutScene(page, first, true);
    window->TriggerOutButton(page, button, true);
    EXPECT_TRUE(W().phone.isEmpty());
    window->bInSmartPhoneMessage = false;
}

TEST_F(DravikFeedbackTest, ChannelEffectsByChannelType)
{
    // The number is the flag that the channel type must set; -1 stands for a type without a
    // channel effect, which must leave `any` false. The inner loop also makes sure that no second
    // flag is set.
    const std::pair<obChannelType, int> table[] = {
        {CHANNEL_DIMMER, 0}, {CHANNEL_SHUTTER, 1},     {CHANNEL_FOCUS, 2},       {CHANNEL_IRIS, 3},
        {CHANNEL_PRISM, 4},  {CHANNEL_PRISM_ROT, 5},   {CHANNEL_PRISM_INDEX, 6}, {CHANNEL_ZOOM, 7},
        {CHANNEL_GOBO_ROT, 8}, {CHANNEL_GOBO_INDEX, 9}, {CHANNEL_PAN, -1},
    };
    for (const auto& row : table) {
        COBChannel channel;
        channel.type = row.first;
        bool flags[Dravik::NB_CHANNEL_EFFECTS] = {};
        bool any = false;
        Dravik::EnableChannelEffect(&channel, flags, any);
        EXPECT_EQ(any, row.second >= 0) << row.first;
        for (int i = 0; i < Dravik::NB_CHANNEL_EFFECTS; ++i)
            EXPECT_EQ(flags[i], i == row.second) << row.first << " flag " << i;
    }
}

TEST_F(DravikFeedbackTest, AddLiveLevelsAsksOnlyWithLiveChannels)
{
    EXPECT_FALSE(window->AddLiveLevels());
    EXPECT_TRUE(boxes.isEmpty());
    Show().universeUsed[0] = 1;
    // One live channel is enough for the question to be asked; before this the call returned false
    // without showing a box.
    Show().liveFlags.Set(0, 3);
    EXPECT_FALSE(window->AddLiveLevels());   // the box is closed: No
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().endsWith("|" + GetOBWord(438)));
}

// The windows the main window tells, through their links (fakes in place of its own).
TEST_F(DravikFeedbackTest, StartPlayingAndEditModeReachTheWindowsThroughTheirLinks)
{
    // The fakes are local and end with this test while the window lives on, so the real links are
    // kept here and put back at the end.
    SShowLinks saved = Show().links;
    CShowCallLog log;
    CFakePagesWnd pages(log);
    CFakePageWnd grid(log);
    CFakeFadingWnd fading(log);
    CFakeTimeLineWnd timeLine(log);
    CFakeFixturesWnd fixtures(log);
    Show().links.pagesWnd = &pages;
    Show().links.pageWnd = &grid;
    Show().links.fadingWnd = &fading;
    Show().links.timeLineWnd = &timeLine;
    Show().links.fixturesWnd = &fixtures;
    CScene* scene = AddScene(0, "A", false);

    window->StartPlaying(Show().pages.first(), scene);
    pages.mode = IPagesWnd::MODE_SCENE_EDIT;
    window->StartPlaying(Show().pages.first(), scene);
    window->StopPlaying();
    // The grid's selection follows the first start only; in scene edit mode just the fixtures
    // window is told.
    EXPECT_EQ(log.Names(), (QStringList{"PageWnd.UpdateSelection", "FixturesWnd.StartPlaying",
                                        "FixturesWnd.StartPlaying", "FixturesWnd.StopPlaying"}));

    log.Clear();
    Show().editScene = scene;
    window->SetEditMode(true, false);
    window->SetEditMode(false, false);
    EXPECT_EQ(log.Names().filter("SetEditMode"), (QStringList{"FadingWnd.SetEditMode", "TimeLineWnd.SetEditMode",
                                                              "FadingWnd.SetEditMode", "TimeLineWnd.SetEditMode"}));
    // The arguments are those of the last call, which is false because the mode has just been
    // left. Leaving also drops the scene being edited, as the next check shows.
    EXPECT_EQ(log.Args("TimeLineWnd.SetEditMode"), QVariantList{false});
    EXPECT_EQ(Show().editScene, nullptr);

    Show().links.pagesWnd = saved.pagesWnd;
    Show().links.pageWnd = saved.pageWnd;
    Show().links.fadingWnd = saved.fadingWnd;
    Show().links.timeLineWnd = saved.timeLineWnd;
    Show().links.fixturesWnd = saved.fixturesWnd;
}
