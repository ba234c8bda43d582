// The plan's kept picture: a live repaint copies it and writes the beams' fills, and what
// it shows is, pixel for pixel, what drawing every item directly shows, whatever the
// symbols, turns, zooms, crops, selections, names and overlaps.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <vector>

#include "fixtureplan/FixturesView.h"
#include "plan/MatrixItem.h"
#include "plan/PlanView.h"
#include "programmer/ShowLevelSink.h"
#include "support/ProgrammerKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PaintEventsKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/TwoWayPlanKit.h"

namespace {

// A symbol that counts how often it is drawn by its own drawing.
class CCountedItem : public CFixtureItem
{
public:
    using CFixtureItem::CFixtureItem;
    void Draw(QPainter* pPainter, float fZoom) override
    {
        ++draws;
        CFixtureItem::Draw(pPainter, fZoom);
    }
    int draws = 0;
};

class PlanLayer : public ::testing::Test
{
protected:
    PlanLayer()
    {
        UseTestSkin(1);
        rgb = AddRgbBeamProfile(kit.show, 1, QStringLiteral("Rgb"));
        quad = AddRgbBeamProfile(kit.show, 4, QStringLiteral("Quad"));
        view.SetSceneRect(QRect(0, 0, 360, 300));
    }
    CFixtureProfile* Shaped(obShapeType shape, int beams)
    {
        CFixtureProfile* p = AddRgbBeamProfile(kit.show, beams, QStringLiteral("Shape%1").arg(int(shape)));
        p->shape = shape;
        return p;
    }
    template <typename Item = CFixtureItem>
    Item* Add(CFixtureProfile* profile, const QPoint& at, int drawType = FIXT_DRAW_LIVE)
    {
        auto* item = new Item(AddTestFixture(kit.show, profile, 0, next));
        next += profile->modes[0]->channels.size();
        item->m_Rect.moveTopLeft(at);
        item->m_iDrawType = drawType;
        view.AddFixtureItem(item);
        return item;
    }
    // A live 3 x 2 matrix of single-beam cells drawn at `at`.
    CMatrixItem* AddMatrix(const QPoint& at)
    {
        auto* cells = new CMatrixItem(AddTestMatrix(kit.show, rgb, 3, 2, 300, 9));
        cells->m_Rect.moveTopLeft(at);
        cells->SetPlanDrawType(FIXT_DRAW_LIVE);
        view.AddMatrixItem(cells);
        return cells;
    }
    CFixtureItem* Turned(CFixtureProfile* profile, const QPoint& at, int angle)
    {
        CFixtureItem* item = Add(profile, at);
        item->m_pFixture->angle = angle;
        item->UpdateAngle(angle);
        return item;
    }
    // Each view zoom, then a crop at `cropZoom`, checked.
    void CheckZooms(std::initializer_list<float> zooms, const QRect& crop, float cropZoom)
    {
        for (float zoom : zooms) {
            view.SetZoom(zoom);
            Check("zoomed");
        }
        view.m_bCrop = true;
        view.m_CropRect = crop;
        view.SetZoom(cropZoom);
        Check("cropped");
    }
    // New levels on every channel, some of them dark.
    void Levels(int seed)
    {
        for (int a = 0; a < 512; ++a)
            kit.show.outputLevels[0][a] = static_cast<unsigned char>((a % 7 == seed % 7) ? 0 : a * 53 + seed * 31);
    }
    // Three frames of levels, each the same both ways.
    void Check(const char* step)
    {
        SCOPED_TRACE(step);
        for (int seed = 0; seed < 3; ++seed) {
            Levels(++frame);
            const QImage kept = view.Kept();
            EXPECT_EQ(kept, view.Drawn()) << "frame " << seed;
        }
    }

    // A change, the kept picture after it checked against drawing every item; returns how
    // often `watched` was drawn for the picture (Drawn draws it too).
    int Click(const char* step, const std::function<void()>& change, const CCountedItem& watched)
    {
        change();
        const int before = watched.draws;
        const QImage kept = view.Kept();
        const int draws = watched.draws - before;
        EXPECT_EQ(kept, view.Drawn()) << step;
        Check(step);
        return draws;
    }

