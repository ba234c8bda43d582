#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <utility>

#include "fixtureplan/FixturesView.h"
#include "plan/MatrixItem.h"
#include "programmer/ShowLevelSink.h"
#include "support/ProgrammerKit.h"
#include "support/windows/PaintEventsKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"

// The plan follows the output levels on every refresh: only the items whose live colours
// changed are repainted, nothing when none did, and what the partial repaints leave on
// screen is what a whole rendering of the view draws.
namespace {

// An item that counts the live refreshes that read its colours.
template <typename Item>
class CCounted : public Item
{
public:
    using Item::Item;
    int reads = 0;

protected:
    void ReadLiveColors(std::vector<QRgb>& colors) override
    {
        ++reads;
        Item::ReadLiveColors(colors);
    }
};
using CCountedItem = CCounted<CFixtureItem>;
using CCountedMatrixItem = CCounted<CMatrixItem>;

class PlanRepaint : public ::testing::Test
{
protected:
    PlanRepaint()
    {
        UseTestSkin(1);
        rgb = AddRgbBeamProfile(kit.show, 1, QStringLiteral("Rgb"));
        twin = AddRgbBeamProfile(kit.show, 2, QStringLiteral("Twin"));
        // A row of single beams, spaced apart.
        for (int i = 0; i < 6; ++i)
            Add(rgb, 3 * i, QPoint(20 + 40 * i, 20));
        // Two-beam symbols turned and zoomed, one with a name under it, two overlapping.
        CFixtureItem* turned = Add(twin, 30, QPoint(60, 100));
        turned->m_pFixture->angle = 90;
        turned->UpdateAngle(90);
        Add(twin, 36, QPoint(120, 100))->m_fZoom = 2.0f;
        CFixtureItem* named = Add(twin, 42, QPoint(200, 110));
        named->m_pFixture->showName = true;
        Add(rgb, 48, QPoint(230, 100));
        Add(rgb, 51, QPoint(240, 108));
        // A 3 x 2 matrix.
        matrix = AddTestMatrix(kit.show, rgb, 3, 2, 60, 9);
        auto* cells = new CCountedMatrixItem(matrix);
        cells->m_Rect.moveTopLeft(QPoint(40, 200));
        cells->SetPlanDrawType(FIXT_DRAW_LIVE);
        view.AddMatrixItem(cells);
        view.SetSceneRect(QRect(0, 0, 320, 280));
        view.setAttribute(Qt::WA_ShowWithoutActivating);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        paints.Watch(&view);
        paints.Run();
    }
    CFixtureItem* Add(CFixtureProfile* profile, int address, const QPoint& at)
    {
        auto* item = new CCountedItem(AddTestFixture(kit.show, profile, 0, address));
        item->m_Rect.moveTopLeft(at);
        item->m_iDrawType = FIXT_DRAW_LIVE;
        view.AddFixtureItem(item);
        return item;
    }
    CFixtureItem* Item(int i) const { return view.m_FixtureItems.at(i); }
    // The live refreshes' readings of every item since the last call.
    int Reads()
    {
        int n = 0;
        for (CFixtureItem* item : view.m_FixtureItems)
            if (auto* counted = dynamic_cast<CCountedItem*>(item))
                n += std::exchange(counted->reads, 0);
        for (CMatrixItem* item : view.m_MatrixItems)
            if (auto* counted = dynamic_cast<CCountedMatrixItem*>(item))
                n += std::exchange(counted->reads, 0);
        return n;
    }
    void SetRgb(int address, int r, int g, int b)
    {
        kit.show.outputLevels[0][address] = static_cast<unsigned char>(r);
        kit.show.outputLevels[0][address + 1] = static_cast<unsigned char>(g);
        kit.show.outputLevels[0][address + 2] = static_cast<unsigned char>(b);
    }
    // The item's symbol in view pixels.
    QRect Symbol(const CFixtureItem* item) const
    {
        return CFixtureItem::PlanRect(QRect(QPoint(), item->GetRect().size()), view.m_fZoom,
                                      item->GetRect().topLeft() * view.m_fZoom);
    }
    // Refreshes the plan and answers what it painted.
    QRegion Refresh()
    {
        view.RefreshLive();
        return paints.Run().value(&view);
    }

    CTestShow kit{1};
    CScopedShowSink sink{kit.show};
    CFixtureProfile* rgb = nullptr;
    CFixtureProfile* twin = nullptr;
    CMatrix* matrix = nullptr;
    CFixturesView view{kit.show};
    CPaintEvents paints;
};

} // namespace

