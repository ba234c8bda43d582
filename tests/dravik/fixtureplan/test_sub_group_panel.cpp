// The sub-group panel and the group and sub-group option dialogs, offscreen on a real group
// of four fixtures and a matrix, with a recording main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include "fixtureplan/GroupOptionsDlg.h"
#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupOptionsDlg.h"
#include "fixtureplan/SubGroupView.h"
#include "fixtureplan/SubGroupWnd.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "patch/OBFileDialogs.h"
#include "show/Page.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorLabel.h"
#include "widgets/OBBoxHook.h"
#include "widgets/SkinManager.h"

namespace {

// Records the lock questions and binds "F7" in the trigger editor when told to accept.
class CPanelHost : public IMainWndHost
{
public:
    CPanelHost() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CPanelHost() override { pMainWndHost = m_old; }
    bool EditTrigger(COBTrigger& trigger, QWidget*) override
    {
        // On refusal the binding stays untouched and false is returned, so the caller can tell a
        // cancelled edit from a made one.
        if (acceptTrigger)
            trigger.strShortCut = QStringLiteral("F7");
        return acceptTrigger;
    }
    bool EnableAction(eEnableAction action) override
    {
        // Recorded before the answer, so a denied action still shows up as the last one asked.
        asked.append(action);
        return allow;
    }
    bool acceptTrigger = true;
    bool allow = true;
    QList<eEnableAction> asked;

private:
    IMainWndHost* m_old;
};

// The pointer is switched in the constructor body, when `ini` is already built, and restored in
// the destructor body, before `ini` is destroyed.
struct CScopedDravikIni {
    CScopedDravikIni() : old(pIniFile) { pIniFile = &ini; }
    ~CScopedDravikIni() { pIniFile = old; }
    CIniFile* old;
    CDravikIniFile ini;
};

class SubGroupPanelTest : public ::testing::Test
{
protected:
    SubGroupPanelTest()
    {
        UseTestSkin();
        CShow& show = kit.show;
        show.curGroup = show.globalGroup;
        CFixtureProfile* par = AddRgbBeamProfile(show, 1, "Par");
        CFixtureProfile* bar = AddRgbBeamProfile(show, 2, "Bar");
        for (int i = 0; i < 4; ++i) {
            // Fixtures 0 and 1 are Par with one beam, 2 and 3 are Bar with two. The second beam is
            // what lets the tests tell beam-exact matching from whole-fixture matching.
            CFixture* f = AddTestFixture(show, i < 2 ? par : bar, 0, i * 6);
            f->selectedBeam.Resize(i < 2 ? 1 : 2);
            fixtures << f;
        }
        matrix = AddTestMatrix(show, par, 2, 1, 100, 2);
        view.reset(new CSubGroupView(show));
        // Buttons are 80 x 40, so this size gives a grid of 240 / 80 = 3 columns and 160 / 40 = 4
        // rows, which the drag test counts on.
        view->resize(240, 160);
    }
    CGroup& Group() { return *kit.show.globalGroup; }
    // Selects the fixtures with their beams as the plan would, in the group's lists.
    void Select(const QList<std::pair<CFixture*, QList<bool>>>& selection)
    {
        // Beams are cleared on every fixture of the group, not just the listed ones, because a
        // beam left over from an earlier case would spoil the comparison in release mode.
        for (CFixture* f : Group().fixtures)
            f->selectedBeam.ResetSelection();
        Group().selectedFixtures.clear();
        for (const auto& s : selection) {
            s.first->selectedBeam.SetBeams(s.second);
            Group().selectedFixtures.append(s.first);
        }
        view->UpdateSelection();
    }
    // `list` and `beams` run in parallel, one beam list per fixture, so callers pass equal
    // lengths; two empty lists make an empty sub-group. The sub-group goes to the end of the list,
    // so the order of calls fixes the indices the tests use.
    CSubGroup* Sub(QList<CFixture*> list, QList<QList<bool>> beams, const QString& name = QString())
    {
        auto* sub = new CSubGroup;
        sub->fixtures = list;
        for (const auto& b : beams) {
            CSelectedBeam s;
            s.SetBeams(b);
            sub->beams.append(s);
        }
        sub->name = name;
        Group().subGroups.append(sub);
        return sub;
    }
    void Drop(const QPoint& at)
    {
        // The data is empty because the view takes the dragged button from m_iPressed and
        // m_bOwnDrag. A test sets both before it drops.
        QMimeData mime;
        mime.setData(CSubGroupView::MIME_TYPE, QByteArray());
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(view.get())->event(&drop);  // straight to the view, as a drag over it delivers it
    }

