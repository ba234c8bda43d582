// The plan's fixture and matrix items as Orbena's plan runs them: on an Orbena show, with
// the own zoom and draw type in the fixtures' and matrices' placements, the selection taken
// from the fixtures' beam flags, and Orbena's skin colours.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/ShowLevelSink.h"
#include "plan/FixtureItem.h"
#include "plan/MatrixItem.h"
#include "support/windows/LookKit.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/RecordingPaintDevice.h"
#include "support/windows/SkinKit.h"
#include "widgets/SkinManager.h"

namespace {

using Flags = QList<bool>;
using orbena::AddPlanFixture;
using orbena::AddPlanMatrix;

QRect R(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

QColor Skin(int n)
{
    return pSkinManager->m_listColors.at(n);
}

class OrbenaPlanItemTest : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSkin(); }

    // A fixture of `beams` RGB beams in a row of 20 x 20 cells.
    CFixture* Fixture(int beams, int address = 0)
    {
        return AddPlanFixture(t.show, AddRgbBeamProfile(t.show, beams, QStringLiteral("P%1").arg(beams)), 0, address);
    }
    CMatrix* Matrix(int columns, int rows, int address = 100, int beams = 1)
    {
        return AddPlanMatrix(t.show, AddRgbBeamProfile(t.show, beams, QStringLiteral("Cell%1").arg(beams)), columns,
                             rows, address);
    }
    static QList<Flags> MatrixFlags(const CMatrix* m)
    {
        QList<Flags> all;
        for (const CFixture* f : m->fixtures)
            all << f->selectedBeam.Beams();
        return all;
    }
    static void SetMatrix(CMatrixItem& item, const QList<Flags>& flags)
    {
        for (int i = 0; i < flags.size(); ++i)
            item.m_pMatrix->fixtures[i]->selectedBeam.SetBeams(flags.at(i));
        item.UpdateSelection();
    }

    orbena::COrbenaTestShow t;
};

TEST_F(OrbenaPlanItemTest, PlacedRectangleByAngle)
{
    struct Case {
        int angle;
        QRect stored, placed;
    } cases[] = {
        {90, R(100, 100, 179, 119), R(100, 100, 179, 119)},
        {90, R(100, 100, 119, 179), R(100, 40, 119, 119)},
        {180, R(100, 100, 179, 119), R(40, 100, 119, 119)},
        {270, R(100, 100, 179, 119), R(40, 100, 119, 119)},
        {0, R(100, 100, 179, 119), R(100, 100, 179, 119)},
    };
    CFixtureItem item(Fixture(4));
    for (const Case& c : cases) {
        item.m_pFixture->angle = c.angle;
        item.UpdateRect(c.stored);
        EXPECT_EQ(item.m_iWidth, c.stored.width());
        EXPECT_EQ(item.m_iHeight, c.stored.height());
        EXPECT_EQ(item.GetRect(), c.placed) << c.angle << " " << c.stored.height();
    }
    // Without a fixture the angle is nobody's: the stored rectangle.
    CFixtureItem plain(SHAPE_RECT, 7);
    plain.UpdateRect(R(100, 100, 119, 179));
    EXPECT_EQ(plain.GetRect(), R(100, 100, 119, 179));
}

