// Orbena's main tick: the order of its steps, the busy stop, the direct output, the error
// blink and the manual tempo, on the real window with recording stand-ins.

#include <QAction>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>

#include "devices/DmxThread.h"
#include "devices/DmxUniverseBuffer.h"
#include "frame/BPMWndFace.h"
#include "effectwindows/EffectWnd.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/LiveWnd.h"
#include "support/windows/OrbenaTickKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"
#include "widgets/DMXLevelsDlg.h"
#include "widgets/FadersHost.h"
#include "mainwindow/OrbenaLevelsSource.h"
#include "widgets/SkinManager.h"

using orbena::Orbena;

namespace {

// The window noting the steps of the tick that later issues fill.
class CTickOrbena : public Orbena
{
public:
    CTickOrbena(const QString& file, const orbena::SOrbenaSetup& setup, QStringList& log)
        : Orbena(file, nullptr, setup), m_log(log)
    {
    }
    void CheckDmxTriggers() override
    {
        // What the composition wrote this tick, to show that it ran before.
        m_log << QStringLiteral("dmx %1").arg(show.outDmxLevels[0][0]);
        Orbena::CheckDmxTriggers();
    }
    void CheckSaTriggers(unsigned char& b, unsigned char& r, unsigned char& c) override
    {
        m_log << QStringLiteral("sa %1").arg(b);
        Orbena::CheckSaTriggers(b, r, c);
    }
    void Send3DUniverses() override { m_log << QStringLiteral("3d"); }

private:
    QStringList& m_log;
};

class CRecFixtures : public orbena::CFixturesWnd
{
public:
    CRecFixtures(orbena::CShow& show, QWidget* parent, QStringList& log) : CFixturesWnd(show, nullptr, parent), m_log(log) {}
    void OnTimer(int elapsed) override { m_log << QStringLiteral("fixtures %1").arg(elapsed); }

private:
    QStringList& m_log;
};

class CRecEffect : public orbena::CEffectWnd
{
public:
    CRecEffect(QWidget* parent, QStringList& log) : CEffectWnd(nullptr, parent), m_log(log) {}
    void OnTimer(int elapsed) override { m_log << QStringLiteral("effect %1").arg(elapsed); }

private:
    QStringList& m_log;
};

class CRecLevels : public CDMXLevelsDlg
{
public:
    CRecLevels(orbena::Orbena& w, QStringList& log)
        : CDMXLevelsDlg(std::make_shared<orbena::COrbenaLevelsSource>(w.show), nullptr, 16, &w), m_log(log)
    {
    }
    void Update(bool changed) override { m_log << QStringLiteral("monitor %1").arg(changed); }

private:
    QStringList& m_log;
};

// The live board's BPM tool, noting what the beat controls show on it.
class CRecBPMTool : public IBPMWnd
{
public:
    void Update() override {}
    void OnBPMOnOff() override {}
    void OnManualBeat() override {}
    void OnPressBeat() override {}
    int GetFrequency() const override { return 0; }
    void SetFrequency(int) override {}
    void Show(const QRect&) override {}
    QRect Geometry() const override { return QRect(); }
    void DrawBeat() override { ++beats; }
    void RefreshLevel(double) override {}
    void RefreshFrequency(int bpm) override { tempo = bpm; }
    void RefreshFrequency(int periodMs, int count) override { counted << QStringLiteral("%1/%2").arg(count).arg(periodMs); }
    int beats = 0;
    int tempo = -1;
    QStringList counted;
};

class CRecLive : public orbena::CLiveWnd
{
public:
    explicit CRecLive(QWidget* parent) : CLiveWnd(parent) {}
    IBPMWnd* BPMTool() override { return &tool; }
    CRecBPMTool tool;
};

class OrbenaTickTest : public OrbenaTickWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::make_unique<CTickOrbena>(file, setup, log);
        };
        StartTicking();
    }
    // Area A's scene playing live: one dimmer at 200 held for ever, `beatMode` as given.
    orbena::CScene* PlayScene(int beatMode = 0)
    {
        while (show->areas.isEmpty())
            show->CreateArea();
        orbena::CScene* scene = show->AddScene(0, show->areas[0].size(), QStringLiteral("S"));
        orbena::AddTestStep(scene, 0, 100000, {{fixture, {200}}});
        scene->beatMode = beatMode;
        EXPECT_TRUE(Play(scene));
        return scene;
    }
    // The recording stand-ins in place of the fixtures window and the levels monitor.
    void RecordWindows()
    {
        Orbena& w = *window;
        delete w.pFixturesWnd;
        w.pFixturesWnd = new CRecFixtures(w.show, w.centralWidget(), log);
        delete w.pDMXLevelsDlg;
        w.pDMXLevelsDlg = new CRecLevels(w, log);
        w.pDMXLevelsDlg->show();
        w.b3DLink = true;
    }
    // The queued input a tick runs.
    void QueueInput()
    {
        window->bDmxInPending = true;
        window->bSaPending = true;
        window->saBytes[0] = 7;
    }
};

} // namespace

