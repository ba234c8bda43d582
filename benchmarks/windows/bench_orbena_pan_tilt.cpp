/*
 * Times three pan/tilt widgets through RunRedraws, with the show, fixtures and window built before
 * the timed callable so that setup stays out of it. Each callable changes the position or advances
 * the timer, then drains the Qt event queue, so the repaint this posts is counted in the same
 * pass. The first two benchmarks also swap the global pIniFile for a local settings object and put
 * the old pointer back at the end.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSpinBox>

#include "RedrawLoop.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/PanTiltEffectWnd.h"
#include "frame/IniFile.h"
#include "liveboard/PanTiltWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/PanTiltEditorKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/SliderCtrl.h"

// Orbena's pan/tilt window: one refresh in level mode as the level panel makes it while a
// show plays (the show's position on the grid and the faders), and one preview tick of an
// effect over 100 fixtures with the play mark repainting; and the pan/tilt effect editor's
// playing tick over 500 16-bit heads, the scene layer written and the play mark repainted.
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
    // The global now points at a local, so it must be restored before this function returns. The
    // inner block destroys the window and the show while the pointer is still valid.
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
            // The casts wrap modulo 256: tick 86 gives pan 258, stored as 2, and tilt 430, stored
            // as 174. Both values therefore differ from the previous tick's on every pass.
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
        // Pan climbs from 0 to 252 while tilt falls from 255 to 3, so all 64 steps fit a byte
        // without wrapping.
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
        // Must match the length of the pan and tilt arrays, 64 here, which every entry shares.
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
        // The window holds a pointer to the generator, so its block closes before the entries are
        // deleted; clearing the list then leaves no dangling pointers in it.
        qDeleteAll(generator.panTiltFixtures);
        generator.panTiltFixtures.clear();
    }
    pIniFile = old;
}
BENCHMARK(BM_OrbenaPanTiltPreviewTick)->Unit(benchmark::kMicrosecond);

void BM_OrbenaPanTiltEditorTick(benchmark::State& state)
{
    CPanTiltEditorKit kit;
    CFixtureProfile* head = kit.Head(true);
    QList<CFixture*> heads;
    // At four addresses a head, 128 heads fill a 512-channel universe; the last, i = 499, lands in
    // universe 3 at address 460.
    for (int i = 0; i < 500; ++i)
        heads << kit.t.AddFixture(head, i / 128, (i % 128) * 4);
    kit.Aim(heads);
    {
        CPanTiltEffectWnd editor(&kit.generator, nullptr);
        editor.OnTimeChanged(100);
        editor.precSlider->m_pSpin->setValue(10);
        editor.phiSlider->m_pSpin->setValue(50);
        editor.resize(editor.sizeHint());
        editor.show();
        editor.Play();
        QCoreApplication::processEvents();
        RunRedraws(state, [&] {
            editor.OnTimer(25);
            QCoreApplication::processEvents();
        });
    }
}
BENCHMARK(BM_OrbenaPanTiltEditorTick)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
