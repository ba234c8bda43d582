// The plan's paint tools offscreen on a real show and plan, with the show as the fixtures'
// level sink: strokes write the live layer through the show's colour setter and read the
// colours back from it.

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "plan/MatrixItem.h"
#include "options/DravikIniFile.h"
#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"

namespace {

// Parts are expected in 0 to 255, since the casts keep only the low byte. White defaults to 0,
// which matters because Same compares it too.
COB16BitColor Rgb(int r, int g, int b, int w = 0)
{
    COB16BitColor c;
    c.r = static_cast<unsigned char>(r);
    c.g = static_cast<unsigned char>(g);
    c.b = static_cast<unsigned char>(b);
    c.w = static_cast<unsigned char>(w);
    return c;
}

// The tests call the view's tool methods directly with points from Cell and read results back with
// Colour. Both go through the real plan items, so a matrix added during a test needs UpdateShow
// before it can be used.
class PlanPaintTest : public ::testing::Test
{
protected:
    PlanPaintTest()
    {
        UseTestSkin();
        oldIni = pIniFile;
        pIniFile = &ini;
        CShow& show = kit.show;
        show.curGroup = show.globalGroup;
        rgb = AddRgbBeamProfile(show, 1, "Rgb");
        // The address ranges must not overlap, or painting one target would change another: the
        // small matrix takes 27 channels from 0, the big one 75 from 100, and the wash starts at
        // 300.
        small = AddTestMatrix(show, rgb, 3, 3, 0, 1);
        small->AddGroup(QPoint(20, 20), FIXT_DRAW_SHAPE);
        big = AddTestMatrix(show, rgb, 5, 5, 100, 2);
        big->AddGroup(QPoint(200, 20), FIXT_DRAW_SHAPE);
        cmy = new CFixtureProfile();
        cmy->path = QStringLiteral("Cmy");
        // The order of the types fixes the addresses: cyan is the fixture's first channel, so
        // level 300 is the wash's cyan.
        for (obChannelType t : {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW})
            AddTestChannel(cmy->modes[0], t);
        cmy->Update();
        show.profiles.append(cmy);
        wash = AddTestFixture(show, cmy, 0, 300);
        wash->AddGroup(20, 300, 1.0f, FIXT_DRAW_SHAPE);
        for (CFixture* f : show.globalGroup->fixtures)
            show.globalGroup->beamSelections.append(new CSelectedBeam(f->selectedBeam));
        // Patched: the composition writes the universe.
        show.universeUsed[0] = 1;
        // Tools that miss their target are switched off along this chain, from the show's presets
        // window to its selection panel, where the log counts the call.
        presets.selPresetsWnd = &sel;
        show.links.presetsWnd = &presets;
        wnd.reset(new CFixturesWnd(show, nullptr));
        wnd->resize(700, 500);
        wnd->UpdateShow();
    }
    ~PlanPaintTest() override
    {
        // The window is destroyed while the show's link and the global ini pointer are still
        // valid. Both are then detached, as the fakes and ini die before the show does.
        wnd.reset();
        kit.show.links.presetsWnd = nullptr;
        pIniFile = oldIni;
    }
    CFixturesView& View() { return *wnd->m_pView; }
    CMatrixItem* ItemOf(CMatrix* m)
    {
        for (CMatrixItem* item : View().m_MatrixItems)
            if (item->m_pMatrix == m)
                return item;
        return nullptr;
    }
    // Cells are numbered row by row: column 3, row 4 of the 5 wide matrix is 4 * 5 + 3 = 23. The
    // point is the middle of that cell's first beam.
    QPoint Cell(CMatrix* m, int column, int row) { return ItemOf(m)->CellRect(row * m->width + column, 0).center(); }
    COB16BitColor Colour(CMatrix* m, int column, int row)
    {
        return View().GetPaintToolItemColor(m, row * m->width + column, 0);
    }
    // Writes the live bytes directly, past the show's colour setter, to set a starting state. It
    // assumes three channels in the order red, green, blue and has no bounds check, so the whole
    // matrix must lie inside the universe.
    void FillLive(CMatrix* m, const COB16BitColor& c)
    {
        for (CFixture* f : m->fixtures) {
            kit.show.liveLevels[f->universe][f->address] = c.r;
            kit.show.liveLevels[f->universe][f->address + 1] = c.g;
            kit.show.liveLevels[f->universe][f->address + 2] = c.b;
        }
    }
    static bool Same(const COB16BitColor& a, const COB16BitColor& b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.w == b.w;
    }

