// The plan view offscreen on items of a real show: geometry, background, the mouse
// gestures and the selection they leave, the tool tips and the project's lock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "effects/Effect.h"
#include "fixtureplan/FixtViewScrollArea.h"
#include "fixtureplan/FixturesView.h"
#include "plan/MatrixItem.h"
#include "frame/OBKeyMap.h"
#include "mainwindow/DravikKeys.h"
#include "support/ProjectTextKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/SkinManager.h"

namespace {

using Flags = QList<bool>;

// Both corners belong to the rectangle, so R(0, 0, 299, 399) is 300 wide and 400 high. With a
// right edge well left of the left one the result is an invalid rectangle, which one test uses on
// purpose.
QRect R(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

QColor Skin(int n)
{
    return pSkinManager->m_listColors.at(n);
}

// A mouse move delivered to the hidden widget (QTest moves the cursor instead).
void Move(QWidget* widget, const QPoint& at, Qt::MouseButtons buttons = Qt::NoButton)
{
    // The drags below leave buttons at its default, so the view has to follow a drag by the state
    // its press handler set and not by the buttons in the move.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Builds a plan view directly on a test show, without the window around it. Items are added by
// helpers at known plan positions, and the tests read the view's fields and the fixtures' selected
// beams. The view is declared after the show it refers to and is therefore destroyed before it.
class FixturesViewTest : public ::testing::Test
{
protected:
    FixturesViewTest()
    {
        UseTestSkin();
        view.reset(new CFixturesView(kit.show));
    }

    CFixtureItem* AddFixture(CFixtureProfile* profile, int address, const QPoint& at)
    {
        CFixture* f = AddTestFixture(kit.show, profile, 0, address);
        // A one-beam symbol is 20 x 20 at zoom 1, and each further beam in the row adds 20 to the
        // width; the expected positions in these tests rest on that.
        auto* item = new CFixtureItem(f);
        item->m_Rect.moveTopLeft(at);
        view->AddFixtureItem(item);
        return item;
    }
    CMatrixItem* AddMatrix(const QPoint& at, int address = 200)
    {
        // The default address of 200 keeps the cells' channels well away from the rig's fixtures,
        // which start at 0, 3 and 6.
        CMatrix* m = AddTestMatrix(kit.show, AddRgbBeamProfile(kit.show, 1, "Cell"), 2, 2, address);
        auto* item = new CMatrixItem(m);
        item->m_Rect.moveTopLeft(at);
        item->InitMatrix(m);
        view->AddMatrixItem(item);
        return item;
    }
    // Par, Par, Bar (two beams) in a row at y 20, and the 2 x 2 matrix at (20, 80).
    void BuildRig()
    {
        CFixtureProfile* par = AddRgbBeamProfile(kit.show, 1, "Par");
        CFixtureProfile* bar = AddRgbBeamProfile(kit.show, 2, "Bar");
        items << AddFixture(par, 0, QPoint(20, 20)) << AddFixture(par, 3, QPoint(60, 20))
              << AddFixture(bar, 6, QPoint(100, 20));
        matrix = AddMatrix(QPoint(20, 80));
        view->UpdateSelection();
    }
    QPoint Pixel(const QPoint& plan) const
    {
        // The way back from ToPlan for a view without a crop. At zoom 1.5 plan 25 gives 37.5,
        // rounded to pixel 38, and 38 / 1.5 = 25.3 comes back as 25. With a crop the corner would
        // have to be subtracted first.
        return QPoint(qRound(plan.x() * view->m_fZoom), qRound(plan.y() * view->m_fZoom));
    }
    QList<Flags> Selection() const
    {
        // The list has a fixed order: the fixtures as added, then the matrix's cells. For the rig
        // that is seven entries, the third with two flags for the bar and the last four for the
        // cells.
        QList<Flags> all;
        for (CFixtureItem* item : items)
            all << item->m_pFixture->selectedBeam.Beams();
        for (CFixture* f : matrix->m_pMatrix->fixtures)
            all << f->selectedBeam.Beams();
        return all;
    }
    void Global(float zoom)
    {
        kit.show.globalGroup->zoom = zoom;
        // The second argument is true for the global group and false for a user group; it decides
        // which handles exist and whether the scene or the crop is resized.
        view->UpdateGroup(kit.show.globalGroup, true);
    }

    CTestShow kit;
    std::unique_ptr<CFixturesView> view;
    QList<CFixtureItem*> items;
    CMatrixItem* matrix = nullptr;
};

TEST_F(FixturesViewTest, SceneSizeAndHandles)
{
    // The right edge lies left of the left one, so the rectangle is invalid and the scene falls
    // back to 600 x 400.
    view->SetSceneRect(R(10, 0, 5, 100));
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 600, 400));

    Global(1.5f);
    EXPECT_EQ(view->size(), QSize(900, 600));
    // The global scene keeps its origin at (0, 0), so the handles on the left and top sides stay
    // null; the right, bottom and bottom-right ones remain.
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_TRUE(view->m_Handles[i].isNull()) << i;
    // The view is 900 x 600 here. A handle is 4 pixels wide and starts 5 before the edge, 900 - 5
    // = 895, and it is centred along its side, (600 - 4) / 2 = 298.
    EXPECT_EQ(view->m_Handles[4], QRect(895, 298, 4, 4));
    EXPECT_EQ(view->m_Handles[6], QRect(448, 595, 4, 4));
    EXPECT_EQ(view->m_Handles[7], QRect(895, 595, 4, 4));

    CGroup group("Stage");
    group.zoom = 1.0f;
    view->UpdateGroup(&group, false);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(view->m_Handles[i].isNull()) << i;
    EXPECT_EQ(view->m_Handles[0], QRect(0, 0, 4, 4));
    EXPECT_FALSE(view->m_bCrop);

    // A crop of 200 x 100 at 1.5 gives a view of 300 x 150. The crop changes what is shown, not
    // the size of the scene.
    group.cropRect = R(100, 50, 299, 149);
    group.zoom = 1.5f;
    view->UpdateGroup(&group, false);
    EXPECT_TRUE(view->m_bCrop);
    EXPECT_EQ(view->size(), QSize(300, 150));
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 600, 400));
}

