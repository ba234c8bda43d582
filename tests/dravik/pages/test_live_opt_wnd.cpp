// The live options window of a started main window, opened from a button's corner square
// as the operator does: the shown scene, the switches and faders through the main window's
// live setters, binding learn, the bindings menu, the edit and on-top buttons, the kept
// height, and the window letting go of scenes that leave the show.

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "pages/ContextMenu.h"
#include "pages/LiveOptWnd.h"
#include "pages/PageSkin.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/ScriptedTriggerDlg.h"
#include "widgets/DrvSlider.h"

namespace {

// Compares the button's icon with one entry of the skin's 48 pixel list, pixel by pixel. Both go
// through toImage because QPixmap has no comparison of its contents.
bool ShowsIcon48(const QPushButton* button, int entry)
{
    const QPixmap expected = PageSkin::At(pSkinManager->m_listIcons48, entry);
    return button->icon().pixmap(expected.size()).toImage() == expected.toImage();
}

class LiveOptWndTest : public DravikWindowTest
{
protected:
    // A second page "P2" shown in the grid, with scenes "S" in cell (0, 0) and "T" in (1, 0).
    void SetUp() override
    {
        // The base part comes first, since Started and the main window it returns belong to it.
        DravikWindowTest::SetUp();
        // Binding dialogs are replaced by a scripted one that notes in learn.opened which binding
        // it was opened for, so no test waits for a person.
        triggerDlgFactory = CScriptedTriggerDlg::Factory(learn);
        w = &Started();
        // With the timer stopped, nothing it drives can change a scene between two steps of a
        // test.
        w->pTimer->stop();
        grid = w->pPagesWnd->pPageWnd;
        page = w->show.AddPage(QStringLiteral("P2"));
        scene = AddScene("S", 0);
        other = AddScene("T", 1);
        // The size matters to the tests that press at (650, 380): the point must lie inside the
        // grid and away from the two scene buttons in row 0.
        grid->resize(700, 400);
        grid->SetCurPage(page);
        grid->show();
    }
    // Adds a scene with one step to the page and places it in row 0. UpdateLen follows AddStep so
    // that the length takes the step into account.
    CScene* AddScene(const char* name, int column)
    {
        CScene* s = page->AddScene(QString::fromLatin1(name), false);
        CSceneKit::AddStep(*s, {});
        s->UpdateLen();
        s->column = column;
        s->row = 0;
        return s;
    }
    // The press on button i's corner square.
    CLiveOptWnd* OpenFromCorner(int i = 0)
    {
        // i is the button's index in the grid's rectangle list: 0 is scene S and 1 is scene T. The
        // grid must already be showing the page, as its rectangles are read here.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->listLiveOptRects.at(i).center());
        // The cast gives null when no live options window is there, so the tests assert on the
        // result before they use it.
        return dynamic_cast<CLiveOptWnd*>(grid->pLiveOptWnd);
    }
    // The settings' live bindings: V sets the speed to 70, Q toggles pause.
    void BindSettingsKeys()
    {
        w->iniFile.m_trigLiveSpeed.nKey = Qt::Key_V;
        w->iniFile.m_trigLiveSpeed.strShortCut = QStringLiteral("V");
        w->iniFile.m_trigLiveSpeed.nSliderValue = 70;
        w->iniFile.m_trigLivePause.nKey = Qt::Key_Q;
        w->iniFile.m_trigLivePause.strShortCut = QStringLiteral("Q");
    }
    // Clicks the button while Alt is held. The key goes down before the press and up after the
    // release, so its state surrounds the whole click and does not leak into the next one.
    void PressWithAlt(QPushButton* button)
    {
        // Takes the key events, so that the button itself sees just the mouse. It hides the
        // fixture's member of the same name inside this function.
        QWidget other;
        QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier);
        QTest::mousePress(button, Qt::LeftButton, Qt::AltModifier);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::AltModifier);
        QTest::keyRelease(&other, Qt::Key_Alt, Qt::NoModifier);
    }

    // The script of the replaced binding dialog; its opened list grows until a test clears it.
    CScriptedTriggerDlg::SScript learn;
    Dravik* w = nullptr;
    CPageWnd* grid = nullptr;
    CPage* page = nullptr;
    // Plain pointers to the scenes made in SetUp. A test that deletes or replaces one must set the
    // pointer again before using it.
    CScene* scene = nullptr;
    CScene* other = nullptr;
};

}

