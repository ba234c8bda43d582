#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "RedrawLoop.h"
#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/IniFile.h"
#include "liveboard/PresetsWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

// One level refresh of Orbena's presets tab, as the tick asks it while a scene plays, for
// a selection of twenty RGBW 16-bit moving heads with a dimmer, a shutter and a gobo wheel
// with presets: with every level moving between refreshes, and with none.
namespace orbena {

namespace {

void BM_OrbenaPresetsRefresh(benchmark::State& state)
{
    COrbenaTestShow t(1);
    UseTestSkin(1);
    CIniFile ini(QStringLiteral("orbena-presets-bench.ini"));
    CIniFile* oldIni = pIniFile;
    pIniFile = &ini;
    CShowLevelSink sink{t.show};
    CScopedFixtureLevelSink scopedSink{&sink};
    auto* profile = new CFixtureProfile();
    COBMode* mode = profile->modes[0];
    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE, CHANNEL_PAN, CHANNEL_TILT})
        AddTestChannel(mode, type, {}, true);
    AddTestPreset(AddTestChannel(mode, CHANNEL_DIMMER), PRESET_DIMMER, 0, 255);
    COBChannel* shutter = AddTestChannel(mode, CHANNEL_SHUTTER);
    AddTestPreset(shutter, PRESET_UNDEF, 0, 127);
    AddTestPreset(shutter, PRESET_UNDEF, 128, 255);
    COBChannel* gobo = AddTestChannel(mode, CHANNEL_GOBO_WHEEL);
    for (int p = 0; p < 8; ++p)
        AddTestPreset(gobo, PRESET_UNDEF, p * 32, p * 32 + 31);
    profile->path = QStringLiteral("head.xpr");
    profile->Update();
    t.show.profiles.append(profile);
    QList<CFixture*> fixtures;
    for (int i = 0; i < 20; ++i)
        fixtures << t.AddFixture(profile, 0, i * 20);
    t.show.arraysReady = true;
    t.show.selFixtures = fixtures;
    t.show.UpdateSelection();
    CPresetsWnd wnd(nullptr);
    wnd.resize(1600, 420);
    wnd.show();
    wnd.UpdateSelection();
    QCoreApplication::processEvents();
    const bool moving = state.range(0) != 0;
    int tick = 0;
    RunRedraws(state, [&] {
        tick += moving ? 1 : 0;
        unsigned char* levels = t.show.sceneDmxLevels[0];
        for (int a = 0; a < 400; ++a)
            levels[a] = static_cast<unsigned char>(a * 7 + tick);
        wnd.UpdateDmxLevels();
        QCoreApplication::processEvents();
    });
    pIniFile = oldIni;
}
BENCHMARK(BM_OrbenaPresetsRefresh)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
