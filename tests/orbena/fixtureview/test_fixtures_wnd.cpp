// Orbena's fixtures window on a real Orbena show: the short-cut bar and keys, the selection
// it hands to the show, draw types, zoom, rotation, the fixture-ID dialog, removal, the
// plan's refresh while the show plays, the reload from the show and the view options, the
// engine's seam, and its words and pictures.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "engine/GroupShortCut.h"
#include "engine/ShowLevelSink.h"
#include "fixtureview/FixturesHost.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/FixturesWnd.h"
#include "fixtureview/GroupShortCutDlg.h"
#include "fixtureview/ViewOptionsDlg.h"
#include "frame/OBKeyMap.h"
#include "mainwindow/OrbenaIniFile.h"
#include "frame/OBTranslate.h"
#include "plan/MatrixItem.h"
#include "support/OrbenaFakeLinks.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/PaintEventsKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"
#include "widgets/SkinManager.h"

namespace orbena {
namespace {

// Stands in for the window's host and records its calls in order. The two window updates also note
// whether the show was locked at that moment, so a test can check the order of the calls and the
// lock around them from one list of strings.
class CRecordingFixturesHost : public IFixturesHost
{
public:
    explicit CRecordingFixturesHost(CShow& show) : m_show(show) {}
    bool IsEffectEditorOpen() const override { return editorOpen; }
    // The lock flag is read when the call arrives, not when the test compares. A lock released too
    // early therefore shows up as "locked=0" even though the show is unlocked again by the end of
    // the test.
    void UpdatePresetsWnd() override { calls << QStringLiteral("UpdatePresetsWnd locked=%1").arg(m_show.locked); }
    void UpdateDmxChannelsWnd() override
    {
        calls << QStringLiteral("UpdateDmxChannelsWnd locked=%1").arg(m_show.locked);
    }
    void Send3DPatch() override { calls << QStringLiteral("Send3DPatch"); }
    // Handed out by reference, so the window writes a closed dialog's geometry straight into the
    // host; the ID tests read it back from assignIds.
    QRect& AssignIdsRect() override { return assignIds; }
    QRect& FixturesPosRect() override { return positions; }

    bool editorOpen = false;
    QStringList calls;
    QRect assignIds;
    QRect positions;

private:
    CShow& m_show;
};

// Builds a patch, opens the window on it and drives it with real clicks. Members are destroyed in
// reverse order of declaration, so the window goes before the host, the links and the show it
// refers to; keep wnd declared after those three.
class OrbenaFixturesWndTest : public ::testing::Test
{
protected:
    OrbenaFixturesWndTest()
    {
        UseTestSkin();
        InitKeyMap();
        par = AddRgbBeamProfile(t.show, 1, "Par");
        bar = AddRgbBeamProfile(t.show, 2, "Bar");
        // Pars with the IDs 5, 2 and 9 at (20, 20), (60, 20), (100, 20), a two-beam Bar at
        // (140, 20), a 2 x 2 matrix at (200, 100).
        const int ids[] = {5, 2, 9};
        // Addresses follow the index while the IDs do not: ID 5 sits at 0, ID 2 at 3 and ID 9 at
        // 6. This lets the tests tell sorting by ID from sorting by address or by patch order.
        for (int i = 0; i < 3; ++i) {
            CFixture* f = AddPlanFixture(t.show, par, 0, i * 3);
            f->id = ids[i];
            f->position = QPoint(20 + 40 * i, 20);
            f->drawType = FIXT_DRAW_SHAPE;
            pars << f;
        }
        // Six channels from 9 to 14, directly after the Pars' 0 to 8. The matrix starts at 100 and
        // takes 4 cells of 3 channels, 100 to 111, so no two fixtures share a level.
        twoBeams = AddPlanFixture(t.show, bar, 0, 9);
        twoBeams->id = 20;
        twoBeams->position = QPoint(140, 20);
        twoBeams->drawType = FIXT_DRAW_SHAPE;
        matrix = AddPlanMatrix(t.show, par, 2, 2, 100);
        matrix->position = QPoint(200, 100);
        matrix->drawType = FIXT_DRAW_SHAPE;
        for (CFixture* f : matrix->fixtures)
            f->drawType = FIXT_DRAW_SHAPE;
        // The patch has to be complete by now: UpdateShow builds the plan's items from the
        // fixtures and their stored positions, and the tests click on those items.
        wnd = std::make_unique<CFixturesWnd>(t.show, &host, nullptr);
        wnd->UpdateShow();
        // Borrowed from the window. A test that resets wnd must not touch view afterwards.
        view = wnd->m_pView;
    }
    // OptionsAreApplied ends with its hook still set, and an ASSERT can leave a test early;
    // clearing it here keeps one test's hook from answering the next test's dialogs.
    ~OrbenaFixturesWndTest() override { SetOBBoxHook(nullptr); }

