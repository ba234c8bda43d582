// Input routed into the pages of a started main window: keys, MIDI, serial text, DMX input
// and stand-alone buttons reach tabs, scenes, effect scenes, trigger buttons and the live
// options window through the main window's own entry points; the phone's scene and
// program messages act on the first page.

#include <QTest>

#include <functional>
#include <memory>

#include "effects/Effect.h"
#include "effects/PresetEffect.h"
#include "fixtures/OBMode.h"
#include "links/SpServer.h"
#include "pages/LiveOptions.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"

namespace {

// The live options window, open, on the scene the test gives it; what reached it.
class CRecordingLiveOptWnd : public ILiveOptWnd
{
public:
    bool IsVisible() const override { return visible; }
    void SetScene(CScene* s) override { scene = s; }
    void SetSpeedValue(int v) override { log << QStringLiteral("Speed %1").arg(v); }
    void SetDimmerValue(int v) override { log << QStringLiteral("Dimmer %1").arg(v); }
    void SetPhasingValue(int v) override { log << QStringLiteral("Phasing %1").arg(v); }
    void OnPause() override { log << QStringLiteral("OnPause"); }
    void OnBlackOut() override { log << QStringLiteral("OnBlackOut"); }
    void OnBeamOn() override { log << QStringLiteral("OnBeamOn"); }
    CScene* GetScene() const override { return scene; }
    void SetPause(bool b) override { log << QStringLiteral("SetPause %1").arg(b); }
    void SetBlackOut(bool b) override { log << QStringLiteral("SetBlackOut %1").arg(b); }
    void SetBeamOn(bool b) override { log << QStringLiteral("SetBeamOn %1").arg(b); }

    bool visible = true;
    CScene* scene = nullptr;
    QStringList log;
};

class PagesInputTest : public DravikWindowTest
{
protected:
    // Pages "Scenes" (the first), "P1" and "P2"; P1 shown (tab 2).
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        Dravik& w = Started();
        w.pTimer->stop();
        pages = w.pPagesWnd;
        if (pages->pTimer)
            pages->pTimer->stop();
        grid = pages->pPageWnd;
        show = &w.show;
        p1 = show->AddPage(QStringLiteral("P1"));
        p2 = show->AddPage(QStringLiteral("P2"));
        pages->UpdateShow();
        pages->SetCurTab(2);
    }
    void TearDown() override
    {
        if (grid)
            grid->pLiveOptWnd = nullptr;
        DravikWindowTest::TearDown();
    }

    static CScene* AddScene(CPage* page, const QString& name)
    {
        CScene* scene = page->AddScene(name, false);
        CSceneKit::AddStep(*scene, {});
        scene->UpdateLen();
        return scene;
    }
    // A trigger button of `page` that starts `scene` on that page.
    static CTriggerButton* AddButton(CPage* page, const QString& name, CScene* scene, int mode)
    {
        CTriggerButton* button = page->AddTriggerButton(name);
        button->mode = mode;
        button->pages = {page};
        button->scenes = {scene};
        button->startFlags = {true};
        return button;
    }
    static void BindKey(COBTrigger& t, int key)
    {
        t.nKey = key;
        t.strShortCut = QKeySequence(key).toString();
    }
    static void BindMidi(COBTrigger& t, int type, int channel, int number)
    {
        t.midiTrigger.eType = type;
        t.midiTrigger.ucChannel = static_cast<unsigned char>(channel);
        t.midiTrigger.ucValue = static_cast<unsigned char>(number);
        t.midiTrigger.ucMin = 64;
        t.midiTrigger.ucMax = 127;
    }
    static void BindDmx(COBTrigger& t, int address)
    {
        t.dmxTrigger.nMode = 1;
        t.dmxTrigger.nUniverse = 0;
        t.dmxTrigger.nDmxChannel = address;
        t.dmxTrigger.ucLevel = 127;
    }

    // The main window's own entry points, as its key events, MIDI and serial managers and
    // its tick (queued DMX input and stand-alone reports) call them.
    void KeyPress(int key) { QTest::keyPress(window.get(), Qt::Key(key)); }
    void KeyRelease(int key) { QTest::keyRelease(window.get(), Qt::Key(key)); }
    void Note(int channel, int note, bool on)
    {
        if (on)
            window->OnNoteOn(channel, note, 100);
        else
            window->OnNoteOff(channel, note, 0);
    }
    void Control(int channel, int controller, int value) { window->OnControlChange(channel, controller, value); }
    void Serial(const QString& text) { window->OnRS232Message(text); }
    void Dmx(int address, int level)
    {
        show->dmxInLevels[0][address] = static_cast<unsigned char>(level);
        window->CheckDmxTriggers(0);
        window->CheckDmxTriggers();
    }
    void SaButton(unsigned char button, bool release = false)
    {
        window->Trigger(SInputEvent::Sa(button, 0, 0, false, release));
    }
    // The stops asked for take place at the next playback tick.
    void Tick() { show->OnTimer(25); }

