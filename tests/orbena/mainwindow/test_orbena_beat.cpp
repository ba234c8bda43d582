// Orbena's beat: the beat options applied to the detector and the tool bar's controls, and
// what each beat mode makes of a beat; the playing states and the show shown again.

#include <QAction>
#include <QTimer>
#include <QToolBar>

#include "devices/DmxThread.h"
#include "engine/PlayScene.h"
#include "links/BeatDetector.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/LiveWnd.h"
#include "scenes/StepsWnd.h"
#include "support/windows/OrbenaTickKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"

using orbena::CScene;
using orbena::Orbena;

namespace {

// The window noting the area tabs it removes and what tab is current.
class CTabsOrbena : public Orbena
{
public:
    CTabsOrbena(const QString& file, const orbena::SOrbenaSetup& setup, QStringList& log)
        : Orbena(file, nullptr, setup), m_log(log)
    {
    }
    void RemoveScenesTab(int index, bool keep, bool renumber) override
    {
        m_log << QStringLiteral("remove %1 %2 %3").arg(index).arg(keep).arg(renumber);
        Orbena::RemoveScenesTab(index, keep, renumber);
    }
    void AddScenesTab(int index) override
    {
        m_log << QStringLiteral("add %1").arg(index);
        Orbena::AddScenesTab(index);
    }
    void EnableWindow(bool enable, bool all) override { m_log << QStringLiteral("enable %1 %2").arg(enable).arg(all); }
    bool IsProgramsTabCurrent() const override { return programsTab; }
    QWidget* FloatingPresets() const override { return floating; }
    bool programsTab = false;
    QWidget* floating = nullptr;

private:
    QStringList& m_log;
};

class CRecSteps : public orbena::CStepsWnd
{
public:
    CRecSteps(orbena::CShow& show, int area, QWidget* parent, QStringList& log, QString name)
        : CStepsWnd(show, area, parent), m_log(log), m_name(std::move(name))
    {
    }
    void UpdateCurStep() override { m_log << m_name; }

private:
    QStringList& m_log;
    QString m_name;
};

// The live board's buttons as the live buttons panel plays them: a press starts a scene
// that does not play, a release stops one that plays.
class CRecLive : public orbena::CLiveWnd
{
public:
    CRecLive(orbena::CShow& show, QWidget* parent) : CLiveWnd(parent), m_show(show) {}
    void ShortCut(int area, int index, bool press, bool release, bool trigger) override
    {
        calls << QStringLiteral("%1 %2 %3%4%5").arg(area).arg(index).arg(press).arg(release).arg(trigger);
        CScene* scene = area < 0 ? m_show.programs.value(index) : m_show.areas.value(area).value(index);
        if (!scene)
            return;
        if (press && !m_show.IsPlaying(scene)) {
            m_show.curScene = scene;
            m_show.StartPlaying(scene->program, true);
        } else if (release && m_show.IsPlaying(scene)) {
            m_show.StopPlaying(scene, true);
        }
    }
    QStringList calls;

private:
    orbena::CShow& m_show;
};

class OrbenaBeatTest : public OrbenaTickWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::make_unique<CTabsOrbena>(file, setup, log);
        };
        StartTicking().iniFile.m_iDmxMode = 0;
    }
    CTabsOrbena& W() { return static_cast<CTabsOrbena&>(*window); }
    // A scene of `area` (made as needed) with `steps` steps of 100 ms fade and 1000 ms hold.
    CScene* Scene(int area, int beatMode, int steps = 2)
    {
        while (show->areas.size() <= area)
            show->CreateArea();
        CScene* scene = show->AddScene(area, show->areas[area].size(), QStringLiteral("S%1").arg(area));
        for (int i = 0; i < steps; ++i)
            orbena::AddTestStep(scene, 100, 1000, {{fixture, {50 * (i + 1)}}});
        scene->beatMode = beatMode;
        return scene;
    }
    orbena::CPlayScene* Playing(CScene* scene)
    {
        for (orbena::CPlayScene* ps : show->playingScenes)
            if (ps->scene == scene)
                return ps;
        return nullptr;
    }
    void PlaceBeatControls()
    {
        PlaceTickControls(*window);
        window->actBPM = new QAction(window.get());
        window->actBPM->setCheckable(true);
    }
};

} // namespace

