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

// The window publishes itself, its show, settings and skins at construction, before the
// wizard's ok, and they go with it.
TEST_F(DravikStartTest, PublishedFromConstructionUntilItGoes)
{
    WriteSettings({"Wizard=1|1|1|1"});
    Dravik& w = Make();
    EXPECT_FALSE(w.bInitDone);
    EXPECT_EQ(pMainWnd, &w);
    EXPECT_EQ(pShow, &w.show);
    EXPECT_EQ(pIniFile, &w.iniFile);
    EXPECT_EQ(pSkinManager, &w.skinManager);
    window.reset();
    EXPECT_EQ(pShow, nullptr);
    EXPECT_EQ(pMainWnd, nullptr);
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
