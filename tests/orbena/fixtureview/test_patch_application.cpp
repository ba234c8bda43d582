// Orbena's fixtures window applying the add-fixtures dialog to a real Orbena show and plan:
// the dialog opened from the Add command, OK without changes, the block of new fixtures,
// many-beam fixtures as one-cell matrices, re-addressing, removals, inversion, a rebuilt
// matrix and Cancel; the dialog's words in every language and the plan after OK.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "devices/DeviceManager.h"
#include "devices/OBDevice.h"
#include "engine/ShowPatchQuery.h"
#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtureview/FixturesHost.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/FixturesWnd.h"
#include "frame/MainWndHost.h"
#include "frame/OBKeyMap.h"
#include "frame/OBTranslate.h"
#include "patch/AddFixturesDlg.h"
#include "patch/OBFileDialogs.h"
#include "patch/PatchTab.h"
#include "patch/ProfilesList.h"
#include "plan/MatrixItem.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/WholeLookKit.h"
#include "widgets/OBBoxHook.h"

namespace orbena {
namespace {

class CPatchRecordingHost : public IFixturesHost
{
public:
    explicit CPatchRecordingHost(CShow& show) : m_show(show) {}
    bool IsEffectEditorOpen() const override { return false; }
    // The lock flag is written down at the moment of the call, because it is already false again
    // when accept() returns and could not be checked afterwards.
    void UpdatePresetsWnd() override { calls << QStringLiteral("UpdatePresetsWnd locked=%1").arg(m_show.locked); }
    void UpdateDmxChannelsWnd() override
    {
        calls << QStringLiteral("UpdateDmxChannelsWnd locked=%1").arg(m_show.locked);
    }
    void Send3DPatch() override { calls << QStringLiteral("Send3DPatch"); }
    QRect& AssignIdsRect() override { return other; }
    QRect& FixturesPosRect() override { return other; }
    // Kept apart from the rectangle the two getters above share, so that a geometry found here can
    // only have been stored through this getter.
    QRect* PatchDlgRect() override { return &patch; }
    void ReloadCurrentSelection() override { calls << QStringLiteral("ReloadCurrentSelection"); }

    QStringList calls;
    QRect other;
    QRect patch;

private:
    CShow& m_show;
};

// The main window's device manager, with one open interface whose stand-alone channel
// counts a patch change must reset.
class CPatchMainWnd : public IMainWndHost
{
public:
    // The previous host is read before the body replaces it, and the destructor puts it back, so
    // these objects must end in the reverse order of their making.
    CPatchMainWnd() : m_pOld(pMainWndHost)
    {
        device = new CNetworkDevice(QStringLiteral("127.0.0.2"), DEVICE_ETHERNET, 1);
        device->nFailures = 0;
        manager.AddDevice(device);
        pMainWndHost = this;
    }
    ~CPatchMainWnd() override { pMainWndHost = m_pOld; }
    CDeviceManager* GetDeviceManager() override { return &manager; }

    CDeviceManager manager;
    COBDevice* device = nullptr;

private:
    IMainWndHost* m_pOld;
};

class OrbenaPatchApplicationTest : public ::testing::Test
{
protected:
    OrbenaPatchApplicationTest()
    {
        UseTestSkin();
        InitKeyMap();
        COBTranslate::SetLanguage(0);
        pShowPatchQuery = &query;
        par = AddRgbBeamProfile(t.show, 1, "Par");
        plain = t.AddProfile({CHANNEL_DIMMER}, "Dimmer");
        // The pars start at addresses 0 and 10 and stand at x 20 and 60. Tests below rely on these
        // numbers, for example on address 10 still being there after Cancel.
        for (int i = 0; i < 2; ++i) {
            CFixture* f = AddPlanFixture(t.show, par, 0, i * 10);
            f->position = QPoint(20 + 40 * i, 20);
            pars << f;
        }
        matrixA = AddPlanMatrix(t.show, par, 2, 2, 100);
        matrixA->position = QPoint(200, 100);
        matrixB = AddPlanMatrix(t.show, par, 2, 1, 200);
        matrixB->position = QPoint(300, 100);
        // The window comes last, so that its UpdateShow() finds a show that already holds the free
        // fixtures and both matrices.
        wnd = std::make_unique<CFixturesWnd>(t.show, &host, nullptr);
        wnd->resize(800, 600);
        wnd->UpdateShow();
        view = wnd->m_pView;
    }
    ~OrbenaPatchApplicationTest() override
    {
        // The window goes first, while the query is still published and the show still exists. The
        // global is cleared only if it still points at this test's query, which leaves one set by
        // somebody else alone.
        wnd.reset();
        if (pShowPatchQuery == &query)
            pShowPatchQuery = nullptr;
    }