TEST_F(PlanRepaint, OnlyChangedItemsPaint)
{
    Refresh();
    EXPECT_TRUE(Refresh().isEmpty()) << "nothing changed, nothing painted";

    SetRgb(6, 200, 10, 10);
    const QRegion painted = Refresh();
    const QRect own = Symbol(Item(2));
    EXPECT_TRUE(painted.boundingRect().contains(own.adjusted(1, 1, -1, -1)));
    EXPECT_TRUE(own.adjusted(-4, -4, 4, 4).contains(painted.boundingRect()));
    for (int i : {1, 3})
        EXPECT_FALSE(painted.intersects(Symbol(Item(i)))) << "neighbour " << i;
    EXPECT_TRUE(Refresh().isEmpty());

    // One cell of the matrix: the matrix item, nothing else.
    SetRgb(60 + 3 * 4, 0, 0, 255);
    const QRect cells = view.m_MatrixItems.first()->GetRect();
    const QRegion matrixPainted = Refresh();
    EXPECT_FALSE(matrixPainted.isEmpty());
    EXPECT_TRUE(cells.adjusted(-4, -4, 4, 4).contains(matrixPainted.boundingRect()));

    // A channel no symbol shows paints nothing.
    kit.show.outputLevels[0][300] = 77;
    EXPECT_TRUE(Refresh().isEmpty());

    // In index mode the plan shows shapes, not levels.
    view.m_bIndexMode = true;
    view.update();
    paints.Run();
    SetRgb(3, 1, 2, 3);
    EXPECT_TRUE(Refresh().isEmpty());
}

// Levels moving over single, turned, zoomed, named and overlapping symbols and a matrix,
// selections made with and without a repaint, a zoom and a crop: the view on screen stays
// what a whole rendering draws.
TEST_F(PlanRepaint, PartialRepaintsMatchAWholeRendering)
{
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        paints.Run();
        EXPECT_EQ(RenderedWhole(&view), OnScreen(&view));
    };
    for (int a = 0; a < 90; ++a)
        kit.show.outputLevels[0][a] = static_cast<unsigned char>(a * 37);
    Refresh();
    check("every level");

    for (int a = 0; a < 90; a += 4)
        kit.show.outputLevels[0][a] = static_cast<unsigned char>(255 - a);
    Refresh();
    check("some levels");

    // The lower of two overlapping symbols changes: the upper one stays drawn over it.
    SetRgb(48, 0, 255, 0);
    Refresh();
    check("under an overlap");
    SetRgb(51, 0, 0, 0);
    Refresh();
    check("over an overlap, off");

    Item(1)->SelectAll();
    view.update();
    SetRgb(3, 9, 9, 200);
    Refresh();
    check("a selection");

    // Selections another window makes without a repaint still show at the next refresh.
    Item(7)->SelectAll();
    matrix->fixtures.at(1)->selectedBeam.SelectAll();
    view.m_MatrixItems.first()->UpdateSelection();
    Refresh();
    check("selected elsewhere");

    SetRgb(36, 255, 255, 0);
    SetRgb(42, 0, 255, 255);
    SetRgb(30, 255, 0, 255);
    Refresh();
    check("turned, zoomed and named");

    view.SetZoom(1.5f);
    check("zoom changed");
    SetRgb(9, 90, 0, 90);
    Refresh();
    check("zoomed");

    view.m_bCrop = true;
    view.m_CropRect = QRect(35, 15, 260, 250);
    view.SetZoom(1.25f);
    check("crop set");
    SetRgb(12, 10, 200, 30);
    SetRgb(60, 200, 200, 30);
    Refresh();
    check("cropped");
}

// A plan out of sight (its tab or window hidden) reads no item's levels however they move;
// shown again it shows the levels as they are then, and the next refresh reads the items
// again and repaints none whose colours it already showed.
TEST_F(PlanRepaint, AHiddenPlanReadsNothingAndShowsTheLevelsOnceShown)
{
    auto* counted = new CCountedItem(AddTestFixture(kit.show, rgb, 0, 81));
    counted->m_Rect.moveTopLeft(QPoint(260, 20));
    counted->m_iDrawType = FIXT_DRAW_LIVE;
    view.AddFixtureItem(counted);
    view.update();
    paints.Run();
    Refresh();
    EXPECT_GT(counted->reads, 0);

    view.hide();
    counted->reads = 0;
    for (int k = 0; k < 5; ++k) {
        SetRgb(81, 40 * k, 255 - 40 * k, 7);
        SetRgb(6, 10 * k, 0, 200);
        EXPECT_TRUE(Refresh().isEmpty());
    }
    EXPECT_EQ(counted->reads, 0) << "a hidden plan reads nothing";

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    paints.Run();
    EXPECT_EQ(RenderedWhole(&view), OnScreen(&view)) << "shown again, the plan shows the levels of now";
    Refresh();
    EXPECT_GT(counted->reads, 0) << "shown, the plan reads again";
    EXPECT_TRUE(Refresh().isEmpty());
}