TEST_F(LiveOptWndTest, CornerSquareOpensItOnTheSceneAndSetSceneFollowsOnlyANewScene)
{
    // Set before the window opens, because it takes its values from the scene at that moment.
    scene->speed = 70;
    scene->dimmer = 30;
    scene->pause = true;
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->isVisible());
    EXPECT_EQ(wnd->parentWidget(), grid);
    EXPECT_EQ(wnd->windowTitle(), "S");
    EXPECT_EQ(wnd->width(), 120);
    EXPECT_EQ(wnd->pSpeedSlider->GetValue(), 70);
    EXPECT_EQ(wnd->pDimmerSlider->GetValue(), 30);
    // Entry 6 is the paused state and 5 the running one. In the same way blackout uses 2 for off
    // and 3 for on, and full white 0 for off and 1 for on.
    EXPECT_TRUE(ShowsIcon48(wnd->pPauseBtn, 6));
    EXPECT_TRUE(ShowsIcon48(wnd->pBlackOutBtn, 2));

    // The same scene again: nothing is read again.
    scene->speed = 10;
    wnd->SetScene(scene);
    // The fader keeps 70 although the scene now holds 10.
    EXPECT_EQ(wnd->pSpeedSlider->GetValue(), 70);

    other->phasing = 40;
    other->beamOn = true;
    wnd->SetScene(other);
    EXPECT_EQ(wnd->windowTitle(), "T");
    // The speed of T was not touched, so the fader moves from 70 to the default of 50.
    EXPECT_EQ(wnd->pSpeedSlider->GetValue(), 50);
    EXPECT_EQ(wnd->pPhasingSlider->GetValue(), 40);
    EXPECT_TRUE(ShowsIcon48(wnd->pPauseBtn, 5));
    EXPECT_TRUE(ShowsIcon48(wnd->pBeamOnBtn, 1));

    // A later corner press re-targets the one window.
    EXPECT_EQ(OpenFromCorner(0), wnd);
    EXPECT_EQ(wnd->pScene, scene);
}

TEST_F(LiveOptWndTest, SwitchesGoThroughTheMainWindowAndBlackoutEndsFullWhite)
{
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    QTest::mouseClick(wnd->pBeamOnBtn, Qt::LeftButton);
    EXPECT_TRUE(scene->beamOn);
    // The main window's setter ran: the release command is offered.
    EXPECT_TRUE(w->actReleaseCommands->isEnabled());

    // Full white is still on from the click above. Blackout has to clear it in the scene, and both
    // buttons have to be redrawn, not just the one pressed.
    QTest::mouseClick(wnd->pBlackOutBtn, Qt::LeftButton);
    EXPECT_TRUE(scene->blackout);
    EXPECT_FALSE(scene->beamOn);
    EXPECT_TRUE(ShowsIcon48(wnd->pBlackOutBtn, 3));
    EXPECT_TRUE(ShowsIcon48(wnd->pBeamOnBtn, 0));

    QTest::mouseClick(wnd->pPauseBtn, Qt::LeftButton);
    EXPECT_TRUE(scene->pause);
    EXPECT_TRUE(ShowsIcon48(wnd->pPauseBtn, 6));
    QTest::mouseClick(wnd->pPauseBtn, Qt::LeftButton);
    EXPECT_FALSE(scene->pause);
    // Clicks without Alt open no binding dialog.
    EXPECT_TRUE(learn.opened.isEmpty());
}

