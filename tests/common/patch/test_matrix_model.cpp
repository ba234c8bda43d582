// The matrix model: numbering universe by universe, the free-position search, resizing,
// the wiring patterns and the play order. No window is shown.

#include <gtest/gtest.h>

#include <QDialog>
#include <memory>

#include "patch/MatrixWnd.h"
#include "support/ProfileKit.h"
#include "support/ShowKit.h"
#include "support/ShowPatchKit.h"
#include "widgets/OBBoxHook.h"

namespace {

// A show of `universes` universes published to the shared windows, and profiles of any
// channel count.
class MatrixModelTest : public ::testing::Test
{
protected:
    explicit MatrixModelTest(int universes = 2) : m_show(universes), m_published(m_show.show) {}
    ~MatrixModelTest() override { SetOBBoxHook(nullptr); }

    CFixtureProfile* Profile(int channels)
    {
        auto* profile = new CFixtureProfile();
        for (int i = 0; i < channels; ++i)
            AddTestChannel(profile->modes[0], CHANNEL_DIMMER);
        profile->Update();
        m_profiles.emplace_back(profile);
        return profile;
    }

    // Counts the boxes shown and closes them.
    void CountBoxes()
    {
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            m_boxes << info.title + "|" + info.text;
            box->reject();
        });
    }

    static int Position(const CMatrixWnd& m, int cell) { return m.GetUniverse(cell) * 512 + m.GetAddress(cell); }

    CTestShow m_show;
    CPublishedPatchShow m_published;
    std::vector<std::unique_ptr<CFixtureProfile>> m_profiles;
    QStringList m_boxes;
};

}  // namespace

TEST_F(MatrixModelTest, NumbersUniverseByUniverse)
{
    struct Case {
        int c, a, f;
        int k, l;
        int firstAddress, inFirst, nextId;
    };
    const Case cases[] = {
        {3, 0, 0, 170, 509, 0, 170, 171},
        {3, 4, 0, 170, 509, 4, 168, 170},
        {3, 3, 0, 170, 509, 3, 169, 170},
        {4, 0, 10, 125, 509, 10, 125, 131},
        // 102 fixtures end at 509; the next one would start at 510 and pass L.
        {5, 0, 0, 102, 509, 0, 102, 103},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "C " << t.c << " A " << t.a << " F " << t.f);
        CMatrixWnd m(Profile(t.c), 0, t.a, 2 * 512 - 1, t.inFirst + 1, 1, true);
        m.SetFirstUnivAddress(t.f);
        m.Init(false, false, t.inFirst + 1, 1, true);
        EXPECT_EQ(m.GetFixtPerUniverse(), t.k);
        EXPECT_EQ(m.GetLastUnivAddress(), t.l);
        for (int i = 0; i < t.inFirst; ++i) {
            ASSERT_TRUE(m.IsPresent(i));
            ASSERT_EQ(m.GetUniverse(i), 0);
            ASSERT_EQ(m.GetAddress(i), t.firstAddress + i * t.c) << i;
            ASSERT_EQ(m.GetFixtId(i), (t.firstAddress - t.a) / t.c + i + 1);
        }
        const int next = t.inFirst;
        EXPECT_TRUE(m.IsPresent(next));
        EXPECT_EQ(m.GetUniverse(next), 1);
        EXPECT_EQ(m.GetAddress(next), t.f);
        // Ids follow positions, so the next universe's first fixture may skip ids.
        EXPECT_EQ(m.GetFixtId(next), t.nextId);

        // Capacity with the first universe alone: what numbering placed there.
        CMatrixWnd first(Profile(t.c), 0, t.a, 511, 1, 1, true);
        first.SetFirstUnivAddress(t.f);
        EXPECT_EQ(first.GetNbFixtMax(), t.inFirst);
    }
}

