#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "PageFaults.h"
#include "frame/OBMemory.h"
#include "playback/EffectScene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "support/PixelChaseKit.h"

// A colour chase over 1,000 pixels (or, with a second argument of 1, a text scrolled over
// them as a matrix) is started while two plain scenes play, the show ticking
// every 25 ms of wall time as the main window's timer would: the longest time between the
// starts of two ticks, the press counted with the tick before it, until the chase has
// played for a few ticks. Goal: at most 30 ms (a frame of the tick late at worst).
static void BM_EffectStartGap(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int pixels = static_cast<int>(state.range(0));
    CShow* old = pShow;
    double longest = 0;
    int ticksToPlay = 0;
    double press = 0;
    double longestTick = 0;
    {
        CShow show;
        pShow = &show;
        show.InitDmxArrays(8);
        show.Init();
        CPixelChaseKit kit(show, pixels);
        if (state.range(1) == 1)
            kit.PlayTextOnMatrix();
        kit.AddFadingScene(show.curPage, kit.FreeUniverse(), 0);
        kit.AddFadingScene(show.curPage, kit.FreeUniverse(), 1);
        auto tick = [&show] {
            show.OnTimer(25);
            show.WriteDmxLevels();
        };
        for (int i = 0; i < 4; ++i)
            tick();
        for (auto _ : state) {
            Clock::time_point start = Clock::now();
            tick();
            const Clock::time_point pressed = Clock::now();
            const bool ok = show.StartPlaying(kit.chase, -1, -1);
            press = std::max(press, std::chrono::duration<double>(Clock::now() - pressed).count());
            if (!ok) {
                state.SkipWithError("the chase did not start");
                break;
            }
            double gap = 0;
            int ticks = 0;
            int after = 0;
            while (after < 4 && ticks < 400) {
                std::this_thread::sleep_until(start + std::chrono::milliseconds(25));
                const Clock::time_point next = Clock::now();
                gap = std::max(gap, std::chrono::duration<double>(next - start).count());
                start = next;
                tick();
                longestTick = std::max(longestTick, std::chrono::duration<double>(Clock::now() - next).count());
                ++ticks;
                if (kit.PlayingChase())
                    ++after;
            }
            longest = std::max(longest, gap);
            ticksToPlay = ticks - after + 1;
            state.SetIterationTime(gap);
            show.StopPlaying(kit.chase, true);
            tick();
            tick();
        }
        show.effectStarts.WaitForWorker();
    }
    pShow = old;
    state.counters["longest_gap_ms"] = longest * 1000.0;
    state.counters["ticks_to_play"] = ticksToPlay;
    state.counters["press_ms"] = press * 1000.0;
    state.counters["longest_tick_ms"] = longestTick * 1000.0;
}
BENCHMARK(BM_EffectStartGap)->Args({1000, 0})->Args({1000, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first start of the same chase in a process (run it alone, in a fresh process: later
// starts find the pages the first one faulted in): from the press until the tick that binds
// its frames, the frames built by the worker thread. The heap tuning (frame/OBMemory.h) is
// measured by this and BM_OpenLargeShow.
static void BM_FirstChaseStart(benchmark::State& state)
{
    ReserveHeapForProject();  // as in a program with a project open
    using Clock = std::chrono::steady_clock;
    CShow* old = pShow;
    long faults = 0;
    for (auto _ : state) {
        const long before = MinorPageFaults();
        CShow show;
        pShow = &show;
        show.InitDmxArrays(8);
        show.Init();
        CPixelChaseKit kit(show, 1000);
        const Clock::time_point pressed = Clock::now();
        if (!show.StartPlaying(kit.chase, -1, -1)) {
            state.SkipWithError("the chase did not start");
            break;
        }
        show.effectStarts.WaitForWorker();
        show.OnTimer(25);
        const double elapsed = std::chrono::duration<double>(Clock::now() - pressed).count();
        if (!kit.PlayingChase())
            state.SkipWithError("the chase did not play");
        state.SetIterationTime(elapsed);
        faults += MinorPageFaults() - before;
    }
    pShow = old;
    state.counters["page_faults"] = double(faults) / double(state.iterations());
}
BENCHMARK(BM_FirstChaseStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