TEST_F(LiveOptWndTest, AltPressLearnsTheSettingsBindingAndLeavesTheScene)
{
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    // Pairs each switch with the binding in the settings that it must learn; the scene has
    // bindings of its own, which are reached through the menu instead.
    const struct {
        QPushButton* button;
        COBTrigger* binding;
    } cases[] = {
        {wnd->pPauseBtn, &w->iniFile.m_trigLivePause},
        {wnd->pBlackOutBtn, &w->iniFile.m_trigLiveBlackout},
        {wnd->pBeamOnBtn, &w->iniFile.m_trigLiveFullWhite},
    };
    for (const auto& c : cases) {
        // Cleared for each button, so that the list compared below holds one entry.
        learn.opened.clear();
        PressWithAlt(c.button);
        EXPECT_EQ(learn.opened, QList<COBTrigger*>{c.binding});
    }
    EXPECT_FALSE(scene->pause);
    EXPECT_FALSE(scene->blackout);
    EXPECT_FALSE(scene->beamOn);

    // The faders learn the settings' bindings too.
    learn.opened.clear();
    // Holds Alt down for the slider in the same way as PressWithAlt, which takes a QPushButton and
    // so cannot be used here.
    QWidget keys;
    QTest::keyPress(&keys, Qt::Key_Alt, Qt::AltModifier);
    QTest::mousePress(wnd->pDimmerSlider, Qt::LeftButton, Qt::AltModifier, QPoint(17, 60));
    QTest::mouseRelease(wnd->pDimmerSlider, Qt::LeftButton, Qt::AltModifier, QPoint(17, 60));
    QTest::keyRelease(&keys, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(learn.opened, QList<COBTrigger*>{&w->iniFile.m_trigLiveDimmer});
    // Still the default: the press that starts learning must not move the fader as well.
    EXPECT_EQ(scene->dimmer, 50);
}

TEST_F(LiveOptWndTest, FadersAndDefaultButtonsReachTheScene)
{
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    wnd->SetSpeedValue(80);
    wnd->SetDimmerValue(20);
    wnd->SetPhasingValue(30);
    EXPECT_EQ(scene->speed, 80);
    EXPECT_EQ(scene->dimmer, 20);
    EXPECT_EQ(scene->phasing, 30);

    // The default is 50 for speed and dimmer but 0 for phasing. The scene was moved away from
    // these values above, so each button has something to undo.
    QTest::mouseClick(wnd->pDefSpeedBtn, Qt::LeftButton);
    QTest::mouseClick(wnd->pDefDimmerBtn, Qt::LeftButton);
    QTest::mouseClick(wnd->pDefPhasingBtn, Qt::LeftButton);
    EXPECT_EQ(scene->speed, 50);
    EXPECT_EQ(scene->dimmer, 50);
    EXPECT_EQ(scene->phasing, 0);
    EXPECT_EQ(wnd->pPhasingSlider->GetValue(), 0);

    // The settings' bindings move the window's controls while it is open.
    BindSettingsKeys();
    // The keys go to the main window, not to the live options window, so the change has to travel
    // through the main window to both the scene and the open controls.
    QTest::keyClick(w, Qt::Key_V);
    QTest::keyClick(w, Qt::Key_Q);
    EXPECT_EQ(scene->speed, 70);
    EXPECT_EQ(wnd->pSpeedSlider->GetValue(), 70);
    EXPECT_TRUE(scene->pause);
    EXPECT_TRUE(ShowsIcon48(wnd->pPauseBtn, 6));

    // Released commands put the scene back behind the window: it shows them.
    wnd->SetSpeedValue(90);
    // The speed returns to the 50 it had before live control, not to the 70 that the key set
    // earlier.
    w->ReleaseCommands();
    EXPECT_EQ(scene->speed, 50);
    EXPECT_EQ(wnd->pSpeedSlider->GetValue(), 50);
}

TEST_F(LiveOptWndTest, BindingsMenuOpensTheTriggerDialogOnEachOfTheScenesBindings)
{
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    QTest::mouseClick(wnd->pTriggersBtn, Qt::LeftButton);
    // Stops the test here if no menu was made, as its pointer is used from now on.
    ASSERT_FALSE(g_pContextMenu.isNull());
    QMenu* menu = g_pContextMenu.data();
    const QList<QAction*> actions = menu->actions();
    QStringList texts;
    for (QAction* action : actions)
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Pause", "Full white", "Blackout", "Speed", "Dimmer", "Phasing"}));

    // In the order of the menu texts above, because action i is compared with binding i. These are
    // the scene's own bindings, not those in the settings.
    const QList<COBTrigger*> bindings = {&scene->pauseTrigger, &scene->beamOnTrigger, &scene->blackoutTrigger,
                                         &scene->speedTrigger, &scene->dimmerTrigger, &scene->phasingTrigger};
    // Both lengths bound the loop, so a wrong number of entries shows up as a failed comparison
    // and not as an access out of range.
    for (int i = 0; i < actions.size() && i < bindings.size(); ++i)
        actions.at(i)->trigger();
    EXPECT_EQ(learn.opened, bindings);

    // The next menu replaces this one.
    QTest::mouseClick(wnd->pTriggersBtn, Qt::LeftButton);
    Flush();
    EXPECT_NE(g_pContextMenu.data(), nullptr);
    // Six again: the entries of the first menu were not carried over.
    EXPECT_EQ(g_pContextMenu->actions().size(), 6);
}

TEST_F(LiveOptWndTest, EditOpensTheShownScenesEditorAndCloses)
{
    CLiveOptWnd* wnd = OpenFromCorner(1);
    ASSERT_NE(wnd, nullptr);
    // The spy has to be connected before the click whose signal it counts.
    QSignalSpy edits(grid, &CPageWnd::editScene);
    // With the window kept open, the grid is pressed elsewhere meanwhile.
    w->iniFile.m_bLiveOptOnTop = true;
    // Without the on-top flag this press would close the window before its edit button could be
    // used.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(650, 380));
    QTest::mouseClick(wnd->pEditBtn, Qt::LeftButton);
    ASSERT_EQ(edits.count(), 1);
    // The signal carries the index of the scene in the window, here 1 for T, whatever the grid
    // press did to the grid's own state.
    EXPECT_EQ(edits.at(0).at(0).toInt(), 1);
    // The edit button closes the window even though it is kept on top.
    EXPECT_FALSE(wnd->isVisible());
}

TEST_F(LiveOptWndTest, OnTopKeepsItOpenOnGridPresses)
{
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    QTest::mouseClick(wnd->pOnTopBtn, Qt::LeftButton);
    EXPECT_TRUE(w->iniFile.m_bLiveOptOnTop);
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(650, 380));
    EXPECT_TRUE(wnd->isVisible());

    QTest::mouseClick(wnd->pOnTopBtn, Qt::LeftButton);
    EXPECT_FALSE(w->iniFile.m_bLiveOptOnTop);
    // The same press as before, now with the flag off, closes the window.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(650, 380));
    EXPECT_FALSE(wnd->isVisible());
}

