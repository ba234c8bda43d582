// The fixtures window's fixture IDs (the ordering dialog and the index mode) and removal
// of the selection from a user group or from the show, offscreen on a real show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolButton>

#include "fixtureplan/FixtureItem.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "fixtureplan/MatrixItem.h"
#include "options/DravikIniFile.h"
#include "support/FakeShowLinks.h"
#include "support/windows/HostKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/OBBoxHook.h"

namespace {

// A real show with four one-beam pars and a 2 x 1 matrix is put behind a fixtures window, and a
// second group, Front, holds the first two pars and the matrix. The tests call the window's slots
// directly and then compare three places that must agree: the groups' lists, the fixtures' ids and
// names, and the items on the plan. Message boxes are answered by a hook, so no test waits for a
// user; the texts collect in boxes and the reply comes from answer, which a test may change
// between two calls.
class FixtureIdsRemovalTest : public ::testing::Test
{
protected:
    FixtureIdsRemovalTest()
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
        // The ini file is reached through a global pointer, so the old value is kept here and put
        // back by the destructor for the tests that follow.
        oldIni = pIniFile;
        pIniFile = &ini;
        CShow& show = kit.show;
        show.curGroup = show.globalGroup;
        CFixtureProfile* par = AddRgbBeamProfile(show, 1, "Par");
        for (int i = 0; i < 4; ++i) {
            CFixture* f = AddTestFixture(show, par, 0, i * 6);
            // The symbols stand in a row at x 20, 60, 100 and 140, all at y 20.
            f->AddGroup(20 + 40 * i, 20, 1.0f, FIXT_DRAW_SHAPE);
            fixtures << f;
        }
        matrix = AddTestMatrix(show, par, 2, 1, 100, 1);
        matrix->AddGroup(QPoint(20, 100), FIXT_DRAW_SHAPE);
        // The loop runs after the matrix was added, so its two cells get an entry too and
        // beamSelections stays parallel to the global group's fixtures.
        for (CFixture* f : show.globalGroup->fixtures)
            show.globalGroup->beamSelections.append(new CSelectedBeam(f->selectedBeam));
        auto* front = new CGroup(QStringLiteral("Front"));
        for (int i = 0; i < 2; ++i)
            front->AddFixture(fixtures[i]);
        front->AddMatrix(matrix);
        show.groups.append(front);
        pages.mode = IPagesWnd::MODE_NORMAL;
        show.links.pagesWnd = &pages;
        show.links.mainWnd = &mainWnd;
        wnd.reset(new CFixturesWnd(show, nullptr));
        wnd->m_pDirectOutput = &direct;
        wnd->resize(700, 500);
        wnd->UpdateShow();
        // The hook reads answer when a box opens, not when it is installed. It captures this, so
        // it must not outlive the test object.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.text;
            QMetaObject::invokeMethod(box, "done", Q_ARG(int, answer));
        });
    }
    ~FixtureIdsRemovalTest() override
    {
        // The hook goes first because it points into this object. The window goes next, while the
        // links and the ini file it was built with are still in place.
        SetOBBoxHook(nullptr);
        wnd.reset();
        kit.show.links.pagesWnd = nullptr;
        kit.show.links.mainWnd = nullptr;
        pIniFile = oldIni;
    }

    CFixturesView* View() { return wnd->m_pView; }
    void Select(const QList<CFixture*>& list)
    {
        // SelectFixtures gets a named copy, so a temporary list can be passed in and the caller's
        // list stays as it is.
        QList<CFixture*> copy = list;
        wnd->SelectFixtures(copy);
    }
    bool PlanShows(const CFixture* f) const
    {
        for (CFixtureItem* item : wnd->m_pView->m_FixtureItems)
            if (item->m_pFixture == f)
                return true;
        return false;
    }

    CTestShow kit;
    CDravikIniFile ini;
    CIniFile* oldIni = nullptr;
    CShowCallLog log;
    CFakePagesWnd pages{log};
    CFakeShowHost mainWnd{log};
    CLockHost host;
    bool direct = false;
    int answer = QMessageBox::Yes;
    QStringList boxes;
    QList<CFixture*> fixtures;
    CMatrix* matrix = nullptr;
    // Declared last, so that even without the explicit reset it would be destroyed before the show
    // it refers to.
    std::unique_ptr<CFixturesWnd> wnd;
};

}  // namespace