TEST_F(FixturesViewTest, PlanConversion)
{
    // A pixel is divided by the zoom, rounded, and then moved by the crop's corner: (3, 4) at 1.5
    // gives (2, 3), and with the corner at (100, 40) it gives (102, 43).
    struct Case {
        float zoom;
        QRect crop;
        QPoint pixel, plan;
    } cases[] = {
        {1.0f, QRect(), {7, 9}, {7, 9}},
        {0.5f, QRect(), {7, 9}, {14, 18}},
        {1.5f, QRect(), {3, 4}, {2, 3}},     // 2.0 and 2.67
        {1.5f, QRect(), {9, 10}, {6, 7}},    // 6.0 and 6.67
        {1.5f, QRect(), {0, 0}, {0, 0}},
        {1.5f, R(100, 40, 199, 139), {3, 4}, {102, 43}},
        {1.0f, R(100, 40, 199, 139), {5, 5}, {105, 45}},
        {0.5f, R(100, 40, 199, 139), {1, 1}, {102, 42}},
    };
    for (const Case& c : cases) {
        view->m_fZoom = c.zoom;
        view->m_CropRect = c.crop;
        // A default QRect is invalid, so the rows without a crop switch it off.
        view->m_bCrop = c.crop.isValid();
        EXPECT_EQ(view->ToPlan(c.pixel), c.plan) << c.zoom << " " << c.pixel.x();
    }
    // Halves round upward: 1.5 / 2 is 0.75 -> 1, 3 / 2 = 1.5 -> 2 at zoom 2.
    view->m_bCrop = false;
    view->m_fZoom = 2.0f;
    EXPECT_EQ(view->ToPlan(QPoint(3, 1)), QPoint(2, 1));
    // Negative halves go up as well: -1.5 becomes -1 and -0.5 becomes 0. Rounding away from zero
    // would give -2 and -1 and make the step around the origin uneven.
    EXPECT_EQ(view->ToPlan(QPoint(-3, -1)), QPoint(-1, 0));
}

