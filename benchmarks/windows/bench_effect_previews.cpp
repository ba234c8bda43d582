#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QResizeEvent>

#include <memory>

#include "RedrawLoop.h"
#include "OrbenaEffectBench.h"

// One tick of Orbena's effect preview while an editor is open: the frame of the instant
// drawn into the picture and written into the show's scene layer, for a strip of 2,000
// RGB fixtures and for a 64 x 32 grid.
namespace orbena {

namespace {

void BM_OrbenaEffectPreviewTick(benchmark::State& state)
{
    const bool grid = state.range(0) != 0;
    const int count = grid ? 64 * 32 : 2000;
    COrbenaEffectBench bench(count);
    CEffectGenerator& generator = bench.generator;
    auto matrix = std::make_unique<CMatrix>(nullptr, 1, 64, 32);
    {
        CTestChaseEditor editor(&generator, grid ? matrix.get() : nullptr, nullptr);
        CTrichroPreviewWnd& preview = *editor.preview;
        preview.stepTime = 40;
        const QSize size = grid ? QSize(64 * 8, 32 * 8) : QSize(count * 4, 20);
        preview.setMinimumSize(0, 0);
        preview.resize(size);
        QResizeEvent resized(size, QSize());
        QCoreApplication::sendEvent(&preview, &resized);
        RunRedraws(state, [&] { editor.OnTimer(25); });
    }
}
BENCHMARK(BM_OrbenaEffectPreviewTick)->Arg(0)->Arg(1)->ArgName("grid")->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
