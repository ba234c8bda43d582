#include <benchmark/benchmark.h>

#include <QImage>

#include "../AllocationCounter.h"
#include "liveboard/LiveButtonsWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

// The live board's panel redraws on the GUI thread whenever a tick reports a start, a stop,
// a jump or a beat toggle: a panel of 64 live scenes, 1400 x 600 pixels, every mark set,
// a third of them playing, on the first skin.
namespace {

struct SBusyPanel
{
    enum { SCENES = 64 };

    SBusyPanel() : panel(0, false, nullptr)
    {
        UseTestSkin(1);
        kit.show.mainWndFlags.liveBoard = true;
        CFixture* dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
        for (int i = 0; i < SCENES; ++i) {
            orbena::CScene* scene = kit.show.AddScene(0, i, QStringLiteral("Scene %1").arg(i + 1));
            orbena::AddTestStep(scene, 500, 100000, {{dimmer, {255}}});
            scene->fade = 1000 + 40 * i;
            scene->loops = short(i % 4);
            scene->jumpMode = i % 4;
            scene->beatMode = 1 + i % 4;
            scene->htp = true;
            scene->trigger.strShortCut = QString(QChar('A' + i % 26));
            scene->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
            scene->trigger.dmxTrigger.nMode = 1;
            scene->trigger.ucSaButton = 1 + i % 9;
            scene->trigger.ucSaRemote = 1;
            scene->trigger.ucSaContact = 1;
        }
        panel.resize(1400, 600);
        panel.Init();
        // The panel shows one playing scene per area; a third of the buttons lit stands for
        // the programs panel's many.
        for (int i = 0; i < SCENES; i += 3)
            panel.PlayScene(i);
        panel.UpdateBackground();
        image = QImage(panel.size(), QImage::Format_ARGB32_Premultiplied);
    }

    orbena::COrbenaTestShow kit;
    orbena::CLiveButtonsWnd panel;
    QImage image;
};

void ReportAllocations(benchmark::State& state)
{
    if (CanCountAllocations())
        state.counters["allocs/iteration"] =
            static_cast<double>(CountedAllocations()) / static_cast<double>(state.iterations());
}

// One change per redraw: a button lights or goes out, as a tick's report does.
void BM_LiveButtonsBackground(benchmark::State& state)
{
    SBusyPanel busy;
    int i = 1;
    ResetCountedAllocations();
    for (auto _ : state) {
        if (busy.panel.Playing().contains(i))
            busy.panel.StopScene(i);
        else
            busy.panel.PlayScene(i);
        SetCountingAllocations(true);
        busy.panel.UpdateBackground();
        SetCountingAllocations(false);
        i = (i + 3) % SBusyPanel::SCENES;
    }
    ReportAllocations(state);
}

// A redraw that changes nothing: the faces are all kept.
void BM_LiveButtonsBackgroundSteady(benchmark::State& state)
{
    SBusyPanel busy;
    ResetCountedAllocations();
    for (auto _ : state) {
        SetCountingAllocations(true);
        busy.panel.UpdateBackground();
        SetCountingAllocations(false);
    }
    ReportAllocations(state);
}
BENCHMARK(BM_LiveButtonsBackgroundSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveButtonsBackground)->Unit(benchmark::kMicrosecond);

// Every face drawn again: the first redraw of an opening.
void BM_LiveButtonsBackgroundCold(benchmark::State& state)
{
    SBusyPanel busy;
    for (auto _ : state)
        busy.panel.Init();
}
BENCHMARK(BM_LiveButtonsBackgroundCold)->Unit(benchmark::kMicrosecond);

void BM_LiveButtonsPaint(benchmark::State& state)
{
    SBusyPanel busy;
    ResetCountedAllocations();
    for (auto _ : state) {
        SetCountingAllocations(true);
        busy.panel.render(&busy.image);
        SetCountingAllocations(false);
    }
    ReportAllocations(state);
}
BENCHMARK(BM_LiveButtonsPaint)->Unit(benchmark::kMicrosecond);

} // namespace