    // The Add command as the user clicks it.
    CPatchTab& Open()
    {
        // click() does nothing on a disabled button, so a second Open() works only after the
        // earlier dialog has ended and the Add action is enabled again.
        qobject_cast<QToolButton*>(wnd->m_pToolBar->widgetForAction(wnd->m_pAddAct))->click();
        // Each call replaces dlg, so a tab or record obtained from an earlier Open() belongs to an
        // earlier dialog.
        dlg = qobject_cast<CAddFixturesDlg*>(wnd->m_pPatchDlg);
        EXPECT_NE(dlg, nullptr);
        return *dlg->PatchTab();
    }
    CDrawFixture* NewRecord(CPatchTab& tab, CFixtureProfile* profile, int universe, int address)
    {
        // The constructor takes the address before the universe, the reverse of this helper's
        // parameters. The last argument is the matrix id, and -1 means a free fixture.
        auto* record = new CDrawFixture(profile, address, universe, -1);
        record->strName = QStringLiteral("New");
        // Within one universe the ids differ as the addresses do: address 3 gives id 103.
        record->nId = 100 + address;
        tab.lstUniverses[universe].append(record);
        return record;
    }
    CDrawFixture* RecordOf(CPatchTab& tab, const CFixture* f)
    {
        // Records are matched by the show fixture they point to, not by id or address, so the
        // search still works after a test has edited those. Empty entries are skipped, and the
        // result is null when no record has that fixture.
        for (const QList<CDrawFixture*>& u : tab.lstUniverses)
            for (CDrawFixture* r : u)
                if (r && r->pFixture == f)
                    return r;
        return nullptr;
    }
    QPoint ItemCorner(const CFixture* f) const
    {
        // For free fixtures only, since a matrix cell's item is a CMatrixItem. A fixture without
        // an item gives (-1, -1), which makes a comparison fail instead of crashing the test.
        return f->item ? static_cast<CFixtureItem*>(f->item)->m_Rect.topLeft() : QPoint(-1, -1);
    }

