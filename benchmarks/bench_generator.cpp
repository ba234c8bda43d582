#include <benchmark/benchmark.h>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"

// Applying an effect binds and computes it while the user waits for it to start: a moving
// gradient along 1,000 cells with 4,096 pegs gives 4,096 steps per cell.
static void BM_MovingGradient(benchmark::State& state)
{
    const int cells = static_cast<int>(state.range(0));
    const int steps = static_cast<int>(state.range(1));
    auto* gradient = new CGradientEffect(60000);
    gradient->gradType = 1;
    gradient->intensity = 80;   // the scaling path of the intensity pass
    gradient->pegColors.clear();
    gradient->pegPositions.clear();
    for (int i = 0; i < steps; i++) {
        gradient->pegColors.append(COBColor(static_cast<unsigned char>(i), static_cast<unsigned char>(i * 7),
                                            static_cast<unsigned char>(255 - i), 0));
        gradient->pegPositions.append(static_cast<double>(i) / (steps - 1));
    }
    for (int i = 0; i < cells; i++) {
        gradient->beamFixtures.append(nullptr);
        gradient->beamIndexes.append(0);
        gradient->beamSel.append(true);
    }
    CEffectGenerator gen;   // owns the gradient
    for (auto _ : state) {
        gen.SetEffect(gradient);
        gen.ComputeEffect();
        benchmark::DoNotOptimize(gen.colorFixtures.last()->outWhite.constData());
    }
    state.SetItemsProcessed(state.iterations() * cells * steps);
}
BENCHMARK(BM_MovingGradient)->Args({1000, 4096})->Unit(benchmark::kMillisecond);
