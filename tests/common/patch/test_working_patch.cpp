// The patch tab's working patch: placing fixtures, capacity, ids and names, the selection
// and its moves, the show's patch loaded as records, and matrices through a fake dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "patch/PatchTab.h"
#include "support/ShowKit.h"
#include "support/ShowPatchKit.h"
#include "support/windows/FakeMatrixEditor.h"
#include "widgets/OBBoxHook.h"

namespace {

// Boxes are recorded by the hook as title, a bar, then text, so the expected string has to be
// written in the same joined form.
const QString kNoSpace = QStringLiteral("Error|Not enough space to insert all fixtures");

// Gives each test a freshly built tab on its own show and captures message boxes in place of a
// user. The test calls Make first, since show, published and tab stay null until then; UseProfile,
// Choose and Place all go through them.
class WorkingPatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Language 0 fixes the texts that the tests compare word for word. An assertion failing
        // here makes GoogleTest skip the test body.
        ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
        COBTranslate::SetLanguage(0);
        // The hook sees a box, records it in boxes, then either runs answer or rejects the box.
        // Without one of these a modal box would wait for a user and the test would hang.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (answer)
                answer(box);
            else
                box->reject();
        });
    }
    void TearDown() override
    {
        // The tab goes first because it was built on the published show and was given a factory
        // from editors. Left to the destructor, editors would be destroyed before the tab, as it
        // is declared after it.
        tab.reset();
        published.reset();
        // The hook captured this, and GoogleTest builds a new fixture object for each test, so it
        // has to be removed before the object dies.
        SetOBBoxHook(nullptr);
    }

    // Builds the objects in order of dependence: the show, its publication, then the tab. The fake
    // editor factory goes in last, so matrix dialogs are recorded in editors instead of being
    // shown.
    void Make(int universes)
    {
        show = std::make_unique<CTestShow>(universes);
        published = std::make_unique<CPublishedPatchShow>(show->show);
        tab = std::make_unique<CPatchTab>();
        tab->SetMatrixEditorFactory(editors.Factory());
    }

    // A library profile of the show, patched from the edited-profile source as "base".
    CFixtureProfile* UseProfile(int channels)
    {
        CFixtureProfile* profile = AddTestProfile(show->show, channels, "base.vp1");
        tab->SetPatchProfile(profile);
        tab->NameEdit()->setText("base");
        // Refreshes the controls for the new profile. Records placed later with Place don't
        // trigger this, so the lists can lag behind the working patch until something refills
        // them.
        tab->UpdateCtrls(true);
        return profile;
    }

    // Takes the channel as the combo shows it, counted from 1, while records store addresses
    // counted from 0: channel 509 is address 508. The universe is set first because changing it
    // refills the channel list that is searched next.
    void Choose(int universe, int firstChannel)
    {
        tab->UniverseCombo()->setCurrentIndex(universe);
        // Looks the channel up by text, since occupied or too late channels are missing from the
        // list and the index need not be the channel less one. A failed assertion leaves just this
        // helper; the test goes on.
        const int index = tab->FirstChannelCombo()->findText(QString::number(firstChannel));
        ASSERT_GE(index, 0) << firstChannel;
        tab->FirstChannelCombo()->setCurrentIndex(index);
    }

    // A record put straight into the working patch.
    CDrawFixture* Place(CFixtureProfile* profile, int universe, int address, int id = -1, int matrixId = -1)
    {
        // Bypasses the capacity and overlap checks as well as the naming, so a test can set up any
        // layout. An id of -1 stands for no id yet, a matrix id of -1 for a loose record.
        auto* record = new CDrawFixture(profile, address, universe, matrixId);
        record->nId = id;
        tab->lstUniverses[universe].append(record);
        return record;
    }

    // Start addresses in list order, not sorted, so comparisons with this result also check where
    // records were inserted.
    QList<int> Starts(int universe) const
    {
        QList<int> starts;
        for (const CDrawFixture* record : tab->lstUniverses.at(universe))
            starts << record->nStartAddress;
        return starts;
    }

    std::unique_ptr<CTestShow> show;
    std::unique_ptr<CPublishedPatchShow> published;
    std::unique_ptr<CPatchTab> tab;
    CFakeMatrixEditors editors;
    QStringList boxes;
    std::function<void(QDialog*)> answer;   // how boxes are answered; rejected when unset
};

