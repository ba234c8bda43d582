// The fixtures window offscreen on a real show of six fixtures, a 2 x 2 matrix and two user
// groups: tabs and groups, layouts per group, the selection road, the plan's refresh, the
// layout commands and where the sub-group panel is shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QSplitter>
#include <QToolButton>

#include "effects/Effect.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "fixtureplan/GroupOptionsDlg.h"
#include "plan/MatrixItem.h"
#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupWnd.h"
#include "options/DravikIniFile.h"
#include "support/FakeShowLinks.h"
#include "support/windows/HostKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/FixturesPosDlg.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBTabsWnd.h"

namespace {

class FixturesWndTest : public ::testing::Test
{
protected:
    FixturesWndTest()
    {
        UseTestSkin();
        oldIni = pIniFile;
        pIniFile = &ini;
        CShow& show = kit.show;
        show.curGroup = show.globalGroup;
        CFixtureProfile* par = AddRgbBeamProfile(show, 1, "Par");
        CFixtureProfile* bar = AddRgbBeamProfile(show, 2, "Bar");
        for (int i = 0; i < 6; ++i) {
            // The first four fixtures are one-beam pars and the last two are bars with two beams,
            // which the rotation and beam tests need.
            CFixture* f = AddTestFixture(show, i < 4 ? par : bar, 0, i * 6);
            f->AddGroup(20 + 40 * i, 20, 1.0f, FIXT_DRAW_SHAPE);
            fixtures << f;
        }
        matrix = AddTestMatrix(show, par, 2, 2, 100, 1);
        matrix->AddGroup(QPoint(20, 100), FIXT_DRAW_SHAPE);
        // One entry per fixture of the global group, the matrix's cells included.
        for (CFixture* f : show.globalGroup->fixtures)
            show.globalGroup->beamSelections.append(new CSelectedBeam(f->selectedBeam));
        for (const char* name : {"Front", "Back"}) {
            auto* group = new CGroup(QString::fromLatin1(name));
            // Both groups hold the same three fixtures, so a layout stored under the wrong group
            // shows up as a wrong position.
            for (int i = 0; i < 3; ++i)
                group->AddFixture(fixtures[i]);
            show.groups.append(group);
        }
        pages.mode = IPagesWnd::MODE_NORMAL;
        show.links.pagesWnd = &pages;
        wnd.reset(new CFixturesWnd(show, nullptr));
        wnd->resize(700, 500);
        wnd->UpdateShow();
    }
    ~FixturesWndTest() override
    {
        // The window goes while its links and the ini file are still valid.
        wnd.reset();
        kit.show.links.pagesWnd = nullptr;
        pIniFile = oldIni;
    }
    CFixturesView* View() { return wnd->m_pView; }
    CFixtureItem* ItemOf(CFixture* f)
    {
        // The plan's items follow the current group, so look an item up again after a tab change
        // and do not keep the pointer.
        for (CFixtureItem* item : View()->m_FixtureItems)
            if (item->m_pFixture == f)
                return item;
        return nullptr;
    }
    CHTabsWnd* Tabs() { return wnd->m_pTabs->m_pTabs; }

