/*
 * Checks the grid of numbered squares that gives fixtures their IDs, and the dialog around it:
 * loading, ordering, swapping by drag, playing, recording and keys. Each square pairs a fixture
 * with an ID held by the view, so IDs can move between squares while the fixtures keep their own.
 * The dialog tests take their dialog from the fixture class, which ties it to the test show's
 * scene levels and a direct-output flag; playing writes there and the tests read the result back.
 * Timer and slider handlers are called directly, so no test waits for real time. The last test
 * covers how a fixture being placed is kept inside its universe.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <memory>

#include "fixtures/DrawFixture.h"
#include "support/ShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/AssignIdsDlg.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/OBSlider.h"

namespace {

struct Spec {
    int id, universe, address;
};

class AssignIds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        profile4 = AddTestProfile(show(), 4);
    }
    CShow& show() { return testShow.show; }
    // Fixtures of four channels with the given IDs and places.
    QList<CFixture*> Fixtures(const QList<Spec>& specs)
    {
        QList<CFixture*> list;
        for (const Spec& s : specs) {
            CFixture* f = AddTestFixture(show(), profile4, s.universe, s.address);
            // The ID is overwritten after the fixture joins the show, so a test can choose
            // unsorted or equal IDs.
            f->id = s.id;
            list << f;
        }
        return list;
    }
    QList<int> Ids(const CAssignIdsWnd& view) const
    {
        QList<int> ids;
        for (int i = 0; i < view.GetCount(); ++i)
            ids << view.GetFixtId(i);
        return ids;
    }
    CAssignIdsDlg& Dialog()
    {
        // A second call destroys the earlier dialog, so a reference kept from the first call must
        // not be used after it.
        dlg.reset(new CAssignIdsDlg);
        dlg->m_pDirectOutput = &directOutput;
        // The view gets the show's own level array, which is why Lit() can read from the show what
        // playing wrote.
        dlg->m_pView->SetSceneLayer(show().sceneLevels.Data(), show().sceneLevels.Count());
        return *dlg;
    }
    // The universe bytes set to 255, as "universe:address".
    QStringList Lit() const
    {
        QStringList lit;
        for (int u = 0; u < testShow.show.sceneLevels.Count(); ++u)
            for (int a = 0; a < 512; ++a) {
                // Every nonzero byte is listed with its value, by universe and then address, so a
                // leftover 7 would show up as "2:100=7" and fail a comparison.
                const unsigned char v = testShow.show.sceneLevels[u][a];
                if (v)
                    lit << QString("%1:%2=%3").arg(u).arg(a).arg(v);
            }
        return lit;
    }

    CTestShow testShow{4};
    CFixtureProfile* profile4 = nullptr;
    bool directOutput = false;
    // Declared last and so destroyed first: a dialog destroyed while playing still clears the
    // scene levels and the flag above, which must exist at that point.
    std::unique_ptr<CAssignIdsDlg> dlg;
};

// Runs a view's drags by handing it the move and drop events a user's drag would (straight
// to the view: the application passes drop events only to the target of a real drag).
void DragTo(CAssignIdsWnd& view, QPoint from, QPoint to)
{
    // The runner stays in the view after this function returns, so the target point is captured by
    // value. It has to be installed before the press below, which starts the drag without any
    // mouse movement.
    view.dragRunner = [&view, to](QDrag* drag) {
        // QWidget makes event() protected while QObject has it public, so the call goes through
        // the base class.
        QObject& target = view;
        QDragMoveEvent move(to, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        target.event(&move);
        QDropEvent drop(to, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        target.event(&drop);
        return drop.isAccepted() ? Qt::MoveAction : Qt::IgnoreAction;
    };
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
}

} // namespace

TEST_F(AssignIds, GridSizeFollowsTheCount)
{
    struct Case {
        int count;
        QSize size;
    };
    // Squares are 30 pixels wide and high, 20 to a row: 21 fixtures need a second row, giving 600
    // by 60. An empty grid has no width but keeps the height of one row.
    for (const Case& c : {Case{20, {600, 30}}, Case{21, {600, 60}}, Case{0, {0, 30}}, Case{3, {90, 30}}}) {
        QList<Spec> specs;
        for (int i = 0; i < c.count; ++i)
            specs << Spec{i + 1, 0, i * 4};
        CAssignIdsWnd view;
        view.UpdateSelection(Fixtures(specs));
        EXPECT_EQ(view.GetContentSize(), c.size) << c.count;
        if (c.count == 21) {
            // Index 20 is the first square of the second row; index 19 ends the first row at x =
            // 19 * 30 = 570.
            EXPECT_EQ(view.GetItemRect(20), QRect(0, 30, 30, 30));
            EXPECT_EQ(view.GetItemRect(19), QRect(570, 0, 30, 30));
        }
    }
}

TEST_F(AssignIds, LoadingSortsByIdAndKeepsEqualIdsInListOrder)
{
    CAssignIdsWnd view;
    view.UpdateSelection(Fixtures({{5, 0, 0}, {2, 0, 10}, {9, 0, 20}}));
    EXPECT_EQ(Ids(view), QList<int>({2, 5, 9}));
    EXPECT_EQ(view.GetFixtAddr(0), 10);

    const QList<CFixture*> same = Fixtures({{4, 0, 30}, {4, 0, 40}, {1, 0, 50}});
    // Loading replaces the earlier squares. ID 1 moves to the front, and the two fixtures with ID
    // 4 follow in the order they were passed.
    view.UpdateSelection(same);
    EXPECT_EQ(view.GetFixture(1), same[0]);
    EXPECT_EQ(view.GetFixture(2), same[1]);
}

TEST_F(AssignIds, OrderingByUniverseAndAddressBothWaysKeepsTies)
{
    // IDs mark the fixtures; 3 and 4 share universe 1, address 8.
    const QList<Spec> specs = {{1, 1, 8}, {2, 0, 100}, {3, 1, 8}, {4, 0, 5}, {5, 1, 2}};
    struct Case {
        bool leftToRight;
        QList<int> ids;
    };
    // Left to right goes by universe, then address: 0:5, 0:100, 1:2, then the two at 1:8. The
    // other way is not a plain reversal, since fixtures 1 and 3 share 1:8 and keep their list
    // order in both.
    for (const Case& c : {Case{true, {4, 2, 5, 1, 3}}, Case{false, {1, 3, 5, 2, 4}}}) {
        CAssignIdsWnd view;
        view.UpdateSelection(Fixtures(specs));
        view.SetOrder(c.leftToRight);
        EXPECT_EQ(Ids(view), c.ids) << c.leftToRight;
        // Ordering moves whole squares, so each ID is still that of the fixture beside it.
        for (int i = 0; i < view.GetCount(); ++i)
            EXPECT_EQ(view.GetFixture(i)->id, view.GetFixtId(i));
    }
}

TEST_F(AssignIds, OkAfterLeftToRightGivesTheSmallestIdToTheFirstAddress)
{
    CAssignIdsDlg& d = Dialog();
    d.UpdateSelection(Fixtures({{7, 0, 1}, {3, 0, 10}, {5, 0, 20}}));
    d.LeftToRight();
    // SortIds sorts the IDs alone and leaves the fixtures in their squares. After LeftToRight the
    // IDs 7, 3, 5 stand over addresses 1, 10, 20; sorting turns them into 3, 5, 7.
    d.m_pView->SortIds();
    QList<int> byAddress;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.GetFixture(i)->address, QList<int>({1, 10, 20})[i]);
        byAddress << d.GetFixtId(i);
    }
    EXPECT_EQ(byAddress, QList<int>({3, 5, 7}));
    EXPECT_EQ(d.GetFixture(0)->id, 7);  // the dialog renumbers nothing itself
}

TEST_F(AssignIds, DraggingOntoAnotherSquareSwapsOnlyThen)
{
    CAssignIdsWnd view;
    view.UpdateSelection(Fixtures({{1, 0, 0}, {2, 0, 10}, {3, 0, 20}}));
    view.resize(300, 60);
    view.show();
    DragTo(view, {5, 5}, {200, 5});        // an empty cell
    EXPECT_EQ(Ids(view), QList<int>({1, 2, 3}));
    DragTo(view, {5, 5}, {25, 25});        // itself
    EXPECT_EQ(Ids(view), QList<int>({1, 2, 3}));
    // x = 65 falls in column 65 / 30 = 2. Fixture and ID change places together, so address 20
    // comes first and the fixture with ID 1 last.
    DragTo(view, {5, 5}, {65, 10});        // the third square
    EXPECT_EQ(Ids(view), QList<int>({3, 2, 1}));
    EXPECT_EQ(view.GetFixtAddr(0), 20);
    EXPECT_EQ(view.GetFixture(2)->id, 1);

    // No drag while playing.
    view.StartPlaying();
    bool started = false;
    // Replaces the runner left by DragTo, so that a press which starts a drag is merely noted.
    view.dragRunner = [&](QDrag*) {
        started = true;
        return Qt::IgnoreAction;
    };
    QTest::mousePress(&view, Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(started);
}

TEST_F(AssignIds, PlayLightsOneFixtureAfterAnotherInTheSceneLayer)
{
    CAssignIdsDlg& d = Dialog();
    d.UpdateSelection(Fixtures({{1, 0, 0}, {2, 1, 10}, {3, 0, 20}}));
    show().sceneLevels[2][100] = 7;  // stale output is cleared with the first light
    d.Play();
    ASSERT_NE(d.GetTimer(), nullptr);
    EXPECT_TRUE(d.GetTimer()->isActive());
    EXPECT_EQ(d.GetTimer()->interval(), 120);
    EXPECT_TRUE(directOutput);
    EXPECT_FALSE(d.GetAction(CAssignIdsDlg::ACTION_RECORD)->isEnabled());
    EXPECT_TRUE(d.GetSlider()->isEnabled());

    // A tick moves on before it lights, so the run begins with the second square and reaches the
    // first on the third tick, after wrapping round. Each list must match exactly, which also
    // proves the previous fixture went dark.
    const QStringList expected[] = {{"1:10=255", "1:11=255", "1:12=255", "1:13=255"},
                                    {"0:20=255", "0:21=255", "0:22=255", "0:23=255"},
                                    {"0:0=255", "0:1=255", "0:2=255", "0:3=255"},
                                    {"1:10=255", "1:11=255", "1:12=255", "1:13=255"}};
    for (const QStringList& lit : expected) {
        d.OnTimer();
        EXPECT_EQ(Lit(), lit);
    }
    EXPECT_EQ(d.GetSlider()->value(), 1);

    // Holding the slider stops the run.
    d.GetSlider()->setSliderDown(true);
    // With the slider held, a tick leaves the current square at 1, where the fourth tick put it.
    d.OnTimer();
    EXPECT_EQ(d.m_pView->GetCurrentItem(), 1);
    d.GetSlider()->setSliderDown(false);

    // Play is a toggle: this second call stops the run, darkens the layer and restores the
    // buttons.
    d.Play();
    EXPECT_TRUE(Lit().isEmpty());
    EXPECT_FALSE(directOutput);
    EXPECT_FALSE(d.GetTimer()->isActive());
    EXPECT_TRUE(d.GetAction(CAssignIdsDlg::ACTION_RECORD)->isEnabled());
    EXPECT_FALSE(d.GetSlider()->isEnabled());

    // Destroyed while playing.
    d.Play();
    d.OnTimer();
    EXPECT_FALSE(Lit().isEmpty());
    // The reference d is invalid from here on; the checks below read only the show and the flag.
    dlg.reset();
    EXPECT_TRUE(Lit().isEmpty());
    EXPECT_FALSE(directOutput);
}

TEST_F(AssignIds, PlayWritesNothingOutsideTheLayer)
{
    CAssignIdsDlg& d = Dialog();
    // The last channel of the universe, and a universe the show does not have.
    d.UpdateSelection(Fixtures({{1, 0, 510}, {2, 40, 0}}));
    d.Play();
    d.OnSliderMoved(0);
    EXPECT_EQ(Lit(), QStringList({"0:508=255", "0:509=255", "0:510=255", "0:511=255"}));
    d.OnSliderMoved(1);
    EXPECT_TRUE(Lit().isEmpty());
}

TEST_F(AssignIds, SelectionShrinkingDuringPlayKeepsTheCurrentSquareInRange)
{
    CAssignIdsDlg& d = Dialog();
    const QList<CFixture*> three = Fixtures({{1, 0, 0}, {2, 0, 10}, {3, 0, 20}});
    d.UpdateSelection(three);
    d.show();
    d.Play();
    d.OnTimer();
    d.OnTimer();
    EXPECT_EQ(d.m_pView->GetCurrentItem(), 2);
    // The current square was 2, which one remaining fixture no longer covers; painting and the
    // next tick both rely on the index being valid.
    d.UpdateSelection({three[0]});
    EXPECT_LT(d.m_pView->GetCurrentItem(), 1);
    d.m_pView->grab();  // paints the current square
    d.OnTimer();
    EXPECT_EQ(Lit().size(), 4);
    // With no squares at all, painting and ticking must still work, and the run is not ended by
    // it.
    d.UpdateSelection({});
    d.m_pView->grab();
    d.OnTimer();
    EXPECT_TRUE(d.m_pView->IsPlaying());
}

TEST_F(AssignIds, RecordingAppendsEachClickedFixtureOnce)
{
    CAssignIdsDlg& d = Dialog();
    const QList<CFixture*> f = Fixtures({{5, 0, 0}, {2, 0, 10}, {9, 0, 20}});
    d.UpdateSelection(f);
    int resets = 0;
    QObject::connect(&d, &CAssignIdsDlg::resetSelection, [&]() { ++resets; });
    d.Record();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(d.m_pView->GetCount(), 0);
    // While recording, a selection adds the fixtures not yet in the grid and removes none. The
    // steps give 9, then 9 and 5, then no change twice, in click order rather than by ID.
    d.UpdateSelection({f[2]});
    d.UpdateSelection({f[2], f[0]});
    d.UpdateSelection({});
    d.UpdateSelection({f[0]});
    EXPECT_EQ(Ids(*d.m_pView), QList<int>({9, 5}));
    d.Record();  // already recording
    EXPECT_EQ(resets, 1);

    d.Play();  // ends recording, keeps the squares
    EXPECT_FALSE(d.m_pView->IsRecording());
    EXPECT_FALSE(d.m_pView->IsPlaying());
    EXPECT_EQ(Ids(*d.m_pView), QList<int>({9, 5}));
    EXPECT_FALSE(directOutput);
    EXPECT_TRUE(d.GetAction(CAssignIdsDlg::ACTION_RECORD)->isEnabled());
}

TEST_F(AssignIds, ReturnAcceptsEscapeRejectsOtherKeysAreSwallowed)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int result;
    };
    for (const Case& c : {Case{Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
                          Case{Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected},
                          Case{Qt::Key_Enter, Qt::KeypadModifier, -1}, Case{Qt::Key_Space, Qt::NoModifier, -1}}) {
        CAssignIdsDlg& d = Dialog();
        d.show();
        // A new QDialog's result is already 0, the value of Rejected, so -1 is set to tell Escape
        // from a key that did nothing.
        d.setResult(-1);
        QTest::keyClick(&d, c.key, c.mods);
        EXPECT_EQ(d.result(), c.result) << c.key;
    }
}

TEST(DrawFixture, PlacingKeepsTheChannelsInsideTheUniverse)
{
    CTestShow testShow;
    CFixtureProfile* profile = AddTestProfile(testShow.show, 4);
    struct Case {
        int address, start, end;
    };
    // A four-channel fixture can start no later than 512 - 4 = 508, so 510 is pulled back to 508
    // and the end is always start + 3.
    for (const Case& c : {Case{0, 0, 3}, Case{507, 507, 510}, Case{508, 508, 511}, Case{510, 508, 511}}) {
        CDrawFixture draw(profile, c.address, 2, -1);
        EXPECT_EQ(draw.nStartAddress, c.start) << c.address;
        EXPECT_EQ(draw.nEndAddress, c.end) << c.address;
        EXPECT_EQ(draw.nUniverse, 2);
        EXPECT_EQ(draw.nId, -1);
        EXPECT_TRUE(draw.bNew);
    }
    CFixture* fixture = AddTestFixture(testShow.show, profile, 1, 20);
    CDrawFixture draw(profile, 20, 1, -1);
    // Taking over an existing fixture replaces the ID -1 given above and clears the new mark.
    draw.SetFixture(fixture);
    EXPECT_EQ(draw.pFixture, fixture);
    EXPECT_EQ(draw.nId, fixture->id);
    EXPECT_EQ(draw.strName, fixture->name);
    EXPECT_FALSE(draw.bNew);
}
