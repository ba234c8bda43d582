// The level slider's scale labels and its range, with and without the labels.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>

#include "support/windows/SkinKit.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderCtrl.h"

// The control starts with bounds 0 to 255, which both labels show; SetRange must then move the
// labels, the spin box and the slider together.
TEST(SliderCtrlScale, LabelsFollowTheRangeThatBoundsBoxAndSlider)
{
    UseTestSkin(1);
    CSliderCtrl ctrl(QString(), true, nullptr);
    ASSERT_TRUE(ctrl.m_pMaxLabel && ctrl.m_pMinLabel);
    EXPECT_EQ(ctrl.m_pMaxLabel->text(), "255");
    EXPECT_EQ(ctrl.m_pMinLabel->text(), "0");
    ctrl.resize(58, 300);
    // Showing the control lets its layout place the children, so positions are compared only after
    // this.
    ctrl.show();
    // "255" above the slider, "0" below it.
    EXPECT_LT(ctrl.m_pMaxLabel->geometry().bottom(), ctrl.m_pSlider->geometry().top());
    EXPECT_GT(ctrl.m_pMinLabel->geometry().top(), ctrl.m_pSlider->geometry().bottom());

    ctrl.SetRange(0, 100);
    EXPECT_EQ(ctrl.m_pMaxLabel->text(), "100");
    EXPECT_EQ(ctrl.m_pMinLabel->text(), "0");
    // 200 lies past the new maximum, so the spin box holds it at 100 and the slider follows to
    // 100.
    ctrl.m_pSpin->setValue(200);
    EXPECT_EQ(ctrl.m_pSpin->value(), 100);
    EXPECT_EQ(ctrl.m_pSlider->value(), 100);
    EXPECT_EQ(ctrl.m_pSlider->maximum(), 100);
}

TEST(SliderCtrlScale, WithoutLabelsTheRangeStillBoundsBoth)
{
    UseTestSkin(1);
    CSliderCtrl ctrl(QStringLiteral("Dim"), false, nullptr);
    EXPECT_EQ(ctrl.m_pMaxLabel, nullptr);
    EXPECT_EQ(ctrl.m_pMinLabel, nullptr);
    EXPECT_EQ(ctrl.findChildren<QLabel*>().size(), 1);  // the title alone
    // Both label pointers are null here, so SetRange must do without them and still bound both
    // inputs.
    ctrl.SetRange(10, 20);
    EXPECT_EQ(ctrl.m_pSpin->minimum(), 10);
    EXPECT_EQ(ctrl.m_pSpin->maximum(), 20);
    EXPECT_EQ(ctrl.m_pSlider->minimum(), 10);
    EXPECT_EQ(ctrl.m_pSlider->maximum(), 20);
}
