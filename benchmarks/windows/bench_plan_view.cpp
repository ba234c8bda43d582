#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>

#include "RedrawLoop.h"
#include "plan/FixtureItem.h"
#include "plan/MatrixItem.h"
#include "fixtureplan/FixturesView.h"
#include "programmer/ShowLevelSink.h"
#include "support/ProgrammerKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"

// The plan redraws with the show, every refresh period (40 ms at the default), on the GUI
// thread the tick runs on: one live repaint of a whole plan of n RGB fixtures whose levels
// all change between repaints.
namespace {

struct SLivePlan
{
    // `drawType` for every symbol; with `names`, each shows its name under it.
    explicit SLivePlan(int count, int drawType = FIXT_DRAW_LIVE, bool names = false) : view(kit.show), sink(kit.show)
    {
        UseTestSkin(1);
        CFixtureProfile* profile = AddRgbBeamProfile(kit.show, 1, QStringLiteral("Rgb"));
        const int columns = 100;
        for (int i = 0; i < count; ++i) {
            CFixture* f = AddTestFixture(kit.show, profile, (i * 3) / 510, (i * 3) % 510);
            auto* item = new CFixtureItem(f);
            item->m_Rect.moveTopLeft(QPoint((i % columns) * 22, (i / columns) * 22));
            item->m_iDrawType = drawType;
            if (names) {
                f->name = QStringLiteral("Wash %1.%2").arg(i + 1).arg(f->id);
                f->showName = true;
            }
            view.AddFixtureItem(item);
        }
        view.SetSceneRect(QRect(0, 0, columns * 22, (count / columns + 1) * 22));
        image = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
    }
    void ChangeLevels()
    {
        ++frame;
        for (int u = 0; u < kit.show.outputLevels.Count(); ++u)
            for (int a = 0; a < 512; ++a)
                kit.show.outputLevels[u][a] = static_cast<unsigned char>(a + frame);
    }
    // The levels of the first `count` fixtures only.
    void ChangeLevels(int count)
    {
        ++frame;
        for (int i = 0; i < count * 3; ++i)
            kit.show.outputLevels[i / 510][i % 510] = static_cast<unsigned char>(i + frame);
    }

