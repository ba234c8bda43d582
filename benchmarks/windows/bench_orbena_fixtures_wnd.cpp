#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "engine/ShowLevelSink.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/FixturesWnd.h"
#include "plan/FixtureItem.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/SkinKit.h"

// The fixtures window's share of the main tick while the show plays: its OnTimer and the
// repaint it asks for, run through the event loop as on screen. Arg 0: nothing drawn live
// (the window never repaints); arg 1: 2,000 fixtures drawn live, repainted every second
// 25 ms tick ("2DViewRender" 1), so the figure is the mean of a plain and a repainting tick.
namespace {

void BM_OrbenaFixturesWndTick(benchmark::State& state)
{
    const bool live = state.range(0) != 0;
    orbena::COrbenaTestShow t(13);
    orbena::CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    UseTestSkin(1);
    CFixtureProfile* profile = AddRgbBeamProfile(t.show, 1, QStringLiteral("Rgb"));
    for (int i = 0; i < 2000; ++i) {
        CFixture* f = orbena::AddPlanFixture(t.show, profile, (i * 3) / 510, (i * 3) % 510);
        f->drawType = live ? FIXT_DRAW_LIVE : FIXT_DRAW_SHAPE;
        f->position = QPoint((i % 100) * 22, (i / 100) * 22);
    }
    t.show.UpdateShow(true);
    t.show.viewSceneRect = QRect(0, 0, 2200, 460);
    orbena::CFixturesWnd wnd(t.show, nullptr, nullptr);
    wnd.UpdateShow();
    wnd.m_iRefreshPeriod = 40;
    wnd.resize(1200, 600);
    wnd.show();
    QCoreApplication::processEvents();
    t.show.playing = true;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int a = 0; a < 512; ++a)
            t.show.outDmxLevels[0][a] = static_cast<unsigned char>(a + frame);
        wnd.OnTimer(25);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    t.show.playing = false;
    state.counters["live"] = live ? 1 : 0;
}
BENCHMARK(BM_OrbenaFixturesWndTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