    // A click on a plan point, adding to the selection with Ctrl.
    void Click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // With Ctrl a click toggles the beam under it, so clicking the same spot twice deselects
        // it again. Tests that repeat their clicks call ResetSelection first.
        QTest::mouseClick(view, Qt::LeftButton, modifiers, at);
    }
    // In plan coordinates, which match widget coordinates only at zoom 1. A matrix's fixture
    // points to the item of the whole matrix, so this would give the matrix's centre; use Cell for
    // a single cell. Without an item the result is (0, 0).
    QPoint Centre(const CFixture* f) const { return f->item ? static_cast<CFixtureItem*>(f->item)->m_Rect.center() : QPoint(); }
    // Cell rectangles are relative to the matrix item, so its top left corner is added to get a
    // point on the plan. As with Centre, the result can be clicked as it is only at zoom 1.
    QPoint Cell(int i) const
    {
        const CMatrixItem* item = view->m_MatrixItems.first();
        return item->m_Rect.topLeft() + matrix->cells.at(i)->center();
    }
    QList<int> SelectedIds() const
    {
        QList<int> ids;
        for (const CFixture* f : t.show.selFixtures)
            ids << f->id;
        return ids;
    }
    // Null for an action that is not on the tool bar, such as m_pDrawFullAct, which the tests
    // trigger directly. Clicking through the button also honours the action's enabled state, as a
    // user's click would.
    QToolButton* Button(QAction* action) const
    {
        return qobject_cast<QToolButton*>(wnd->m_pToolBar->widgetForAction(action));
    }
    // Makes a short-cut on `key` from the current selection through the dialog.
    void MakeShortCut(const QString& key)
    {
        // The hook must be in place before the click, because the box is opened, filled in and
        // closed within that click. The static_cast holds only while this button opens no other
        // kind of box, which is also why the hook is removed right after.
        SetOBBoxHook([key](QDialog* box, const COBBoxInfo&) {
            auto* dlg = static_cast<CGroupShortCutDlg*>(box);
            dlg->m_pKeys->setCurrentText(key);
            QTest::mouseClick(dlg->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
        });
        Button(wnd->m_pShortCutAct)->click();
        SetOBBoxHook(nullptr);
    }
    // The window keeps an action for each function key and hides those without a short-cut, so
    // visibility is what tells which keys are taken.
    QList<QAction*> VisibleFx() const
    {
        QList<QAction*> shown;
        for (QAction* a : wnd->m_FxActions)
            if (a->isVisible())
                shown << a;
        return shown;
    }

    COrbenaTestShow t;
    COrbenaFakeLinks fake{t.show};
    CRecordingFixturesHost host{t.show};
    CFixtureProfile* par = nullptr;
    CFixtureProfile* bar = nullptr;
    QList<CFixture*> pars;
    CFixture* twoBeams = nullptr;
    CMatrix* matrix = nullptr;
    std::unique_ptr<CFixturesWnd> wnd;
    CFixturesView* view = nullptr;
};

TEST_F(OrbenaFixturesWndTest, ShortCutBarAndKeys)
{
    // The window is never shown in this test, so isVisible would be false whatever the bar's
    // state. isVisibleTo asks whether the bar would appear if the window did.
    EXPECT_FALSE(wnd->m_pFxBar->isVisibleTo(wnd.get()));
    Click(Centre(pars[0]), Qt::NoModifier);
    Click(Centre(twoBeams) + QPoint(5, 0));  // one of its two beams
    const QList<bool> beams = twoBeams->selectedBeam.Beams();
    // With both beams selected, a short-cut that forgot the beam mask would still restore the same
    // selection, so the test goes no further unless exactly one beam is on.
    ASSERT_EQ(beams.count(true), 1);
    MakeShortCut("F3");
    EXPECT_TRUE(wnd->m_pFxBar->isVisibleTo(wnd.get()));
    ASSERT_EQ(VisibleFx().size(), 1);
    EXPECT_EQ(VisibleFx().first()->text(), "F3");
    // The action's data is the key's offset from F1, so F3 carries 2 and F12 would carry 11.
    EXPECT_EQ(VisibleFx().first()->data().toInt(), 2);

    wnd->ResetSelection();
    EXPECT_TRUE(wnd->OnKeyPressed(Qt::Key_F3, false));
    EXPECT_EQ(t.show.selFixtures, QList<CFixture*>({pars[0], twoBeams}));
    EXPECT_EQ(twoBeams->selectedBeam.Beams(), beams);
    // Again, while exactly those are selected: they go.
    VisibleFx().first()->trigger();
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
    // False means the key was not used: no short-cut sits on F4. The same answer comes back below
    // when a short-cut exists but has to wait.
    EXPECT_FALSE(wnd->OnKeyPressed(Qt::Key_F4, false));

    // Waiting while an editor owns the selection or the show plays.
    host.editorOpen = true;
    EXPECT_FALSE(wnd->OnKeyPressed(Qt::Key_F3, false));
    host.editorOpen = false;
    t.show.playing = true;
    EXPECT_FALSE(wnd->OnKeyPressed(Qt::Key_F3, false));
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
    t.show.playing = false;

    // An action whose data is past F12 does nothing.
    QAction beyond(wnd.get());
    // The first value outside the range of 0 to 11.
    beyond.setData(12);
    QObject::connect(&beyond, &QAction::triggered, wnd.get(), &CFixturesWnd::OnFx);
    CGroupShortCut* f3 = t.show.groupShortCuts.first();
    // Moves the existing short-cut to the key that data 12 would lead to, F1 + 12. Without the
    // range check in OnFx the trigger would find it and select its fixtures, so the empty
    // selection below really tests the check.
    f3->key = Qt::Key_F1 + 12;
    beyond.trigger();
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
}

TEST_F(OrbenaFixturesWndTest, SelectionReachesTheShowSortedById)
{
    EXPECT_FALSE(wnd->m_pRemoveAct->isEnabled());
    // Clicked in the ID order 9, 5, 2, so neither the order of the clicks nor that of the patch
    // (5, 2, 9) gives the expected 2, 5, 9.
    for (CFixture* f : {pars[2], pars[0], pars[1]})
        Click(Centre(f));
    Click(Cell(1));
    EXPECT_EQ(t.show.selFixtures, QList<CFixture*>({pars[1], pars[0], pars[2], matrix->fixtures.at(1)}));
    EXPECT_EQ(t.show.selMatrices, QList<CMatrix*>({matrix}));
    EXPECT_TRUE(wnd->m_pRemoveAct->isEnabled());
    EXPECT_GE(fake.log.Count("MainWnd.UpdateSelection"), 1);

    // A selection change raised while the show takes the selection is ignored.
    int nested = 0;
    QList<CFixture*> during;
    // Runs in the middle of UpdateSelection. It clears the plan's selection and raises selChanged
    // by hand: if the window took that nested signal, the show would drop to no fixtures. The
    // counter stops a recursion should the signal get through, and also proves that the main
    // window was told once.
    fake.mainWnd.onUpdateSelection = [&] {
        if (nested++)
            return;
        view->ResetSelection(false);
        emit view->selChanged();
        during = t.show.selFixtures;
    };
    wnd->UpdateSelection();
    // The callback refers to locals of this test, and UpdateSelection runs once more below, so it
    // is detached first.
    fake.mainWnd.onUpdateSelection = nullptr;
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(during.size(), 4);
    EXPECT_EQ(t.show.selFixtures.size(), 4);

    // An empty matrix lands in the selected matrices.
    CMatrix* empty = t.show.AddMatrix(par, 7, 0, 0, nullptr);
    auto* item = new CMatrixItem(empty);
    item->InitMatrix(empty);
    // There is no cell to click and no beam that could be selected, so the item's own flag is the
    // only sign of selection.
    item->m_bSelected = true;
    view->AddMatrixItem(item);
    wnd->UpdateSelection();
    EXPECT_TRUE(t.show.selMatrices.contains(empty));
}

TEST_F(OrbenaFixturesWndTest, SelectionCommandsWait)
{
    host.editorOpen = true;
    wnd->m_pSelectAllAct->trigger();
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
    host.editorOpen = false;
    t.show.playing = true;
    wnd->m_pSelectAllAct->trigger();
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
    t.show.playing = false;
    wnd->m_pSelectAllAct->trigger();
    // Three Pars, the Bar and the four cells of the matrix make 8. Inverting a full selection then
    // leaves nothing.
    EXPECT_EQ(t.show.selFixtures.size(), 8);
    wnd->m_pInvertAct->trigger();
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
}

TEST_F(OrbenaFixturesWndTest, DrawTypes)
{
    const struct {
        eFixtDrawType before, after;
    } cases[] = {{FIXT_DRAW_SHAPE, FIXT_DRAW_PICTURE},
                 {FIXT_DRAW_PICTURE, FIXT_DRAW_LIVE},
                 {FIXT_DRAW_LIVE, FIXT_DRAW_SHAPE},
                 {FIXT_DRAW_LIVE_FULL, FIXT_DRAW_SHAPE}};
    // One cell is enough to change the draw type of its whole matrix, while pars[0], left
    // unselected, has to keep its type.
    Click(Cell(0));
    Click(Centre(pars[1]));
    Click(Centre(pars[2]));  // the last one by ID
    for (const auto& c : cases) {
        // Only the last fixture and the matrix are set; pars[1] keeps what the previous round gave
        // it. In the last row it is still SHAPE while the last fixture is LIVE_FULL, and all must
        // become SHAPE: the next type comes from the last selected one and goes to all, where
        // stepping each by itself would give pars[1] PICTURE.
        pars[2]->drawType = c.before;
        matrix->drawType = c.before;  // the last selected is a cell: its matrix's type counts
        Button(wnd->m_pDrawTypeAct)->click();
        for (CFixture* f : {pars[1], pars[2]})
            EXPECT_EQ(f->drawType, c.after) << c.before;
        EXPECT_EQ(matrix->drawType, c.after) << c.before;
        // What the project file writes: the placement read through the item.
        EXPECT_EQ(pars[1]->GetDrawType(), c.after) << c.before;
        EXPECT_EQ(matrix->GetDrawType(), c.after) << c.before;
        // The flag that lets the timer refresh the plan follows the new type: on after LIVE, off
        // after SHAPE and PICTURE.
        EXPECT_EQ(wnd->m_bDrawLive, c.after == FIXT_DRAW_LIVE) << c.before;
    }
    EXPECT_EQ(pars[0]->drawType, FIXT_DRAW_SHAPE);
    EXPECT_TRUE(t.show.mainWndFlags.modified);
    // "Always display max intensity": 3 gives 2, anything else 3.
    wnd->m_pDrawFullAct->trigger();
    EXPECT_EQ(pars[2]->drawType, FIXT_DRAW_LIVE_FULL);
    EXPECT_EQ(matrix->drawType, FIXT_DRAW_LIVE_FULL);
    wnd->m_pDrawFullAct->trigger();
    EXPECT_EQ(pars[1]->drawType, FIXT_DRAW_LIVE);
    EXPECT_TRUE(wnd->m_bDrawLive);
}

TEST_F(OrbenaFixturesWndTest, DrawTypeIconFollowsTheLastSelected)
{
    Click(Centre(pars[0]), Qt::NoModifier);
    // Types 0 to 3 map to the skin icons 163 to 166 in order. The type is set behind the window's
    // back, so the icon has to be asked to follow.
    for (int type = 0; type < 4; ++type) {
        pars[0]->drawType = DrawTypeOf(type);
        wnd->UpdateDrawTypeIcon();
        EXPECT_EQ(wnd->m_pDrawTypeAct->icon().pixmap(32, 32).toImage(),
                  pSkinManager->m_listIcons32.value(163 + type).toImage())
            << type;
    }
}

TEST_F(OrbenaFixturesWndTest, ZoomOfFixturesAndOfThePlan)
{
    auto* a = static_cast<CFixtureItem*>(pars[0]->item);
    auto* b = static_cast<CFixtureItem*>(pars[1]->item);
    const QRect before = a->m_Rect;
    Click(Centre(pars[0]));
    Click(Centre(pars[1]));
    for (int i = 0; i < 8; ++i)
        Button(wnd->m_pZoomInAct)->click();
    // Eight clicks reach the upper limit of 5, where zooming in is disabled. The item grows from
    // its top left corner to five times its base size, and the plan's own zoom stays at 1 because
    // fixtures are selected.
    for (const CFixture* f : {pars[0], pars[1]})
        EXPECT_FLOAT_EQ(f->zoom, 5.0f);
    EXPECT_FALSE(wnd->m_pZoomInAct->isEnabled());
    EXPECT_TRUE(wnd->m_pZoomOutAct->isEnabled());
    EXPECT_EQ(a->m_Rect.topLeft(), before.topLeft());
    EXPECT_EQ(a->m_Rect.size(), QSize(a->m_iWidth * 5, a->m_iHeight * 5));
    EXPECT_EQ(b->m_Rect.width(), b->m_iWidth * 5);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);

