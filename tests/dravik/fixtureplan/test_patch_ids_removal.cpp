// The fixtures window's patch application, fixture IDs (the ordering dialog and the index
// mode) and removal of the selection from a user group or from the show, offscreen on a
// real show; the fixture options dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QTabWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "fixtures/DrawFixture.h"
#include "plan/FixtureItem.h"
#include "fixtureplan/FixtureOptionsDlg.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "plan/MatrixItem.h"
#include "options/DravikIniFile.h"
#include "patch/AddFixturesDlg.h"
#include "patch/PatchTab.h"
#include "support/FakeShowLinks.h"
#include "support/ShowPatchKit.h"
#include "support/windows/HostKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/ColorLabel.h"
#include "widgets/OBBoxHook.h"

namespace {

// Gives each test a real show and a fixtures window in front of it. Universe 0 holds four free
// fixtures (IDs 1 to 4, addresses 0, 6, 12 and 18) and a matrix of two cells. The user group Front
// holds the first two fixtures and the matrix. Message boxes close by themselves with answer, and
// their texts collect in boxes. Calls that reach the fake main window are read back from log.
class FixtureIdsRemovalTest : public ::testing::Test
{
protected:
    FixtureIdsRemovalTest()
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
        // The ini file is a global, so the previous pointer is kept and put back in the
        // destructor; the test's own object dies with the test.
        oldIni = pIniFile;
        pIniFile = &ini;
        CShow& show = kit.show;
        show.curGroup = show.globalGroup;
        par = AddRgbBeamProfile(show, 1, "Par");
        for (int i = 0; i < 4; ++i) {
            CFixture* f = AddTestFixture(show, par, 0, i * 6);
            f->AddGroup(20 + 40 * i, 20, 1.0f, FIXT_DRAW_SHAPE);
            fixtures << f;
        }
        matrix = AddTestMatrix(show, par, 2, 1, 100, 1);
        matrix->AddGroup(QPoint(20, 100), FIXT_DRAW_SHAPE);
        // One beam selection per fixture, in the order of the global list. This runs after the
        // matrix is added so that its two cells get one as well.
        for (CFixture* f : show.globalGroup->fixtures)
            show.globalGroup->beamSelections.append(new CSelectedBeam(f->selectedBeam));
        auto* front = new CGroup(QStringLiteral("Front"));
        for (int i = 0; i < 2; ++i)
            front->AddFixture(fixtures[i]);
        front->AddMatrix(matrix);
        // Front lands at index 1 of the groups; the tests use the same number for its tab in
        // OnTabChanged.
        show.groups.append(front);
        pages.mode = IPagesWnd::MODE_NORMAL;
        show.links.pagesWnd = &pages;
        show.links.mainWnd = &mainWnd;
        wnd.reset(new CFixturesWnd(show, nullptr));
        wnd->m_pDirectOutput = &direct;
        wnd->resize(700, 500);
        wnd->UpdateShow();
        // The hook reads answer when a box opens, so a test can change the reply between two
        // calls. Ending the box from here keeps an offscreen run from waiting for a user.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.text;
            QMetaObject::invokeMethod(box, "done", Q_ARG(int, answer));
        });
    }
    ~FixtureIdsRemovalTest() override
    {
        // The hook captures this, so it has to go before the object does. The window is destroyed
        // next, ahead of the patch tab, because it may still hold a plain pointer to that tab.
        SetOBBoxHook(nullptr);
        wnd.reset();
        tab.reset();
        published.reset();
        // The kit is the first member and so is destroyed last, after both fakes; cleared links
        // keep the show from pointing at dead objects meanwhile.
        kit.show.links.pagesWnd = nullptr;
        kit.show.links.mainWnd = nullptr;
        pIniFile = oldIni;
    }

    CFixturesView* View() { return wnd->m_pView; }
    void Select(const QList<CFixture*>& list)
    {
        QList<CFixture*> copy = list;
        wnd->SelectFixtures(copy);
    }
    // Looks only at the items of free fixtures. Matrices have their own list, m_MatrixItems, and
    // are checked there.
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
    // Must stay above the two fakes: members are built in order of declaration, and both take the
    // log in their initialisers.
    CShowCallLog log;
    CFakePagesWnd pages{log};
    CFakeShowHost mainWnd{log};
    CLockHost host;
    bool direct = false;
    int answer = QMessageBox::Yes;
    QStringList boxes;
    QList<CFixture*> fixtures;
    CMatrix* matrix = nullptr;
    CFixtureProfile* par = nullptr;
    std::unique_ptr<CFixturesWnd> wnd;

    // The patch dialog as the window opens it: the show's patch loaded into a Patch tab.
    CPatchTab& OpenPatch()
    {
        // Each call replaces the tab, so a record obtained before it must be looked up again with
        // RecordOf.
        published = std::make_unique<CPublishedPatchShow>(kit.show);
        tab = std::make_unique<CPatchTab>();
        // Only free fixtures are inserted one by one. Matrix cells have a matrixId of 0 or more
        // and come in with their matrix below; without the test they would be entered twice.
        for (CFixture* f : kit.show.globalGroup->fixtures)
            if (f->matrixId < 0)
                tab->InsertFixture(f);
        for (CMatrix* m : kit.show.globalGroup->matrices)
            tab->InsertMatrix(m);
        // A plain widget takes the place of the dialog, since these tests call OnPatchOk directly
        // and fill the tab by hand. EnableDialog(false) then puts the window in its state with a
        // dialog open.
        wnd->m_pPatchDlg = new QWidget;
        wnd->m_pPatchTab = tab.get();
        wnd->EnableDialog(false);
        return *tab;
    }
    // Adds a record with no fixture behind it, which is what makes OnPatchOk create one. The
    // constructor takes the address before the universe, the reverse of this helper. The record
    // goes straight into the list, so the caller has to choose addresses that don't overlap.
    CDrawFixture* NewRecord(CFixtureProfile* profile, int universe, int address)
    {
        auto* record = new CDrawFixture(profile, address, universe, -1);
        tab->SetFixtName(record, "New");
        tab->lstUniverses[universe].append(record);
        return record;
    }
    // Searches every universe, so a record is still found after SetAddress has moved it. Returns
    // null for a fixture without a record; the tests use the result unchecked, so they must ask
    // only for patched fixtures.
    CDrawFixture* RecordOf(CFixture* f)
    {
        for (const QList<CDrawFixture*>& u : tab->lstUniverses)
            for (CDrawFixture* r : u)
                if (r->pFixture == f)
                    return r;
        return nullptr;
    }
    std::unique_ptr<CPublishedPatchShow> published;
    std::unique_ptr<CPatchTab> tab;
};

}  // namespace