TEST_F(MatrixModelTest, CellsStayInsideTheLimitAndTheShow)
{
    // Past M: positions 0, 3, 6 fit under M = 8, the fourth is absent.
    CMatrixWnd limited(Profile(3), 0, 0, 8, 2, 2, true);
    EXPECT_TRUE(limited.IsPresent(2));
    EXPECT_FALSE(limited.IsPresent(3));
    int address = -2, universe = -2;
    EXPECT_FALSE(limited.GetFreeAddress(address, universe));
    EXPECT_EQ(address, -2);

    // Starting in the show's last universe: its 170 fixtures, then nothing beyond.
    CMatrixWnd last(Profile(3), 1, 0, 10 * 512, 200, 1, true);
    EXPECT_TRUE(last.IsPresent(169));
    EXPECT_EQ(last.GetUniverse(169), 1);
    for (int i = 170; i < 200; ++i)
        ASSERT_FALSE(last.IsPresent(i)) << i;
    EXPECT_FALSE(last.GetFreeAddress(address, universe));
    EXPECT_EQ(last.GetNbFixtMax(), 170);

    // A limit one past the show's last channel places nothing on it.
    CMatrixWnd onePast(Profile(1), 1, 0, 2 * 512, 513, 1, true);
    EXPECT_TRUE(onePast.IsPresent(511));
    EXPECT_EQ(onePast.GetAddress(511), 511);
    EXPECT_FALSE(onePast.IsPresent(512));
    EXPECT_EQ(onePast.GetNbFixtMax(), 512);

    // The free search walks the numbering and fails once it leaves the universes.
    CMatrixWnd freeSearch(Profile(3), 1, 0, 10 * 512, 171, 1, true);
    freeSearch.SetSelection({5});
    freeSearch.AddRemove();
    ASSERT_TRUE(freeSearch.GetFreeAddress(address, universe));
    EXPECT_EQ(universe, 1);
    EXPECT_EQ(address, 15);
}

TEST_F(MatrixModelTest, ResizeKeepsOrRenumbers)
{
    CMatrixWnd m(Profile(3), 0, 0, 2 * 512 - 1, 3, 2, true);
    // Keep: the old cells keep their positions, the new column takes the free ones.
    m.Resize(4, 2, true);
    ASSERT_EQ(m.GetCount(), 8);
    const int kept[8] = {0, 3, 6, 18, 9, 12, 15, 21};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(m.IsPresent(i));
        EXPECT_EQ(Position(m, i), kept[i]) << i;
    }
    EXPECT_TRUE(m.IsOrderStale());

    // Without keep: numbering again from the start, row by row.
    m.Resize(4, 2, false);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Position(m, i), 3 * i) << i;

    // An absent square of the old grid stays absent, a new square is always present, and
    // a cell that finds no free position is dropped.
    CMatrixWnd small(Profile(3), 0, 0, 15, 3, 2, true);
    small.SetSelection({0});
    small.AddRemove();
    small.Resize(4, 3, true);
    EXPECT_FALSE(small.IsPresent(0));
    EXPECT_EQ(Position(small, 1), 3);
    // Position 0 is free again and goes to the first new square; the rest pass M = 15.
    EXPECT_TRUE(small.IsPresent(3));
    EXPECT_EQ(Position(small, 3), 0);
    for (int i : {7, 8, 9, 10, 11})
        EXPECT_FALSE(small.IsPresent(i)) << i;
    // A size below 1 keeps the current size.
    small.Resize(0, 5, true);
    EXPECT_EQ(small.GetColumns(), 4);
    EXPECT_EQ(small.GetRows(), 3);
}

TEST_F(MatrixModelTest, WiringPatternsOnThreeByTwo)
{
    // Ranks 1 (lowest position) to 6 where each cell ends up: top row, then bottom row.
    struct Case {
        int order;
        int ranks[6];
    };
    const Case cases[] = {
        {MATRIX_H1, {1, 2, 3, 4, 5, 6}}, {MATRIX_H2, {4, 5, 6, 1, 2, 3}}, {MATRIX_H3, {3, 2, 1, 6, 5, 4}},
        {MATRIX_H4, {6, 5, 4, 3, 2, 1}}, {MATRIX_H5, {1, 2, 3, 6, 5, 4}}, {MATRIX_H6, {6, 5, 4, 1, 2, 3}},
        {MATRIX_H7, {3, 2, 1, 4, 5, 6}}, {MATRIX_H8, {4, 5, 6, 3, 2, 1}}, {MATRIX_V1, {1, 3, 5, 2, 4, 6}},
        {MATRIX_V2, {2, 4, 6, 1, 3, 5}}, {MATRIX_V3, {5, 3, 1, 6, 4, 2}}, {MATRIX_V4, {6, 4, 2, 5, 3, 1}},
        {MATRIX_V5, {1, 4, 5, 2, 3, 6}}, {MATRIX_V6, {2, 3, 6, 1, 4, 5}}, {MATRIX_V7, {5, 4, 1, 6, 3, 2}},
        {MATRIX_V8, {6, 3, 2, 5, 4, 1}},
        // Values outside the list wire as H1.
        {16, {1, 2, 3, 4, 5, 6}}, {-1, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "order " << t.order);
        CMatrixWnd m(Profile(3), 0, 0, 2 * 512 - 1, 3, 2, true);
        // Scrambled first, so that every pattern has to move cells.
        m.SetItemsOrder(MATRIX_V8, -1, {0, 1, 2, 3, 4, 5});
        m.SetItemsOrder(t.order, -1, {0, 1, 2, 3, 4, 5});
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(m.GetAddress(i) / 3 + 1, t.ranks[i]) << "cell " << i;
        // An empty selection numbers every present cell first and wires the same.
        CMatrixWnd all(Profile(3), 0, 0, 2 * 512 - 1, 3, 2, true);
        all.SetItemsOrder(MATRIX_V8, -1, {0, 1, 2, 3, 4, 5});
        all.SetItemsOrder(t.order, -1, {});
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(all.GetAddress(i) / 3 + 1, t.ranks[i]) << "cell " << i;
    }
}