    wnd->ResetSelection();
    // With nothing selected the same actions zoom the plan. Five steps down from 1.0 end at the
    // lower limit of about 0.2; the comparison allows for the rounding of repeated float steps.
    for (int i = 0; i < 5; ++i)
        wnd->m_pZoomOutAct->trigger();
    EXPECT_NEAR(view->m_fZoom, 0.2f, 1e-5);
    EXPECT_FALSE(wnd->m_pZoomOutAct->isEnabled());
    // Uses the same truncation to int as the view, since a zoom a hair below 0.2 gives 119 rather
    // than 120.
    EXPECT_EQ(view->size(), QSize(int(600 * view->m_fZoom), int(400 * view->m_fZoom)));

    // Matrices alone zoom the plan.
    view->m_fZoom = 1.0f;
    // Back to full size before the click: Cell gives plan coordinates, which at zoom 0.2 would
    // fall in the wrong place or outside the widget.
    view->UpdateSceneSize();
    Click(Cell(0));
    wnd->m_pZoomInAct->trigger();
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.2f);
    EXPECT_FLOAT_EQ(matrix->fixtures.at(0)->zoom, 1.0f);
}

TEST_F(OrbenaFixturesWndTest, ZoomInStartsDisabledAboveThirtyTwoUniverses)
{
    t.show.InitDmxArrays(33);
    // The limit is applied while a window is built: the new one starts with zooming in disabled,
    // and the one opened before the change keeps it enabled.
    CFixturesWnd big(t.show, &host, nullptr);
    EXPECT_FALSE(big.m_pZoomInAct->isEnabled());
    EXPECT_TRUE(wnd->m_pZoomInAct->isEnabled());
}