    CTestShow kit;
    CDravikIniFile ini;
    CIniFile* oldIni = nullptr;
    CShowCallLog log;
    CFakePagesWnd pages{log};
    CLockHost host;
    QList<CFixture*> fixtures;
    CMatrix* matrix = nullptr;
    std::unique_ptr<CFixturesWnd> wnd;
};

TEST_F(FixturesWndTest, TabsFollowTheGroupsAndTheirLayouts)
{
    EXPECT_EQ(Tabs()->m_listNames, QStringList({"General", "Front", "Back"}));
    // The global group's tab is fixed in first place, which keeps tab numbers equal to indexes in
    // show.groups.
    EXPECT_EQ(Tabs()->m_nFixedTabs, 1);
    EXPECT_EQ(View()->m_FixtureItems.size(), 6);
    EXPECT_EQ(View()->m_MatrixItems.size(), 1);
    EXPECT_EQ(ItemOf(fixtures[1])->m_Rect.topLeft(), QPoint(60, 20));

    // Group 1 starts from slot 1, which the fixtures lack: (0, 0); moving there stays there.
    wnd->OnTabChanged(1);
    EXPECT_EQ(kit.show.curGroup, kit.show.groups[1]);
    EXPECT_EQ(View()->m_FixtureItems.size(), 3);
    // The item on the plan alone is moved; leaving the tab must store the position for this group,
    // or the return below would find the old one.
    ItemOf(fixtures[0])->m_Rect.moveTopLeft(QPoint(200, 200));
    wnd->OnTabChanged(0);
    EXPECT_EQ(ItemOf(fixtures[0])->m_Rect.topLeft(), QPoint(20, 20));
    wnd->OnTabChanged(1);
    EXPECT_EQ(ItemOf(fixtures[0])->m_Rect.topLeft(), QPoint(200, 200));

    // Common positions: the own layout is stored, the global one shown, and back.
    wnd->CommonPos();
    EXPECT_EQ(ItemOf(fixtures[0])->m_Rect.topLeft(), QPoint(20, 20));
    // While common positions are on, a move changes the global layout. The group's own (200, 200)
    // waits untouched, and (30, 30) turns up later on the first tab.
    ItemOf(fixtures[0])->m_Rect.moveTopLeft(QPoint(30, 30));
    wnd->CommonPos();
    EXPECT_EQ(ItemOf(fixtures[0])->m_Rect.topLeft(), QPoint(200, 200));
    wnd->OnTabChanged(0);
    EXPECT_EQ(ItemOf(fixtures[0])->m_Rect.topLeft(), QPoint(30, 30));
}

TEST_F(FixturesWndTest, DroppedTabsKeepEachGroupsLayout)
{
    wnd->OnTabChanged(1);
    ItemOf(fixtures[0])->m_Rect.moveTopLeft(QPoint(20, 20));
    wnd->OnTabChanged(2);
    ItemOf(fixtures[0])->m_Rect.moveTopLeft(QPoint(300, 100));
    wnd->OnTabChanged(0);
    // The drop swaps the two groups while a third tab is shown. The layouts have to go with the
    // groups, not stay with the tab numbers.
    wnd->OnTabDropped(1, 2);
    EXPECT_EQ(kit.show.groups[1]->name, "Back");
    // Every change of tab stores one layout and loads another, so repeating it reveals a slot that
    // is written for the wrong group.
    for (int round = 0; round < 3; ++round) {
        wnd->OnTabChanged(1);
        EXPECT_EQ(ItemOf(fixtures[0])->m_Rect.topLeft(), QPoint(300, 100)) << round;
        wnd->OnTabChanged(2);
        EXPECT_EQ(ItemOf(fixtures[0])->m_Rect.topLeft(), QPoint(20, 20)) << round;
    }
}

TEST_F(FixturesWndTest, Groups)
{
    View()->SelectFixtures(fixtures);
    kit.show.mainWndFlags.modified = false;
    wnd->OnTabAdded();
    EXPECT_EQ(kit.show.groups.size(), 4);
    EXPECT_EQ(kit.show.curGroup->name, "New");
    EXPECT_TRUE(kit.show.mainWndFlags.modified);

    // Without permission the command ends before a group is made.
    host.m_bAllow = false;
    wnd->OnAddToNewGroup();
    EXPECT_EQ(kit.show.groups.size(), 4);
    host.m_bAllow = true;

    CGroup* before = kit.show.curGroup;
    // Index 0 is the global group and the size is one past the end; both are ignored.
    wnd->OnAddToGroup(0);
    wnd->OnAddToGroup(kit.show.groups.size());
    EXPECT_EQ(kit.show.curGroup, before);

    wnd->SelectGroup(2);
    // The handler is called directly, so the tab bar's position is set by hand to where it stands
    // once tab 2 is gone.
    Tabs()->m_iCurTab = 1;
    wnd->OnTabClosed(2);
    EXPECT_EQ(kit.show.groups.size(), 3);
    EXPECT_EQ(kit.show.curGroup, kit.show.groups[1]);
}

TEST_F(FixturesWndTest, GroupOptionsAndLinkedPage)
{
    host.m_bAllow = false;
    // The refusal must come before the dialog: a modal dialog here would wait with nobody to close
    // it.
    wnd->OnTabDoubleClicked(1);
    EXPECT_EQ(host.m_listAsked.last(), EA_GROUPS_EDIT);
    host.m_bAllow = true;

    while (kit.show.pages.size() < 3)
        kit.show.AddPage(QStringLiteral("P"));
    kit.show.groups[1]->page = 2;
    wnd->SetCurGroup(1);
    // The group stores its page from 0 and the tab counts one higher, so page 2 opens tab 3.
    EXPECT_EQ(log.Args("PagesWnd.SetCurTab"), QVariantList{3});
    pages.mode = 1;
    wnd->SetCurGroup(0);
    wnd->SetCurGroup(1);
    // Outside the normal mode the linked page is not opened, so the count stays at 1.
    EXPECT_EQ(log.Count("PagesWnd.SetCurTab"), 1);

    // OK names the tab and redraws the plan with the group's new grid and background.
    wnd->SelectGroup(0);
    wnd->SelectGroup(1);
    kit.show.mainWndFlags.modified = false;
    bool seen = false;
    // The double click below blocks in the dialog's own event loop. The timer is set beforehand
    // and fires inside that loop, where it fills in the dialog and closes it with OK.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CGroupOptionsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        seen = true;
        dlg->m_pName->setText(QStringLiteral("Stage"));
        dlg->m_pGrid->setChecked(true);
        dlg->m_Color = QColor(10, 20, 30);
        QTest::mouseClick(dlg->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    });
    wnd->OnTabDoubleClicked(1);
    // An ASSERT inside the lambda leaves the lambda alone, so the flag tells the test whether the
    // dialog was really found.
    ASSERT_TRUE(seen);
    EXPECT_EQ(kit.show.groups[1]->name, "Stage");
    EXPECT_EQ(Tabs()->m_listNames.value(1), "Stage");
    EXPECT_TRUE(View()->m_bGrid);
    EXPECT_EQ(View()->m_BackColor, QColor(10, 20, 30));
    EXPECT_TRUE(kit.show.mainWndFlags.modified);
}