TEST_F(MatrixModelTest, SerpentineFollowsGridParity)
{
    CMatrixWnd m(Profile(3), 0, 0, 2 * 512 - 1, 3, 3, true);
    m.SetSelection({0, 1, 2, 6, 7, 8});
    m.SetSelectedOrder(MATRIX_H5, -1);
    // Rows 0 and 2 share their parity: both run left to right.
    EXPECT_LT(m.GetAddress(0), m.GetAddress(1));
    EXPECT_LT(m.GetAddress(6), m.GetAddress(7));
    EXPECT_LT(m.GetAddress(7), m.GetAddress(8));
    EXPECT_LT(m.GetAddress(2), m.GetAddress(6));
    // The selection closed up from position 0; the row between moved out of its way.
    EXPECT_EQ(m.GetAddress(8), 15);
    EXPECT_EQ(m.GetAddress(3), 18);
}

TEST_F(MatrixModelTest, CompactionSwapsWithTheCellsInTheWay)
{
    CMatrixWnd m(Profile(3), 0, 0, 2 * 512 - 1, 4, 1, true);
    ASSERT_EQ(Position(m, 1), 3);
    // Selected: cells at 0, 6 and 9; the unselected cell 1 at 3 ends up behind them.
    m.SetItemsOrder(MATRIX_H1, -1, {0, 2, 3});
    EXPECT_EQ(Position(m, 0), 0);
    EXPECT_EQ(Position(m, 2), 3);
    EXPECT_EQ(Position(m, 3), 6);
    EXPECT_EQ(Position(m, 1), 9);

    // A start universe: the first selected cell takes its first address per universe and
    // the cell that held it takes the old place.
    CMatrixWnd u(Profile(3), 0, 0, 2 * 512 - 1, 3, 1, true);
    u.SetItemData(2, 0, 1, u.GetItemRect(2), nullptr);
    u.SetItemsOrder(MATRIX_H1, 1, {0});
    EXPECT_EQ(Position(u, 0), 512);
    EXPECT_EQ(Position(u, 2), 0);
    // No cell holds the target and it lies past the show: the cell stays.
    u.SetItemsOrder(MATRIX_H1, 5, {1});
    EXPECT_EQ(Position(u, 1), 3);
}

TEST_F(MatrixModelTest, PlayOrderByFixtureId)
{
    CMatrixWnd m(Profile(3), 0, 0, 2 * 512 - 1, 4, 1, true);
    const QRect square = m.GetItemRect(0);
    m.SetItemData(0, 6, 0, square, nullptr);    // id 3
    m.SetItemData(1, 2, 0, square, nullptr);    // id 1
    m.SetItemData(2, 0, 0, square, nullptr);    // id 1 too: the tie goes by index
    m.ResetItems(3);
    m.UpdateItemsOrder();
    m.SortItems();
    EXPECT_EQ(m.GetPlayOrder(), QList<int>({1, 2, 0}));
    EXPECT_EQ(m.GetPlayCount(), 3);

    // Nothing present: cell 0 comes back on the first square, with its position.
    m.ResetItems(0);
    m.UpdateItemsOrder();
    m.SortItems();
    EXPECT_EQ(m.GetPlayOrder(), QList<int>({0}));
    EXPECT_EQ(m.GetPlayCount(), 1);
    EXPECT_EQ(m.GetSquare(0), m.SquareAt(0, 0));
    EXPECT_EQ(m.GetAddress(0), 6);
}

TEST_F(MatrixModelTest, NewAndAddNewItem)
{
    CountBoxes();
    CMatrixWnd m(Profile(3), 0, 0, 2 * 512 - 1, 3, 2, true);
    m.New();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.IsPresent(i), i == 0) << i;
    m.SetItemData(0, 30, 0, m.GetItemRect(0), nullptr);
    m.New();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(m.IsPresent(i));
        EXPECT_EQ(Position(m, i), 3 * i);
    }

    // A full grid: nothing to add, and no box.
    m.AddNewItem(m.SquareAt(1, 1).topLeft());
    EXPECT_TRUE(m_boxes.isEmpty());

    // A free slot takes the first free position, on the square asked for.
    m.SetSelection({4});
    m.AddRemove();
    EXPECT_FALSE(m.IsPresent(4));
    m.AddNewItem(m.SquareAt(2, 1).topLeft());
    EXPECT_EQ(m.GetSquare(4), m.SquareAt(2, 1));
    EXPECT_EQ(Position(m, 4), 12);

    // No free position left under the limit: the warning, and nothing added.
    CMatrixWnd full(Profile(3), 0, 0, 3, 3, 1, true);
    ASSERT_FALSE(full.IsPresent(2));
    full.AddNewItem(full.SquareAt(2, 0).topLeft());
    EXPECT_FALSE(full.IsPresent(2));
    EXPECT_EQ(m_boxes, QStringList({"Warning|No more free address available."}));
}