TEST_F(FixturesViewTest, Placement)
{
    Global(1.0f);
    CFixtureItem* item = AddFixture(AddRgbBeamProfile(kit.show, 1, "Par"), 0, QPoint(0, 0));
    // OffsetRect counts from m_DragRect, the place where the drag began, so calling it twice with
    // the same offset does not add up.
    item->m_DragRect = R(20, 20, 39, 39);
    view->m_bGrid = view->m_bMagnetic = true;
    // 20 + 17 = 37 snaps down to 30, and 20 + 5 = 25 snaps down to 20.
    view->OffsetRect(item, 17, 5);
    EXPECT_EQ(item->m_Rect.topLeft(), QPoint(30, 20));
    // With the grid off nothing snaps, although m_bMagnetic is still set.
    view->m_bGrid = false;
    view->OffsetRect(item, 17, 5);
    EXPECT_EQ(item->m_Rect.topLeft(), QPoint(37, 25));
    // A negative left snaps toward zero, and the scene pulls the item back in.
    view->m_bGrid = true;
    item->m_DragRect = R(-3, 40, 16, 59);
    // -3 - 4 = -7 snaps to 0; rounding down would have given -10.
    view->OffsetRect(item, -4, 0);
    EXPECT_EQ(item->m_Rect.topLeft(), QPoint(0, 40));
    struct Case {
        QPoint at, back;
    } edges[] = {{{-5, 50}, {0, 50}}, {{590, 50}, {580, 50}}, {{50, -9}, {50, 0}}, {{50, 395}, {50, 380}}};
    // The 20 x 20 item must lie fully inside the 600 x 400 scene, so its largest corner is (580,
    // 380). The axis that was already in range keeps its value.
    for (const Case& c : edges) {
        item->m_Rect.moveTopLeft(c.at);
        view->CheckValidRect(item);
        EXPECT_EQ(item->m_Rect.topLeft(), c.back) << c.at.x() << "," << c.at.y();
    }

    // Release empties the plan, so GetIniPos answers with its starting place (60, 60). The item
    // above must not be used after this.
    view->Release();
    EXPECT_EQ(view->GetIniPos(40, 40), QPoint(60, 60));
    CFixtureProfile* par = AddRgbBeamProfile(kit.show, 1, "Par2");
    AddFixture(par, 10, QPoint(50, 60));
    CFixtureItem* low = AddFixture(par, 20, QPoint(281, 101));  // right 300, bottom 120
    // A new item goes 61 below the lowest bottom edge: 120 + 61 = 181. Its x returns to 60.
    EXPECT_EQ(view->GetIniPos(40, 40), QPoint(60, 181));
    // One up, so the bottom is 119 and the matrix now decides the row.
    low->m_Rect.moveTopLeft(QPoint(281, 100));
    CMatrixItem* m = AddMatrix(QPoint(100, 82));  // bottom 120, counted as 121
    EXPECT_EQ(m->GetRect().bottom(), 120);
    // The matrix counts one more than its bottom edge, which gives 121 + 61 = 182.
    EXPECT_EQ(view->GetIniPos(40, 40), QPoint(60, 182));
    low->m_Rect.moveTopLeft(QPoint(281, 331));  // bottom 350: no row fits below
    // 350 + 61 = 411 is past the scene's height of 400, so a new column starts at the top, 61 to
    // the right of the rightmost edge: 300 + 61 = 361.
    EXPECT_EQ(view->GetIniPos(40, 40), QPoint(299 + 62, 60));
}

