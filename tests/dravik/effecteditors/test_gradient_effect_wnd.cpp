// The gradient pane on a real show and generator: its pegs and colours, and the frames it
// plays itself into the edit layer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "effecteditors/EffectWndFactory.h"
#include "effecteditors/GradientEffectWnd.h"
#include "support/windows/EffectEditorKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/GradientCtrl.h"
#include "widgets/SMsTimeEdit.h"

namespace {

class GradientEffectWndTest : public ::testing::Test
{
protected:
    // The pane as the host opens it, on the six fixtures; pegs black, red and white.
    CGradientEffectWnd& Open(int type = 0, int length = 1000)
    {
        CGradientEffect given(length);
        given.gradType = type;
        given.pegColors = {COBColor(0, 0, 0, 0), COBColor(200, 0, 0, 0), COBColor(255, 255, 255, 0)};
        given.pegPositions = {0.0, 0.5, 1.0};
        wnd.reset(new CGradientEffectWnd(&given, k.generator(), nullptr));
        wnd->resize(900, 380);
        wnd->show();
        wnd->UpdateSelection(nullptr);
        return *wnd;
    }
    void ClickPeg(int peg)
    {
        QTest::mouseClick(wnd->gradientCtrl, Qt::LeftButton, Qt::NoModifier,
                          wnd->gradientCtrl->m_listPegRects.at(peg).center());
    }
    // The red of a record at `step` of its out table.
    int Red(int record, int step) const
    {
        return static_cast<unsigned char>(k.generator()->colorFixtures.at(record)->outRed.at(step));
    }

    mutable CEffectEditorKit k;
    std::unique_ptr<CGradientEffectWnd> wnd;
};

} // namespace