    // The pixels `item` paints, as the view draws it, inside and outside `bound`.
    void CountPainted(CFixtureItem* item, const QRect& bound, int& inside, int& outside)
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(view.font());
        painter.translate(view.Origin());
        item->Draw(&painter, view.m_fZoom);
        painter.end();
        inside = outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    ++(bound.contains(x, y) ? inside : outside);
    }

    CTestShow kit{1};
    CScopedShowSink sink{kit.show};
    CFixtureProfile* rgb = nullptr;
    CFixtureProfile* quad = nullptr;
    CTwoWayPlan<CFixturesView> view{kit.show};
    int next = 0;
    int frame = 0;
};

} // namespace

TEST_F(PlanLayer, ShowsWhatDrawingEveryItemShows)
{
    for (int i = 0; i < 5; ++i)
        Add(rgb, QPoint(10 + 30 * i, 10));
    Check("single beams");

    Add(quad, QPoint(10, 50));
    Turned(quad, QPoint(120, 50), 90);
    Turned(quad, QPoint(200, 140), 270);
    Add(quad, QPoint(150, 200))->m_fZoom = 1.6f;
    Add(Shaped(SHAPE_CIRCLE, 2), QPoint(10, 100));
    Add(Shaped(SHAPE_HEXA, 3), QPoint(60, 100), FIXT_DRAW_LIVE_FULL);
    Add(Shaped(SHAPE_TRIANGLE, 1), QPoint(130, 100))->m_fZoom = 0.7f;
    Check("turned, zoomed and shaped");

    view.m_FixtureItems.at(1)->SelectAll();
    view.m_FixtureItems.at(5)->Select12(true);
    Check("selections");

    // Overlaps: a live symbol over another, a plain symbol with its label over a live one,
    // a live one over a plain one, a named one.
    Add(rgb, QPoint(20, 160));
    Add(rgb, QPoint(28, 166));
    Add(rgb, QPoint(60, 160));
    Add(Shaped(SHAPE_CIRCLE, 1), QPoint(66, 164), FIXT_DRAW_SHAPE);
    Add(rgb, QPoint(100, 160), FIXT_DRAW_SHAPE);
    Add(rgb, QPoint(104, 168));
    Add(quad, QPoint(10, 240))->m_pFixture->showName = true;
    Add(quad, QPoint(200, 240), FIXT_DRAW_PICTURE);
    Check("overlaps, names and a picture");

    // A matrix drawn over the fixtures.
    CMatrixItem* cells = AddMatrix(QPoint(240, 20));
    CMatrix* matrix = cells->m_pMatrix;
    Check("a matrix");
    matrix->fixtures.at(4)->selectedBeam.SelectAll();
    cells->UpdateSelection();
    Check("a matrix with a selected cell, framed");
    SaveLook(view.Kept(), QStringLiteral("plan kept picture"));

    CheckZooms({1.5f, 0.7f, 1.3f}, QRect(15, 25, 290, 250), 1.25f);
}

// Symbols apart from each other (the picture's second drawing then draws only the live
// ones again): turned, zoomed, shaped, selected, under a view zoom and a crop.
TEST_F(PlanLayer, SymbolsApartShowWhatDrawingShows)
{
    Add(rgb, QPoint(10, 10));
    Add(quad, QPoint(60, 10))->SelectAll();
    Turned(quad, QPoint(200, 10), 90);
    Turned(quad, QPoint(10, 200), 180);
    Add(quad, QPoint(110, 100))->m_fZoom = 1.6f;
    Add(Shaped(SHAPE_CIRCLE, 2), QPoint(270, 160))->Select12(true);
    Add(Shaped(SHAPE_HEXA, 3), QPoint(20, 120), FIXT_DRAW_LIVE_FULL);
    Add(Shaped(SHAPE_TRIANGLE, 1), QPoint(300, 60))->m_fZoom = 0.7f;
    Add(quad, QPoint(250, 250), FIXT_DRAW_PICTURE);
    Check("apart");
    CheckZooms({1.5f, 0.7f}, QRect(5, 5, 340, 290), 1.3f);
}