TEST_F(FixturesViewTest, BackgroundGridAndPicture)
{
    kit.show.globalGroup->drawGrid = true;
    kit.show.globalGroup->backColor = QColor(10, 20, 30);
    Global(1.0f);
    QImage image = PaintedPixels(view.get());
    // x 10 and x 50 lie on vertical grid lines; x 15 lies between two lines and shows the group's
    // own colour.
    EXPECT_EQ(image.pixelColor(10, 5), Skin(55));
    EXPECT_EQ(image.pixelColor(50, 33), Skin(55));
    EXPECT_EQ(image.pixelColor(15, 5), QColor(10, 20, 30));
    // The last pixel column belongs to the view's frame, which is drawn over the background.
    EXPECT_EQ(image.pixelColor(view->width() - 1, 100), Skin(12));

    // The picture fills the scene, or with a crop the crop rectangle of a scene-sized picture.
    QTemporaryDir dir;
    // The directory and the picture in it vanish with dir, so it has to live until the last paint
    // of the test.
    const QString path = dir.filePath("back.png");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 100));
    ASSERT_TRUE(picture.save(path));
    kit.show.globalGroup->drawGrid = false;
    kit.show.globalGroup->drawImageBack = true;
    kit.show.globalGroup->imageBack = path;
    Global(1.0f);
    image = PaintedPixels(view.get());
    EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 0, 100));
    // The picture is 8 x 8, so its colour this close to the far corner shows that it was stretched
    // and neither tiled nor placed once.
    EXPECT_EQ(image.pixelColor(590, 390), QColor(200, 0, 100));

    CGroup group("Stage");
    group.drawImageBack = true;
    group.imageBack = path;
    group.backColor = QColor(10, 20, 30);
    group.cropRect = R(100, 100, 199, 199);
    view->UpdateGroup(&group, false);
    ASSERT_NE(view->m_pBackground, nullptr);
    EXPECT_EQ(view->m_pBackground->size(), QSize(600, 400));
    const QImage back = view->m_pBackground->toImage();
    // The stored background is in scene coordinates: (150, 150) is inside the crop and shows the
    // picture, (50, 50) is outside it and keeps the colour.
    EXPECT_EQ(back.pixelColor(150, 150), QColor(200, 0, 100));
    EXPECT_EQ(back.pixelColor(50, 50), QColor(10, 20, 30));
    image = PaintedPixels(view.get());
    // In the view the same pixel (50, 50) means scene (150, 150), because the crop's corner is
    // added; hence the other colour.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(200, 0, 100));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 0, 100));

    // While fileBusy is set the paint leaves the whole view empty, items included.
    kit.show.mainWndFlags.fileBusy = true;
    EXPECT_FALSE(HasInk(PaintedPixels(view.get()), view->rect()));
}

// Adds gestures to the rig at zoom 1.5, a scale at which pixel and plan positions differ and
// rounding shows. Click and Band take plan coordinates, clear the spy and put a wrong value into
// lastSelectedArea, so that ExpectAnnounced afterwards judges the last gesture alone.
class GestureTest : public FixturesViewTest
{
protected:
    void SetUp() override
    {
        Global(1.5f);
        BuildRig();
        // Attached after the rig is built, so the signals from adding items are not counted.
        spy.reset(new QSignalSpy(view.get(), &CFixturesView::selChanged));
    }
    void Click(const QPoint& plan, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        spy->clear();
        lastSelectedArea = 3;
        QTest::mouseClick(view.get(), button, keys, Pixel(plan));
    }
    void Band(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        spy->clear();
        lastSelectedArea = 3;
        // Press, a single move and release. The move is needed because the band takes its size
        // from it.
        QTest::mousePress(view.get(), Qt::LeftButton, keys, Pixel(from));
        Move(view.get(), Pixel(to));
        QTest::mouseRelease(view.get(), Qt::LeftButton, keys, Pixel(to));
    }
    void ExpectAnnounced()
    {
        // Exactly one signal: press and release together may announce a change once, not once
        // each.
        EXPECT_EQ(spy->count(), 1);
        EXPECT_EQ(lastSelectedArea, 0);
    }

    std::unique_ptr<QSignalSpy> spy;
    const Flags on{true}, off{false};
};

