// Fixture and matrix items of the 2D plan: where their beams lie, what clicks, bands and
// selection commands do to the fixtures' beam flags, and how they are painted.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "plan/FixtureItem.h"
#include "plan/MatrixItem.h"
#include "frame/OBColor.h"
#include "programmer/ShowLevelSink.h"
#include "support/ProgrammerKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/SkinManager.h"

namespace {

using Flags = QList<bool>;

// Drives plan items directly: a test sets beam flags on a fixture, calls a hit, selection or paint
// method of the item, then reads back the flags, the item's mark and single pixels. The flags live
// in the fixture's selectedBeam, while m_bSelected is a separate mark on the item that its own
// methods keep up to date. A test that writes flags directly must therefore set the mark itself
// where it matters. Rectangles built by R include both corners, so R(0, 0, 19, 19) is 20 units
// wide.
QRect R(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

QColor Skin(int n)
{
    return pSkinManager->m_listColors.at(n);
}

// GoogleTest builds a new object for each test, so no fixture, address or flag carries over from
// one test to the next.
class PlanItemTest : public ::testing::Test
{
protected:
    // Skin() reads colours through pSkinManager, so the test skin has to be in place before a test
    // body runs.
    void SetUp() override { UseTestSkin(); }

    // A beam takes three consecutive levels, red, green and blue. Two beams at address 10 use 10
    // to 15, and a second fixture after three beams at 0 starts at 9.
    CFixture* Fixture(int beams, int address = 0)
    {
        CFixtureProfile* profile = AddRgbBeamProfile(kit.show, beams, QStringLiteral("P%1").arg(beams));
        return AddTestFixture(kit.show, profile, 0, address);
    }
    // The 2 x 2 matrix of one-beam fixtures with 20 x 20 cells, at (100, 100).
    CMatrix* Matrix2x2()
    {
        CMatrix* m = AddTestMatrix(kit.show, AddRgbBeamProfile(kit.show, 1, "Cell"), 2, 2, 100);
        return m;
    }
    // One inner list per cell, in the order of m->fixtures. That order runs along the rows: in the
    // 2 x 2 matrix, index 1 is right of index 0 and index 2 is below it.
    QList<Flags> MatrixFlags(CMatrix* m)
    {
        QList<Flags> all;
        for (CFixture* f : m->fixtures)
            all << f->selectedBeam.Beams();
        return all;
    }

    CTestShow kit;
};

TEST_F(PlanItemTest, BeamRectanglesAreTruncatedAtTheItemZoom)
{
    struct Case {
        float zoom;
        QRect plan;
    } cases[] = {
        {1.25f, R(106, 56, 117, 67)},
        {1.0f, R(105, 55, 114, 64)},
        {2.0f, R(110, 60, 129, 69 + 10)},
    };
    CFixtureItem item(Fixture(1));
    // Replaces the profile's own beam with a 10 x 10 one that does not start at the origin, so
    // both offset and size are scaled.
    item.m_Painter.beamRects = {R(5, 5, 14, 14)};
    for (const Case& c : cases) {
        item.m_fZoom = c.zoom;
        item.m_Rect.moveTopLeft(QPoint(100, 50));
        // Offset and size are truncated separately. At 1.25 the offset 5 gives 6.25, so 6, and the
        // size 10 gives 12.5, so 12; from x 100 the beam runs from 106 to 106 + 12 - 1 = 117.
        EXPECT_EQ(CFixtureItem::PlanRect(item.m_Painter.beamRects[0], c.zoom, QPoint(100, 50)), c.plan) << c.zoom;
    }
    item.m_fZoom = 1.25f;
    // One unit past the right edge at 117 misses, while the corner (117, 67) below still belongs
    // to the beam.
    EXPECT_FALSE(item.Contains(QPoint(118, 60), false));
    EXPECT_FALSE(item.m_pFixture->selectedBeam.IsSelected());
    EXPECT_TRUE(item.Contains(QPoint(117, 67), false));
    EXPECT_TRUE(item.m_bSelected);
}

TEST_F(PlanItemTest, ClicksSetTheFixturesBeamFlags)
{
    CFixtureItem item(Fixture(2));
    item.m_Rect.moveTopLeft(QPoint(0, 0));
    CFixture* f = item.m_pFixture;
    // The click points and the expected flags below rest on this layout, so the test stops here if
    // it differs.
    ASSERT_EQ(item.m_Painter.beamRects, QList<QRect>({QRect(0, 0, 20, 20), QRect(20, 0, 20, 20)}));
    const QPoint beam1(5, 5), beam2(25, 5);

    f->selectedBeam.SetBeams({true, false});
    // Without toggle, a click on a clear beam replaces the selection; a click on a beam that is
    // already selected leaves the flags as they are.
    EXPECT_TRUE(item.Contains(beam2, false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({false, true}));

    f->selectedBeam.SetBeams({true, false});
    EXPECT_TRUE(item.Contains(beam1, false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({true, false}));

    f->selectedBeam.SetBeams({true, true});
    // Set by hand because writing the flags directly does not reach the item's mark.
    item.m_bSelected = true;
    EXPECT_TRUE(item.Contains(beam2, true));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({true, false}));
    // Beam 1 is still on, so the mark stays; it drops only when the next click clears the last
    // flag.
    EXPECT_TRUE(item.m_bSelected);
    EXPECT_TRUE(item.Contains(beam1, true));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({false, false}));
    EXPECT_FALSE(item.m_bSelected);

    // Inside the rectangle but outside every beam: nothing changes, the mark included.
    item.m_Painter.beamRects = {QRect(0, 0, 10, 10), QRect(30, 0, 10, 10)};
    f->selectedBeam.SetBeams({true, false});
    item.m_bSelected = true;
    EXPECT_FALSE(item.Contains(QPoint(20, 15), false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({true, false}));
    EXPECT_TRUE(item.m_bSelected);

    // Overlapping beams: a click without toggle keeps only the last one.
    item.m_Painter.beamRects = {QRect(0, 0, 20, 20), QRect(10, 0, 20, 20)};
    f->selectedBeam.SetBeams({false, false});
    // x 15 lies in the first beam (0 to 19) and in the second (10 to 29).
    EXPECT_TRUE(item.Contains(QPoint(15, 5), false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({false, true}));
}

TEST_F(PlanItemTest, BandsHitWhatTheyTouch)
{
    CFixtureItem item(Fixture(3));
    item.m_Rect.moveTopLeft(QPoint(100, 100));  // beams 100-119, 120-139, 140-159
    CFixture* f = item.m_pFixture;

    // An edge that touches hits; no toggle clears nothing.
    f->selectedBeam.SetBeams({false, false, true});
    // The band and the first beam share only the point (100, 100). The third beam stays on because
    // a fixture's band without toggle adds to the selection, unlike a click.
    EXPECT_TRUE(item.Intersects(R(0, 0, 100, 100), false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({true, false, true}));

    item.m_bSelected = true;
    // A default QRect is empty and touches nothing, and the next band ends one unit short at 99. A
    // miss must leave both flags and mark alone.
    EXPECT_FALSE(item.Intersects(QRect(), false));
    EXPECT_FALSE(item.Intersects(R(0, 0, 99, 99), false));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({true, false, true}));
    EXPECT_TRUE(item.m_bSelected);

    // Toggle inverts the beams hit and no other.
    EXPECT_TRUE(item.Intersects(R(110, 110, 125, 125), true));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({false, true, true}));
    EXPECT_TRUE(item.Intersects(R(120, 110, 160, 125), true));
    EXPECT_EQ(f->selectedBeam.Beams(), Flags({false, false, false}));
    EXPECT_FALSE(item.m_bSelected);
}

TEST_F(PlanItemTest, CoveredRectangleFollowsTheAngle)
{
    CFixtureItem item(Fixture(3));
    CFixture* f = item.m_pFixture;
    // 20 x 60, stored unrotated. The 20 x 20 square at the stored corner stays covered at every
    // angle, and the rest extends from it. At 90 and 180 it extends upwards, so the top moves by
    // 60 - 20 = 40, from 200 to 160.
    item.m_Rect = R(100, 200, 119, 259);
    struct Case {
        int angle;
        QRect covered;
    } cases[] = {
        {0, R(100, 200, 119, 259)},
        {90, R(100, 160, 119, 219)},
        {180, R(100 - 19 + 19, 160, 119, 219)},
        {270, R(100, 200, 119, 259)},
    };
    for (const Case& c : cases) {
        f->angle = c.angle;
        EXPECT_EQ(item.GetRect(), c.covered) << c.angle;
    }
    // Lying flat, the same square keeps its place but the rest goes to the left at 180 and 270:
    // the left edge moves from 100 to 60 and the right one from 159 to 119.
    item.m_Rect = R(100, 200, 159, 219);  // 60 x 20
    f->angle = 180;
    EXPECT_EQ(item.GetRect(), R(60, 200, 119, 219));
    f->angle = 270;
    EXPECT_EQ(item.GetRect(), R(60, 200, 119, 219));
    // A square has no longer side to swing round, so no angle moves it.
    item.m_Rect = R(5, 5, 24, 24);
    for (int angle : {90, 180, 270}) {
        f->angle = angle;
        EXPECT_EQ(item.GetRect(), R(5, 5, 24, 24)) << angle;
    }

    // The rotated symbol at its unzoomed size, from the same corner.
    item.m_Rect = R(30, 40, 149, 79);
    // The 60 x 20 symbol at zoom 2 fills the 120 x 40 rectangle above. UpdateAngle drops that size
    // and sets the turned symbol, 20 x 60, from (30, 40).
    item.m_fZoom = 2.0f;
    f->angle = 90;
    item.UpdateAngle(90);
    EXPECT_EQ(item.m_Rect, R(30, 40, 49, 99));
    EXPECT_EQ(item.m_iWidth, 20);
    EXPECT_EQ(item.m_iHeight, 60);
}

TEST_F(PlanItemTest, SelectionOperations)
{
    CFixtureItem a(Fixture(3)), b(Fixture(3, 9));
    CMatrix* m = Matrix2x2();
    CMatrixItem matrix(m);
    // Select12 sets every other beam and returns the value for the next beam, so passing it on
    // continues the pattern across items. Here a gets on, off, on and returns false, b gets off,
    // on, off and returns true, and the matrix starts with on again.
    bool next = a.Select12(true);
    next = b.Select12(next);
    EXPECT_TRUE(next);
    next = matrix.Select12(next);
    EXPECT_EQ(a.m_pFixture->selectedBeam.Beams(), Flags({true, false, true}));
    EXPECT_EQ(b.m_pFixture->selectedBeam.Beams(), Flags({false, true, false}));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({{true}, {false}, {true}, {false}}));
    EXPECT_TRUE(next);
    EXPECT_TRUE(a.m_bSelected && b.m_bSelected && matrix.m_bSelected);

    a.ResetSelection();
    // The result tells whether the fixture belongs to the item, not whether the beam exists. Beams
    // -1 and 3 lie outside the three flags, so the calls return true and change nothing.
    EXPECT_TRUE(a.SelectBeam(a.m_pFixture, -1));
    EXPECT_TRUE(a.SelectBeam(a.m_pFixture, 3));
    EXPECT_FALSE(a.m_pFixture->selectedBeam.IsSelected());
    EXPECT_FALSE(a.m_bSelected);
    EXPECT_FALSE(a.SelectBeam(b.m_pFixture, 0));
    EXPECT_TRUE(a.SelectBeam(a.m_pFixture, 1));
    EXPECT_EQ(a.m_pFixture->selectedBeam.Beams(), Flags({false, true, false}));
    EXPECT_TRUE(a.m_bSelected);

    // Masks shorter and longer than the flags.
    a.ResetSelection();
    CSelectedBeam shortMask, longMask;
    shortMask.SetBeams({false, true});
    longMask.SetBeams({true, true, false, true, true});
    // A mask adds its set beams. The third flag has no entry in the short mask and stays as it
    // was.
    a.SelectBeams(shortMask);
    EXPECT_EQ(a.m_pFixture->selectedBeam.Beams(), Flags({false, true, false}));
    // Entries 3 and 4 have no beam to go to and are ignored; the first two switch on.
    a.SelectBeams(longMask);
    EXPECT_EQ(a.m_pFixture->selectedBeam.Beams(), Flags({true, true, false}));
    a.DeSelectBeams(shortMask);
    EXPECT_EQ(a.m_pFixture->selectedBeam.Beams(), Flags({true, false, false}));
    EXPECT_TRUE(a.m_bSelected);
    a.DeSelectBeams(longMask);
    EXPECT_FALSE(a.m_bSelected);
    CSelectedBeam empty;
    empty.SetBeams({false, false, false});
    // The mark is set here although all flags are clear, so it would drop if the call recomputed
    // it. A mask that names no beam has to leave it alone.
    a.m_bSelected = true;
    a.DeSelectBeams(empty);
    EXPECT_TRUE(a.m_bSelected);

    a.InvertSelection();
    EXPECT_EQ(a.m_pFixture->selectedBeam.Beams(), Flags({true, true, true}));

    // A profile without beams has its single flag.
    CFixtureItem plain(AddTestFixture(kit.show, AddTestProfile(kit.show, 2), 0, 40));
    ASSERT_EQ(plain.m_pFixture->selectedBeam.Beams().size(), 1);
    plain.SelectAll();
    EXPECT_EQ(plain.m_pFixture->selectedBeam.Beams(), Flags({true}));
    EXPECT_TRUE(plain.m_bSelected);
}

TEST_F(PlanItemTest, MatrixGeometryAndFrame)
{
    CMatrix* m = Matrix2x2();
    CMatrixItem item(m);
    item.m_Rect.moveTopLeft(QPoint(100, 100));
    item.InitMatrix(m);
    // The size comes from the far edges of the cells, 39, and not from their 40 units, so the
    // rectangle ends at 138 although the last cell reaches 139. The moved corner survives
    // InitMatrix.
    EXPECT_EQ(item.m_Rect, R(100, 100, 138, 138));
    EXPECT_EQ(item.m_Shape, QList<Flags>({{false}, {false}, {false}, {false}}));
    EXPECT_EQ(item.CellRect(3, 0), R(120, 120, 139, 139));

    // Two fixtures never rotate; one does.
    item.m_pFixture->angle = 90;
    item.UpdateAngle(90);
    EXPECT_EQ(item.m_Rect, R(100, 100, 138, 138));
    item.m_pFixture->angle = 0;

    CMatrix* single = AddTestMatrix(kit.show, AddRgbBeamProfile(kit.show, 3, "Bar"), 1, 1, 300, 2);
    *single->cells[0] = QRect(0, 0, 60, 20);
    CMatrixItem one(single);
    // With a single fixture the item takes the full 60 x 20 of the symbol, without the missing
    // unit of larger matrices, and turning it swaps the two sides.
    EXPECT_EQ(one.m_Rect.size(), QSize(60, 20));
    one.m_pFixture->angle = 90;
    one.UpdateAngle(90);
    EXPECT_EQ(one.m_Rect.size(), QSize(20, 60));

    // The frame of the selected matrix, on (100, 100) to (139, 139).
    item.SelectAll();
    const QColor frame = Skin(17);
    const QImage image = PaintedCanvas(QSize(200, 200), [&](QPainter* p) { item.DrawRect(p, 1.0f); });
    // The frame closes on the true last unit of the cells, 139, one beyond m_Rect. The points
    // after it, two units outside and inside the cells, must keep another colour.
    for (QPoint pt : {QPoint(100, 100), QPoint(139, 139), QPoint(139, 100), QPoint(100, 139), QPoint(120, 100)})
        EXPECT_EQ(image.pixelColor(pt), frame) << pt.x() << "," << pt.y();
    for (QPoint pt : {QPoint(98, 98), QPoint(141, 141), QPoint(120, 120)})
        EXPECT_NE(image.pixelColor(pt), frame) << pt.x() << "," << pt.y();
}

TEST_F(PlanItemTest, MatrixClicksAndBands)
{
    CMatrix* m = Matrix2x2();
    CMatrixItem item(m);
    item.m_Rect.moveTopLeft(QPoint(100, 100));
    const QPoint cell[4] = {{105, 105}, {125, 105}, {105, 125}, {125, 125}};
    // Writes the flags past the item, then recomputes its mark with AnySelected() so that each
    // step starts with flags and mark in agreement.
    auto set = [&](QList<Flags> flags) {
        for (int i = 0; i < 4; ++i)
            m->fixtures[i]->selectedBeam.SetBeams(flags[i]);
        item.m_bSelected = item.AnySelected();
    };
    const Flags on{true}, off{false};

    set({off, on, on, off});
    // A plain click on a clear cell clears the beams of the other fixtures too, not just those of
    // the fixture hit.
    EXPECT_TRUE(item.Contains(cell[0], false, false));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({on, off, off, off}));
    set({off, on, on, off});
    // Cell 1 is already selected, so the click keeps cell 2 selected as well.
    EXPECT_TRUE(item.Contains(cell[1], false, false));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({off, on, on, off}));