// Types `text` into an input box and confirms it.
void TypeAndAccept(QDialog* box, const QString& text)
{
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Typed characters replace the selected text; without the selection they would be added to the
    // name the box offers.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

TEST_F(WorkingPatchTest, PatchFillsAnEmptyUniverse)
{
    Make(1);
    UseProfile(4);
    QComboBox* first = tab->FirstChannelCombo();
    // A 4-channel fixture can start no later than channel 509, where it covers 509 to 512; hence
    // 509 entries.
    ASSERT_EQ(first->count(), 509);
    EXPECT_EQ(first->itemText(0), "1");
    EXPECT_EQ(first->itemText(508), "509");
    EXPECT_EQ(tab->OffsetSpin()->value(), 4);
    EXPECT_EQ(tab->NbFixtSpin()->minimum(), 1);
    // 512 channels divided by 4 gives 128 fixtures.
    EXPECT_EQ(tab->NbFixtSpin()->maximum(), 128);
    EXPECT_TRUE(tab->PatchButton()->isEnabled());

    tab->NbFixtSpin()->setValue(128);
    // Clicks the real button, so the test covers its connection to the patching code as well;
    // other tests call OnPatch directly.
    QTest::mouseClick(tab->PatchButton(), Qt::LeftButton);
    ASSERT_EQ(tab->lstUniverses[0].size(), 128);
    for (int i = 0; i < 128; ++i) {
        const CDrawFixture* record = tab->lstUniverses[0].at(i);
        // Addresses count from 0 and ids from 1: the last record, i = 127, starts at 508 and has
        // id 128.
        ASSERT_EQ(record->nStartAddress, 4 * i);
        ASSERT_EQ(record->nId, i + 1);
        ASSERT_EQ(record->strName, QStringLiteral("base.%1").arg(i + 1));
        ASSERT_TRUE(record->bNew);
    }
    EXPECT_TRUE(boxes.isEmpty());
    // The universe is full: nothing left to offer.
    EXPECT_EQ(first->count(), 0);
    EXPECT_FALSE(tab->PatchButton()->isEnabled());
}

TEST_F(WorkingPatchTest, PatchRunsOnIntoTheNextUniverse)
{
    Make(2);
    UseProfile(3);
    // Channel 509 is address 508. The first fixture covers 508 to 510; a second at 511 would need
    // 511 to 513, so it moves to address 0 of universe 1 and the third follows at 3.
    Choose(0, 509);
    tab->NbFixtSpin()->setValue(3);
    tab->OnPatch();
    EXPECT_EQ(Starts(0), QList<int>({508}));
    EXPECT_EQ(tab->lstUniverses[0].first()->nEndAddress, 510);
    EXPECT_EQ(Starts(1), QList<int>({0, 3}));
    EXPECT_TRUE(boxes.isEmpty());

    // Channels ending exactly on 511 still fit.
    Choose(1, 510);
    tab->NbFixtSpin()->setValue(1);
    tab->OnPatch();
    EXPECT_EQ(Starts(1), QList<int>({0, 3, 509}));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(WorkingPatchTest, PatchStopsWhereSpaceEnds)
{
    Make(2);
    UseProfile(1);
    Choose(1, 512);
    // One channel is left in the last universe, and the limit on the count reflects that.
    EXPECT_EQ(tab->NbFixtSpin()->maximum(), 1);

    // More than fits: what fits is placed, then one warning.
    Choose(1, 510);
    tab->NbFixtSpin()->setMaximum(5);
    // The maximum had to be raised first, because a QSpinBox clamps setValue to its range. From
    // address 509 there is room for three 1-channel fixtures, so a count of 5 runs out of space.
    tab->NbFixtSpin()->setValue(5);
    tab->OnPatch();
    EXPECT_EQ(Starts(1), QList<int>({509, 510, 511}));
    EXPECT_EQ(boxes, QStringList({kNoSpace}));

    // The gap an offset leaves must be free too: a busy gap gives the warning, nothing placed.
    boxes.clear();
    Place(tab->lstUniverses[1].first()->pProfile, 0, 20);
    Choose(0, 20);
    // Channel 20 is address 19, which is free, but an offset of 2 also claims address 20, where
    // the record sits. With an offset of 1 the fixture would have fitted.
    tab->OffsetSpin()->setValue(2);
    // Sets the range by hand so that a count of 1 reaches OnPatch, whatever maximum the controls
    // worked out.
    tab->NbFixtSpin()->setMaximum(1);
    tab->NbFixtSpin()->setValue(1);
    tab->OnPatch();
    EXPECT_EQ(boxes, QStringList({kNoSpace}));
    EXPECT_EQ(Starts(0), QList<int>({20}));
}

// Checks both results of GetNbFixtMax: the count returned and the limit, an address counted across
// universes, written through the last argument. Fixtures don't straddle universes, so each
// universe is divided by the step on its own and the remainders are lost.
TEST_F(WorkingPatchTest, CapacityUpToTheNextRecord)
{
    Make(3);
    // GetNbFixtMax gets its step as an argument, so the profile's 2 channels matter only to the
    // records placed below.
    CFixtureProfile* profile = AddTestProfile(show->show, 2);
    int limit = -1;
    // Empty: the end of the last universe, counted universe by universe.
    EXPECT_EQ(tab->GetNbFixtMax(508, 0, 3, limit), 1 + 170 + 170);
    // The limit counts on through the universes: the end of the third one is 3 * 512 = 1536.
    EXPECT_EQ(limit, 3 * 512);
    // Step 0: nothing, and the limit is left alone.
    limit = -1;
    // A step of 0, as from a profile without channels, would otherwise be a division by zero.
    EXPECT_EQ(tab->GetNbFixtMax(0, 0, 0, limit), 0);
    EXPECT_EQ(limit, -1);

    // Universe 1 gets its records in the order 100, 40, so the nearest one must be found by
    // address and not taken from the head of the list.
    Place(profile, 1, 100);
    Place(profile, 1, 40);
    Place(profile, 0, 10);
    struct Case {
        int start, universe, step;
        int count, limit;
    };
    // Worked through: from 0 to the record at 10 a step of 3 fits 3 times. From 12 a step of 4
    // gives 500 / 4 = 125, then 40 / 4 = 10 in universe 1, with the limit at 552. From 101 a step
    // of 10 gives 411 / 10 = 41, then 512 / 10 = 51; the record at 100 starts earlier and does not
    // count.
    const Case cases[] = {
        {10, 0, 3, 0, 10},                      // a record right at the start
        {0, 0, 3, 3, 10},                       // the limit in the same universe
        {12, 0, 4, 125 + 10, 512 + 40},         // in a later universe: its first record
        {101, 1, 10, 41 + 51, 3 * 512},         // the end of the last universe
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.start << " " << t.universe << " " << t.step);
        // The limit keeps the value of the previous case on entry, so each case also shows that it
        // is written afresh.
        EXPECT_EQ(tab->GetNbFixtMax(t.start, t.universe, t.step, limit), t.count);
        EXPECT_EQ(limit, t.limit);
    }
}

TEST_F(WorkingPatchTest, IdsFillHolesAndMatricesTakeABlock)
{
    Make(1);
    CFixtureProfile* profile = AddTestProfile(show->show, 1);
    for (int id : {1, 2, 4})
        Place(profile, 0, id * 10, id);
    auto* record = new CDrawFixture(profile, 100, 0, -1);
    // The record is not in the working patch yet. Its number comes from the ids found there: 1, 2
    // and 4 are taken, so 3 is the lowest free one.
    tab->SetFixtName(record, "Spot");
    EXPECT_EQ(record->nId, 3);
    EXPECT_EQ(record->strName, "Spot.3");
    // Has to come before the next naming: ids are looked up in the universe lists, and 3 would
    // otherwise still look free.
    tab->lstUniverses[0].append(record);
    CDrawFixture* next = Place(profile, 0, 110);
    // Holes are used up now, 1 to 4 being taken, so the id follows on as 5.
    tab->SetFixtName(next, "Spot");
    EXPECT_EQ(next->nId, 5);
    // A kept id stays on renaming.
    tab->SetFixtName(next, "Wash");
    EXPECT_EQ(next->strName, "Wash.5");

    // Ids 1..5 and 8 taken outside: a 3 x 3 matrix needs the block 9..17; a 2 x 1 one
    // fits at 6 because the record with id 6 is its own.
    Place(profile, 0, 200, 8);
    CDrawMatrix matrix(profile, 3, 3);
    // Gives the matrix the same id as the record placed next, which makes that record its own; its
    // id 6 does not block the search.
    matrix.nId = 1;
    Place(profile, 0, 300, 6, 1);
    EXPECT_EQ(tab->GetFirstFixtID(&matrix), 9);
    // Needs two ids in a row. With 6 its own and 7 free, the block 6..7 ends just before the taken
    // 8.
    CDrawMatrix small(profile, 2, 1);
    small.nId = 1;
    EXPECT_EQ(tab->GetFirstFixtID(&small), 6);
}

// Runs one chain of selections, each step starting from the result of the one before, so the steps
// can't be reordered or dropped singly.
TEST_F(WorkingPatchTest, SelectionRules)
{
    Make(1);
    CFixtureProfile* profile = AddTestProfile(show->show, 2);
    CDrawFixture* a = Place(profile, 0, 0, 1);
    CDrawFixture* b = Place(profile, 0, 10, 2);
    // Both records carry matrix id 5 although no such matrix is in lstMatrices: selecting the
    // whole matrix goes by the id on the records.
    CDrawFixture* m1 = Place(profile, 0, 20, 3, 5);
    CDrawFixture* m2 = Place(profile, 0, 30, 4, 5);
    using L = QList<CDrawFixture*>;
    struct Step {
        CDrawFixture* record;
        bool toggle, wholeMatrix, clearIfNew;
        L after;
    };
    const Step steps[] = {
        {a, false, false, true, L{a}},
        {b, false, false, true, L{b}},              // a new one replaces the selection
        {a, true, false, true, L{b, a}},            // toggle adds...
        {b, true, false, true, L{a}},               // ...and removes
        {a, false, false, true, L{a}},              // selecting a selected one keeps the rest
        {b, false, false, false, L{a, b}},
        {m2, false, true, true, L{m1, m2}},         // the whole matrix, in list order
        {a, true, true, true, L{m1, m2, a}},
        {nullptr, false, false, true, L{}},
    };
    for (const Step& s : steps) {
        tab->Select(s.record, s.toggle, s.wholeMatrix, s.clearIfNew);
        ASSERT_EQ(tab->lstSelection, s.after);
        // The saved addresses and universes run parallel to lstSelection, one entry per selected
        // record; moving and restoring depend on them staying the same length.
        ASSERT_EQ(tab->lstSavedAddresses.size(), s.after.size());
        ASSERT_EQ(tab->lstSavedUniverses.size(), s.after.size());
    }
    tab->Select(b, false, false, true);
    EXPECT_EQ(tab->lstSavedAddresses, QList<int>({10}));
}

TEST_F(WorkingPatchTest, MovesAreClampedAndUndone)
{
    Make(2);
    CFixtureProfile* profile = AddTestProfile(show->show, 3);
    CDrawFixture* low = Place(profile, 0, 2);
    CDrawFixture* mid = Place(profile, 0, 20);
    CDrawFixture* other = Place(profile, 0, 40);
    tab->Select(low, false, false, true);
    tab->Select(mid, true, false, true);
    // The record at 2 can go down by 2 at most. The whole selection is held to that, so 20 becomes
    // 18 and the spacing of 18 survives.
    tab->MoveSelectedFixtures(0, -5);
    EXPECT_EQ(low->nStartAddress, 0);
    EXPECT_EQ(mid->nStartAddress, 18);

    // Onto another record: flagged, then put back.
    tab->MoveSelectedFixtures(0, 19);
    // Moves count from the saved places, not from the current ones: 20 + 19 = 39, though the
    // record stood at 18. Its channels 39 to 41 run into the record at 40, while the other one
    // lands free at 21 to 23.
    EXPECT_EQ(mid->nStartAddress, 39);
    EXPECT_TRUE(mid->bOverlap);
    EXPECT_FALSE(low->bOverlap);
    tab->RestoreSelectedAdresses(0);
    EXPECT_EQ(low->nStartAddress, 2);
    EXPECT_EQ(mid->nStartAddress, 20);
    EXPECT_FALSE(mid->bOverlap);
    EXPECT_EQ(tab->lstSelection.size(), 2);

    // Into universe 1 and back: records of another saved universe leave the selection.
    tab->MoveSelectedFixtures(1, 0);
    // A move to another universe also takes the records into that universe's list, here with a
    // shift of 0.
    EXPECT_EQ(tab->lstUniverses[1], QList<CDrawFixture*>({low, mid}));
    tab->RestoreSelectedAdresses(1);
    EXPECT_TRUE(tab->lstUniverses[1].isEmpty());
    EXPECT_TRUE(tab->lstSelection.isEmpty());

    // The end of the universe: a record ending at 509 moves by 2 at most; accepted moves
    // become the saved places.
    CDrawFixture* end = Place(profile, 0, 507);
    tab->Select(end, false, false, true);
    tab->MoveSelectedFixtures(0, 10);
    EXPECT_EQ(end->nStartAddress, 509);
    EXPECT_EQ(end->nEndAddress, 511);
    // Commits the move: from here a restore would go back to 509 and not to 507.
    tab->UpdateSelectedAdresses();
    EXPECT_EQ(tab->lstSavedAddresses, QList<int>({509}));
    EXPECT_EQ(other->nStartAddress, 40);
}

TEST_F(WorkingPatchTest, ShowPatchLoadsAsExistingRecords)
{
    Make(2);
    CFixtureProfile* profile = AddTestProfile(show->show, 2, "Par.vp1");
    // Universe 1, address 30, so the loose fixture can't be confused with the matrix cells that go
    // into universe 0.
    CFixture* loose = AddTestFixture(show->show, profile, 1, 30);
    loose->invertPan = true;
    CMatrix matrix(profile, 7, 2, 1);
    auto* cell0 = new CFixture(0, 0, 11, 7, "Par.11", profile, false, false, 0);
    auto* cell1 = new CFixture(2, 0, 12, 7, "Par.12", profile, false, true, 0);
    matrix.AddFixture(cell0, QRect(0, 0, 20, 20));
    // Starts at 2, right behind the first cell's two channels.
    matrix.AddFixture(cell1, QRect(20, 0, 20, 20));
    tab->InsertFixture(loose);
    tab->InsertMatrix(&matrix);

    ASSERT_EQ(tab->lstUniverses[1].size(), 1);
    const CDrawFixture* record = tab->lstUniverses[1].first();
    EXPECT_FALSE(record->bNew);
    // The record keeps a pointer to the show fixture it came from, which together with bNew tells
    // it from a record made in the tab.
    EXPECT_EQ(record->pFixture, loose);
    EXPECT_EQ(record->nStartAddress, 30);
    EXPECT_EQ(record->nMatrixId, -1);
    EXPECT_TRUE(record->bInvertPan);
    ASSERT_EQ(tab->lstMatrices.size(), 1);
    const CDrawMatrix* drawn = tab->lstMatrices.first();
    EXPECT_FALSE(drawn->bNew);
    EXPECT_EQ(drawn->pMatrix, &matrix);
    EXPECT_EQ(drawn->nId, 7);
    // Both lists hold the same record pointers in the same order: the matrix refers to the records
    // of the universe and has no copies.
    EXPECT_EQ(drawn->lstFixtures, tab->lstUniverses[0]);
    EXPECT_EQ(drawn->lstCells, QList<QRect>({QRect(0, 0, 20, 20), QRect(20, 0, 20, 20)}));
    EXPECT_EQ(tab->lstUniverses[0].at(1)->nMatrixId, 7);
    EXPECT_EQ(tab->lstUniverses[0].at(1)->strName, "Par.12");
    // The cells were created by the test, which also frees them.
    delete cell0;
    delete cell1;
}

TEST_F(WorkingPatchTest, NewMatrixNumbersInDmxOrder)
{
    Make(1);
    CFixtureProfile* profile = UseProfile(3);
    // Leaves 500 free channels before it and takes id 2, which shapes both the size of the grid
    // and the ids of the matrix.
    Place(profile, 0, 500, 2);
    bool direct = false;
    tab->SetDirectOutput(&direct);
    Choose(0, 1);
    // Wired by columns: cell order and DMX order differ.
    editors.edit = [](CMatrixWnd& m) { m.SetItemsOrder(MATRIX_V1, -1, {}); };
    // The fake editor stands in for the dialog: it logs the parameters, applies the edit above and
    // is accepted.
    tab->OnMatrix();
    ASSERT_EQ(editors.opened.size(), 1);
    const SMatrixEditorParams& opened = editors.opened.first();
    // 166 fixtures fit before the record at 500: the grid's side stops at 10.
    EXPECT_EQ(opened.count, 166);
    EXPECT_EQ(opened.limit, 500);
    EXPECT_EQ(opened.width, 10);
    EXPECT_EQ(opened.height, 10);
    EXPECT_TRUE(opened.isNew);
    EXPECT_EQ(opened.directOutput, &direct);
    EXPECT_EQ(opened.directLayer, show->show.sceneLevels.Data());

    ASSERT_EQ(tab->lstMatrices.size(), 1);
    const CDrawMatrix* matrix = tab->lstMatrices.first();
    EXPECT_EQ(matrix->nId, 1);
    EXPECT_TRUE(matrix->bNew);
    ASSERT_EQ(matrix->lstFixtures.size(), 100);
    // The 100 matrix records and the one placed before.
    ASSERT_EQ(tab->lstUniverses[0].size(), 101);
    // Id 2 is taken outside: the block starts at 3, in DMX order.
    for (const CDrawFixture* record : matrix->lstFixtures) {
        // Start 0 gives id 3, start 3 gives id 4, and the last one at 297 gives id 102, whatever
        // cell each record sits in.
        ASSERT_EQ(record->nId, 3 + record->nStartAddress / 3);
        ASSERT_EQ(record->strName, QStringLiteral("base.%1").arg(record->nId));
        ASSERT_EQ(record->nMatrixId, 1);
    }
    // Cell (0, 1) is the second fixture wired when columns come first.
    EXPECT_EQ(matrix->lstFixtures.at(10)->nStartAddress, 3);
    // Cells are listed row by row, so in a grid 10 wide index 10 is the first cell of the second
    // row, one cell height of 20 down.
    EXPECT_EQ(matrix->lstCells.at(10), QRect(0, 20, 20, 20));
}

TEST_F(WorkingPatchTest, LooseSelectionBecomesAMatrix)
{
    Make(1);
    CFixtureProfile* profile = AddTestProfile(show->show, 3, "Par.vp1");
    // Same file name and channel count as the first profile but another object, which is enough to
    // keep the selection from becoming a matrix.
    CFixtureProfile* twin = AddTestProfile(show->show, 3, "Par.vp1");
    for (int i = 0; i < 7; ++i)
        tab->Select(Place(profile, 0, 3 * i, i + 1), true, false, true);

    // Two profile objects in the selection: nothing opens.
    CDrawFixture* odd = Place(twin, 0, 100, 8);
    tab->Select(odd, true, false, true);
    tab->EditMatrix();
    EXPECT_TRUE(editors.opened.isEmpty());
    // A second toggle takes the odd record out again and leaves the seven that share a profile.
    tab->Select(odd, true, false, true);

    editors.accept = false;
    tab->EditMatrix();
    ASSERT_EQ(editors.opened.size(), 1);
    // 7 has no divisors but 1 and itself, so the grid is a single row.
    EXPECT_EQ(editors.opened.last().width, 7);
    EXPECT_EQ(editors.opened.last().height, 1);
    // Rejecting the editor leaves the working patch as it was: seven records and the odd one.
    EXPECT_EQ(tab->lstUniverses[0].size(), 8);

    // Toggles the seventh record off, leaving six, which split into 2 x 3.
    tab->Select(tab->lstUniverses[0].at(6), true, false, true);
    editors.accept = true;
    tab->EditMatrix();
    const SMatrixEditorParams& six = editors.opened.last();
    EXPECT_EQ(six.width, 2);
    EXPECT_EQ(six.height, 3);
    EXPECT_EQ(six.address, 0);
    EXPECT_FALSE(six.isNew);
    ASSERT_EQ(tab->lstMatrices.size(), 1);
    EXPECT_EQ(tab->lstMatrices.first()->lstFixtures.size(), 6);
    // The loose records made way for the matrix's; new ones leave no removal behind.
    EXPECT_EQ(tab->lstUniverses[0].size(), 8);
    EXPECT_TRUE(tab->lstRemovedFixtures.isEmpty());
    EXPECT_EQ(tab->lstUniverses[0].at(2)->nMatrixId, 1);
}

// Runs several edits on one show matrix, each building on the last. The drawn pointer is used
// throughout, so editing has to change the matrix in place and not replace it.
TEST_F(WorkingPatchTest, EditingAnExistingMatrix)
{
    Make(1);
    CFixtureProfile* profile = AddTestProfile(show->show, 3, "Par.vp1");
    CMatrix matrix(profile, 4, 2, 2);
    QList<CFixture*> fixtures;
    for (int i = 0; i < 4; ++i) {
        fixtures << new CFixture(3 * i, 0, i + 1, 4, QStringLiteral("Par.%1").arg(i + 1), profile, false, false, 0);
        // Index 3 lands in column 1, row 1, at (20, 20); the addresses run 0, 3, 6, 9 in the same
        // order.
        matrix.AddFixture(fixtures.last(), QRect((i % 2) * 20, (i / 2) * 20, 20, 20));
    }
    tab->InsertMatrix(&matrix);
    // Occupies 30 to 32, clear of the matrix at 0 to 11, and serves as the obstacle for the first
    // edit.
    CDrawFixture* blocker = Place(profile, 0, 30, 9);
    CDrawMatrix* drawn = tab->lstMatrices.first();

    // Each record comes back into the cell its rectangle names.
    tab->Select(tab->lstUniverses[0].at(3), false, false, true);
    editors.edit = [&](CMatrixWnd& m) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m.GetFixture(i), drawn->lstFixtures.at(i));
            EXPECT_EQ(m.GetAddress(i), 3 * i);
        }
        // Moved onto the blocker.
        m.SetItemData(3, 30, 0, m.GetItemRect(3), m.GetFixture(3));
    };
    tab->EditMatrix();
    EXPECT_EQ(boxes, QStringList({kNoSpace}));
    // An edit that doesn't fit is dropped as a whole: the record stays at 9 and the matrix is not
    // marked as modified.
    EXPECT_EQ(drawn->lstFixtures.at(3)->nStartAddress, 9);
    EXPECT_FALSE(drawn->bModified);

    // Shrunk to one row: the dropped fixtures go to the removal list.
    tab->Select(tab->lstUniverses[0].at(0), false, false, true);
    editors.edit = [](CMatrixWnd& m) { m.Resize(2, 1, true); };
    tab->EditMatrix();
    EXPECT_EQ(drawn->nWidth, 2);
    EXPECT_EQ(drawn->nHeight, 1);
    EXPECT_TRUE(drawn->bModified);
    EXPECT_EQ(drawn->lstFixtures.size(), 2);
    // Holds show fixtures and not records, in the order they were dropped, last cell first.
    EXPECT_EQ(tab->lstRemovedFixtures, QList<CFixture*>({fixtures[3], fixtures[2]}));
    // Two matrix records and the blocker.
    EXPECT_EQ(tab->lstUniverses[0].size(), 3);
    EXPECT_TRUE(tab->lstUniverses[0].contains(blocker));

    // Grown by a new cell, then shrunk again: the new record is simply deleted.
    tab->Select(tab->lstUniverses[0].at(0), false, false, true);
    editors.edit = [](CMatrixWnd& m) { m.Resize(3, 1, true); };
    tab->EditMatrix();
    ASSERT_EQ(drawn->lstFixtures.size(), 3);
    EXPECT_TRUE(drawn->lstFixtures.last()->bNew);
    // The new cell takes address 6, which the fixture dropped in the last edit had left free.
    EXPECT_EQ(drawn->lstFixtures.last()->nStartAddress, 6);
    tab->Select(tab->lstUniverses[0].at(0), false, false, true);
    editors.edit = [](CMatrixWnd& m) { m.Resize(2, 1, true); };
    tab->EditMatrix();
    EXPECT_EQ(drawn->lstFixtures.size(), 2);
    // The new record had no show fixture behind it, so the list still holds just the two from the
    // first shrink.
    EXPECT_EQ(tab->lstRemovedFixtures.size(), 2);
    EXPECT_EQ(tab->lstUniverses[0].size(), 3);
    qDeleteAll(fixtures);
}