TEST_F(GestureTest, ClicksAndDrags)
{
    // A plain click replaces the selection with the item under the pointer.
    Click(QPoint(25, 25));
    EXPECT_EQ(Selection(), QList<Flags>({on, off, {false, false}, off, off, off, off}));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({items[0]}));
    ExpectAnnounced();

    Click(QPoint(105, 25), Qt::ControlModifier);
    // The bar covers x 100 to 139 and the click at 105 hits its first beam, so Ctrl adds that beam
    // and not the whole fixture.
    EXPECT_EQ(Selection(), QList<Flags>({on, off, {true, false}, off, off, off, off}));
    ExpectAnnounced();

    // A press on a selected item drags the whole selection from where it was pressed.
    spy->clear();
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, Pixel(QPoint(25, 25)));
    EXPECT_TRUE(view->m_bMoving);
    Move(view.get(), Pixel(QPoint(25, 25)) + QPoint(1, 0));
    EXPECT_EQ(items[0]->m_Rect.topLeft(), QPoint(20, 20));  // 1 / 1.5 truncated
    // 16 / 1.5 = 10.7 and 31 / 1.5 = 20.7 are truncated to 10 and 20. The bar moves by the same
    // amount, and the unselected second par stays where it was.
    Move(view.get(), Pixel(QPoint(25, 25)) + QPoint(16, 31));
    EXPECT_EQ(items[0]->m_Rect.topLeft(), QPoint(30, 40));
    EXPECT_EQ(items[2]->m_Rect.topLeft(), QPoint(110, 40));
    EXPECT_EQ(items[1]->m_Rect.topLeft(), QPoint(60, 20));
    // The offset is measured from the press again, not from the previous move: 2 / 1.5 truncates
    // to 1, and the item returns to (21, 21).
    Move(view.get(), Pixel(QPoint(25, 25)) + QPoint(2, 2));
    EXPECT_EQ(items[0]->m_Rect.topLeft(), QPoint(21, 21));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, Pixel(QPoint(25, 25)) + QPoint(2, 2));
    EXPECT_FALSE(view->m_bMoving);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(Selection(), QList<Flags>({on, off, {true, false}, off, off, off, off}));

    // Shift selects the profile's family.
    Click(QPoint(65, 25), Qt::ShiftModifier);
    // Both pars share a profile and are selected together, and the bar chosen before is dropped.
    EXPECT_EQ(Selection(), QList<Flags>({on, on, {false, false}, off, off, off, off}));
    ExpectAnnounced();

    // A right click on a selected fixture keeps the selection and starts no drag; the
    // context menu announces the selection once more before it is built.
    spy->clear();
    int menus = 0;
    // The replacement runs instead of the real menu, so no popup opens that the test would have to
    // close.
    view->menuRunner = [&menus](QMenu*, const QPoint&) { ++menus; };
    QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, Pixel(QPoint(65, 25)));
    EXPECT_FALSE(view->m_bMoving);
    QTest::mouseRelease(view.get(), Qt::RightButton, Qt::NoModifier, Pixel(QPoint(65, 25)));
    EXPECT_EQ(Selection(), QList<Flags>({on, on, {false, false}, off, off, off, off}));
    EXPECT_EQ(spy->count(), 2);

    // A click on an empty place clears the selection even with Ctrl held.
    Click(QPoint(300, 300), Qt::ControlModifier);
    EXPECT_EQ(Selection(), QList<Flags>({off, off, {false, false}, off, off, off, off}));
    EXPECT_TRUE(view->m_SelectedItems.isEmpty());
    ExpectAnnounced();
}