    CPagesWnd* pages = nullptr;
    CPageWnd* grid = nullptr;
    CShow* show = nullptr;
    CPage* p1 = nullptr;
    CPage* p2 = nullptr;
};

} // namespace

// A key bound to a page and to a scene of it that acts only on its shown page: pressed
// while another page is shown, the page comes first, then the scene starts there.
TEST_F(PagesInputTest, PageKeyShowsThePageBeforeItsSceneStarts)
{
    CScene* scene = AddScene(p2, QStringLiteral("S"));
    scene->playInCurPage = false;
    BindKey(scene->trigger, Qt::Key_G);
    KeyPress(Qt::Key_G);
    EXPECT_FALSE(p2->HasPlayingScene(scene)) << "a hidden page's scene without always-trigger";

    BindKey(p2->trigger, Qt::Key_G);
    KeyPress(Qt::Key_G);
    EXPECT_EQ(pages->iCurTab, 3);
    EXPECT_EQ(grid->pPage, p2);
    EXPECT_TRUE(p2->HasPlayingScene(scene));
    EXPECT_EQ(grid->listPlaying, QList<int>{0});
}

// Input that arrives while a project is read or written (queued MIDI, serial text) is
// dropped: the pages and scenes it names are being replaced.
TEST_F(PagesInputTest, NothingReachesThePagesWhileAFileIsBusy)
{
    CScene* byKey = AddScene(p1, QStringLiteral("Key"));
    BindKey(byKey->trigger, Qt::Key_K);
    CScene* byNote = AddScene(p1, QStringLiteral("Note"));
    BindMidi(byNote->trigger, MIDI_CMD_NOTE, 1, 60);
    CScene* bySerial = AddScene(p1, QStringLiteral("Serial"));
    bySerial->trigger.strRS232Trigger = QStringLiteral("go");
    const auto input = [this] {
        KeyPress(Qt::Key_K);
        Note(1, 60, true);
        Serial(QStringLiteral("go"));
        Tick();
    };
    show->mainWndFlags.fileBusy = true;
    input();
    for (CScene* scene : {byKey, byNote, bySerial}) {
        EXPECT_FALSE(p1->HasPlayingScene(scene)) << qPrintable(scene->name);
    }
    show->mainWndFlags.fileBusy = false;
    input();
    for (CScene* scene : {byKey, byNote, bySerial}) {
        EXPECT_TRUE(p1->HasPlayingScene(scene)) << qPrintable(scene->name);
    }
}

// Two pages bound to the same key are selected in turn: the later one stays.
TEST_F(PagesInputTest, LaterOfTwoMatchingPagesStays)
{
    BindKey(p1->trigger, Qt::Key_P);
    BindKey(p2->trigger, Qt::Key_P);
    pages->SetCurTab(1);
    KeyPress(Qt::Key_P);
    EXPECT_EQ(pages->iCurTab, 3);
    EXPECT_EQ(show->curPage, p2);
    BindKey(show->effectsTrigger, Qt::Key_E);
    KeyPress(Qt::Key_E);
    EXPECT_EQ(pages->iCurTab, 0);
    EXPECT_TRUE(grid->bEffectMode);
}

// The main key by its binding's flags: press, release, press again.
TEST_F(PagesInputTest, MainKeyByAutoReleaseAndOnOff)
{
    struct SCase {
        const char* name;
        bool autoRelease, onOff;
        bool afterPress, afterRelease, afterSecondPress;
    };
    const SCase cases[] = {
        {"start only", false, false, true, true, true},
        {"on/off", false, true, true, true, false},
        {"auto release", true, false, true, false, true},
    };
    int key = Qt::Key_A;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScene* scene = AddScene(p1, c.name);
        BindKey(scene->trigger, ++key);
        scene->trigger.bAutoRelease = c.autoRelease;
        scene->trigger.bOnOff = c.onOff;
        KeyPress(key);
        Tick();
        EXPECT_EQ(p1->HasPlayingScene(scene), c.afterPress);
        const CPlayScene* first = p1->GetPlayingScene(scene);
        KeyRelease(key);
        Tick();
        EXPECT_EQ(p1->HasPlayingScene(scene), c.afterRelease);
        KeyPress(key);
        Tick();
        EXPECT_EQ(p1->HasPlayingScene(scene), c.afterSecondPress);
        if (c.afterRelease && c.afterSecondPress) {
            EXPECT_EQ(p1->GetPlayingScene(scene), first) << "no restart while it plays";
        }
        EXPECT_EQ(grid->listPlaying.contains(p1->scenes.indexOf(scene)), c.afterSecondPress);
    }
}