// A profile whose file could not be read has no channels: no matrix dialog for it.
TEST_F(WorkingPatchTest, ProfileWithoutChannelsOpensNoMatrix)
{
    Make(1);
    CFixtureProfile* empty = UseProfile(0);
    EXPECT_FALSE(tab->MatrixButton()->isEnabled());
    // Called directly because the button is disabled; the handlers have to refuse a profile
    // without channels by themselves.
    tab->OnMatrix();
    tab->OnPatch();
    tab->Select(Place(empty, 0, 10), false, false, true);
    tab->Select(Place(empty, 0, 20), true, false, true);
    // Second way in: loose records that share a profile. The matrix loaded below is the third.
    tab->EditMatrix();
    CMatrix matrix(empty, 3, 1, 1);
    CFixture fixture(5, 0, 1, 3, "x.1", empty, false, false, 0);
    matrix.AddFixture(&fixture, QRect(0, 0, 20, 20));
    tab->InsertMatrix(&matrix);
    tab->Select(tab->lstUniverses[0].last(), false, false, true);
    tab->EditMatrix();
    EXPECT_TRUE(editors.opened.isEmpty());
    // The two placed records and the loaded cell; OnPatch added nothing.
    EXPECT_EQ(tab->lstUniverses[0].size(), 3);
}

