/*
 * Covers a horizontal slider with a minus button at its left end, a plus button at its right and a
 * knob on the track between. Value and knob position are stored separately: UpdateCurPos() derives
 * the knob from the value, while a drag derives the value from the pointer. The tests set members
 * or send mouse events, then compare both, along with the values sliderMoved carried. A press
 * decides what follows (a step, a drag or a binding edit), and a release ends it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "support/windows/SkinKit.h"
#include "widgets/HSlider.h"

namespace {

// Goes straight to the widget with the left button marked as held, whether or not a press came
// first. The default y is the middle of the 32-pixel height.
void Move(QWidget* w, int x, int y = 16)
{
    QMouseEvent event(QEvent::MouseMove, QPoint(x, y), w->mapToGlobal(QPoint(x, y)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QList<int> Moved(const QSignalSpy& spy)
{
    // Keeps repeats and order, so a test sees how often the signal came as well as what it
    // carried.
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values.append(args[0].toInt());
    return values;
}

// A 200-pixel slider over 0 to 100 showing `value`.
struct Slider
{
    explicit Slider(int value)
    {
        UseTestSkin(1);
        slider.resize(200, 32);
        // Writing the member skips the clamping and signal of SetValue(), so UpdateCurPos() has to
        // follow to bring the knob into line.
        slider.m_nValue = value;
        slider.UpdateCurPos();
    }
    CHSlider slider;
};

} // namespace

TEST(HSlider, KnobPlacedFromTheValue)
{
    UseTestSkin(1);
    CHSlider slider;
    EXPECT_EQ(slider.height(), 32);
    EXPECT_EQ(slider.minimumWidth(), 136);
    EXPECT_EQ(slider.m_nValue, -1);
    slider.resize(200, 32);
    // Track from 44 to 155 (68 to 131 with the range shown), 112 (64) pixels long.
    const struct { bool range; int min, max, value, knob; } rows[] = {
        {false, 0, 100, 0, 44}, {false, 0, 100, 100, 155}, {false, 0, 100, 50, 100}, {false, 0, 100, 150, 155},
        {false, 0, 100, -20, 44}, {false, 10, 10, 70, 44}, {true, 0, 100, 50, 100}, {true, 0, 100, 0, 68},
        {true, 0, 100, 100, 131}, {true, 5, 5, 5, 68}, {false, 20, 220, 120, 100},
    };
    // Value 50 of 100 gives 44 + 50 x 112 / 100 = 100, and with the range shown 68 + 50 x 64 / 100
    // = 100 as well. The maximum would give 44 + 112 = 156, one pixel past the track, so the knob
    // is held at 155. Equal limits leave no span to divide by and put the knob at the track's
    // start.
    for (const auto& r : rows) {
        slider.m_bShowRange = r.range;
        slider.m_nMin = r.min;
        slider.m_nMax = r.max;
        slider.m_nValue = r.value;
        slider.UpdateCurPos();
        EXPECT_EQ(slider.m_nCurPos, r.knob) << r.value << (r.range ? " with range" : "");
        EXPECT_EQ(slider.m_nValue, r.value) << "not clamped";
    }
}

TEST(HSlider, DragMapsTheKnobToValuesOnlyAfterThePress)
{
    Slider s(30);
    QSignalSpy spy(&s.slider, &CHSlider::sliderMoved);
    // The press is away from the knob of value 30, yet neither value nor signal may follow: the
    // pointer is taken to the knob instead, so the drag begins there without a jump.
    QTest::mousePress(&s.slider, Qt::LeftButton, Qt::NoModifier, QPoint(120, 16));
    EXPECT_TRUE(s.slider.m_bSliding);
    EXPECT_EQ(s.slider.m_nValue, 30);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(QCursor::pos(), s.slider.mapToGlobal(QPoint(s.slider.m_nCurPos, 16))) << "the pointer sits on the knob";

    const struct { int x; int value; int knob; } rows[] = {
        {44, 0, 44}, {10, 0, 44}, {155, 100, 155}, {190, 100, 155}, {100, 50, 100}, {45, 0, 45}, {154, 98, 154},
    };
    // At 154 the value is (154 - 44) x 100 / 112 = 98.2, cut to 98. At 155 the same sum gives
    // 99.1, but the last pixel has to reach 100. The knob stays under the pointer: at 45 the value
    // is 0, whose own place would be 44.
    for (const auto& r : rows) {
        Move(&s.slider, r.x);
        EXPECT_EQ(s.slider.m_nValue, r.value) << r.x;
        EXPECT_EQ(s.slider.m_nCurPos, r.knob) << r.x;
    }
    // Each move signals, even when the value stays the same.
    EXPECT_EQ(Moved(spy), (QList<int>{0, 0, 100, 100, 50, 0, 98}));
    QTest::mouseRelease(&s.slider, Qt::LeftButton, Qt::NoModifier, QPoint(154, 16));
    EXPECT_FALSE(s.slider.m_bSliding);
    Move(&s.slider, 100);
    EXPECT_EQ(s.slider.m_nValue, 98) << "moves without a drag change nothing";
}

TEST(HSlider, ButtonsStepByFive)
{
    // The buttons take the outer 32 pixels, 0 to 31 and 168 to 199, over the full height. Steps
    // stop at the limits (98 goes to 100, 3 to 0), and a press at a limit still signals the
    // unchanged value.
    const struct { int value; QPoint at; int after; } rows[] = {
        {98, QPoint(190, 10), 100}, {100, QPoint(199, 31), 100}, {50, QPoint(168, 0), 55},
        {3, QPoint(0, 1), 0}, {50, QPoint(31, 31), 45}, {0, QPoint(10, 10), 0},
    };
    for (const auto& r : rows) {
        Slider s(r.value);
        QSignalSpy spy(&s.slider, &CHSlider::sliderMoved);
        const bool plus = r.at.x() > 100;
        QTest::mousePress(&s.slider, Qt::LeftButton, Qt::NoModifier, r.at);
        EXPECT_EQ(s.slider.m_nValue, r.after) << r.value;
        EXPECT_EQ(Moved(spy), QList<int>{r.after}) << r.value;
        EXPECT_EQ(plus ? s.slider.m_bPlusPressed : s.slider.m_bMinusPressed, true);
        EXPECT_FALSE(s.slider.m_bSliding);
        QTest::mouseRelease(&s.slider, Qt::LeftButton, Qt::NoModifier, r.at);
        EXPECT_FALSE(s.slider.m_bPlusPressed || s.slider.m_bMinusPressed);
    }
    // Just beside the buttons: the track.
    for (QPoint p : {QPoint(32, 10), QPoint(167, 10)}) {
        Slider s(50);
        QTest::mousePress(&s.slider, Qt::LeftButton, Qt::NoModifier, p);
        // Both points lie outside the knob's travel of 44 to 155, so the area that starts a drag
        // is wider than the track the knob moves on.
        EXPECT_TRUE(s.slider.m_bSliding) << p.x();
        EXPECT_EQ(s.slider.m_nValue, 50);
    }
}

TEST(HSlider, AltPressEditsTheBindingAndButtonsWaitForTheDragToEnd)
{
    for (QPoint p : {QPoint(5, 5), QPoint(100, 16), QPoint(195, 5)}) {
        Slider s(50);
        QSignalSpy edit(&s.slider, &CHSlider::editTrigger);
        QSignalSpy moved(&s.slider, &CHSlider::sliderMoved);
        QTest::mousePress(&s.slider, Qt::LeftButton, Qt::AltModifier, p);
        // Minus button, track and plus button alike: with Alt held, the press asks for the edit
        // and does nothing else.
        EXPECT_EQ(edit.count(), 1);
        EXPECT_EQ(moved.count(), 0);
        EXPECT_EQ(s.slider.m_nValue, 50);
        EXPECT_FALSE(s.slider.m_bSliding || s.slider.m_bPlusPressed || s.slider.m_bMinusPressed);
    }

    Slider s(50);
    QSignalSpy moved(&s.slider, &CHSlider::sliderMoved);
    QTest::mousePress(&s.slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 16));
    // The left button is already holding the knob, so the right one presses plus and minus. They
    // show as pressed but must not step while the drag lasts.
    QTest::mousePress(&s.slider, Qt::RightButton, Qt::NoModifier, QPoint(190, 16));
    QTest::mousePress(&s.slider, Qt::RightButton, Qt::NoModifier, QPoint(10, 16));
    EXPECT_TRUE(s.slider.m_bPlusPressed);
    EXPECT_TRUE(s.slider.m_bMinusPressed);
    EXPECT_EQ(s.slider.m_nValue, 50);
    EXPECT_EQ(moved.count(), 0);
    // SetValue leaves a drag alone too.
    s.slider.SetValue(10, true);
    EXPECT_EQ(s.slider.m_nValue, 50);
    EXPECT_EQ(moved.count(), 0);
    // One release, of the right button, ends the drag and lets go of both buttons.
    QTest::mouseRelease(&s.slider, Qt::RightButton, Qt::NoModifier, QPoint(10, 16));
    EXPECT_FALSE(s.slider.m_bSliding || s.slider.m_bPlusPressed || s.slider.m_bMinusPressed);
}

TEST(HSlider, SetValueClampsPlacesAndSignalsOnRequest)
{
    Slider s(0);
    QSignalSpy moved(&s.slider, &CHSlider::sliderMoved);
    const struct { int value; bool signal; int stored; int knob; } rows[] = {
        {50, false, 50, 100}, {150, true, 100, 155}, {-7, true, 0, 44}, {100, true, 100, 155},
    };
    for (const auto& r : rows) {
        s.slider.SetValue(r.value, r.signal);
        EXPECT_EQ(s.slider.m_nValue, r.stored) << r.value;
        EXPECT_EQ(s.slider.m_nCurPos, r.knob) << r.value;
    }
    // The first row asked for no signal and is missing here, though its knob did move. The others
    // report the clamped value, not the one passed in: 150 arrives as 100 and -7 as 0.
    EXPECT_EQ(Moved(moved), (QList<int>{100, 0, 100}));
}
