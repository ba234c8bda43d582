// Start of the main window: the wizard, the initialisation order and what it wires.

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "devices/DmxThread.h"
#include "fixtures/Fixture.h"
#include "frame/IniFile.h"
#include "frame/ShowPatchQuery.h"
#include "frame/ShowQuery.h"
#include "pages/PagesWnd.h"
#include "show/Page.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "widgets/PresetModeCtrl.h"

using DravikStartTest = DravikWindowTest;

// The two show-again flags of the wizard decide what the constructor does before the
// user (or the wizard) goes on.
TEST_F(DravikStartTest, WizardPagesDecideTheStart)
{
    const struct {
        const char* flags;
        int shown;
        int openInterfaces;
    } cases[] = {{"1|1", 1, 0}, {"0|1", 1, 1}, {"0|0", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        WriteSettings({QStringLiteral("Wizard=%1|1|1|1").arg(c.flags)});
        Dravik& w = Make();
        ASSERT_TRUE(wizard);
        EXPECT_EQ(wizard->shown, c.shown);
        EXPECT_EQ(wizard->openInterfaces, c.openInterfaces);
        // Nothing of Init until the wizard says ok.
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.bInitDone);
        EXPECT_EQ(w.pDmxThread, nullptr);
        EXPECT_EQ(w.pTimer, nullptr);
        EXPECT_EQ(pMainWnd, &w);
        EXPECT_EQ(pShow, &w.show);
        EXPECT_EQ(pIniFile, &w.iniFile);
        EXPECT_EQ(pSkinManager, &w.skinManager);
        window.reset();
        EXPECT_EQ(pShow, nullptr);
    }
}

// The wizard's ok runs Init with its opened flag and shows the window maximised; the wizard
// goes only once the handler that emitted ok() has returned.
TEST_F(DravikStartTest, WizardOkInitialisesAndShowsMaximised)
{
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        Dravik& w = Started(QString(), opened);
        EXPECT_TRUE(w.bInitDone);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isMaximized());
        EXPECT_EQ(w.splashHolder.Screen(), nullptr);
        EXPECT_FALSE(w.iniFile.m_bStayOnTop);
        ASSERT_TRUE(w.pDmxThread);
        EXPECT_TRUE(w.pDmxThread->isRunning());
        ASSERT_TRUE(w.pTimer);
        EXPECT_TRUE(w.pTimer->isActive());
        EXPECT_EQ(w.pTimer->interval(), 25);
        EXPECT_EQ(w.pTimer->timerType(), Qt::PreciseTimer);
        EXPECT_TRUE(w.tickClock.IsStarted());
        EXPECT_TRUE(w.pPagesWnd && w.pFixturesWnd && w.pTimeLineWnd);
        EXPECT_EQ(w.strCurFile, "project1.xk3");
        // Output is enabled only when the wizard opened an interface.
        EXPECT_EQ(w.pDmxThread->IsOutputWanted(), opened);
        // The device errors reach the indicators only then, queued from the output thread.
        emit w.deviceManager.error(0, true);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.errorIndicators.raised[0], opened);

        EXPECT_EQ(w.pWizard, nullptr);
        EXPECT_TRUE(wizardOutlivedHandler);
        Flush();
        EXPECT_TRUE(wizard.isNull());
        window.reset();
    }
}

// Every link and hook the main window owns is in place once it runs, and gone with it.
TEST_F(DravikStartTest, LinksAndHooksInstalled)
{
    Dravik& w = Started();
    // The live options window is made at the grid's first corner press.
    const QStringList notOurs = {"masksWnd", "effectsWnd", "liveOptWnd"};
    QStringList missing = w.show.links.Missing();
    for (const QString& name : notOurs)
        missing.removeAll(name);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
    EXPECT_FALSE(w.show.hooks.Missing().contains("startScenes"));
    EXPECT_FALSE(w.show.hooks.Missing().contains("startScene"));
    EXPECT_FALSE(w.show.hooks.Missing().contains("importDlg"));
    EXPECT_EQ(w.show.dmxOutput, &w.pDmxThread->GetOutputBuffer());
    EXPECT_EQ(GetFixtureLevelSink(), &w.show.levelSink);
    window.reset();
    EXPECT_EQ(GetFixtureLevelSink(), nullptr);
}

