// Presses on the page grid of a started main window, as the operator plays the show with
// the mouse: toggling scenes, holding auto-release ones, the corner square, the modifier
// presses, the context menus and the start of a drag.

#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "effects/Effect.h"
#include "effects/PresetEffect.h"
#include "pages/LiveOptions.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"

namespace {

// Takes the place of the live options window and keeps what the grid does to it: the scene given,
// closing, and where it was shown. The level and switch calls are ignored.
class CRecordingLiveOptWnd : public ILiveOptWnd
{
public:
    bool IsVisible() const override { return visible; }
    void SetScene(CScene* scene) override { log << QStringLiteral("SetScene %1").arg(scene->name); }
    void SetSpeedValue(int) override {}
    void SetDimmerValue(int) override {}
    void SetPhasingValue(int) override {}
    void OnPause() override {}
    void OnBlackOut() override {}
    void OnBeamOn() override {}
    CScene* GetScene() const override { return nullptr; }
    void SetPause(bool) override {}
    void SetBlackOut(bool) override {}
    void SetBeamOn(bool) override {}
    void ShowAt(const QPoint& screenPos) override
    {
        // Showing writes no log line, so the log holds only SetScene and Close entries.
        visible = true;
        shownAt = screenPos;
    }
    bool StaysOnTop() const override { return onTop; }
    void Close() override
    {
        visible = false;
        log << QStringLiteral("Close");
    }

    bool visible = false;
    bool onTop = false;
    QPoint shownAt;
    QStringList log;
};

class PageWndPress : public DravikWindowTest
{
protected:
    // The first page shown with scene "S" in cell (0, 0) and a trigger button "T" in (1, 0).
    void SetUp() override
    {
        Dravik& w = Started();
        window = &w;
        grid = w.pPagesWnd->pPageWnd;
        page = w.show.pages.first();
        scene = page->AddScene(QStringLiteral("S"), false);
        // The step comes before UpdateLen, which works out the length from the steps.
        CSceneKit::AddStep(*scene, {});
        scene->UpdateLen();
        scene->column = 0;
        scene->row = 0;
        button = page->AddTriggerButton(QStringLiteral("T"));
        button->column = 1;
        button->row = 0;
        // Wide and high enough to leave (650, 350) inside the grid but clear of the buttons; the
        // tests press there for empty ground.
        grid->resize(700, 400);
        grid->SetCurPage(page);
        // The hooks note the call instead of opening a menu, which would wait for the user.
        grid->sceneMenu = [this](int i, const QPoint&) { menus << QStringLiteral("scene %1").arg(i); };
        grid->triggerMenu = [this](int k, const QPoint&) { menus << QStringLiteral("trigger %1").arg(k); };
        grid->effectsMenu = [this](const QPoint&) { menus << QStringLiteral("effects"); };
        // Hands out the fixture's own member, so the grid may use it but must not delete it. The
        // counter shows whether the window is made once and then reused.
        grid->liveOptFactory = [this](CScene*, QWidget*) {
            ++made;
            return &liveOpt;
        };
        // Runs in place of the real drag, which would block the test. The drag is read during the
        // call only, and bDragging has to be set by then; the modifier test checks that it is
        // cleared afterwards.
        grid->dragStarter = [this](QDrag* drag) {
            drags << drag->mimeData()->formats().join(',');
            hotSpots << drag->hotSpot();
            dragSizes << grid->eDragSize;
            EXPECT_TRUE(grid->bDragging);
        };
    }
    void TearDown() override
    {
        // The member liveOpt is destroyed before anything the base class holds, so the grid must
        // not keep a pointer to it. The check covers a SetUp that failed before the grid was
        // found.
        if (grid)
            grid->pLiveOptWnd = nullptr;
    }
    // Runs the stops the engine keeps for its next tick (the scenes here have no fade).
    void Tick() { page->StopPlayingTimer(); }
    // The default offset hits the button away from its live options square. The rectangle is read
    // at each call, so it follows UpdateRects.
    QPoint SceneAt(int dx = 20, int dy = 20) const { return grid->listSceneRects.at(0).topLeft() + QPoint(dx, dy); }

    Dravik* window = nullptr;
    CPageWnd* grid = nullptr;
    CPage* page = nullptr;
    CScene* scene = nullptr;
    CTriggerButton* button = nullptr;
    CRecordingLiveOptWnd liveOpt;
    int made = 0;
    QStringList menus;
    // The three drag lists grow together: entry n of each belongs to the same drag.
    QStringList drags;
    QList<QPoint> hotSpots;
    QList<int> dragSizes;
};

}