// Whatever the symbols draw beside their fills shows through a plain view's transparent
// background the same way.
TEST_F(PlanLayer, ABackgroundLessPlanBlendsAlike)
{
    struct CBarePlan : public CPlanView
    {
        QImage Paint(bool kept)
        {
            QImage image(size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(30, 60, 90));
            QPainter painter(&image);
            if (kept)
                PaintPlan(&painter, nullptr);
            else
                PaintItems(&painter);
            return image;
        }
    } bare;
    bare.resize(200, 120);
    for (int i = 0; i < 4; ++i) {
        auto* item = new CFixtureItem(AddTestFixture(kit.show, i % 2 ? quad : rgb, 0, 12 * i));
        item->m_Rect.moveTopLeft(QPoint(10 + 40 * i, 20 + 5 * i));
        item->m_iDrawType = i == 3 ? FIXT_DRAW_SHAPE : FIXT_DRAW_LIVE;
        bare.AddFixtureItem(item);
    }
    for (int seed = 0; seed < 3; ++seed) {
        Levels(seed);
        const QImage kept = bare.Paint(true);
        EXPECT_EQ(kept, bare.Paint(false)) << seed;
    }
}

// Levels alone never draw the symbols again; anything else the picture shows does, once.
TEST_F(PlanLayer, KeepsThePictureUntilMoreThanLevelsChange)
{
    Add(rgb, QPoint(10, 10));
    CFixtureItem* live = Add(quad, QPoint(40, 10));
    auto* plain = Add<CCountedItem>(rgb, QPoint(120, 10), FIXT_DRAW_SHAPE);
    // Two paints after each change: a change is kept at once, one that follows another is
    // drawn directly first.
    auto redraws = [&](const std::function<void()>& change) {
        change();
        const int before = plain->draws;
        view.Kept();
        view.Kept();
        return plain->draws - before;
    };
    EXPECT_GT(redraws([] {}), 0) << "the first paints draw the picture";
    EXPECT_EQ(redraws([&] { Levels(1); }), 0);
    EXPECT_EQ(redraws([&] { Levels(2); }), 0);
    EXPECT_GT(redraws([&] { live->m_pFixture->selectedBeam.SetBeam(2, true); }), 0) << "a selection";
    EXPECT_GT(redraws([&] { live->m_Rect.translate(4, 0); }), 0) << "a move";
    EXPECT_GT(redraws([&] { live->m_iDrawType = FIXT_DRAW_LIVE_FULL; }), 0) << "a draw type";
    EXPECT_GT(redraws([&] { live->m_fZoom = 2.0f; }), 0) << "an item zoom";
    EXPECT_GT(redraws([&] { view.SetZoom(1.5f); }), 0) << "the view's zoom";
    EXPECT_GT(redraws([&] { view.m_BackColor = Qt::darkBlue; view.UpdateBackground(); }), 0) << "the background";
    EXPECT_GT(redraws([&] { UseTestSkin(2); }), 0) << "the skin";
    UseTestSkin(1);
    EXPECT_GT(redraws([&] { live->m_pFixture->showName = true; }), 0) << "a name shown";
    EXPECT_EQ(redraws([&] { Levels(3); }), 0);
    EXPECT_EQ(view.Kept(), view.Drawn());

    // A drag: while the state changes from paint to paint the plan is drawn directly (the
    // plain symbol once a paint), and kept again once it holds.
    auto drawsOfOnePaint = [&](int dx) {
        live->m_Rect.translate(dx, 0);
        const int before = plain->draws;
        view.Kept();
        return plain->draws - before;
    };
    EXPECT_EQ(drawsOfOnePaint(0), 0);
    EXPECT_EQ(drawsOfOnePaint(2), 2) << "a first change is kept at once (drawn twice)";
    EXPECT_EQ(drawsOfOnePaint(2), 1) << "changes following each other are drawn";
    EXPECT_EQ(drawsOfOnePaint(2), 1);
    EXPECT_EQ(drawsOfOnePaint(0), 2) << "kept again";
    EXPECT_EQ(drawsOfOnePaint(0), 0);

    // A name drawn over a live fill blends into its colour where its text is smoothed:
    // the picture then cannot stand in for the plan, which is drawn as it always was.
    Add(rgb, QPoint(60, 60));
    Add(rgb, QPoint(60, 45), FIXT_DRAW_SHAPE)->m_pFixture->showName = true;
    for (int seed = 4; seed < 6; ++seed) {
        Levels(seed);
        const QImage kept = view.Kept();
        EXPECT_EQ(kept, view.Drawn()) << seed;
    }
}