    // Declared before the query, the host and the window because they refer to its show: it is
    // constructed before them and destroyed after them.
    COrbenaTestShow t;
    CShowPatchQuery query{t.show};
    CPatchRecordingHost host{t.show};
    // As a member it publishes itself before the constructor body runs, so the window is created
    // with a main window already in place.
    CPatchMainWnd mainWnd;
    CFixtureProfile* par = nullptr;
    CFixtureProfile* plain = nullptr;
    QList<CFixture*> pars;
    CMatrix* matrixA = nullptr;
    CMatrix* matrixB = nullptr;
    std::unique_ptr<CFixturesWnd> wnd;
    CFixturesView* view = nullptr;
    CAddFixturesDlg* dlg = nullptr;
};

TEST_F(OrbenaPatchApplicationTest, TheDialogHoldsThePatchAndOkWithoutChangesOnlyRefreshes)
{
    // The selection is there to be lost: OK must leave it empty even when the patch did not
    // change.
    t.show.selFixtures << pars.first();
    wnd->UpdateSelection();
    CPatchTab& tab = Open();
    // Free fixtures once each, the matrices as matrices; the other dialogs wait meanwhile.
    int records = 0;
    for (const QList<CDrawFixture*>& u : tab.lstUniverses)
        for (const CDrawFixture* r : u)
            records += r && r->nMatrixId < 0;
    EXPECT_EQ(records, 2);
    EXPECT_EQ(tab.lstMatrices.size(), 2);
    EXPECT_FALSE(wnd->m_pAddAct->isEnabled());
    EXPECT_FALSE(dlg->isModal());
    const QList<CFixture*> before = t.show.fixtArray;
    const QList<QPoint> corners{ItemCorner(pars[0]), ItemCorner(pars[1])};
    // The geometry is read before OK, because the window lets go of the dialog then. The move
    // gives it a position of the test's own to be stored.
    dlg->move(40, 40);
    const QRect kept = dlg->geometry();
    // Both counts start above zero so that the reset made by OK can be seen.
    mainWnd.device->saConfig.nChannelsA = 64;
    mainWnd.device->saConfig.nChannelsB = 32;

    dlg->accept();

    EXPECT_EQ(t.show.fixtArray, before);
    EXPECT_EQ(t.show.matrices.size(), 2);
    EXPECT_EQ(QList<QPoint>({ItemCorner(pars[0]), ItemCorner(pars[1])}), corners);
    EXPECT_TRUE(t.show.selFixtures.isEmpty());
    // The order counts as well as the calls: the two windows are updated while the show is locked,
    // and the lock is off again by the end.
    EXPECT_EQ(host.calls, QStringList({"UpdatePresetsWnd locked=1", "UpdateDmxChannelsWnd locked=1",
                                       "ReloadCurrentSelection", "Send3DPatch"}));
    EXPECT_FALSE(t.show.locked);
    EXPECT_EQ(wnd->m_pPatchDlg, nullptr);
    EXPECT_TRUE(wnd->m_pAddAct->isEnabled());
    EXPECT_EQ(host.patch, kept);
    EXPECT_EQ(mainWnd.device->saConfig.nChannelsA, 0);
    EXPECT_EQ(mainWnd.device->saConfig.nChannelsB, 0);
    EXPECT_TRUE(t.show.mainWndFlags.modified);
}

TEST_F(OrbenaPatchApplicationTest, FiveNewFixturesFillARowBlockAndAManyBeamFixtureIsAMatrix)
{
    CPatchTab& tab = Open();
    // Taken before OK, while the five new items are not yet on the plan.
    const QPoint origin = view->GetIniPos(40, 40);
    for (int i = 0; i < 5; ++i)
        NewRecord(tab, plain, 1, i);
    dlg->accept();
    // Two free pars, four cells and two cells from the matrices, and the five new fixtures make
    // 13.
    ASSERT_EQ(t.show.fixtArray.size(), 2 + 4 + 2 + 5);
    QList<QPoint> corners;
    for (const CFixture* f : t.show.fixtArray)
        if (f->universe == 1)
            corners << ItemCorner(f) - origin;
    // The block is two columns wide with steps of 20 and 19. The fifth fixture, index 4, falls in
    // column 4 % 2 = 0 and row 4 / 2 = 2, so its corner is (0, 2 * 19) = (0, 38).
    EXPECT_EQ(corners, QList<QPoint>({{0, 0}, {20, 0}, {0, 19}, {20, 19}, {0, 38}}));
    for (const CFixture* f : t.show.fixtArray)
        if (f->universe == 1)
            EXPECT_EQ(static_cast<CFixtureItem*>(f->item)->m_pFixture, f);

    CFixtureProfile* bar = AddRgbBeamProfile(t.show, 16, "Bar16");
    CPatchTab& again = Open();
    CDrawFixture* record = NewRecord(again, bar, 2, 0);
    // Asked for before OK, while the id is still free; the new matrix is then looked up by it.
    const int freeId = t.show.GetFreeMatrixId();
    dlg->accept();
    CMatrix* single = t.show.GetMatrixFromID(freeId);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->width, 1);
    EXPECT_EQ(single->height, 1);
    ASSERT_EQ(single->fixtures.size(), 1);
    EXPECT_EQ(single->fixtures.first()->id, record->nId);
    EXPECT_EQ(single->fixtures.first()->matrixId, freeId);
    // The single cell starts at the matrix's corner and has the size the show works out from the
    // profile.
    EXPECT_EQ(*single->cells.first(), QRect(QPoint(0, 0), CShow::GetMatrixCell(bar)));
    auto* item = static_cast<CMatrixItem*>(single->item);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(view->m_MatrixItems.contains(item));
    EXPECT_EQ(item->m_pMatrix, single);
}

TEST_F(OrbenaPatchApplicationTest, AMovedFixtureCarriesTheProgramsActivChannels)
{
    CScene* program = t.show.AddProgram(0, QStringLiteral("P"));
    // Universe 0, channel 0 is the first channel of pars[0], which is moved to address 300 below.
    program->activChannels[0][0] = 1;
    CPatchTab& tab = Open();
    CDrawFixture* record = RecordOf(tab, pars.first());
    ASSERT_NE(record, nullptr);
    record->nStartAddress = 300;
    record->nId = 77;
    record->strName = QStringLiteral("Moved");
    dlg->accept();
    EXPECT_EQ(pars.first()->address, 300);
    EXPECT_EQ(pars.first()->id, 77);
    EXPECT_EQ(pars.first()->name, "Moved");
    // The mark has to move, not be copied: the old channel is cleared and the new one set.
    // Otherwise the program would go on acting on a channel the fixture has left.
    EXPECT_EQ(program->activChannels[0][0], 0);
    EXPECT_EQ(program->activChannels[0][300], 1);
    EXPECT_EQ(t.show.GetFixtureFromAddr(0, 300), pars.first());
}

TEST_F(OrbenaPatchApplicationTest, RemovingTwoWholeMatricesFreesBothOnce)
{
    CPatchTab& tab = Open();
    for (CMatrix* m : {matrixA, matrixB}) {
        // Each matrix is named twice, once through all its cells and once by itself, and still has
        // to be removed a single time.
        tab.lstRemovedFixtures << m->fixtures;
        tab.lstRemovedMatrices << m;
    }
    dlg->accept();
    EXPECT_TRUE(t.show.matrices.isEmpty());
    EXPECT_TRUE(t.show.emptyMatrices.isEmpty());
    EXPECT_TRUE(view->m_MatrixItems.isEmpty());
    // With the 4 + 2 cells gone, only the two free pars remain, in their old order.
    EXPECT_EQ(t.show.fixtArray, pars);
}

TEST_F(OrbenaPatchApplicationTest, RemovingOneCellKeepsTheOthersInOrder)
{
    const QList<CFixture*> cells = matrixA->fixtures;
    // Copied by value before OK, because the removal shifts the matrix's own list of cells.
    const QList<QRect> rects{*matrixA->cells[0], *matrixA->cells[2], *matrixA->cells[3]};
    CPatchTab& tab = Open();
    tab.lstRemovedFixtures << cells[1];
    dlg->accept();
    // Fixtures and cells are parallel lists, so index 1 must leave both. What stood at 2 and 3
    // moves to 1 and 2, and each fixture keeps its own rectangle.
    EXPECT_EQ(matrixA->fixtures, QList<CFixture*>({cells[0], cells[2], cells[3]}));
    ASSERT_EQ(matrixA->cells.size(), 3);
    EXPECT_EQ(QList<QRect>({*matrixA->cells[0], *matrixA->cells[1], *matrixA->cells[2]}), rects);
    EXPECT_EQ(t.show.matrices.size(), 2);
}

TEST_F(OrbenaPatchApplicationTest, InversionKeepsTheShowsListAndFlag)
{
    CPatchTab& tab = Open();
    RecordOf(tab, pars[0])->bInvertPan = true;
    dlg->accept();
    // The list and hasInvPanTilt go together: the flag is set while a fixture is listed and
    // cleared once the list is empty.
    EXPECT_EQ(t.show.invPanTiltFixtures, QList<CFixture*>({pars[0]}));
    EXPECT_TRUE(t.show.hasInvPanTilt);
    EXPECT_TRUE(pars[0]->invertPan);

    // A second flag on the same fixture lists it once; clearing both on the last clears.
    CPatchTab& second = Open();
    // Pan is already inverted from the first round, so this makes both flags true on one fixture.
    RecordOf(second, pars[0])->bInvertTilt = true;
    dlg->accept();
    EXPECT_EQ(t.show.invPanTiltFixtures.size(), 1);
    CPatchTab& third = Open();
    RecordOf(third, pars[0])->bInvertPan = false;
    RecordOf(third, pars[0])->bInvertTilt = false;
    dlg->accept();
    EXPECT_TRUE(t.show.invPanTiltFixtures.isEmpty());
    EXPECT_FALSE(t.show.hasInvPanTilt);
}

TEST_F(OrbenaPatchApplicationTest, AChangedMatrixIsRebuiltFromTheDialog)
{
    CPatchTab& tab = Open();
    CDrawMatrix* record = nullptr;
    // The dialog's matrix record is found by the show matrix it stands for, not by its place in
    // the list.
    for (CDrawMatrix* m : tab.lstMatrices)
        if (m->pMatrix == matrixB)
            record = m;
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->lstFixtures.size(), 2);
    // One more column: a third cell from a new record.
    // A matrix's records only point at cells; the test owns the one it adds.
    const std::unique_ptr<CDrawFixture> owned(new CDrawFixture(par, 300, 0, matrixB->id));
    CDrawFixture* cell = owned.get();
    cell->nId = 55;
    record->lstFixtures.append(cell);
    // Fixtures, cells and width are changed together: three fixtures, three 20 x 20 cells side by
    // side at x 0, 20 and 40, and a width of 3.
    record->lstCells = {QRect(0, 0, 20, 20), QRect(20, 0, 20, 20), QRect(40, 0, 20, 20)};
    record->nWidth = 3;
    record->bModified = true;
    const QList<CFixture*> kept = matrixB->fixtures;
    dlg->accept();
    EXPECT_EQ(matrixB->width, 3);
    ASSERT_EQ(matrixB->fixtures.size(), 3);
    // The same pointers are expected, so the rebuild must reuse the two fixtures already there and
    // create only the third.
    EXPECT_EQ(matrixB->fixtures.mid(0, 2), kept);
    CFixture* added = matrixB->fixtures.last();
    EXPECT_EQ(added->id, 55);
    EXPECT_EQ(added->matrixId, matrixB->id);
    // The added cell shares the item of the whole matrix, as the cells before it do.
    EXPECT_EQ(added->item, matrixB->item);
    EXPECT_EQ(*matrixB->cells.last(), QRect(40, 0, 20, 20));
}

