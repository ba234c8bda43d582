#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "RedrawLoop.h"
#include "pages/PageWnd.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"
#include "support/SceneKit.h"
#include "support/windows/SkinKit.h"

// The page grid repaints on every 25 ms tick while something plays, on the GUI thread:
// a page of 60 buttons (50 scenes with marks, 10 trigger buttons) with 20 scenes playing,
// on the first skin.
namespace {

struct SBusyPage
{
    SBusyPage() : grid(kit.show(), nullptr)
    {
        UseTestSkin(1);
        CShow& show = kit.show();
        CPage* page = show.AddPage(QStringLiteral("Live"));
        for (int i = 0; i < 50; ++i) {
            CScene* scene = page->AddScene(QStringLiteral("Scene %1").arg(i + 1), false);
            CSceneKit::AddStep(*scene, {});
            scene->UpdateLen();
            scene->fadeInTime = 2000;
            scene->fadeOutTime = 1000;
            scene->loops = i % 4;
            scene->trigger.strShortCut = QString(QChar('A' + i % 26));
            scene->column = i % 10;
            scene->row = i / 10;
        }
        for (int k = 0; k < 10; ++k) {
            CTriggerButton* button = page->AddTriggerButton(QStringLiteral("Trigger %1").arg(k + 1));
            button->column = k;
            button->row = 5;
            button->trigger.strShortCut = QStringLiteral("F%1").arg(k + 1);
        }
        grid.resize(1400, 360);
        grid.SetCurPage(page);
        for (int i = 0; i < 50; i += 5) {
            page->StartPlayingScene(i);
            grid.StartPlayingScene(page, page->scenes.at(i));
        }
        for (int i = 1; i < 50; i += 5) {
            page->StartPlayingScene(i);
            grid.StartPlayingScene(page, page->scenes.at(i));
            page->scenes.at(i)->fadingIn = true;
        }
        image = QImage(grid.size(), QImage::Format_ARGB32_Premultiplied);
    }

    CSceneKit kit;
    CPageWnd grid;
    QImage image;
};

void BM_PageGridBackground(benchmark::State& state)
{
    SBusyPage busy;
    for (auto _ : state)
        busy.grid.UpdateBackground();
}
BENCHMARK(BM_PageGridBackground)->Unit(benchmark::kMicrosecond);

void BM_PageGridPaint(benchmark::State& state)
{
    SBusyPage busy;
    for (auto _ : state)
        busy.grid.render(&busy.image);
}
BENCHMARK(BM_PageGridPaint)->Unit(benchmark::kMicrosecond);

} // namespace

// The steady case of a show that plays: a page of 64 buttons (8 x 8 one-cell scenes), 8 of
// them playing, their running times moving on by one 25 ms tick between repaints.
namespace {

struct SSteadyPage
{
    enum { COLUMNS = 8, ROWS = 8, PLAYING_EVERY = 8, TICK_MS = 25 };

    SSteadyPage() : grid(kit.show(), nullptr)
    {
        UseTestSkin(1);
        page = kit.show().AddPage(QStringLiteral("Steady"));
        for (int i = 0; i < COLUMNS * ROWS; ++i) {
            CScene* scene = page->AddScene(QStringLiteral("Scene %1").arg(i + 1), false);
            CSceneKit::AddStep(*scene, {});
            scene->UpdateLen();
            scene->fadeInTime = 2000;
            scene->loops = i % 4;
            scene->trigger.strShortCut = QString(QChar('A' + i % 26));
            scene->column = i % COLUMNS;
            scene->row = i / COLUMNS;
        }
        grid.resize(COLUMNS * CPageWnd::CELL_WIDTH, ROWS * CPageWnd::CELL_HEIGHT);
        grid.SetCurPage(page);
        for (int i = 0; i < COLUMNS * ROWS; i += PLAYING_EVERY) {
            page->StartPlayingScene(i);
            grid.StartPlayingScene(page, page->scenes.at(i));
        }
        image = QImage(grid.size(), QImage::Format_ARGB32_Premultiplied);
    }
    // The playing scenes' positions one tick further.
    void Advance()
    {
        for (int i = 0; i < COLUMNS * ROWS; i += PLAYING_EVERY)
            page->scenes.at(i)->sceneTime += TICK_MS;
    }

    CSceneKit kit;
    CPageWnd grid;
    CPage* page = nullptr;
    QImage image;
};

// One tick's repaint of the steady page: what the tick marks, painted as the window system
// asks for it.
void BM_PageGridPaintSteady(benchmark::State& state)
{
    SSteadyPage steady;
    steady.grid.render(&steady.image);
    QPainter painter(&steady.image);
    ResetCountedAllocations();
    long rects = 0;
    for (auto _ : state) {
        steady.Advance();
        SetCountingAllocations(true);
        steady.grid.Tick();
        const std::vector<QRect>& marked = steady.grid.TickRects();
        steady.grid.PaintRects(&painter, marked.data(), int(marked.size()));
        SetCountingAllocations(false);
        rects += long(marked.size());
    }
    ReportAllocations(state);
    state.counters["rects/tick"] = double(rects) / double(state.iterations());
}
BENCHMARK(BM_PageGridPaintSteady)->Unit(benchmark::kMicrosecond);

// A scene of the steady page starts and stops (the engine's two callbacks): what the cached
// picture takes for it.
void BM_PageGridBackgroundSteady(benchmark::State& state)
{
    SSteadyPage steady;
    CScene* scene = steady.page->scenes.at(3);
    ResetCountedAllocations();
    for (auto _ : state) {
        SetCountingAllocations(true);
        steady.grid.StartPlayingScene(steady.page, scene);
        steady.grid.StopPlayingScene(steady.page, scene);
        SetCountingAllocations(false);
    }
    ReportAllocations(state);
}
BENCHMARK(BM_PageGridBackgroundSteady)->Unit(benchmark::kMicrosecond);

} // namespace
