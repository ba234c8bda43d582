#include <benchmark/benchmark.h>

#include "RedrawLoop.h"
#include "effectwindows/GradientEffectWnd.h"
#include "support/windows/EffectFrameKit.h"
#include "widgets/GradientCtrl.h"

// One tick of Orbena's gradient editor while it is open: a dynamic gradient of three pegs
// faded and written into the show's scene layer for 2,000 RGB fixtures.
namespace orbena {

namespace {

void BM_OrbenaGradientTick(benchmark::State& state)
{
    const int count = 2000;
    COrbenaIniFile ini;
    CIniFile* oldIni = pIniFile;
    pIniFile = &ini;
    {
        COrbenaTestShow t(count * 3 / 510 + 1);
        UseTestSkin(1);
        CFixtureProfile* rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
        CEffectGenerator generator;
        SetTargets(generator, count);
        for (int i = 0; i < count; ++i) {
            auto* f = new CFixture((i * 3) % 510, (i * 3) / 510, i + 1, -1, QString(), rgb, false, false, 0);
            f->selectedBeam.SelectAll();
            t.show.fixtArray.append(f);
            generator.targetFixtures[i] = f;
            generator.targetBeams[i] = 0;
        }
        t.show.UpdateShow(true);
        {
            CGradientEffectWnd editor(&generator, nullptr, nullptr, nullptr);
            CGradientEffect pegs(editor.gradient);
            pegs.pegPositions = {0.0, 0.5, 1.0};
            pegs.pegColors = {COBColor(255, 0, 0, 0), COBColor(0, 255, 0, 0), COBColor(0, 0, 255, 0)};
            editor.gradientCtrl->UpdateFromEffect(&pegs);
            editor.OnClickedDynamic(true);
            RunRedraws(state, [&] { editor.OnTimer(25); });
        }
        generator.Release();
    }
    pIniFile = oldIni;
}
BENCHMARK(BM_OrbenaGradientTick)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
