/*
 * Drives a colour page as a user would, with synthetic presses, drags and releases, and compares
 * the wheel, the sliders and the signals that come out. Each test gets its own page at one fixed
 * size, so the pixel positions in the tests depend on that size. A press reaches the wheel, a
 * slider or a command button; the wheel then holds the resulting colour, and colorChanged carries
 * red, green, blue and white in that order. Values set by the program through Update must give no
 * signal, in contrast to the same change made with the mouse.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ColorCircle.h"
#include "ColorPicker.h"
#include "CommandWnd.h"
#include "SliderCtrl.h"
#include "TasmoResources.h"
#include "TasmoTestKit.h"

using tasmo::CColorCircle;
using tasmo::CColorPicker;
using tasmo::CCommandWnd;
using tasmo::CSliderCtrl;

namespace {

// Indices for page.Slider(), so their order must match the page's own numbering.
enum { RED, GREEN, BLUE, WHITE, DIMMER, SPEED };

// The page is a member, so it is constructed before SetUp runs; the resource call therefore comes
// after its constructor but before the page is first shown.
struct ColorFixture : ::testing::Test {
    void SetUp() override
    {
        tasmo::InitTasmoResources();
        page.resize(684, 479);
        page.show();
    }
    CColorCircle* wheel() { return page.Wheel(); }
    void Press(QWidget* w, QPoint at) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at); }
    void Release(QWidget* w, QPoint at) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at); }
    // A drag step: the event has no button of its own, Qt::NoButton, but lists the left one as
    // held, which is how Qt reports a move during a press. sendEvent delivers it before returning,
    // so the result can be checked on the next line.
    void Move(QWidget* w, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    void Click(QWidget* w, QPoint at)
    {
        Press(w, at);
        Release(w, at);
    }
    // The slider's own widget, moved to a value by a press at the matching height.
    void SlideTo(CSliderCtrl* slider, int y) { Click(slider->Slider(), QPoint(17, y)); }
    CColorPicker page;
};

} // namespace

TEST_F(ColorFixture, PicksHueAndSaturationOnTheWheel)
{
    QSignalSpy colours(&page, &CColorPicker::colorChanged);
    struct Row { QPoint at; int hue; int saturation; };
    // The centre is (210, 210) and the radius 190. Both points lie 100 pixels from the centre, so
    // saturation is 100 * 255 / 190 = 134.2, cut to 134. Straight up is hue 90 and left is hue
    // 180, so hue runs anticlockwise from the right.
    const Row rows[] = {{{210, 110}, 90, 134}, {{110, 210}, 180, 134}};
    for (const Row& row : rows) {
        Click(wheel(), row.at);
        EXPECT_EQ(wheel()->Hsv().h, row.hue);
        EXPECT_EQ(wheel()->Hsv().s, row.saturation);
        EXPECT_TRUE(wheel()->State());
        const RGBColor rgb = wheel()->Hsv().toRGB();
        ASSERT_FALSE(colours.isEmpty());
        // The signal must carry the wheel's colour converted to RGB; white stays 0 because nothing
        // has set it.
        EXPECT_EQ(colours.last(), QList<QVariant>({QVariant::fromValue<uchar>(rgb.r), QVariant::fromValue<uchar>(rgb.g),
                                                  QVariant::fromValue<uchar>(rgb.b), QVariant::fromValue<uchar>(0)}));
    }
    // One drag along the radius to the right: 0 pixels gives saturation 0, 95 pixels gives 127.5,
    // cut to 127, and 190 pixels reaches 255. At 250 pixels the pointer has left the circle, yet
    // the drag goes on and saturation is held at 255.
    Press(wheel(), QPoint(210, 210));
    EXPECT_EQ(wheel()->Hsv().s, 0);
    Move(wheel(), QPoint(305, 210));
    EXPECT_EQ(wheel()->Hsv().s, 127);
    Move(wheel(), QPoint(400, 210));
    EXPECT_EQ(wheel()->Hsv().s, 255);
    Move(wheel(), QPoint(460, 210));
    EXPECT_EQ(wheel()->Hsv().s, 255) << "beyond the rim";
    Release(wheel(), QPoint(460, 210));

    // The point pressed next is 175 pixels right of and 120 above the centre, about 212 away and
    // so past the radius of 190. Tracking begins only with a press inside the circle, so the later
    // move to (210, 150), well within it, must not pick a colour either.
    const HSVColor before = wheel()->Hsv();
    const int count = colours.size();
    // Inside the wheel's square, outside its circle and every other area ((25, 25) lies on
    // the switch, which a press reaches first).
    Press(wheel(), QPoint(385, 90));
    Move(wheel(), QPoint(210, 150));
    Release(wheel(), QPoint(210, 150));
    EXPECT_EQ(wheel()->Hsv().h, before.h);
    EXPECT_EQ(wheel()->Hsv().s, before.s);
    EXPECT_EQ(colours.size(), count) << "outside the circle nothing changes";
}

TEST_F(ColorFixture, SlidersMoveTheColour)
{
    QSignalSpy colours(&page, &CColorPicker::colorChanged);
    // The last two flags are the white channel and the on state. Both are false, so the colour
    // starts as plain blue and switched off.
    page.Update(tasmo::Color{0, 0, 255, 0, false, false}, tasmo::Command());
    // Height 17 is the top of the slider's travel, value 255. Red joins the blue already there to
    // give (255, 0, 255), and moving the slider also switches the colour on.
    SlideTo(page.Slider(RED), 17);
    EXPECT_EQ(wheel()->GetColor(), QColor(255, 0, 255));
    EXPECT_TRUE(wheel()->State());
    ASSERT_EQ(colours.size(), 1);
    // The marker must follow a colour set by slider too: its place comes from hue as the angle and
    // saturation as the distance, on the same radius of 190.
    EXPECT_EQ(wheel()->Marker(), PtFromAngle(wheel()->Hsv().h, wheel()->Hsv().s, 190, 0, wheel()->Centre()));

    // While the wheel tracks the mouse, slider signals are ignored.
    Press(wheel(), QPoint(210, 110));
    const int count = colours.size();
    // The signal is emitted by hand because the mouse is still held on the wheel; the count must
    // not move.
    emit page.Slider(GREEN)->valueChanged(200);
    EXPECT_EQ(colours.size(), count);
    Release(wheel(), QPoint(210, 110));

    // Without a white channel, the white slider is the brightness.
    const QPoint marker = wheel()->Marker();
    // Brightness changes only the value part of the colour. The marker depends on hue and
    // saturation, so it has to stay where it was.
    SlideTo(page.Slider(WHITE), 150);
    EXPECT_EQ(wheel()->Marker(), marker);
    EXPECT_LT(wheel()->Hsv().v, 255);
    EXPECT_EQ(colours.last()[3].value<uchar>(), 0) << "the white value is unchanged";

    // With one, it sends the white alone.
    page.Update(tasmo::Color{10, 20, 30, 40, true, true}, tasmo::Command());
    const QColor colour = wheel()->GetColor();
    SlideTo(page.Slider(WHITE), 17);
    // Red, green and blue go out exactly as Update gave them, 10, 20 and 30, and only the fourth
    // argument changes.
    EXPECT_EQ(colours.last(), QList<QVariant>({QVariant::fromValue<uchar>(10), QVariant::fromValue<uchar>(20),
                                              QVariant::fromValue<uchar>(30), QVariant::fromValue<uchar>(255)}));
    EXPECT_EQ(wheel()->GetColor(), colour);
}

TEST_F(ColorFixture, UpdateSetsEverythingSilently)
{
    QSignalSpy colours(&page, &CColorPicker::colorChanged);
    QSignalSpy states(wheel(), &CColorCircle::colorStateChanged);
    tasmo::Command command;
    // Percent on the left, slider value out of 255 on the right. For 99 the exact figure is 252.45
    // but 253 is expected, so rounding to the nearest number would fail this row.
    const int dims[][2] = {{0, 0}, {50, 128}, {99, 253}, {100, 255}};
    for (const auto& row : dims) {
        command.dimmer = row[0];
        command.speed = row[0];
        page.Update(tasmo::Color{1, 2, 3, 4, false, true}, command);
        EXPECT_EQ(page.Slider(DIMMER)->GetValue(), row[1]) << row[0];
        EXPECT_EQ(page.Slider(SPEED)->GetValue(), row[1]) << row[0];
    }
    EXPECT_TRUE(wheel()->State());
    // Only the on flag differs from the last update, which shows that the state follows Update in
    // both directions. Neither spy may have seen anything from all five updates.
    page.Update(tasmo::Color{1, 2, 3, 4, false, false}, command);
    EXPECT_FALSE(wheel()->State());
    EXPECT_TRUE(colours.isEmpty());
    EXPECT_TRUE(states.isEmpty());
}

TEST_F(ColorFixture, CommandButtons)
{
    CCommandWnd* commands = page.Commands();
    QSignalSpy white(commands, &CCommandWnd::whiteChanged);
    QSignalSpy black(commands, &CCommandWnd::blackChanged);
    QSignalSpy next(commands, &CCommandWnd::nextChanged);
    // White and black exclude each other. White goes on, black goes on and clears white, then
    // white clears black. The clearing is silent: white has signalled twice and black once, one
    // signal for each click on the button itself.
    Click(commands, commands->Area(0).center());
    Click(commands, commands->Area(1).center());
    EXPECT_FALSE(commands->white);
    EXPECT_TRUE(commands->black);
    Click(commands, commands->Area(0).center());
    EXPECT_FALSE(commands->black);
    EXPECT_EQ(white.size(), 2);
    EXPECT_EQ(black.size(), 1);

    // Unlike white and black, this button does not latch: its flag holds only while the mouse is
    // down, and press and release together give a single signal, carrying true.
    Press(commands, commands->Area(2).center());
    EXPECT_TRUE(commands->next);
    Release(commands, commands->Area(2).center());
    EXPECT_FALSE(commands->next);
    ASSERT_EQ(next.size(), 1);
    EXPECT_TRUE(next[0][0].toBool());

    Click(commands, commands->Area(3).center());
    QSignalSpy states(wheel(), &CColorCircle::colorStateChanged);
    // The click puts the colour on, so that there is a state for ReleaseCommands to switch off.
    // Over both steps the wheel sends one state signal, with false.
    Click(wheel(), QPoint(210, 110));
    page.ReleaseCommands();
    EXPECT_EQ(states.size(), 1);
    EXPECT_FALSE(states[0][0].toBool());
    EXPECT_FALSE(commands->white || commands->black || commands->pause);
    EXPECT_EQ(white.size(), 2) << "releasing emits nothing";
}

TEST_F(ColorFixture, TheSwitchAndTheIcons)
{
    QSignalSpy colours(&page, &CColorPicker::colorChanged);
    QSignalSpy states(wheel(), &CColorCircle::colorStateChanged);
    // The wheel starts switched off. Switching on is reported through colorChanged, which carries
    // the colour, and switching off through colorStateChanged, hence one signal in each spy after
    // two clicks.
    Click(wheel(), wheel()->SwitchArea().center());
    EXPECT_TRUE(wheel()->State());
    EXPECT_EQ(colours.size(), 1);
    Click(wheel(), wheel()->SwitchArea().center());
    EXPECT_FALSE(wheel()->State());
    EXPECT_EQ(states.size(), 1);

    SaveTasmoShot(page, "colour-page-sliders");
    Click(wheel(), wheel()->CommandsIconArea().center());
    EXPECT_TRUE(page.IsCommandMode());
    EXPECT_TRUE(page.Commands()->isVisible());
    // Command mode swaps the colour sliders for the buttons but keeps the dimmer, so both kinds of
    // slider are checked.
    EXPECT_TRUE(page.Slider(DIMMER)->isVisible());
    EXPECT_FALSE(page.Slider(RED)->isVisible());
    Click(page.Commands(), page.Commands()->Area(0).center());
    SaveTasmoShot(page, "colour-page-commands");
    Click(wheel(), wheel()->SlidersIconArea().center());
    EXPECT_FALSE(page.IsCommandMode());
    QList<int> xs;
    // Positions are compared rather than exact pixels, so the spacing may change as long as the
    // order holds.
    for (int i : {RED, GREEN, BLUE, WHITE})
        xs << page.Slider(i)->x();
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end())) << "red, green, blue, white in that order";
}
