#include <gtest/gtest.h>

#include <QCoreApplication>

#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TimeMarker.h"
#include "support/SceneKit.h"
#include "support/windows/PaintEventsKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "support/windows/TimeLineTabKit.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeLineWnd.h"
#include "timeline/TimeScaleCtrl.h"

// The ruler and the block editor while the time line follows play: the cursor moves over
// the markers' dashed lines, selected and not, and what the steps leave on screen is what
// a whole rendering draws, in every skin (with OB_PICTURES_DIR the grabs are kept).
namespace {

class CNoHost : public ITimeLineHost
{
public:
    CScene* GetCurScene() const override { return nullptr; }
    CPage* GetCurPage() const override { return nullptr; }
};

std::unique_ptr<CTimeLineWnd> FollowingWindow(CShow& show)
{
    CPage* page = show.AddPage(QStringLiteral("Show"));
    for (int i = 0; i < 4; ++i)
        page->AddScene(QStringLiteral("Scene %1").arg(i + 1), false)->displayColor = QColor::fromHsv(i * 60, 160, 220);
    const CTimeLinesData tab = EvenTab(page, STabShape());
    show.timeShow.tabs = {tab};
    auto wnd = std::make_unique<CTimeLineWnd>(show, std::make_unique<CNoHost>());
    wnd->setAttribute(Qt::WA_ShowWithoutActivating);
    wnd->resize(1000, 360);
    wnd->show();
    wnd->UpdateShow();
    return wnd;
}

} // namespace

TEST(TimeLineFollowLook, StepsLookAsAWholeRendering)
{
    for (int skin = 1; skin <= 4; ++skin) {
        SCOPED_TRACE(skin);
        UseTestSkin(skin);
        CSceneKit kit;
        auto wnd = FollowingWindow(kit.show());
        CTimeScaleCtrl* ruler = wnd->ruler();
        ruler->SetSelMarker(2);
        ruler->SetPlayTime(0);
        QCoreApplication::processEvents();
        ASSERT_FALSE(ruler->GetMarkers().isEmpty());
        // What the window's play tick does.
        for (int t = 0; t < 30000; t += 25) {
            ruler->SetPlayTime(t);
            wnd->editor()->OnPlayTime(t, true);
        }
        for (QWidget* part : {static_cast<QWidget*>(ruler), static_cast<QWidget*>(wnd->editor())}) {
            const QImage shown = OnScreen(wnd.get()).copy(QRect(part->mapTo(wnd.get(), QPoint()), part->size()));
            EXPECT_EQ(RenderedWhole(part), shown);
        }
        // The markers' lines are dashed: along a marker in view some pixels wear its
        // colour and some do not.
        const CTimeMarker* marker = ruler->GetMarkers().at(3);
        ASSERT_GE(marker->x, 0);
        const QImage image = RenderedWhole(ruler);
        const QRgb color = TimeLineSkin::Color(TimeLineSkin::MARKER_COLOR, Qt::darkYellow).rgb();
        int dashes = 0;
        for (int y = 26; y < ruler->height() - 1; ++y)
            dashes += image.pixel(marker->x, y) == color;
        EXPECT_GT(dashes, 2);
        EXPECT_LT(dashes, ruler->height() - 27);

        CPlaceholderScan scan;
        scan.Widget(wnd.get(), QStringLiteral("time-line-follow"));
    }
}
