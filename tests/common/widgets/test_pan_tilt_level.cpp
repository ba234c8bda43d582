// The pan/tilt canvas built without an effect: the level pad whose one point every press
// drags, and Orbena's lattice and play mark.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/PanTiltGridHost.h"
#include "widgets/SkinManager.h"
#include "support/windows/LookKit.h"

namespace {

class CLevelHost : public IPanTiltGridHost
{
public:
    void SetPos(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt) override
    {
        last = {pan * 256 + mpan, tilt * 256 + mtilt};
        calls++;
    }
    QPoint last;  // (pan, tilt), 16-bit
    int calls = 0;
};

struct PanTiltLevelMode : ::testing::Test {
    PanTiltLevelMode() { UseTestSkin(1); }

    void Press(Qt::MouseButton button, const QPoint& p) { QTest::mousePress(&grid, button, Qt::NoModifier, p); }
    void Move(Qt::MouseButton button, const QPoint& p)
    {
        QMouseEvent move(QEvent::MouseMove, p, grid.mapToGlobal(p), Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
    }
    void Release(Qt::MouseButton button, const QPoint& p)
    {
        QTest::mouseRelease(&grid, button, Qt::NoModifier, p);
    }
    QPoint Pos() const { return {grid.GetPan() * 256, grid.GetTilt() * 256}; }

    CLevelHost host;
    CCursorRecorder cursor;
    CPanTiltGrid grid{nullptr, nullptr, &host, nullptr};
};

} // namespace

TEST_F(PanTiltLevelMode, OnePointThatEveryPressDrags)
{
    ASSERT_TRUE(grid.IsLevelMode());
    ASSERT_EQ(grid.CtrlPoints().size(), 1);
    EXPECT_EQ(grid.CurPoint(), QPoint(0, 256));  // pan 0, tilt 0: bottom left

    // The right button follows the mouse at once.
    Press(Qt::RightButton, {128, 128});
    EXPECT_EQ(host.last, QPoint(32767, 32768));
    Release(Qt::RightButton, {128, 128});

    // Any other button continues from the point with its extra pixel.
    grid.SetPanTilt(0, 0);
    Press(Qt::LeftButton, {40, 40});
    EXPECT_EQ(host.last, QPoint(255, 0));
    Release(Qt::LeftButton, {40, 40});
    grid.SetPanTilt(32768, 32768);
    Press(Qt::LeftButton, {200, 10});
    EXPECT_EQ(host.last, QPoint(33023, 32768));
    Release(Qt::LeftButton, {200, 10});
}

TEST_F(PanTiltLevelMode, DragsClampAndFollowThePrecision)
{
    grid.SetPrecision(1);  // full speed
    Press(Qt::RightButton, {100, 100});
    Move(Qt::RightButton, {-400, 900});
    EXPECT_EQ(host.last, QPoint(0, 0));
    Move(Qt::RightButton, {900, -400});
    EXPECT_EQ(host.last, QPoint(65535, 65535));
    Release(Qt::RightButton, {900, -400});

    // Precision 10: ten pixels of mouse travel for one pixel of the point.
    grid.SetPrecision(10);
    Press(Qt::RightButton, {100, 100});
    const QPoint start = grid.CurPoint();
    Move(Qt::RightButton, {110, 100});
    EXPECT_EQ(grid.CurPoint(), start + QPoint(1, 0));
    Move(Qt::RightButton, {110, 90});
    EXPECT_EQ(grid.CurPoint(), start + QPoint(1, -1));
}

TEST_F(PanTiltLevelMode, ThePointerIsHiddenAndComesBackOverThePoint)
{
    grid.SetPrecision(10);
    Press(Qt::LeftButton, {50, 50});
    ASSERT_EQ(cursor.blanks, QList<bool>{true});
    Move(Qt::LeftButton, {150, 50});
    Release(Qt::LeftButton, {150, 50});
    EXPECT_EQ(cursor.blanks, (QList<bool>{true, false}));
    ASSERT_FALSE(cursor.moves.isEmpty());
    EXPECT_EQ(cursor.moves.last(), grid.mapToGlobal(grid.CurPoint()));
    EXPECT_NE(grid.CurPoint(), QPoint(150, 50));
}

TEST(PanTiltLattice, OrbenaDrawsALightLatticeAndItsPlayMark)
{
    UseTestSkin(1);
    ScopedSoftwareType kind(SOFT_ORBENA);
    CLevelHost host;
    CPanTiltGrid grid(nullptr, nullptr, &host, nullptr);
    grid.SetPanTilt(65535, 65535);  // the point out of the way, at the top right
    const QImage image = PaintedPixels(&grid);
    SaveLook(image, QStringLiteral("presets_orbena_lattice"));
    const QRgb frame = Rgb(pSkinManager->m_listColors.at(9));
    EXPECT_EQ(image.pixel(5, 60), qRgb(200, 200, 200));    // a line every 5 px
    EXPECT_EQ(image.pixel(60, 50), qRgb(200, 200, 200));
    EXPECT_EQ(image.pixel(7, 62), qRgb(255, 255, 255));    // white between them
    EXPECT_EQ(image.pixel(128, 60), frame);                // the centre lines at 128
    EXPECT_EQ(image.pixel(60, 128), frame);
    EXPECT_EQ(image.pixel(0, 60), frame);                  // the frame

    grid.StartPlaying();
    grid.UpdatePlayPos(128, 127, 0, 255);
    const QImage playing = PaintedPixels(&grid);
    const QPoint mark = grid.PlayPos();
    EXPECT_EQ(playing.pixel(mark), qRgb(240, 20, 20));
    EXPECT_EQ(playing.pixel(mark + QPoint(-4, -4)), qRgb(100, 100, 100));
}
