/*
 * Presses, drags and repaints the level sliders and the channel grid, and checks the values,
 * signals and pixels that follow. The first tests take the bare slider, then the control that adds
 * buttons and a label to it; the later ones take the grid, whose cells open a fader that writes
 * levels and states back. Grid tests reach their state through the public arrays, Update and
 * clicks. Events are sent straight to the widget named in the call, whatever lies above it, and
 * some checks depend on that.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ChannelSlider.h"
#include "ChannelsGrid.h"
#include "Slider.h"
#include "SliderCtrl.h"
#include "TasmoResources.h"
#include "TasmoTestKit.h"

using tasmo::ChannelsGrid;
using tasmo::CSlider;
using tasmo::CSliderCtrl;

namespace {

struct SliderFixture : ::testing::Test {
    // The pixel checks compare colours that come from the pictures, so the resources must be in
    // place before anything is drawn.
    void SetUp() override { tasmo::InitTasmoResources(); }
};

// The plain colours the picture script gives the pieces.
const QColor TRACK_BOTTOM(38, 38, 44), RED_BOTTOM(200, 30, 30), CURSOR(225, 225, 225);

// Drives a real press, drag and release on a widget, as a user's mouse does.
void Press(QWidget* w, QPoint at) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at); }
void Release(QWidget* w, QPoint at) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at); }
// A move event names no button of its own and reports the held one separately, so it is built by
// hand with the left button down. sendEvent delivers it at once, and the value can be checked on
// the next line.
void Move(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

TEST_F(SliderFixture, TheTrackMapsHeightsToValues)
{
    CSlider slider(tasmo::SLIDER_RED);
    slider.resize(34, 300);
    slider.show();
    QSignalSpy values(&slider, &CSlider::valueChanged);
    const int middle = (18 + 283) / 2;
    struct Row { int y; int value; };
    // The track runs from y 18 to 283 and a height maps to (283 - y) * 255 / 266, rounded down and
    // kept within 0 to 255. So 18 gives 265 * 255 / 266 = 254, the pixel above it gives 255, and
    // the middle, 150, gives 133 * 255 / 266 = 127.
    const Row rows[] = {{17, 255}, {18, 254}, {283, 0}, {284, 0}, {middle, (283 - middle) * 255 / 266}};
    for (const Row& row : rows) {
        Press(&slider, QPoint(17, row.y));
        Release(&slider, QPoint(17, row.y));
        EXPECT_EQ(slider.value, row.value) << row.y;
    }
    Press(&slider, QPoint(17, 283));
    Release(&slider, QPoint(17, 283));
    // Five rows and the repeated press make six. The press emits and the release adds nothing,
    // even where the value stays 0.
    EXPECT_EQ(values.size(), 6) << "a second press at the same place emits again";

    Press(&slider, QPoint(17, 150));
    Move(&slider, QPoint(17, -200));
    EXPECT_EQ(slider.value, 255);
    Move(&slider, QPoint(17, 900));
    EXPECT_EQ(slider.value, 0);
    Release(&slider, QPoint(17, 900));
    // This event still reports the left button as held, so the slider has to remember for itself
    // that the drag ended.
    Move(&slider, QPoint(17, 20));
    EXPECT_EQ(slider.value, 0) << "no tracking after the release";
}

TEST_F(SliderFixture, TheLevelBarStartsAtOne)
{
    CSlider slider(tasmo::SLIDER_RED);
    slider.resize(34, 300);
    slider.value = 0;
    QImage image = slider.grab().toImage();
    // Row 291 lies below the track, in the bottom cap, which takes the level colour only from
    // value 1 upwards.
    EXPECT_EQ(image.pixelColor(17, 291), TRACK_BOTTOM) << "no coloured cap";
    // At value 0 the cursor's top edge is 283 - 17 = 266, and the probe is 12 rows further down,
    // at 278.
    EXPECT_EQ(image.pixelColor(17, 283 - 17 + 12), CURSOR) << "the cursor centred on the bottom of the track";
    slider.value = 1;
    image = slider.grab().toImage();
    EXPECT_EQ(image.pixelColor(17, 291), RED_BOTTOM);
}

TEST_F(SliderFixture, TheControlsButtonsAndLabel)
{
    // The second argument decides whether the control has a button for its default value, 128.
    CSliderCtrl ctrl(tasmo::SLIDER_GREY, true);
    ctrl.resize(54, 400);
    ctrl.show();
    QSignalSpy values(&ctrl, &CSliderCtrl::valueChanged);
    QTest::mouseClick(&ctrl, Qt::LeftButton, Qt::NoModifier, ctrl.GetMaxRect().center());
    QTest::mouseClick(&ctrl, Qt::LeftButton, Qt::NoModifier, ctrl.GetMaxRect().center());
    ASSERT_EQ(values.size(), 2) << "255 again still emits";
    EXPECT_EQ(values[1][0].toInt(), 255);
    QTest::mouseClick(&ctrl, Qt::LeftButton, Qt::NoModifier, ctrl.GetDefaultRect().center());
    EXPECT_EQ(ctrl.GetValue(), 128);
    EXPECT_EQ(values.last()[0].toInt(), 128);

    CSliderCtrl plain(tasmo::SLIDER_RED, false);
    plain.resize(54, 400);
    plain.show();
    QSignalSpy plainValues(&plain, &CSliderCtrl::valueChanged);
    // The click goes to the control itself and not to a child under the point, so neither a signal
    // nor a new value may come of it.
    QTest::mouseClick(&plain, Qt::LeftButton, Qt::NoModifier, plain.GetDefaultRect().center());
    EXPECT_EQ(plainValues.size(), 0) << "without the default button that area is the slider's";
    EXPECT_EQ(plain.GetValue(), 0);

    plain.SetValue(127);
    // 127 * 100 / 255 is 49.8, and the percentage is cut off, not rounded.
    EXPECT_EQ(plain.LabelText(), "49");
    plain.SetShowPercent(false);
    EXPECT_EQ(plain.LabelText(), "127");
    EXPECT_EQ(plainValues.size(), 0) << "SetValue never emits";
}

TEST_F(SliderFixture, SetValueRepaintsOnlyOnAChange)
{
    // Counts paint events and returns false, so the widget still receives them. It is declared
    // before the control and therefore outlives the slider it watches.
    struct Counter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    CSliderCtrl ctrl(tasmo::SLIDER_BLUE, false);
    ctrl.resize(54, 300);
    ctrl.show();
    // The window has to be exposed and its first paints handled before the filter goes in;
    // otherwise they would be counted as repaints.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ctrl));
    QCoreApplication::processEvents();
    ctrl.Slider()->installEventFilter(&counter);
    // The control already stands at 0, so no paint may follow. After the real change only "more
    // than none" is asked, since Qt decides how many paints it takes.
    ctrl.SetValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    ctrl.SetValue(40);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

namespace {

struct GridFixture : SliderFixture {
    // The grid is a member and so is built before SetUp runs. The base call must still come before
    // show(), so that the pictures are there for the first paint.
    void SetUp() override
    {
        SliderFixture::SetUp();
        grid.resize(684, 479);
        grid.show();
    }
    // The press is delivered to the grid even where the fader covers it, which lets a test prove
    // that the grid itself ignores it.
    void Click(const QRect& r) { QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, r.center()); }
    ChannelsGrid grid;
};

// The values are the indexes ButtonRect takes, so their order must match the grid's.
enum { UNIV_BACK, UNIV_FORWARD, PAGE_BACK, PAGE_FORWARD };

} // namespace

TEST_F(GridFixture, ArrowsWrapAround)
{
    // The 512 channels are shown 32 at a time, so stepping back from channel 1 lands on 512 - 32 +
    // 1 = 481. Universes wrap in the same way, from 0 to 31.
    Click(grid.ButtonRect(PAGE_BACK));
    EXPECT_EQ(grid.FirstChannel(), 481);
    Click(grid.ButtonRect(PAGE_FORWARD));
    EXPECT_EQ(grid.FirstChannel(), 1);
    Click(grid.ButtonRect(UNIV_BACK));
    EXPECT_EQ(grid.Universe(), 31);
    Click(grid.ButtonRect(UNIV_FORWARD));
    EXPECT_EQ(grid.Universe(), 0);
}

TEST_F(GridFixture, TheFaderSetsOneChannel)
{
    Click(grid.ButtonRect(PAGE_FORWARD));
    // Shown channel numbers count from 1 and the arrays from 0. The second page starts at channel
    // 33, so cell 5 is channel 38, kept at index 37.
    grid.levels[0][37] = 90;
    Click(grid.Cells()[5]);
    tasmo::CChannelSlider* fader = grid.Fader();
    ASSERT_TRUE(fader->isVisible());
    EXPECT_EQ(fader->channel, 38);
    EXPECT_EQ(fader->Level()->GetValue(), 90);
    EXPECT_EQ(fader->geometry(), QRect(684 / 2 - 50, 479 / 2 - 200, 100, 400));
    EXPECT_EQ(grid.FaderChannel(), 38);

    Click(grid.ButtonRect(PAGE_FORWARD));
    EXPECT_EQ(grid.FirstChannel(), 33) << "the grid ignores presses under the fader";
    // Hiding and showing the grid must not release it while the fader is open.
    grid.hide();
    grid.show();
    Click(grid.ButtonRect(PAGE_FORWARD));
    EXPECT_EQ(grid.FirstChannel(), 33);

    // A slot connected after the grid's already reads the new state.
    bool seenOn = false;
    // Qt calls directly connected slots in the order they were connected. This one comes after the
    // grid's, so the state must already be written when it reads it.
    QObject::connect(fader, &tasmo::CChannelSlider::ok, [&](int) { seenOn = grid.states[0][37] == 1; });
    fader->Level()->SetValue(200);
    QTest::mouseClick(fader->findChildren<QPushButton*>()[0], Qt::LeftButton);
    EXPECT_TRUE(seenOn);
    EXPECT_EQ(grid.levels[0][37], 200);
    EXPECT_FALSE(fader->isVisible());

    Click(grid.Cells()[5]);
    fader->Level()->SetValue(70);
    // Button 0 confirms the level and switches the channel on; button 1 switches it off but still
    // stores the fader's level, 70.
    QTest::mouseClick(fader->findChildren<QPushButton*>()[1], Qt::LeftButton);
    EXPECT_EQ(grid.states[0][37], 0);
    EXPECT_EQ(grid.levels[0][37], 70);
    EXPECT_EQ(grid.CellText(5), "Off");
    EXPECT_EQ(grid.BarHeight(5), 70 * grid.Cells()[5].height() / 255) << "Off keeps its bar";
}

TEST_F(GridFixture, CellsShowLevelsOrOff)
{
    tasmo::DmxChan chan;
    chan.universe = 0;
    chan.channel = 2;
    // 256 comes out as 0 and not as 255. The state is on, so the cell shows that number instead of
    // "Off".
    chan.level = 256;
    chan.state = true;
    grid.Update(chan);
    EXPECT_EQ(grid.CellText(2), "0");
    EXPECT_EQ(grid.BarHeight(2), 0);
    EXPECT_EQ(grid.CellText(3), "Off");

    // The fields are channel, universe, level and state. Universes run from 0 to 31 and channels
    // from 0 to 511; a universe of 32 wrapped round to 0 would put the 9 into the cell checked
    // below.
    const tasmo::DmxChan outside[] = {{2, 32, 9, true}, {2, -1, 9, true}, {512, 0, 9, true}};
    for (const tasmo::DmxChan& c : outside)
        grid.Update(c);
    EXPECT_EQ(grid.levels[0][2], 0);

    chan.channel = 4;
    chan.level = 255;
    grid.Update(chan);
    const QImage image = grid.grab().toImage();
    const QRect cell = grid.Cells()[4];
    // At level 255 the bar fills the cell, so a point just inside its lower left corner shows the
    // bar colour.
    EXPECT_EQ(image.pixelColor(cell.left() + 3, cell.bottom() - 3), QColor(100, 160, 255));

    grid.ReleaseChannels();
    for (int u = 0; u < 32; u += 31)
        for (int i = 0; i < 32; ++i) {
            EXPECT_EQ(grid.CellText(i), "Off");
            EXPECT_EQ(grid.BarHeight(i), 0);
        }
}

TEST_F(GridFixture, LooksLikeAChannelsPage)
{
    // Levels climb in steps of 22 up to 242, and channel 7 is off, so the shot holds both kinds of
    // cell with the fader open on top.
    for (int c = 0; c < 12; ++c)
        grid.Update(tasmo::DmxChan{c, 0, c * 22, c != 7});
    Click(grid.Cells()[9]);
    const QImage shot = SaveTasmoShot(grid, "channels-page");
    EXPECT_EQ(shot.size(), QSize(684, 479));
}
