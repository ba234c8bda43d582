#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QResizeEvent>
#include <QTemporaryDir>

#include <memory>

#include "RedrawLoop.h"
#include "OrbenaEffectBench.h"
#include "effectwindows/MediaEffectWnd.h"
#include "patch/OBFileDialogs.h"
#include "support/GifKit.h"
#include "support/windows/EffectFrameKit.h"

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

// One tick of the media editor playing an animation on a 16 x 10 grid (a universe): the
// animation's view repainted at once, then the preview's frame drawn and written.
void BM_OrbenaMediaEditorGifTick(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/anim.gif");
    {
        QFile gif(file);
        if (!gif.open(QIODevice::WriteOnly) || gif.write(ColourFramesGif(16, 10, {0, 1, 0, 1})) < 0) {
            state.SkipWithError("cannot write the animation");
            return;
        }
    }
    CEffectFrameKit kit;
    CMatrix* grid = AddPlanMatrix(kit.t.show, kit.rgb, 16, 10, 0);
    kit.Aim(grid->fixtures);
    {
        CMediaEffectWnd editor(&kit.generator, grid, nullptr, nullptr);
        editor.resize(900, 420);
        editor.show();
        SetOBFileDialogHook([&file](eOBFileDialogKind, QWidget*, const QString&, const QString&, const QString&) {
            return file;
        });
        editor.Open();
        SetOBFileDialogHook(nullptr);
        QCoreApplication::processEvents();
        editor.preview->stepTime = 40;
        RunRedraws(state, [&] { editor.OnTimer(25); });
    }
}
BENCHMARK(BM_OrbenaMediaEditorGifTick)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
