/*
 * Measures what one playback tick costs the window during a crossfade. The setup struct builds the
 * show, marks its scenes as fading and starts the window before timing begins. The timed loop then
 * stands in for the playback: it advances the shown scene's elapsed time, passes the scene to the
 * window and draws the two widgets into images.
 */
#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

#include "live/FadingWnd.h"
#include "options/DravikIniFile.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "show/Show.h"
#include "support/SceneKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/HWideSlider.h"
#include "widgets/TimeWidget.h"

// While a crossfade runs the playback reports the shown scene's progress on every 25 ms
// tick: the window moves its crossfader and its time display, which repaint. A crossfade
// of 40 scenes out and 40 in over a minute, on the first skin.
namespace {

struct SRunningCrossfade
{
    SRunningCrossfade()
    {
        UseTestSkin(1);
        CShow& show = kit.show();
        CPage* page = show.AddPage(QStringLiteral("Show"));
        for (int i = 0; i < 80; ++i) {
            CScene* scene = page->AddScene(QStringLiteral("Scene %1").arg(i + 1), false);
            CSceneKit::AddStep(*scene, {})->waitTime = 600000;
            scene->UpdateLen();
            // Scenes 0 to 39 are started and fade out over 30,000 to 49,500 ms; scenes 40 to 79
            // are only marked, fading in over 24,000 to 27,900 ms.
            if (i < 40) {
                page->StartPlaying(scene, -1, -1, false, false, true);
                scene->fadeOutList = scene->checkOutList = true;
                scene->customFadeOutTime = 30000 + i * 500;
            } else {
                scene->fadeInList = scene->checkInList = true;
                scene->delayInTime = 1000;
                scene->customFadeInTime = 20000 + i * 100;
            }
        }
        wnd = std::make_unique<CFadingWnd>(show, ini, nullptr);
        wnd->resize(1500, 420);
        wnd->show();
        wnd->UpdateShow();
        wnd->Play();
        display = wnd->DisplayScene();
        // Allocated once, after the window has its size, so the loop reuses both images.
        sliderImage = QImage(wnd->Crossfader()->size(), QImage::Format_ARGB32_Premultiplied);
        timeImage = QImage(wnd->TimeDisplay()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    CSceneKit kit;
    CDravikIniFile ini;
    // Declared after kit and ini, so it is destroyed before them.
    std::unique_ptr<CFadingWnd> wnd;
    CScene* display = nullptr;
    QImage sliderImage;
    QImage timeImage;
};

void BM_CrossfadeFollow(benchmark::State& state)
{
    SRunningCrossfade running;
    CScene* display = running.display;
    if (!display) {
        state.SkipWithError("no crossfade");
        return;
    }
    for (auto _ : state) {
        // Wraps to keep the fade running: with 30,000 ms, 29,975 is followed by 0.
        display->fadeOutElapsed = (display->fadeOutElapsed + 25) % display->customFadeOutTime;
        running.wnd->UpdateFadingTime(display);
        running.wnd->Crossfader()->render(&running.sliderImage);
        running.wnd->TimeDisplay()->render(&running.timeImage);
    }
}
BENCHMARK(BM_CrossfadeFollow)->Unit(benchmark::kMicrosecond);

} // namespace