// Beat, playback, composition, the two checks, the fixtures, the 3D link and the monitor,
// in that order; an open effect editor takes the show's place, a shown live board skips
// the fixtures and a busy window only blinks.
TEST_F(OrbenaTickTest, StepsRunInOrder)
{
    Orbena& w = *window;
    RecordWindows();
    // A beat every tick restarts the scene: the show's tick after it counts 25 again.
    orbena::CScene* scene = PlayScene(4);
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = CBeatControls::BPM_MANUAL;
    w.iniFile.m_iBeatPeriod = 25;
    Tick(25);
    QueueInput();
    Tick(25);
    EXPECT_EQ(scene->clock, 25);
    EXPECT_EQ(log, (QStringList{"fixtures 25", "3d", "monitor 0", "dmx 200", "sa 7", "fixtures 25", "3d", "monitor 0"}));

    struct Case {
        const char* name;
        bool editor, liveBoard, busy;
        QStringList expected;
    } cases[] = {
        {"editor", true, false, false, {"effect 25", "dmx 200", "sa 7", "fixtures 25", "3d", "monitor 0"}},
        {"live board", false, true, false, {"dmx 200", "sa 7", "3d", "monitor 0"}},
        {"busy", false, false, true, {}},
    };
    w.iniFile.m_bBpmOn = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        if (c.editor)
            w.pEffectWnd = new CRecEffect(&w, log);
        w.show.mainWndFlags.liveBoard = c.liveBoard;
        w.show.mainWndFlags.fileBusy = c.busy;
        const int before = scene->clock;
        QueueInput();
        Tick(25);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(scene->clock, before + (c.editor || c.busy ? 0 : 25));
        delete w.pEffectWnd;
        w.pEffectWnd = nullptr;
        w.show.mainWndFlags.liveBoard = false;
        w.show.mainWndFlags.fileBusy = false;
    }
    // The queued input waited for the first normal tick.
    log.clear();
    Tick(25);
    EXPECT_EQ(log, (QStringList{"dmx 200", "sa 7", "fixtures 25", "3d", "monitor 0"}));
}

// The tick passes the real elapsed time: a late tick a larger step.
TEST_F(OrbenaTickTest, LateTickPassesALargerStep)
{
    RecordWindows();
    Tick(80);
    Tick(25);
    EXPECT_EQ(log, (QStringList{"fixtures 80", "3d", "monitor 0", "fixtures 25", "3d", "monitor 0"}));
}

// Direct output: the scene layer goes to the thread's buffer as it stands; nothing plays
// or composes, the fixtures window still ticks.
TEST_F(OrbenaTickTest, DirectOutputSendsTheSceneLayer)
{
    Orbena& w = *window;
    RecordWindows();
    orbena::CScene* scene = PlayScene();
    // The output thread stops: the test reads its buffer in its place.
    w.pDmxThread->Terminate();
    w.show.mainWndFlags.directOutput = true;
    w.show.sceneDmxLevels[0][0] = 17;
    w.show.sceneDmxLevels[1][511] = 99;
    w.show.outDmxLevels[0][0] = 0;
    const int before = scene->clock;
    QueueInput();
    Tick(25);
    EXPECT_EQ(log, (QStringList{"fixtures 25", "3d", "monitor 0"}));
    EXPECT_EQ(scene->clock, before);
    CDmxUniverseBuffer& out = w.pDmxThread->GetOutputBuffer();
    ASSERT_TRUE(out.ReadFrame());
    EXPECT_EQ(out.GetReadUniverse(0)[0], 17);
    EXPECT_EQ(out.GetReadUniverse(1)[511], 99);
    EXPECT_EQ(w.show.outDmxLevels[0][0], 17);
}