TEST_F(FixturesWndTest, SelectionRoad)
{
    fixtures[0]->id = 7;
    fixtures[1]->id = 2;
    fixtures[2]->id = 5;
    ItemOf(fixtures[0])->SelectAll();
    ItemOf(fixtures[1])->SelectAll();
    ItemOf(fixtures[2])->SelectAll();
    CMatrixItem* cells = View()->m_MatrixItems.first();
    matrix->fixtures[3]->selectedBeam.SelectAll();
    matrix->fixtures[1]->selectedBeam.SelectAll();
    // The cells' beams were set directly, past the matrix item, so its flag has to be set by hand
    // before the selection is collected.
    cells->m_bSelected = true;
    View()->UpdateSelected();
    CGroup* group = kit.show.globalGroup;
    // Free fixtures come first by id, 2, 5, 7, and the cells follow in matrix order, although cell
    // 3 was selected before cell 1.
    EXPECT_EQ(group->selectedFixtures,
              QList<CFixture*>({fixtures[1], fixtures[2], fixtures[0], matrix->fixtures[1], matrix->fixtures[3]}));
    EXPECT_EQ(group->selectedMatrices, QList<CMatrix*>({matrix}));
    EXPECT_TRUE(wnd->m_pRemoveBut->isEnabled());

    // The effect's fixtures only in the global group: the window goes back to it.
    wnd->SelectGroup(1);
    CEffect effect(EFFECT_TRICHRO);
    effect.beamFixtures = {fixtures[5]};
    effect.beamIndexes = {1};
    effect.beamSel = {true};
    wnd->SelectEffectFixtures(&effect);
    EXPECT_EQ(kit.show.curGroup, kit.show.globalGroup);
    EXPECT_EQ(Tabs()->m_iCurTab, 0);
    // Beam index 1 alone is selected, not the whole bar.
    EXPECT_EQ(fixtures[5]->selectedBeam.Beams(), QList<bool>({false, true}));
    EXPECT_EQ(group->selectedFixtures, QList<CFixture*>({fixtures[5]}));
}

