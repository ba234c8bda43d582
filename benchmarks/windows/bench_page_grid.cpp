#include <benchmark/benchmark.h>

#include <QImage>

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
