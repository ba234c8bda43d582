#include <benchmark/benchmark.h>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "support/PixelChaseKit.h"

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

// A colour chase of 4,096 steps along 1,000 cells: a fading rainbow of 4 bands of 1,024
// cells moving one cell per step.
static void BM_ColourChase(benchmark::State& state)
{
    const int cells = static_cast<int>(state.range(0));
    CTrichroEffect* chase = CPixelChaseKit::LargeChase();
    chase->intensity = 80;
    for (int i = 0; i < cells; i++) {
        chase->beamFixtures.append(nullptr);
        chase->beamIndexes.append(0);
        chase->beamSel.append(true);
    }
    CEffectGenerator gen;   // owns the chase
    for (auto _ : state) {
        gen.SetEffect(chase);
        gen.ComputeEffect();
        benchmark::DoNotOptimize(gen.colorFixtures.last()->outWhite.constData());
    }
    if (gen.stepCount != 4096)
        state.SkipWithError("the chase did not yield 4,096 steps");
    state.SetItemsProcessed(state.iterations() * cells * gen.stepCount);
}
BENCHMARK(BM_ColourChase)->Arg(1000)->Unit(benchmark::kMillisecond);

// Each matrix animation on a 32 x 32 grid with the editor's defaults (8 colours, size 2,
// space 2, fade on): the user waits for this when pressing an effect button.
static void BM_MatrixAnimation(benchmark::State& state)
{
    auto* anim = new CMatrixAnimEffect(40);
    anim->matrixType = static_cast<int>(state.range(0));
    anim->rows = 32;
    anim->cols = 32;
    for (int i = 0; i < 32 * 32; i++) {
        anim->beamFixtures.append(nullptr);
        anim->beamIndexes.append(0);
        anim->beamSel.append(true);
    }
    CEffectGenerator gen;   // owns the animation
    for (auto _ : state) {
        gen.SetEffect(anim);
        gen.ComputeEffect();
        benchmark::DoNotOptimize(gen.colorFixtures.last()->outWhite.constData());
    }
    state.counters["steps"] = gen.stepCount;
}
BENCHMARK(BM_MatrixAnimation)->DenseRange(0, 16)->Unit(benchmark::kMillisecond);