TEST_F(FixtureIdsRemovalTest, AssignIdsRenumbersAndRenames)
{
    // Three kinds of name: without a number, with a number that will stay, and with a further dot
    // that must survive the renumbering.
    fixtures[0]->name = "Wash";
    fixtures[1]->name = "Keep.2";
    fixtures[2]->name = "Spot.A.3";
    Select({fixtures[0], fixtures[1], fixtures[2]});
    ASSERT_FALSE(View()->m_bLocked);
    wnd->AssignIDs();
    ASSERT_NE(wnd->m_pAssignIdsDlg, nullptr);
    EXPECT_TRUE(View()->m_bIndexMode);
    EXPECT_TRUE(View()->m_bLocked);
    // The dialog took the lock itself here, so the lock button is off until it closes. Compare the
    // next test, where the user had locked the plan first.
    EXPECT_FALSE(wnd->m_pLockBut->isEnabled());
    EXPECT_FALSE(wnd->m_pAssignIdsBut->isEnabled());
    EXPECT_EQ(wnd->m_pAssignIdsDlg->m_pDirectOutput, &direct);
    EXPECT_EQ(wnd->m_pAssignIdsDlg->m_pView->GetCount(), 3);
    // A second request while the dialog is open does nothing.
    CAssignIdsDlg* open = wnd->m_pAssignIdsDlg;
    wnd->AssignIDs();
    EXPECT_EQ(wnd->m_pAssignIdsDlg, open);

    // Reversed: the outer two swap their IDs, the middle one keeps its own and its name.
    open->m_pView->SetOrder(false);
    // Cleared just before accept, so the flag found set at the end can only come from accepting.
    kit.show.mainWndFlags.modified = false;
    open->accept();
    EXPECT_EQ(wnd->m_pAssignIdsDlg, nullptr);
    // IDs 1, 2, 3 are dealt out as 3, 2, 1. "Wash" had no number and gains one, giving "Wash.3";
    // in "Spot.A.3" only the last part is replaced, giving "Spot.A.1".
    EXPECT_EQ(fixtures[0]->id, 3);
    EXPECT_EQ(fixtures[0]->name, "Wash.3");
    EXPECT_EQ(fixtures[1]->name, "Keep.2");
    EXPECT_EQ(fixtures[2]->id, 1);
    EXPECT_EQ(fixtures[2]->name, "Spot.A.1");
    EXPECT_FALSE(View()->m_bIndexMode);
    EXPECT_FALSE(View()->m_bLocked);
    EXPECT_TRUE(wnd->m_pLockBut->isEnabled());
    EXPECT_TRUE(wnd->m_pAssignIdsBut->isEnabled());
    EXPECT_TRUE(kit.show.mainWndFlags.modified);
}