TEST_F(OrbenaPatchApplicationTest, CancelLeavesTheShowAsItWas)
{
    CPatchTab& tab = Open();
    NewRecord(tab, plain, 1, 0);
    // Only the record gets address 400. The fixture in the show must still have its 10 after
    // Cancel.
    RecordOf(tab, pars[1])->nStartAddress = 400;
    // A profile changed in the dialog lands in the show's list through the published query.
    auto* edited = new CFixtureProfile();
    edited->path = query.GetFreeProfilePath();
    ASSERT_TRUE(pShowPatchQuery->AddProfile(edited));
    EXPECT_EQ(t.show.updatedProfiles, QList<CFixtureProfile*>({edited}));
    const QList<CFixture*> before = t.show.fixtArray;
    dlg->reject();
    EXPECT_EQ(t.show.fixtArray, before);
    EXPECT_EQ(pars[1]->address, 10);
    // Cancel empties the list of updated profiles, but the profile itself stays in the show's
    // list.
    EXPECT_TRUE(t.show.updatedProfiles.isEmpty());
    EXPECT_TRUE(t.show.profiles.contains(edited));
    EXPECT_EQ(wnd->m_pPatchDlg, nullptr);
    EXPECT_TRUE(wnd->m_pAddAct->isEnabled());
    // A cancelled dialog asks for no refresh at all, so not one host call may have been made.
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(OrbenaPatchApplicationTest, TheDialogIsWholeInEveryLanguage)
{
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        wnd->UpdateLanguage();
        Open();
        // Lets the pending layout work finish first, since cut text is judged by the sizes the
        // widgets really have.
        QCoreApplication::processEvents();
        EXPECT_TRUE(CutTexts(dlg).isEmpty()) << "language " << language << ": " << CutTexts(dlg).join(", ").toStdString();
        EXPECT_TRUE(MissingGlyphs(dlg).isEmpty()) << "language " << language;
        dlg->reject();
    }
    COBTranslate::SetLanguage(0);
    Open();
    // The window's retranslation reaches the open dialog.
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    COBTranslate::SetLanguage(1);
    wnd->UpdateLanguage();
    // The dialog was opened in language 0, so this prefix can only appear if UpdateLanguage()
    // reached it.
    EXPECT_TRUE(dlg->Tabs()->tabText(0).startsWith("fr ")) << dlg->Tabs()->tabText(0).toStdString();
    // Retranslated while open, the dialog still shows every text whole once laid out again.
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        wnd->UpdateLanguage();
        QCoreApplication::processEvents();
        EXPECT_TRUE(CutTexts(dlg).isEmpty()) << "open " << language << ": " << CutTexts(dlg).join(", ").toStdString();
    }
    COBTranslate::SetLanguage(0);
    dlg->reject();
}

