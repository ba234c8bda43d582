#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

#include "RedrawLoop.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "support/SceneKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/TimeLineTabKit.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeLineWnd.h"
#include "timeline/TimeScaleCtrl.h"

// The time line follows the show on every 25 ms tick while it plays: the cursor moves, the
// view pages forward when the cursor reaches its right side, and the ruler and the block
// editor repaint. A tab of 16 lines with 2,000 blocks over 30 minutes, zoomed on about a
// minute, on the first skin.
namespace {

class CBenchHost : public ITimeLineHost
{
public:
    CScene* GetCurScene() const override { return nullptr; }
    CPage* GetCurPage() const override { return nullptr; }
};

struct SBusyTimeLine
{
    SBusyTimeLine()
    {
        UseTestSkin(1);
        CShow& show = kit.show();
        CPage* page = show.AddPage(QStringLiteral("Show"));
        for (int i = 0; i < 40; ++i) {
            CScene* scene = page->AddScene(QStringLiteral("Scene %1").arg(i + 1), false);
            scene->displayColor = QColor::fromHsv(i * 9, 160, 220);
        }
        // 30 minutes; 16 lines of 125 blocks 14.4 s apart, 200 ms between lines, of 9 to 13 s
        // over the scenes in steps of 7; a marker a minute.
        const STabShape shape{1800000, 16, 125, 14400, 200, 9000, 1000, 7, 30, 60000, 0};
        CTimeLinesData tab = EvenTab(page, shape);
        tab.scroll = 40;
        show.timeShow.tabs = {tab};
        wnd = std::make_unique<CTimeLineWnd>(show, std::make_unique<CBenchHost>());
        wnd->resize(1600, 800);
        wnd->show();
        wnd->UpdateShow();
        rulerImage = QImage(wnd->ruler()->size(), QImage::Format_ARGB32_Premultiplied);
        editorImage = QImage(wnd->editor()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    CSceneKit kit;
    std::unique_ptr<CTimeLineWnd> wnd;
    QImage rulerImage;
    QImage editorImage;
};

void BM_TimeLineFollow(benchmark::State& state)
{
    SBusyTimeLine busy;
    CTimeScaleCtrl* ruler = busy.wnd->ruler();
    CTimeLineCtrl* editor = busy.wnd->editor();
    int t = 0;
    RunRedraws(state, [&] {
        t += 25;
        if (t >= ruler->GetTimeMax()) {
            t = 0;
            ruler->EnsureVisible(0);
        }
        ruler->SetPlayTime(t);
        ruler->render(&busy.rulerImage);
        editor->render(&busy.editorImage);
    });
}
BENCHMARK(BM_TimeLineFollow)->Unit(benchmark::kMicrosecond);

void BM_TimeLineOpenTab(benchmark::State& state)
{
    SBusyTimeLine busy;
    for (auto _ : state)
        busy.wnd->SetCurTab(0, false);
}
BENCHMARK(BM_TimeLineOpenTab)->Unit(benchmark::kMillisecond);

} // namespace