    set({off, off, off, off});
    // The third argument extends a hit on one cell to the whole matrix. It does not replace the
    // hit test: the two points outside the cells below return false and change nothing.
    EXPECT_TRUE(item.Contains(cell[2], false, true));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({on, on, on, on}));
    EXPECT_FALSE(item.Contains(QPoint(138, 141), false, true));
    set({off, on, off, off});
    EXPECT_FALSE(item.Contains(QPoint(95, 95), false, true));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({off, on, off, off}));
    EXPECT_TRUE(item.m_bSelected);

    set({off, off, on, on});
    // The band touches cells 0 and 1. Without toggle it also clears cells 2 and 3, whereas a band
    // over a single fixture keeps what it does not touch.
    EXPECT_TRUE(item.Intersects(R(110, 110, 130, 115), false, false));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({on, on, off, off}));

    set({on, off, off, off});
    // Toggle inverts the touched cells one by one: cell 0 goes off, cell 1 comes on, and the mark
    // stays because one is left.
    EXPECT_TRUE(item.Intersects(R(110, 110, 130, 115), true, false));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({off, on, off, off}));
    EXPECT_TRUE(item.m_bSelected);
    EXPECT_FALSE(item.Intersects(R(0, 0, 50, 50), true, false));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({off, on, off, off}));

    set({on, off, off, off});
    EXPECT_TRUE(item.Contains(cell[0], true, false));
    EXPECT_FALSE(item.m_bSelected);

    set({on, on, on, on});
    item.InvertSelection();
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({off, off, off, off}));
    EXPECT_FALSE(item.m_bSelected);

    int fixture = 0, beam = 0;
    // On a hit the two references receive the index of the fixture in the matrix and the beam
    // within it; on a miss the fixture index becomes -1, so a value from an earlier call does not
    // linger.
    EXPECT_TRUE(item.PaintToolContains(cell[3], fixture, beam));
    EXPECT_EQ(fixture, 3);
    EXPECT_EQ(beam, 0);
    EXPECT_FALSE(item.PaintToolContains(QPoint(99, 99), fixture, beam));
    EXPECT_EQ(fixture, -1);

    CSelectedBeam mask;
    mask.SetBeams({true});
    item.SelectBeams(2, mask);
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({off, off, on, off}));
    EXPECT_TRUE(item.m_bSelected);
    item.DeSelectBeams(2, mask);
    EXPECT_FALSE(item.m_bSelected);
    EXPECT_FALSE(item.SelectBeam(nullptr, 0));
    // Shares the cells' profile but is not in m->fixtures, so it has to be refused: membership
    // goes by the fixture itself.
    CFixture stranger(0, 0, 99, -1, "S.99", m->profile, false, false, 0);
    EXPECT_FALSE(item.SelectBeam(&stranger, 0));
    // The fixture is a cell of the matrix, so the call returns true although its one beam has no
    // index 5; no flag changes.
    EXPECT_TRUE(item.SelectBeam(m->fixtures[1], 5));
    EXPECT_FALSE(item.m_bSelected);
    EXPECT_TRUE(item.SelectBeam(m->fixtures[1], 0));
    EXPECT_EQ(MatrixFlags(m), QList<Flags>({off, on, off, off}));
}