TEST_F(OrbenaPlanItemTest, PointHitsOnAFourBeamFixture)
{
    CFixtureItem item(Fixture(4));
    item.m_Rect.moveTopLeft(QPoint(0, 0));  // beams at x 0, 20, 40, 60
    CFixture* f = item.m_pFixture;
    auto beam = [](int j) { return QPoint(j * 20 + 5, 5); };
    auto set = [&](const Flags& flags) {
        f->selectedBeam.SetBeams(flags);
        item.m_bSelected = f->selectedBeam.IsSelected();
    };
    struct Case {
        const char* what;
        Flags before;
        int beam;  // -1: a point on no beam
        bool toggle;
        bool hit;
        Flags after;
        bool selected;
    } cases[] = {
        {"plain click on a new beam", {true, false, true, false}, 1, false, true, {false, true, false, false}, true},
        {"plain click on a selected beam", {true, false, true, false}, 2, false, true, {true, false, true, false}, true},
        {"ctrl on the only selected beam", {false, false, true, false}, 2, true, true, {false, false, false, false},
         false},
        {"ctrl on one of two", {false, true, true, false}, 1, true, true, {false, false, true, false}, true},
        {"ctrl on a clear beam", {false, false, false, false}, 3, true, true, {false, false, false, true}, true},
        {"no beam, selected", {false, true, false, false}, -1, false, false, {false, true, false, false}, true},
        {"no beam, clear", {false, false, false, false}, -1, true, false, {false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        set(c.before);
        const QPoint at = c.beam < 0 ? QPoint(90, 5) : beam(c.beam);
        EXPECT_EQ(item.Contains(at, c.toggle), c.hit) << c.what;
        EXPECT_EQ(f->selectedBeam.Beams(), c.after) << c.what;
        EXPECT_EQ(item.m_bSelected, c.selected) << c.what;
    }
}

// The own zoom is the fixture's: a change of it moves the hits, the item untouched.
TEST_F(OrbenaPlanItemTest, HitRectanglesFollowTheFixturesZoom)
{
    CFixtureItem item(Fixture(2));
    item.m_Rect.moveTopLeft(QPoint(100, 50));
    CFixture* f = item.m_pFixture;
    f->SetItem(&item);
    f->zoom = 1.5f;
    // Beam 1 (20, 0, 20, 20) at 1.5: left 30, width 30 → x 130 to 159; beam 2 from 160.
    EXPECT_EQ(CFixtureItem::PlanRect(item.m_Painter.beamRects.at(1), item.GetPlanZoom(), item.m_Rect.topLeft()),
              R(130, 50, 159, 79));
    EXPECT_TRUE(item.Contains(QPoint(159, 79), false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({false, true}));
    EXPECT_FALSE(item.Contains(QPoint(190, 60), false));
    // 1.25 truncates: beam 0 (0, 0, 20, 20) → 25 wide, x 100 to 124.
    f->zoom = 1.25f;
    EXPECT_TRUE(item.Contains(QPoint(124, 60), false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({true, false}));
    EXPECT_FALSE(item.Contains(QPoint(150, 74), true));
    EXPECT_FLOAT_EQ(item.m_fZoom, 1.0f);
    EXPECT_FLOAT_EQ(f->GetZoom(), 1.25f);
    EXPECT_EQ(f->GetPos(), QPoint(100, 50));
    f->SetPos(10, 20);
    EXPECT_EQ(item.m_Rect.topLeft(), QPoint(10, 20));
    f->SetItem(nullptr);
}

TEST_F(OrbenaPlanItemTest, BandHits)
{
    CFixtureItem item(Fixture(3));
    item.m_Rect.moveTopLeft(QPoint(100, 100));  // beams x 100-119, 120-139, 140-159
    CFixture* f = item.m_pFixture;
    f->selectedBeam.SetBeams({false, true, false});
    item.m_bSelected = true;
    EXPECT_TRUE(item.Intersects(R(110, 110, 125, 125), false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({true, true, false}));
    EXPECT_TRUE(item.Intersects(R(110, 110, 145, 125), true));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({false, false, true}));
    EXPECT_TRUE(item.m_bSelected);
    EXPECT_TRUE(item.Intersects(R(150, 100, 150, 100), true));
    EXPECT_FALSE(item.m_bSelected);

    // A 4 x 4 matrix: a band over two cells without Ctrl leaves exactly those two.
    CMatrixItem grid(Matrix(4, 4));
    grid.m_Rect.moveTopLeft(QPoint(0, 0));
    SetMatrix(grid, OneBeamCells(16, true));
    EXPECT_TRUE(grid.Intersects(R(25, 45, 45, 50), false, false));  // cells (1, 2) and (2, 2)
    QList<Flags> expected = OneBeamCells(16, false);
    expected[9] = expected[10] = Flags({true});
    EXPECT_EQ(MatrixFlags(grid.m_pMatrix), expected);
    EXPECT_TRUE(grid.m_bSelected);

    // Shift on any cell: the whole matrix.
    SetMatrix(grid, OneBeamCells(16, false));
    EXPECT_TRUE(grid.Contains(QPoint(75, 75), false, true));
    EXPECT_EQ(MatrixFlags(grid.m_pMatrix), OneBeamCells(16, true));
    EXPECT_TRUE(grid.m_bSelected);

    // A plain click on a new beam: the only selected one of the matrix.
    SetMatrix(grid, OneBeamCells(16, true));
    grid.m_pMatrix->fixtures[5]->selectedBeam.SetBeams({false});
    EXPECT_TRUE(grid.Contains(QPoint(25, 25), false, false));
    expected = OneBeamCells(16, false);
    expected[5] = Flags({true});
    EXPECT_EQ(MatrixFlags(grid.m_pMatrix), expected);
    EXPECT_TRUE(grid.m_bSelected);
}

TEST_F(OrbenaPlanItemTest, SelectionCommands)
{
    CFixtureItem item(Fixture(3));
    EXPECT_FALSE(item.Select12(true));
    EXPECT_EQ(item.m_pFixture->selectedBeam.Beams(), Flags({true, false, true}));
    EXPECT_TRUE(item.m_bSelected);

    // Through the cells in order: two beams each, one running value.
    CMatrix* m = Matrix(3, 1, 100, 2);
    CMatrixItem matrix(m);
    EXPECT_FALSE(matrix.Select12(false));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({{false, true}, {false, true}, {false, true}}));
    EXPECT_TRUE(matrix.m_bSelected);

    // A fully selected matrix inverted: nothing selected, no frame drawn.
    CMatrixItem cells(Matrix(2, 2, 200));
    cells.m_Rect.moveTopLeft(QPoint(10, 10));
    cells.SelectAll();
    auto frameShown = [&]() {
        const QImage image = PaintedCanvas(QSize(80, 80), [&](QPainter* p) { cells.Draw(p, 1.0f); });
        return image.pixelColor(10, 10) == Skin(12);
    };
    EXPECT_TRUE(frameShown());
    cells.InvertSelection();
    EXPECT_EQ(MatrixFlags(cells.m_pMatrix), OneBeamCells(4, false));
    EXPECT_FALSE(cells.m_bSelected);
    EXPECT_FALSE(frameShown());

    // Selected, invariant kept by the cell forms.
    CSelectedBeam mask;
    mask.SetBeams({true});
    cells.SelectBeams(3, mask);
    EXPECT_TRUE(cells.m_bSelected);
    cells.DeSelectBeams(3, mask);
    EXPECT_FALSE(cells.m_bSelected);
    // Someone else set a cell's beam: UpdateSelection reads it.
    cells.m_pMatrix->fixtures[1]->selectedBeam.SetBeams({true});
    EXPECT_FALSE(cells.m_bSelected);
    cells.UpdateSelection();
    EXPECT_TRUE(cells.m_bSelected);
}

TEST_F(OrbenaPlanItemTest, ItemsStartWithTheirFixturesSelection)
{
    CFixture* f = Fixture(3);
    f->selectedBeam.SetBeams({false, true, false});
    EXPECT_TRUE(CFixtureItem(f).m_bSelected);
    CMatrix* m = Matrix(2, 2);
    EXPECT_FALSE(CMatrixItem(m).m_bSelected);
    m->fixtures[2]->selectedBeam.SetBeams({true});
    EXPECT_TRUE(CMatrixItem(m).m_bSelected);
}

TEST_F(OrbenaPlanItemTest, MatrixSizeAndRotation)
{
    // The cells' greatest right and bottom edges (39) as the size: the frame adds the last
    // unit back when it is drawn.
    CMatrix* square = Matrix(2, 2);
    CMatrixItem item(square);
    EXPECT_EQ(item.m_Rect, R(0, 0, 38, 38));
    EXPECT_EQ(QSize(item.m_iWidth, item.m_iHeight), QSize(39, 39));
    item.m_pFixture->angle = 90;
    item.UpdateAngle(90);
    EXPECT_EQ(item.m_Rect, R(0, 0, 38, 38));
    item.m_pFixture->angle = 0;
    const QImage frame = PaintedCanvas(QSize(60, 60), [&](QPainter* p) {
        item.SelectAll();
        item.DrawRect(p, 1.0f);
    });
    EXPECT_EQ(frame.pixelColor(39, 39), Skin(12));
    EXPECT_EQ(frame.pixelColor(0, 0), Skin(12));

    CMatrix* one = Matrix(1, 1, 300, 3);
    CMatrixItem single(one);
    EXPECT_EQ(single.m_Rect.size(), single.m_Painter.rect.size());
    EXPECT_EQ(single.m_Rect.size(), QSize(60, 20));
    single.UpdateRect(single.m_Rect.translated(30, 40));
    single.m_pFixture->angle = 90;
    single.UpdateAngle(90);
    EXPECT_EQ(single.m_Rect, R(30, 40, 49, 99));
}

// Type 0 in the selection colours; 1, 2 and 3 as the painter's picture, live and
// full-intensity forms; the index view always the plain symbol with its ID.
TEST_F(OrbenaPlanItemTest, DrawTypes)
{
    orbena::CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    CFixture* f = Fixture(2, 10);
    ASSERT_EQ(f->drawType, FIXT_DRAW_LIVE);  // a colour profile starts live
    ASSERT_TRUE(f->defaultPicture);
    f->profile->pictureNumber = 3;
    CFixtureItem item(f);
    item.m_Rect.moveTopLeft(QPoint(10, 10));
    f->selectedBeam.SetBeams({true, false});
    t.show.outDmxLevels[0][10] = 100;  // beam 1: red 100, green 50
    t.show.outDmxLevels[0][11] = 50;
    t.show.outDmxLevels[0][15] = 200;  // beam 2: blue 200
    auto paint = [&](eFixtDrawType type) {
        f->drawType = type;
        return PaintedCanvas(QSize(80, 40), [&](QPainter* p) { item.Draw(p, 1.0f); });
    };
    const QPoint beam1(15, 25), beam2(40, 25);

    const QImage shape = paint(FIXT_DRAW_SHAPE);
    EXPECT_EQ(shape.pixelColor(beam1), Skin(20));
    EXPECT_EQ(shape.pixelColor(beam2), Skin(18));
    const QImage live = paint(FIXT_DRAW_LIVE);
    EXPECT_EQ(live.pixelColor(beam1), QColor(100, 50, 0));
    EXPECT_EQ(live.pixelColor(beam2), QColor(0, 0, 200));
    const QImage full = paint(FIXT_DRAW_LIVE_FULL);
    EXPECT_EQ(full.pixelColor(beam1), QColor(255, 127, 0));
    EXPECT_EQ(full.pixelColor(beam2), QColor(0, 0, 255));

    // The picture type draws the skin's picture of the profile over the first beam.
    f->drawType = FIXT_DRAW_PICTURE;
    CRecordingPaintDevice device;
    {
        QPainter p(&device);
        item.Draw(&p, 1.0f);
    }
    QList<SPaintCall> calls = device.Take();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.at(0).pixmap, pSkinManager->FixturePictures().at(3).cacheKey());
    EXPECT_EQ(calls.at(0).rect, QRectF(10, 10, 20, 20));

    // The index view: the symbol in the selection colours, labelled with the ID.
    const QImage index = PaintedCanvas(QSize(80, 40), [&](QPainter* p) { item.DrawIndex(p, 1.0f); });
    EXPECT_EQ(index.pixelColor(beam2), Skin(18));
    {
        QPainter p(&device);
        item.DrawIndex(&p, 1.0f);
    }
    calls = device.Take();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.at(0).text);
    EXPECT_EQ(calls.at(0).string, QString::number(f->id));
}

// A fixture and a 2 x 2 matrix in each draw type, some beams selected, to look at.
TEST_F(OrbenaPlanItemTest, LookOfTheItems)
{
    orbena::CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    QList<CFixtureItem*> items;
    QList<CMatrixItem*> matrices;
    for (int type = 0; type < 4; ++type) {
        CFixture* f = Fixture(3, type * 9);
        f->drawType = eFixtDrawType(type);
        f->profile->pictureNumber = 1;
        f->selectedBeam.SetBeams({true, false, true});
        for (int a = 0; a < 9; ++a)
            t.show.outDmxLevels[0][type * 9 + a] = static_cast<unsigned char>(a % 3 == 0 ? 200 : a * 20);
        auto* item = new CFixtureItem(f);
        item->m_Rect.moveTopLeft(QPoint(10, 10 + type * 60));
        items << item;

        CMatrix* m = Matrix(2, 2, 100 + type * 12);
        m->drawType = eFixtDrawType(type);
        m->profile->pictureNumber = 2;
        m->fixtures[0]->selectedBeam.SetBeams({true});
        m->fixtures[3]->selectedBeam.SetBeams({true});
        for (int a = 0; a < 12; ++a)
            t.show.outDmxLevels[0][100 + type * 12 + a] = static_cast<unsigned char>(40 + a * 18);
        auto* cells = new CMatrixItem(m);
        cells->m_Rect.moveTopLeft(QPoint(100, 10 + type * 60));
        cells->InitMatrix(m);
        matrices << cells;
    }
    const QImage image = PaintedCanvas(QSize(160, 250), [&](QPainter* p) {
        for (CFixtureItem* item : items)
            item->Draw(p, 1.0f);
        for (CMatrixItem* item : matrices)
            item->Draw(p, 1.0f);
    });
    SaveLook(image, QStringLiteral("orbena-plan-items"));
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(image.pixelColor(100, 10 + type * 60), Skin(12)) << type;  // the selected matrix's frame
    qDeleteAll(items);
    qDeleteAll(matrices);
}

}  // namespace
