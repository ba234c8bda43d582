/*
 * Covers the colour label, the swatch chooser and the mixing of white into a display colour. The
 * chooser tests press at swatch centres taken from its own rectangles, then look at the selection
 * list, the selChanged signals and the painted pixels. Its total number of swatches and its
 * visible number are separate: hidden swatches keep their colours but cannot be pressed. Some
 * tests write the selection or the colours straight into the members, which bypasses the signals,
 * so the spy sees just what the call under test emits.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorChooser.h"
#include "widgets/ColorLabel.h"
#include "widgets/ColorMix.h"

namespace {

QPoint Centre(const CColorChooser& chooser, int swatch)
{
    return chooser.m_listSwatchRects[swatch].center();
}

// Flattens the recorded emissions to their first argument, in the order they came.
QList<int> Signals(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values.append(args[0].toInt());
    return values;
}

} // namespace

TEST(ColorLabel, StyleSheetCarriesTheColour)
{
    CColorLabel label(QColor(10, 20, 30));
    EXPECT_EQ(label.styleSheet(), "QLabel { background: rgb(10, 20, 30) }");
    EXPECT_EQ(label.m_clr, QColor(10, 20, 30));
    EXPECT_EQ(label.height(), 22);
    label.SetColor(QColor(255, 0, 7));
    EXPECT_EQ(label.styleSheet(), "QLabel { background: rgb(255, 0, 7) }");
    QSignalSpy spy(&label, &CColorLabel::pressed);
    // The label reacts to the right button as well.
    QTest::mousePress(&label, Qt::RightButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST(ColorChooser, SizesCountEverySwatch)
{
    UseTestSkin(1);
    // The pitch is 21 across and 26 down, ten swatches to a row. Width follows the total and
    // height the visible number: 20 colours give 5 + 10 x 21 = 215, and 11 visible ones need a
    // second row, 31 + 26 = 57. Even with no colours, one row's height remains.
    const struct { int colors, visible; QSize size; } rows[] = {
        {20, 10, QSize(215, 31)}, {20, 11, QSize(215, 57)}, {20, 20, QSize(215, 57)}, {2, 2, QSize(47, 31)},
        {10, 3, QSize(215, 31)}, {0, 0, QSize(5, 31)},
    };
    for (const auto& r : rows) {
        CColorChooser chooser(false, r.colors, r.visible);
        EXPECT_EQ(chooser.size(), r.size) << r.colors << " with " << r.visible;
    }
    CColorChooser chooser(false, 20, 20);
    EXPECT_EQ(chooser.m_listSwatchRects[0], QRect(5, 5, 16, 21));
    EXPECT_EQ(chooser.m_listSwatchRects[9], QRect(194, 5, 16, 21));
    EXPECT_EQ(chooser.m_listSwatchRects[10], QRect(5, 31, 16, 21));
    EXPECT_EQ(chooser.m_listSwatchColors[3], COBColor(255, 255, 255, 0));
    EXPECT_EQ(chooser.m_listSelected, QList<int>{0});
    // A request beyond the 20 swatches is cut to that total.
    chooser.SetVisibleColors(30);
    EXPECT_EQ(chooser.m_nVisible, 20);
    chooser.SetVisibleColors(6);
    // Six visible swatches leave the width at 215, since it counts the hidden ones too.
    EXPECT_EQ(chooser.size(), QSize(215, 31));
}

TEST(ColorChooser, PlainAndCtrlSelection)
{
    UseTestSkin(1);
    CColorChooser chooser(false, 20, 10);
    QSignalSpy spy(&chooser, &CColorChooser::selChanged);
    QTest::mousePress(&chooser, Qt::LeftButton, Qt::ControlModifier, Centre(chooser, 3));
    QTest::mousePress(&chooser, Qt::RightButton, Qt::ControlModifier, Centre(chooser, 5));
    // Swatch 0 is selected from the start, so Ctrl presses on 3 and 5, with either button, add to
    // it. The press without Ctrl further down replaces the whole selection.
    EXPECT_EQ(chooser.m_listSelected, (QList<int>{0, 3, 5}));
    EXPECT_EQ(Signals(spy), (QList<int>{3, 5}));
    QTest::mousePress(&chooser, Qt::LeftButton, Qt::NoModifier, Centre(chooser, 7));
    EXPECT_EQ(chooser.m_listSelected, QList<int>{7});

    // Between two swatches, on a hidden swatch, outside: nothing.
    spy.clear();
    // Swatch 0 covers x 5 to 20 and swatch 1 starts at 26, so 22 falls in the gap and 3 left of
    // both. Swatches 10 and 12 belong to the hidden second row.
    for (QPoint p : {QPoint(22, 10), QPoint(3, 10), Centre(chooser, 12), Centre(chooser, 10)})
        QTest::mousePress(&chooser, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(chooser.m_listSelected, QList<int>{7});
    EXPECT_EQ(spy.count(), 0);
    // The edges of a swatch belong to it.
    QTest::mousePress(&chooser, Qt::LeftButton, Qt::NoModifier, QPoint(20, 25));
    // (20, 25) is the last column and row of swatch 0: 5 + 16 - 1 and 5 + 21 - 1.
    EXPECT_EQ(chooser.m_listSelected, QList<int>{0});
}

TEST(ColorChooser, HidingSwatchesTrimsTheSelection)
{
    UseTestSkin(1);
    // With four swatches left, indices from 4 up are dropped. A signal comes only when nothing
    // remains and the selection falls back to swatch 0; a mere trimming is silent.
    const struct { QList<int> selected; QList<int> after; QList<int> emitted; } rows[] = {
        {{2, 6}, {2}, {}},
        {{6}, {0}, {0}},
        {{6, 2, 9, 3}, {2, 3}, {}},
    };
    for (const auto& r : rows) {
        CColorChooser chooser(false, 20, 20);
        chooser.m_listSelected = r.selected;
        QSignalSpy spy(&chooser, &CColorChooser::selChanged);
        chooser.SetVisibleColors(4);
        EXPECT_EQ(chooser.m_nVisible, 4);
        EXPECT_EQ(chooser.m_listSelected, r.after);
        EXPECT_EQ(Signals(spy), r.emitted);
    }
}

TEST(ColorChooser, SelectedColourAndForeignSelections)
{
    UseTestSkin(1);
    CColorChooser chooser(true, 20, 10);
    // 25 and -3 name no swatch and must be skipped without growing the colour list. 12 exists but
    // is hidden, so it is passed over as well.
    chooser.m_listSelected = {1, 4, 25, -3, 12};
    QSignalSpy spy(&chooser, &CColorChooser::selChanged);
    const COBColor amber(255, 120, 0, 40);
    chooser.SetSelectedColor(amber);
    EXPECT_EQ(chooser.m_listSwatchColors[1], amber);
    EXPECT_EQ(chooser.m_listSwatchColors[4], amber);
    EXPECT_EQ(chooser.m_listSwatchColors[12], COBColor(255, 255, 255, 0)) << "hidden swatches keep their colour";
    EXPECT_EQ(chooser.m_listSwatchColors.size(), 20);
    EXPECT_EQ(spy.count(), 0);
    // A selection read from a file may name swatches the chooser does not show.
    const QImage image = PaintedPixels(&chooser);
    EXPECT_EQ(image.pixel(Centre(chooser, 1)), WhiteMixedColor(amber).rgb());
}

TEST(ColorChooser, SwatchesPaintTheirDisplayColour)
{
    CSkinManager* skin = UseTestSkin(1);
    for (bool white : {false, true}) {
        CColorChooser chooser(white, 2, 2);
        chooser.m_listSwatchColors = {COBColor(10, 20, 30, 200), COBColor(0, 0, 0, 255)};
        chooser.m_listSelected = {1};
        const QImage image = PaintedPixels(&chooser);
        const QRgb first = image.pixel(Centre(chooser, 0));
        // Without the white option the white part of 200 is ignored and the plain RGB is painted.
        EXPECT_EQ(first, white ? WhiteMixedColor(chooser.m_listSwatchColors[0]).rgb() : qRgb(10, 20, 30));
        EXPECT_EQ(image.pixel(5, 5), Rgb(skin->m_listColors[12]));
        EXPECT_EQ(image.pixel(20, 25), Rgb(skin->m_listColors[12]));
        // The selection's dashes lie inside the second swatch's outline, the first has none.
        bool dashes = false;
        // Row 6 is the first inside the outline, which starts at y 5. One black pixel is enough,
        // because dashes leave gaps.
        for (int x = 27; x < 42; x++)
            dashes = dashes || image.pixel(x, 6) == qRgb(0, 0, 0);
        EXPECT_TRUE(dashes);
        for (int x = 7; x < 20; x++)
            EXPECT_NE(image.pixel(x, 6), qRgb(0, 0, 0));
    }
}

TEST(ColorMix, WhiteMixedIntoTheDisplayColour)
{
    // The rows fit 0.75 x (the larger of component and white + the mean of the two). For green 30
    // with white 200 that is 0.75 x (200 + 115) = 236. When a component passes 255, the three are
    // scaled together, which keeps their proportions.
    const struct { COBColor in; QColor out; } rows[] = {
        {COBColor(0, 0, 0, 255), QColor(255, 255, 255)},
        {COBColor(255, 0, 0, 0), QColor(255, 0, 0)},
        {COBColor(0, 0, 0, 0), QColor(0, 0, 0)},
        // 0.75 x (100 + 75) = 131 and 0.75 x (50 + 25) = 56, truncated.
        {COBColor(100, 0, 0, 50), QColor(131, 56, 56)},
        // Red 0.75 x (250 + 225) = 356 overflows: 356, 236 and 225 scaled by 255 / 356.
        {COBColor(250, 30, 0, 200), QColor(255, 169, 161)},
    };
    for (const auto& r : rows)
        EXPECT_EQ(WhiteMixedColor(r.in), r.out) << r.in.GetStrColor().toStdString();
}