TEST_F(MatrixModelTest, BandFillsItsEmptySquares)
{
    CMatrixWnd m(Profile(3), 0, 0, 2 * 512 - 1, 3, 3, true);
    m.SetSelection({4, 5, 7, 8});
    m.AddRemove();
    // A band over squares (1, 1) .. (2, 2), one of them filled again first.
    m.AddNewItem(m.SquareAt(2, 2).topLeft());
    m.SetBand(QRect(m.SquareAt(1, 1).topLeft() + QPoint(1, 1), m.SquareAt(2, 2).bottomRight() - QPoint(1, 1)));
    m.AddRemove();
    EXPECT_FALSE(m.GetBand().isValid());
    QList<QRect> squares;
    for (int i = 0; i < m.GetCount(); ++i) {
        if (m.IsPresent(i))
            squares << m.GetSquare(i);
    }
    EXPECT_EQ(squares.size(), 9);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(squares.count(m.SquareAt(column, row)), 1) << column << "," << row;
}

TEST_F(MatrixModelTest, PatchRectanglesFollowTheBeamLayout)
{
    CFixtureProfile* profile = Profile(3);
    SetTestBeams(profile, 3);
    CMatrixWnd m(profile, 0, 0, 2 * 512 - 1, 4, 4, true);
    EXPECT_EQ(m.GetPatchWidth(), 60);
    EXPECT_EQ(m.GetPatchHeight(), 20);
    m.SetItemData(5, 9, 1, QRect(120, 40, 60, 20), nullptr);
    EXPECT_EQ(m.GetSquare(5), m.SquareAt(2, 2));
    EXPECT_EQ(m.GetItemCol(5), 2);
    EXPECT_EQ(m.GetItemRow(5), 2);
    EXPECT_EQ(m.GetItemRect(5), QRect(120, 40, 60, 20));
    EXPECT_EQ(m.GetAddress(5), 9);
    EXPECT_EQ(m.GetUniverse(5), 1);
    EXPECT_EQ(m.FindItem(1, 9), 5);
    EXPECT_EQ(m.FindItem(1, 10), -1);
}

// A profile without channels (an unreadable file) must not divide by zero anywhere.
TEST_F(MatrixModelTest, ProfileWithoutChannels)
{
    CountBoxes();
    CMatrixWnd m(Profile(0), 0, 0, 2 * 512 - 1, 3, 2, true);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(m.IsPresent(i));
    EXPECT_EQ(m.GetNbFixtMax(), 0);
    m.Resize(4, 2, true);
    m.Resize(2, 2, false);
    m.SetItemsOrder(MATRIX_V5, -1, {});
    m.SetItemsOrder(MATRIX_H5, 0, {0, 1});
    m.SortItems();
    EXPECT_EQ(m.GetPlayCount(), 0);
    m.New();
    m.AddNewItem(m.SquareAt(0, 0).topLeft());
    EXPECT_FALSE(m.IsPresent(0));
    EXPECT_EQ(m.GetFixtId(0), 0);
}

TEST(ShowPatchQueryDefaultsTest, NoShowAnswersHarmlessly)
{
    IShowPatchQuery none;
    EXPECT_EQ(none.GetNbUniverses(), 0);
    EXPECT_TRUE(none.GetProfiles().isEmpty());
    EXPECT_TRUE(none.GetNewProfiles().isEmpty());
    EXPECT_TRUE(none.GetFreeProfilePath().isEmpty());
    EXPECT_EQ(none.GetDirectLayer(), nullptr);
    EXPECT_EQ(none.GetDirectLayerCount(), 0);
    CFixtureProfile kept;
    EXPECT_FALSE(none.AddProfile(&kept));

    // Without a published show a matrix has no universe to place a cell in.
    ASSERT_EQ(pShowPatchQuery, nullptr);
    CFixtureProfile profile;
    AddTestChannel(profile.modes[0], CHANNEL_DIMMER);
    profile.Update();
    CMatrixWnd m(&profile, 0, 0, 511, 2, 1, true);
    EXPECT_FALSE(m.IsPresent(0));
    EXPECT_EQ(m.GetNbFixtMax(), 0);
}