// The fixture's draw types, painted at zoom 1 from (10, 10) on a white canvas.
TEST_F(PlanItemTest, DrawTypes)
{
    // The two live types take their colours from the show's output levels, which need room before
    // values are written into them.
    CScopedShowSink sink(kit.show);
    kit.show.outputLevels.Allocate(4, 0);
    CFixture* f = Fixture(2, 10);
    CFixtureItem item(f);
    item.m_Rect.moveTopLeft(QPoint(10, 10));
    f->selectedBeam.SetBeams({true, false});
    auto paint = [&](int type) {
        // The type is switched on the item, and each call paints a new canvas, so nothing of the
        // previous type shows through.
        item.m_iDrawType = type;
        return PaintedCanvas(QSize(80, 40), [&](QPainter* p) { item.Draw(p, 1.0f); });
    };
    const QPoint beam1(15, 25), beam2(40, 25);

    QImage shape = paint(FIXT_DRAW_SHAPE);
    EXPECT_EQ(shape.pixelColor(beam1), Skin(27));
    EXPECT_EQ(shape.pixelColor(beam2), Skin(25));

    kit.show.outputLevels[0][10] = 100;  // beam 1 red 100, green 50
    kit.show.outputLevels[0][11] = 50;
    kit.show.outputLevels[0][15] = 200;  // beam 2 blue
    QImage live = paint(FIXT_DRAW_LIVE);
    // The first beam is selected, yet it shows its levels: the live types do not use the selection
    // colours.
    EXPECT_EQ(live.pixelColor(beam1), QColor(100, 50, 0));
    EXPECT_EQ(live.pixelColor(beam2), QColor(0, 0, 200));
    QImage full = paint(FIXT_DRAW_LIVE_FULL);
    // The brightest channel of a beam is raised to 255 and the others in proportion: red 100
    // becomes 255, green 50 becomes 127.5 and is cut to 127. The second beam's lone blue 200
    // becomes 255.
    EXPECT_EQ(full.pixelColor(beam1), QColor(255, 127, 0));
    EXPECT_EQ(full.pixelColor(beam2), QColor(0, 0, 255));

    // The own picture, or the skin's picture of the profile's fixture type.
    QPixmap own(20, 20);
    own.fill(QColor(1, 200, 3));
    f->picture = own;
    // The fixture's own picture is drawn only while this is false; set to true below, the same
    // type draws the skin's picture.
    f->defaultPicture = false;
    f->profile->pictureNumber = 0;
    QImage picture = paint(FIXT_DRAW_PICTURE);
    EXPECT_EQ(picture.pixelColor(beam1), QColor(1, 200, 3));
    f->defaultPicture = true;
    // Without pictures in the skin the checks below could not show that one replaced the fixture's
    // own.
    ASSERT_FALSE(pSkinManager->FixturePictures().isEmpty());
    picture = paint(FIXT_DRAW_PICTURE);
    // Counts the pixels in the own picture's colour over the first beam's 20 x 20 square; a
    // comparison adds 0 or 1. Zero means that nothing of that picture is left.
    int ownInk = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            ownInk += picture.pixelColor(x, y) == QColor(1, 200, 3);
    EXPECT_EQ(ownInk, 0);
    EXPECT_NE(picture, shape);

    // The index view is the shape, whatever the type.
    item.m_iDrawType = FIXT_DRAW_LIVE;
    const QImage index = PaintedCanvas(QSize(80, 40), [&](QPainter* p) { item.DrawIndex(p, 1.0f); });
    // The live type would give the first beam its level colour here, so the selection colour shows
    // that the item's draw type was ignored.
    EXPECT_EQ(index.pixelColor(beam1), Skin(27));
}