TEST_F(WorkingPatchTest, RefillingControlsRunsOneParamsUpdate)
{
    Make(2);
    UseProfile(4);
    const int before = tab->ParamsUpdateCount();
    tab->UpdateCtrls(true);
    // Refilling changes several controls, but together they must cause a single parameter update
    // and not one for each control.
    EXPECT_EQ(tab->ParamsUpdateCount(), before + 1);
    tab->Update1stChan(false);
    EXPECT_EQ(tab->ParamsUpdateCount(), before + 1);
    // A user's change of universe refills everything once more.
    tab->UniverseCombo()->setCurrentIndex(1);
    // One more than after UpdateCtrls: the change of universe also counts as a single update.
    EXPECT_EQ(tab->ParamsUpdateCount(), before + 2);
    EXPECT_EQ(tab->nCurUniverse, 1);
}

TEST_F(WorkingPatchTest, PasteGoesBackToBackAfterTheLastRecord)
{
    Make(2);
    CFixtureProfile* ten = AddTestProfile(show->show, 10);
    CFixtureProfile* two = AddTestProfile(show->show, 2);
    CDrawFixture* big = Place(ten, 0, 0, 4);
    big->strName = "Wash.A.4";
    CDrawFixture* small = Place(two, 0, 20, 5);
    small->strName = "Par";
    // Carries a matrix id. It is selected and copied along with the others, yet no copy of it
    // appears after pasting.
    CDrawFixture* cell = Place(two, 0, 30, 6, 1);
    tab->Select(big, false, false, true);
    tab->Select(small, true, false, true);
    tab->Select(cell, true, false, true);
    tab->ActionCopy()->trigger();
    EXPECT_TRUE(tab->ActionPaste()->isEnabled());

    // Universe 1 ends at 99: copies from 100 on, new ids, the base before the last ".".
    tab->UniverseTabs()->setCurrentIndex(1);
    Place(two, 1, 98);
    tab->ActionPaste()->trigger();
    // The 10-channel copy covers 100 to 109, so the next one starts at 110.
    ASSERT_EQ(Starts(1), QList<int>({98, 100, 110}));
    const CDrawFixture* first = tab->lstUniverses[1].at(1);
    EXPECT_EQ(first->strName, QStringLiteral("Wash.A.%1").arg(first->nId));
    EXPECT_TRUE(first->bNew);
    // A name without a dot is used whole as the base.
    EXPECT_EQ(tab->lstUniverses[1].at(2)->strName, QStringLiteral("Par.%1").arg(tab->lstUniverses[1].at(2)->nId));

    // Near the end the 10-channel copy no longer fits, the 2-channel one still does.
    tab->lstUniverses[1].last()->SetAddress(503, 1);
    tab->ActionPaste()->trigger();
    // The last record now ends at 504. From 505 ten channels would run to 514, past the end at
    // 511, while two fit; the copy that was skipped takes up no room.
    EXPECT_EQ(Starts(1), QList<int>({98, 100, 503, 505}));
}

