/*
 * Drives a pan/tilt canvas with mouse events and checks the control points in the effect, the
 * positions sent to the host, and the pixels and cursor shown. The fixture shares one effect
 * between the generator and the grid; Figure() writes points into it and then runs the generator's
 * and the grid's update calls, before a test picks a mode and presses, moves and releases. An axis
 * has 256 pixels for values of 0 to 65535, and tilt grows upwards while y grows downwards. Message
 * boxes and pointer changes are recorded for the tests to compare.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <initializer_list>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/PanTiltGridHost.h"
#include "widgets/SkinManager.h"

namespace {

// One report to the host: pan and tilt are the high bytes, mpan and mtilt the low bytes of the
// 16-bit values.
struct SPos {
    int pan, tilt, mpan, mtilt;
};

class CRecordingGridHost : public IPanTiltGridHost
{
public:
    void SetPos(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt) override
    {
        positions.append({pan, tilt, mpan, mtilt});
    }
    QList<SPos> positions;
};

// Values whose point lands exactly on pixel (x, y).
int PanAt(int x)
{
    // One pixel is 65535 / 256 = 255.996 values wide, so x * 256 lies just past the pixel's start:
    // 25600 gives 100.0015 and truncates to 100. Keep x below 256; 256 would give 65536, outside
    // the range.
    return x * 256;
}
int TiltAt(int y)
{
    // The flipped axis truncates the other way, hence the - 1: for y = 100 the value 39935 gives
    // 256 - 155.998 = 100.002, so 100, whereas 39936 would give 99.998 and land on 99.
    return (256 - y) * 256 - 1;
}

QColor Skin(int n)
{
    return pSkinManager->m_listColors.at(n);
}

struct PanTiltGridTest : ::testing::Test {
    PanTiltGridTest()
    {
        UseTestSkin(1);
        // Handed to the generator below; the fixture keeps the bare pointer to change points and
        // never deletes it.
        effect = new CPanTiltEffect;
        effect->shapeType = PT_SHAPE_CIRCLE;
        generator.SetEffect(effect);
        grid.reset(new CPanTiltGrid(&generator, effect, &host, nullptr));
        // A message box would hold the test up: the hook notes its title and text and closes it.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->close();
        });
    }
    // The hook captures this, so it has to go before the fixture does.
    ~PanTiltGridTest() override { SetOBBoxHook(nullptr); }

    // A figure of straight lines through these pixels.
    void Figure(std::initializer_list<QPoint> pixels)
    {
        effect->shapeType = PT_SHAPE_LINES;
        effect->ctrlX.clear();
        effect->ctrlY.clear();
        for (const QPoint& p : pixels) {
            effect->ctrlX.append(PanAt(p.x()));
            effect->ctrlY.append(TiltAt(p.y()));
        }
        generator.panTiltGenerator.AllocateShapeMemory();
        grid->UpdateShape(true);
    }
    void Press(const QPoint& p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mousePress(grid.get(), Qt::LeftButton, keys, p);
    }
    void Release(const QPoint& p) { QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, p); }
    void Move(const QPoint& p, Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QMouseEvent move(QEvent::MouseMove, p, grid->mapToGlobal(p), Qt::NoButton, buttons, keys);
        QApplication::sendEvent(grid.get(), &move);
    }
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Press(from, keys);
        Move(to, Qt::LeftButton, keys);
        Release(to);
    }
    QPoint Ctrl(int i) const { return grid->CtrlPoints().at(i); }

    CEffectGenerator generator;
    CPanTiltEffect* effect;  // the generator's
    CRecordingGridHost host;
    CCursorRecorder cursor;
    // Members are destroyed in reverse order, so the grid goes before the host, generator and
    // effect it was given.
    std::unique_ptr<CPanTiltGrid> grid;
    QStringList boxes;
};

} // namespace

TEST_F(PanTiltGridTest, ValuesAndPixelsConvertWithTheSinglePrecisionFactorsTruncating)
{
    struct {
        // The truncation shows at 255, which is 0.996 of a pixel and gives 0, while 256 gives 1.
        int pan, x;
    } pans[] = {{0, 0}, {32768, 128}, {65535, 256}, {255, 0}, {256, 1}};
    for (const auto& c : pans)
        EXPECT_EQ(grid->PanToX(c.pan), c.x) << c.pan;
    struct {
        int tilt, y;
    } tilts[] = {{0, 256}, {32768, 127}, {65535, 0}};
    for (const auto& c : tilts)
        EXPECT_EQ(grid->TiltToY(c.tilt), c.y) << c.tilt;
    EXPECT_EQ(grid->XToPan(128), 32767);
    EXPECT_EQ(grid->XToPan(0), 0);
    EXPECT_EQ(grid->YToTilt(128), 32768);
    EXPECT_EQ(grid->YToTilt(0), 65535);
    EXPECT_EQ(grid->size(), QSize(256, 256));
}

TEST_F(PanTiltGridTest, APressHitsThePointBoxFromFourLeftToThreeRightAndTheEarlierPointWins)
{
    // The first two points are 2 pixels apart, so their hit boxes overlap; the third stands alone.
    Figure({{100, 100}, {102, 101}, {200, 200}});
    ASSERT_EQ(Ctrl(0), QPoint(100, 100));
    ASSERT_EQ(Ctrl(2), QPoint(200, 200));
    Press(QPoint(196, 200));
    Release(QPoint(196, 200));
    EXPECT_EQ(grid->GetCurCtrl(), 2) << "4 pixels left hits";
    Press(QPoint(200, 196));
    Release(QPoint(200, 196));
    EXPECT_EQ(grid->GetCurCtrl(), 2) << "4 pixels above hits";
    // Both overlapping points hold (102, 101): the first in the list takes it.
    Press(QPoint(102, 101));
    Release(QPoint(102, 101));
    EXPECT_EQ(grid->GetCurCtrl(), 0);

    const QVector<int> pans = effect->ctrlX, tilts = effect->ctrlY;
    cursor.blanks.clear();
    // Add mode is left out: there a press on empty canvas inserts a point.
    for (int mode : {CPanTiltGrid::MODE_DEFAULT, CPanTiltGrid::MODE_START, CPanTiltGrid::MODE_REMOVE}) {
        if (mode == CPanTiltGrid::MODE_DEFAULT)
            grid->SetDefaultMode();
        else if (mode == CPanTiltGrid::MODE_START)
            grid->SetStartMode();
        else
            grid->SetRemoveMode();
        const int current = grid->GetCurCtrl();
        // The box reaches from -4 to +3, so 204 is the first pixel outside on each axis; (20, 20)
        // is far from each point.
        for (const QPoint& miss : {QPoint(204, 200), QPoint(200, 204), QPoint(20, 20)}) {
            host.positions.clear();
            Press(miss);
            Move(miss + QPoint(30, 30));
            Release(miss + QPoint(30, 30));
            EXPECT_EQ(grid->GetCurCtrl(), current) << mode;
            EXPECT_EQ(grid->GetStartCtrl(), 0) << mode;
            EXPECT_TRUE(host.positions.isEmpty()) << mode;
        }
        EXPECT_EQ(effect->ctrlX, pans) << mode;
        EXPECT_EQ(effect->ctrlY, tilts) << mode;
        EXPECT_TRUE(cursor.blanks.isEmpty());
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PanTiltGridTest, ADefaultDragMovesThePointAtTheChosenPrecisionAndPutsThePointerBackOnIt)
{
    Figure({{100, 100}, {200, 150}, {50, 200}});
    grid->SetPrecision(10);
    // Inside the first point's box but 3 pixels left and 2 below its centre, to tell a drag
    // measured from the press from one measured from the point.
    const QPoint pressAt(97, 102);
    Press(pressAt);
    EXPECT_EQ(cursor.blanks, QList<bool>{true});
    // The first move starts from the press, not from the point.
    Move(pressAt);
    EXPECT_EQ(effect->ctrlX[0], int(97 * (65535.0f / 256.0f)));
    EXPECT_EQ(effect->ctrlY[0], 65535 - int(102 * (65535.0f / 256.0f)));
    // A tenth of the travel.
    Move(pressAt + QPoint(100, -100));
    // 100 pixels at precision 10 are 10: x goes from 97 to 107, y from 102 to 92.
    EXPECT_EQ(effect->ctrlX[0], int(107 * (65535.0f / 256.0f)));
    EXPECT_EQ(effect->ctrlY[0], 65535 - int(92 * (65535.0f / 256.0f)));
    // Converting to a value and back truncates twice, so a pixel may be lost.
    EXPECT_NEAR(Ctrl(0).x(), 107, 1);
    EXPECT_NEAR(Ctrl(0).y(), 92, 1);
    ASSERT_FALSE(host.positions.isEmpty());
    const SPos last = host.positions.last();
    EXPECT_EQ(last.pan, effect->ctrlX[0] >> 8);
    EXPECT_EQ(last.mpan, effect->ctrlX[0] & 255);
    EXPECT_EQ(last.tilt, effect->ctrlY[0] >> 8);
    EXPECT_EQ(last.mtilt, effect->ctrlY[0] & 255);
    // Far past the canvas the values stop at the range's ends.
    Move(pressAt + QPoint(-5000, 5000));
    // -5000 / 10 puts x at 97 - 500, well below 0, and y at 602, beyond the bottom edge where tilt
    // is 0.
    EXPECT_EQ(effect->ctrlX[0], 0);
    EXPECT_EQ(effect->ctrlY[0], 0);
    Move(pressAt + QPoint(5000, -5000));
    EXPECT_EQ(effect->ctrlX[0], 65535);
    EXPECT_EQ(effect->ctrlY[0], 65535);
    EXPECT_EQ(effect->ctrlX[1], PanAt(200)) << "only the current point moves";

    Release(pressAt);
    ASSERT_EQ(cursor.moves.size(), 1);
    EXPECT_EQ(cursor.moves.last(), grid->mapToGlobal(grid->CurPoint()));
    EXPECT_EQ(grid->CurPoint(), Ctrl(0));
    EXPECT_EQ(cursor.blanks, (QList<bool>{true, false}));
    // Released, the mouse no longer drags.
    const QVector<int> pans = effect->ctrlX;
    Move(QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(effect->ctrlX, pans);
}

TEST_F(PanTiltGridTest, StartModePicksTheStartPointWithoutDragging)
{
    Figure({{100, 100}, {200, 150}, {50, 200}});
    grid->SetStartMode();
    host.positions.clear();
    Press(Ctrl(2));
    Move(Ctrl(2) + QPoint(40, 0));
    Release(Ctrl(2) + QPoint(40, 0));
    EXPECT_EQ(grid->GetCurCtrl(), 2);
    EXPECT_EQ(grid->GetStartCtrl(), 2);
    EXPECT_EQ(effect->ctrlX[2], PanAt(50));
    ASSERT_EQ(host.positions.size(), 1);
    EXPECT_EQ(host.positions[0].pan, PanAt(50) >> 8);
    EXPECT_TRUE(cursor.blanks.isEmpty());
    EXPECT_TRUE(ShowsPicture(Grabbed(grid.get()), pSkinManager->m_listPictures.at(7).toImage(),
                             Ctrl(2) - QPoint(8, 8)));
}

TEST_F(PanTiltGridTest, AddInsertsAfterTheNearestPointAndRemoveKeepsTwoPoints)
{
    Figure({{50, 50}, {200, 50}, {200, 200}});
    grid->SetAddMode();
    // Nearest is point 1 at (200, 50), about 71 pixels away against 81 for point 2, so the new one
    // becomes index 2 and the old point 2 becomes 3.
    Press(QPoint(190, 120));
    ASSERT_EQ(effect->nbControls, 4);
    EXPECT_EQ(grid->GetCurCtrl(), 2);
    EXPECT_EQ(effect->ctrlX[2], grid->XToPan(190));
    EXPECT_EQ(effect->ctrlY[2], grid->YToTilt(120));
    EXPECT_EQ(grid->PathPoints().size(), 4 * effect->nbPtsPerCtrl);

    // The start on the last point, then that point removed: the start goes back to 0.
    grid->SetStartMode();
    Press(Ctrl(3));
    ASSERT_EQ(grid->GetStartCtrl(), 3);
    grid->SetRemoveMode();
    Press(Ctrl(3));
    EXPECT_EQ(effect->nbControls, 3);
    EXPECT_EQ(grid->GetStartCtrl(), 0);
    EXPECT_EQ(grid->GetCurCtrl(), 0);
    Press(Ctrl(1));
    EXPECT_EQ(effect->nbControls, 2);
    EXPECT_EQ(grid->CtrlPoints().size(), 2);
    EXPECT_TRUE(boxes.isEmpty());
    // Three points are left after the first removal and two after the second. The third press is
    // refused with the message box and changes nothing.
    const QVector<int> pans = effect->ctrlX;
    Press(Ctrl(1));
    EXPECT_EQ(boxes, QStringList{"Pan Tilt|You must keep 2 points at least..."});
    EXPECT_EQ(effect->ctrlX, pans);
}

TEST_F(PanTiltGridTest, MoveModeFramesTheFigureAndTheHoverShowsTheHandles)
{
    Figure({{60, 40}, {180, 100}, {120, 200}, {60, 120}});
    grid->SetMoveMode();
    const SPixelSides& r = grid->MoveRect();
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 179);
    EXPECT_EQ(r.bottom, 199);
    // The handles have some tolerance: (58, 38) lies 2 pixels outside the corner (60, 40) and
    // still takes it, (59, 150) is 1 pixel off the left side.
    struct {
        QPoint at;
        int function;
        Qt::CursorShape shape;
    } hovers[] = {
        {{100, 100}, CPanTiltGrid::SCALE_MOVE, Qt::SizeAllCursor},
        {{179, 100}, CPanTiltGrid::SCALE_RIGHT, Qt::SizeHorCursor},
        {{59, 150}, CPanTiltGrid::SCALE_LEFT, Qt::SizeHorCursor},
        {{100, 41}, CPanTiltGrid::SCALE_TOP, Qt::SizeVerCursor},
        {{100, 200}, CPanTiltGrid::SCALE_BOTTOM, Qt::SizeVerCursor},
        {{58, 38}, CPanTiltGrid::SCALE_TOP_LEFT, Qt::SizeFDiagCursor},
        {{180, 200}, CPanTiltGrid::SCALE_BOTTOM_RIGHT, Qt::SizeFDiagCursor},
        {{178, 40}, CPanTiltGrid::SCALE_TOP_RIGHT, Qt::SizeBDiagCursor},
        {{60, 199}, CPanTiltGrid::SCALE_BOTTOM_LEFT, Qt::SizeBDiagCursor},
        {{10, 10}, CPanTiltGrid::SCALE_NONE, Qt::ArrowCursor},
    };
    for (const auto& h : hovers) {
        Move(h.at, Qt::NoButton);
        EXPECT_EQ(grid->ScaleFunc(), h.function) << h.at.x() << "," << h.at.y();
        EXPECT_EQ(grid->cursor().shape(), h.shape) << h.at.x() << "," << h.at.y();
    }
    grid->SetDefaultMode();
    EXPECT_EQ(grid->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PanTiltGridTest, MovingTheFigureStopsAtTheBorderAndMovesEveryPointByTheClampedAmount)
{
    Figure({{60, 40}, {180, 100}, {120, 200}});
    grid->SetMoveMode();
    const QVector<int> pans = effect->ctrlX, tilts = effect->ctrlY;
    // 100 pixels left and up, but the rectangle only has 60 and 40 to go.
    Drag(QPoint(120, 120), QPoint(20, 20));
    const SPixelSides& r = grid->MoveRect();
    // The move stops at 60 left and 40 up: left 60 - 60 = 0, right 179 - 60 = 119, bottom 199 - 40
    // = 159.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 119);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 159);
    // Up means a larger tilt, hence the positive 40. The two are truncated to -15359 and 10239
    // before being added, so all points shift by the same whole value.
    const int dPan = int(-60 * 65535.0 / 256), dTilt = int(40 * 65535.0 / 256);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(effect->ctrlX[i], qBound(0, pans[i] + dPan, 65535)) << i;
        EXPECT_EQ(effect->ctrlY[i], qBound(0, tilts[i] + dTilt, 65535)) << i;
    }
    // The handles went with the rectangle.
    Move(QPoint(119, 80), Qt::NoButton);
    EXPECT_EQ(grid->ScaleFunc(), CPanTiltGrid::SCALE_RIGHT);
}

TEST_F(PanTiltGridTest, ResizingKeepsTenPixelsAndShiftKeepsTheProportions)
{
    // Rectangle (50, 128) .. (200, 199).
    Figure({{50, 128}, {201, 150}, {120, 200}});
    grid->SetMoveMode();
    ASSERT_EQ(grid->MoveRect().right, 200);
    ASSERT_EQ(grid->MoveRect().top, 128);
    Drag(QPoint(100, 128), QPoint(100, 250));
    EXPECT_EQ(grid->MoveRect().top, 189) << "10 pixels above the bottom";
    EXPECT_EQ(grid->MoveRect().right, 200);

    Figure({{50, 128}, {201, 150}, {120, 200}});
    // The grid is still in move mode after the squeeze above, so its rectangle is computed anew
    // from the new points.
    grid->UpdateMoveRect();
    // With Shift the right side follows: 256 * 200 / 128 is past the border, so it stops
    // at 255 and the top is computed back from it.
    Drag(QPoint(100, 128), QPoint(100, 0), Qt::ShiftModifier);
    // 256 * 200 / 128 = 400 asks for more than the canvas has; 128 * 255 / 200 = 163 in whole
    // numbers puts the top at 256 - 163 = 93.
    EXPECT_EQ(grid->MoveRect().right, 255);
    EXPECT_EQ(grid->MoveRect().top, 256 - (128 * 255) / 200);
    for (int i = 0; i < 3; i++) {
        EXPECT_GE(effect->ctrlX[i], 0);
        EXPECT_LE(effect->ctrlY[i], 65535);
    }
}

TEST_F(PanTiltGridTest, DraggingTheRightSideSpreadsThePointsFromTheLeftmostOne)
{
    Figure({{40, 60}, {100, 90}, {140, 200}});
    grid->SetMoveMode();
    ASSERT_EQ(grid->MoveRect().right, 139);
    const QVector<int> pans = effect->ctrlX, tilts = effect->ctrlY;
    Drag(QPoint(139, 100), QPoint(239, 100));
    EXPECT_EQ(grid->MoveRect().right, 239);
    EXPECT_EQ(effect->ctrlX[0], pans[0]) << "the anchor stays";
    // The sides turned into values, truncated: 35583 and 61183. With the anchor at 10240 the ratio
    // is 50943 / 25343 = 2.01, which takes the point at 25600 to 41115.
    const double e0 = int(139 * 65535.0 / 256), e1 = int(239 * 65535.0 / 256);
    const double ratio = (e1 - pans[0]) / (e0 - pans[0]);
    for (int i = 1; i < 3; i++)
        EXPECT_EQ(effect->ctrlX[i], int(pans[0] + (pans[i] - pans[0]) * ratio)) << i;
    EXPECT_EQ(effect->ctrlY, tilts);
    int right = 0;
    for (const QPoint& p : grid->PathPoints())
        right = qMax(right, p.x());
    EXPECT_GE(right, 238) << "the path follows";
}

// A figure flat on the pan axis must not divide by zero: the line keeps its pans.
TEST_F(PanTiltGridTest, AVerticalLineResizedSideways)
{
    // Two points with the same pan give a width of 0 to divide by. In column 1 the right side
    // reads 0, left of the left side, so the press at -2 is 2 pixels from the right side and 3
    // from the left.
    struct {
        int x;          // the line's pixel column
        QPoint press;   // on the side's handle
        bool shift;
    } cases[] = {
        {0, {1, 100}, false},   // left side: every pan equals the side's value
        {0, {1, 100}, true},
        {1, {-2, 100}, false},  // right side with a press-time right of 0
        {1, {-2, 100}, true},
    };
    for (const auto& c : cases) {
        Figure({{c.x, 40}, {c.x, 180}});
        grid->SetMoveMode();
        const QVector<int> pans = effect->ctrlX, tilts = effect->ctrlY;
        Drag(c.press, QPoint(120, 100), c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(effect->ctrlX, pans) << c.x << c.shift;
        // With Shift on the left side the height follows the width, so there the tilts may change,
        // except for the top point's.
        if (c.x == 1 || !c.shift)
            EXPECT_EQ(effect->ctrlY, tilts) << c.x << c.shift << ": the bottom did not move";
        else
            EXPECT_EQ(effect->ctrlY[0], tilts[0]) << "the top point anchors the stretch";
        for (int v : effect->ctrlY) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 65535);
        }
        grid->SetDefaultMode();
    }
}

TEST_F(PanTiltGridTest, PaintingShowsTheGridTheFigureAndInMoveModeTheRectangle)
{
    Figure({{60, 40}, {180, 100}, {120, 200}});
    QImage image = Grabbed(grid.get());
    for (int k = 5; k <= 250; k += 5) {
        if (k == 125 || k == 130)
            continue;  // beside the 2-pixel centre line
        EXPECT_EQ(image.pixel(k, 2), Rgb(Skin(55))) << k;
        EXPECT_EQ(image.pixel(2, k), Rgb(Skin(55))) << k;
    }
    EXPECT_EQ(image.pixel(7, 7), Rgb(Skin(54)));
    EXPECT_EQ(image.pixel(128, 20), Rgb(Skin(12)));
    EXPECT_EQ(image.pixel(20, 128), Rgb(Skin(12)));
    // Control points 8 pixels wide in colour 25 (the first one lies under the cursor).
    EXPECT_EQ(image.pixel(Ctrl(2) + QPoint(-4, 3)), Rgb(Skin(25)));
    EXPECT_EQ(image.pixel(Ctrl(2) + QPoint(3, -4)), Rgb(Skin(25)));
    const QPoint mid = grid->PathPoints().at(1);  // between two control points
    EXPECT_EQ(image.pixel(mid + QPoint(-2, -2)), Rgb(Skin(26)));
    EXPECT_EQ(image.pixel(mid + QPoint(1, 1)), Rgb(Skin(26)));
    EXPECT_TRUE(ShowsPicture(image, pSkinManager->m_listPictures.at(6).toImage(), Ctrl(0) - QPoint(8, 8)));
    const QRgb frame = qRgb(0, 90, 160);
    EXPECT_NE(image.pixel(60, 150), frame);

    grid->SetMoveMode();
    image = Grabbed(grid.get());
    // Of the 150 rows read, a solid line would fill all and no line none; more than 40 but fewer
    // than 150 means gaps.
    int framed = 0;
    for (int y = 45; y < 195; y++)
        framed += image.pixel(60, y) == frame;
    EXPECT_GT(framed, 40) << "a dashed left side";
    EXPECT_LT(framed, 150);
}

TEST_F(PanTiltGridTest, WhilePlayingTheFrozenFigureCarriesTheRedMark)
{
    Figure({{60, 40}, {180, 100}, {120, 200}});
    const QImage before = Grabbed(grid.get());
    grid->StartPlaying();
    // The tilt of 57855 goes in as the bytes 225 and 255, the pan of 7680 as 30 and 0.
    grid->UpdatePlayPos(PanAt(30) >> 8, TiltAt(30) >> 8, PanAt(30) & 255, TiltAt(30) & 255);
    EXPECT_EQ(grid->PlayPos(), QPoint(30, 30));
    QImage image = Grabbed(grid.get());
    EXPECT_EQ(image.pixel(30, 30), qRgb(240, 40, 40));
    // The mark is 8 pixels wide, 26 to 33, with a grey rim round the red; 34 shows the picture as
    // before.
    EXPECT_EQ(image.pixel(26, 26), qRgb(100, 100, 100));
    EXPECT_EQ(image.pixel(33, 33), qRgb(100, 100, 100));
    EXPECT_EQ(image.pixel(34, 34), before.pixel(34, 34));
    // The mark moves on the same picture.
    grid->UpdatePlayPos(200, 50, 0, 0);
    image = Grabbed(grid.get());
    // The old mark must leave nothing behind: its pixels are those of the figure again.
    EXPECT_EQ(image.pixel(30, 30), before.pixel(30, 30));
    EXPECT_EQ(image.pixel(grid->PlayPos()), qRgb(240, 40, 40));
    grid->StopPlaying();
    EXPECT_EQ(Grabbed(grid.get()), before);
}

// OB_PICTURES_DIR keeps the grabs to be looked at.
TEST_F(PanTiltGridTest, Look)
{
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    // Grabs even when no folder is set, so the painting runs in each case; only the saving depends
    // on it.
    const auto keep = [&](const QString& name) {
        const QImage image = Grabbed(grid.get());
        EXPECT_FALSE(image.isNull());
        if (!dir.isEmpty())
            image.save(QDir(dir).filePath(name + ".png"));
    };
    effect->shapeType = PT_SHAPE_CIRCLE;
    grid->InitShape();
    grid->SetStartMode();
    grid->SetDefaultMode();
    keep("pan tilt canvas");
    grid->SetMoveMode();
    keep("pan tilt canvas move");
    grid->SetDefaultMode();
    grid->StartPlaying();
    // Dropping the low bytes shifts the mark by less than one pixel's worth of value.
    grid->UpdatePlayPos(effect->shapePan[3] >> 8, effect->shapeTilt[3] >> 8, 0, 0);
    keep("pan tilt canvas playing");
}