TEST_F(PlanItemTest, ShapeMarksInTheWhiteMix)
{
    CScopedShowSink sink(kit.show);
    kit.show.outputLevels.Allocate(4, 0);
    CMatrix* m = Matrix2x2();
    CMatrixItem item(m);
    item.m_Rect.moveTopLeft(QPoint(0, 0));
    // Marks the only beam of fixture 1, the cell from x 20 to 39 that is sampled at (30, 10).
    item.m_Shape[1][0] = true;
    struct Case {
        COBColor tool;
        QColor mark;
    } cases[] = {
        {COBColor(255, 0, 0, 0), QColor(255, 0, 0)},
        {COBColor(0, 0, 0, 255), QColor(255, 255, 255)},
        {COBColor(100, 50, 0, 0), QColor(112, 56, 0)},
    };
    for (const Case& c : cases) {
        const QImage image = PaintedCanvas(QSize(60, 60), [&](QPainter* p) { item.DrawShape(p, 1.0f, c.tool); });
        // The fourth component of the tool colour lights red, green and blue together, so 255
        // there alone gives white. The mixed colour is not the raw one: 100 and 50 become 112 and
        // 56, still two to one.
        EXPECT_EQ(image.pixelColor(30, 10), c.mark) << c.mark.name().toStdString();
        EXPECT_EQ(image.pixelColor(10, 10), Qt::black);  // unmarked, unlit
    }
}

