#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QTableWidget>

#include "RedrawLoop.h"
#include "effects/CurveEffect.h"
#include "support/windows/CurveEditorKit.h"
#include "widgets/TableCheckBox.h"

// One preview tick of Orbena's curve editor while it is open: 16 active curves (the four
// colour groups of four-beam RGBW fixtures) over 500 fixtures, the frames blended into the
// scene layer and the cursor moved.
namespace orbena {

namespace {

void BM_OrbenaCurvePreviewTick(benchmark::State& state)
{
    const int count = 500;
    const int perUniverse = 512 / 16;
    CCurveEditorKit kit(count / perUniverse + 1);
    CFixtureProfile* rgbw = kit.Rgbw4();
    QList<CFixture*> fixtures;
    for (int i = 0; i < count; ++i) {
        auto* f = new CFixture((i % perUniverse) * 16, i / perUniverse, i + 1, -1, QString(), rgbw, false, false, 0);
        kit.t.show.fixtArray.append(f);
        fixtures.append(f);
    }
    kit.t.show.UpdateShow(true);
    kit.Select(fixtures);
    {
        CCurveEffectWnd editor(&kit.generator, nullptr, nullptr);
        for (int row = 0; row < editor.table->rowCount(); ++row)
            static_cast<CTableCheckBox*>(editor.table->cellWidget(row, 1))->m_pCheckBox->setChecked(true);
        int active = 0;
        for (bool on : editor.effect->activeChannels)
            active += on ? 1 : 0;
        state.counters["curves"] = active;
        RunRedraws(state, [&] { editor.OnTimer(25); });
    }
}
BENCHMARK(BM_OrbenaCurvePreviewTick)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
