// Orbena's plan through the kept picture: its own zooms and draw types (the placements'),
// grid background, selections and a matrix show as drawing every item directly shows them.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/ShowLevelSink.h"
#include "fixtureview/FixturesView.h"
#include "plan/MatrixItem.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/TwoWayPlanKit.h"

namespace orbena {
namespace {

// Compares two pictures of one small plan, the one the view keeps and one it draws directly, over
// three zooms with three level frames each. Five free fixtures and a 2 x 2 matrix are linked to
// their items and handed to the view before UpdateShow runs. One view serves all nine comparisons,
// so a kept picture that missed a change of zoom or level would differ from the direct drawing.
TEST(OrbenaPlanLayer, ShowsWhatDrawingEveryItemShows)
{
    UseTestSkin();
    COrbenaTestShow t(1);
    CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    CFixtureProfile* par = AddRgbBeamProfile(t.show, 1, "Par");
    CFixtureProfile* bar = AddRgbBeamProfile(t.show, 3, "Bar");
    CTwoWayPlan<CFixturesView> view(t.show);
    int address = 0;
    auto add = [&](CFixtureProfile* profile, const QPoint& at, eFixtDrawType drawType, float zoom) {
        CFixture* f = AddPlanFixture(t.show, profile, 0, address);
        // Moving on by the profile's channel count keeps the fixtures' channels from overlapping.
        address += profile->GetNbChannels();
        f->drawType = drawType;
        f->zoom = zoom;
        auto* item = new CFixtureItem(f);
        item->m_Rect.moveTopLeft(at);
        f->SetItem(item);
        view.AddFixtureItem(item);
        return item;
    };
    add(par, QPoint(20, 20), FIXT_DRAW_LIVE, 1.0f)->SelectAll();
    add(bar, QPoint(60, 20), FIXT_DRAW_LIVE_FULL, 1.5f);
    add(par, QPoint(40, 80), FIXT_DRAW_SHAPE, 1.0f);
    add(par, QPoint(48, 86), FIXT_DRAW_LIVE, 1.0f);
    add(bar, QPoint(20, 140), FIXT_DRAW_LIVE, 0.8f)->Select12(true);
    CMatrix* m = AddPlanMatrix(t.show, par, 2, 2, 200);
    auto* cells = new CMatrixItem(m);
    cells->m_Rect.moveTopLeft(QPoint(160, 100));
    cells->InitMatrix(m);
    m->SetItem(cells);
    // Every cell's fixture points at the one matrix item, not at an item of its own.
    for (CFixture* f : m->fixtures)
        f->SetItem(cells);
    m->drawType = FIXT_DRAW_LIVE;
    view.AddMatrixItem(cells);
    t.show.UpdateShow(true);
    view.m_bGrid = true;
    view.SetSceneSize(260, 200);

    for (float zoom : {1.0f, 1.5f, 0.7f}) {
        view.m_fZoom = zoom;
        view.UpdateSceneSize();
        for (int frame = 0; frame < 3; ++frame) {
            // Levels wrap to a byte: in frame 1 channel 6 is 0 (6 % 5 == 1) and channel 7 is 7 *
            // 41 + 67 = 354, stored as 98.
            for (int a = 0; a < 240; ++a)
                t.show.outDmxLevels[0][a] = static_cast<unsigned char>(a % 5 == frame ? 0 : a * 41 + frame * 67);
            const QImage kept = view.Kept();
            EXPECT_EQ(kept, view.Drawn()) << "zoom " << zoom << " frame " << frame;
        }
    }
}

} // namespace
} // namespace orbena
