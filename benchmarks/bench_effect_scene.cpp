#include <benchmark/benchmark.h>

#include "PageFaults.h"
#include "frame/OBMemory.h"

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "playback/EffectScene.h"
#include "playback/FixtureLevels.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Show.h"
#include "support/PixelChaseKit.h"

// What the steps hold, so a faster build can be checked against a slower one.
static double StepsChecksum(const CScene* scene)
{
    quint32 hash = 2166136261u;
    auto mix = [&hash](quint32 value) {
        hash ^= value;
        hash *= 16777619u;
    };
    for (const CStep* step : scene->steps) {
        mix(quint32(step->fadeTime));
        mix(quint32(step->waitTime));
        mix(quint32(step->fixtLevels.size()));
        for (const CRecordRef record : step->fixtLevels) {
            mix(quint32(record->fixture ? record->fixture->id : -1));
            for (char level : record->levels)
                mix(quint8(level));
        }
    }
    return hash;
}

// Starting an effect scene rebuilds its steps from the effect while the user waits for it
// to play: a colour chase of 4,096 steps along 1,000 RGB pixels gives 4,096 steps of 1,000
// records each.
static void BM_StartChaseScene(benchmark::State& state)
{
    ReserveHeapForProject();  // as in a program with a project open
    const int pixels = static_cast<int>(state.range(0));
    CShow* old = pShow;
    {
        CShow show;
        pShow = &show;
        show.InitDmxArrays((pixels + 169) / 170);
        show.Init();
        CPixelChaseKit kit(show, pixels);
        CEffectScene* fx = kit.chase;
        const long faults = MinorPageFaults();
        for (auto _ : state) {
            if (!fx->StartPlaying(-1, -1, false, false)) {
                state.SkipWithError("the chase did not start");
                break;
            }
            benchmark::DoNotOptimize(fx->steps.last());
        }
        state.counters["page_faults"] = double(MinorPageFaults() - faults) / double(state.iterations());
        state.counters["steps"] = fx->steps.size();
        state.counters["checksum"] = StepsChecksum(fx);
        state.SetItemsProcessed(state.iterations() * pixels * fx->steps.size());
    }
    pShow = old;
}
BENCHMARK(BM_StartChaseScene)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