TEST_F(WorkingPatchTest, RenameKeepsEachId)
{
    Make(1);
    CFixtureProfile* profile = AddTestProfile(show->show, 2);
    QList<CDrawFixture*> records;
    for (int id : {4, 7, 9}) {
        records << Place(profile, 0, 10 * id, id);
        records.last()->strName = QStringLiteral("Par.zoom.%1").arg(id);
        tab->Select(records.last(), true, false, true);
    }
    QString offered;
    answer = [&offered](QDialog* box) {
        // Read before typing, as the offered text is replaced afterwards.
        offered = box->findChild<QLineEdit*>()->text();
        TypeAndAccept(box, "Wash");
    };
    tab->ActionRename()->trigger();
    // The base of the first name, cut at its last dot, so the inner dot stays.
    EXPECT_EQ(offered, "Par.zoom");
    for (const CDrawFixture* r : records)
        EXPECT_EQ(r->strName, QStringLiteral("Wash.%1").arg(r->nId));
    // The new base is shared, while the number in each name is the record's own id.
    EXPECT_EQ(records.at(1)->nId, 7);

    // Cancelled or emptied: nothing changes.
    for (const auto& how : std::vector<std::function<void(QDialog*)>>{
             [](QDialog* box) { box->reject(); }, [](QDialog* box) { TypeAndAccept(box, ""); }}) {
        answer = how;
        tab->Rename();
        EXPECT_EQ(records.at(0)->strName, "Wash.4");
    }
}