// An emptied matrix: its item draws only the frame and finds nothing.
TEST_F(PlanItemTest, MatrixWithoutFixturesIsHarmless)
{
    CMatrix* m = AddTestMatrix(kit.show, AddRgbBeamProfile(kit.show, 2, "Empty"), 0, 0, 0, 3);
    ASSERT_TRUE(m->fixtures.isEmpty());
    CMatrixItem item(m);
    item.m_Rect.moveTopLeft(QPoint(10, 10));
    EXPECT_EQ(item.m_pFixture, nullptr);
    EXPECT_FALSE(item.Contains(QPoint(15, 15), false, false));
    EXPECT_FALSE(item.Contains(QPoint(15, 15), true, true));
    EXPECT_FALSE(item.Intersects(R(0, 0, 100, 100), false, true));
    // The qualified calls run the base class's versions on the matrix item. With m_pFixture null
    // they have to report a miss as well.
    EXPECT_FALSE(item.CFixtureItem::Contains(QPoint(15, 15), false));
    EXPECT_FALSE(item.CFixtureItem::Intersects(R(0, 0, 100, 100), false));
    int f = 0, b = 0;
    EXPECT_FALSE(item.PaintToolContains(QPoint(15, 15), f, b));
    EXPECT_FALSE(item.SelectBeam(nullptr, 0));
    CSelectedBeam mask;
    mask.SetBeams({true, true});
    item.SelectBeams(0, mask);
    item.DeSelectBeams(0, mask);
    item.CFixtureItem::SelectBeams(mask);
    item.CFixtureItem::DeSelectBeams(mask);
    item.InvertSelection();
    EXPECT_FALSE(item.m_bSelected);
    // With no beams to go through, the value comes back as it went in, so a run over several items
    // continues past an empty matrix.
    EXPECT_TRUE(item.Select12(true));
    item.ResetShape();
    for (bool selected : {false, true}) {
        // There are no flags to derive the mark from, so SelectAll and ResetSelection have to set
        // it themselves; InvertSelection above leaves it off.
        selected ? item.SelectAll() : item.ResetSelection();
        EXPECT_EQ(item.m_bSelected, selected);
        for (int type = 0; type < 4; ++type) {
            item.m_iDrawType = type;
            const QImage image = PaintedCanvas(QSize(80, 60), [&](QPainter* p) {
                item.Draw(p, 1.0f);
                item.DrawIndex(p, 1.0f);
                item.DrawShape(p, 1.0f, COBColor(255, 0, 0, 0));
            });
            // The corner has the frame colour exactly when the item is marked, in each draw type.
            EXPECT_EQ(image.pixelColor(10, 10) == Skin(17), selected) << type;
        }
    }
    EXPECT_EQ(item.GetRect().topLeft(), QPoint(10, 10));
    // Nothing to compare afterwards: the call only has to return without a fixture to turn.
    item.UpdateAngle(90);
}

