#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

#include "liveboard/LiveButtonsWnd.h"
#include "liveboard/LiveWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

// The show's 25 ms tick while the live board is shown: five areas of 20 live scenes each
// and 10 live programs, area A's playing scene jumping to its next on every tick, a beat
// every 500 ms switching a beat on/off scene, the board rendered offscreen after each tick;
// beside it the same tick with the board hidden (not made).
namespace {

struct SLiveBoardTick
{
    enum { AREAS = 5, SCENES = 20, PROGRAMS = 10, BEAT_TICKS = 20 };

    explicit SLiveBoardTick(bool shown)
    {
        UseTestSkin(1);
        orbena::CShow& show = kit.show;
        show.nbSaAreas = AREAS;
        show.saAreasOn = true;
        show.liveOpts.live = true;
        CFixture* dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
        while (show.areas.size() < AREAS)
            show.CreateArea();
        for (int a = 0; a < AREAS; ++a)
            for (int i = 0; i < SCENES; ++i) {
                orbena::CScene* scene = show.AddScene(a, i, QStringLiteral("%1 %2").arg(QChar('A' + a)).arg(i + 1));
                // Area A's scenes last one tick and jump on; the others hold.
                orbena::AddTestStep(scene, 0, a == 0 ? 25 : 100000, {{dimmer, {255}}});
                scene->loops = 1;
                scene->trigger.strShortCut = QString(QChar('A' + i));
            }
        for (int i = 0; i < SCENES; ++i) {
            orbena::CScene* scene = show.areas[0][i];
            scene->jumpMode = 3;
            scene->jumpScene = show.areas[0][(i + 1) % SCENES];
        }
        for (int i = 0; i < PROGRAMS; ++i)
            orbena::AddTestStep(show.AddProgram(i, QStringLiteral("P%1").arg(i + 1)), 0, 100000, {{dimmer, {128}}});
        beatScene = show.areas[1][SCENES - 1];
        beatScene->beatMode = orbena::CLiveButtonsWnd::BEAT_ON_OFF;

        if (shown) {
            board = std::make_unique<orbena::CLiveWnd>(nullptr);
            board->Update(QAudioDeviceInfo());
            show.mainWndFlags.liveBoard = true;
            board->Start();
            for (int a = 0; a < AREAS; ++a)
                board->AreaPanels().at(a)->StartPlayingScene(0);
            for (int i = 0; i < PROGRAMS; i += 3)
                board->ProgramsPanel()->StartPlayingScene(i);
            image = QImage(board->size(), QImage::Format_ARGB32_Premultiplied);
        } else {
            for (int a = 0; a < AREAS; ++a)
                Start(show.areas[a][0], false);
            for (int i = 0; i < PROGRAMS; i += 3)
                Start(show.programs[i], true);
        }
    }
    void Start(orbena::CScene* scene, bool program)
    {
        kit.show.curScene = scene;
        kit.show.StartPlaying(program, true);
    }
    void Tick()
    {
        kit.show.OnTimer(25);
        kit.show.WriteDmxLevels();
        if (++ticks % BEAT_TICKS == 0) {
            if (board)
                board->AreaPanels().at(1)->ShortCut(SCENES - 1, true, true, true);
            else
                beatScene->onOffPlaying = !beatScene->onOffPlaying;
        }
        if (board && render)
            board->render(&image);
    }

    orbena::COrbenaTestShow kit;
    std::unique_ptr<orbena::CLiveWnd> board;
    orbena::CScene* beatScene = nullptr;
    QImage image;
    int ticks = 0;
    bool render = true;
};

void BM_LiveBoardTick(benchmark::State& state)
{
    SLiveBoardTick bench(true);
    for (auto _ : state)
        bench.Tick();
}
BENCHMARK(BM_LiveBoardTick)->Unit(benchmark::kMicrosecond);

// The board's share of the tick without the render: the panels' own redraws.
void BM_LiveBoardTickUnrendered(benchmark::State& state)
{
    SLiveBoardTick bench(true);
    bench.render = false;
    for (auto _ : state)
        bench.Tick();
}
BENCHMARK(BM_LiveBoardTickUnrendered)->Unit(benchmark::kMicrosecond);

void BM_LiveBoardTickHidden(benchmark::State& state)
{
    SLiveBoardTick bench(false);
    for (auto _ : state)
        bench.Tick();
}
BENCHMARK(BM_LiveBoardTickHidden)->Unit(benchmark::kMicrosecond);

} // namespace