TEST_F(OrbenaPatchApplicationTest, LookAtThePlanAfterOk)
{
    CPatchTab& tab = Open();
    for (int i = 0; i < 5; ++i)
        NewRecord(tab, plain, 1, i);
    NewRecord(tab, AddRgbBeamProfile(t.show, 16, "Bar16"), 2, 0);
    // Grabbed after the records are in the tab, so that a difference can come only from OK and not
    // from filling the dialog.
    const QImage before = view->grab().toImage();
    dlg->accept();
    // The new fixtures are drawn on the plan.
    EXPECT_NE(before, ExpectWholeLook(view, QStringLiteral("orbena-patch-plan")));
}

// The working folder for a test's span: the program's folder, which the entry makes the
// working one (where the library is read from and imported into).
class CProgramFolder
{
public:
    explicit CProgramFolder(const QString& folder) : m_old(QDir::currentPath()) { ok = QDir::setCurrent(folder); }
    // The working folder belongs to the whole process. Going back in the destructor also covers a
    // test that leaves early through a failed ASSERT.
    ~CProgramFolder() { QDir::setCurrent(m_old); }
    bool ok;

private:
    QString m_old;
};

// A fresh build: Orbena's folder holds the generic library, and a generic RGB par patches
// from it as it stands.
TEST_F(OrbenaPatchApplicationTest, AFreshBuildPatchesAGenericParFromTheShippedLibrary)
{
    // The program's folder is looked for beside the folder of the test binary.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../orbena");
    ASSERT_TRUE(QFileInfo::exists(program + "/Profiles/Generic/RGB Par.vp1")) << program.toStdString();
    CProgramFolder folder(program);
    ASSERT_TRUE(folder.ok);
    QStringList boxes;
    // A message box is noted and closed at once, so it cannot block the test. The list is expected
    // to be empty at the end.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        boxes << info.text;
        box->reject();
    });
    CPatchTab& tab = Open();
    const int generic = tab.ManufacturerCombo()->findText("Generic");
    // findText() gives -1 for a missing name. Index 0 fails as well, so the manufacturer has to
    // come after the first entry.
    ASSERT_GT(generic, 0);
    tab.ManufacturerCombo()->setCurrentIndex(generic);
    const QList<QListWidgetItem*> pars = tab.ProfilesList()->findItems("RGB Par", Qt::MatchExactly);
    ASSERT_EQ(pars.size(), 1);
    tab.ProfilesList()->setCurrentItem(pars.first());
    ASSERT_TRUE(tab.PatchButton()->isEnabled());
    tab.NbFixtSpin()->setValue(1);
    QTest::mouseClick(tab.PatchButton(), Qt::LeftButton);
    // Copied after the Patch click and before OK: the click makes only records in the dialog, and
    // accept() turns them into show fixtures.
    const QList<CFixture*> before = t.show.fixtArray;
    dlg->accept();
    SetOBBoxHook(nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    ASSERT_EQ(t.show.fixtArray.size(), before.size() + 1);
    const CFixture* added = nullptr;
    // The new fixture is the one whose pointer was not in the earlier copy of the list.
    for (const CFixture* f : t.show.fixtArray)
        if (!before.contains(const_cast<CFixture*>(f)))
            added = f;
    ASSERT_NE(added, nullptr);
    ASSERT_NE(added->profile, nullptr);
    EXPECT_EQ(added->profile->path, "Generic/RGB Par.vp1");
    EXPECT_EQ(added->profile->GetNbChannels(), 3);
}