TEST_F(GestureTest, BandsAndTheLockedPlan)
{
    Band(QPoint(10, 10), QPoint(70, 90));  // touches both pars and the two upper cells
    // Touching is enough: the second par reaches to x 79 while the band ends at 70. The bar begins
    // at 100 and stays out.
    EXPECT_EQ(Selection(), QList<Flags>({on, on, {false, false}, on, on, off, off}));
    // A matrix counts as selected as soon as some of its cells are.
    EXPECT_TRUE(matrix->m_bSelected);
    ExpectAnnounced();

    Band(QPoint(50, 10), QPoint(125, 30), Qt::ControlModifier);
    // With Ctrl the band toggles what it touches, so the second par goes off and both beams of the
    // bar go on. The cells outside the band keep their state.
    EXPECT_EQ(Selection(), QList<Flags>({on, off, {true, true}, on, on, off, off}));
    ExpectAnnounced();

    // Locked: a click on a cell toggles it through the release's one-point band.
    view->m_bLocked = true;
    Click(QPoint(45, 105));
    EXPECT_EQ(Selection(), QList<Flags>({on, off, {true, true}, on, on, off, on}));
    ExpectAnnounced();
    Click(QPoint(25, 85));
    EXPECT_EQ(Selection(), QList<Flags>({on, off, {true, true}, off, on, off, on}));
    // and a click on a fixture toggles its beam.
    Click(QPoint(25, 25));
    EXPECT_EQ(Selection(), QList<Flags>({off, off, {true, true}, off, on, off, on}));
    // A locked plan lets the selection change but never starts a move.
    EXPECT_FALSE(view->m_bMoving);
    ExpectAnnounced();
}

TEST_F(GestureTest, HandlesResizeTheSceneOrTheCrop)
{
    CFixtViewScrollArea area;
    // setWidget makes the area the view's owner although the unique_ptr owns it too. The view must
    // be taken out before the area is destroyed, or it would be deleted twice. An ASSERT in
    // between would skip that step, so the test keeps to EXPECT.
    area.setWidget(view.get());
    area.setWidgetResizable(true);
    area.setAlignment(Qt::AlignCenter);
    view->m_pScrollArea = &area;
    Global(1.0f);

    // One pixel inside the handle, so that the hover surely hits it.
    const QPoint handle = view->m_Handles[4].topLeft() + QPoint(1, 1);
    Move(view.get(), handle);
    EXPECT_EQ(view->m_iHandle, 4);
    EXPECT_EQ(view->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, handle);
    Move(view.get(), QPoint(300, handle.y()));
    EXPECT_EQ(view->m_BandRect, R(0, 0, 299, 399));
    EXPECT_TRUE(area.m_bShowRect);
    Move(view.get(), QPoint(-20, handle.y()));
    // Dragging past the left side stops the band at width zero and does not turn it inside out.
    EXPECT_EQ(view->m_BandRect.width(), 0);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, handle.y()));
    EXPECT_FALSE(area.m_bShowRect);
    // The scene cannot become smaller than its items need, so the empty band ends at the minimum
    // width. The height was not dragged and stays at 400.
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, view->GetMinViewRect().width(), 400));
    EXPECT_EQ(view->m_SceneRect.width(), 140);  // the two-beam bar ends at 139
    EXPECT_TRUE(kit.show.mainWndFlags.modified);
    // The hovered handle is cleared by hand so that the second half starts without one.
    view->m_iHandle = CFixturesView::HANDLE_NONE;

    // A user group: the top-left handle moves the crop's corner by the band / zoom.
    view->SetSceneRect(QRect(0, 0, 600, 400));
    CGroup group("Stage");
    group.zoom = 2.0f;
    // 200 x 200 at zoom 2 gives a view of 400 x 400.
    group.cropRect = R(10, 10, 209, 209);
    view->UpdateGroup(&group, false);
    Move(view.get(), QPoint(1, 1));
    EXPECT_EQ(view->m_iHandle, 0);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    Move(view.get(), QPoint(20, 12));
    // The band ends at 397, and 397 / 2 = 198.5 rounds to 199. With the old corner, 10, that is
    // 209 again, so the edges that were not dragged do not creep.
    EXPECT_EQ(view->m_BandRect, R(20, 12, 397, 397));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    // The band / 2, (10, 6, 199, 199), moves the crop's corner; the items all lie inside.
    EXPECT_EQ(view->m_CropRect, R(20, 16, 209, 209));
    view->m_pScrollArea = nullptr;
    area.takeWidget();
}

