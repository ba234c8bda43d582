#include <benchmark/benchmark.h>

#include "RedrawLoop.h"
#include "effectwindows/GradientEffectWnd.h"
#include "OrbenaEffectBench.h"
#include "widgets/GradientCtrl.h"

// One tick of Orbena's gradient editor while it is open: a dynamic gradient of three pegs
// faded and written into the show's scene layer for 2,000 RGB fixtures.
namespace orbena {

namespace {

void BM_OrbenaGradientTick(benchmark::State& state)
{
    COrbenaEffectBench bench(2000);
    CGradientEffectWnd editor(&bench.generator, nullptr, nullptr, nullptr);
    CGradientEffect pegs(editor.gradient);
    pegs.pegPositions = {0.0, 0.5, 1.0};
    pegs.pegColors = {COBColor(255, 0, 0, 0), COBColor(0, 255, 0, 0), COBColor(0, 0, 255, 0)};
    editor.gradientCtrl->UpdateFromEffect(&pegs);
    editor.OnClickedDynamic(true);
    RunRedraws(state, [&] { editor.OnTimer(25); });
}
BENCHMARK(BM_OrbenaGradientTick)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
