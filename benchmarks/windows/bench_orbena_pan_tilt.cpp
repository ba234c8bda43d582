#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "RedrawLoop.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/IniFile.h"
#include "liveboard/PanTiltWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/PanTiltGrid.h"

// Orbena's pan/tilt window: one refresh in level mode as the level panel makes it while a
// show plays (the show's position on the grid and the faders), and one preview tick of an
// effect over 100 fixtures with the play mark repainting.
namespace orbena {

namespace {

CFixtureProfile* HeadProfile(COrbenaTestShow& t)
{
    return t.AddProfile({CHANNEL_PAN, CHANNEL_TILT});
}

void BM_OrbenaPanTiltRefresh(benchmark::State& state)
{
    CIniFile settings(QStringLiteral("orbena-bench.ini"));
    CIniFile* old = pIniFile;
    pIniFile = &settings;
    {
        COrbenaTestShow t(1);
        UseTestSkin(1);
        CPanTiltWnd wnd(false, false, false, HeadProfile(t), nullptr, nullptr);
        wnd.resize(wnd.width(), wnd.sizeHint().height());
        wnd.show();
        QCoreApplication::processEvents();
        int tick = 0;
        RunRedraws(state, [&] {
            ++tick;
            wnd.SetPanTilt(static_cast<unsigned char>(tick * 3), static_cast<unsigned char>(tick * 5), 0, 0);
            QCoreApplication::processEvents();
        });
    }
    pIniFile = old;
}
BENCHMARK(BM_OrbenaPanTiltRefresh)->Unit(benchmark::kMicrosecond);

void BM_OrbenaPanTiltPreviewTick(benchmark::State& state)
{
    CIniFile settings(QStringLiteral("orbena-bench.ini"));
    CIniFile* old = pIniFile;
    pIniFile = &settings;
    {
        COrbenaTestShow t(1);
        UseTestSkin(1);
        CFixtureProfile* profile = HeadProfile(t);
        CEffectGenerator generator;
        generator.effect = new CPanTiltEffect();
        QByteArray pan;
        QByteArray tilt;
        for (int s = 0; s < 64; ++s) {
            pan.append(static_cast<char>(s * 4));
            tilt.append(static_cast<char>(255 - s * 4));
        }
        for (int i = 0; i < 100; ++i) {
            auto* entry = new CPanTiltEffectFixture(t.AddFixture(profile, 0, i * 2), 0);
            entry->pan = pan;
            entry->tilt = tilt;
            generator.panTiltFixtures.append(entry);
        }
        generator.stepCount = pan.size();
        {
            CPanTiltWnd wnd(false, false, false, profile, &generator, nullptr);
            wnd.SetStepTime(100);
            wnd.resize(wnd.width(), wnd.sizeHint().height());
            wnd.show();
            wnd.StartPlaying(true);
            QCoreApplication::processEvents();
            RunRedraws(state, [&] {
                wnd.OnTimer(25);
                QCoreApplication::processEvents();
            });
        }
        qDeleteAll(generator.panTiltFixtures);
        generator.panTiltFixtures.clear();
    }
    pIniFile = old;
}
BENCHMARK(BM_OrbenaPanTiltPreviewTick)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