TEST_F(PageWndPress, ClickStartsAndStopsTheScene)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, SceneAt());
    EXPECT_EQ(grid->listPlaying, QList<int>{0});
    // The second click only asks for the stop; the scene leaves the list when Tick runs it.
    QTest::mouseClick(grid, Qt::LeftButton, {}, SceneAt());
    Tick();
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    // A double click is two presses: started and stopped again.
    QTest::mousePress(grid, Qt::LeftButton, {}, SceneAt());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, SceneAt());
    QTest::mouseDClick(grid, Qt::LeftButton, {}, SceneAt());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, SceneAt());
    Tick();
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(PageWndPress, AutoReleaseScenePlaysWhileHeld)
{
    scene->trigger.bAutoRelease = true;
    QTest::mousePress(grid, Qt::LeftButton, {}, SceneAt());
    EXPECT_EQ(grid->listPlaying, QList<int>{0});
    QTest::mouseRelease(grid, Qt::LeftButton, {}, SceneAt());
    Tick();
    EXPECT_TRUE(grid->listPlaying.isEmpty());
}

TEST_F(PageWndPress, AutoReleaseTriggerButtonLightsWhileHeld)
{
    // No scene is bound to the button, so its light alone is tested, and that needs no tick.
    button->mode = CTriggerButton::MODE_AUTO_RELEASE;
    const QPoint at = grid->listTriggerRects.at(0).center();
    QTest::mousePress(grid, Qt::LeftButton, {}, at);
    EXPECT_EQ(page->litAutoReleaseButtons, QList<int>{0});
    QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
    EXPECT_TRUE(page->litAutoReleaseButtons.isEmpty());
}

TEST_F(PageWndPress, ModifiersAndRightButtonDoNotPlay)
{
    QSignalSpy editScene(grid, &CPageWnd::editScene);
    QSignalSpy editTrigger(grid, &CPageWnd::editTrigger);
    // The same offset comes back as the hot spot of the drag: the picture is held where it was
    // pressed.
    const QPoint onButton = grid->listTriggerRects.at(0).topLeft() + QPoint(10, 40);

    // Control asks for the editor, the right button for the menu, and Shift starts a drag. Each is
    // tried on the scene and on the trigger button, and none may play.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, SceneAt());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, onButton);
    QTest::mouseClick(grid, Qt::RightButton, {}, SceneAt());
    QTest::mouseClick(grid, Qt::RightButton, {}, onButton);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ShiftModifier, SceneAt(30, 25));
    // A size other than the scene's 0 shows that eDragSize is taken from the button dragged. The
    // rectangles are worked out again because the button has changed size.
    button->buttonSize = 2;
    grid->UpdateRects();
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ShiftModifier, onButton);
    // Past the buttons a right press on a page does nothing.
    QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(650, 350));

    EXPECT_EQ(editScene.count(), 1);
    EXPECT_EQ(editScene.value(0).value(0).toInt(), 0);
    EXPECT_EQ(editTrigger.count(), 1);
    EXPECT_EQ(menus, QStringList({"scene 0", "trigger 0"}));
    EXPECT_EQ(drags, QStringList({"ob-scenebut", "ob-triggerbut"}));
    EXPECT_EQ(hotSpots, QList<QPoint>({QPoint(30, 25), QPoint(10, 40)}));
    EXPECT_EQ(dragSizes, QList<int>({0, 2}));
    EXPECT_FALSE(grid->bDragging);
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    EXPECT_TRUE(page->litStartStopButtons.isEmpty());
}