TEST_F(OrbenaFixturesWndTest, Rotation)
{
    Click(Centre(twoBeams), Qt::NoModifier);
    Click(Centre(pars[0]));
    QList<int> angles;
    for (int i = 0; i < 4; ++i) {
        Button(wnd->m_pRotateAct)->click();
        angles << twoBeams->angle;
    }
    // Each click turns by 90 degrees downwards and wraps below zero: 0 becomes 270, then 180, 90
    // and 0 again. The Par in the same selection stays at 0.
    EXPECT_EQ(angles, QList<int>({270, 180, 90, 0}));
    EXPECT_EQ(pars[0]->angle, 0);
    wnd->m_pLockAct->trigger();
    EXPECT_TRUE(view->m_bLocked);
    EXPECT_FALSE(wnd->m_pRotateAct->isEnabled());
    // Called directly, past the disabled action, to show that the method itself respects the lock.
    wnd->RotateRight();
    EXPECT_EQ(twoBeams->angle, 0);
}

TEST_F(OrbenaFixturesWndTest, AssignIdsLocksThePlanWhileOpen)
{
    for (bool lockedBefore : {false, true}) {
        SCOPED_TRACE(lockedBefore);
        wnd->ResetSelection();
        Click(Centre(pars[0]), Qt::NoModifier);
        view->m_bLocked = lockedBefore;
        // The dialog does not block: the click returns with it open, and the window can be
        // examined meanwhile.
        Button(wnd->m_pAssignIdsAct)->click();
        ASSERT_NE(wnd->m_pAssignIdsDlg, nullptr);
        EXPECT_TRUE(view->m_bLocked);
        EXPECT_TRUE(view->m_bIndexMode);
        // If the plan was free, the dialog has locked it and the user must not unlock it, so the
        // lock action is off. If the user had locked it already, the action stays enabled, and
        // closing leaves the plan locked.
        EXPECT_EQ(wnd->m_pLockAct->isEnabled(), lockedBefore);
        // One tool dialog at a time; none while the show plays.
        EXPECT_FALSE(wnd->m_pAddAct->isEnabled());
        EXPECT_FALSE(wnd->m_pAssignIdsAct->isEnabled());
        // Called directly, as the disabled action would hide whether the slot itself refuses a
        // second dialog.
        wnd->OnFixturesPos();
        EXPECT_EQ(wnd->m_pPosDlg, nullptr);
        QTest::mouseClick(wnd->m_pAssignIdsDlg->findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
        EXPECT_EQ(wnd->m_pAssignIdsDlg, nullptr);
        EXPECT_EQ(view->m_bLocked, lockedBefore);
        EXPECT_FALSE(view->m_bIndexMode);
        EXPECT_TRUE(wnd->m_pLockAct->isEnabled());
        EXPECT_TRUE(wnd->m_pAddAct->isEnabled());
    }
    t.show.playing = true;
    wnd->AssignIDs();
    wnd->OnFixturesPos();
    EXPECT_EQ(wnd->m_pAssignIdsDlg, nullptr);
    EXPECT_EQ(wnd->m_pPosDlg, nullptr);
}

// Fixture 2 at address 0, 9 at 3 and 4 at 6 ordered by address, then OK: 4 takes 9 and is
// renamed; 9 takes 4; 2 keeps its ID and name.
TEST_F(OrbenaFixturesWndTest, AssignIdsOkRenames)
{
    // A plain name gets the new ID appended, and a name ending in the old ID has that ending
    // replaced, so "Par" and "Par.4" both become "Par.9".
    for (const char* name : {"Par", "Par.4"}) {
        SCOPED_TRACE(name);
        pars[0]->id = 2;
        pars[0]->name = "Wash.2";
        pars[1]->id = 9;
        pars[1]->name = "Spot.9";
        pars[2]->id = 4;
        pars[2]->name = name;
        // Needed for the second round: the fixtures are still selected from the first, and Ctrl
        // clicks would deselect them.
        wnd->ResetSelection();
        for (CFixture* f : pars)
            Click(Centre(f));
        // Address 7 lies within pars[2], which covers 6 to 8. Closing the dialog must put the
        // level back to 0, with OK as well as with Cancel.
        t.show.sceneDmxLevels[0][7] = 255;  // lit by the dialog
        wnd->AssignIDs();
        ASSERT_NE(wnd->m_pAssignIdsDlg, nullptr);
        wnd->m_pAssignIdsDlg->setGeometry(100, 120, 500, 300);
        wnd->m_pAssignIdsDlg->m_pView->SetOrder(true);
        QTest::mouseClick(wnd->m_pAssignIdsDlg->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
        EXPECT_EQ(wnd->m_pAssignIdsDlg, nullptr);
        EXPECT_EQ(pars[2]->id, 9);
        EXPECT_EQ(pars[2]->name, "Par.9");
        EXPECT_EQ(pars[1]->id, 4);
        EXPECT_EQ(pars[1]->name, "Spot.4");
        EXPECT_EQ(pars[0]->name, "Wash.2");
        EXPECT_EQ(t.show.sceneDmxLevels[0][7], 0);
        EXPECT_EQ(host.assignIds, QRect(100, 120, 500, 300));
        EXPECT_TRUE(t.show.mainWndFlags.modified);
        // Holds only if the selection is sorted again after the renumbering. Left in its former
        // order, pars[0], pars[2], pars[1], it would read 2, 9, 4.
        EXPECT_EQ(SelectedIds(), QList<int>({2, 4, 9}));
    }
}

TEST_F(OrbenaFixturesWndTest, AssignIdsCancelKeepsTheIds)
{
    for (CFixture* f : pars)
        Click(Centre(f));
    t.show.sceneDmxLevels[0][7] = 255;
    wnd->AssignIDs();
    wnd->m_pAssignIdsDlg->setGeometry(110, 130, 500, 300);
    wnd->m_pAssignIdsDlg->m_pView->SetOrder(false);
    QTest::mouseClick(wnd->m_pAssignIdsDlg->findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
    // Cancel drops the new order but still clears the lit level and stores the dialog's geometry,
    // as the next two checks show.
    EXPECT_EQ(QList<int>({pars[0]->id, pars[1]->id, pars[2]->id}), QList<int>({5, 2, 9}));
    EXPECT_EQ(t.show.sceneDmxLevels[0][7], 0);
    EXPECT_EQ(host.assignIds, QRect(110, 130, 500, 300));
}

TEST_F(OrbenaFixturesWndTest, RemovalFreesTheItems)
{
    Click(Centre(pars[1]));
    Click(Cell(2));
    wnd->m_pRemoveAct->trigger();
    // Selecting a single cell removes its whole matrix with its four fixtures, so of 8 fixtures
    // one Par and four cells go and three remain.
    EXPECT_EQ(t.show.fixtArray, QList<CFixture*>({pars[0], pars[2], twoBeams}));
    EXPECT_TRUE(t.show.matrices.isEmpty());
    EXPECT_EQ(view->m_FixtureItems.size(), 3);
    EXPECT_TRUE(view->m_MatrixItems.isEmpty());
    // Each remaining fixture must point to an item the view still holds; a stale pointer would be
    // used at the next paint or click.
    for (const CFixture* f : t.show.fixtArray)
        EXPECT_TRUE(view->m_FixtureItems.contains(static_cast<CFixtureItem*>(f->item)));
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
    // Both windows are updated while the show is still locked, and the patch is sent last. The
    // lock is released by the time the removal returns.
    EXPECT_EQ(host.calls, QStringList({"UpdatePresetsWnd locked=1", "UpdateDmxChannelsWnd locked=1", "Send3DPatch"}));
    EXPECT_FALSE(t.show.locked);
    EXPECT_TRUE(t.show.mainWndFlags.modified);
    // The plan still paints what is left.
    view->grab();
}

TEST_F(OrbenaFixturesWndTest, NoRemovalWhileTheShowPlays)
{
    Click(Centre(pars[1]));
    t.show.playing = true;
    wnd->DelFixtures();
    EXPECT_EQ(t.show.fixtArray.size(), 8);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(OrbenaFixturesWndTest, RefreshWhileTheShowPlays)
{
    CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    wnd->show();
    CPaintEvents paints;
    paints.Watch(view);
    // Uses up the paints caused by showing the window, so that later ones come from the refresh
    // alone.
    paints.Run();
    // Delivers what is pending and reports whether the plan was painted since the last call. Each
    // call empties the record, so call it once per step.
    auto painted = [&] { return !paints.Run().value(view).isEmpty(); };
    // With `moving` the first par's red moves before every tick.
    auto ticks = [&](int n, bool moving) {
        QList<bool> shown;
        for (int i = 0; i < n; ++i) {
            if (moving)
                ++t.show.outDmxLevels[0][0];
            wnd->OnTimer(25);
            shown << painted();
        }
        return shown;
    };
    wnd->m_iRefreshPeriod = 40;  // "2DViewRender" 1
    t.show.playing = true;
    // Nothing drawn live: never.
    EXPECT_EQ(ticks(4, true), QList<bool>({false, false, false, false}));
    wnd->UpdateDmxLevels();
    EXPECT_FALSE(painted());
    pars[0]->drawType = FIXT_DRAW_LIVE;
    // The type was set directly on the fixture, so the window has to look again for live symbols
    // before its timer does anything.
    wnd->UpdateDrawLive();
    // Ticks add up to the period of 40 ms: 25 is too early, 50 refreshes and the count starts
    // again at zero. Carrying the surplus of 10 over would make the fifth tick paint as well.
    EXPECT_EQ(ticks(6, true), QList<bool>({false, true, false, true, false, true}));
    // Levels that stand still: a refresh finds nothing to repaint.
    EXPECT_EQ(ticks(4, false), QList<bool>({false, false, false, false}));
    // Stopped: the tick repaints nothing, a level edit does.
    t.show.playing = false;
    EXPECT_EQ(ticks(2, true), QList<bool>({false, false}));
    // The two ticks above moved the level without a repaint, so this explicit refresh has a change
    // to show.
    wnd->UpdateDmxLevels();
    EXPECT_TRUE(painted());
}

// Orbena's plan refreshes as Dravik's does: whatever path changes what a live symbol shows
// (a click, a short-cut key, a selection another window makes without a repaint, a patch
// change, a draw type), the next refresh shows it, and a refresh after it paints nothing.
TEST_F(OrbenaFixturesWndTest, EveryKindOfChangeShowsAtTheNextRefresh)
{
    CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    for (CFixture* f : pars)
        f->drawType = FIXT_DRAW_LIVE;
    twoBeams->drawType = FIXT_DRAW_LIVE;
    matrix->drawType = FIXT_DRAW_LIVE;
    wnd->UpdateDrawLive();
    // The cast wraps at 256, which keeps neighbouring addresses apart: address 6 gets 96 and
    // address 60 gets 690 - 512 = 178. Moving pars[2] from 6 to 60 therefore changes its colour.
    for (int a = 0; a < 120; ++a)
        t.show.outDmxLevels[0][a] = static_cast<unsigned char>(30 + a * 11);
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
    CPaintEvents paints;
    paints.Watch(view);
    paints.Run();
    // Brings the plan up to date before the rows start, so that each row's paints come from its
    // own change.
    wnd->UpdateDmxLevels();
    paints.Run();
    Click(Centre(pars[1]), Qt::NoModifier);
    MakeShortCut("F5");
    // F5 now holds pars[1], but nothing is selected, so pressing the key in its row is a real
    // change and not the second press that deselects.
    wnd->ResetSelection();
    const struct
    {
        const char* what;
        // The changes build on one another, since nothing is reset between rows. A new row must
        // alter something visible given all the rows before it.
        std::function<void()> change;
    } rows[] = {
        {"a click", [&] { Click(Centre(pars[0]), Qt::NoModifier); }},
        {"a short-cut key", [&] { wnd->OnKeyPressed(Qt::Key_F5, false); }},
        {"a fixture selected elsewhere", [&] { twoBeams->selectedBeam.SetBeam(1, true); }},
        {"a matrix cell selected elsewhere", [&] { matrix->fixtures.at(3)->selectedBeam.SelectAll(); }},
        {"a patch change", [&] { pars[2]->address = 60; }},
        {"a draw type", [&] { pars[0]->drawType = FIXT_DRAW_LIVE_FULL; }},
    };
    // The part of the plan in sight, as the window shows it and as a whole rendering draws it.
    const QRect shown = view->visibleRegion().boundingRect();
    ASSERT_FALSE(shown.isEmpty());
    const QRect inWindow = shown.translated(view->mapTo(wnd.get(), QPoint()));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        wnd->UpdateDmxLevels();
        paints.Run();
        // A refresh may repaint just parts of the plan, so the screen is compared with a rendering
        // from scratch: a symbol left out of the refresh shows as a difference.
        EXPECT_EQ(RenderedWhole(view).copy(shown), OnScreen(wnd.get()).copy(inWindow)) << "shown at the next refresh";
        wnd->UpdateDmxLevels();
        EXPECT_TRUE(paints.Run().value(view).isEmpty()) << "and nothing more after it";
    }
}

// "2DViewRender" times 40 ms, kept within 1 to 4.
TEST_F(OrbenaFixturesWndTest, RefreshPeriodFromTheSettings)
{
    COrbenaIniFile ini;
    // The global settings pointer is lent a local object, so the old one has to be put back before
    // the test returns.
    CIniFile* old = pIniFile;
    pIniFile = &ini;
    const struct {
        int setting, period;
    } cases[] = {{0, 40}, {1, 40}, {3, 120}, {4, 160}, {9, 160}};
    for (const auto& c : cases) {
        ini.m_i2DViewRender = c.setting;
        wnd->UpdateFrameRate();
        EXPECT_EQ(wnd->m_iRefreshPeriod, c.period) << c.setting;
    }
    pIniFile = old;
}

TEST_F(OrbenaFixturesWndTest, UpdateShowFromTheStoredView)
{
    t.show.viewZoom = 150;
    // An empty stored rectangle keeps the default scene of 600 x 400, which at a zoom of 150
    // percent gives a widget of 900 x 600.
    t.show.viewSceneRect = QRect(0, 0, 0, 0);
    t.show.viewMoveLocked = true;
    t.show.viewColorBack = QColor(1, 2, 3);
    wnd->UpdateShow();
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.5f);
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 600, 400));
    EXPECT_EQ(view->size(), QSize(900, 600));
    EXPECT_TRUE(wnd->m_pLockAct->isChecked());
    EXPECT_FALSE(wnd->m_pRotateAct->isEnabled());
    EXPECT_EQ(view->m_BackColor, QColor(1, 2, 3));
    // The constructor has already loaded this show once. Four items and one matrix mean that
    // loading again replaces the items instead of adding to them.
    EXPECT_EQ(view->m_FixtureItems.size(), 4);
    ASSERT_EQ(view->m_MatrixItems.size(), 1);
    EXPECT_EQ(view->m_MatrixItems.first()->m_Rect.topLeft(), QPoint(200, 100));
    for (CFixture* f : matrix->fixtures)
        EXPECT_EQ(f->item, view->m_MatrixItems.first());
    EXPECT_EQ(static_cast<CFixtureItem*>(pars[1]->item)->m_Rect.topLeft(), QPoint(60, 20));

    // A zoomed fixture hits where it is drawn.
    pars[1]->zoom = 2.0f;
    t.show.viewSceneRect = QRect(0, 0, 800, 500);
    wnd->UpdateShow();
    auto* item = static_cast<CFixtureItem*>(pars[1]->item);
    // The fixture's zoom must reach the item's rectangle on loading, because clicks are tested
    // against that rectangle.
    EXPECT_EQ(item->m_Rect.size(), QSize(item->m_iWidth * 2, item->m_iHeight * 2));
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 800, 500));
}