    CTestShow kit;
    // Declared after kit, so the sink is gone before the show it refers to.
    CScopedShowSink sink{kit.show};
    CDravikIniFile ini;
    CIniFile* oldIni = nullptr;
    CShowCallLog log;
    CFakeSelPresetsWnd sel{log};
    CFakePresetsWnd presets{log};
    CFixtureProfile* rgb = nullptr;
    CFixtureProfile* cmy = nullptr;
    CMatrix* small = nullptr;
    CMatrix* big = nullptr;
    CFixture* wash = nullptr;
    std::unique_ptr<CFixturesWnd> wnd;
};

}  // namespace

TEST_F(PlanPaintTest, FillPaintsTheRegionOfTheClickedColour)
{
    // One colour all over makes the whole matrix a single region, so a click on the middle cell
    // must reach the corners.
    FillLive(small, Rgb(255, 0, 0));
    View().SetPaintTool(PAINT_FILL);
    View().SetPaintToolColor(Rgb(0, 0, 255));
    View().Fill(Cell(small, 1, 1));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_TRUE(Same(Colour(small, column, row), Rgb(0, 0, 255))) << column << "," << row;
    // The other matrix is another region.
    EXPECT_TRUE(Same(Colour(big, 0, 0), Rgb(0, 0, 0)));
    // The matrix was placed with FIXT_DRAW_SHAPE; filling has switched it to live drawing, so that
    // the paint shows.
    EXPECT_EQ(small->GetDrawType(), FIXT_DRAW_LIVE);

    // A cell that already has almost the paint colour: nothing written.
    FillLive(small, Rgb(2, 0, 252));
    View().Fill(Cell(small, 0, 0));
    EXPECT_TRUE(Same(Colour(small, 2, 2), Rgb(2, 0, 252)));

    // A miss switches the tool off through the presets panel.
    View().Fill(QPoint(650, 450));
    EXPECT_EQ(log.Count("SelPresetsWnd.ResetPaintTool"), 1);
}

TEST_F(PlanPaintTest, FillEndsWhenWhatItWritesDoesNotReadBack)
{
    // A white byte the RGB matrix cannot hold, with the RGB within 5 of the cells': the
    // painted cells keep matching the target.
    FillLive(small, Rgb(100, 100, 100));
    // The cells read back as (102, 100, 100) with white 0, only 2 away from the target (100, 100,
    // 100). A fill that relied on painted cells no longer matching would visit them without end.
    View().SetPaintToolColor(Rgb(102, 100, 100, 200));
    View().Fill(Cell(small, 1, 1));
    EXPECT_TRUE(Same(Colour(small, 2, 2), Rgb(102, 100, 100)));

    // A show that ignores every write while it is busy.
    FillLive(small, Rgb(255, 0, 0));
    View().SetPaintToolColor(Rgb(0, 255, 0));
    // The cells stay red, the colour being replaced, however often they are written. The flag is
    // dropped again right after, as the next fill needs its writes to arrive.
    kit.show.busy = true;
    View().Fill(Cell(small, 0, 0));
    kit.show.busy = false;
    EXPECT_TRUE(Same(Colour(small, 2, 2), Rgb(255, 0, 0)));

    // A large matrix completes (most of its cells lie past the universe's end: they read
    // black whatever is written to them).
    CMatrix* huge = AddTestMatrix(kit.show, rgb, 64, 64, 450, 3);
    huge->AddGroup(QPoint(0, 0), FIXT_DRAW_SHAPE);
    wnd->UpdateShow();
    View().SetPaintToolColor(Rgb(0, 0, 200));
    View().Fill(Cell(huge, 63, 63));
    EXPECT_TRUE(Same(Colour(huge, 0, 0), Rgb(0, 0, 200)));
}

TEST_F(PlanPaintTest, ARectangleMarksItsOutlineAndWritesItAtTheRelease)
{
    View().SetPaintTool(PAINT_RECT);
    View().SetPaintToolColor(Rgb(0, 255, 0));
    // Corners (1, 1) and (3, 4) span three columns and four rows: ten outline cells around the two
    // inner cells (2, 2) and (2, 3).
    View().StartShape(Cell(big, 1, 1));
    View().Shape(Cell(big, 3, 4));
    CMatrixItem* item = ItemOf(big);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const bool inside = column >= 1 && column <= 3 && row >= 1 && row <= 4;
            const bool outline = inside && (column == 1 || column == 3 || row == 1 || row == 4);
            // Marks are kept per cell and then per beam; value(0) reads as false for a cell
            // without entries.
            EXPECT_EQ(item->m_Shape.at(row * 5 + column).value(0), outline) << column << "," << row;
            // Nothing is written before the release.
            EXPECT_TRUE(Same(Colour(big, column, row), Rgb(0, 0, 0)));
        }
    View().EndShape(Cell(big, 3, 4));
    EXPECT_TRUE(Same(Colour(big, 1, 2), Rgb(0, 255, 0)));
    EXPECT_TRUE(Same(Colour(big, 2, 2), Rgb(0, 0, 0)));
    // Index 6 is row 1, column 1, the corner where the shape began: the marks are gone once the
    // colours are written.
    EXPECT_FALSE(item->m_Shape.at(6).value(0));
    EXPECT_FALSE(View().m_bShape);
}

