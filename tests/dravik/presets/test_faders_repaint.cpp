#include <gtest/gtest.h>

#include <QTest>

#include "presets/DravikCursorsWnd.h"
#include "show/Show.h"
#include "support/windows/FadersKit.h"
#include "support/windows/PaintEventsKit.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/DmxSlider.h"
#include "widgets/FaderValueBox.h"
#include "widgets/PresetModeCtrl.h"

// The faders page follows the output on every tick: a refresh paints only the faders whose
// value changed, each once (its value box, strip and fader drawn by it), a fader out of view
// waits until it is scrolled to, and what the partial repaints leave on screen is what a
// whole rendering of the window draws.
namespace {

class FadersRepaint : public ::testing::Test, public CFadersKit
{
protected:
    std::unique_ptr<CDravikCursorsWnd> Window(int w, int h)
    {
        auto wnd = std::make_unique<CDravikCursorsWnd>(show(), std::make_unique<CScriptedFadersHost>(), nullptr);
        wnd->setAttribute(Qt::WA_ShowWithoutActivating);
        wnd->resize(w, h);
        wnd->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
        wnd->Page()->UpdateShow();
        return wnd;
    }
    void PatchFixtures()
    {
        Patch(RgbwProfile(), 0);
        Patch(Dimmer16Profile(), 4);
        Patch(GoboProfile(), 6);
    }
    // Whether everything painted lies within `fader` (its parents paint beneath it).
    static bool OnlyIn(const QHash<const QObject*, QRegion>& painted, const QWidget* fader)
    {
        const QWidget* window = fader->window();
        const QRect area(fader->mapTo(window, QPoint()), fader->size());
        for (auto it = painted.cbegin(); it != painted.cend(); ++it) {
            const auto* widget = qobject_cast<const QWidget*>(it.key());
            if (!widget || !area.contains(it.value().boundingRect().translated(widget->mapTo(window, QPoint()))))
                return false;
        }
        return true;
    }
    static std::string Names(const QHash<const QObject*, QRegion>& painted)
    {
        QStringList names;
        for (auto it = painted.cbegin(); it != painted.cend(); ++it)
            names << QString::fromLatin1(it.key()->metaObject()->className());
        return names.join(' ').toStdString();
    }
    CPaintEvents paints;
};

} // namespace

TEST_F(FadersRepaint, OnlyChangedFadersPaint)
{
    PatchFixtures();
    show().UpdateCursorChannelLevel(0, 2, 90);
    auto wnd = Window(1100, 460);
    CDmxChannelsWnd* page = wnd->Page();
    paints.Watch(wnd.get());
    paints.Run();

    page->UpdateDmxLevels();
    EXPECT_TRUE(paints.Run().isEmpty()) << "nothing changed, nothing painted";

    show().UpdateCursorChannelLevel(0, 5, 140);
    paints.Run();
    page->UpdateDmxLevels();
    const auto& painted = paints.Run();
    CDmxSliderCtrl* fader = page->GetFader(5);
    EXPECT_TRUE(OnlyIn(painted, fader)) << Names(painted);
    // One paint, of the fader, over the parts that changed.
    EXPECT_EQ(1, painted.size()) << Names(painted);
    const QRegion region = paints.Of(fader);
    EXPECT_TRUE(region.contains(fader->m_pSlider->geometry()));
    EXPECT_TRUE(region.contains(fader->m_pPresetCtrl->geometry()));
    EXPECT_TRUE(region.contains(fader->m_pSpinBox->geometry()));
    EXPECT_FALSE(region.intersects(fader->m_pLabel->geometry()));
    EXPECT_EQ(140, fader->m_pSpinBox->value());
}

