#include <benchmark/benchmark.h>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"

// Binding and computing a curve effect: 8 sine entries over 500 fixtures, phased. Each
// binding runs the sine's ratio search again (the generator's last ratio is the closed one,
// the entries start from one that is not).
static void BM_CurveEffect(benchmark::State& state)
{
    const int fixtures = static_cast<int>(state.range(0));
    const int entries = 8;
    CEffectGenerator gen;
    auto* curve = new CCurveEffect(4000);   // owned by the generator
    for (int i = 0; i < fixtures; i++) {
        curve->fixtures.append(nullptr);
        curve->fixtureSel.append(true);
    }
    for (int e = 0; e < entries; e++) {
        curveEffectParam param;
        param.phi = 10;
        param.offset2 = 40;
        param.fine = true;
        curve->AppendEntry(param, true, 1, static_cast<unsigned char>(e));
    }
    for (auto _ : state) {
        for (curveEffectParam& param : curve->params)
            param.ratio = 5.0f;
        gen.curveGenerator.lastRatio = 0.0f;
        gen.SetEffect(curve);
        gen.ComputeEffect();
        benchmark::DoNotOptimize(curve->effectFixtures.last().last()->coarse.constData());
    }
    state.SetItemsProcessed(state.iterations() * fixtures * entries * CCurveEffect::SAMPLE_COUNT);
}
BENCHMARK(BM_CurveEffect)->Arg(500)->Unit(benchmark::kMillisecond);

// A flower of 16 petals with 64 points each over 500 beams, phased with offsets.
static void BM_PanTiltEffect(benchmark::State& state)
{
    const int beams = static_cast<int>(state.range(0));
    CEffectGenerator gen;
    auto* panTilt = new CPanTiltEffect();
    panTilt->shapeType = PT_SHAPE_FLOWER;
    panTilt->nbControls = 16;
    panTilt->nbPtsPerCtrl = 64;
    panTilt->phase = 5;
    panTilt->offsetX = 3;
    for (int i = 0; i < beams; i++) {
        panTilt->beamFixtures.append(nullptr);
        panTilt->beamIndexes.append(0);
        panTilt->beamSel.append(true);
    }
    gen.SetEffect(panTilt);
    for (auto _ : state) {
        gen.panTiltGenerator.UpdateShape();
        gen.ComputeEffect();
        benchmark::DoNotOptimize(gen.panTiltFixtures.last()->tiltFine.constData());
    }
    state.SetItemsProcessed(state.iterations() * beams * panTilt->pointCount);
}
BENCHMARK(BM_PanTiltEffect)->Arg(500)->Unit(benchmark::kMillisecond);