TEST_F(FixtureIdsRemovalTest, AssignIdsRenumbersAndRenames)
{
    // Three kinds of name: without a number, with a number that stays right, and with an extra
    // dot, where the part after the last dot alone is replaced.
    fixtures[0]->name = "Wash";
    fixtures[1]->name = "Keep.2";
    fixtures[2]->name = "Spot.A.3";
    Select({fixtures[0], fixtures[1], fixtures[2]});
    ASSERT_FALSE(View()->m_bLocked);
    wnd->AssignIDs();
    ASSERT_NE(wnd->m_pAssignIdsDlg, nullptr);
    EXPECT_TRUE(View()->m_bIndexMode);
    EXPECT_TRUE(View()->m_bLocked);
    EXPECT_FALSE(wnd->m_pLockBut->isEnabled());
    EXPECT_FALSE(wnd->m_pAssignIdsBut->isEnabled());
    // The dialog gets the address of the test's flag through the window, not a copy of its value.
    EXPECT_EQ(wnd->m_pAssignIdsDlg->m_pDirectOutput, &direct);
    EXPECT_EQ(wnd->m_pAssignIdsDlg->m_pView->GetCount(), 3);
    // A second request while the dialog is open does nothing.
    CAssignIdsDlg* open = wnd->m_pAssignIdsDlg;
    wnd->AssignIDs();
    EXPECT_EQ(wnd->m_pAssignIdsDlg, open);

    // Reversed: the outer two swap their IDs, the middle one keeps its own and its name.
    open->m_pView->SetOrder(false);
    // Cleared first, so the check at the end proves that accepting the dialog marks the show as
    // modified.
    kit.show.mainWndFlags.modified = false;
    open->accept();
    EXPECT_EQ(wnd->m_pAssignIdsDlg, nullptr);
    EXPECT_EQ(fixtures[0]->id, 3);
    EXPECT_EQ(fixtures[0]->name, "Wash.3");
    EXPECT_EQ(fixtures[1]->name, "Keep.2");
    EXPECT_EQ(fixtures[2]->id, 1);
    EXPECT_EQ(fixtures[2]->name, "Spot.A.1");
    EXPECT_FALSE(View()->m_bIndexMode);
    // The plan was unlocked before the dialog opened, so closing it also takes back the lock.
    EXPECT_FALSE(View()->m_bLocked);
    EXPECT_TRUE(wnd->m_pLockBut->isEnabled());
    EXPECT_TRUE(wnd->m_pAssignIdsBut->isEnabled());
    EXPECT_TRUE(kit.show.mainWndFlags.modified);
}

TEST_F(FixtureIdsRemovalTest, CancelKeepsIdsAndALockTakenBefore)
{
    wnd->Lock();
    ASSERT_TRUE(View()->m_bLocked);
    Select({fixtures[0], fixtures[1]});
    wnd->AssignIDs();
    ASSERT_NE(wnd->m_pAssignIdsDlg, nullptr);
    // In the test above the button is disabled because the dialog took the lock; here the lock was
    // already there and the button stays usable.
    EXPECT_TRUE(wnd->m_pLockBut->isEnabled());
    // The order is reversed and then dropped: ids 1 and 2 surviving below shows that the new order
    // reaches the fixtures on accept, not while it is being edited.
    wnd->m_pAssignIdsDlg->m_pView->SetOrder(false);
    // The dialog lit a patched universe's channel.
    kit.show.universeUsed[0] = 1;
    kit.show.sceneLevels[0][3] = 200;
    wnd->m_pAssignIdsDlg->reject();
    EXPECT_EQ(wnd->m_pAssignIdsDlg, nullptr);
    EXPECT_EQ(fixtures[0]->id, 1);
    EXPECT_EQ(fixtures[1]->id, 2);
    EXPECT_EQ(kit.show.sceneLevels[0][3], 0);
    EXPECT_TRUE(View()->m_bLocked);
    EXPECT_TRUE(wnd->m_pLockBut->isEnabled());
    EXPECT_FALSE(View()->m_bIndexMode);
}