// Off and the four sources: the detector, its threshold mode, the controls shown, the
// frequency control enabled for the manual sources only, the BPM action checked when on.
TEST_F(OrbenaBeatTest, UpdateBPMFollowsTheBeatOptions)
{
    Orbena& w = *window;
    PlaceBeatControls();
    CBeatControls& c = w.beatControls;
    const struct {
        bool on;
        int source;
        bool active, threshold, level, viewer, frequency, frequencyEnabled;
    } cases[] = {
        {true, 0, true, false, true, true, true, false},   {true, 1, true, true, true, true, true, false},
        {true, 2, false, false, false, true, true, true},  {true, 3, false, false, false, true, true, true},
        {false, 2, false, false, false, false, false, true}, {true, 0, true, false, true, true, true, false},
        {false, 0, false, false, false, false, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(QStringLiteral("on %1 source %2").arg(k.on).arg(k.source).toStdString());
        w.iniFile.m_bBpmOn = k.on;
        w.iniFile.m_iBpmSource = k.source;
        w.iniFile.m_iManualBpm = 90;
        w.UpdateBPM();
        EXPECT_EQ(w.beatDetector.IsActive(), k.active);
        if (k.on) {
            EXPECT_EQ(w.beatDetector.IsThresholdMode(), k.threshold);
        }
        EXPECT_EQ(c.actSoundLevel->isVisible(), k.level);
        EXPECT_EQ(c.actBeatViewer->isVisible(), k.viewer);
        EXPECT_EQ(c.actBeatFrequency->isVisible(), k.frequency);
        if (k.on) {
            EXPECT_EQ(c.beatFrequency->isEnabled(), k.frequencyEnabled);
        }
        EXPECT_EQ(w.actBPM->isChecked(), k.on);
    }
    // The manual sources show the tempo.
    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iBpmSource = 2;
    w.UpdateBPM();
    EXPECT_EQ(c.beatFrequency->value(), 90);
    // The action toggles detection.
    w.OnBPM();
    EXPECT_FALSE(w.iniFile.m_bBpmOn);
    EXPECT_FALSE(w.actBPM->isChecked());
}

// A beat to scenes of every mode: 1 the next step, 2 fade-hold with the levels kept, 3 a
// restart only of a scene waiting for its beat, 4 a restart; the steps table of the
// current area follows when "PlaySteps" is on (the programs' in program mode).
TEST_F(OrbenaBeatTest, EveryBeatModeDoesItsOwn)
{
    Orbena& w = *window;
    CScene* steps = Scene(0, 1);
    CScene* fadeHold = Scene(1, 2);
    CScene* loop = Scene(2, 3);
    CScene* restart = Scene(3, 4);
    CScene* none = Scene(4, 0);
    for (CScene* scene : {steps, fadeHold, loop, restart, none})
        ASSERT_TRUE(Play(scene));
    for (int i = 0; i < 8; ++i)
        Tick(25);
    ASSERT_GE(fadeHold->stepTime, 100);
    const int loopClock = loop->clock, noneClock = none->clock;
    show->sceneDmxLevels[0][0] = 123;

    w.OnNewBeat();
    EXPECT_EQ(steps->curStepIndex, 1);
    EXPECT_EQ(fadeHold->curStep, fadeHold->steps.at(1));
    EXPECT_EQ(Playing(fadeHold)->memDmxLevels[0][0], 123);
    EXPECT_EQ(loop->clock, loopClock);
    EXPECT_EQ(restart->clock, 0);
    EXPECT_EQ(none->clock, noneClock);

    loop->hold = true;
    w.OnNewBeat();
    EXPECT_FALSE(loop->hold);
    EXPECT_EQ(loop->clock, 0);
    EXPECT_EQ(steps->curStepIndex, 0);

    // The steps tables: area 2's while it is current, the programs' in program mode.
    delete w.pStepsWnds[2];
    w.pStepsWnds[2] = new CRecSteps(*show, 2, w.centralWidget(), log, "area 2");
    delete w.pProgramStepsWnd;
    w.pProgramStepsWnd = new CRecSteps(*show, -1, w.centralWidget(), log, "programs");
    w.show.mainWndFlags.curArea = 2;
    // Ticks between the beats, so the fade-hold scene has ended its fade again.
    const auto beat = [&] {
        for (int i = 0; i < 8; ++i)
            Tick(25);
        log.clear();
        w.OnNewBeat();
    };
    w.iniFile.m_bPlaySteps = false;
    beat();
    EXPECT_TRUE(log.isEmpty());
    w.iniFile.m_bPlaySteps = true;
    beat();
    // One refresh for the step jump, one for the fade-hold.
    EXPECT_EQ(log, (QStringList{"area 2", "area 2"}));
    w.show.mainWndFlags.programsMode = true;
    beat();
    EXPECT_EQ(log, (QStringList{"programs", "programs"}));
}

// An armed on/off scene starts on one beat and stops on the next while the live board
// shows; with the board hidden a beat leaves it alone.
TEST_F(OrbenaBeatTest, ArmedOnOffSceneAlternatesOnTheLiveBoard)
{
    Orbena& w = *window;
    Scene(0, 0);
    CScene* onOff = Scene(0, 5);
    onOff->onOffPlaying = true;
    CScene* program = show->AddProgram(0, QStringLiteral("P"));
    orbena::AddTestStep(program, 0, 1000, {{fixture, {9}}});
    program->beatMode = 5;
    auto* live = new CRecLive(*show, nullptr);
    delete w.pLiveWnd;
    w.pLiveWnd = live;
    live->setParent(&w, Qt::Window);

    w.OnNewBeat();
    Tick();
    EXPECT_FALSE(show->IsPlaying(onOff));
    EXPECT_TRUE(live->calls.isEmpty());

    w.show.mainWndFlags.liveBoard = true;
    QList<bool> playing;
    for (int beat = 0; beat < 4; ++beat) {
        w.OnNewBeat();
        Tick();
        playing << show->IsPlaying(onOff);
    }
    EXPECT_EQ(playing, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(live->calls, (QStringList{"0 1 100", "0 1 010", "0 1 100", "0 1 010"}));
    // The program armed too: the programs' buttons, after the areas'.
    live->calls.clear();
    program->onOffPlaying = true;
    w.OnNewBeat();
    EXPECT_EQ(live->calls, (QStringList{"0 1 100", "-1 0 100"}));
    w.show.mainWndFlags.liveBoard = false;
}

// Starting locks the editing windows and shows the time; stopping unlocks them and puts
// program mode back to what the current tab says.
TEST_F(OrbenaBeatTest, PlayingStatesFollowTheShow)
{
    CTabsOrbena& w = W();
    CScene* scene = Scene(0, 0);
    log.clear();
    show->curScene = scene;
    ASSERT_TRUE(show->StartPlaying(false, false));
    EXPECT_EQ(log, QStringList{"enable 0 0"});
    EXPECT_FALSE(w.show.mainWndFlags.programsMode);
    w.StartPlaying(true, 1234);
    EXPECT_TRUE(w.show.mainWndFlags.programsMode);
    EXPECT_EQ(w.shownTime, 1234);
    for (bool programsTab : {false, true}) {
        w.programsTab = programsTab;
        w.show.mainWndFlags.programsMode = !programsTab;
        log.clear();
        w.StopPlaying();
        EXPECT_EQ(log, QStringList{"enable 1 0"});
        EXPECT_EQ(w.shownTime, 0);
        EXPECT_EQ(w.show.mainWndFlags.programsMode, programsTab);
    }
}

// The show shown again brings the tabs to its areas: surplus tabs go from the last down;
// not while the live board or the stand-alone window shows.
TEST_F(OrbenaBeatTest, UpdateShowBringsTheTabsToTheAreas)
{
    CTabsOrbena& w = W();
    while (show->areas.size() < 5)
        show->CreateArea();
    log.clear();
    w.UpdateShow();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(w.pScenesWnds[i]);
    show->RemoveArea(4);
    show->RemoveArea(3);
    show->RemoveArea(2);
    ASSERT_EQ(show->areas.size(), 2);
    for (bool* flag : {&w.show.mainWndFlags.liveBoard, &w.show.mainWndFlags.standAloneWnd}) {
        *flag = true;
        log.clear();
        w.UpdateShow();
        EXPECT_TRUE(log.isEmpty());
        EXPECT_TRUE(w.pScenesWnds[4]);
        *flag = false;
    }
    w.show.mainWndFlags.curArea = 1;
    w.UpdateShow();
    EXPECT_EQ(log, (QStringList{"remove 4 0 0", "remove 3 0 0", "remove 2 0 0"}));
    EXPECT_TRUE(w.pScenesWnds[1]);
    EXPECT_FALSE(w.pScenesWnds[2]);
    EXPECT_EQ(w.show.mainWndFlags.curArea, 0);
    EXPECT_FALSE(w.show.mainWndFlags.updating);
}

// Activ marks are a program's: outside program mode nothing changes.
TEST_F(OrbenaBeatTest, ActivChannelsOnlyInProgramMode)
{
    Orbena& w = *window;
    struct CRecChannels : orbena::CChannelsWnd {
        CRecChannels(orbena::CShow& s, QWidget* p) : CChannelsWnd(s, p) {}
        void UpdateActivChannels() override { ++activ; }
        void UpdateDmxLevels() override { ++levels; }
        int activ = 0, levels = 0;
    };
    auto* channels = new CRecChannels(*show, w.centralWidget());
    delete w.pChannelsWnd;
    w.pChannelsWnd = channels;
    // The channel faders' tab is the one shown (the presets' is at start).
    w.show.mainWndFlags.presetsTab = false;
    w.show.mainWndFlags.programsMode = false;
    w.UpdateActivChannels();
    EXPECT_EQ(channels->activ, 0);
    w.show.mainWndFlags.programsMode = true;
    w.UpdateActivChannels();
    EXPECT_EQ(channels->activ, 1);
    w.UpdateDmxLevels();
    EXPECT_EQ(channels->levels, 1);
}

// Floating presets hide without a selection, keeping where they were, and come back there
// with one; docked presets leave the window alone.
TEST_F(OrbenaBeatTest, FloatingPresetsFollowTheSelection)
{
    CTabsOrbena& w = W();
    QWidget floating(&w, Qt::Tool);
    w.floating = &floating;
    floating.setGeometry(QRect(40, 50, 300, 200));
    floating.show();
    w.iniFile.m_bFloatingPresets = false;
    w.UpdateSelection();
    EXPECT_TRUE(floating.isVisible());

    w.iniFile.m_bFloatingPresets = true;
    w.UpdateSelection();
    EXPECT_FALSE(floating.isVisible());
    EXPECT_EQ(w.iniFile.m_rcFloatingPresets, QRect(40, 50, 300, 200));

    floating.setGeometry(QRect(0, 0, 10, 10));
    show->selFixtures.append(fixture);
    w.UpdateSelection();
    EXPECT_TRUE(floating.isVisible());
    EXPECT_EQ(floating.geometry(), QRect(40, 50, 300, 200));
    show->selFixtures.clear();
    w.floating = nullptr;
}