TEST_F(OrbenaFixturesWndTest, OptionsAreApplied)
{
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        // The hook is called for two boxes: the options dialog, and the colour dialog that the
        // click on m_pColor opens from within it. The colour dialog has to be recognised first, as
        // the cast below takes anything else for the options dialog.
        if (auto* colours = qobject_cast<QColorDialog*>(box)) {
            colours->setCurrentColor(QColor(30, 40, 50));
            colours->accept();
            return;
        }
        auto* dlg = static_cast<CViewOptionsDlg*>(box);
        dlg->m_pGrid->setChecked(true);
        dlg->m_pMagnetic->setChecked(true);
        dlg->m_pImage->setChecked(true);
        dlg->m_pPath->setText("/nowhere/stage.png");
        dlg->m_pPictureMode->setCurrentIndex(1);
        dlg->m_pWidth->setValue(900);
        dlg->m_pHeight->setValue(700);
        QTest::mouseClick(dlg->m_pColor, Qt::LeftButton);
        dlg->setGeometry(40, 50, 260, 340);
        QTest::mouseClick(dlg->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    });
    Button(wnd->m_pOptionsAct)->click();
    EXPECT_TRUE(view->m_bGrid && view->m_bMagnetic && view->m_bPicture);
    EXPECT_EQ(view->m_BackColor, QColor(30, 40, 50));
    EXPECT_EQ(view->m_PicturePath, "/nowhere/stage.png");
    // The path is kept although no picture could be loaded from it.
    EXPECT_TRUE(view->m_Picture.isNull());
    EXPECT_EQ(view->m_ePictureMode, DISPLAY_ADJUST);
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 900, 700));
    EXPECT_TRUE(t.show.mainWndFlags.modified);
    // The position lives in a static member, so it outlasts the dialog and is shared by all
    // fixtures windows.
    EXPECT_EQ(CFixturesWnd::s_rcOptionsDlg.topLeft(), QPoint(40, 50));
    // Cancel changes nothing.
    t.show.mainWndFlags.modified = false;
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        static_cast<CViewOptionsDlg*>(box)->m_pGrid->setChecked(false);
        box->reject();
    });
    wnd->Options();
    EXPECT_TRUE(view->m_bGrid);
    EXPECT_FALSE(t.show.mainWndFlags.modified);
}

