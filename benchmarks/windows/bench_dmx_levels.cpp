#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "RedrawLoop.h"
#include "frame/IniFile.h"
#include "mainwindow/OrbenaLevelsSource.h"
#include "presets/DmxChannelsWnd.h"
#include "presets/DravikCursorsWnd.h"
#include "presets/ShowLevelsSource.h"
#include "show/Show.h"
#include "support/OrbenaShowKit.h"
#include "support/SceneKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/DMXLevelsWnd.h"
#include "widgets/FadersHost.h"

// The DMX levels monitor and the faders page follow the output on every 25 ms tick, on the
// GUI thread: one refresh with all 512 channels of the universe changing, on the first skin.
namespace {

struct SChangingUniverse
{
    SChangingUniverse()
    {
        UseTestSkin(1);
        CShow& show = kit.show();
        for (int a = 0; a < 512; ++a)
            show.SetLiveValue(0, a, static_cast<unsigned char>(a));
    }
    // Every level of the universe moves by one.
    void Step()
    {
        CShow& show = kit.show();
        ++tick;
        for (int a = 0; a < 512; ++a) {
            const auto level = static_cast<unsigned char>(a + tick);
            show.liveLevels[0][a] = level;
            show.outputLevels[0][a] = level;
        }
    }

    CSceneKit kit;
    int tick = 0;
};

void BM_DmxLevelsRefresh_Monitor(benchmark::State& state)
{
    SChangingUniverse universe;
    CDMXLevelsWnd grid(std::make_shared<CShowLevelsSource>(universe.kit.show()), 0, 16, nullptr);
    grid.resize(900, 600);
    grid.UpdateSize();
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    RunRedraws(state, [&] {
        universe.Step();
        grid.UpdateLevels(false);
        grid.render(&image);
    });
}
BENCHMARK(BM_DmxLevelsRefresh_Monitor)->Unit(benchmark::kMicrosecond);

// The floor under the monitor's count: what Qt allocates to render a widget of its size
// whose repaint opens a painter and draws nothing (the render's painter and regions, the
// repaint's painter state and pen). The monitor's own drawing adds nothing to it.
class CPainterOnlyWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter painter(this); }
};

void BM_DmxLevelsRefresh_PainterFloor(benchmark::State& state)
{
    CPainterOnlyWidget widget;
    widget.resize(900, 600);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    RunRedraws(state, [&] { widget.render(&image); });
}
BENCHMARK(BM_DmxLevelsRefresh_PainterFloor)->Unit(benchmark::kMicrosecond);

// Orbena's build of the monitor over Orbena's show: its red crosses and trigger marks, no
// scene marks.
void BM_DmxLevelsRefresh_OrbenaMonitor(benchmark::State& state)
{
    UseTestSkin(1);
    orbena::COrbenaTestShow kit;
    unsigned char* out = kit.show.outDmxLevels[0];
    for (int a = 0; a < 512; a += 7)
        kit.show.liveEnabled[0][a] = 0;
    CDMXLevelsWnd grid(std::make_shared<orbena::COrbenaLevelsSource>(kit.show), 0, 16, nullptr);
    grid.resize(900, 600);
    grid.UpdateSize();
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    int tick = 0;
    RunRedraws(state, [&] {
        ++tick;
        for (int a = 0; a < 512; ++a)
            out[a] = static_cast<unsigned char>(a + tick);
        grid.UpdateLevels(false);
        grid.render(&image);
    });
}
BENCHMARK(BM_DmxLevelsRefresh_OrbenaMonitor)->Unit(benchmark::kMicrosecond);

// A page of 512 faders in the faders window, 1200 pixels wide: the faders scrolled out of
// sight take their values without painting.
void BM_DmxLevelsRefresh_Faders(benchmark::State& state)
{
    SChangingUniverse universe;
    CScopedIniFile ini;
    ini.ini.m_iNbChannels = 512;
    CDravikCursorsWnd wnd(universe.kit.show(), nullptr, nullptr);
    CDmxChannelsWnd& page = *wnd.Page();
    page.UpdateShow();
    wnd.resize(1200, 420);
    wnd.show();
    QCoreApplication::processEvents();
    RunRedraws(state, [&] {
        universe.Step();
        page.UpdateDmxLevels();
        // The repaints the changed faders asked for.
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_DmxLevelsRefresh_Faders)->Unit(benchmark::kMicrosecond);

} // namespace
