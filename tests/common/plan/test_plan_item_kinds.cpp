// What the program kind chooses in the plan's items: the skin colour numbers, where the own
// zoom and the draw type live, and whether a new item takes its fixture's selection.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "plan/MatrixItem.h"
#include "support/ProfileKit.h"
#include "support/windows/FlatSkinKit.h"
#include "support/windows/PlanKit.h"

namespace {

// Runs each test once per row of kKinds and checks the points where the plan items of the two
// kinds differ. The kind is set while the test object is built; a test then makes fixtures and
// items in the kit's show and takes its expectation from the row or from Orbena(). Zoom and draw
// type are stored twice, on the fixture and on the item, so the tests give the two copies
// different values and see which one counts.
struct KindCase {
    eSoftwareType kind;
    int selectedFill, clearFill, matrixFrame;
};

const KindCase kKinds[] = {
    {SOFT_DRAVIK, 27, 25, 17},
    {SOFT_ORBENA, 20, 18, 12},
};

class PlanItemKindTest : public ::testing::TestWithParam<KindCase>
{
protected:
    PlanItemKindTest() : kind(GetParam().kind) {}

    bool Orbena() const { return GetParam().kind == SOFT_ORBENA; }
    QColor Skin(int n) const { return skin.skins.m_listColors.at(n); }
    CFixture* Fixture(int beams, int address = 0)
    {
        return AddTestFixture(kit.show, AddRgbBeamProfile(kit.show, beams, QStringLiteral("P%1").arg(beams)), 0,
                              address);
    }
    CMatrix* Matrix2x2() { return AddTestMatrix(kit.show, AddRgbBeamProfile(kit.show, 1, "Cell"), 2, 2, 100); }

    // Declared first because members are built in this order: the skin and the show are created
    // with the kind already set and destroyed before it goes.
    ScopedSoftwareType kind;
    CFlatSkin skin;
    CTestShow kit;
};

TEST_P(PlanItemKindTest, SkinColoursByRole)
{
    CFixture* f = Fixture(2);
    f->selectedBeam.SetBeams({true, false});
    CFixtureItem item(f);
    item.m_Rect.moveTopLeft(QPoint(10, 10));
    item.SetPlanDrawType(FIXT_DRAW_SHAPE);
    const QImage shape = PaintedCanvas(QSize(80, 40), [&](QPainter* p) { item.Draw(p, 1.0f); });
    EXPECT_EQ(shape.pixelColor(15, 25), Skin(GetParam().selectedFill));
    EXPECT_EQ(shape.pixelColor(40, 25), Skin(GetParam().clearFill));

    CMatrixItem matrix(Matrix2x2());
    matrix.m_Rect.moveTopLeft(QPoint(100, 100));
    matrix.SelectAll();
    const QImage frame = PaintedCanvas(QSize(200, 200), [&](QPainter* p) { matrix.DrawRect(p, 1.0f); });
    EXPECT_EQ(frame.pixelColor(100, 100), Skin(GetParam().matrixFrame));
    // Two 20-unit cells starting at 100 end at 139, so the far corner of the frame has to lie
    // there.
    EXPECT_EQ(frame.pixelColor(139, 139), Skin(GetParam().matrixFrame));
}

TEST_P(PlanItemKindTest, OwnZoomAndDrawType)
{
    CFixture* f = Fixture(1);
    CFixtureItem item(f);
    item.m_Painter.beamRects = {QRect(0, 0, 20, 20)};
    item.m_Rect.moveTopLeft(QPoint(0, 0));
    f->SetItem(&item);
    // Beam (0, 0) to (19, 19) at zoom 1; (30, 30) lies on it only at zoom 2.
    const QPoint far(30, 30);
    f->zoom = 2.0f;
    item.m_fZoom = 1.0f;
    // The two zooms disagree: the fixture's 2.0 stretches the beam to 0 to 39 and hits, the item's
    // 1.0 ends it at 19 and misses.
    EXPECT_EQ(item.Contains(far, false), Orbena());
    EXPECT_FLOAT_EQ(f->GetZoom(), Orbena() ? 2.0f : 1.0f);  // never asks the item back forever
    // Drops the beam selected by a hit above, so the swapped zooms start from clear flags.
    item.ResetSelection();
    f->zoom = 1.0f;
    item.m_fZoom = 2.0f;
    EXPECT_EQ(item.Contains(far, false), !Orbena());
    EXPECT_FLOAT_EQ(item.m_fZoom, 2.0f);

    f->drawType = FIXT_DRAW_SHAPE;
    item.m_iDrawType = FIXT_DRAW_SHAPE;
    item.SetPlanDrawType(FIXT_DRAW_LIVE);
    // The setter writes one copy and leaves the other at the shape type. Both getters below must
    // then return the written copy, whichever side holds it.
    EXPECT_EQ(f->drawType, Orbena() ? FIXT_DRAW_LIVE : FIXT_DRAW_SHAPE);
    EXPECT_EQ(item.m_iDrawType, Orbena() ? FIXT_DRAW_SHAPE : FIXT_DRAW_LIVE);
    EXPECT_EQ(item.GetPlanDrawType(), FIXT_DRAW_LIVE);
    EXPECT_EQ(f->GetDrawType(), FIXT_DRAW_LIVE);
    // The item dies at the end of this test while the fixture lives on in the show, so the pointer
    // to it has to be taken back first.
    f->SetItem(nullptr);

    CMatrix* m = Matrix2x2();
    CMatrixItem cells(m);
    m->drawType = FIXT_DRAW_PICTURE;
    cells.m_iDrawType = FIXT_DRAW_SHAPE;
    EXPECT_EQ(cells.GetPlanDrawType(), Orbena() ? FIXT_DRAW_PICTURE : FIXT_DRAW_SHAPE);
    cells.SetPlanDrawType(FIXT_DRAW_LIVE_FULL);
    EXPECT_EQ(m->drawType, Orbena() ? FIXT_DRAW_LIVE_FULL : FIXT_DRAW_PICTURE);
    // Cells are hit at own zoom 1 whatever the matrix's zoom.
    m->zoom = 3.0f;
    cells.m_Rect.moveTopLeft(QPoint(0, 0));
    // At zoom 3 the first cell would reach from 0 to 59 and be hit here; at zoom 1 the whole
    // matrix ends at 39.
    EXPECT_FALSE(cells.Contains(QPoint(45, 45), false, false));
    EXPECT_TRUE(cells.Contains(QPoint(25, 25), false, false));
}

TEST_P(PlanItemKindTest, SelectionAtConstruction)
{
    CFixture* f = Fixture(3);
    f->selectedBeam.SetBeams({false, true, false});
    // The beam flag is set for both kinds, but only an Orbena item turns it into its own mark when
    // built; a Dravik item starts unmarked.
    EXPECT_EQ(CFixtureItem(f).m_bSelected, Orbena());
    f->selectedBeam.ResetSelection();
    EXPECT_FALSE(CFixtureItem(f).m_bSelected);

    CMatrix* m = Matrix2x2();
    m->fixtures[2]->selectedBeam.SetBeams({true});
    EXPECT_EQ(CMatrixItem(m).m_bSelected, Orbena());
    m->fixtures[2]->selectedBeam.ResetSelection();
    EXPECT_FALSE(CMatrixItem(m).m_bSelected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlanItemKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // suffixes, and they must differ from row to row.
                             return std::string(info.param.kind == SOFT_ORBENA ? "Orbena" : "Dravik");
                         });

}  // namespace