TEST_F(GestureTest, SelectionCommands)
{
    // Fixture 3 sits at address 6 with six channels; the matrix's first cell at 200.
    unsigned char** levels = kit.show.GetCurrentDmxArray();
    // Channel 11 is the last of the bar's 6 to 11. One level above zero selects the fixture with
    // both beams.
    levels[0][11] = 1;
    levels[0][201] = 9;
    view->SelectActiv();
    EXPECT_EQ(Selection(), QList<Flags>({off, off, {true, true}, on, off, off, off}));
    ExpectAnnounced();

    // Four channels from 510 would run to 513, but a universe ends at 511; the look-up has to stop
    // there, or it would take the next row's levels for this fixture's.
    CFixture* edge = AddTestFixture(kit.show, AddTestProfile(kit.show, 4), 0, 510);
    auto* item = new CFixtureItem(edge);
    item->m_Rect.moveTopLeft(QPoint(300, 300));
    view->AddFixtureItem(item);
    levels[1][0] = levels[1][1] = 255;  // the next universe's row follows channel 511
    view->SelectActiv();
    EXPECT_FALSE(item->m_bSelected);
    levels[0][511] = 3;
    view->SelectActiv();
    EXPECT_TRUE(item->m_bSelected);

    // An effect on fixtures not on the plan: nothing selected, nothing announced.
    CFixture* elsewhere = AddTestFixture(kit.show, AddTestProfile(kit.show, 1), 2, 0);
    CEffect effect(EFFECT_TRICHRO);
    // The three lists are parallel: entry i names a fixture, the beam within it and whether that
    // beam is used.
    effect.beamFixtures = {elsewhere};
    effect.beamIndexes = {0};
    effect.beamSel = {true};
    spy->clear();
    EXPECT_FALSE(view->SelectEffectFixtures(&effect));
    // The earlier selection is cleared even though the call finds nothing and returns false.
    EXPECT_TRUE(Selection() == QList<Flags>({off, off, {false, false}, off, off, off, off}));
    EXPECT_EQ(spy->count(), 0);
    effect.beamFixtures = {items[2]->m_pFixture, matrix->m_pMatrix->fixtures[3]};
    // Index 1 is the bar's second beam, index 0 the single beam of the last cell.
    effect.beamIndexes = {1, 0};
    effect.beamSel = {true, true};
    EXPECT_TRUE(view->SelectEffectFixtures(&effect));
    EXPECT_EQ(Selection(), QList<Flags>({off, off, {false, true}, off, off, off, on}));
    EXPECT_EQ(spy->count(), 1);

    // The selection list in fixture id order, equal ids in list order.
    items[2]->m_pFixture->id = 1;
    items[0]->m_pFixture->id = 5;
    view->SelectAll();
    EXPECT_EQ(view->m_SelectedItems.mid(0, 3), QList<CFixtureItem*>({items[2], items[1], items[0]}));
    view->Select12();
    // One beam in two stays on. Counted along the items, the four beams give on, off, on, off,
    // with the last two inside the bar.
    EXPECT_EQ(Selection().mid(0, 3), QList<Flags>({on, off, {true, false}}));
}