TEST_F(FixtureIdsRemovalTest, RemovingFromAUserGroupKeepsThePatch)
{
    // Removal works on the current group, so Front has to be made current before anything is
    // selected.
    wnd->OnTabChanged(1);
    CGroup* front = kit.show.groups[1];
    ASSERT_EQ(kit.show.curGroup, front);
    Select({fixtures[0]});
    answer = QMessageBox::No;
    wnd->DelFixtures();
    EXPECT_EQ(boxes, QStringList({"Do you really want to remove ?"}));
    EXPECT_TRUE(front->fixtures.contains(fixtures[0]));

    answer = QMessageBox::Yes;
    // One selected cell stands for its whole matrix: the group lists the matrix as selected, and
    // the removal takes it out completely.
    Select({fixtures[0], matrix->fixtures[0]});
    ASSERT_EQ(front->selectedMatrices.size(), 1);
    wnd->DelFixtures();
    EXPECT_FALSE(front->fixtures.contains(fixtures[0]));
    EXPECT_FALSE(front->matrices.contains(matrix));
    EXPECT_TRUE(front->fixtures.contains(fixtures[1]));
    EXPECT_FALSE(PlanShows(fixtures[0]));
    EXPECT_TRUE(View()->m_MatrixItems.isEmpty());
    // Still patched.
    EXPECT_TRUE(kit.show.globalGroup->fixtures.contains(fixtures[0]));
    EXPECT_TRUE(kit.show.globalGroup->matrices.contains(matrix));
    // The patch itself did not change, so nothing is sent to the 3D side.
    EXPECT_EQ(log.Count("MainWnd.Send3DPatch"), 0);
}

TEST_F(FixtureIdsRemovalTest, RemovingFromTheShow)
{
    CGroup* global = kit.show.globalGroup;
    CGroup* front = kit.show.groups[1];
    Select({fixtures[1], matrix->fixtures[0]});
    // Refused while the pages edit an effect: the warning only.
    pages.mode = IPagesWnd::MODE_EFFECT_EDIT;
    wnd->DelFixtures();
    // Two boxes open during this one call; the first gets its Yes and the refusal still follows as
    // the last one.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.last(), "Something is playing on the selection\nYou must stop all the current Scene or Effect buttons to proceed");
    EXPECT_TRUE(global->fixtures.contains(fixtures[1]));
    EXPECT_EQ(log.Count("MainWnd.Send3DPatch"), 0);

    pages.mode = IPagesWnd::MODE_NORMAL;
    // Four pars and two cells make 6 here, so 3 must remain after the removal.
    const int before = global->fixtures.size();
    wnd->DelFixtures();
    // The free fixture and both cells of the matrix left the show; the matrix left the
    // user group that held it as well.
    EXPECT_EQ(global->fixtures.size(), before - 3);
    EXPECT_FALSE(global->fixtures.contains(fixtures[1]));
    EXPECT_TRUE(global->matrices.isEmpty());
    EXPECT_TRUE(front->matrices.isEmpty());
    EXPECT_FALSE(front->fixtures.contains(fixtures[1]));
    EXPECT_TRUE(View()->m_MatrixItems.isEmpty());
    EXPECT_EQ(View()->m_FixtureItems.size(), 3);
    for (CFixtureItem* item : View()->m_FixtureItems)
        EXPECT_TRUE(global->fixtures.contains(item->m_pFixture));
    EXPECT_TRUE(global->selectedFixtures.isEmpty());
    EXPECT_EQ(log.Count("MainWnd.Send3DPatch"), 1);
    // Showing the user group afterwards reads no freed matrix.
    wnd->OnTabChanged(1);
    // Front began with two pars and has lost one of them, and its matrix is gone.
    EXPECT_EQ(View()->m_FixtureItems.size(), 1);
}

TEST_F(FixtureIdsRemovalTest, AQueuedClickDoesNotReachTheRemoval)
{
    Select({fixtures[0]});
    // The click arrives while the question is open and waits in the queue.
    SetOBBoxHook([this](QDialog* box, const COBBoxInfo&) {
        // The point (100, 25) is given in the parent's coordinates and turned into the view's. The
        // third par was placed at plan (100, 20); were the click handled before the removal, the
        // selection could move to it and the wrong fixture would go.
        const QPoint at = View()->mapFromParent(QPoint(0, 0)) + QPoint(100, 25);
        // The event must come from the heap, since postEvent takes ownership and the queue deletes
        // it after delivery.
        QCoreApplication::postEvent(View(), new QMouseEvent(QEvent::MouseButtonPress, at, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QMetaObject::invokeMethod(box, "done", Q_ARG(int, int(QMessageBox::Yes)));
    });
    wnd->DelFixtures();
    EXPECT_FALSE(kit.show.globalGroup->fixtures.contains(fixtures[0]));
    EXPECT_TRUE(kit.show.globalGroup->fixtures.contains(fixtures[2]));
    // Now the click is delivered, to a plan that has already lost the fixture; the items left must
    // all point to fixtures still in the show.
    QCoreApplication::processEvents();
    for (CFixtureItem* item : View()->m_FixtureItems)
        EXPECT_TRUE(kit.show.globalGroup->fixtures.contains(item->m_pFixture));
}
