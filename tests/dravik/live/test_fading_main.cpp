// The crossfade window in a started main window: tool 3, the page grid's menu command that
// drops a scene into it, and a key bound to play pressed on the main window.

#include <QCheckBox>
#include <QTest>

#include "live/FadingSceneList.h"
#include "live/FadingWnd.h"
#include "mainwindow/DravikKeys.h"
#include "mainwindow/ToolsWnd.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"
#include "widgets/OBScrollArea.h"

namespace {

// Checks the crossfade window as part of the whole program, where the page grid, the key handling
// and the tool area reach it through the main window. SetUp takes a started main window and its
// current page, and stops the test if there is none. The tests add scenes to that page, act on the
// grid or the main window, and read the effect from pFadingWnd and the scene's list flags.
class FadingMainTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        w = &StartedDriven();
        page = w->show.curPage;
        ASSERT_TRUE(page);
    }
    CScene* AddScene(const QString& name)
    {
        CScene* scene = page->AddScene(name, false);
        // A step of 600000 ms keeps the scene from running out during a test. UpdateLen comes
        // after it so that the scene's length takes in the new step.
        CSceneKit::AddStep(*scene, {})->waitTime = 600000;
        scene->UpdateLen();
        return scene;
    }
    Dravik* w = nullptr;
    CPage* page = nullptr;
};

TEST_F(FadingMainTest, IsTheFadeTool)
{
    EXPECT_EQ(w->ToolWindow(3), w->pFadingWnd);
    EXPECT_EQ(w->show.links.fadingWnd, static_cast<IFadingWnd*>(w->pFadingWnd));
    EXPECT_EQ(w->inputTargets.trigger[SInputTargets::FADING], static_cast<ITriggerTarget*>(w->pFadingWnd));
    w->ShowToolWnd(3, true, true);
    EXPECT_EQ(w->pToolsWnd->pScrollArea->widget(), w->pFadingWnd);
    EXPECT_TRUE(w->pFadingWnd->isVisible());
}

TEST_F(FadingMainTest, TheGridsMenuCommandListsTheSceneChecked)
{
    CScene* scene = AddScene(QStringLiteral("Intro"));
    CPageWnd* grid = w->pPagesWnd->pPageWnd;
    grid->SetCurPage(page);
    // The command works on the grid's current page and scene, so both are set before it is called.
    grid->iCurScene = page->scenes.indexOf(scene);
    grid->OnAddSceneToFadeOut();
    CFadingSceneList* list = w->pFadingWnd->OutList();
    ASSERT_EQ(list->EntryCount(), 1);
    EXPECT_EQ(list->SceneAt(0), scene);
    EXPECT_TRUE(list->CheckBoxAt(0)->isChecked());
    EXPECT_EQ(list->item(0, CFadingSceneList::COL_NAME)->text(), page->name + QStringLiteral(" - Intro"));
    EXPECT_TRUE(w->show.mainWndFlags.modified);
}

TEST_F(FadingMainTest, AKeyBoundToPlayStartsTheCrossfade)
{
    CScene* scene = AddScene(QStringLiteral("Warm"));
    // A fade-out takes part only if its scene already plays, and the 5000 ms below matter too: a
    // total of 0 would switch at once and IsFading would stay false.
    ASSERT_TRUE(page->StartPlaying(scene, -1, -1, false, false, true));
    scene->fadeOutList = scene->checkOutList = true;
    scene->customFadeOutTime = 5000;
    w->iniFile.m_trigFadePlay.nKey = Qt::Key_F8;
    w->iniFile.m_trigFadePlay.strShortCut = QStringLiteral("F8");
    QTest::keyClick(w, Qt::Key_F8);
    EXPECT_TRUE(w->pFadingWnd->IsFading());
    QTest::keyClick(w, Qt::Key_F8);
    EXPECT_TRUE(w->pFadingWnd->IsPaused());
}

} // namespace

namespace {

TEST_F(FadingMainTest, TheDeleteKeyRemovesFromTheListLastSelected)
{
    CScene* scene = AddScene(QStringLiteral("Blue"));
    scene->fadeInList = scene->checkInList = true;
    scene->fadeInId = 0;
    w->pFadingWnd->UpdateShow();
    w->ShowToolWnd(3, true, true);
    CFadingSceneList* in = w->pFadingWnd->InList();
    ASSERT_EQ(in->EntryCount(), 1);
    in->selectRow(0);
    // Delete is sent to the main window, which has to know which list it is meant for; selecting
    // the row is what records that. The test stops here if it did not.
    ASSERT_EQ(lastSelectedArea, 4);
    QTest::keyClick(w, Qt::Key_Delete);
    EXPECT_EQ(in->EntryCount(), 0);
    // Only the listing ends: the scene itself stays in the show, so it can still be read here.
    EXPECT_FALSE(scene->fadeInList);
}

} // namespace