// While nothing an item shows moved, the refresh reads no item's levels; a level, a patch
// change or a selection another window makes reads the items it touches again and repaints
// exactly those.
TEST_F(PlanRepaint, AStillPlanReadsNothingAndRepaintsWhatMoved)
{
    auto counted = [&](int address, const QPoint& at) {
        auto* item = new CCountedItem(AddTestFixture(kit.show, rgb, 0, address));
        item->m_Rect.moveTopLeft(at);
        item->m_iDrawType = FIXT_DRAW_LIVE;
        view.AddFixtureItem(item);
        return item;
    };
    CCountedItem* first = counted(81, QPoint(260, 20));
    CCountedItem* second = counted(84, QPoint(260, 60));
    SetRgb(81, 200, 0, 0);
    SetRgb(84, 0, 200, 0);
    SetRgb(90, 0, 0, 200);
    view.update();
    paints.Run();
    Refresh();
    Refresh();
    auto reads = [&] {
        const int n = first->reads + second->reads;
        first->reads = second->reads = 0;
        return n;
    };
    reads();
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Refresh().isEmpty());
    EXPECT_EQ(reads(), 0) << "nothing moved, nothing read";

    auto only = [&](const CFixtureItem* item, const QRegion& painted) {
        EXPECT_FALSE(painted.isEmpty());
        EXPECT_TRUE(Symbol(item).adjusted(-4, -4, 4, 4).contains(painted.boundingRect()));
    };
    SetRgb(84, 0, 90, 0);
    only(second, Refresh());
    EXPECT_GT(second->reads, 0);
    reads();
    EXPECT_TRUE(Refresh().isEmpty());

    // Patched to other channels, the fixture shows them with no level moving.
    first->m_pFixture->address = 90;
    only(first, Refresh());
    EXPECT_EQ(first->reads, 1);
    EXPECT_EQ(second->reads, 0);
    reads();
    EXPECT_TRUE(Refresh().isEmpty());
    EXPECT_EQ(reads(), 0);

    second->m_pFixture->selectedBeam.SelectAll();
    only(second, Refresh());
    EXPECT_EQ(first->reads, 0);
    reads();

    // A level no symbol shows repaints nothing, and once seen it reads nothing either.
    kit.show.outputLevels[0][300] = 77;
    EXPECT_TRUE(Refresh().isEmpty());
    reads();
    EXPECT_TRUE(Refresh().isEmpty());
    EXPECT_EQ(reads(), 0);
    EXPECT_EQ(RenderedWhole(&view), OnScreen(&view));
}

// Whatever path changes what an item shows, the next refresh shows it: selections by a
// click, by select all, by a group or a sub-group, by another window without a repaint
// (a fixture's and a matrix cell's), a patch change, a draw type and a paint in another
// mode. Between the changes, a refresh with nothing changed reads no item at all.
TEST_F(PlanRepaint, EveryKindOfChangeShowsAtTheNextRefreshAndNothingElseReads)
{
    for (int a = 0; a < 90; ++a)
        kit.show.outputLevels[0][a] = static_cast<unsigned char>(40 + a * 7);
    Refresh();
    Refresh();
    const struct
    {
        const char* what;
        std::function<void()> change;
    } rows[] = {
        {"a click", [&] { QTest::mouseClick(&view, Qt::LeftButton, {}, Symbol(Item(2)).center()); }},
        {"select all", [&] { view.SelectAll(); }},
        {"reset without a repaint", [&] { view.ResetSelection(false); }},
        {"a group", [&] {
             QList<CFixture*> group{Item(4)->m_pFixture, matrix->fixtures.at(2)};
             view.SelectFixtures(group);
         }},
        {"a sub-group", [&] {
             QList<CFixture*> fixtures{Item(6)->m_pFixture, Item(7)->m_pFixture};
             QList<CSelectedBeam> masks{CSelectedBeam(QList<bool>{false, true}), CSelectedBeam(QList<bool>{true, false})};
             view.SelectBeams(fixtures, masks);
         }},
        {"a fixture selected elsewhere", [&] { Item(1)->m_pFixture->selectedBeam.SelectAll(); }},
        {"a beam cleared elsewhere", [&] { Item(6)->m_pFixture->selectedBeam.SetBeam(1, false); }},
        {"a matrix cell selected elsewhere", [&] {
             matrix->fixtures.at(4)->selectedBeam.SelectAll();
             view.UpdateSelection();
         }},
        {"a patch change", [&] { Item(3)->m_pFixture->address = 81; }},
        {"a profile change", [&] {
             Item(0)->m_pFixture->profile = twin;
             Item(0)->UpdateProfile(twin, 0);
         }},
        {"a draw type", [&] { Item(5)->SetPlanDrawType(FIXT_DRAW_LIVE_FULL); }},
        {"a matrix draw type", [&] { view.m_MatrixItems.first()->SetPlanDrawType(FIXT_DRAW_LIVE_FULL); }},
        // Painted in shapes, the symbols are unsure of what they show once the mode is left.
        {"index mode left without a repaint", [&] {
             view.m_bIndexMode = true;
             view.update();
             paints.Run();
             view.m_bIndexMode = false;
         }},
    };
    SetRgb(81, 250, 120, 0);
    Refresh();
    Reads();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        Refresh();
        EXPECT_GT(Reads(), 0) << "the change is read";
        EXPECT_EQ(RenderedWhole(&view), OnScreen(&view)) << "and shown";
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(Refresh().isEmpty());
        EXPECT_EQ(Reads(), 0) << "nothing changed, nothing read";
    }
}