// A click that changes a few items draws their rectangles again, before and after, and
// nothing else: what the picture shows is still what drawing every item shows, overlaps,
// names, matrix cells, zooms and crops included.
TEST_F(PlanLayer, AClickDrawsTheChangedItemsAlone)
{
    CFixtureItem* first = Add(rgb, QPoint(10, 10));
    CFixtureItem* under = Add(quad, QPoint(40, 10));
    CFixtureItem* over = Add(rgb, QPoint(52, 14));
    Add(quad, QPoint(10, 60))->m_pFixture->showName = true;
    Add(rgb, QPoint(20, 70), FIXT_DRAW_SHAPE);
    auto* far = Add<CCountedItem>(quad, QPoint(260, 240), FIXT_DRAW_PICTURE);
    CMatrixItem* cells = AddMatrix(QPoint(200, 20));
    CMatrix* matrix = cells->m_pMatrix;
    Check("first picture");

    // How often the far item is drawn for the picture (Drawn draws it too).
    int farDraws = 0;
    auto click = [&](const char* step, const std::function<void()>& change) { farDraws += Click(step, change, *far); };
    click("a beam selected", [&] { under->m_pFixture->selectedBeam.SetBeam(1, true); });
    click("a symbol over it selected", [&] { over->SelectAll(); });
    click("one moved", [&] { first->m_Rect.translate(6, 3); });
    click("moved onto another", [&] { first->m_Rect.translate(22, 4); });
    click("a cell selected", [&] {
        matrix->fixtures.at(2)->selectedBeam.SelectAll();
        cells->UpdateSelection();
    });
    click("cleared", [&] {
        under->ResetSelection();
        over->ResetSelection();
    });
    EXPECT_EQ(farDraws, 0) << "an item away from the changes is not drawn again";
    click("the far one selected", [&] { far->SelectAll(); });
    EXPECT_GT(farDraws, 0);

    view.SetZoom(1.3f);
    view.m_bCrop = true;
    view.m_CropRect = QRect(5, 5, 300, 280);
    view.SetZoom(1.3f);
    Check("zoomed and cropped");
    click("selected, zoomed and cropped", [&] { under->SelectAll(); });
    click("moved, zoomed and cropped", [&] { over->m_Rect.translate(-3, 5); });
}

// Symbols drawn plain carry their labels and, like any kind, their names; both may run past
// the symbol over its neighbours. A click on one draws its rectangle, text included, alone.
TEST_F(PlanLayer, AClickOnPlainOrNamedSymbolsDrawsTheirRectanglesAlone)
{
    std::vector<CFixtureItem*> row;
    for (int i = 0; i < 6; ++i) {
        CFixtureItem* item = Add(i == 4 ? quad : rgb, QPoint(20 + 24 * i, 40 + 6 * (i % 2)),
                                 i == 2 ? FIXT_DRAW_LIVE : FIXT_DRAW_SHAPE);
        // Wider than the symbol: the label covers the neighbours.
        item->m_pFixture->id = 1234567 + i;
        item->m_pFixture->name = QStringLiteral("A wash with a long name g%1.%2").arg(i).arg(item->m_pFixture->id);
        item->m_pFixture->showName = i % 2 == 0;
        row.push_back(item);
    }
    auto* far = Add<CCountedItem>(rgb, QPoint(250, 230), FIXT_DRAW_SHAPE);
    far->m_pFixture->showName = true;
    Check("first picture");

    int farDraws = 0;
    auto click = [&](const char* step, const std::function<void()>& change) { farDraws += Click(step, change, *far); };
    for (float zoom : {1.0f, 2.5f}) {
        SCOPED_TRACE(zoom);
        view.SetZoom(zoom);
        Check("zoomed");
        farDraws = 0;
        click("a plain one selected", [&] { row[1]->SelectAll(); });
        click("a named one selected", [&] { row[0]->SelectAll(); });
        click("a live named one selected", [&] { row[2]->SelectAll(); });
        click("a beam under the label selected", [&] { row[4]->m_pFixture->selectedBeam.SetBeam(3, true); });
        click("renamed longer", [&] { row[0]->m_pFixture->name = QStringLiteral("Longer still, and then some.1"); });
        click("name shown", [&] { row[3]->m_pFixture->showName = true; });
        click("name hidden", [&] { row[2]->m_pFixture->showName = false; });
        click("moved onto a neighbour", [&] { row[5]->m_Rect.translate(-14, 5); });
        click("cleared", [&] {
            for (CFixtureItem* item : row)
                item->ResetSelection();
        });
        EXPECT_EQ(farDraws, 0) << "a symbol away from the clicks is not drawn again";
    }
    SaveLook(view.Kept(), QStringLiteral("plan plain named symbols"));
}

