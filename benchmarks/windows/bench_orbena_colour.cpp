#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "RedrawLoop.h"
#include "frame/IniFile.h"
#include "liveboard/ColorPresetCtrl.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

// One refresh of Orbena's colour control as the level panel makes it while a show plays:
// the selection's colour set silently on the wheel, the sliders following and the wheel,
// swatch and bar repainting.
namespace orbena {

namespace {

void BM_OrbenaColorPresetRefresh(benchmark::State& state)
{
    CIniFile settings(QStringLiteral("orbena-bench.ini"));
    CIniFile* old = pIniFile;
    pIniFile = &settings;
    {
        COrbenaTestShow t(1);
        UseTestSkin(1);
        CColorPresetCtrl ctrl(true, COLOR_RGB, true, true, false, false, nullptr);
        ctrl.resize(ctrl.width(), ctrl.sizeHint().height());
        ctrl.show();
        QCoreApplication::processEvents();
        int tick = 0;
        RunRedraws(state, [&] {
            ++tick;
            const auto level = [tick](int step) { return static_cast<unsigned char>((tick * step) & 255); };
            ctrl.GetColorWheel()->SetOBColor(COBColor(level(3), level(5), level(7), level(11)), true);
            QCoreApplication::processEvents();
        });
    }
    pIniFile = old;
}
BENCHMARK(BM_OrbenaColorPresetRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