    CTestShow kit{20};
    CFixturesView view;
    CScopedShowSink sink;
    QImage image;
    int frame = 0;
};

void BM_PlanViewRedraw(benchmark::State& state)
{
    SLivePlan plan(static_cast<int>(state.range(0)));
    RunRedraws(state, [&] {
        plan.ChangeLevels();
        plan.view.render(&plan.image);
    });
    state.counters["fixtures"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlanViewRedraw)->Arg(500)->Arg(2000)->Arg(8800)->Unit(benchmark::kMillisecond);

// A live matrix of 64 x 32 RGB cells (2,048 fixtures), all levels changing: a whole render.
void BM_PlanViewMatrixRedraw(benchmark::State& state)
{
    SLivePlan plan(0);
    CFixtureProfile* profile = plan.kit.show.profiles.first();
    CMatrix* matrix = AddTestMatrix(plan.kit.show, profile, 64, 32, 0, 1);
    // The cells over as many universes as they need, as the plan's fixtures are.
    for (int k = 0; k < matrix->fixtures.size(); ++k) {
        matrix->fixtures.at(k)->universe = (k * 3) / 510;
        matrix->fixtures.at(k)->address = (k * 3) % 510;
    }
    auto* cells = new CMatrixItem(matrix);
    cells->SetPlanDrawType(FIXT_DRAW_LIVE);
    plan.view.AddMatrixItem(cells);
    plan.view.SetSceneRect(QRect(0, 0, 64 * 20 + 20, 32 * 20 + 20));
    plan.image = QImage(plan.view.size(), QImage::Format_ARGB32_Premultiplied);
    RunRedraws(state, [&] {
        plan.ChangeLevels();
        plan.view.render(&plan.image);
    });
}
BENCHMARK(BM_PlanViewMatrixRedraw)->Unit(benchmark::kMillisecond);

// Fixture `index`'s first beam selected or cleared, then the two repaints.
void RunSelectionChanges(benchmark::State& state, SLivePlan& plan, int index)
{
    CSelectedBeam& beams = plan.view.m_FixtureItems.at(index)->m_pFixture->selectedBeam;
    RunRedraws(state, [&] {
        beams.ToggleBeam(0);
        for (int k = 0; k < 2; ++k) {
            plan.ChangeLevels();
            plan.view.render(&plan.image);
        }
    });
    state.counters["fixtures"] = static_cast<double>(state.range(0));
}

// A change the plan's kept picture shows (one fixture selected or cleared) on a plan of n
// live fixtures: the repaint that draws the plan directly, then the next one, which draws
// the picture again.
void BM_PlanViewRestyle(benchmark::State& state)
{
    SLivePlan plan(static_cast<int>(state.range(0)));
    RunSelectionChanges(state, plan, 0);
}
BENCHMARK(BM_PlanViewRestyle)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same on a plan of n symbols drawn plain (the default), each showing its name, the
// labels and names reaching past the symbols over their neighbours.
void BM_PlanViewRestylePlainNamed(benchmark::State& state)
{
    SLivePlan plan(static_cast<int>(state.range(0)), FIXT_DRAW_SHAPE, true);
    RunSelectionChanges(state, plan, plan.view.m_FixtureItems.size() / 2);
}
BENCHMARK(BM_PlanViewRestylePlainNamed)->Arg(2000)->Unit(benchmark::kMillisecond);

// A click on a matrix of 16 x 8 cells drawn plain below a plan of 2,000 live fixtures, or on
// a fixture, shown offscreen, with the live refresh that follows it as the show's refresh
// period makes it (all levels changing): each click moves the selection, and its repaint
// draws again what the click changed (the items whose selection it changed), the rest
// copied. BM_PlanViewRefresh/2000 is the refresh alone.
void BM_PlanViewMatrixClick(benchmark::State& state)
{
    SLivePlan plan(2000);
    CMatrix* matrix = AddTestMatrix(plan.kit.show, plan.kit.show.profiles.first(), 16, 8, 0, 1);
    auto* cells = new CMatrixItem(matrix);
    cells->SetPlanDrawType(FIXT_DRAW_SHAPE);
    cells->m_Rect.moveTopLeft(QPoint(0, 460));
    plan.view.AddMatrixItem(cells);
    plan.view.SetSceneRect(QRect(0, 0, 100 * 22, 460 + 8 * 20 + 20));
    plan.view.show();
    QCoreApplication::processEvents();
    CFixtureItem* fixture = plan.view.m_FixtureItems.first();
    const QPoint points[2] = {cells->CellRect(0, 0).center(), fixture->m_Rect.center()};
    int clicks = 0;
    auto click = [&] {
        const QPoint at = points[clicks++ % 2];
        const QPoint global = plan.view.mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&plan.view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&plan.view, &release);
        QCoreApplication::processEvents();
        plan.ChangeLevels();
        plan.view.RefreshLive();
        QCoreApplication::processEvents();
    };
    // The first two clicks draw the kept picture in the selections both make.
    click();
    click();
    RunRedraws(state, click);
    if (!cells->m_bSelected && !fixture->m_bSelected)
        state.SkipWithError("the clicks selected nothing");
}
BENCHMARK(BM_PlanViewMatrixClick)->Unit(benchmark::kMillisecond);

// The plan as the show's refresh period finds it, shown offscreen: the live refresh of 2,000
// fixtures of which the first `changed` changed their levels, and the repaint it asks for.
void BM_PlanViewRefresh(benchmark::State& state)
{
    SLivePlan plan(2000);
    const int changed = static_cast<int>(state.range(0));
    plan.view.show();
    QCoreApplication::processEvents();
    RunRedraws(state, [&] {
        plan.ChangeLevels(changed);
        plan.view.RefreshLive();
        QCoreApplication::processEvents();
    });
    state.counters["changed"] = changed;
}
BENCHMARK(BM_PlanViewRefresh)->Arg(0)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A plan larger than the layer keeps whole (8,800 fixtures at zoom 2: about 4,400 x 3,900
// pixels), shown in a window's scroll area of 1600 x 1000 scrolled to its middle: the live
// refresh with every level changing and the repaint of what the window shows.
void BM_PlanViewLargeRefresh(benchmark::State& state)
{
    SLivePlan plan(8800);
    QScrollArea area;
    area.resize(1600, 1000);
    area.setWidget(&plan.view);
    plan.view.SetZoom(2.0f);
    area.show();
    QCoreApplication::processEvents();
    area.ensureVisible(plan.view.width() / 2, plan.view.height() / 2, 800, 500);
    QCoreApplication::processEvents();
    RunRedraws(state, [&] {
        plan.ChangeLevels();
        plan.view.RefreshLive();
        QCoreApplication::processEvents();
    });
    area.takeWidget();
    state.counters["pixels"] = double(plan.view.width()) * plan.view.height();
}
BENCHMARK(BM_PlanViewLargeRefresh)->Unit(benchmark::kMillisecond);

} // namespace