// A matrix drawn plain carries a label in every cell. A click on it draws its rectangle
// alone, labels included, and what it paints lies within that rectangle.
TEST_F(PlanLayer, AClickOnAPlainMatrixDrawsItsRectangleAlone)
{
    CMatrixItem* cells = AddMatrix(QPoint(40, 30));
    cells->SetPlanDrawType(FIXT_DRAW_SHAPE);
    CMatrix* matrix = cells->m_pMatrix;
    // Ids wider than a cell: the labels are fitted.
    for (int i = 0; i < matrix->fixtures.size(); ++i)
        matrix->fixtures.at(i)->id = 9876540 + i;
    auto* far = Add<CCountedItem>(rgb, QPoint(250, 230), FIXT_DRAW_SHAPE);
    Check("first picture");

    int farDraws = 0;
    auto click = [&](const char* step, const std::function<void()>& change) { farDraws += Click(step, change, *far); };
    for (float zoom : {1.0f, 2.5f}) {
        SCOPED_TRACE(zoom);
        view.SetZoom(zoom);
        Check("zoomed");
        farDraws = 0;
        click("a cell selected", [&] {
            matrix->fixtures.at(1)->selectedBeam.SelectAll();
            cells->UpdateSelection();
        });
        click("renumbered", [&] { matrix->fixtures.at(4)->id = 12; });
        click("all selected", [&] { cells->SelectAll(); });
        click("cleared", [&] { cells->ResetSelection(); });
        EXPECT_EQ(farDraws, 0) << "a symbol away from the clicks is not drawn again";

        cells->SelectAll();
        QRect bound;
        ASSERT_TRUE(view.ViewRect(cells, bound));
        int inside = 0, outside = 0;
        CountPainted(cells, bound, inside, outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
        cells->ResetSelection();
    }
}

// What a symbol paints (shape, label, name, frames) lies within the rectangle the plan takes
// it to paint, whatever its kind, zoom and text.
TEST_F(PlanLayer, APlainOrNamedSymbolPaintsWithinItsRectangle)
{
    struct SCase
    {
        int drawType;
        float viewZoom, itemZoom;
        const char* name;  // null: none shown
        bool selected;
    };
    const SCase cases[] = {
        {FIXT_DRAW_SHAPE, 1.0f, 1.0f, nullptr, false},
        {FIXT_DRAW_SHAPE, 1.3f, 1.0f, "Wash.1", true},
        {FIXT_DRAW_SHAPE, 2.5f, 1.0f, "\u00c5ngstr\u00f6m jig fyq WWWWWWWWWWWWWWWWWWWW.1", false},
        {FIXT_DRAW_SHAPE, 1.0f, 2.0f, "Two\nlines\nand three.1", true},
        {FIXT_DRAW_SHAPE, 4.0f, 1.5f, "Wide name for a big symbol.1", false},
        {FIXT_DRAW_SHAPE, 0.5f, 1.0f, "Small.1", false},
        {FIXT_DRAW_LIVE, 1.7f, 1.0f, "Live wash, named jjj.1", true},
        {FIXT_DRAW_PICTURE, 2.0f, 1.0f, "Picture g.1", true},
    };
    CFixtureItem* item = Add(quad, QPoint(103, 91));
    item->m_pFixture->id = 98765432;
    item->m_pFixture->address = 400;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawType << " at " << c.viewZoom << " x " << c.itemZoom << " "
                                        << (c.name ? c.name : "-"));
        item->m_iDrawType = c.drawType;
        item->m_fZoom = c.itemZoom;
        item->m_pFixture->showName = c.name != nullptr;
        item->m_pFixture->name = QString::fromUtf8(c.name ? c.name : "");
        if (c.selected)
            item->SelectAll();
        else
            item->ResetSelection();
        view.SetZoom(c.viewZoom);
        QRect bound;
        ASSERT_TRUE(view.ViewRect(item, bound));
        int outside = 0, inside = 0;
        CountPainted(item, bound, inside, outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0) << "bound " << bound.x() << "," << bound.y() << " " << bound.width() << "x"
                              << bound.height();
    }
}