// Removes the two cells of a show matrix one at a time: the matrix survives the first removal and
// goes with the second.
TEST_F(WorkingPatchTest, RemoveEmptiesAndDropsMatrices)
{
    Make(1);
    CFixtureProfile* profile = AddTestProfile(show->show, 3, "Par.vp1");
    CMatrix matrix(profile, 2, 1, 2);
    QList<CFixture*> fixtures;
    for (int i = 0; i < 2; ++i) {
        fixtures << new CFixture(3 * i, 0, i + 1, 2, QStringLiteral("Par.%1").arg(i + 1), profile, false, false, 0);
        matrix.AddFixture(fixtures.last(), QRect(i * 20, 0, 20, 20));
    }
    tab->InsertMatrix(&matrix);
    CDrawMatrix* drawn = tab->lstMatrices.first();
    tab->Select(tab->lstUniverses[0].at(1), false, false, true);
    tab->Copy();
    tab->Remove();
    ASSERT_EQ(tab->lstMatrices.size(), 1);
    // The matrix drops the removed record from its own list as well, not just from the universe.
    EXPECT_EQ(drawn->lstFixtures.size(), 1);
    EXPECT_TRUE(tab->lstRemovedMatrices.isEmpty());
    EXPECT_EQ(tab->lstRemovedFixtures, QList<CFixture*>({fixtures[1]}));
    EXPECT_TRUE(tab->lstClipboard.isEmpty());
    EXPECT_FALSE(tab->ActionRemove()->isEnabled());

    // The last record takes the show matrix into the removal list.
    tab->Select(tab->lstUniverses[0].at(0), false, false, true);
    tab->Remove();
    EXPECT_TRUE(tab->lstMatrices.isEmpty());
    // Holds the show's matrix, not the drawn one, which has left lstMatrices; drawn is not used
    // after this.
    EXPECT_EQ(tab->lstRemovedMatrices, QList<CMatrix*>({&matrix}));
    EXPECT_TRUE(tab->lstUniverses[0].isEmpty());
    qDeleteAll(fixtures);
}