TEST_F(GestureTest, ToolTips)
{
    Global(1.0f);
    items[0]->m_pFixture->name = "Par.3";
    items[0]->m_pFixture->id = 3;
    items[0]->m_pFixture->address = 10;
    items[0]->m_pFixture->profile = AddTestProfile(kit.show, 8);
    Move(view.get(), QPoint(25, 25));
    EXPECT_TRUE(view->m_bToolTipPending);
    // Called directly in place of the timer, so the test does not have to wait for the delay.
    view->ShowToolTip();
    // Addresses and universes are stored from 0 and shown from 1: address 10 with 8 channels reads
    // 11 to 18, in U1.
    EXPECT_EQ(view->ToolTipText(), "Par.3 - #3\n@ : 11 - 18 [U1]");
    EXPECT_TRUE(view->m_bToolTipShown);
    Move(view.get(), QPoint(26, 25));
    EXPECT_FALSE(view->m_bToolTipShown);
    Move(view.get(), QPoint(27, 25));
    EXPECT_FALSE(view->m_bToolTipShown);  // the same fixture is not armed again
    EXPECT_EQ(view->m_pToolTipFixture, items[0]->m_pFixture);

    CMatrix* m = matrix->m_pMatrix;
    m->SortFixtArray();
    Move(view.get(), QPoint(45, 85));
    // The pointer is over a single cell, yet the tip is armed for the matrix as a whole.
    EXPECT_EQ(view->m_pToolTipMatrix, m);
    EXPECT_EQ(view->ToolTipText(), QStringLiteral("Matrix #1 [2 x 2]\nCell\n@ : %1 [U1] - %2 [U1]")
                                       .arg(m->firstAddress + 1)
                                       .arg(m->lastAddress + 1));

    // A fixture that leaves the plan while its tip is armed is never read.
    Move(view.get(), QPoint(500, 300));
    Move(view.get(), QPoint(65, 25));
    EXPECT_EQ(view->m_pToolTipFixture, items[1]->m_pFixture);
    CFixture* gone = items[1]->m_pFixture;
    // The order matters: the item leaves the view before it is deleted, and the fixture leaves the
    // group before it is deleted, so no list holds a freed pointer.
    view->RemoveFixtureItem(items[1]);
    delete items[1];
    kit.show.globalGroup->fixtures.removeOne(gone);
    delete gone;
    items.removeAt(1);
    // The view still has the address of the deleted fixture. It has to look for that address among
    // its items before using it, and clears it when it is not found.
    view->ShowToolTip();
    EXPECT_FALSE(view->m_bToolTipShown);
    EXPECT_EQ(view->m_pToolTipFixture, nullptr);
}

TEST_F(FixturesViewTest, TheProjectKeepsTheLock)
{
    InitKeyMap();
    view->SetSceneMoveLock(true);
    CDravikFile out;
    out.Init();
    kit.show.WriteParams(out);
    CTestShow reader;
    // The view must exist before the project is read, since the lock is passed to it through the
    // show's link. Its constructor sets that link, as the last check confirms.
    CFixturesView readerView(reader.show);
    CDravikFile in;
    ASSERT_TRUE(ReadBack(out, in));
    reader.show.ReadParams(in);
    EXPECT_TRUE(readerView.m_bLocked);
    EXPECT_EQ(reader.show.links.fixturesView, &readerView);
}

// The global group at 1.5 with a band being dragged, then a cropped user group.
TEST_F(FixturesViewTest, Look)
{
    kit.show.globalGroup->drawGrid = true;
    Global(1.5f);
    BuildRig();
    matrix->SelectAll();
    items[1]->SelectAll();
    view->UpdateSelected();
    // Pixel (300, 250) is plan (200, 167), an empty place, so the press starts a band, which is
    // still open when the picture is taken.
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    Move(view.get(), QPoint(420, 330));
    QImage image = Grabbed(view.get());
    EXPECT_TRUE(image.save(QDir::temp().filePath("plan_view_global.png")));
    // The right handle covers x 895 to 898 and y 298 to 301, so this pixel lies on it. The saved
    // pictures are for looking at and are not compared.
    EXPECT_EQ(image.pixelColor(896, 299), QColor(Qt::white));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(420, 330));

    CGroup group("Stage");
    group.zoom = 2.0f;
    group.drawGrid = true;
    group.cropRect = R(10, 10, 159, 119);
    view->UpdateGroup(&group, false);
    image = Grabbed(view.get());
    EXPECT_TRUE(image.save(QDir::temp().filePath("plan_view_crop.png")));
    // The crop of 150 x 110 is shown at twice its size.
    EXPECT_EQ(view->size(), QSize(300, 220));
}

}  // namespace