    // `view` is last and so destroyed first, while the show, the settings and the host it works
    // with are still there.
    CTestShow kit;
    CScopedDravikIni settings;
    CPanelHost host;
    QList<CFixture*> fixtures;
    CMatrix* matrix = nullptr;
    std::unique_ptr<CSubGroupView> view;
};

TEST_F(SubGroupPanelTest, LayoutFillsRowsAndKeepsPlacedButtons)
{
    for (int i = 0; i < 3; ++i)
        Sub({fixtures[i]}, {{true}});
    // 70 is narrower than one button, yet a row never holds fewer than one. The minimum size then
    // asks for the full button width and three rows: 80 x (3 * 40).
    view->resize(70, 200);
    view->UpdateGroup();
    EXPECT_EQ(view->GetNbButPerRow(), 1);
    EXPECT_EQ(view->m_Rects, QList<QRect>({QRect(0, 0, 80, 40), QRect(0, 40, 80, 40), QRect(0, 80, 80, 40)}));
    EXPECT_EQ(view->minimumSize(), QSize(80, 120));

    // 250 / 80 gives three columns. The first three buttons keep the places they got in the narrow
    // layout, and the two new ones fill the free cells of row 0. The minimum becomes 3 * 80 by 3 *
    // 40.
    view->resize(250, 200);
    Sub({fixtures[3]}, {{true, true}});
    Sub({fixtures[0], fixtures[1]}, {{true}, {true}});
    view->UpdateGroup();
    EXPECT_EQ(view->m_Rects.mid(0, 3), QList<QRect>({QRect(0, 0, 80, 40), QRect(0, 40, 80, 40), QRect(0, 80, 80, 40)}));
    EXPECT_EQ(view->m_Rects.at(3), QRect(80, 0, 80, 40));
    EXPECT_EQ(view->m_Rects.at(4), QRect(160, 0, 80, 40));
    EXPECT_EQ(view->minimumSize(), QSize(240, 120));
}

TEST_F(SubGroupPanelTest, SelectionDisplayInBothModes)
{
    // Index 0 holds index 1, indices 2 and 3 are equal, and 4 is empty. Each pair of rules in the
    // table below has its own sub-groups this way.
    CSubGroup* pars = Sub({fixtures[0], fixtures[1]}, {{true}, {true}});
    Sub({fixtures[0]}, {{true}});
    Sub({fixtures[2]}, {{true, false}});
    Sub({fixtures[2]}, {{true, false}});
    Sub({}, {});
    view->UpdateGroup();
    ASSERT_EQ(pars, Group().subGroups[0]);

    // `shown` and `containing` have one entry per sub-group. `containing` gives the index of the
    // shown sub-group that holds this one, or -1 for none.
    struct Case {
        bool release;
        QList<std::pair<CFixture*, QList<bool>>> selection;
        QList<bool> shown;
        QList<int> containing;
    } cases[] = {
        // Off: whole fixtures, beams not compared; an empty sub-group always shows selected.
        {false, {{fixtures[0], {true}}, {fixtures[1], {true}}, {fixtures[2], {false, true}}},
         {true, true, true, true, true}, {-1, -1, -1, -1, -1}},
        {false, {{fixtures[0], {true}}}, {false, true, false, false, true}, {-1, -1, -1, -1, -1}},
        // On: beam-exact; nested: only the outermost; equal beams: the higher index.
        {true, {{fixtures[0], {true}}, {fixtures[1], {true}}}, {true, false, false, false, false},
         {-1, 0, -1, -1, 0}},
        {true, {{fixtures[2], {true, true}}}, {false, false, false, true, false}, {-1, -1, 3, -1, 3}},
        {true, {{fixtures[2], {false, true}}}, {false, false, false, false, true}, {-1, -1, -1, -1, -1}},
        {true, {}, {false, false, false, false, true}, {-1, -1, -1, -1, -1}},
    };
    // With fixtures 0 and 1 selected in release mode, sub-group 1 is also covered but lies inside
    // 0, so 0 alone is shown and 1 names it; the empty one lies in it as well. With both beams of
    // fixture 2, sub-groups 2 and 3 both fit and 3 wins. With just its second beam neither fits,
    // since both want the first.
    for (const Case& c : cases) {
        settings.ini.m_bSubGroupsRelease = c.release;
        Select(c.selection);
        EXPECT_EQ(view->m_ShownSelected, c.shown) << c.release << " " << c.selection.size();
        // Containment matters in release mode, so the -1 entries of the other rows are not
        // compared.
        if (c.release) {
            EXPECT_EQ(view->m_Containing, c.containing) << c.selection.size();
        }
        EXPECT_EQ(view->m_bAnySelected, c.shown.contains(true));
    }

    // The hosts enable Add with a selection and Remove with a shown-selected button.
    delete Group().subGroups.takeLast();
    // The empty sub-group had to go first: it shows selected even without a selection and would
    // keep Remove enabled.
    CSubGroupWnd docked(kit.show, nullptr);
    docked.UpdateGroup();
    // Fixture 3 belongs to no sub-group, so there is something to add but nothing to remove.
    Group().selectedFixtures = {fixtures[3]};
    docked.UpdateSelection();
    EXPECT_TRUE(docked.m_Tools.add->isEnabled());
    EXPECT_FALSE(docked.m_Tools.remove->isEnabled());
    Select({{fixtures[0], {true}}});
    // Select() refreshes the fixture's own view, not the one inside `docked`, so the panel needs
    // its own call.
    docked.UpdateSelection();
    EXPECT_TRUE(docked.m_Tools.remove->isEnabled());
    Group().selectedFixtures.clear();
    docked.UpdateSelection();
    EXPECT_FALSE(docked.m_Tools.add->isEnabled());
    EXPECT_FALSE(docked.m_Tools.remove->isEnabled());
}

TEST_F(SubGroupPanelTest, CreatingSubGroups)
{
    // With nothing selected no empty sub-group is made, and the show is not marked as changed.
    view->AddSubGroup();
    EXPECT_TRUE(Group().subGroups.isEmpty());
    EXPECT_FALSE(kit.show.mainWndFlags.modified);

    fixtures[0]->name = "Front.1";
    view->AddSingleFixtures();
    QStringList names;
    for (const CSubGroup* s : Group().subGroups)
        names << s->name;
    // A fixture's own name is used where it has one, otherwise a numbered default. The matrix gets
    // one sub-group for both its cells, hence five names and not six.
    EXPECT_EQ(names, QStringList({"Front.1", "Fixture.2", "Fixture.3", "Fixture.4", "Matrix #2"}));
    EXPECT_TRUE(kit.show.mainWndFlags.modified);
    EXPECT_EQ(Group().subGroups.last()->fixtures, matrix->fixtures);
    // Fixtures that already have their own sub-group are skipped, so a second run adds no
    // duplicates.
    view->AddSingleFixtures();
    EXPECT_EQ(Group().subGroups.size(), 5);

    // The list holds plain pointers: deleting them alone would leave it pointing at freed
    // sub-groups, so it is cleared before the view uses it again.
    qDeleteAll(Group().subGroups);
    Group().subGroups.clear();
    // One sub-group per profile. Matrix cells count under their profile too, so Par gets four
    // fixtures and Bar the remaining two, with all their beams selected.
    view->AddFixturesFamily();
    ASSERT_EQ(Group().subGroups.size(), 2);
    EXPECT_EQ(Group().subGroups[0]->name, "Par");
    EXPECT_EQ(Group().subGroups[0]->fixtures.size(), 4);  // two fixtures and the two cells
    EXPECT_TRUE(Group().subGroups[0]->fixtures.contains(matrix->fixtures[1]));
    EXPECT_EQ(Group().subGroups[1]->name, "Bar");
    EXPECT_EQ(Group().subGroups[1]->beams[0].Beams(), QList<bool>({true, true}));
}

TEST_F(SubGroupPanelTest, Removing)
{
    CSubGroup* a = Sub({fixtures[0]}, {{true}}, "A");
    CSubGroup* b = Sub({fixtures[1]}, {{true}}, "B");
    CSubGroup* c = Sub({fixtures[2]}, {{true, true}}, "C");
    view->UpdateGroup();
    // Remove() acts on the pressed button, set by hand here in place of a mouse press; index 1 is
    // B.
    view->m_iPressed = 1;
    view->Remove();
    EXPECT_EQ(Group().subGroups, QList<CSubGroup*>({a, c}));

    // Matching by whole fixtures lets A and D show selected together. They sit at 0 and 2 of the
    // list A, C, D, so one call must remove both without losing count when the first one goes.
    settings.ini.m_bSubGroupsRelease = false;
    Sub({fixtures[3]}, {{true, true}}, "D");
    view->UpdateGroup();
    Select({{fixtures[0], {true}}, {fixtures[3], {true, true}}});
    kit.show.mainWndFlags.modified = false;
    view->RemoveSelected();
    ASSERT_EQ(Group().subGroups.size(), 1);
    EXPECT_EQ(Group().subGroups[0], c);
    // C does not show selected, so the second call removes nothing, but it marks the show as
    // changed all the same.
    kit.show.mainWndFlags.modified = false;
    view->RemoveSelected();
    EXPECT_TRUE(kit.show.mainWndFlags.modified);
    EXPECT_EQ(Group().subGroups.size(), 1);
    Q_UNUSED(b);
}

TEST_F(SubGroupPanelTest, DragAndDrop)
{
    CSubGroup* a = Sub({fixtures[0]}, {{true}}, "A");
    CSubGroup* b = Sub({fixtures[1]}, {{true}}, "B");
    view->UpdateGroup();  // A at (0, 0), B at (1, 0) of a 3 x 4 grid
    // Reads the stored column and row afresh on each call, so it shows where the last drop left
    // both buttons.
    auto cells = [&]() { return QList<QPoint>({QPoint(a->column, a->row), QPoint(b->column, b->row)}); };
    // Names A as the dragged button and the drag as the view's own. Both stay set after a drop,
    // which is why the following drops move A again.
    view->m_iPressed = 0;
    view->m_bOwnDrag = true;

    // 95 / 80 is column 1 and 10 / 40 is row 0. An occupied target swaps the two buttons, so B
    // takes A's old cell.
    Drop(QPoint(95, 10));  // exactly onto B's cell
    EXPECT_EQ(cells(), QList<QPoint>({QPoint(1, 0), QPoint(0, 0)}));
    EXPECT_TRUE(kit.show.mainWndFlags.modified);

    kit.show.mainWndFlags.modified = false;
    // 50 / 40 is row 1 in column 0, which is empty: A moves and B stays where the swap put it.
    Drop(QPoint(10, 50));  // a free cell
    EXPECT_EQ(cells(), QList<QPoint>({QPoint(0, 1), QPoint(0, 0)}));
    EXPECT_TRUE(kit.show.mainWndFlags.modified);

    kit.show.mainWndFlags.modified = false;
    Drop(QPoint(10, 50));  // its own cell: kept, still modified
    EXPECT_EQ(cells(), QList<QPoint>({QPoint(0, 1), QPoint(0, 0)}));
    EXPECT_TRUE(kit.show.mainWndFlags.modified);

    // Half over B: the target cell is whole, but B's rectangle is moved to overlap it.
    view->m_Rects[1] = QRect(40, 40, 80, 40);
    kit.show.mainWndFlags.modified = false;
    // The target is the cell at (0, 40), and B's rectangle now starts at (40, 40), covering half
    // of it. That is neither free nor an exact hit to swap with, so the drop is refused and
    // nothing is marked as changed.
    Drop(QPoint(10, 45));
    EXPECT_EQ(cells(), QList<QPoint>({QPoint(0, 1), QPoint(0, 0)}));
    EXPECT_FALSE(kit.show.mainWndFlags.modified);
    // Lays the buttons out from their stored cells again, which discards the rectangle moved by
    // hand.
    view->UpdateGroup();

    host.allow = false;
    // Column 2, row 2 is free, so the host's refusal is the one thing that stops this move.
    Drop(QPoint(170, 90));
    EXPECT_EQ(cells(), QList<QPoint>({QPoint(0, 1), QPoint(0, 0)}));
    EXPECT_EQ(host.asked.last(), EA_BUTTONS_MOVE);
    host.allow = true;

    // A drop from another source names no button of this view.
    view->m_bOwnDrag = false;
    // Index 0 is a valid button and the target is free and allowed, so the drop fails on its
    // source alone. The drag state must be reset even when nothing moved.
    view->m_iPressed = 0;
    Drop(QPoint(170, 90));
    EXPECT_EQ(cells(), QList<QPoint>({QPoint(0, 1), QPoint(0, 0)}));
    EXPECT_FALSE(view->m_bDragging);
    EXPECT_TRUE(view->m_DropTarget.isNull());
}

TEST_F(SubGroupPanelTest, SubGroupOptionsDialog)
{
    CSubGroup* sub = Sub({fixtures[0]}, {{true}}, "Front");
    sub->color = QColor(1, 2, 3);
    // The default colour is entry 52 of the skin's list, so the test skin must provide at least 53
    // colours.
    const QColor skin52 = pSkinManager->m_listColors.at(52);
    {
        CSubGroupOptionsDlg dlg(sub, nullptr);
        EXPECT_EQ(dlg.size(), QSize(200, 130));
        // The new colour is kept in the dialog until it is accepted, so rejecting leaves the
        // sub-group's own colour alone.
        dlg.m_pDefaultColor->click();
        EXPECT_EQ(dlg.m_pColor->m_clr, skin52);
        // The trigger editor works on the sub-group's binding itself, not on a copy, so this takes
        // effect before the dialog closes and cancelling does not undo it.
        dlg.m_pTrigger->click();
        EXPECT_EQ(dlg.m_pTrigger->text(), sub->trigger.GetStrTrigger());
        dlg.reject();
    }
    EXPECT_EQ(sub->color, QColor(1, 2, 3));
    EXPECT_EQ(sub->trigger.strShortCut, "F7");  // kept although cancelled
    {
        CSubGroupOptionsDlg dlg(sub, nullptr);
        dlg.m_pDefaultColor->click();
        dlg.m_pName->setText("Back");
        // Enter on the keypad does not accept the dialog: the name is still the old one
        // afterwards. Return does, and then name and colour are written together.
        QTest::keyClick(dlg.m_pName, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(sub->name, "Front");
        QTest::keyClick(dlg.m_pName, Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(sub->name, "Back");
    EXPECT_EQ(sub->color, skin52);
}

TEST_F(SubGroupPanelTest, GroupOptionsDialog)
{
    // Page 0 must exist and be called "Main", whether or not the test show comes with pages.
    if (kit.show.pages.isEmpty())
        kit.show.AddPage(QStringLiteral("Main"));
    else
        kit.show.pages[0]->name = QStringLiteral("Main");
    CGroup& group = Group();
    group.sceneRect = QRect(0, 0, 800, 500);
    {
        // A width of 0 and a height of -1 is an empty rectangle to Qt, though not a null one. The
        // dialog then leaves out the size boxes, is 80 lower, and OK keeps the scene rectangle as
        // it was.
        CGroupOptionsDlg dlg(&group, QRect(0, 0, 0, -1), QRect(), nullptr);
        EXPECT_EQ(dlg.m_pWidth, nullptr);
        EXPECT_EQ(dlg.size(), QSize(360, 380));
        // Entry 0 is blank and stands for no page, so an entry is the page number plus one: page
        // -1 gives 0 and page 0 gives 1.
        EXPECT_EQ(dlg.m_pPage->currentIndex(), 0);
        EXPECT_EQ(dlg.m_pPage->itemText(0), QString());
        dlg.m_pName->clear();
        dlg.OnOk();
    }
    EXPECT_EQ(group.sceneRect, QRect(0, 0, 800, 500));
    EXPECT_EQ(group.name, QString());
    EXPECT_EQ(group.page, -1);

    group.page = 0;
    group.drawGrid = true;
    group.magnetGrid = true;
    group.drawImageBack = true;
    group.imageBack = "old.png";
    // The third argument sets the smallest size allowed: a width of 10 is raised to 140, while
    // 20000 is cut to the upper limit of 10000.
    CGroupOptionsDlg dlg(&group, QRect(0, 0, 800, 500), QRect(0, 0, 140, 90), nullptr);
    EXPECT_EQ(dlg.size(), QSize(360, 460));
    EXPECT_EQ(dlg.m_pPage->currentIndex(), 1);
    EXPECT_EQ(dlg.m_pPage->itemText(1), "Main");
    dlg.m_pWidth->setValue(10);
    dlg.m_pHeight->setValue(20000);
    EXPECT_EQ(dlg.m_pWidth->value(), 140);
    EXPECT_EQ(dlg.m_pHeight->value(), 10000);
    EXPECT_EQ(dlg.m_pWidth->singleStep(), 50);
    // Turning the grid off disables the magnetic box but keeps its tick, so the group's magnetGrid
    // is still true after OK.
    dlg.m_pGrid->setChecked(false);
    EXPECT_FALSE(dlg.m_pMagnetic->isEnabled());
    EXPECT_TRUE(dlg.m_pMagnetic->isChecked());
    dlg.m_pImage->setChecked(false);
    EXPECT_FALSE(dlg.m_pPath->isEnabled() || dlg.m_pBrowse->isEnabled() || dlg.m_pPictureMode->isEnabled());
    // The box is disabled at this point, yet its value is still stored on OK, so the picture mode
    // survives while the picture is off.
    dlg.m_pPictureMode->setCurrentIndex(2);
    // Stands in for the user in the colour dialog. The cast holds for that one box, so the hook is
    // taken out right after the press.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        static_cast<QColorDialog*>(box)->setCurrentColor(QColor(9, 8, 7));
        box->accept();
    });
    emit dlg.m_pColor->pressed();
    SetOBBoxHook(nullptr);
    SetOBFileDialogHook([](eOBFileDialogKind, QWidget*, const QString& title, const QString&, const QString& filter) {
        EXPECT_EQ(title, "Pictures");
        EXPECT_EQ(filter, "Pictures (*.jpg *.bmp *.png)");
        return QStringLiteral("/pics/stage.png");
    });
    // A click on a disabled button does nothing in Qt, so the picture has to be on while browsing.
    // Turning it off again shows that the chosen path is stored regardless.
    dlg.m_pImage->setChecked(true);
    dlg.m_pBrowse->click();
    dlg.m_pImage->setChecked(false);
    SetOBFileDialogHook(nullptr);
    dlg.m_pName->setText("Stage");
    dlg.m_pPage->setCurrentIndex(0);
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(group.name, "Stage");
    EXPECT_EQ(group.page, -1);
    EXPECT_EQ(group.backColor, QColor(9, 8, 7));
    EXPECT_EQ(group.imageBack, "/pics/stage.png");
    EXPECT_EQ(group.imageMode, 2);
    EXPECT_FALSE(group.drawGrid);
    EXPECT_TRUE(group.magnetGrid);
    EXPECT_FALSE(group.drawImageBack);
    // The limited values are what reach the group, not the 10 and 20000 typed in.
    EXPECT_EQ(group.sceneRect, QRect(0, 0, 140, 10000));
}

// The docked panel and the floating dialog with six sub-groups, two shown selected, one
// empty; both option dialogs.
TEST_F(SubGroupPanelTest, Look)
{
    // Matching by whole fixtures: selecting fixture 2 shows index 2, and the empty sub-group at
    // index 5 is shown as well.
    settings.ini.m_bSubGroupsRelease = false;
    Sub({fixtures[0]}, {{true}}, "Front");
    Sub({fixtures[1]}, {{true}}, "Back");
    Sub({fixtures[2]}, {{true, true}});
    Sub({fixtures[3]}, {{true, true}}, "A very long sub-group name");
    Sub({matrix->fixtures[0], matrix->fixtures[1]}, {{true}, {true}}, "Matrix #2");
    Sub({}, {}, "Empty");
    Group().subGroups[1]->color = QColor(200, 60, 60);
    Group().selectedFixtures = {fixtures[2]};
    fixtures[2]->selectedBeam.SetBeams({true, true});
    CSubGroupWnd docked(kit.show, nullptr);
    docked.resize(260, 200);
    docked.show();
    docked.UpdateLanguage();
    docked.UpdateGroup();
    docked.UpdateSelection();
    EXPECT_EQ(docked.m_pView->m_ShownSelected, QList<bool>({false, false, true, false, false, true}));
    // The pictures are for looking at; the test checks that they could be saved, not what is on
    // them.
    EXPECT_TRUE(Grabbed(&docked).save(QDir::temp().filePath("subgroups_docked.png")));
    CSubGroupDlg floating(kit.show, nullptr);
    floating.resize(260, 200);
    floating.show();
    floating.UpdateLanguage();
    floating.UpdateGroup();
    floating.UpdateSelection();
    EXPECT_EQ(floating.windowTitle(), "Sub-groups : General");
    EXPECT_TRUE(Grabbed(&floating).save(QDir::temp().filePath("subgroups_floating.png")));
    CSubGroupOptionsDlg sub(Group().subGroups[1], nullptr);
    EXPECT_TRUE(Grabbed(&sub).save(QDir::temp().filePath("subgroup_options.png")));
    CGroupOptionsDlg group(&Group(), QRect(0, 0, 600, 400), QRect(0, 0, 60, 60), nullptr);
    EXPECT_TRUE(Grabbed(&group).save(QDir::temp().filePath("group_options.png")));
}

}  // namespace

// At its narrowest, in the longer languages and at a larger desktop font, the docked panel
// shows its title and Lock on the bar, not behind its overflow arrow.
TEST(SubGroupPanel, AtItsMinimumWidthTheDockedPanelShowsItsTitleAndLock)
{
    UseTestSkin();
    CTestShow kit;
    CScopedDravikIni settings;
    for (const qreal scale : {1.0, 1.25}) {
        const CScaledAppFont font(scale);
        for (const int language : {0, 2, 9, 11}) {
            SCOPED_TRACE(testing::Message() << "language " << language << " scale " << scale);
            COBTranslate::SetLanguage(language);
            CSubGroupWnd docked(kit.show, nullptr);
            docked.UpdateLanguage();
            // Resized after the texts are set, because the minimum width is read at that moment
            // and has to be the one for this language.
            docked.resize(docked.minimumWidth(), 200);
            docked.show();
            // Lets the tool bar finish its layout, so the visibility read below is the final one.
            QCoreApplication::processEvents();
            // A tool bar hides the widgets that do not fit and offers them behind its arrow, so a
            // visible button means Lock is on the bar itself.
            QWidget* lock = docked.m_Tools.toolBar->widgetForAction(docked.m_Tools.lock);
            ASSERT_TRUE(lock);
            EXPECT_TRUE(lock->isVisible());
            EXPECT_TRUE(docked.m_pTitle->isVisible());
            // Being visible is not enough: the title must also get the width its text asks for, or
            // it would be cut off.
            EXPECT_GE(docked.m_pTitle->width(), docked.m_pTitle->sizeHint().width());
        }
    }
    // The language is global, so it is set back for the tests that compare texts.
    COBTranslate::SetLanguage(0);
}