TEST_F(WorkingPatchTest, UpdateGivesWholeMatricesTheProfile)
{
    Make(1);
    CFixtureProfile* old = AddTestProfile(show->show, 3, "Old.vp1");
    CMatrix matrix(old, 2, 1, 2);
    CFixture cellFixture(0, 0, 1, 2, "Old.1", old, false, false, 0);
    CFixture cellFixture2(3, 0, 2, 2, "Old.2", old, false, false, 0);
    matrix.AddFixture(&cellFixture, QRect(0, 0, 20, 20));
    matrix.AddFixture(&cellFixture2, QRect(20, 0, 20, 20));
    tab->InsertMatrix(&matrix);
    CFixture loose(20, 0, 3, -1, "Old.3", old, false, false, 0);
    tab->InsertFixture(&loose);
    CDrawMatrix* drawn = tab->lstMatrices.first();
    CDrawFixture* looseRecord = tab->lstUniverses[0].last();

    // A different channel count changes nothing.
    CFixtureProfile* four = UseProfile(4);
    tab->Select(looseRecord, false, false, true);
    tab->ActionUpdate()->trigger();
    EXPECT_EQ(boxes.last(), "Update profile(s)|The number of channels doesn't match with the selected profiles");
    EXPECT_EQ(looseRecord->pProfile, old);
    EXPECT_FALSE(loose.profileUpdated);
    EXPECT_NE(four, nullptr);

    // One matrix record and the loose one: the whole matrix follows.
    CFixtureProfile* three = AddTestProfile(show->show, 3, "New.vp1");
    tab->SetPatchProfile(three);
    tab->Select(tab->lstUniverses[0].at(1), false, false, true);
    tab->Select(looseRecord, true, false, true);
    tab->ActionUpdate()->trigger();
    // Includes the first cell, which was never selected: a matrix has one profile for all its
    // records, so one selected cell is enough to bring in the rest.
    for (const CDrawFixture* r : tab->lstUniverses[0])
        EXPECT_EQ(r->pProfile, three);
    EXPECT_EQ(drawn->pProfile, three);
    EXPECT_TRUE(drawn->bModified);
    EXPECT_TRUE(loose.profileUpdated);
    // The flag reaches the show fixture of the unselected cell too.
    EXPECT_TRUE(cellFixture.profileUpdated);
}