TEST_F(OrbenaFixturesWndTest, EngineSeam)
{
    // Frees the engine's slot, so that the checks below concern the local window alone. From here
    // on view must not be used.
    wnd.reset();
    EXPECT_EQ(t.show.links.fixturesWnd, nullptr);
    {
        CFixturesWnd own(t.show, &host, nullptr);
        own.UpdateShow();
        EXPECT_EQ(t.show.links.fixturesWnd, &own);
        // The show reaches the window through its link, so the disabled view and actions also
        // prove that the link works.
        t.show.StartEffectPlaying();
        EXPECT_FALSE(own.m_pView->isEnabled());
        EXPECT_FALSE(own.m_pAddAct->isEnabled());
        EXPECT_TRUE(own.RefreshTimerView());
        own.StopPlaying();
        EXPECT_TRUE(own.m_pView->isEnabled());
        t.show.StopEffectPlaying();
    }
    EXPECT_EQ(t.show.links.fixturesWnd, nullptr);
}

TEST_F(OrbenaFixturesWndTest, ToolBarAndMenuActions)
{
    const QList<QAction*> shown = wnd->m_pToolBar->actions();
    QList<QAction*> commands;
    int separators = 0;
    // The second arm ends in 0 so that both arms of the conditional have an int value; the lists
    // are filled as a side effect.
    for (QAction* a : shown)
        a->isSeparator() ? ++separators : (commands << a, 0);
    EXPECT_EQ(commands, QList<QAction*>({wnd->m_pAddAct, wnd->m_pRemoveAct, wnd->m_pAssignIdsAct,
                                         wnd->m_pDefaultLevelsAct, wnd->m_pOptionsAct, wnd->m_pZoomInAct,
                                         wnd->m_pZoomOutAct, wnd->m_pDrawTypeAct, wnd->m_pLockAct,
                                         wnd->m_pPositionsAct, wnd->m_pRotateAct, wnd->m_pShortCutAct,
                                         wnd->m_pSelectActivAct, wnd->m_pSelectAllAct, wnd->m_pSelect12Act,
                                         wnd->m_pInvertAct}));
    EXPECT_EQ(separators, 3);
    // The plan's menu uses the window's own actions, so their enabled state and words hold there
    // too. m_pDrawFullAct appears only in the menu, Options only on the bar.
    EXPECT_EQ(view->m_MenuActions.remove, wnd->m_pRemoveAct);
    EXPECT_EQ(view->m_MenuActions.drawFull, wnd->m_pDrawFullAct);
    EXPECT_EQ(view->m_MenuActions.options, nullptr);
    EXPECT_TRUE(wnd->m_pLockAct->isCheckable());
    // Nothing selected: the selection's commands are off.
    for (QAction* a : {wnd->m_pRemoveAct, wnd->m_pAssignIdsAct, wnd->m_pDefaultLevelsAct, wnd->m_pDrawTypeAct,
                       wnd->m_pDrawFullAct, wnd->m_pRotateAct, wnd->m_pPositionsAct})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

// The seventeen actions in every language: there, drawable, and following a change.
TEST_F(OrbenaFixturesWndTest, WordsInEveryLanguage)
{
    QList<QAction*> actions = wnd->m_pToolBar->actions();
    actions << wnd->m_pDrawFullAct;
    // Separators are actions too, but without a text to check. Sixteen commands from the bar and
    // the menu's extra one make 17.
    actions.erase(std::remove_if(actions.begin(), actions.end(), [](QAction* a) { return a->isSeparator(); }),
                  actions.end());
    ASSERT_EQ(actions.size(), 17);
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        wnd->UpdateLanguage();
        for (QAction* a : actions) {
            EXPECT_FALSE(a->text().isEmpty()) << language;
            EXPECT_EQ(a->toolTip(), a->text());
            EXPECT_TRUE(HasEveryGlyph(a->text(), QApplication::font())) << language << a->text().toStdString();
        }
    }
    // Every word read from this language starts with "fr ", so an action whose text or tool tip
    // was not set again by UpdateLanguage gives itself away.
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    COBTranslate::SetLanguage(1);
    wnd->UpdateLanguage();
    for (QAction* a : actions)
        EXPECT_TRUE(a->text().startsWith("fr ") && a->toolTip().startsWith("fr ")) << a->text().toStdString();
    // Key names are not translated and must come through the language change unmarked.
    EXPECT_EQ(wnd->m_FxActions.at(11)->text(), "F12");
}