TEST_F(FadersRepaint, FadersOutOfViewWaitUntilScrolledTo)
{
    auto wnd = Window(700, 460);
    CDmxChannelsWnd* page = wnd->Page();
    paints.Watch(wnd.get());
    paints.Run();
    CDmxSliderCtrl* far = page->GetFader(60);
    ASSERT_FALSE(page->InView(far));

    show().UpdateCursorChannelLevel(0, 60, 160);
    paints.Run();
    page->UpdateDmxLevels();
    EXPECT_TRUE(paints.Run().isEmpty());
    EXPECT_EQ(160, far->GetValue());
    EXPECT_EQ(0, far->m_pSpinBox->value());

    wnd->SetScrollPos(1000000);
    paints.Run();
    EXPECT_TRUE(page->InView(far));
    EXPECT_EQ(160, far->m_pSpinBox->value());
    EXPECT_EQ(160, far->m_pSlider->GetValue());
    EXPECT_TRUE(paints.Of(far).intersects(far->m_pSlider->geometry()));
}

// Levels moving, modes set, a scroll and a resize: the window on screen stays the window a
// fresh one renders whole in the same state.
TEST_F(FadersRepaint, PartialRepaintsMatchAWholeRendering)
{
    PatchFixtures();
    auto wnd = Window(1100, 460);
    CDmxChannelsWnd* page = wnd->Page();
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        paints.Run();
        auto fresh = Window(wnd->width(), wnd->height());
        for (int i = 0; i < page->GetNbFaders(); ++i)
            fresh->Page()->FaderAt(i)->SetChanMode(page->FaderAt(i)->GetMode(), true);
        fresh->SetScrollPos(wnd->GetScrollPos());
        paints.Run();
        EXPECT_EQ(RenderedWhole(fresh.get()), OnScreen(wnd.get()));
    };
    for (int a = 0; a < 64; ++a)
        show().UpdateCursorChannelLevel(0, a, static_cast<unsigned char>(a * 37));
    page->UpdateDmxLevels();
    check("every level");

    for (int a = 0; a < 64; a += 3)
        show().UpdateCursorChannelLevel(0, a, static_cast<unsigned char>(255 - a));
    page->UpdateDmxLevels();
    page->GetFader(4)->SetChanMode(CPresetModeCtrl::MODE_ON, false);
    page->GetFader(9)->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    check("some levels, modes");

    // Five faders and their spacing: the first fader in view is whole.
    wnd->SetScrollPos(5 * 55);
    show().UpdateCursorChannelLevel(0, 20, 7);
    page->UpdateDmxLevels();
    check("scrolled");

    wnd->resize(900, 520);
    show().UpdateCursorChannelLevel(0, 2, 250);
    page->UpdateDmxLevels();
    check("resized");
}

// A fader's frame (the face under it, its ends and track) and its level bar's outline are
// kept as pictures: at every value, on both skins and at two heights, a fader draws what
// it draws when it paints them anew every time.
TEST_F(FadersRepaint, KeptFaderFrameDrawsAsTheWholeDrawing)
{
    PatchFixtures();
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        for (int height : {460, 620}) {
            SCOPED_TRACE(testing::Message() << "skin " << skin << ", height " << height);
            auto wnd = Window(700, height);
            CDmxSliderCtrl* fader = wnd->Page()->GetFader(1);
            paints.Run();
            int mismatches = 0;
            for (int v = 0; v <= 255; ++v) {
                fader->SetValue(v, true);
                fader->m_pSlider->KeepDrawing(true);
                const QImage kept = RenderedWhole(fader);
                // Twice: the second repaint is the one that draws from the kept pictures.
                const QImage keptAgain = RenderedWhole(fader);
                fader->m_pSlider->KeepDrawing(false);
                const QImage drawn = RenderedWhole(fader);
                if (kept != drawn || keptAgain != drawn) {
                    ADD_FAILURE() << "value " << v;
                    if (++mismatches > 3)
                        break;
                }
            }
            EXPECT_GT(fader->m_pSlider->height(), 200);
        }
    }
    UseTestSkin(1);
}