// Saves the items in every draw type as a picture to look at.
TEST_F(PlanItemTest, LookOfTheItems)
{
    CScopedShowSink sink(kit.show);
    kit.show.outputLevels.Allocate(4, 0);
    QList<CFixtureItem*> items;
    for (int type = 0; type < 4; ++type) {
        // Two beams use six levels, so steps of six keep the four fixtures apart: 20, 26, 32 and
        // 38. The levels set below are the first beam's red and the second beam's blue.
        CFixture* f = Fixture(2, 20 + type * 6);
        f->selectedBeam.SetBeams({true, false});
        // value() gives an empty pixmap if the skin has no picture 3, where at() requires the
        // index to exist.
        f->picture = pSkinManager->FixturePictures().value(3);
        kit.show.outputLevels[0][20 + type * 6] = 200;
        kit.show.outputLevels[0][20 + type * 6 + 5] = 90;
        auto* item = new CFixtureItem(f);
        item->m_Rect.moveTopLeft(QPoint(10 + type * 50, 10));
        item->m_iDrawType = type;
        items << item;
    }
    CMatrix* m = Matrix2x2();
    CMatrixItem matrix(m);
    matrix.m_Rect.moveTopLeft(QPoint(10, 50));
    matrix.InitMatrix(m);
    m->fixtures[0]->selectedBeam.SetBeams({true});
    m->fixtures[3]->selectedBeam.SetBeams({true});
    // The flags above were written directly on the fixtures; without this mark the matrix would be
    // painted without its frame.
    matrix.m_bSelected = true;
    CMatrix* marked = AddTestMatrix(kit.show, m->profile, 2, 2, 200, 2);
    CMatrixItem shape(marked);
    shape.m_Rect.moveTopLeft(QPoint(80, 50));
    shape.InitMatrix(marked);
    shape.m_Shape[0][0] = shape.m_Shape[3][0] = true;
    const QImage image = PaintedCanvas(
        QSize(210, 100),
        [&](QPainter* p) {
            // Painting finishes inside this call, so the items can be deleted right after it while
            // the image keeps the result.
            for (CFixtureItem* item : items)
                item->Draw(p, 1.0f);
            matrix.Draw(p, 1.0f);
            shape.DrawShape(p, 1.0f, COBColor(100, 50, 0, 128));
        },
        QColor(40, 40, 40));
    qDeleteAll(items);
    // Goes to the system's temporary folder under a fixed name, so a new run replaces the picture,
    // and a folder that cannot be written to fails the test.
    EXPECT_TRUE(image.save(QDir::temp().filePath("plan_items.png")));
    // The corner of the selected matrix at (10, 50) is the one point of the picture checked
    // automatically.
    EXPECT_EQ(image.pixelColor(10, 50), Skin(17));
}

}  // namespace