TEST_F(FixtureIdsRemovalTest, CancelKeepsIdsAndALockTakenBefore)
{
    // With the plan already locked, AssignIDs must neither disable the lock button nor release the
    // lock when the dialog closes.
    wnd->Lock();
    ASSERT_TRUE(View()->m_bLocked);
    Select({fixtures[0], fixtures[1]});
    wnd->AssignIDs();
    ASSERT_NE(wnd->m_pAssignIdsDlg, nullptr);
    EXPECT_TRUE(wnd->m_pLockBut->isEnabled());
    // Accepting this order would swap the two IDs, so finding 1 and 2 afterwards shows that reject
    // dropped it.
    wnd->m_pAssignIdsDlg->m_pView->SetOrder(false);
    // The dialog lit a patched universe's channel.
    kit.show.universeUsed[0] = 1;
    // Reject has to bring this level back to 0, or the channel would stay lit after the dialog is
    // gone.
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
    wnd->OnTabChanged(1);
    CGroup* front = kit.show.groups[1];
    ASSERT_EQ(kit.show.curGroup, front);
    Select({fixtures[0]});
    answer = QMessageBox::No;
    wnd->DelFixtures();
    // Answering No ends the matter after the one question, with nothing removed.
    EXPECT_EQ(boxes, QStringList({"Do you really want to remove ?"}));
    EXPECT_TRUE(front->fixtures.contains(fixtures[0]));

    answer = QMessageBox::Yes;
    // Selecting a single cell selects its whole matrix, so the removal below takes the matrix out
    // of the group and not just the cell.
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
    // Leaving a user group doesn't change the patch, so nothing is sent to the 3D side.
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
    // Two boxes: the hook answers the first with Yes, and the refusal follows as the second.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.last(), "Something is playing on the selection\nYou must stop all the current Scene or Effect buttons to proceed");
    EXPECT_TRUE(global->fixtures.contains(fixtures[1]));
    EXPECT_EQ(log.Count("MainWnd.Send3DPatch"), 0);

    pages.mode = IPagesWnd::MODE_NORMAL;
    // Six fixtures at this point: four free ones and the two cells. Three remain after the
    // removal.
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
    // The three remaining free fixtures. Matrix cells have no entry in this list, so they don't
    // count here.
    EXPECT_EQ(View()->m_FixtureItems.size(), 3);
    for (CFixtureItem* item : View()->m_FixtureItems)
        EXPECT_TRUE(global->fixtures.contains(item->m_pFixture));
    EXPECT_TRUE(global->selectedFixtures.isEmpty());
    // The whole removal sends the patch once, not once per fixture, and the refused attempt sent
    // nothing.
    EXPECT_EQ(log.Count("MainWnd.Send3DPatch"), 1);
    // Showing the user group afterwards reads no freed matrix.
    wnd->OnTabChanged(1);
    // Front began with two fixtures and the matrix; only fixtures[0] is left in it.
    EXPECT_EQ(View()->m_FixtureItems.size(), 1);
}

