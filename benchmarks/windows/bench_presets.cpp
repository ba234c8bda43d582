#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "presets/PresetsWnd.h"
#include "presets/SelPresetsWnd.h"
#include "show/Group.h"
#include "show/Show.h"
#include "support/PanTiltKit.h"
#include "support/windows/SkinKit.h"

// The presets window follows the show while it is shown: a refresh of the levels and the
// channel modes of its panel, with the live levels moving, for a selection of twenty
// four-beam RGB fixtures with a dimmer per beam and a master dimmer (colour merged, the
// dimmers in one common control), on the first skin.
namespace {

struct SPresetsSelection
{
    SPresetsSelection()
    {
        UseTestSkin(1);
        for (int i = 0; i < 20; i++)
            fixtures << kit.Add(QStringLiteral("four"), 4, [](COBMode* m) {
                for (int b = 0; b < 4; b++) {
                    AddTestChannel(m, CHANNEL_RED, {b});
                    AddTestChannel(m, CHANNEL_GREEN, {b});
                    AddTestChannel(m, CHANNEL_BLUE, {b});
                    AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER, {b}), PRESET_DIMMER, 0, 255);
                }
                AddTestChannel(m, CHANNEL_DIMMER, {0, 1, 2, 3});
            });
        for (CFixture* f : fixtures)
            f->selectedBeam.SelectAll();
        kit.show().curGroup->selectedFixtures = fixtures;
        kit.show().UpdateFixturesSelection();
        for (int a = 0; a < kit.next; ++a)
            kit.show().SetLiveValue(0, a, static_cast<unsigned char>(a));
    }
    // Every level of the selection moves by one.
    void Step()
    {
        ++tick;
        for (int a = 0; a < kit.next; ++a)
            kit.show().liveLevels[0][a] = static_cast<unsigned char>(a + tick);
    }

    CPanTiltKit kit;
    QList<CFixture*> fixtures;
    int tick = 0;
};

// `moving`: the levels change between refreshes; else they stand still.
void PresetsRefresh(benchmark::State& state, bool moving)
{
    SPresetsSelection selection;
    CPresetsWnd wnd(selection.kit.show(), nullptr);
    wnd.resize(1200, 420);
    wnd.show();
    wnd.UpdateSelection();
    CSelPresetsWnd* panel = wnd.GetCurrentPanel();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (moving)
            selection.Step();
        panel->UpdateDmxLevels();
        panel->UpdateActivChannels();
        // The repaints the changed controls asked for.
        QCoreApplication::processEvents();
    }
}
void BM_PresetsRefresh_Moving(benchmark::State& state)
{
    PresetsRefresh(state, true);
}
BENCHMARK(BM_PresetsRefresh_Moving)->Unit(benchmark::kMicrosecond);

void BM_PresetsRefresh_Still(benchmark::State& state)
{
    PresetsRefresh(state, false);
}
BENCHMARK(BM_PresetsRefresh_Still)->Unit(benchmark::kMicrosecond);

} // namespace