// A plan too large to keep whole (a high zoom in the fixtures window's scroll area) is kept
// for the part the scroll area shows: its live repaints draw no symbol, and it shows what
// drawing the items there shows, after a click and after a scroll.
TEST_F(PlanLayer, ALargePlanIsKeptForThePartItsWindowShows)
{
    QWidget window;
    window.resize(400, 300);
    view.setParent(&window);
    // The fixture owns the view: the window hands it back before it goes.
    struct SHandBack
    {
        QWidget& view;
        ~SHandBack() { view.setParent(nullptr); }
    } handBack{view};
    view.SetSceneRect(QRect(0, 0, 3200, 3000));
    ASSERT_GT(qint64(view.width()) * view.height(), 9000000);
    for (int i = 0; i < 12; ++i)
        Add(i % 2 ? quad : rgb, QPoint(1410 + 60 * (i % 6), 1310 + 90 * (i / 6)));
    CFixtureItem* clicked = view.m_FixtureItems.at(3);
    auto* near = Add<CCountedItem>(quad, QPoint(1500, 1500), FIXT_DRAW_PICTURE);
    Add(rgb, QPoint(1430, 1480), FIXT_DRAW_SHAPE)->m_pFixture->showName = true;
    // Across the window's edge.
    Add(quad, QPoint(1380, 1400));
    QRect part(1400, 1300, 400, 300);
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        view.move(-part.topLeft());
        for (int seed = 0; seed < 3; ++seed) {
            Levels(++frame);
            const QImage kept = view.Kept(part);
            EXPECT_EQ(kept, view.Drawn(part)) << "frame " << seed;
        }
    };
    check("shown part");
    const int draws = near->draws;
    Levels(++frame);
    view.Kept(part);
    EXPECT_EQ(near->draws, draws) << "a live repaint copies the kept part";

    clicked->SelectAll();
    check("a click");
    part.translate(-70, 45);
    check("scrolled");
}

// In a scroll area the live refresh repaints the items in sight alone; those out of sight
// show their levels as they are when a scroll brings them in.
TEST_F(PlanLayer, AScrolledPlanRefreshesWhatItShows)
{
    for (int i = 0; i < 20; ++i)
        Add(rgb, QPoint(10 + 30 * i, 10));
    view.SetSceneRect(QRect(0, 0, 640, 80));
    QScrollArea area;
    area.resize(220, 140);
    area.setWidget(&view);
    // The fixture owns the view: the scroll area hands it back before it goes.
    struct SHandBack
    {
        QScrollArea& area;
        ~SHandBack() { area.takeWidget(); }
    } handBack{area};
    area.setAttribute(Qt::WA_ShowWithoutActivating);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    CPaintEvents paints;
    paints.Watch(&view);
    view.RefreshLive();
    paints.Run();

    Levels(++frame);
    view.RefreshLive();
    EXPECT_FALSE(paints.Run().value(&view).isEmpty()) << "the items in sight";

    Levels(++frame);
    view.RefreshLive();
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    paints.Run();
    const QRect viewport(area.viewport()->mapTo(&area, QPoint()), area.viewport()->size());
    EXPECT_EQ(OnScreen(&area).copy(viewport), RenderedWhole(area.viewport()));
}