// A first start with no library at all: an imported profile lands in a "Profiles" folder
// made in the program's folder, and the list shows it.
TEST_F(OrbenaPatchApplicationTest, AnImportIntoAnEmptyLibraryMakesItsFolder)
{
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(program.isValid() && elsewhere.isValid());
    // The source lies outside the program's folder, so finding the file there later proves it was
    // copied.
    const QString source = elsewhere.path() + "/RGB Par.vp1";
    ASSERT_TRUE(par->SaveAs(source));
    // Declared after the temporary folders, so it is destroyed before them and the process has
    // left the folder by the time it is deleted.
    CProgramFolder folder(program.path());
    ASSERT_TRUE(folder.ok);
    QStringList boxes;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        boxes << info.text;
        box->reject();
    });
    // Answers the file choice with the source path, so no real file dialog opens.
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString&, const QString&, const QString&) {
        return source;
    });
    CPatchTab& tab = Open();
    tab.OnImportProfile();
    SetOBFileDialogHook(nullptr);
    SetOBBoxHook(nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    // The temporary folder started empty, so the import had to make "Profiles" as well as the file
    // in it.
    EXPECT_TRUE(QFileInfo::exists(program.path() + "/Profiles/RGB Par.vp1"));
    ASSERT_NE(tab.ProfilesList()->currentItem(), nullptr);
    EXPECT_EQ(tab.ProfilesList()->currentItem()->text(), "RGB Par");
    dlg->reject();
}

} // namespace
} // namespace orbena