TEST_F(PageWndPress, BindingLearnTakesThePress)
{
    // While the window is locked for learning, the left and the right press are both swallowed
    // before they reach the scene.
    window->bLocked = true;
    QTest::mouseClick(grid, Qt::LeftButton, {}, SceneAt());
    QTest::mouseClick(grid, Qt::RightButton, {}, SceneAt());
    window->bLocked = false;
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(PageWndPress, CornerSquareOpensTheLiveOptions)
{
    const QPoint corner = grid->listLiveOptRects.at(0).center();
    QTest::mouseClick(grid, Qt::LeftButton, {}, corner);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(grid->pLiveOptWnd, &liveOpt);
    EXPECT_TRUE(liveOpt.visible);
    EXPECT_EQ(liveOpt.shownAt, grid->mapToGlobal(corner));
    EXPECT_TRUE(grid->listPlaying.isEmpty());

    // Kept on top it follows the pressed scene; otherwise a press closes it.
    liveOpt.onTop = true;
    liveOpt.log.clear();
    QTest::mouseClick(grid, Qt::LeftButton, {}, SceneAt());
    EXPECT_EQ(liveOpt.log, QStringList({"SetScene S"}));
    liveOpt.onTop = false;
    // The press first closes the open window, then the corner opens it again for the scene, so the
    // log gains Close and SetScene in that order. The count stays at 1: the same window is reused.
    // The first log entry is left from the press above and is skipped.
    QTest::mouseClick(grid, Qt::LeftButton, {}, corner);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(liveOpt.log.mid(1), QStringList({"Close", "SetScene S"}));
    EXPECT_TRUE(liveOpt.visible);
}

// A start/stop button fires on, except from its stop corner: the 33 x 33 square at its
// top right, edges included.
TEST_F(PageWndPress, StartStopButtonStopsFromItsCorner)
{
    // A second button is needed because a start/stop button ignores further firings within its
    // second. Both name the same scene, so this one can stop what the first started.
    CTriggerButton* second = page->AddTriggerButton(QStringLiteral("T2"));
    second->column = 2;
    second->row = 0;
    // The three lists are parallel: each entry needs one item in every list.
    for (CTriggerButton* b : {button, second}) {
        b->pages.append(page);
        b->scenes.append(scene);
        b->startFlags.append(true);
    }
    grid->UpdateRects();
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->listTriggerRects.at(0).center());
    EXPECT_EQ(grid->listPlaying, QList<int>{0});
    const QRect r = grid->listTriggerRects.at(1);
    // The innermost pixel of the square: the columns from right - 32 to right are 33. With right
    // at 299 they run from 267 to 299. One pixel further left would fire the button instead of
    // stopping.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(r.right() - 32, r.top() + 32));
    Tick();
    EXPECT_TRUE(grid->listPlaying.isEmpty());
    // Stopping from the corner lights the button just as firing does.
    EXPECT_EQ(page->litStartStopButtons, QList<int>({0, 1}));
}

TEST_F(PageWndPress, EffectGridSliderAndMenus)
{
    CEffectScene* effect = window->show.AddEffectScene();
    effect->effects.append(CreateEffect(EFFECT_PRESET));
    grid->SetEffectMode();
    // The grid now lists effect scenes, so the rectangles of the page's buttons no longer apply;
    // the single one left is the effect's.
    grid->UpdateRects();
    ASSERT_EQ(grid->listSceneRects.size(), 1);
    const QRect track = grid->GetPresetEffectSliderRect(0, true);
    const QRect span = grid->GetPresetEffectSliderRect(0, false);

    // A right press on the slider sets the value there and starts the effect, no menu (with
    // no fixture selected the show plays nothing; the start marks the project modified).
    window->show.mainWndFlags.modified = false;
    // The press lies 5 pixels past the span that gives the values, at the height of the track, so
    // it still takes hold of the slider and the value stops at 100.
    QTest::mousePress(grid, Qt::RightButton, {}, QPoint(span.right() + 5, track.center().y()));
    EXPECT_TRUE(grid->bSliderDrag);
    EXPECT_EQ(static_cast<CPresetEffect*>(effect->effects.first())->value, 100);
    EXPECT_TRUE(window->show.mainWndFlags.modified);
    QTest::mouseRelease(grid, Qt::RightButton, {}, QPoint(span.right() + 5, track.center().y()));
    EXPECT_FALSE(grid->bSliderDrag);
    EXPECT_TRUE(menus.isEmpty());

    // Its corner square never opens the live options; a plain press off the slider toggles.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->listLiveOptRects.at(0).center());
    EXPECT_EQ(made, 0);
    // Reset because the slider press has already set the flag; only then does it show that the
    // next click counts as a start.
    window->show.mainWndFlags.modified = false;
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->listSceneRects.at(0).topLeft() + QPoint(5, 5));
    EXPECT_TRUE(window->show.mainWndFlags.modified);

    QTest::mouseClick(grid, Qt::RightButton, {}, grid->listSceneRects.at(0).topLeft() + QPoint(5, 5));
    // Past the buttons the effect grid opens a menu of its own, while a page does nothing there.
    QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(650, 350));
    EXPECT_EQ(menus, QStringList({"scene 0", "effects"}));
}