TEST_F(FixturesWndTest, RefreshOnTheTimer)
{
    ini.m_i2DViewRender = 4;
    wnd->UpdateFrameRate();
    EXPECT_EQ(wnd->m_iRefreshPeriod, 160);
    wnd->m_bDrawLive = true;
    kit.show.playing = true;
    for (int i = 0; i < 6; ++i)
        wnd->OnTimer(25);
    // Six ticks of 25 make 150, still short of the period of 160.
    EXPECT_EQ(wnd->m_nRenderTime, 150);
    wnd->OnTimer(25);
    // The seventh tick reaches 175 and triggers the repaint; the 15 left over are not carried into
    // the next period.
    EXPECT_EQ(wnd->m_nRenderTime, 0);  // repainted, the excess dropped
    kit.show.playing = false;
    wnd->OnTimer(200);
    // While the show is not playing time does not add up, so even 200 leaves the counter at zero.
    EXPECT_EQ(wnd->m_nRenderTime, 0);
}

TEST_F(FixturesWndTest, LayoutCommands)
{
    CFixtureItem* item = ItemOf(fixtures[0]);
    item->SelectAll();
    View()->UpdateSelected();
    item->m_fZoom = 4.8f;
    wnd->ZoomIn();
    // A step is 0.5, so 4.8 would become 5.3 and is held at 5.0; at the limit the button is
    // disabled.
    EXPECT_FLOAT_EQ(item->m_fZoom, 5.0f);
    EXPECT_FALSE(wnd->m_pZoomInBut->isEnabled());
    item->m_fZoom = 1.0f;
    wnd->ZoomIn();
    // The size follows the zoom, 20 x 1.5 = 30, and the top left corner stays in place.
    EXPECT_EQ(item->m_Rect, QRect(20, 20, 30, 30));
    item->m_fZoom = 1.0f;
    wnd->ZoomOut();
    EXPECT_EQ(item->m_Rect, QRect(20, 20, 10, 10));

    wnd->ResetSelection();
    kit.show.globalGroup->zoom = 1.9f;
    // With nothing selected the same command zooms the plan, which has its own limit of 2.0.
    wnd->ZoomIn();
    EXPECT_FLOAT_EQ(kit.show.globalGroup->zoom, 2.0f);
    EXPECT_FLOAT_EQ(View()->m_fZoom, 2.0f);

    // Rotation of a two-beam symbol; a locked plan keeps it.
    CFixtureItem* bar = ItemOf(fixtures[4]);
    bar->SelectAll();
    View()->UpdateSelected();
    wnd->RotateLeft();
    EXPECT_EQ(fixtures[4]->angle, 90);
    fixtures[4]->angle = 0;
    wnd->RotateRight();
    // Left adds 90 degrees and right takes 90 away, wrapping from 0 to 270 so that the angle never
    // goes negative.
    EXPECT_EQ(fixtures[4]->angle, 270);
    wnd->Lock();
    EXPECT_FALSE(wnd->m_pRotateLeftBut->isEnabled());
    EXPECT_FALSE(wnd->m_pPositionsBut->isEnabled());
    // The command itself checks the lock; disabling the button would not stop a call from
    // elsewhere.
    wnd->RotateRight();
    EXPECT_EQ(fixtures[4]->angle, 270);
    wnd->Lock();

    // Draw types 0 -> 1 -> 2 -> 0, 3 -> 0; full colours 3 <-> 2.
    for (int expected : {1, 2, 0}) {
        wnd->DrawType();
        EXPECT_EQ(bar->m_iDrawType, expected);
    }
    wnd->DrawFull();
    EXPECT_EQ(bar->m_iDrawType, 3);
    wnd->DrawFull();
    EXPECT_EQ(bar->m_iDrawType, 2);
    // Back to full colours, type 3, so that the next step shows DrawType leading from 3 to 0.
    wnd->DrawFull();
    wnd->DrawType();
    EXPECT_EQ(bar->m_iDrawType, 0);

    wnd->ResetCrop();  // the global group: nothing
    EXPECT_FALSE(View()->m_bCrop);
}