TEST_F(FixtureIdsRemovalTest, AQueuedClickDoesNotReachTheRemoval)
{
    Select({fixtures[0]});
    // The click arrives while the question is open and waits in the queue.
    SetOBBoxHook([this](QDialog* box, const COBBoxInfo&) {
        // Aims near (100, 20), where the constructor placed fixtures[2], which is not selected. A
        // click handled too early could move the selection there and remove the wrong fixture.
        const QPoint at = View()->mapFromParent(QPoint(0, 0)) + QPoint(100, 25);
        // postEvent takes ownership of the event, which is why it is allocated, and returns
        // without delivering it.
        QCoreApplication::postEvent(View(), new QMouseEvent(QEvent::MouseButtonPress, at, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QMetaObject::invokeMethod(box, "done", Q_ARG(int, int(QMessageBox::Yes)));
    });
    wnd->DelFixtures();
    EXPECT_FALSE(kit.show.globalGroup->fixtures.contains(fixtures[0]));
    EXPECT_TRUE(kit.show.globalGroup->fixtures.contains(fixtures[2]));
    // Whatever is still queued is delivered now, after the removal. The plan must then hold no
    // item for a fixture that has left the show.
    QCoreApplication::processEvents();
    for (CFixtureItem* item : View()->m_FixtureItems)
        EXPECT_TRUE(kit.show.globalGroup->fixtures.contains(item->m_pFixture));
}

TEST_F(FixtureIdsRemovalTest, NewFixturesAreLaidOutInRows)
{
    OpenPatch();
    // The window's own origin for new fixtures. Subtracting it below leaves offsets that don't
    // depend on where the layout starts.
    const QPoint corner = View()->GetIniPos(40, 40);
    CFixtureProfile* bar = AddRgbBeamProfile(kit.show, 12, "Bar12");
    // Addresses 0, 3, 6, 9 and 12 in universe 1, which the show doesn't use yet; that lets the
    // loop below pick out the new fixtures by universe alone.
    for (int i = 0; i < 5; ++i)
        NewRecord(par, 1, 3 * i);
    NewRecord(bar, 1, 100);
    const int before = kit.show.globalGroup->fixtures.size();
    wnd->OnPatchOk();
    ASSERT_EQ(kit.show.globalGroup->fixtures.size(), before + 6);
    // n = 6 counts the matrix too: two rows of three; each row starts at the bottom edge of
    // the row above.
    QList<QPoint> corners;
    for (CFixtureItem* item : View()->m_FixtureItems)
        if (item->m_pFixture && item->m_pFixture->universe == 1)
            corners << item->m_Rect.topLeft() - corner;
    // The second row starts at 19, not 20, because the bottom edge of a QRect 20 high with its top
    // at 0 is 0 + 20 - 1. Five corners are listed, not six: the sixth new fixture became a matrix
    // and is not among these items.
    EXPECT_EQ(corners, QList<QPoint>({{0, 0}, {20, 0}, {40, 0}, {0, 19}, {20, 19}}));
    // The 12-beam fixture is a one-cell matrix of its own, the effects matrix.
    ASSERT_EQ(kit.show.globalGroup->matrices.size(), 2);
    CMatrix* single = kit.show.globalGroup->matrices.last();
    EXPECT_EQ(single->fixtures.size(), 1);
    EXPECT_EQ(single->width, 1);
    // 12 beams at 20 each make the cell 240 wide.
    EXPECT_EQ(*single->cells.first(), QRect(0, 0, 240, 20));
    ASSERT_EQ(log.Count("MainWnd.CreateEffects"), 1);
    EXPECT_EQ(log.Args("MainWnd.CreateEffects"), QVariantList({ShowArg(2), ShowArg(single), ShowArg(true)}));
    EXPECT_EQ(log.Count("MainWnd.Send3DPatch"), 1);
    EXPECT_EQ(kit.show.curGroup, kit.show.globalGroup);
    // The new fixtures end up as the selection, the one inside the matrix included.
    EXPECT_EQ(kit.show.globalGroup->selectedFixtures.size(), 6);
    EXPECT_EQ(wnd->m_pPatchDlg, nullptr);
    EXPECT_TRUE(wnd->m_pAddBut->isEnabled());
    EXPECT_TRUE(kit.show.mainWndFlags.modified);
}

TEST_F(FixtureIdsRemovalTest, ExistingFixturesFollowTheirRecords)
{
    OpenPatch();
    CDrawFixture* renamed = RecordOf(fixtures[0]);
    // Only the ID and name change on this record; the address checked below must stay 0.
    renamed->nId = 9;
    renamed->strName = "Front.9";
    CDrawFixture* moved = RecordOf(fixtures[1]);
    // SetAddress takes the address first and then the universe: channel 300 of universe 2.
    tab->SetAddress(moved, 300, 2);
    moved->bInvertPan = true;
    CFixtureProfile* other = AddRgbBeamProfile(kit.show, 2, "Bar");
    // The profile is exchanged on the record, and the existing fixture object takes it over; it
    // isn't replaced by a new one.
    RecordOf(fixtures[2])->pProfile = other;
    wnd->OnPatchOk();
    EXPECT_EQ(fixtures[0]->id, 9);
    EXPECT_EQ(fixtures[0]->name, "Front.9");
    EXPECT_EQ(fixtures[0]->address, 0);
    EXPECT_EQ(fixtures[1]->universe, 2);
    EXPECT_EQ(fixtures[1]->address, 300);
    // The flag on the record becomes membership in the show's list, and inverting tells whether
    // that list has entries. The second half of the test checks the way back.
    EXPECT_TRUE(kit.show.invertingFixtures.contains(fixtures[1]));
    EXPECT_TRUE(kit.show.inverting);
    EXPECT_EQ(fixtures[2]->profile, other);
    EXPECT_EQ(log.Count("MainWnd.CreateEffects"), 1);
    // Nothing was added, so the last argument is false; the test with new fixtures expects true.
    EXPECT_EQ(log.Args("MainWnd.CreateEffects").last(), ShowArg(false));

    // The flag cleared again empties the list.
    OpenPatch();
    RecordOf(fixtures[1])->bInvertPan = false;
    wnd->OnPatchOk();
    EXPECT_FALSE(kit.show.invertingFixtures.contains(fixtures[1]));
    EXPECT_FALSE(kit.show.inverting);
}

TEST_F(FixtureIdsRemovalTest, PatchRemovals)
{
    // Refused while the pages edit an effect: nothing applied, the dialog gone.
    OpenPatch();
    // Stands for a profile that came in with the patch. A refused patch must drop this list too.
    kit.show.newProfiles.append(par);
    // Remove works on the tab's selection, so the record is selected first. With the new record
    // below, the refused patch holds both a removal and an addition; the unchanged count alone
    // would not tell one of each from none, but the box and the emptied profile list show the
    // refusal.
    tab->Select(RecordOf(fixtures[3]), false, false, true);
    tab->Remove();
    NewRecord(par, 1, 0);
    pages.mode = IPagesWnd::MODE_EFFECT_EDIT;
    const int before = kit.show.globalGroup->fixtures.size();
    wnd->OnPatchOk();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(kit.show.globalGroup->fixtures.size(), before);
    EXPECT_TRUE(kit.show.newProfiles.isEmpty());
    EXPECT_EQ(wnd->m_pPatchDlg, nullptr);
    // True means that a dialog may open again, so the refused patch has released the window. The
    // next line gives the state back before OpenPatch takes it.
    EXPECT_TRUE(wnd->EnableDialog(false));
    wnd->EnableDialog(true);
    pages.mode = IPagesWnd::MODE_NORMAL;

    // One cell of the matrix removed: its rectangle goes with it.
    OpenPatch();
    tab->Select(RecordOf(matrix->fixtures[1]), false, false, true);
    tab->Remove();
    wnd->OnPatchOk();
    ASSERT_EQ(kit.show.globalGroup->matrices.size(), 1);
    EXPECT_EQ(matrix->fixtures.size(), 1);
    // Cells and fixtures of a matrix must stay equal in number, since each fixture has its own
    // rectangle.
    EXPECT_EQ(matrix->cells.size(), 1);

    // Its last cell too: the matrix leaves the show and the user group holding it.
    OpenPatch();
    tab->Select(RecordOf(matrix->fixtures[0]), false, false, true);
    tab->Remove();
    // Removing the last record makes the tab list the matrix itself as removed, and OnPatchOk acts
    // on that list.
    ASSERT_EQ(tab->lstRemovedMatrices.size(), 1);
    wnd->OnPatchOk();
    EXPECT_TRUE(kit.show.globalGroup->matrices.isEmpty());
    EXPECT_TRUE(kit.show.groups[1]->matrices.isEmpty());
    EXPECT_TRUE(View()->m_MatrixItems.isEmpty());
}

TEST_F(FixtureIdsRemovalTest, PatchDialogEndToEnd)
{
    // This test opens the real dialog through AddFixtures, so it publishes the patch itself and
    // doesn't use OpenPatch.
    published = std::make_unique<CPublishedPatchShow>(kit.show);
    const int before = kit.show.globalGroup->fixtures.size();
    // Cancel: nothing changes.
    wnd->AddFixtures();
    auto* dlg = static_cast<CAddFixturesDlg*>(wnd->m_pPatchDlg);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(wnd->m_pAddBut->isEnabled());
    dlg->reject();
    EXPECT_EQ(wnd->m_pPatchDlg, nullptr);
    EXPECT_EQ(kit.show.globalGroup->fixtures.size(), before);
    QCoreApplication::processEvents();

    wnd->AddFixtures();
    dlg = static_cast<CAddFixturesDlg*>(wnd->m_pPatchDlg);
    CPatchTab* patch = dlg->PatchTab();
    // The dialog loads the existing patch: all six fixtures, matrix cells included, are in
    // universe 0.
    EXPECT_EQ(patch->lstUniverses[0].size(), before);
    dlg->UpdateProfile(par);
    patch->UniverseCombo()->setCurrentIndex(1);
    patch->NbFixtSpin()->setValue(4);
    patch->OnPatch();
    patch->UniverseTabs()->setCurrentIndex(0);
    // The first record is the fixture at address 0, which is how the count of atZero below
    // recognises that it has gone.
    patch->Select(patch->lstUniverses[0].first(), false, false, true);
    patch->Remove();
    // The profile made the edited one counts as unsaved: its question is answered Discard.
    answer = QMessageBox::Discard;
    dlg->accept();
    // The first fixture (universe 0, address 0) left; four arrived in universe 1.
    EXPECT_EQ(kit.show.globalGroup->fixtures.size(), before + 3);
    int onUniverse1 = 0, atZero = 0;
    for (CFixture* f : kit.show.globalGroup->fixtures) {
        // Each comparison adds 0 or 1, so the loop counts matches.
        onUniverse1 += f->universe == 1;
        atZero += f->universe == 0 && f->address == 0;
    }
    EXPECT_EQ(onUniverse1, 4);
    EXPECT_EQ(atZero, 0);
    EXPECT_EQ(wnd->m_pPatchDlg, nullptr);
    EXPECT_EQ(log.Count("MainWnd.CreateEffects"), 1);
    // This global outlives the test and must not carry the edited profile into the next one.
    pEditProfile = nullptr;
}

namespace {

// Runs the fixtures window's modal options dialog: `edit` fills it while it is open, then
// it is accepted (or rejected).
void RunFixtureOptions(CFixturesWnd& wnd, const std::function<void(CFixtureOptionsDlg&)>& edit, bool accept = true)
{
    // Stays false if the timer finds no options dialog, so the test can't pass without its checks
    // having run.
    bool seen = false;
    // FixtOptions blocks until the dialog closes, so the work has to be queued beforehand; the
    // timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CFixtureOptionsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        seen = true;
        // A failed ASSERT inside edit leaves only that function. The key press still follows and
        // closes the dialog, so the test doesn't hang.
        edit(*dlg);
        if (accept)
            QTest::keyClick(dlg->m_pName, Qt::Key_Return);
        else
            QTest::keyClick(dlg->m_pName, Qt::Key_Escape);
    });
    wnd.FixtOptions();
    EXPECT_TRUE(seen);
}

}  // namespace

