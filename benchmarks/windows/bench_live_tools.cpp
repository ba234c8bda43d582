#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>

#include "liveboard/DimmerWnd.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveWnd.h"
#include "liveboard/SpeedWnd.h"
#include "liveboard/WideSlider.h"
#include "RedrawLoop.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

// One tick's refresh of the live board's tools while commands come in: the command bar's
// blackout switched, the dimmer and speed faders moved by their spin boxes, and the tools
// (command bar, dimmer, speed) rendered offscreen as the board repaints them.
namespace {

struct SLiveTools
{
    SLiveTools()
    {
        UseTestSkin(1);
        orbena::CShow& show = kit.show;
        show.liveOpts.live = true;
        show.mainWndFlags.liveBoard = true;
        CFixture* dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
        show.CreateArea();
        orbena::AddTestStep(show.AddScene(0, 0, QStringLiteral("A1")), 0, 100000, {{dimmer, {255}}});
        board = std::make_unique<orbena::CLiveWnd>(nullptr);
        board->Update(QAudioDeviceInfo());
        board->Start();
        for (QWidget* tool : Tools())
            images.push_back(QImage(tool->size(), QImage::Format_ARGB32_Premultiplied));
    }
    std::vector<QWidget*> Tools() const { return {board->ToolBar(), board->DimmerTool(), board->SpeedTool()}; }
    void Refresh()
    {
        ++ticks;
        board->ToolBar()->SetBlackOut(ticks % 2 == 0);
        board->DimmerTool()->GetSlider()->SetValue(ticks % 100, true);
        board->SpeedTool()->GetSlider()->SetValue(99 - ticks % 100, true);
        const std::vector<QWidget*> tools = Tools();
        for (size_t i = 0; i < tools.size(); ++i) {
            QPainter p(&images[i]);
            tools[i]->render(&p);
        }
    }

    orbena::COrbenaTestShow kit;
    std::unique_ptr<orbena::CLiveWnd> board;
    std::vector<QImage> images;
    int ticks = 0;
};

void BM_LiveToolsRefresh(benchmark::State& state)
{
    SLiveTools bench;
    RunRedraws(state, [&] { bench.Refresh(); });
}
BENCHMARK(BM_LiveToolsRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
