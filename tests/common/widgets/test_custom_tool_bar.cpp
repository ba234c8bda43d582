/*
 * Tests the tool bar that moves widgets it has no room for into a pop-up, together with the
 * separators, the group box and the painting per skin. Widgets wander between two grids: expanding
 * takes the overflowing columns, or rows in a vertical bar, out of the bar's grid and renumbers
 * them from zero in the pop-up's. Closing the pop-up by an outside press, Escape or hide puts them
 * back where they were. A resize must be followed by a new expand, as the sorting depends on the
 * length.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/CustomBar.h"
#include "widgets/CustomExpandBar.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/CustomSeparator.h"
#include "widgets/CustomToolBar.h"

namespace {

// A tool bar of thickness 70 (horizontal) with twelve 32-pixel buttons in two lines of
// six, added line pair by line pair as the owners do.
struct Bar
{
    explicit Bar(bool vertical) : bar(vertical, 70, &host)
    {
        UseTestSkin(1);
        // Button 2 x i + j sits in pair i at side j, which is why the tests recover the place with
        // i / 2 and i % 2. Spans of -1 mean a single cell.
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 2; j++) {
                auto* b = new QToolButton;
                b->setFixedSize(32, 32);
                buttons.append(b);
                if (vertical)
                    bar.AddWidget(b, i, j, -1, -1);
                else
                    bar.AddWidget(b, j, i, -1, -1);
            }
    }
    // Closing the pop-up first puts the borrowed buttons back into the bar while both still exist.
    ~Bar() { bar.m_pExpandBar->hide(); }

    // (row, column, row span, column span) of `w` in `grid`, or row -1 when absent.
    static QList<int> Place(QGridLayout* grid, QWidget* w)
    {
        const int index = grid->indexOf(w);
        if (index < 0)
            return {-1};
        // getItemPosition needs a valid index, hence the early return for a widget that is not in
        // this grid.
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        return {r, c, rs, cs};
    }

    // The owners lay the bar out in a window; a bar of its own would be held at its
    // minimum length by its layout.
    QWidget host;
    // Declared after host, so it is destroyed first and leaves its parent; the host then does not
    // delete a member.
    CCustomToolBar bar;
    QList<QToolButton*> buttons;
};

// The point may lie outside the widget. That is how a press elsewhere reaches a widget that has
// grabbed the mouse.
void PressAt(QWidget* w, QPoint local)
{
    QMouseEvent event(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

TEST(CustomToolBar, OverflowGoesToThePopUpWithItsColumnsShifted)
{
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        Bar b(vertical);
        // Six pairs of 32 pixels along the bar, with no spacing counted.
        EXPECT_EQ(b.bar.m_nFullLength, 192);
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // Near the top left corner of the screen there is room for the pop-up after the bar's end,
        // so it does not have to turn round.
        b.host.setGeometry(QRect(avail.topLeft() + QPoint(10, 10), QSize(400, 400)));
        // isVisible is false while a parent window is hidden, so the host has to be shown before
        // the expand button is checked.
        b.host.show();
        // The bar keeps 16 pixels at its end, which leaves 134 of 150. Four pairs take 128 and the
        // fifth would reach 160, so two pairs overflow.
        b.bar.resize(vertical ? QSize(70, 150) : QSize(150, 70));
        EXPECT_TRUE(b.bar.m_bOverflow);
        EXPECT_TRUE(b.bar.m_pExpandButton->isVisible());

        QTest::mouseClick(b.bar.m_pExpandButton, Qt::LeftButton);
        CCustomExpandBar* pop = b.bar.m_pExpandBar;
        ASSERT_TRUE(pop->isVisible());
        EXPECT_TRUE(b.bar.m_bOverflow);
        for (int i = 0; i < 12; i++) {
            const int line = i / 2, side = i % 2;  // column (row) along the bar, and across it
            SCOPED_TRACE(i);
            QList<int> inBar = Bar::Place(b.bar.m_pBar->m_pGrid, b.buttons[i]);
            QList<int> inPop = Bar::Place(pop->m_pGrid, b.buttons[i]);
            if (line < 4) {
                EXPECT_EQ(inBar[0], vertical ? line : side);
                EXPECT_EQ(inPop[0], -1);
            } else {
                EXPECT_EQ(inBar[0], -1);
                // The first pair that left becomes number 0 in the pop-up, so pair 5 lands at 5 -
                // 4 = 1. The side across the bar is unchanged.
                const QList<int> expected = vertical ? QList<int>{line - 4, side, 1, 1} : QList<int>{side, line - 4, 1, 1};
                EXPECT_EQ(inPop, expected);
            }
        }
        // Two pairs of 32 and 12 pixels more make 76; the other dimension is the bar's thickness.
        const QSize popSize = vertical ? QSize(70, 76) : QSize(76, 70);
        EXPECT_EQ(pop->size(), popSize);
        const QPoint corner = b.bar.mapToGlobal(vertical ? QPoint(0, 150) : QPoint(150, 0));
        EXPECT_EQ(pop->geometry().topLeft(), corner);

        // A press inside the pop-up stays there; one outside closes it and restores the bar.
        PressAt(pop, QPoint(20, 20));
        EXPECT_TRUE(pop->isVisible());
        PressAt(pop, QPoint(-30, 20));
        EXPECT_FALSE(pop->isVisible());
        // A grab left behind would keep sending mouse input to the hidden pop-up.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        for (int i = 0; i < 12; i++) {
            const int line = i / 2, side = i % 2;
            // The shift has to be undone: pair 4 returns to place 4, not to the 0 it had in the
            // pop-up.
            const QList<int> expected = vertical ? QList<int>{line, side, 1, 1} : QList<int>{side, line, 1, 1};
            EXPECT_EQ(Bar::Place(b.bar.m_pBar->m_pGrid, b.buttons[i]), expected) << i;
        }
        EXPECT_EQ(pop->m_listWidgets.size(), 0);
    }
}

TEST(CustomToolBar, SpansAreKeptAndWideBarsNeedNoButton)
{
    UseTestSkin(1);
    QWidget host;
    host.resize(400, 100);
    CCustomToolBar bar(false, 70, &host);
    for (int c = 0; c < 5; c++) {
        auto* b = new QToolButton;
        b->setFixedSize(32, 32);
        bar.AddWidget(b, 0, c, -1, -1);
    }
    auto* tall = new QToolButton;
    tall->setFixedSize(32, 64);
    bar.AddWidget(tall, 0, 5, 2, 1);
    bar.AddSeparator(0, 6, 2, 1);
    // Six columns of 32 and a separator of 10. A widget over two rows counts once along the bar.
    EXPECT_EQ(bar.m_nFullLength, 202);
    bar.resize(300, 70);
    host.show();
    EXPECT_FALSE(bar.m_bOverflow);
    EXPECT_FALSE(bar.m_pExpandButton->isVisible());
    EXPECT_EQ(Bar::Place(bar.m_pBar->m_pGrid, tall), (QList<int>{0, 5, 2, 1}));

    bar.resize(170, 70);
    EXPECT_TRUE(bar.m_bOverflow);
    bar.OnExpand();
    // Limit 154: four buttons stay (128), the fifth (160) and everything after leave.
    EXPECT_EQ(Bar::Place(bar.m_pExpandBar->m_pGrid, tall), (QList<int>{0, 1, 2, 1}));
    // The fifth button, the tall one and the separator, after the same 12 pixels of margin.
    EXPECT_EQ(bar.m_pExpandBar->m_nWidth, 12 + 32 + 32 + 10);
    // A resize hides the pop-up; the next expand sorts every widget again.
    bar.resize(180, 70);
    EXPECT_FALSE(bar.m_pExpandBar->isVisible());
    bar.OnExpand();
    // Limit 164: five buttons stay, the tall one opens the pop-up's first column.
    EXPECT_EQ(Bar::Place(bar.m_pExpandBar->m_pGrid, tall), (QList<int>{0, 0, 2, 1}));
    bar.m_pExpandBar->hide();
}

TEST(CustomToolBar, EscapeClosesThePopUpAndRestoresTheBar)
{
    Bar b(false);
    b.host.show();
    b.bar.resize(150, 70);
    b.bar.OnExpand();
    ASSERT_TRUE(b.bar.m_pExpandBar->isVisible());
    QTest::keyClick(b.bar.m_pExpandBar, Qt::Key_Escape);
    EXPECT_FALSE(b.bar.m_pExpandBar->isVisible());
    for (QToolButton* button : b.buttons)
        EXPECT_GE(b.bar.m_pBar->m_pGrid->indexOf(button), 0);
}

TEST(CustomToolBar, PopUpThatWouldLeaveTheScreenOpensBeforeThePoint)
{
    Bar b(false);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The bar ends about 10 pixels before the right edge of the screen, too close for a pop-up 76
    // wide.
    b.host.setGeometry(avail.right() - 160, avail.top() + 10, 150, 70);
    b.host.show();
    b.bar.resize(150, 70);
    b.bar.OnExpand();
    const QPoint point = b.bar.mapToGlobal(QPoint(150, 0));
    // The pop-up now ends 16 pixels before the point, the length the bar keeps at its end, so it
    // starts 16 + 76 = 92 to the left. The vertical bar does the same upwards.
    EXPECT_EQ(b.bar.m_pExpandBar->geometry(), QRect(point - QPoint(16 + 76, 0), QSize(76, 70)));

    Bar v(true);
    v.host.setGeometry(avail.left() + 10, avail.bottom() - 160, 70, 150);
    v.host.show();
    v.bar.resize(70, 150);
    v.bar.OnExpand();
    const QPoint under = v.bar.mapToGlobal(QPoint(0, 150));
    EXPECT_EQ(v.bar.m_pExpandBar->geometry(), QRect(under - QPoint(0, 16 + 76), QSize(70, 76)));
}

TEST(CustomToolBar, SeparatorLines)
{
    CSkinManager* skin = UseTestSkin(1);
    const QRgb dark = Rgb(skin->m_listColors[7]), light = Rgb(skin->m_listColors[6]);
    // The two lines sit around the middle. An even thickness of 10 puts them at 4 and 5; an odd 7
    // puts them at 2 and 4 and leaves the middle row 3 empty.
    const struct { bool vertical; int thickness; int inset; int first, second; } rows[] = {
        {true, 10, 4, 4, 5}, {false, 10, 4, 4, 5}, {true, 2, 2, 0, 1}, {false, 7, 3, 2, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QString("vertical %1 thickness %2").arg(r.vertical).arg(r.thickness).toStdString());
        CCustomSeparator sep(r.vertical, r.thickness, r.inset);
        const int length = 40;
        // In a vertical bar the separator lies flat: its length runs along x and its thickness
        // along y.
        sep.resize(r.vertical ? QSize(length, r.thickness) : QSize(r.thickness, length));
        EXPECT_EQ(r.vertical ? sep.height() : sep.width(), r.thickness);
        const QImage image = PaintedPixels(&sep);
        // Turns along and across into x and y, so one loop serves both directions.
        auto at = [&](int along, int across) {
            return r.vertical ? image.pixel(along, across) : image.pixel(across, along);
        };
        for (int across = 0; across < r.thickness; across++) {
            const QRgb expected = across == r.first ? dark : across == r.second ? light : 0;
            EXPECT_EQ(at(r.inset, across), expected) << across;
            EXPECT_EQ(at(length - 1 - r.inset, across), expected) << across;
            // The lines run from the inset to the length - 1 - inset, for 4 that is 4 to 35. The
            // pixels just beyond, 3 and 36, must stay fully transparent.
            EXPECT_EQ(at(r.inset - 1, across), 0u) << across;
            EXPECT_EQ(at(length - r.inset, across), 0u) << across;
        }
    }
}

TEST(CustomToolBar, PaintingPerSkin)
{
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        CSkinManager* skin = UseTestSkin(n);
        const QRgb fill = Rgb(skin->m_listColors[4]), outline = Rgb(skin->m_listColors[12]);
        CCustomToolBar bar(false, 40);
        bar.resize(100, 40);
        const QImage image = PaintedPixels(&bar);
        if (n == 1) {
            // Skin 1 goes from one colour at the top to another at the bottom, unlike the flat
            // fill of the other two.
            EXPECT_TRUE(Near(image.pixel(50, 0), fill));
            EXPECT_EQ(image.pixel(50, 39), Rgb(skin->m_listColors[5]));
        } else {
            EXPECT_EQ(image.pixel(50, 20), fill);
            // The fill shows here even in skin 3, because its right outline runs one column in, at
            // x 98.
            EXPECT_EQ(image.pixel(99, 39), fill);
            // Skin 3 outlines all but the leading (left) edge.
            EXPECT_EQ(image.pixel(50, 0), n == 3 ? outline : fill);
            EXPECT_EQ(image.pixel(98, 20), n == 3 ? outline : fill);
            EXPECT_EQ(image.pixel(0, 20), fill);
        }
        CCustomGroupBox group("Colours");
        group.resize(80, 60);
        const QImage g = PaintedPixels(&group);
        EXPECT_EQ(g.pixel(40, 40), fill);
        // The group's outline also stops one pixel short of the corner, so (79, 59) shows the
        // fill.
        EXPECT_EQ(g.pixel(78, 58), Rgb(skin->m_listColors[12]));
        EXPECT_EQ(g.pixel(79, 59), fill);
        EXPECT_EQ(group.m_pTitle->height(), 22);
        group.SetTitle("Farben");
        EXPECT_EQ(group.m_pTitle->text(), "Farben");
    }
}
