#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "RedrawLoop.h"
#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "liveboard/SelPresetsWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

// One refresh of a row of 24 of Orbena's preset selector panels (preset channels, 16-bit
// pairs, a merged dimmer) from the show's layer while every level of the fixture moves, as
// the level panel makes it on each change of the show.
namespace orbena {

namespace {

void BM_OrbenaSelPresetsRefresh(benchmark::State& state)
{
    COrbenaTestShow t(1);
    UseTestSkin(1);
    CShowLevelSink sink{t.show};
    CScopedFixtureLevelSink scopedSink{&sink};
    auto* profile = new CFixtureProfile();
    COBMode* mode = profile->modes[0];
    for (int i = 0; i < 2; ++i)
        AddTestChannel(mode, CHANNEL_DIMMER);
    for (int i = 0; i < 15; ++i) {
        COBChannel* channel = AddTestChannel(mode, CHANNEL_GOBO_WHEEL);
        for (int p = 0; p < 4; ++p)
            AddTestPreset(channel, PRESET_COLOR, p * 64, p * 64 + 63)->colors[0] = QColor(p * 60, 255 - p * 60, 90);
    }
    for (int i = 0; i < 8; ++i)
        AddTestChannel(mode, CHANNEL_FOCUS, {}, true);
    profile->Update();
    t.show.profiles.append(profile);
    CFixture* fixture = t.AddFixture(profile, 0, 0);
    t.show.selFixtures = {fixture};
    CSelPresetsWnd row(fixture, nullptr);
    row.resize(row.sizeHint().width(), 420);
    row.show();
    QCoreApplication::processEvents();
    state.counters["panels"] = row.GetPanels().size();
    const bool moving = state.range(0) != 0;
    int tick = 0;
    RunRedraws(state, [&] {
        tick += moving ? 1 : 0;
        unsigned char* levels = t.show.sceneDmxLevels[0];
        for (int a = 0; a < 64; ++a)
            levels[a] = static_cast<unsigned char>(a * 7 + tick);
        row.UpdateDmxLevels(fixture);
        QCoreApplication::processEvents();
    });
}
// Every level moving, and none: a still show costs the row next to nothing.
BENCHMARK(BM_OrbenaSelPresetsRefresh)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