// Delete: only for a middle peg with a picker; with none selected it still recomputes.
TEST_F(GradientEffectWndTest, DeleteOnlyForMiddlePegs)
{
    CGradientEffectWnd& w = Open();
    ASSERT_EQ(w.gradientCtrl->m_listPegRects.size(), 3);
    for (int peg : {0, 2}) {
        ClickPeg(peg);
        EXPECT_FALSE(w.deleteBtn->isEnabled()) << peg;
    }
    ClickPeg(1);
    EXPECT_TRUE(w.deleteBtn->isEnabled());
    EXPECT_EQ(k.picker.wheel.last(), COBColor(200, 0, 0, 0));

    // A colour with no peg selected changes no peg but recomputes.
    QTest::mouseClick(w.gradientCtrl, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(w.gradientCtrl->m_iSelPeg, -1);
    EXPECT_FALSE(w.deleteBtn->isEnabled());
    k.SpoilRaw();
    emit k.picker.colorChanged(1, 0, 2, 0, 3, 0, 0, 0);
    EXPECT_TRUE(k.Recomputed());
    EXPECT_EQ(w.effect->pegColors, (QList<COBColor>{COBColor(0, 0, 0, 0), COBColor(200, 0, 0, 0),
                                                   COBColor(255, 255, 255, 0)}));

    // Delete with no middle peg: recomputed, pegs kept.
    k.SpoilRaw();
    w.OnDelete();
    EXPECT_TRUE(k.Recomputed());
    EXPECT_EQ(w.effect->pegPositions.size(), 3);

    // An HSV picker: pure red is hue 0, full saturation and value.
    ClickPeg(1);
    k.picker.colorType = COLOR_HSV;
    emit k.picker.colorChanged(0, 0, 255, 0, 255, 0, 9, 0);
    EXPECT_EQ(w.effect->pegColors.at(1), COBColor(255, 0, 0, 9));
    k.picker.colorType = COLOR_RGB;

    QTest::mouseClick(w.deleteBtn, Qt::LeftButton);
    EXPECT_EQ(w.effect->pegPositions, (QList<double>{0.0, 1.0}));
    EXPECT_FALSE(w.deleteBtn->isEnabled());

    // Without a picker the button never enables.
    k.show().links.presetsWnd = nullptr;
    CGradientEffectWnd lone(nullptr, k.generator(), nullptr);
    lone.gradientCtrl->AddPeg(0.5, COBColor(1, 1, 1, 0));
    lone.OnSelPegChanged(1);
    EXPECT_FALSE(lone.deleteBtn->isEnabled());
    wnd.reset();
}

// Static: frame 0 on every tick. Dynamic: one step per tick at most, the bytes mixed in
// single precision; a type switch restarts; edits off write nothing.
TEST_F(GradientEffectWndTest, PlaysItsFrames)
{
    CGradientEffectWnd& w = Open(0);
    w.OnTimer(25);
    ASSERT_EQ(k.generator()->stepCount, 1);
    EXPECT_LT(Red(0, 0), Red(5, 0)) << "black to white over the row";
    for (int record = 0; record < 6; ++record)
        EXPECT_EQ(k.EditRed(record), Red(record, 0)) << record;
    k.show().editLevels[0][15] = 1;
    w.OnTimer(25);
    EXPECT_EQ(k.EditRed(5), Red(5, 0)) << "rewritten on every tick";

    w.typeCombo->setCurrentIndex(1);
    ASSERT_EQ(k.generator()->stepCount, 3);
    EXPECT_EQ(w.GetCurStep(), 0);
    const int stepTime = w.player.stepTime;
    ASSERT_GT(stepTime, 0);
    w.OnTimer(stepTime * 5);
    EXPECT_EQ(w.GetCurStep(), 1) << "the rest of the tick is dropped";
    EXPECT_EQ(w.GetCurStepTime(), 0);
    const int half = w.player.stepTime / 2;
    w.OnTimer(half);
    const float t = float(half) / float(w.player.stepTime);
    for (int record = 0; record < 6; ++record) {
        const int a = Red(record, 1), b = Red(record, 2);
        EXPECT_EQ(k.EditRed(record), a == b ? a : int(float(b) * t + (1.0f - t) * float(a))) << record;
    }
    w.typeCombo->setCurrentIndex(0);
    w.typeCombo->setCurrentIndex(1);
    EXPECT_EQ(w.GetCurStep(), 0);

    k.ini.m_bEnableDmx = false;
    k.show().editLevels[0][15] = 77;
    w.OnTimer(stepTime);
    EXPECT_EQ(k.EditRed(5), 77);
    k.ini.m_bEnableDmx = true;
    EXPECT_GT(k.generator()->stepCount, 0) << "the frames stay";
}

// A dynamic gradient whose steps last 0 ms plays its frames as they are.
TEST_F(GradientEffectWndTest, ZeroMillisecondStepsPlay)
{
    CGradientEffectWnd& w = Open(1, 1000);
    w.SetEffectLen(20);
    ASSERT_GT(k.generator()->stepCount, 0);
    ASSERT_EQ(w.effect->segmentTimes.value(0), 80);
    ASSERT_EQ(w.effect->segmentTimes.value(2), 0);
    // Into step 1, whose step time is the 0 ms of step 2: its frame as it is.
    w.OnTimer(100);
    ASSERT_EQ(w.GetCurStep(), 1);
    EXPECT_EQ(w.player.stepTime, 0);
    for (int record = 0; record < 6; ++record)
        EXPECT_EQ(k.EditRed(record), Red(record, 1)) << record;
    w.OnTimer(25);
    EXPECT_EQ(w.GetCurStep(), 2);
    EXPECT_EQ(k.EditRed(0), Red(0, 2));
}

// The length: typed, it is reported; set by the host, it is not. The direction shows only
// over a matrix, and no matrix resets it.
TEST_F(GradientEffectWndTest, LengthAndDirection)
{
    CGradientEffectWnd& w = Open(1);
    QSignalSpy lengths(&w, &CEffectWnd::effectLenChanged);
    w.SetEffectLen(4000);
    EXPECT_EQ(w.effect->length, 4000);
    EXPECT_EQ(w.gradientCtrl->m_iLength, 4000);
    EXPECT_EQ(w.timeEdit->time(), 4000);
    EXPECT_TRUE(lengths.isEmpty());
    emit w.timeEdit->timeChanged(3000);
    ASSERT_EQ(lengths.size(), 1);
    EXPECT_EQ(lengths.at(0).at(0).toInt(), 3000);
    EXPECT_EQ(w.effect->length, 3000);

    EXPECT_TRUE(w.direction->isHidden());
    CMatrix* grid = k.AddGrid(3, 2);
    w.effect->direction = FDIR_RIGHT;
    w.UpdateSelection(grid);
    EXPECT_FALSE(w.direction->isHidden());
    EXPECT_EQ(w.direction->m_eDir, FDIR_RIGHT);
    EXPECT_EQ(k.generator()->cols, 3);
    w.UpdateSelection(nullptr);
    EXPECT_TRUE(w.direction->isHidden());
    EXPECT_EQ(w.effect->direction, FDIR_CENTER);

    // Intensity: frames re-applied, not recomputed.
    k.SpoilRaw();
    w.intensity->m_pSlider->SetValue(50, true);
    EXPECT_EQ(w.effect->intensity, 50);
    EXPECT_FALSE(k.Recomputed());
}

// The pane as the user sees it: three pegs over a 3 x 2 matrix with its direction.
TEST_F(GradientEffectWndTest, LooksAsDrawn)
{
    CGradientEffectWnd& w = Open();
    w.UpdateSelection(k.AddGrid(3, 2));
    ClickPeg(1);
    EXPECT_EQ(k.Look(&w, QStringLiteral("gradient")).join(QLatin1Char(10)).toStdString(), "");
    std::unique_ptr<CEffectWnd> made(CreateEffectWnd(EFFECT_GRADIENT, nullptr, k.generator(), nullptr));
    EXPECT_TRUE(dynamic_cast<CGradientEffectWnd*>(made.get()));
    wnd.reset();
}