TEST_F(FixturesWndTest, OneModelessDialogAtATime)
{
    ItemOf(fixtures[0])->SelectAll();
    View()->UpdateSelected();
    wnd->OnFixturesPos();
    ASSERT_NE(wnd->m_pPosDlg, nullptr);
    CFixturesPosDlg* first = wnd->m_pPosDlg;
    EXPECT_FALSE(wnd->m_pAddBut->isEnabled());
    EXPECT_FALSE(wnd->m_pAssignIdsBut->isEnabled());
    wnd->OnFixturesPos();
    // A second request keeps the open dialog. The buttons that would change the plan under it stay
    // disabled until it ends.
    EXPECT_EQ(wnd->m_pPosDlg, first);
    wnd->OnEndFixturesPos();
    EXPECT_EQ(wnd->m_pPosDlg, nullptr);
    EXPECT_TRUE(wnd->m_pAddBut->isEnabled());
}

TEST_F(FixturesWndTest, SubGroupHosting)
{
    EXPECT_EQ(ini.m_iSubGroupsMode, 0);
    // The window has to be shown, since the splitter's sizes are real after the layout has run.
    wnd->show();
    wnd->OnSubGroups();
    // Three values are used below: 0 for hidden, 1 for docked in the splitter and 2 for the
    // floating dialog.
    EXPECT_EQ(ini.m_iSubGroupsMode, 1);
    EXPECT_FALSE(wnd->m_pSubGroupWnd->isHidden());
    // 164 pixels, or as wide as the panel's bar with its title and Lock.
    const int narrowest = wnd->m_pSubGroupWnd->minimumWidth();
    EXPECT_GE(narrowest, 164);
    EXPECT_EQ(wnd->m_pSplitter->sizes().value(1), narrowest);
    wnd->OnSubGroups();
    EXPECT_EQ(ini.m_iSubGroupsMode, 0);
    // Hiding the panel saves the widths of both panes for the next time it is docked.
    EXPECT_EQ(ini.m_aSubGroupsSizes.size(), 2);

    wnd->OnSubGroupsLock();  // nothing while hidden
    EXPECT_EQ(ini.m_iSubGroupsMode, 0);
    wnd->OnSubGroups();
    wnd->OnSubGroupsLock();
    EXPECT_EQ(ini.m_iSubGroupsMode, 2);
    ASSERT_NE(wnd->m_pSubGroupDlg, nullptr);
    wnd->m_pSubGroupDlg->reject();
    // Closing the floating dialog hides the panel but keeps its kind in mind: the next request
    // opens it floating again.
    EXPECT_EQ(ini.m_iSubGroupsMode, 0);
    wnd->OnSubGroups();
    EXPECT_EQ(ini.m_iSubGroupsMode, 2);
    wnd->OnSubGroupsLock();
    EXPECT_EQ(ini.m_iSubGroupsMode, 1);

    wnd->OnSubGroups();
    // A stored width of 161 is less than the panel's minimum, so docking has to widen it.
    ini.m_aSubGroupsSizes = {500, 161};
    wnd->OnSubGroups();
    EXPECT_EQ(wnd->m_pSplitter->sizes().value(1), narrowest);
}

TEST_F(FixturesWndTest, Look)
{
    ini.m_iSubGroupsMode = 1;
    auto* sub = new CSubGroup;
    sub->fixtures = {fixtures[0]};
    sub->beams = {CSelectedBeam(1)};
    sub->name = "Front row";
    kit.show.groups[1]->subGroups.append(sub);
    // The mode was set before this, because the new window reads it when it is built. The argument
    // of reset is evaluated first, so for a moment both windows exist on the same show.
    wnd.reset(new CFixturesWnd(kit.show, nullptr));
    wnd->resize(800, 500);
    wnd->show();
    wnd->UpdateShow();
    wnd->SelectGroup(1);
    EXPECT_TRUE(Grabbed(wnd.get()).save(QDir::temp().filePath("fixtures_wnd_docked.png")));
    // From docked, the same command moves the panel into its dialog, so the second picture shows
    // the window without it.
    wnd->OnSubGroupsLock();
    EXPECT_TRUE(Grabbed(wnd.get()).save(QDir::temp().filePath("fixtures_wnd_floating.png")));
}

}  // namespace