TEST_F(PlanPaintTest, PenAndPick)
{
    View().SetPaintTool(PAINT_PEN);
    View().SetPaintToolColor(Rgb(10, 20, 30));
    View().Pen(Cell(big, 4, 0), true);
    EXPECT_TRUE(Same(Colour(big, 4, 0), Rgb(10, 20, 30)));
    // A drag that leaves the targets keeps the tool; a press that misses ends it.
    View().Pen(QPoint(650, 450), false);
    EXPECT_EQ(log.Count("SelPresetsWnd.ResetPaintTool"), 0);
    View().Pen(QPoint(650, 450), true);
    EXPECT_EQ(log.Count("SelPresetsWnd.ResetPaintTool"), 1);

    // Picking a CMY fixture gives its colour as RGB.
    kit.show.liveLevels[0][300] = 255;
    QSignalSpy picked(&View(), &CFixturesView::colorPicked);
    View().SetPaintTool(PAINT_PICK);
    QPoint on;
    for (CFixtureItem* item : View().m_FixtureItems)
        if (item->m_pFixture == wash)
            on = item->GetRect().center();
    ASSERT_TRUE(View().m_FixtureItems.size() > 0);
    // The picked colour is announced by the signal and also becomes the view's own paint colour.
    View().Pick(on);
    EXPECT_EQ(picked.count(), 1);
    EXPECT_TRUE(Same(View().m_PaintColor, Rgb(0, 255, 255)));
}

TEST_F(PlanPaintTest, APictureSpreadsOverTheOneSelectedMatrix)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("four.png"));
    // Each pixel covers a block of 2 x 2 cells on the 4 x 4 matrix, so cell (1, 1) still shows
    // pixel (0, 0), red, and cell (2, 0) shows pixel (1, 0), green. PNG is lossless, which allows
    // exact comparisons.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, Qt::white);
    ASSERT_TRUE(picture.save(path));
    CMatrix* four = AddTestMatrix(kit.show, rgb, 4, 4, 200, 4);
    four->AddGroup(QPoint(20, 150), FIXT_DRAW_SHAPE);
    wnd->UpdateShow();
    CGroup& group = *kit.show.globalGroup;

    // Two matrices, or nothing to colour in the selection: nothing.
    group.selectedMatrices = {four, small};
    kit.show.selection.beamColor = true;
    View().ApplyPaintToolPicture(path);
    EXPECT_TRUE(Same(Colour(four, 0, 0), Rgb(0, 0, 0)));
    group.selectedMatrices = {four};
    kit.show.selection = CSelection();
    View().ApplyPaintToolPicture(path);
    EXPECT_TRUE(Same(Colour(four, 0, 0), Rgb(0, 0, 0)));

    kit.show.selection.beamColor = true;
    View().ApplyPaintToolPicture(path);
    EXPECT_TRUE(Same(Colour(four, 1, 1), Rgb(255, 0, 0)));
    EXPECT_TRUE(Same(Colour(four, 2, 0), Rgb(0, 255, 0)));
    EXPECT_TRUE(Same(Colour(four, 0, 3), Rgb(0, 0, 255)));
    EXPECT_TRUE(Same(Colour(four, 3, 3), Rgb(255, 255, 255)));
    // A file that cannot be read paints nothing.
    FillLive(four, Rgb(0, 0, 0));
    View().ApplyPaintToolPicture(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_TRUE(Same(Colour(four, 3, 3), Rgb(0, 0, 0)));
}

TEST_F(PlanPaintTest, Look)
{
    CPlaceholderScan scan;
    FillLive(big, Rgb(40, 40, 40));
    View().SetPaintTool(PAINT_RECT);
    View().SetPaintToolColor(Rgb(255, 128, 0));
    View().StartShape(Cell(big, 0, 0));
    View().Shape(Cell(big, 3, 2));
    // Scanned between Shape and EndShape, while the outline exists only as marks on the item.
    scan.Widget(&View(), QStringLiteral("plan rectangle shape"));
    View().EndShape(Cell(big, 3, 2));
    View().SetPaintTool(PAINT_FILL);
    View().SetPaintToolColor(Rgb(0, 80, 255));
    // The outline from (0, 0) to (3, 2) encloses just cells (1, 1) and (2, 1), still grey, so the
    // fill stays inside the rectangle.
    View().Fill(Cell(big, 2, 1));
    wnd->UpdateView();
    scan.Widget(&View(), QStringLiteral("plan after a fill"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