TEST_F(LiveOptWndTest, ReopensWithTheHeightItHadWhenClosed)
{
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    wnd->resize(wnd->width(), 345);
    wnd->close();
    EXPECT_EQ(w->iniFile.m_iLiveOptHeight, 345);
    // A resize after closing must not count: reopening has to bring back the 345 stored at the
    // close, not this 290.
    wnd->resize(wnd->width(), 290);
    OpenFromCorner();
    EXPECT_EQ(wnd->height(), 345);
}

// The window kept on top must never keep a scene the show deleted: a bound fader move
// that follows would write into freed memory.
TEST_F(LiveOptWndTest, LetsGoOfScenesThatLeaveTheShow)
{
    // Ways for the shown scene to leave its page. The functions capture this and read scene and
    // page when they are called, so they act on the objects of the latest SetUp.
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"scene removed", [this]() { EXPECT_TRUE(w->show.RemoveScene(0)); }},
        {"page removed", [this]() { EXPECT_TRUE(w->show.RemovePage(w->show.pages.indexOf(page))); }},
        {"new project", [this]() { w->New(); }},
        {"moved to another page", [this]() { w->show.UpdateScenePage(scene, w->show.pages.first()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh show, since the one before has removed something from it. This
        // TearDown matches the previous SetUp, and the last SetUp is matched by the framework's
        // own TearDown.
        TearDown();
        SetUp();
        // Kept on top, the window stays open until the scene's departure closes it, which is what
        // is tested.
        w->iniFile.m_bLiveOptOnTop = true;
        BindSettingsKeys();
        CLiveOptWnd* wnd = OpenFromCorner();
        ASSERT_NE(wnd, nullptr);
        c.leave();
        EXPECT_EQ(wnd->pScene, nullptr);
        EXPECT_FALSE(wnd->isVisible());
        EXPECT_FALSE(w->actReleaseCommands->isEnabled());
        // Both keys are bound to live settings, but there is no scene left for them to change. A
        // stray change would show as an enabled release command.
        QTest::keyClick(w, Qt::Key_V);
        QTest::keyClick(w, Qt::Key_Q);
        // Also when the routing reached it regardless.
        wnd->SetSpeedValue(70);
        // Called directly with pScene null, the window's own handlers must do nothing.
        wnd->OnPause();
        EXPECT_FALSE(w->actReleaseCommands->isEnabled());
    }
}

TEST_F(LiveOptWndTest, FollowsASceneReplacedByItsEditorAndAnEffectSceneRemoved)
{
    CLiveOptWnd* wnd = OpenFromCorner();
    ASSERT_NE(wnd, nullptr);
    auto* copy = new CScene(QStringLiteral("S edited"));
    // Swaps the edited copy in for the original, and the open window has to move to the copy at
    // once.
    w->show.UpdateEditScene(scene, copy);
    EXPECT_EQ(wnd->pScene, copy);
    EXPECT_EQ(wnd->windowTitle(), "S edited");
    // The copy took the original's place in the page; the editor deletes the original.
    EXPECT_EQ(page->scenes.indexOf(copy), 0);
    // The test plays the editor's part here. The window must already have let go of the original,
    // and the fixture's pointer is moved to the copy so that it does not dangle.
    delete scene;
    scene = copy;

    CEffectScene* effect = w->show.AddEffectScene();
    wnd->SetScene(effect);
    // Effect scenes are kept in their own list and removed by their own call, so letting go of
    // them is checked separately.
    EXPECT_TRUE(w->show.RemoveEffectScene(w->show.effectScenes.indexOf(effect)));
    EXPECT_EQ(wnd->pScene, nullptr);
    EXPECT_FALSE(wnd->isVisible());
}
