/*
 * Exercises a gradient editor: a time ruler above a row of colour pegs and the bar they paint. The
 * ruler tests go from a length to step, pixel distances and label texts. The peg tests send mouse
 * events and compare the peg lists, the selection and the two signals. The last test copies an
 * effect into the control and back, then feeds it broken effects. Positions are fractions from 0
 * to 1, turned into pixels over the peg row, so the expected numbers depend on the width set by
 * resize().
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "effects/Effect.h"
#include "support/windows/SkinKit.h"
#include "widgets/GradientCtrl.h"

namespace {

QStringList Labels(const CGradientCtrl& ctrl)
{
    QStringList texts;
    for (const auto& label : ctrl.RulerLabels())
        texts.append(label.second);
    return texts;
}

int PegCenter(const CGradientCtrl& ctrl, int peg)
{
    // Turns a peg's rectangle into the x it stands for: in a control 420 wide, a peg at 0.5 is
    // centred on 10 + 0.5 x 400 = 210.
    return ctrl.m_listPegRects.at(peg).left() + 5;
}

} // namespace

TEST(GradientCtrl, RulerStepsByLength)
{
    // Pairs such as 4999 and 5000, or 21599999 and 21600000, sit on both sides of a switch to the
    // next step. Length 0 still yields a usable step. The steps of one minute and one hour split
    // into 6 parts, of ten seconds and ten minutes, the others into 5.
    const struct { int length; int step; int subdivisions; } rows[] = {
        {0, 200, 5}, {4000, 200, 5}, {4999, 200, 5}, {5000, 400, 5}, {10000, 1000, 5}, {60000, 5000, 5},
        {120000, 15000, 5}, {360000, 60000, 6}, {1200000, 300000, 5}, {7200000, 900000, 5},
        {21599999, 900000, 5}, {21600000, 3600000, 6},
    };
    for (const auto& r : rows) {
        // Both start at 0, so an output that StepFor() left unset would fail the comparison.
        int step = 0, sub = 0;
        CGradientCtrl::StepFor(r.length, step, sub);
        EXPECT_EQ(step, r.step) << r.length;
        EXPECT_EQ(sub, r.subdivisions) << r.length;
    }
}

TEST(GradientCtrl, RulerLabelsAndTimeFormats)
{
    UseTestSkin(1);
    CGradientCtrl ctrl(false);
    ctrl.resize(620, 120);  // a ruler 600 pixels wide
    ctrl.show();
    ctrl.m_iLength = 60000;
    // The length is written straight into the member, so the ruler has to be recomputed by hand.
    ctrl.UpdateTimeRange();
    // 60000 ms in steps of 5000 makes 12 steps; 600 pixels over 12 is 50, and a fifth of that is
    // 10. The labels leave out both ends, 0s and 60s.
    EXPECT_FLOAT_EQ(ctrl.m_fStepPixels, 50.0f);
    EXPECT_FLOAT_EQ(ctrl.m_fSubPixels, 10.0f);
    EXPECT_EQ(Labels(ctrl), (QStringList{"5s", "10s", "15s", "20s", "25s", "30s", "35s", "40s", "45s", "50s", "55s"}));

    ctrl.m_iLength = 4000;
    ctrl.UpdateTimeRange();
    const QStringList short4 = Labels(ctrl);
    ASSERT_GE(short4.size(), 3);
    EXPECT_EQ(short4.mid(0, 3), (QStringList{"0.2s", "0.4s", "0.6s"}));

    // Parts that are zero are dropped, even in the middle: 3605 is "1h 5s" without minutes. Only a
    // time of 0 keeps its "0s".
    const struct { int seconds; const char* text; } ints[] = {
        {0, "0s"}, {59, "59s"}, {60, "1m"}, {120, "2m"}, {125, "2m 5s"}, {3600, "1h"}, {3605, "1h 5s"},
        {3660, "1h 1m"}, {3725, "1h 2m 5s"},
    };
    for (const auto& r : ints) {
        QString text;
        CGradientCtrl::FormatTime(text, r.seconds);
        EXPECT_EQ(text, QString(r.text)) << r.seconds;
    }
    // The float type picks the other overload, which keeps a fraction (61.5 is "1m 1.5s") but
    // writes a whole 60.0 as "1m".
    const struct { float seconds; const char* text; } floats[] = {{0.2f, "0.2s"}, {1.4f, "1.4s"}, {60.0f, "1m"}, {61.5f, "1m 1.5s"}};
    for (const auto& r : floats) {
        QString text;
        CGradientCtrl::FormatTime(text, r.seconds);
        EXPECT_EQ(text, QString(r.text)) << r.seconds;
    }
}

TEST(GradientCtrl, SelectDragAndAddPegs)
{
    UseTestSkin(1);
    CGradientCtrl ctrl(false);
    ctrl.resize(420, 120);  // peg row from 10 to 409: 400 pixels
    ctrl.show();
    QSignalSpy changed(&ctrl, &CGradientCtrl::pegChanged);
    QSignalSpy moved(&ctrl, &CGradientCtrl::pegMoved);

    // Double-clicks add white pegs between the ends, in order, and select them.
    QTest::mouseDClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(210, 60));
    ASSERT_EQ(ctrl.m_listPositions.size(), 3);
    // (210 - 10) / 400 = 0.5.
    EXPECT_DOUBLE_EQ(ctrl.m_listPositions[1], 0.5);
    EXPECT_EQ(ctrl.m_iSelPeg, 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 1);
    EXPECT_EQ(changed.last().at(0).toInt(), 1);
    // The new peg lands at 0.25, before the one at 0.5, which moves up to index 2. The selection
    // must follow the new peg to index 1.
    QTest::mouseDClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(110, 60));
    ASSERT_EQ(ctrl.m_listPositions.size(), 4);
    EXPECT_DOUBLE_EQ(ctrl.m_listPositions[1], 0.25);
    EXPECT_EQ(ctrl.m_iSelPeg, 1);
    for (int x : {409, 415, 10, 2}) {
        QTest::mouseDClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(x, 60));
        EXPECT_EQ(ctrl.m_listPositions.size(), 4) << "a double-click at " << x << " adds nothing";
    }

    // Drag peg 2 (at 210) left onto peg 1 (at 110): it stops 11 pixels before it.
    QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(210, 45));
    EXPECT_EQ(ctrl.m_iSelPeg, 2);
    EXPECT_TRUE(ctrl.m_bDragging);
    moved.clear();
    // Built by hand so that it carries the left button as held and goes straight to the control,
    // without the real pointer moving.
    QMouseEvent move(QEvent::MouseMove, QPoint(50, 45), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ctrl, &move);
    // Peg 1 is centred on 110, so the stop is 110 + 11 = 121 and the stored position is (121 - 10)
    // / 400.
    EXPECT_EQ(PegCenter(ctrl, 2), 121);
    EXPECT_DOUBLE_EQ(ctrl.m_listPositions[2], 111.0 / 400);
    EXPECT_GE(moved.count(), 1);
    QMouseEvent right(QEvent::MouseMove, QPoint(500, 45), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ctrl, &right);
    EXPECT_EQ(PegCenter(ctrl, 2), 409 - 11) << "and 11 pixels before the last peg";
    QTest::mouseRelease(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(500, 45));
    EXPECT_FALSE(ctrl.m_bDragging);

    // The end pegs are selected but never dragged.
    QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(10, 45));
    EXPECT_EQ(ctrl.m_iSelPeg, 0);
    EXPECT_FALSE(ctrl.m_bDragging);
    QTest::mouseRelease(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(10, 45));

    // The empty bar clears the selection once.
    changed.clear();
    QTest::mouseClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(200, 90));
    // The second click finds nothing selected and must not signal again; -1 stands for no
    // selection in both the signal and the member.
    QTest::mouseClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(200, 90));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0].at(0).toInt(), -1);
    EXPECT_EQ(ctrl.m_iSelPeg, -1);
}

TEST(GradientCtrl, EffectRoundTripAndDamagedEffects)
{
    UseTestSkin(1);
    CGradientCtrl ctrl(true);
    ctrl.resize(420, 120);
    ctrl.show();
    CGradientEffect effect;
    effect.pegColors = {COBColor(255, 0, 0, 0), COBColor(0, 0, 0, 255), COBColor(0, 0, 255, 0)};
    effect.pegPositions = {0.0, 0.5, 1.0};
    effect.length = 120000;
    // Selected before loading, to show that an index the new effect still has survives. The
    // one-peg effect further down has no peg 2, and there the selection falls to -1.
    ctrl.m_iSelPeg = 2;
    ctrl.UpdateFromEffect(&effect);
    EXPECT_EQ(ctrl.m_iStep, 15000);
    EXPECT_EQ(ctrl.m_iSelPeg, 2);
    EXPECT_EQ(PegCenter(ctrl, 1), 210);
    // 10 + 1.0 x 400 = 410, while the row's last pixel is 409.
    EXPECT_EQ(PegCenter(ctrl, 2), 410) << "the last peg lands one pixel past the row";
    EXPECT_EQ(ctrl.DisplayColor(ctrl.m_listColors[1]), QColor(255, 255, 255)) << "white alone shows white";
    EXPECT_EQ(ctrl.DisplayColor(ctrl.m_listColors[0]), QColor(255, 0, 0));
    const QImage image = ctrl.grab().toImage();
    const QColor atPeg = image.pixelColor(210, 80);
    EXPECT_TRUE(atPeg.red() > 250 && atPeg.green() > 250 && atPeg.blue() > 250) << "the bar shows the white peg";

    CGradientEffect out;
    out.length = 5;
    // Changed in the control only, so the result shows that UpdateEffect() writes the control's
    // present pegs and not the effect loaded earlier.
    ctrl.m_listPositions[1] = 0.25;
    ctrl.UpdateEffect(&out);
    EXPECT_EQ(out.pegPositions, (QList<double>{0.0, 0.25, 1.0}));
    EXPECT_EQ(out.pegColors.size(), 3);
    EXPECT_EQ(out.length, 5) << "the length is the owner's";

    // A zero length, a single peg, no pegs or lists of different lengths must not crash.
    CGradientEffect damaged;
    damaged.length = 0;
    damaged.pegColors = {COBColor(1, 2, 3, 0)};
    damaged.pegPositions = {0.0};
    ctrl.UpdateFromEffect(&damaged);
    EXPECT_EQ(ctrl.m_iSelPeg, -1);
    // grab() paints at once, so the zero length and the lone peg go through the drawing code, and
    // again after the resize.
    ctrl.grab();
    ctrl.resize(300, 110);
    ctrl.grab();
    // With fewer than two pegs there is no span to add to, so both AddPeg() and the double-click
    // leave the lone peg as it is.
    ctrl.AddPeg(0.5, COBColor());
    QTest::mouseDClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
    QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(10, 45));
    EXPECT_EQ(ctrl.m_listPositions.size(), 1);
    damaged.pegColors = {COBColor(), COBColor(), COBColor()};
    damaged.pegPositions = {0.0, 1.0};
    ctrl.UpdateFromEffect(&damaged);
    // Three colours with two positions are cut to the shorter list, keeping each colour paired
    // with a position.
    EXPECT_EQ(ctrl.m_listColors.size(), 2);
    damaged.pegColors.clear();
    damaged.pegPositions.clear();
    ctrl.UpdateFromEffect(&damaged);
    ctrl.grab();
    QTest::mouseDClick(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
    EXPECT_TRUE(ctrl.m_listPositions.isEmpty());
}