// The speed key sets its value, then 0 as the level already is there, then the value.
TEST_F(PagesInputTest, SpeedKeyAlternatesItsValueAndZero)
{
    CScene* scene = AddScene(p2, QStringLiteral("S"));
    BindKey(scene->speedTrigger, Qt::Key_S);
    scene->speedTrigger.nSliderValue = 80;
    QList<int> speeds;
    for (int i = 0; i < 3; ++i) {
        KeyPress(Qt::Key_S);
        speeds << scene->speed;
    }
    EXPECT_EQ(speeds, QList<int>({80, 0, 80}));
}

// A note pair on a blackout binding: the note off gives back the switch only when the
// binding or its MIDI part releases.
TEST_F(PagesInputTest, BlackoutNotePairByItsRelease)
{
    struct SCase {
        bool autoRelease, noteRelease, afterOff;
    };
    const SCase cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    int note = 40;
    for (const SCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("auto %1 note %2").arg(c.autoRelease).arg(c.noteRelease).toStdString());
        CScene* scene = AddScene(p1, QStringLiteral("S%1").arg(note));
        BindMidi(scene->blackoutTrigger, MIDI_CMD_NOTE, 2, ++note);
        scene->blackoutTrigger.bAutoRelease = c.autoRelease;
        scene->blackoutTrigger.midiTrigger.bNoteAutoRelease = c.noteRelease;
        Note(2, note, true);
        EXPECT_TRUE(scene->blackout);
        Note(2, note, false);
        EXPECT_EQ(scene->blackout, c.afterOff);
        Note(3, note, true);
        EXPECT_EQ(scene->blackout, c.afterOff) << "another channel addresses nothing";
    }
}