// The shared controls ask the running show, not the defaults of a program without one.
TEST_F(DravikStartTest, SharedControlsAskTheShow)
{
    Dravik& w = Started();
    EXPECT_EQ(pShowQuery, &w.show);
    w.show.AddMask(QStringLiteral("Front"));
    EXPECT_EQ(pShowQuery->GetMaskCount(), 1);
    ASSERT_NE(pShowPatchQuery, nullptr);
    EXPECT_EQ(pShowPatchQuery->GetNbUniverses(), w.show.GetNbUniverses());

    // A scene in the editor: a press on "Off" turns the preset on rather than live.
    w.show.editScene = w.show.AddScene(QStringLiteral("Edited"), false);
    CPresetModeCtrl ctrl;
    ctrl.resize(40, 22);
    ctrl.m_nMode = 1;
    QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(ctrl.m_nMode, 0);
    w.show.editScene = nullptr;

    window.reset();
    EXPECT_EQ(pShowQuery, nullptr);
    EXPECT_EQ(pShowPatchQuery, nullptr);
}

// A fixture's show setter reaches the live layer, and the tick hands the composed universe
// to the output thread.
TEST_F(DravikStartTest, LevelsReachTheLiveLayerAndTheOutput)
{
    Dravik& w = Started();
    CFixtureProfile* profile = AddTestProfile(w.show, 2, "Par.vp1");
    CFixture* fixture = AddTestFixture(w.show, profile, 1, 10);
    fixture->SetShowChannelLevel(profile->modes[0]->channels[1], 200, true);
    EXPECT_EQ(w.show.liveLevels[1][11], 200);

    w.show.universeUsed[1] = 1;
    w.show.sceneLevels[1][20] = 77;
    w.OnTimer();
    CDmxUniverseBuffer& out = w.pDmxThread->GetOutputBuffer();
    ASSERT_TRUE(out.ReadFrame());
    EXPECT_EQ(out.GetReadUniverse(1)[20], 77);
}

// Cancelling the wizard closes only the interfaces: no setting is written and the event
// loop ends.
TEST_F(DravikStartTest, CancelClosesWithoutWritingAndEndsTheLoop)
{
    WriteSettings({"Wizard=1|1|1|1|1", "NbUniverses=6"});
    const QByteArray before = ReadTextFile(IniPath());
    Dravik& w = Make();
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    fallback.start(2000);
    QTimer::singleShot(0, wizard, [this] { wizard->Finish(false); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.bInitDone);
    EXPECT_EQ(w.pDmxThread, nullptr);
    EXPECT_TRUE(wizard.isNull());
    EXPECT_EQ(ReadTextFile(IniPath()), before);
}

// A project whose highest universe is 9 with 4 configured: the warning, the normal
// shutdown, and the raised count in the settings file.
TEST_F(DravikStartTest, UniverseWarningClosesAndKeepsTheRaisedCount)
{
    const QString project = Path("big.xk3");
    {
        WriteSettings({"Wizard=0|0|1|1|1", "NbUniverses=10"});
        Dravik& w = Make();
        FinishWizard(true);
        CFixtureProfile* profile = AddTestProfile(w.show, 1, "Par.vp1");
        AddTestFixture(w.show, profile, 9, 0);
        QString message;
        ASSERT_TRUE(w.show.Save(project, message)) << message.toStdString();
        window.reset();
    }
    WriteSettings({"Wizard=0|0|1|1|1", "NbUniverses=4"});
    Dravik& w = Make(project);
    FinishWizard(true);
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(boxes[0], GetOBWord(71) + "|" + GetOBWord(351) + "\n" + GetOBWord(352));
    EXPECT_FALSE(w.show.mainWndFlags.universeWarning);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.pDmxThread->isRunning());
    EXPECT_EQ(SettingsValue("NbUniverses"), "10");
}

// A project saved while a scene played restarts it on opening only with "StartScenes".
TEST_F(DravikStartTest, StartScenesRestartsWhatPlayed)
{
    const QString project = Path("playing.xk3");
    Dravik& w = Started();
    CPage* page = w.show.AddPage("P1");
    CScene* scene = page->AddScene("S1", false);
    CSceneKit::AddStep(*scene, {})->waitTime = 1000;
    scene->UpdateLen();
    ASSERT_TRUE(page->ShortCut(scene, true, false, false));
    ASSERT_TRUE(w.show.IsPlaying(scene));
    QString message;
    ASSERT_TRUE(w.show.Save(project, message)) << message.toStdString();
    for (bool startScenes : {true, false}) {
        SCOPED_TRACE(startScenes);
        w.iniFile.m_bStartScenes = startScenes;
        ASSERT_TRUE(w.LoadFile(project));
        CPage* opened = w.show.pages.last();
        ASSERT_EQ(opened->scenes.size(), 1);
        EXPECT_EQ(w.show.IsPlaying(opened->scenes[0]), startScenes);
    }
}
