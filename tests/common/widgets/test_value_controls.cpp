/*
 * Exercises sliders, number entries and a scroll area with synthetic mouse, key and wheel input,
 * and checks that the parts of a control agree on one value. The slider cases ask the style where
 * the handle would be drawn for a value, press there and expect that value back. The composite
 * controls are changed through one child widget, and the test then reads the other child and the
 * emitted signals. The scroll area is nested in a second one to show which of the two reacts to
 * the wheel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "support/windows/SkinKit.h"
#include "widgets/GetNumberCtrl.h"
#include "widgets/OBScrollArea.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderCtrl.h"

namespace {

// Where the style draws the handle's leading edge for `value`.
int HandleStart(COBSlider& slider, int value)
{
    const int old = slider.value();
    slider.setValue(value);
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    // QStyle counts a vertical slider as upside down in its normal state, with the minimum at the
    // bottom, so the flag is negated for that orientation.
    option.upsideDown = slider.orientation() == Qt::Horizontal ? slider.invertedAppearance()
                                                               : !slider.invertedAppearance();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    slider.setValue(old);
    return slider.orientation() == Qt::Horizontal ? handle.left() : handle.top();
}

} // namespace

TEST(OBSlider, PressJumpsToTheClickedValueAndDragFollows)
{
    UseTestSkin(1);
    const struct { const char* what; Qt::Orientation orientation; bool inverted; } rows[] = {
        {"horizontal", Qt::Horizontal, false},
        {"vertical", Qt::Vertical, false},
        {"horizontal upside down", Qt::Horizontal, true},
        {"vertical upside down", Qt::Vertical, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        COBSlider slider(r.orientation);
        slider.setRange(0, 100);
        slider.setInvertedAppearance(r.inverted);
        slider.resize(r.orientation == Qt::Horizontal ? QSize(220, 24) : QSize(24, 220));
        auto at = [&](int pos) { return r.orientation == Qt::Horizontal ? QPoint(pos, 12) : QPoint(12, pos); };
        for (int value : {0, 20, 50, 77, 100}) {
            // Starts from a value other than the target, or a press that did nothing would pass.
            slider.setValue(value == 50 ? 0 : 50);
            const int pos = HandleStart(slider, value);
            QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, at(pos));
            EXPECT_EQ(slider.value(), value) << "pressed at " << pos;
            EXPECT_TRUE(slider.isSliderDown());
            QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, at(pos));
            EXPECT_FALSE(slider.isSliderDown());
        }
        // Beyond the ends: the far ends of the range (mirrored when upside down).
        const bool highFirst = (r.orientation == Qt::Vertical) != r.inverted;
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, at(-30));
        EXPECT_EQ(slider.value(), highFirst ? 100 : 0);
        QMouseEvent move(QEvent::MouseMove, at(400), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
        EXPECT_EQ(slider.value(), highFirst ? 0 : 100);
        // The release sets the value as well, whichever button it names, so letting go at the
        // handle position for 20 ends at 20.
        QTest::mouseRelease(&slider, Qt::RightButton, Qt::NoModifier, at(HandleStart(slider, 20)));
        EXPECT_EQ(slider.value(), 20);
    }
}

TEST(GetNumberCtrl, WrappingEntryWithUpAtTheLeft)
{
    UseTestSkin(1);
    // The range is 1 to 10 and the start value is its maximum, so one step up has to wrap to 1 and
    // one step down has to wrap back to 10.
    CGetNumberCtrl ctrl(1, 10, 10);
    EXPECT_EQ(ctrl.size(), QSize(100, 18));
    EXPECT_EQ(ctrl.m_pSpin->value(), 10);
    ctrl.show();
    EXPECT_LT(ctrl.m_pUp->x(), ctrl.m_pSpin->x());
    EXPECT_GT(ctrl.m_pDown->x(), ctrl.m_pSpin->x());
    QSignalSpy spy(&ctrl, &CGetNumberCtrl::valueChanged);
    // The value is read before the release, so the step must happen on the press.
    QTest::mousePress(ctrl.m_pUp, Qt::LeftButton);
    EXPECT_EQ(ctrl.m_pSpin->value(), 1);
    QTest::mouseRelease(ctrl.m_pUp, Qt::LeftButton);
    QTest::mousePress(ctrl.m_pDown, Qt::LeftButton);
    EXPECT_EQ(ctrl.m_pSpin->value(), 10);
    QTest::mouseRelease(ctrl.m_pDown, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toInt(), 1);
    EXPECT_EQ(spy[1][0].toInt(), 10);
}

TEST(SliderCtrl, SpinBoxAndSliderKeptInStep)
{
    UseTestSkin(1);
    CSliderCtrl ctrl("Red", 10);
    ASSERT_NE(ctrl.m_pLabel, nullptr);
    EXPECT_EQ(ctrl.m_pLabel->text(), "Red");
    ASSERT_NE(ctrl.m_pIcon, nullptr);
    EXPECT_EQ(ctrl.m_pIcon->size(), QSize(32, 32));
    EXPECT_EQ(ctrl.width(), 58);
    ctrl.resize(58, 260);
    ctrl.show();

    QSignalSpy spy(&ctrl, &CSliderCtrl::valueChanged);
    ctrl.m_pSlider->setValue(128);
    EXPECT_EQ(ctrl.m_pSpin->value(), 128);
    // One slider change is reported twice, both times with the final value; listeners have to cope
    // with the repeat.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toInt(), 128);
    EXPECT_EQ(spy[1][0].toInt(), 128);

    spy.clear();
    ctrl.m_pSpin->selectAll();
    QTest::keyClicks(ctrl.m_pSpin, "300");
    // The range ends at 255, so 300 cannot be completed. What remains of the typing is left open,
    // but the slider must show the same number.
    EXPECT_NE(ctrl.m_pSpin->value(), 300);
    EXPECT_LE(ctrl.m_pSpin->value(), 255);
    EXPECT_EQ(ctrl.m_pSlider->value(), ctrl.m_pSpin->value());

    CSliderCtrl bare("", -1);
    EXPECT_EQ(bare.m_pLabel, nullptr);
    EXPECT_EQ(bare.m_pIcon, nullptr);
    // Looks for labels directly, so one that was created without being stored in a member would be
    // found too.
    EXPECT_TRUE(bare.findChildren<QLabel*>().isEmpty());
}

TEST(OBScrollArea, WheelScrollsTheEnclosingAreaOnly)
{
    UseTestSkin(1);
    QScrollArea outer;
    outer.resize(200, 200);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* inner = new COBScrollArea;
    inner->setFixedSize(150, 100);
    auto* content = new QWidget;
    // Ten times as high as the inner area, which could therefore scroll; otherwise its value of 0
    // at the end would prove nothing.
    content->setFixedSize(120, 1000);
    inner->setWidget(content);
    layout->addWidget(inner);
    // Makes the page much taller than the 200-pixel outer area, so that it has somewhere to
    // scroll.
    layout->addSpacing(1000);
    outer.setWidget(page);
    outer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outer));

    const QPoint local(20, 20);
    const QPoint global = content->mapToGlobal(local);
    QWheelEvent wheel(local, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system (as QTest delivers its mouse events): Qt passes only such
    // wheel events on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent would clear the spontaneous flag that was just set, so the event is handed to
    // notify directly.
    qApp->notify(content, &wheel);
    EXPECT_EQ(inner->verticalScrollBar()->value(), 0);
    EXPECT_GT(outer.verticalScrollBar()->value(), 0);
}