// Full white of a scene on a page not shown (always-trigger) by every kind of input: each
// switches it on, then off.
TEST_F(PagesInputTest, FullWhiteByEveryKindOfInput)
{
    struct SCase {
        const char* name;
        std::function<void(COBTrigger&)> bind;
        std::function<void()> on, off;
    };
    const SCase cases[] = {
        {"key", [](COBTrigger& t) { BindKey(t, Qt::Key_W); }, [&] { KeyPress(Qt::Key_W); },
         [&] { KeyPress(Qt::Key_W); }},
        {"midi control", [](COBTrigger& t) { BindMidi(t, MIDI_CMD_CONTROL, 0, 7); }, [&] { Control(0, 7, 100); },
         [&] { Control(0, 7, 10); }},
        {"serial", [](COBTrigger& t) { t.strRS232Trigger = QStringLiteral("white"); },
         [&] { Serial(QStringLiteral("white")); }, [&] { Serial(QStringLiteral("white")); }},
        {"dmx input", [](COBTrigger& t) { BindDmx(t, 9); }, [&] { Dmx(9, 200); }, [&] { Dmx(9, 3); }},
        {"device button", [](COBTrigger& t) { t.ucSaButton = 4; }, [&] { SaButton(4); }, [&] { SaButton(4); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScene* scene = AddScene(p2, c.name);
        c.bind(scene->beamOnTrigger);
        c.on();
        EXPECT_TRUE(scene->beamOn);
        c.off();
        EXPECT_FALSE(scene->beamOn);
    }
}

// A device button releases only what a held binding switched; a serial text toggles play.
TEST_F(PagesInputTest, SerialTogglesPlayAndDeviceReleaseNeedsAutoRelease)
{
    CScene* scene = AddScene(p2, QStringLiteral("S"));
    scene->trigger.strRS232Trigger = QStringLiteral("go");
    Serial(QStringLiteral("go"));
    EXPECT_TRUE(p2->HasPlayingScene(scene));
    Serial(QStringLiteral("go"));
    Tick();
    EXPECT_FALSE(p2->HasPlayingScene(scene));

    scene->trigger.ucSaButton = 6;
    SaButton(6);
    SaButton(6, true);
    Tick();
    EXPECT_TRUE(p2->HasPlayingScene(scene)) << "a button press plays as a key does";
    scene->trigger.bAutoRelease = 1;
    SaButton(6, true);
    Tick();
    EXPECT_FALSE(p2->HasPlayingScene(scene));
}

// An auto-release trigger button of the shown page is on while its key is held; a note
// pair does the same.
TEST_F(PagesInputTest, AutoReleaseTriggerButtonFollowsTheHeldInput)
{
    CScene* scene = AddScene(p1, QStringLiteral("S"));
    CTriggerButton* button = AddButton(p1, QStringLiteral("T"), scene, CTriggerButton::MODE_AUTO_RELEASE);
    BindKey(button->trigger, Qt::Key_T);
    BindMidi(button->trigger, MIDI_CMD_NOTE, 1, 60);

    KeyPress(Qt::Key_T);
    EXPECT_EQ(p1->litAutoReleaseButtons, QList<int>{0});
    EXPECT_TRUE(p1->HasPlayingScene(scene));
    KeyRelease(Qt::Key_T);
    Tick();
    EXPECT_TRUE(p1->litAutoReleaseButtons.isEmpty());
    EXPECT_FALSE(p1->HasPlayingScene(scene));

    Note(1, 60, true);
    EXPECT_EQ(p1->litAutoReleaseButtons, QList<int>{0});
    Note(1, 60, false);
    EXPECT_TRUE(p1->litAutoReleaseButtons.isEmpty());
}

// While any editor is open, no binding of the pages acts.
TEST_F(PagesInputTest, OpenEditorStopsTheRouting)
{
    CScene* scene = AddScene(p1, QStringLiteral("S"));
    BindKey(scene->trigger, Qt::Key_X);
    BindKey(scene->pauseTrigger, Qt::Key_X);
    BindKey(p2->trigger, Qt::Key_X);
    pages->OnEditScene(0);
    ASSERT_NE(pages->iEditMode, 0);
    KeyPress(Qt::Key_X);
    EXPECT_FALSE(p1->HasPlayingScene(scene));
    EXPECT_FALSE(scene->pause);
    EXPECT_EQ(pages->iCurTab, 2);
}

// Effect scenes: a MIDI start marks the button on the "Effects" tab; a key release on an
// auto-release pause binding gives the pause back.
TEST_F(PagesInputTest, EffectScenesStartByMidiAndReleaseTheirPause)
{
    CFixtureProfile* rgb = AddBuiltProfile(*show, QStringLiteral("rgb.dpf"), 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_RED);
        AddTestChannel(m, CHANNEL_GREEN);
        AddTestChannel(m, CHANNEL_BLUE);
    });
    for (int i = 0; i < 2; ++i) {
        CFixture* fixture = AddTestFixture(*show, rgb, 0, 3 * i);
        fixture->selectedBeam.SelectAll();
        show->curGroup->selectedFixtures.append(fixture);
    }
    show->UpdateFixtureChannels();
    CEffectScene* fx = show->AddEffectScene();
    fx->effects.append(new CTrichroEffect(100));
    BindMidi(fx->trigger, MIDI_CMD_NOTE, 0, 30);
    BindKey(fx->pauseTrigger, Qt::Key_Z);
    fx->pauseTrigger.bAutoRelease = 1;
    pages->SetCurTab(0);

    Note(0, 30, true);
    EXPECT_EQ(grid->listPlaying, QList<int>{0});
    Tick();     // the playing copy starts with the tick
    EXPECT_TRUE(show->IsPlaying(fx));

    KeyPress(Qt::Key_Z);
    EXPECT_TRUE(fx->pause);
    KeyRelease(Qt::Key_Z);
    EXPECT_FALSE(fx->pause);
}

// The settings' live bindings act on the scene the live options window shows, while it is
// open: switches are set only where the state differs, key levels alternate with 0.
TEST_F(PagesInputTest, LiveOptionsBindingsCompareWithTheShownScene)
{
    CScene* scene = AddScene(p1, QStringLiteral("S"));
    CRecordingLiveOptWnd wnd;
    wnd.scene = scene;
    grid->pLiveOptWnd = &wnd;
    CDravikIniFile& ini = window->iniFile;
    BindMidi(ini.m_trigLiveBlackout, MIDI_CMD_CONTROL, 0, 20);
    BindDmx(ini.m_trigLiveFullWhite, 30);
    BindKey(ini.m_trigLivePause, Qt::Key_Q);
    BindKey(ini.m_trigLiveSpeed, Qt::Key_V);
    ini.m_trigLiveSpeed.nSliderValue = 70;
    BindMidi(ini.m_trigLiveDimmer, MIDI_CMD_CONTROL, 0, 21);

    Control(0, 20, 100);        // on, the scene is off
    scene->blackout = true;
    Control(0, 20, 120);        // on, the scene already is
    Control(0, 20, 0);          // off
    Dmx(30, 200);
    scene->beamOn = true;
    Dmx(30, 250);
    KeyPress(Qt::Key_Q);
    KeyPress(Qt::Key_V);
    scene->speed = 70;
    KeyPress(Qt::Key_V);
    Control(0, 21, 127);
    EXPECT_EQ(wnd.log, QStringList({"SetBlackOut 1", "SetBlackOut 0", "SetBeamOn 1", "OnPause", "Speed 70",
                                    "Speed 0", "Dimmer 100"}));

    wnd.log.clear();
    wnd.visible = false;
    KeyPress(Qt::Key_Q);
    EXPECT_TRUE(wnd.log.isEmpty());
}