TEST_F(FixtureIdsRemovalTest, FixtureOptionsRenameSelectedFixturesButNotMatrixCells)
{
    CFixture* cell = matrix->fixtures.first();
    const QString cellName = cell->name;
    Select({fixtures[1], cell, fixtures[2]});
    kit.show.mainWndFlags.modified = false;
    RunFixtureOptions(*wnd, [](CFixtureOptionsDlg& dlg) {
        // With several fixtures selected there is no ID field, and GetId falls back to 1. That
        // value must not be applied: fixtures[1] keeps ID 2.
        EXPECT_EQ(dlg.m_pId, nullptr);
        EXPECT_EQ(dlg.GetId(), 1);
        dlg.m_pName->setText(QStringLiteral("Par"));
        dlg.m_pColor->SetColor(Qt::red);
        dlg.m_pDisplayName->setChecked(true);
    });
    // The typed text is only the base of the name; each fixture adds its own ID, so "Par" becomes
    // "Par.2" and "Par.3".
    EXPECT_EQ(fixtures[1]->name, "Par.2");
    EXPECT_EQ(fixtures[2]->name, "Par.3");
    EXPECT_EQ(fixtures[2]->nameColor, QColor(Qt::red));
    EXPECT_TRUE(fixtures[1]->showName);
    EXPECT_EQ(fixtures[1]->id, 2);
    EXPECT_EQ(cell->name, cellName);
    EXPECT_FALSE(kit.show.mainWndFlags.modified);

    // Cancel changes nothing.
    RunFixtureOptions(*wnd, [](CFixtureOptionsDlg& dlg) { dlg.m_pName->setText(QStringLiteral("Other")); }, false);
    EXPECT_EQ(fixtures[1]->name, "Par.2");
}

