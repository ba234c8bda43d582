#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>

#include "../AllocationCounter.h"
#include "devices/DmxUniverseBuffer.h"
#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/ShowLevelSink.h"
#include "engine/Step.h"
#include "fixtureview/FixturesView.h"
#include "plan/FixtureItem.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/SkinKit.h"

// Orbena's plan redraws with the show on the GUI thread the tick runs on: one live repaint
// of a whole plan of n RGB fixtures whose levels all change between repaints, over the
// view's own background, grid and frame, as BM_PlanViewRedraw measures Dravik's.
namespace {

struct SOrbenaLivePlan
{
    // Without `withView` the same show and patch with no plan at all.
    explicit SOrbenaLivePlan(int count, bool withView = true) : t(count * 3 / 510 + 1), levels(t.show), sink(&levels)
    {
        UseTestSkin(1);
        if (withView)
            view = std::make_unique<orbena::CFixturesView>(t.show);
        CFixtureProfile* profile = AddRgbBeamProfile(t.show, 1, QStringLiteral("Rgb"));
        const int columns = 100;
        for (int i = 0; i < count; ++i) {
            CFixture* f = orbena::AddPlanFixture(t.show, profile, (i * 3) / 510, (i * 3) % 510);
            f->drawType = FIXT_DRAW_LIVE;
            if (!view)
                continue;
            auto* item = new CFixtureItem(f);
            item->m_Rect.moveTopLeft(QPoint((i % columns) * 22, (i / columns) * 22));
            f->SetItem(item);
            view->AddFixtureItem(item);
        }
        t.show.UpdateShow(true);
        if (!view)
            return;
        view->m_bGrid = true;
        view->SetSceneSize(columns * 22, (count / columns + 1) * 22);
        image = QImage(view->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void ChangeLevels()
    {
        ++frame;
        for (int u = 0; u < t.show.outDmxLevels.Count(); ++u)
            for (int a = 0; a < 512; ++a)
                t.show.outDmxLevels[u][a] = static_cast<unsigned char>(a + frame);
    }

    orbena::COrbenaTestShow t;
    std::unique_ptr<orbena::CFixturesView> view;
    orbena::CShowLevelSink levels;
    CScopedFixtureLevelSink sink;
    QImage image;
    int frame = 0;
};

void BM_OrbenaPlanViewRedraw(benchmark::State& state)
{
    SOrbenaLivePlan plan(static_cast<int>(state.range(0)));
    plan.ChangeLevels();
    plan.view->render(&plan.image);
    for (auto _ : state) {
        plan.ChangeLevels();
        plan.view->render(&plan.image);
    }
    state.counters["fixtures"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OrbenaPlanViewRedraw)->Arg(500)->Arg(2000)->Arg(8800)->Unit(benchmark::kMillisecond);

// The view's own painting on a painter held open, with what it allocates once warm.
void BM_OrbenaPlanViewPaint(benchmark::State& state)
{
    SOrbenaLivePlan plan(static_cast<int>(state.range(0)));
    QPainter painter(&plan.image);
    plan.ChangeLevels();
    plan.view->Paint(&painter);
    ResetCountedAllocations();
    for (auto _ : state) {
        plan.ChangeLevels();
        SetCountingAllocations(true);
        plan.view->Paint(&painter);
        SetCountingAllocations(false);
    }
    if (CanCountAllocations())
        state.counters["allocs/iteration"] =
            static_cast<double>(CountedAllocations()) / static_cast<double>(state.iterations());
    state.counters["fixtures"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OrbenaPlanViewPaint)->Arg(0)->Arg(500)->Arg(2000)->Arg(8800)->Unit(benchmark::kMillisecond);

// The show's tick (playback, composition, hand-over) on the plan's 2,000 fixtures, one scene
// cross-fading all of them: 0 without a plan, 1 with the plan attached (the engine never
// calls it on a tick), 2 with the plan repainted after every tick.
void BM_OrbenaTickWithPlanView(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    SOrbenaLivePlan plan(2000, mode > 0);
    orbena::CShow& show = plan.t.show;
    CDmxUniverseBuffer output(show.nbUniverses);
    show.dmxOutput = &output;
    while (show.areas.isEmpty())
        show.CreateArea();
    orbena::CScene* scene = show.AddScene(0, 0, QStringLiteral("All"));
    scene->loops = 0;
    for (int k = 0; k < 2; ++k) {
        auto* step = new orbena::CStep(scene, false);
        step->fade = 2000;
        step->wait = 1000;
        for (int i = 0; i < show.fixtArray.size(); ++i) {
            auto* record = new orbena::CFixtureLevels(show.fixtArray.at(i), scene, false, false);
            for (int c = 0; c < 3; ++c)
                record->SetLevel(c, static_cast<unsigned char>((i * 7 + c * 50 + k * 128) & 0xFF));
            step->fixtLevels.append(record);
        }
        scene->steps.append(step);
    }
    scene->UpdateLen();
    show.curScene = scene;
    if (!show.StartPlaying(false, true)) {
        state.SkipWithError("the scene did not start");
        return;
    }
    std::unique_ptr<QPainter> painter;
    if (mode == 2)
        painter = std::make_unique<QPainter>(&plan.image);
    for (auto _ : state) {
        show.OnTimer(25);
        show.WriteDmxLevels();
        if (painter)
            plan.view->Paint(painter.get());
    }
    show.dmxOutput = nullptr;
}
BENCHMARK(BM_OrbenaTickWithPlanView)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
