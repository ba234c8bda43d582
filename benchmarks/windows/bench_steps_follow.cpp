#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "engine/Scene.h"
#include "engine/Step.h"
#include "scenes/StepsWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

// Orbena's steps window follows the playing step while the show plays: on every step
// change of a scene of 4096 steps of 40 ms, the table shown offscreen. Each call must stay
// within a tenth of the 25 ms tick that reports it.
namespace {

void BM_StepsFollow(benchmark::State& state)
{
    orbena::COrbenaTestShow kit;
    orbena::CShow& show = kit.show;
    UseTestSkin(1);
    show.CreateArea();
    CFixture* dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 0, 0);
    orbena::CScene* scene = show.AddScene(0, 0, QStringLiteral("Chase"));
    for (int i = 0; i < 4096; ++i)
        orbena::AddTestStep(scene, 0, 40, {{dimmer, {i % 256, 255, 0, i % 128}}});
    show.curScene = scene;
    orbena::CStepsWnd wnd(show, 0, nullptr);
    wnd.resize(800, 400);
    wnd.show();
    wnd.UpdateScene(0);
    show.playing = true;
    wnd.StartPlaying();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % scene->steps.size();
        scene->curStep = scene->steps.at(step);
        wnd.UpdateCurStep();
        // The repaint the new current row asked for.
        QCoreApplication::processEvents();
    }
    show.playing = false;
}
BENCHMARK(BM_StepsFollow)->Unit(benchmark::kMicrosecond);

} // namespace