// One raised indicator blinks at the first tick past 499 ms and 500 ms later, with the
// pictures of its kind; two raised ones switch together; busy still blinks; the last one
// cleared stops it.
TEST_F(OrbenaTickTest, ErrorIndicatorsBlink)
{
    Orbena& w = *window;
    const struct {
        int kind, on, off;
    } icons[] = {{0, 68, 69}, {1, 54, 55}, {2, 58, 59}, {3, 56, 57}, {4, 52, 53}};
    CErrorIndicators& errors = w.errorIndicators;
    const auto shows = [&w](QAction* action, int icon) {
        return action->icon().pixmap(32, 32).toImage() ==
               w.skinManager.m_listIcons32.value(icon).scaled(32, 32).toImage();
    };
    for (const auto& c : icons) {
        SCOPED_TRACE(c.kind);
        QAction* action = errors.actions[c.kind];
        ASSERT_TRUE(action);
        EXPECT_FALSE(action->isVisible());
        EXPECT_TRUE(shows(action, c.off));
        w.Error(c.kind, true);
        EXPECT_TRUE(action->isVisible());
        EXPECT_TRUE(w.iniFile.bErrors[c.kind]);
        const bool start = errors.phase;
        for (int i = 0; i < 19; ++i)
            Tick(25);
        EXPECT_EQ(errors.phase, start);
        Tick(25);
        EXPECT_NE(errors.phase, start);
        EXPECT_TRUE(shows(action, errors.phase ? c.on : c.off));
        for (int i = 0; i < 20; ++i)
            Tick(25);
        EXPECT_EQ(errors.phase, start);
        EXPECT_TRUE(shows(action, errors.phase ? c.on : c.off));
        w.Error(c.kind, false);
        EXPECT_FALSE(action->isVisible());
        EXPECT_FALSE(errors.any);
    }

    // Two at once switch together, and one tick of 480 then one of 30 is one switch.
    w.Error(2, true);
    w.Error(4, true);
    w.show.mainWndFlags.fileBusy = true;
    const bool start = errors.phase;
    Tick(480);
    EXPECT_EQ(errors.phase, start);
    Tick(30);
    EXPECT_NE(errors.phase, start);
    EXPECT_TRUE(shows(errors.actions[2], errors.phase ? 58 : 59));
    EXPECT_TRUE(shows(errors.actions[4], errors.phase ? 52 : 53));
    w.show.mainWndFlags.fileBusy = false;
    w.Error(2, false);
    w.Error(4, false);
    Tick(600);
    EXPECT_NE(errors.phase, start);

    // Indicator 1 has no click: triggering it changes nothing.
    w.Error(1, true);
    const int dmxMode = w.iniFile.m_iDmxMode;
    errors.actions[1]->trigger();
    EXPECT_TRUE(errors.raised[1]);
    EXPECT_EQ(w.iniFile.m_iDmxMode, dmxMode);
    EXPECT_EQ(w.pArtNetManager, nullptr);
}

// Manual tempo: the period from the tempo, a beat every period of accumulated time with
// the rest carried; the manual-beats source beats never; the counted tempo of the
// detected source shows after more than 1999 ms, on the live board's tool while it shows.
TEST_F(OrbenaTickTest, ManualTempo)
{
    Orbena& w = *window;
    PlaceTickControls(w);
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = CBeatControls::BPM_MANUAL;
    for (const auto& c : {std::pair<int, int>{120, 500}, {70, 857}}) {
        w.iniFile.m_iManualBpm = c.first;
        w.UpdateBPM();
        EXPECT_EQ(w.iniFile.m_iBeatPeriod, c.second);
    }
    w.iniFile.m_iManualBpm = 120;
    w.UpdateBPM();
    w.beatControls.beatTime = 0;
    w.beatControls.beatCount = 0;
    QList<int> beats;
    for (int i = 1; i <= 34; ++i) {
        const int before = w.beatControls.beatCount;
        Tick(30);
        if (w.beatControls.beatCount != before)
            beats << i;
    }
    EXPECT_EQ(beats, (QList<int>{17, 34}));
    EXPECT_EQ(w.beatControls.beatTime, 20);

    w.iniFile.m_iBpmSource = CBeatControls::BPM_MANUAL_BEATS;
    w.UpdateBPM();
    const int count = w.beatControls.beatCount;
    for (int i = 0; i < 40; ++i)
        Tick(25);
    EXPECT_EQ(w.beatControls.beatCount, count);

    // The detected source: its count over 2000 ms on the tool bar, then on the live
    // board's BPM tool while the board shows it.
    w.iniFile.m_iBpmSource = CBeatControls::BPM_AUTO;
    w.UpdateBPM();
    w.beatControls.beatCount = 4;
    {
        const QSignalBlocker blocker(w.beatControls.beatFrequency);
        w.beatControls.beatFrequency->setValue(1);
    }
    for (int i = 0; i < 79; ++i)
        Tick(25);
    EXPECT_NE(w.beatControls.beatFrequency->value(), 120);
    Tick(25);
    EXPECT_EQ(w.beatControls.beatFrequency->value(), 120);
    EXPECT_EQ(w.beatControls.beatCount, 0);
    auto* live = new CRecLive(&w);
    delete w.pLiveWnd;
    w.pLiveWnd = live;
    w.show.mainWndFlags.liveBoard = true;
    w.beatControls.beatCount = 3;
    for (int i = 0; i < 79; ++i)
        Tick(25);
    EXPECT_TRUE(live->tool.counted.isEmpty());
    Tick(25);
    EXPECT_EQ(live->tool.counted, QStringList{"3/2000"});
    w.show.mainWndFlags.liveBoard = false;
}
