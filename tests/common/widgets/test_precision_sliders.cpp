/*
 * Checks how the faders turn presses, drags, keys and setter calls into a value, a knob position
 * and signals, and how two of them paint. Input goes straight to the widget through QTest or
 * SendMouse, QSignalSpy counts what comes out, and CCursorRecorder logs the hiding, moving and
 * grabbing of the pointer. The expected rows and columns hold only for the size and skin set in
 * the same test, so changing a resize means working out the numbers again. The skin is shared by
 * the tests, so it is chosen before a fader is built.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/DmxSlider.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"
#include "widgets/DrvSliderSpinBox.h"
#include "widgets/HWideSlider.h"
#include "widgets/VWideSlider.h"

namespace {

// A skin for one test; skin 1 again afterwards, as the other tests expect.
struct SkinScope {
    explicit SkinScope(int n) { UseTestSkin(n); }
    // Runs also when a failing ASSERT leaves the test early, so a broken case does not pass its
    // skin on to the next test.
    ~SkinScope() { UseTestSkin(1); }
};

} // namespace

TEST(PrecisionSliders, ChannelFaderMapsItsTrackBothWays)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    // Without range in skin 1 the track runs from 41 to H1 - 25: 101 rows at height 167.
    CDrvSlider slider("", false);
    slider.resize(34, 167);
    ASSERT_EQ(slider.GetSliderRect().top(), 41);
    ASSERT_EQ(slider.GetSliderRect().bottom(), 141);
    // Press rows and the values they give. Row 91 is 50 above the bottom, and 50 * 255 / 101 is
    // 126 in whole numbers. By the same sum row 41 would reach only 252, so the top row has to
    // count as the full 255. Rows 35 and 148 lie outside the track and give the value of the
    // nearer end.
    const struct { int y; int value; } rows[] = {{41, 255}, {141, 0}, {91, 126}, {35, 255}, {148, 0}};
    for (const auto& r : rows) {
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, r.y));
        EXPECT_EQ(slider.GetValue(), r.value) << "press at " << r.y;
        EXPECT_EQ(slider.SpinBox()->value(), r.value) << "press at " << r.y;
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, r.y));
    }
    slider.SetValue(255, false);
    // Counting 101 rows up from 141 would end at 40, one above the track, so the knob has to be
    // held at 41.
    EXPECT_EQ(slider.GetCurPos(), 41);
    slider.SetValue(0, false);
    EXPECT_EQ(slider.GetCurPos(), 141);
    slider.SetValue(126, false);
    // The two directions round down separately and do not undo each other: 126 * 101 / 255 is 49,
    // which puts the knob on row 92, although a press on row 91 is what gave 126.
    EXPECT_EQ(slider.GetCurPos(), 141 - (126 * 101) / 255);
    // Equal bounds: the knob rests at the bottom whatever the value.
    slider.SetRange(10, 10);
    // With both bounds at 10 the range has no width, so the position cannot come from dividing by
    // it.
    slider.SetValue(10, false);
    EXPECT_EQ(slider.GetCurPos(), 141);
}

TEST(PrecisionSliders, ChannelFaderTrackBySkinAndRangeDisplay)
{
    // Track ends at height 200, where H1 is 199: skin 1 without range ends at 199 - 25 = 174. The
    // range display shortens the track at both ends, in skin 1 by 8 rows each.
    const struct { int skin; bool range; int top; int bottom; } rows[] = {
        {1, false, 41, 174}, {1, true, 49, 166}, {2, false, 58, 157}, {2, true, 68, 148}, {3, true, 49, 166},
    };
    for (const auto& r : rows) {
        SkinScope skin(r.skin);
        // Declared after the skin scope, so the fader is built under the row's skin and is gone
        // before skin 1 returns.
        CDrvSlider slider("R", r.range);
        slider.resize(34, 200);
        EXPECT_EQ(slider.GetSliderRect().top(), r.top) << "skin " << r.skin << " range " << r.range;
        EXPECT_EQ(slider.GetSliderRect().bottom(), r.bottom) << "skin " << r.skin << " range " << r.range;
    }
}

TEST(PrecisionSliders, DragMovesAFractionAndShiftGoesFine)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    QWidget mainWnd;
    // The global points at a local widget, so it has to be cleared again before this test returns.
    pMainWnd = &mainWnd;
    CDrvSlider slider("", false);
    slider.resize(34, 400);  // track 41 to 374
    QSignalSpy moved(&slider, &CDrvSlider::sliderMoved);

    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(17, 300));
    EXPECT_TRUE(slider.IsSliding());
    EXPECT_EQ(slider.GetCurPos(), 300);
    EXPECT_EQ(cursor.blanks, QList<bool>{true});
    // The press put the knob right under the pointer at 300. This drag moves it nine tenths of the
    // way, 300 - 90 = 210, so it now trails the pointer by 10 pixels.
    SendMouse(&slider, QEvent::MouseMove, QPoint(17, 200));
    EXPECT_EQ(slider.GetCurPos(), 210) << "100 pixels up move the knob 90";

    // Shift: the pointer jumps onto the knob and the drag is measured from there.
    SendMouse(&slider, QEvent::MouseMove, QPoint(17, 200), Qt::ShiftModifier);
    // Switching to fine costs one move: it sets the pointer on the knob, closing that gap, and
    // leaves the knob where it was.
    ASSERT_EQ(cursor.moves.size(), 1);
    EXPECT_EQ(cursor.moves[0], slider.mapToGlobal(QPoint(17, 210)));
    EXPECT_EQ(slider.GetCurPos(), 210);
    // The distance counts from row 210, where the pointer was put, and not from the last event at
    // 200: 210 - 110 is 100 pixels.
    SendMouse(&slider, QEvent::MouseMove, QPoint(17, 110), Qt::ShiftModifier);
    EXPECT_EQ(slider.GetCurPos(), 208) << "100 pixels with Shift move the knob 2";
    EXPECT_EQ(slider.SpinBox()->value(), slider.GetValue());
    // One signal at least for the press and for each of the three moves, including the one that
    // left the knob in place.
    EXPECT_GE(moved.count(), 4);

    // Letting go with Shift still held must end the fine mode too, or the next drag would start in
    // it.
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(17, 110), Qt::ShiftModifier);
    EXPECT_FALSE(slider.IsSliding());
    EXPECT_FALSE(slider.m_bFine);
    ASSERT_EQ(cursor.moves.size(), 2);
    EXPECT_EQ(cursor.moves[1], slider.mapToGlobal(QPoint(17, 208))) << "the pointer is left on the knob";
    EXPECT_EQ(cursor.blanks, (QList<bool>{true, false}));
    pMainWnd = nullptr;
}

TEST(PrecisionSliders, SettersKeysAndArrowZones)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    CDrvSlider slider("", false);
    slider.resize(34, 200);
    QSignalSpy moved(&slider, &CDrvSlider::sliderMoved);

    slider.SetValue(255, false);
    // Works as a toggle: the given value is set unless the fader already has it, in which case it
    // drops to the minimum.
    slider.SetMinMaxValue(255);
    EXPECT_EQ(slider.GetValue(), 0) << "the same value again gives the minimum";
    slider.SetMinMaxValue(255);
    EXPECT_EQ(slider.GetValue(), 255);
    EXPECT_EQ(moved.count(), 0) << "setters without emit stay silent";

    slider.SetValue(40, true);
    EXPECT_EQ(slider.GetValue(), 40);
    EXPECT_EQ(slider.SpinBox()->value(), 40);
    ASSERT_EQ(moved.count(), 1);
    slider.SetValue(40, true);
    EXPECT_EQ(moved.count(), 2) << "an unchanged value still emits";
    EXPECT_EQ(moved.last().at(0).toInt(), 40);

    // Plus and minus step by 5, the arrow keys by 1, and both stop at the bounds: 253 + 5 becomes
    // 255 and 3 - 5 becomes 0. A key without a meaning leaves the value alone.
    const struct { int from; int key; int to; } keys[] = {
        {100, Qt::Key_Plus, 105}, {253, Qt::Key_Plus, 255}, {3, Qt::Key_Minus, 0}, {100, Qt::Key_Minus, 95},
        {255, Qt::Key_Up, 255}, {254, Qt::Key_Right, 255}, {0, Qt::Key_Down, 0}, {1, Qt::Key_Left, 0},
        {50, Qt::Key_A, 50},
    };
    for (const auto& k : keys) {
        slider.SetValue(k.from, false);
        QTest::keyClick(&slider, Qt::Key(k.key));
        EXPECT_EQ(slider.GetValue(), k.to) << "key " << k.key << " from " << k.from;
        EXPECT_EQ(slider.SpinBox()->value(), k.to);
    }

    // Arrow zones step by one through the number box; at the maximum only the picture moves.
    slider.SetValue(100, false);
    // Cleared so that the count of 1 below belongs to this press alone.
    moved.clear();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, 5));
    EXPECT_EQ(slider.GetValue(), 101);
    ASSERT_EQ(moved.count(), 1);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, 5));
    slider.SetValue(255, false);
    moved.clear();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, 5));
    EXPECT_EQ(slider.GetValue(), 255);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_TRUE(slider.m_bUpPressed) << "the arrow shows pressed";
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, 5));
    EXPECT_FALSE(slider.m_bUpPressed);
    // At height 200 row 195 is in the lower arrow zone. The fader still stands at 255 from the
    // step before, hence 254.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, 195));
    EXPECT_EQ(slider.GetValue(), 254) << "the down zone";
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(17, 195));
    EXPECT_TRUE(cursor.moves.isEmpty()) << "arrow zones leave the pointer alone";

    // Between the arrow zone and line 29 lies the number box: a press there does nothing.
    moved.clear();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(2, 25));
    EXPECT_FALSE(slider.IsSliding());
    EXPECT_EQ(moved.count(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(2, 25));
    EXPECT_TRUE(cursor.moves.isEmpty()) << "a release after no drag leaves the pointer alone";

    // Typing into the number box moves the fader and emits; a narrower range clamps it.
    slider.SpinBox()->setValue(30);
    EXPECT_EQ(slider.GetValue(), 30);
    EXPECT_EQ(moved.last().at(0).toInt(), 30);
    // The fader stands at 30, below the new minimum, so narrowing the range changes the value to
    // 50 and reports it without any input.
    slider.SetRange(50, 100);
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(moved.last().at(0).toInt(), 50);
}

TEST(PrecisionSliders, LearnPressEditsTheBindingInstead)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    COBTrigger trigger;
    // Only a host that takes the request turns the Alt press into an edit. If the host declines,
    // or there is none, the press has to work as an ordinary one.
    const struct { bool host; bool handles; bool learned; } rows[] = {
        {true, true, true}, {true, false, false}, {false, false, false},
    };
    for (const auto& r : rows) {
        std::unique_ptr<CFakeMainWndHost> host(r.host ? new CFakeMainWndHost(r.handles) : nullptr);
        CVWideSlider slider;
        slider.resize(60, 200);
        slider.m_pTrigger = &trigger;
        slider.SetValue(30, false);
        QSignalSpy learned(&slider, &CPrecisionSlider::triggerModified);
        QSignalSpy pressed(&slider, &CVWideSlider::sliderPressed);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::AltModifier, QPoint(30, 15));
        EXPECT_EQ(learned.count(), r.learned ? 1 : 0);
        // Row 15 is at the top end of the fader, so an ordinary press jumps from 30 to 100, while
        // a learned one leaves 30 standing.
        EXPECT_EQ(slider.GetValue(), r.learned ? 30 : 100);
        EXPECT_EQ(slider.IsSliding(), !r.learned);
        EXPECT_EQ(pressed.count(), r.learned ? 0 : 1);
        if (host) {
            // The host is asked exactly once, whether it accepts or declines.
            EXPECT_EQ(host->asked, QList<COBTrigger*>{&trigger});
        }
        QSignalSpy released(&slider, &CVWideSlider::sliderReleased);
        // Drops what the press may have recorded, so the count below is the release's own. A
        // learned press started no drag, so its release neither signals nor moves the pointer.
        cursor.moves.clear();
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::AltModifier, QPoint(30, 15));
        EXPECT_EQ(released.count(), r.learned ? 0 : 1);
        EXPECT_EQ(cursor.moves.size(), r.learned ? 0 : 1);
    }
}

TEST(PrecisionSliders, WideFadersSettersAndEndZones)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    CHWideSlider h;
    h.resize(400, 60);
    QSignalSpy hMoved(&h, &CHWideSlider::sliderMoved);
    // The value runs from x 60 to x 339, with end zones of 60 pixels outside. At 200 the pointer
    // is 140 of 279 pixels along, which gives 50; at 61 it is less than one percent along, so
    // still 0.
    const struct { int x; int value; } rows[] = {{0, 0}, {60, 0}, {61, 0}, {200, 50}, {339, 100}, {399, 100}};
    for (const auto& r : rows) {
        QTest::mousePress(&h, Qt::LeftButton, Qt::NoModifier, QPoint(r.x, 30));
        EXPECT_EQ(h.GetValue(), r.value) << "x " << r.x;
        QTest::mouseRelease(&h, Qt::LeftButton, Qt::NoModifier, QPoint(r.x, 30));
    }
    // One signal for each press and none for the releases, even where the value stayed at 0 or
    // 100.
    EXPECT_EQ(hMoved.count(), 6);
    // The knob follows the mouse into the end zones but never leaves the track.
    QTest::mousePress(&h, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    // The knob has a longer way than the value, 25 to 374 against 60 to 339. A press at 40
    // therefore shows the knob at 40 with value 0, while setting 0 from code puts it at 25.
    EXPECT_EQ(h.GetCurPos(), 40);
    QTest::mouseRelease(&h, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QTest::mousePress(&h, Qt::LeftButton, Qt::NoModifier, QPoint(5, 30));
    EXPECT_EQ(h.GetCurPos(), 25);
    QTest::mouseRelease(&h, Qt::LeftButton, Qt::NoModifier, QPoint(5, 30));
    h.SetValue(100, false);
    EXPECT_EQ(h.GetCurPos(), 374);
    h.SetValue(0, true);
    EXPECT_EQ(h.GetCurPos(), 25);
    EXPECT_EQ(hMoved.last().at(0).toInt(), 0);

    CVWideSlider v;
    v.resize(60, 200);
    QSignalSpy vMoved(&v, &CVWideSlider::sliderMoved);
    v.SetPercent(50, true);
    EXPECT_EQ(v.GetValue(), 50);
    EXPECT_EQ(vMoved.last().at(0).toInt(), 50);
    v.SetPercent(0, true);
    EXPECT_EQ(v.GetValue(), 0);
    v.SetMinMaxValue(70, true);
    EXPECT_EQ(v.GetValue(), 70);
    v.SetMinMaxValue(70, false);
    EXPECT_EQ(v.GetValue(), 0);
    // Both SetPercent calls and the first SetMinMaxValue emit; the last call passes false and
    // stays silent.
    EXPECT_EQ(vMoved.count(), 3);
}

TEST(PrecisionSliders, DmxFaderChannelTextAndLevelBar)
{
    UseTestSkin(1);
    // Channels count from 0 in code and from 1 in the text; -1 stands for no channel and gives an
    // empty text.
    EXPECT_EQ(CDmxSlider(-1).m_strChannel, QString());
    EXPECT_EQ(CDmxSlider(0).m_strChannel, QString("1"));
    EXPECT_EQ(CDmxSlider(511).m_strChannel, QString("512"));

    CDmxSlider slider(0);
    slider.resize(40, 600);  // track 22 to 580
    // Well below the knob: the bar's outline at x 1 and its fill at x 10.
    const struct { int value; bool bar; QRgb fill; } rows[] = {
        {0, false, 0}, {128, true, qRgb(160, 160, 160)}, {255, true, qRgb(200, 200, 200)},
    };
    for (const auto& r : rows) {
        slider.SetValue(r.value, false);
        const QImage image = slider.grab().toImage();
        // Comparing the match with the flag checks both cases at once: the outline must be there
        // for 128 and 255 and must be missing for 0.
        EXPECT_EQ(image.pixel(1, 590) == qRgb(100, 100, 100), r.bar) << "value " << r.value;
        if (r.bar) {
            EXPECT_EQ(image.pixel(10, 590), r.fill) << "value " << r.value;
        }
    }
}

TEST(PrecisionSliders, DmxFaderStartedFromCodeSkipsTheFirstMove)
{
    UseTestSkin(1);
    CCursorRecorder cursor;
    CDmxSlider slider(3);
    slider.resize(40, 300);
    slider.SetValue(100, false);
    const int knob = slider.GetCurPos();
    QSignalSpy pressed(&slider, &CDmxSlider::sliderPressed);
    QSignalSpy changed(&slider, &CDmxSlider::valueChanged);
    QSignalSpy released(&slider, &CDmxSlider::sliderReleased);

    slider.StartSliding();
    // Here the pointer goes to the knob, in the middle column of the 40 pixel width, so the drag
    // starts without a jump in value. value(0) yields a default point if no move was recorded, so
    // the check fails instead of reading past the list.
    EXPECT_EQ(cursor.moves.value(0), slider.mapToGlobal(QPoint(19, knob)));
    EXPECT_EQ(cursor.grabs, 1);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(slider.IsSliding());
    EXPECT_EQ(changed.count(), 0);
    // This move is 20 pixels off the knob and would change the value if it counted. Only the next
    // one does.
    SendMouse(&slider, QEvent::MouseMove, QPoint(19, knob - 20));
    EXPECT_EQ(changed.count(), 0) << "the first move stays silent";
    SendMouse(&slider, QEvent::MouseMove, QPoint(19, knob - 40));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toInt(), slider.GetValue());
    EXPECT_GT(slider.GetValue(), 100);
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(19, knob - 40));
    EXPECT_EQ(released.count(), 1);
}

TEST(PrecisionSliders, SliderCtrlForwardsItsFader)
{
    UseTestSkin(1);
    CDrvSliderCtrl ctrl("Red", 5);
    QSignalSpy changed(&ctrl, &CDrvSliderCtrl::valueChanged);
    // Set on the inner fader and expected once from the surrounding control, so nobody has to
    // connect to the fader itself.
    ctrl.m_pSlider->SetValue(77, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toInt(), 77);
    EXPECT_EQ(ctrl.m_pSlider->GetTitle(), QString("RED"));
    EXPECT_EQ(ctrl.width(), 34);
}

// The vertical title stands beside the groove: in every skin, with and without the range
// display, and wherever the knob is, the groove's columns look the same with a title as
// without one.
TEST(PrecisionSliders, ChannelFaderTitleLeavesTheGrooveClear)
{
    for (const int skinNumber : {1, 2}) {
        SkinScope skin(skinNumber);
        for (const bool range : {false, true}) {
            for (const int value : {0, 128, 255}) {
                SCOPED_TRACE(testing::Message() << "skin " << skinNumber << " range " << range << " value " << value);
                CDrvSlider titled("Dimmer", range);
                CDrvSlider plain("", range);
                for (CDrvSlider* slider : {&titled, &plain}) {
                    slider->resize(34, 200);
                    slider->SetValue(value, false);
                    // The number box is a child and would be painted over the fader in both
                    // pictures, hiding a title drawn beneath it.
                    slider->SpinBox()->hide();
                }
                const QImage withTitle = titled.grab().toImage();
                const QImage without = plain.grab().toImage();
                ASSERT_EQ(withTitle.size(), without.size());
                // Without this check the comparison below would also pass if no title were painted
                // at all.
                ASSERT_NE(withTitle, without) << "the title was not drawn";
                // The groove: the middle fifth of the track pictures.
                for (int x = 34 * 2 / 5; x <= 34 * 3 / 5; ++x)
                    for (int y = 0; y < withTitle.height(); ++y)
                        ASSERT_EQ(withTitle.pixel(x, y), without.pixel(x, y)) << "title drawn at " << x << ", " << y;
            }
        }
    }
}