TEST_F(FixtureIdsRemovalTest, FixtureOptionsExchangeATakenId)
{
    fixtures[3]->name = QStringLiteral("Wash.4");
    // fixtures[3] has ID 4. Giving it 9, which is taken, hands 4 to the former owner, and the
    // number in both names follows: "Wash.9" and "Spot.4".
    fixtures[2]->id = 9;
    fixtures[2]->name = QStringLiteral("Spot.9");
    Select({fixtures[3]});
    RunFixtureOptions(*wnd, [](CFixtureOptionsDlg& dlg) {
        ASSERT_NE(dlg.m_pId, nullptr);
        EXPECT_EQ(dlg.m_pName->text(), "Wash");
        dlg.m_pId->setValue(9);
    });
    EXPECT_EQ(fixtures[3]->id, 9);
    EXPECT_EQ(fixtures[3]->name, "Wash.9");
    EXPECT_EQ(fixtures[2]->id, 4);
    EXPECT_EQ(fixtures[2]->name, "Spot.4");
}

TEST_F(FixtureIdsRemovalTest, FixtureOptionsLoadTheOwnPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QPixmap wide(200, 50);
    wide.fill(Qt::blue);
    // Stops the test if the file can't be written, so that isn't mistaken for a fault in loading.
    ASSERT_TRUE(wide.save(path));
    Select({fixtures[0]});
    RunFixtureOptions(*wnd, [&](CFixtureOptionsDlg& dlg) {
        // The path counts only with the default picture switched off, so the box is cleared before
        // the path is set.
        dlg.m_pDefaultPicture->setChecked(false);
        dlg.m_pPath->setText(path);
    });
    EXPECT_FALSE(fixtures[0]->defaultPicture);
    EXPECT_EQ(fixtures[0]->picturePath, path);
    // The fixture keeps the picture at its full size; only the dialog's preview is scaled.
    EXPECT_EQ(fixtures[0]->picture.size(), QSize(200, 50));
}