TEST_F(OrbenaFixturesWndTest, LookAndPictures)
{
    CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    Click(Centre(pars[0]), Qt::NoModifier);
    MakeShortCut("F3");
    MakeShortCut("F7");
    wnd->ResetSelection();
    pars[0]->drawType = FIXT_DRAW_PICTURE;
    pars[1]->drawType = FIXT_DRAW_LIVE;
    pars[2]->drawType = FIXT_DRAW_LIVE_FULL;
    // The last level is 80 + 29 * 5 = 225, so nothing wraps and the live symbols are clearly lit.
    for (int i = 0; i < 30; ++i)
        t.show.outDmxLevels[0][i] = static_cast<unsigned char>(80 + i * 5);
    t.show.viewZoom = 150;
    wnd->UpdateShow();
    // At a zoom of 150 percent a plan point p lies at p * 3 / 2 on the widget, so an item's corner
    // at (60, 20) is found at (90, 30).
    Click(Centre(pars[1]) * 3 / 2, Qt::NoModifier);
    Click(Centre(twoBeams) * 3 / 2);
    wnd->resize(1100, 800);
    wnd->show();
    // The skin changes under the open window, so the second round also covers pictures that have
    // to be replaced while it is showing.
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        CPlaceholderScan scan;
        scan.Widget(wnd.get(), "orbena-fixtures-wnd");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        SaveLook(wnd->grab().toImage(), QStringLiteral("orbena-fixtures-wnd-skin%1").arg(skin));
        // The draw-type icons the action shows by turns.
        for (int n = 163; n <= 166; ++n)
            scan.Image(pSkinManager->m_listIcons32.value(n).toImage(), QStringLiteral("draw type %1").arg(n));
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
    }
    EXPECT_EQ(VisibleFx().size(), 2);
    // The skin manager is global, so the usual skin is put back for whatever runs next.
    UseTestSkin(1);
}

}  // namespace
}  // namespace orbena