// Phone messages on the first page: 8 fires trigger button n, 9 starts or stops scene n
// (1-based); numbers outside the lists change nothing.
TEST_F(PagesInputTest, PhoneSceneAndProgramMessages)
{
    CPage* first = show->pages.first();
    CScene* a = AddScene(first, QStringLiteral("A"));
    CScene* b = AddScene(first, QStringLiteral("B"));
    AddButton(first, QStringLiteral("T"), b, CTriggerButton::MODE_ON_OFF);
    pages->SetCurTab(1);
    auto* server = new CSpServer;
    window->netLinks.server = server;
    auto send = [&](int cmd, int id, bool on) {
        CSpServer::Scene& message = cmd == 8 ? server->m_rcvScene : server->m_rcvProgram;
        message.id = id;
        message.s = on;
        pages->SmartPhoneEvent(cmd);
    };

    for (int id : {0, 2})
        send(8, id, true);
    for (int id : {0, 3})
        send(9, id, true);
    send(7, 1, true);
    EXPECT_TRUE(first->playingScenes.isEmpty());

    send(9, 1, true);
    EXPECT_TRUE(first->HasPlayingScene(a));
    EXPECT_EQ(grid->listPlaying, QList<int>{0});
    send(9, 1, false);
    Tick();
    EXPECT_FALSE(first->HasPlayingScene(a));

    send(8, 1, true);
    EXPECT_TRUE(first->HasPlayingScene(b));
    EXPECT_EQ(first->litOnOffButtons, QList<int>{0});

    // The grid shows another page while the show's current page is still the first (as a
    // page added elsewhere leaves it): the message is for the first page's button, not for
    // the button of that number on the grid.
    CScene* c = AddScene(p2, QStringLiteral("C"));
    AddButton(p2, QStringLiteral("U"), c, CTriggerButton::MODE_ON_OFF);
    pages->SetCurTab(3);
    show->curPage = first;
    send(8, 1, false);
    Tick();
    EXPECT_FALSE(first->HasPlayingScene(b));
    EXPECT_FALSE(p2->HasPlayingScene(c));
    EXPECT_TRUE(p2->litOnOffButtons.isEmpty());
}

// The main binding held by DMX input or a stand-alone contact: on starts, off stops.
TEST_F(PagesInputTest, DmxAndContactHoldTheScene)
{
    CScene* scene = AddScene(p2, QStringLiteral("S"));
    BindDmx(scene->trigger, 12);
    Dmx(12, 180);
    EXPECT_TRUE(p2->HasPlayingScene(scene));
    Dmx(12, 20);
    Tick();
    EXPECT_FALSE(p2->HasPlayingScene(scene));

    scene->trigger.ucSaContact = 3;
    scene->trigger.bAutoRelease = 1;
    SInputEvent contact = SInputEvent::Sa(0, 0, 3, true, false);
    window->Trigger(contact);
    EXPECT_TRUE(p2->HasPlayingScene(scene));
    contact.release = true;
    window->Trigger(contact);
    Tick();
    EXPECT_FALSE(p2->HasPlayingScene(scene));
}

// A preset effect's slider binding: the key sets the binding's value, then 0.
TEST_F(PagesInputTest, PresetSliderKeyAlternatesItsValueAndZero)
{
    CEffectScene* fx = show->AddEffectScene();
    auto* preset = static_cast<CPresetEffect*>(CreateEffect(EFFECT_PRESET));
    fx->effects.append(preset);
    BindKey(fx->sliderTrigger, Qt::Key_K);
    fx->sliderTrigger.nSliderValue = 60;
    QList<int> values;
    for (int i = 0; i < 3; ++i) {
        KeyPress(Qt::Key_K);
        values << preset->value;
    }
    EXPECT_EQ(values, QList<int>({60, 0, 60}));
}