TEST_F(FixtureIdsRemovalTest, FixtureOptionsDialog)
{
    // The number in the name deliberately differs from the fixture's ID, which is 1. The dialog
    // cuts off the last numeric part whatever the ID is.
    fixtures[0]->name = QStringLiteral("Spot.A.2");
    CFixtureOptionsDlg withId(fixtures[0], true, nullptr);
    EXPECT_EQ(withId.m_pName->text(), "Spot.A");
    EXPECT_EQ(withId.size(), QSize(260, 260));
    EXPECT_EQ(withId.m_pId->maximum(), 999999);
    fixtures[1]->name = QStringLiteral("Wash");
    fixtures[1]->defaultPicture = true;
    CFixtureOptionsDlg dlg(fixtures[1], false, nullptr);
    EXPECT_EQ(dlg.m_pName->text(), "Wash");
    // 30 lower than the dialog above, which has the ID field.
    EXPECT_EQ(dlg.size(), QSize(260, 230));
    EXPECT_FALSE(dlg.m_pBrowse->isEnabled());
    EXPECT_FALSE(dlg.m_pPath->isEnabled());

    // Typing a path leaves the preview; the box reads the file, whatever its proportions.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QPixmap wide(200, 50);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(path));
    const QImage before = dlg.m_pPreview->pixmap(Qt::ReturnByValue).toImage();
    dlg.m_pDefaultPicture->setChecked(false);
    EXPECT_TRUE(dlg.m_pBrowse->isEnabled());
    dlg.m_pPath->setText(path);
    EXPECT_EQ(dlg.m_pPreview->pixmap(Qt::ReturnByValue).toImage(), before);
    // Switching the box on and off again makes the preview read the path typed meanwhile.
    dlg.m_pDefaultPicture->setChecked(true);
    dlg.m_pDefaultPicture->setChecked(false);
    const QPixmap shown = dlg.m_pPreview->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(shown.size(), QSize(64, 64));
    // Shows that the picture is stretched. With its proportions kept, 200 x 50 would shrink to 64
    // x 16 and, centred, would not reach row 60.
    EXPECT_EQ(shown.toImage().pixelColor(10, 60), QColor(Qt::blue));
    dlg.m_pDefaultPicture->setChecked(true);
    EXPECT_NE(dlg.m_pPreview->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 60), QColor(Qt::blue));

    // Keypad Enter does nothing; Return accepts.
    dlg.show();
    QTest::keyClick(dlg.m_pName, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(dlg.isVisible());
    // 0 is also the result of a dialog that was never closed, so it means something only together
    // with the visibility check.
    EXPECT_EQ(dlg.result(), 0);
    QTest::keyClick(dlg.m_pName, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(FixtureIdsRemovalTest, FixtureOptionsLook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QPixmap wide(200, 50);
    wide.fill(Qt::darkCyan);
    ASSERT_TRUE(wide.save(path));
    // Uses a picture from a file, so the scan sees the dialog with the path and preview filled.
    fixtures[0]->defaultPicture = false;
    fixtures[0]->picturePath = path;
    CPlaceholderScan scan;
    // Both layouts, with and without the ID field, go through one scan, and the check after the
    // loop reports the findings together.
    for (bool showId : {true, false}) {
        CFixtureOptionsDlg dlg(fixtures[0], showId, nullptr);
        scan.Widget(&dlg, showId ? QStringLiteral("fixture options with id") : QStringLiteral("fixture options"));
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
