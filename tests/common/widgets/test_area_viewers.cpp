/*
 * Drives the area selection of the still and animated viewers with mouse events sent straight to
 * the widget, then reads back the resulting rectangle, handle and signals. Most tests begin with a
 * shown viewer of known size, because the expected corners are worked out from that size. A drag
 * needs the area enabled and goes through press, moves and release, with one areaChanged signal at
 * its end. The last two tests also check how a picture or a GIF is scaled to fit without losing
 * its proportions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/GifKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/GifViewer.h"
#include "widgets/PictureViewer.h"

namespace {

// Both corners belong to the rectangle, as in QRect itself: x from 50 to 149 is 100 pixels wide,
// and a right edge one less than the left means zero width.
QRect Corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Delivers the event at once, so the caller can check the viewer on the next line. Moves report
// the left button as held even when no press came before, which the hover test also relies on.
void Send(QWidget* w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ? Qt::LeftButton
                                                                                                : Qt::NoButton;
    // Qt reports no causing button for a move, and a release names its button but no longer counts
    // it as held.
    const Qt::MouseButton which = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), which, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The halfway move makes the viewer handle an intermediate position, so a result that wrongly
// added up steps would show.
void Drag(QWidget* w, QPoint from, QPoint to)
{
    Send(w, QEvent::MouseButtonPress, from);
    Send(w, QEvent::MouseMove, (from + to) / 2);
    Send(w, QEvent::MouseMove, to);
    Send(w, QEvent::MouseButtonRelease, to);
}

// A shown viewer of the given size (a hidden one would get its resize only when shown).
template <class Viewer>
struct Shown
{
    // The size is set before showing, so the viewer already has it when the test body starts.
    Shown(int w, int h)
    {
        UseTestSkin(1);
        viewer.resize(w, h);
        viewer.show();
    }
    Viewer viewer;
};

} // namespace

TEST(AreaSelection, EnableAndSetAreaPlaceTheArea)
{
    Shown<CPictureViewer> s(200, 100);
    CPictureViewer& v = s.viewer;
    EXPECT_FALSE(v.m_bSelectArea);
    v.EnableArea(true);
    // The default area is the centred half: a quarter of 200 and of 100 is left free on each side,
    // giving 50 to 149 and 25 to 74.
    EXPECT_EQ(v.m_rectArea, Corners(50, 25, 149, 74));
    EXPECT_TRUE(v.hasMouseTracking());
    v.EnableArea(false);
    EXPECT_EQ(v.m_rectArea, Corners(50, 25, 149, 74));
    EXPECT_FALSE(v.hasMouseTracking());

    Shown<CPictureViewer> big(200, 200);
    big.viewer.SetArea(Corners(10, 10, 59, 59), Corners(0, 0, 99, 99));
    EXPECT_TRUE(big.viewer.m_bSelectArea);
    // The reference is 100 wide and the viewer 200, so start and size double: 10 becomes 20 and
    // the width of 50 becomes 100, ending at 119. Doubling the right corner itself would give 118.
    EXPECT_EQ(big.viewer.m_rectArea, Corners(20, 20, 119, 119));
    // Resizing keeps the area's share of the viewer.
    big.viewer.resize(100, 400);
    EXPECT_EQ(big.viewer.m_rectBounds, QRect(0, 0, 100, 400));
    // Halving the width takes 20 to 10 and 100 to 50 pixels; doubling the height takes 20 to 40
    // and 100 to 200.
    EXPECT_EQ(big.viewer.m_rectArea, Corners(10, 40, 59, 239));

    // An area stored against a reference without extent cannot be placed: centred half.
    for (const QRect& reference : {Corners(0, 0, -1, 99), Corners(0, 0, 99, -1), QRect()}) {
        big.viewer.SetArea(Corners(10, 10, 59, 59), reference);
        EXPECT_EQ(big.viewer.m_rectArea, Corners(25, 100, 74, 299));
    }
}

TEST(AreaSelection, ResizeFromAnEmptyViewerFallsBackToTheCentredHalf)
{
    UseTestSkin(1);
    CSelectAreaCtrl v;
    v.resize(0, 0);
    v.show();
    // The zero-sized area and the flag are written directly, leaving the resize alone to find a
    // place. With no old extent there is no share to keep.
    v.m_rectArea = Corners(1, 1, 0, 0);
    v.m_bSelectArea = true;
    v.resize(120, 80);
    QApplication::processEvents();
    EXPECT_EQ(v.m_rectArea, Corners(30, 20, 89, 59));
}

TEST(AreaSelection, HandlesAndCursors)
{
    Shown<CPictureViewer> s(200, 100);
    CPictureViewer& v = s.viewer;
    v.EnableArea(true);  // (50, 25) to (149, 74)
    // Handles 1 to 4 are the top, bottom, left and right edges, 5 to 8 the corners, 9 the inside
    // and 0 the outside. Several points lie a pixel or two off the area, as (48, 75) does from the
    // corner (50, 74), and must still catch.
    const struct { QPoint at; int handle; Qt::CursorShape cursor; } rows[] = {
        {{50, 25}, 5, Qt::SizeFDiagCursor}, {{149, 24}, 6, Qt::SizeBDiagCursor},
        {{48, 75}, 7, Qt::SizeBDiagCursor}, {{150, 75}, 8, Qt::SizeFDiagCursor},
        {{49, 50}, 3, Qt::SizeHorCursor},   {{150, 50}, 4, Qt::SizeHorCursor},
        {{100, 23}, 1, Qt::SizeVerCursor},  {{100, 74}, 2, Qt::SizeVerCursor},
        {{100, 50}, 9, Qt::SizeAllCursor},  {{10, 10}, 0, Qt::ArrowCursor},
    };
    for (const auto& r : rows) {
        Send(&v, QEvent::MouseMove, r.at);
        EXPECT_EQ(v.m_iScaleFunc, r.handle) << r.at.x() << "," << r.at.y();
        EXPECT_EQ(v.cursor().shape(), r.cursor) << r.at.x() << "," << r.at.y();
    }
    EXPECT_FALSE(v.SetScaleFunc(QPoint(0, 0)));
    EXPECT_TRUE(v.SetScaleFunc(QPoint(60, 60)));
    // Positions outside are held to the last pixel inside, 199 across and 99 down.
    EXPECT_EQ(v.GetCursorPos(QPoint(-5, 300)), QPoint(0, 99));
    EXPECT_EQ(v.GetCursorPos(QPoint(250, -1)), QPoint(199, 0));
}

TEST(AreaSelection, DragsResizeMoveAndDraw)
{
    Shown<CPictureViewer> s(200, 100);
    CPictureViewer& v = s.viewer;
    v.EnableArea(true);  // (50, 25) to (149, 74)
    QSignalSpy changed(&v, &CPictureViewer::areaChanged);

    // The left edge stops ten pixels short of the right one; then the top edge likewise.
    Drag(&v, QPoint(50, 50), QPoint(190, 50));
    EXPECT_EQ(v.m_rectArea, Corners(139, 25, 149, 74));
    // The area is now only 11 pixels wide, so the press goes in the middle of its top edge,
    // equally far from both corner handles.
    Drag(&v, QPoint(144, 25), QPoint(144, 99));
    EXPECT_EQ(v.m_rectArea, Corners(139, 64, 149, 74));
    EXPECT_EQ(v.m_rectArea.size(), QSize(11, 11));
    // One signal per drag: the moves in between report nothing.
    EXPECT_EQ(changed.count(), 2);

    // Moved against the edges: stops there at the same size.
    v.m_rectArea = Corners(50, 25, 149, 74);
    // The area was assigned directly, so the handle rectangles must be recomputed before the next
    // press is matched against them.
    v.UpdateScaleRects();
    Drag(&v, QPoint(100, 50), QPoint(199, 0));
    // The pointer travels 99 right and 50 up, which would put the area at 149 and -25; it stops at
    // 100 and 0 instead, still 100 by 50.
    EXPECT_EQ(v.m_rectArea, Corners(100, 0, 199, 49));
    Drag(&v, QPoint(150, 20), QPoint(-40, 99));
    EXPECT_EQ(v.m_rectArea, Corners(0, 50, 99, 99));

    // From outside: a new area from the press point.
    Drag(&v, QPoint(120, 10), QPoint(150, 30));
    // The release point itself is left out, so the size equals the distance dragged, 30 by 20.
    EXPECT_EQ(v.m_rectArea, Corners(120, 10, 149, 29));
    EXPECT_EQ(v.m_rectArea.size(), QSize(30, 20));

    // A click without movement changes nothing but still reports.
    changed.clear();
    Send(&v, QEvent::MouseButtonPress, QPoint(130, 20));
    Send(&v, QEvent::MouseButtonRelease, QPoint(130, 20));
    EXPECT_EQ(v.m_rectArea, Corners(120, 10, 149, 29));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(v.m_bDragging);

    v.EnableArea(false);
    changed.clear();
    Drag(&v, QPoint(10, 10), QPoint(60, 60));
    EXPECT_EQ(v.m_rectArea, Corners(120, 10, 149, 29));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(v.m_bDragging);
}

TEST(PictureViewer, FitsAndCentresThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(qRgb(0, 200, 0));
    const QString file = dir.filePath("wide.png");
    ASSERT_TRUE(picture.save(file));

    Shown<CPictureViewer> s(200, 200);
    s.viewer.SetPicture(file);
    // 400 by 100 is halved to fit the width, and the 150 rows left over are split into 75 above
    // and 75 below.
    EXPECT_EQ(s.viewer.PictureRect(), QRect(0, 75, 200, 50));
    const QImage shot = s.viewer.grab().toImage();
    const QRgb green = qRgb(0, 200, 0), grey = qRgb(100, 100, 100);
    EXPECT_EQ(shot.pixel(100, 74), grey);
    EXPECT_EQ(shot.pixel(100, 75), green);
    EXPECT_EQ(shot.pixel(100, 124), green);
    EXPECT_EQ(shot.pixel(100, 125), grey);
    EXPECT_EQ(shot.pixel(0, 100), grey);  // the frame is drawn last

    // A tall picture is centred the other way; a missing file leaves none.
    picture = QImage(50, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("tall.png")));
    s.viewer.SetPicture(dir.filePath("tall.png"));
    // Smaller pictures are enlarged too: 50 by 100 doubles to 100 by 200.
    EXPECT_EQ(s.viewer.PictureRect(), QRect(50, 0, 100, 200));
    s.viewer.SetPicture(dir.filePath("none.png"));
    EXPECT_TRUE(s.viewer.m_pixmap.isNull());
}

TEST(GifViewer, ScalesByItsFrameAndSelectsLikeTheStillViewer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("wide.gif");
    {
        // The inner block closes the file, so its bytes are on disk before the viewer opens it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(OneColourGif(40, 10));
    }
    Shown<CGifViewer> s(200, 200);
    s.viewer.SetGif(file);
    ASSERT_TRUE(s.viewer.m_pMovie->isValid());
    EXPECT_EQ(s.viewer.m_pMovie->frameRect().size(), QSize(40, 10));
    s.viewer.resize(200, 100);
    // The smaller factor wins: 200/40 is 5 and 100/10 is 10, giving 200 by 50. At a width of 500
    // the height limits it to 10, giving 400 by 100.
    EXPECT_EQ(s.viewer.m_pMovie->scaledSize(), QSize(200, 50));
    s.viewer.resize(500, 100);
    EXPECT_EQ(s.viewer.m_pMovie->scaledSize(), QSize(400, 100));
    s.viewer.Stop();
    EXPECT_EQ(s.viewer.m_pMovie->state(), QMovie::NotRunning);

    s.viewer.resize(200, 100);
    s.viewer.EnableArea(true);
    EXPECT_EQ(s.viewer.m_rectArea, Corners(50, 25, 149, 74));
    QSignalSpy changed(&s.viewer, &CGifViewer::areaChanged);
    Drag(&s.viewer, QPoint(50, 50), QPoint(190, 50));
    // Same size, same drag and same result as in the picture viewer's test.
    EXPECT_EQ(s.viewer.m_rectArea, Corners(139, 25, 149, 74));
    EXPECT_EQ(changed.count(), 1);
}
