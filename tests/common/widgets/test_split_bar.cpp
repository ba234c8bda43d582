/*
 * Checks where the split bar places its handle, which presses it takes and what it paints, for
 * both program kinds. Under Orbena the handle is an arrow that flips bToggled and turns with each
 * press; otherwise it is a grip over a filled bar, and a click leaves bToggled alone. The bar
 * works out rcHandle from its height, so each test sizes and shows the bar and lets events run
 * before reading it. Painted pixels are then compared with tiles of the loaded skin.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBSplitBar.h"
#include "support/windows/LookKit.h"

namespace {

class SplitBarTest : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSkin(1); }
    QImage Tile(int index) const { return pSkinManager->m_listIcons16.value(index).toImage(); }
};

} // namespace

TEST_F(SplitBarTest, OrbenasArrowTakesPressesWithinTenPixelsOfIt)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    COBSplitBar bar(nullptr);
    bar.resize(40, 300);
    // The bar keeps its own width of 14 whatever width is asked for.
    EXPECT_EQ(bar.width(), 14);
    bar.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.rcHandle, QRect(0, (300 - 14) / 2, 14, 15));
    bar.resize(14, 201);
    QCoreApplication::processEvents();
    // Integer division gives (201 - 14) / 2 = 93, so the handle covers rows 93 to 107. The presses
    // below are counted from it, hence the assert.
    ASSERT_EQ(bar.rcHandle, QRect(0, (201 - 14) / 2, 14, 15));

    QSignalSpy pressed(&bar, &COBSplitBar::obSplitPressed);
    const int top = bar.rcHandle.top(), bottom = bar.rcHandle.bottom();
    struct Case {
        int y;
        bool emits;
    };
    // With rows 93 to 107, presses at 100, 83 and 117 count, while 82 and 118 are one pixel too
    // far.
    const Case cases[] = {{top + 7, true}, {top - 10, true}, {bottom + 10, true},
                          {top - 11, false}, {bottom + 11, false}};
    for (const Case& c : cases) {
        pressed.clear();
        // Each accepted press flips the state, so it is compared with the state just before, not
        // with a fixed value.
        const bool before = bar.bToggled;
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(7, c.y));
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(7, c.y));
        EXPECT_EQ(pressed.size(), c.emits ? 1 : 0) << c.y;
        EXPECT_EQ(bar.bToggled, c.emits ? !before : before) << c.y;
    }
}

TEST_F(SplitBarTest, OrbenasArrowTurnsWithEachPressOverNoFill)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    COBSplitBar bar(nullptr);
    bar.resize(14, 200);
    bar.show();
    QCoreApplication::processEvents();
    const QRect arrow = bar.rcHandle;

    if (qEnvironmentVariableIsSet("OB_GRAB"))
        SaveLook(bar.grab().scaled(56, 800), QStringLiteral("split_bar_orbena"));
    QImage pixels = PaintedPixels(&bar);
    EXPECT_TRUE(ShowsPicture(pixels, Tile(24), QPoint(arrow.left() - 1, arrow.top())));
    // Nothing is painted outside the arrow's rows: the window's background shows.
    EXPECT_FALSE(HasInk(pixels, QRect(0, 0, 14, arrow.top())));
    // The tile is 16 rows high, one more than the handle: it fills rows 93 to 108, and 109 is the
    // first empty one.
    EXPECT_FALSE(HasInk(pixels, QRect(0, arrow.top() + 16, 14, 200)));

    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
    ASSERT_TRUE(bar.bToggled);
    pixels = PaintedPixels(&bar);
    // The turned arrow is drawn two pixels left of the handle, the first one only one.
    EXPECT_TRUE(ShowsPicture(pixels, Tile(25), QPoint(arrow.left() - 2, arrow.top())));

    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
    EXPECT_FALSE(bar.bToggled);
}

TEST_F(SplitBarTest, DraviksGripOverItsFill)
{
    COBSplitBar bar(nullptr);
    bar.resize(9, 200);
    bar.show();
    QCoreApplication::processEvents();
    // A rectangle built from two points includes both: rows 95 to 104, so ten rows by nine
    // columns.
    EXPECT_EQ(bar.rcHandle, QRect(QPoint(0, (200 - 9) / 2), QPoint(8, (200 - 9) / 2 + 9)));
    const QImage pixels = PaintedPixels(&bar);
    EXPECT_EQ(pixels.pixel(4, 2), Rgb(pSkinManager->m_listColors.value(56)));
    // The tile starts a pixel left of the bar: its first column is cut.
    EXPECT_TRUE(ShowsPicture(pixels, Tile(45).copy(1, 0, 9, 16), QPoint(0, bar.rcHandle.top())));
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.rcHandle.center());
    EXPECT_FALSE(bar.bToggled);
}