TEST_F(WorkingPatchTest, WantUpdateAsksOnlyWhenRecordsMatch)
{
    Make(1);
    CFixtureProfile* profile = UseProfile(2);
    // With no matching record the argument decides: false stays silent, true reports that nothing
    // corresponds.
    tab->WantUpdateProfile(false);
    EXPECT_TRUE(boxes.isEmpty());
    tab->WantUpdateProfile(true);
    EXPECT_EQ(boxes, QStringList({"Update profile(s)|There is no corresponding profile in your show."}));

    // A record of the same file and size: asked, and Yes gives it the patch profile.
    CFixtureProfile* saved = AddTestProfile(show->show, 2, "base.vp1");
    CDrawFixture* same = Place(saved, 0, 0, 1);
    // Has the right size but another file, so it must keep its profile even when the answer is
    // Yes.
    CDrawFixture* other = Place(AddTestProfile(show->show, 2, "other.vp1"), 0, 10, 2);
    boxes.clear();
    answer = [](QDialog* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); };
    tab->WantUpdateProfile(true);
    EXPECT_EQ(boxes, QStringList({"Update profile(s)|Do you want to update the profiles in your show ?"}));
    // Answering No leaves the record on its saved profile.
    EXPECT_EQ(same->pProfile, saved);
    answer = [](QDialog* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); };
    tab->WantUpdateProfile(false);
    // A match leads to the question even when the argument is false, and Yes swaps in the patch
    // profile object.
    EXPECT_EQ(same->pProfile, profile);
    EXPECT_NE(other->pProfile, profile);
}
