// The universe grids of the patch tab: geometry, drawing, selection, moves across
// universes, the context menu and library drags; the DIP switch, the library list and the
// time editor.

#include <gtest/gtest.h>

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "fixtures/DrawFixture.h"
#include "patch/DipSwitchCtrl.h"
#include "patch/PatchTab.h"
#include "patch/PatchWnd.h"
#include "patch/ProfilesList.h"
#include "patch/TimeEdit.h"
#include "support/ShowKit.h"
#include "support/ShowPatchKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/CursorSeam.h"

namespace {

// Mouse grabs recorded instead of taking the machine's pointer.
class RecordingCursor : public ICursorSeam
{
public:
    void Grab(QWidget* widget) override { grabbed = widget; }
    // The pointer is cleared only for the widget that holds it. When a drag passes to another
    // grid, a late release from the old one therefore cannot wipe the new grid's grab, which
    // MoveContinuesInAnotherUniverse checks.
    void Release(QWidget* widget) override
    {
        if (grabbed == widget)
            grabbed = nullptr;
    }
    // Not owned; null means that no widget holds the mouse. Tests compare it with null after a
    // release to see that a gesture let go of the pointer.
    QWidget* grabbed = nullptr;
};

// Each test gets a fresh four-universe show and a patch tab working on it. Tests either drive
// free-standing grids from Grid() or the tab's own grids, and both kinds share the tab's record
// lists and selection.
class PatchGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
        // The recorder goes in before the tab is built, so no grid can reach the real pointer
        // first.
        SetCursorSeam(&cursor);
        tab = std::make_unique<CPatchTab>();
    }
    void TearDown() override
    {
        // The tab goes while the recorder is still installed, so a release made during its
        // destruction still lands in the recorder and not on the real pointer.
        tab.reset();
        SetCursorSeam(nullptr);
    }

    // A grid of its own, sized as asked and shown, on the tab's working patch.
    std::unique_ptr<CPatchWnd> Grid(int universe, QSize size)
    {
        // The grid takes its records from the tab but belongs to the caller. As a local of the
        // test body it is gone before TearDown destroys the tab it refers to.
        auto grid = std::make_unique<CPatchWnd>(universe, tab.get());
        grid->resize(size);
        grid->show();
        return grid;
    }

    // Puts a record straight into the universe's list, without any check for free channels, so a
    // test has to choose addresses that do not collide. The list holds a plain pointer: a test
    // that deletes the record itself must also empty the list before TearDown.
    CDrawFixture* Place(int channels, int universe, int address, const QString& name = QString(), int matrixId = -1)
    {
        auto* record = new CDrawFixture(Profile(channels), address, universe, matrixId);
        tab->SetFixtName(record, name);
        // The naming call runs for an empty name as well, and the text is cleared afterwards, so
        // an unnamed record draws no letters over the pixels a test samples.
        if (name.isEmpty())
            record->strName.clear();
        tab->lstUniverses[universe].append(record);
        return record;
    }

    CFixtureProfile* Profile(int channels)
    {
        // The map's operator[] inserts a null entry for a new channel count, and the reference
        // lets the new profile be stored in place. Records with the same channel count thus share
        // one profile, and the show gets each file name once.
        CFixtureProfile*& profile = profiles[channels];
        if (!profile)
            profile = AddTestProfile(show.show, channels, QStringLiteral("P%1.vp1").arg(channels));
        return profile;
    }

    QPoint CellCentre(const CPatchWnd& grid, int cell) const { return grid.GetRectItem(cell).center(); }

    // The event is delivered at once, with the left button reported as held, so the widget sees a
    // drag. The position may lie outside the widget, as it does for a widget that has grabbed the
    // mouse.
    static void Move(QWidget* widget, const QPoint& pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(widget, &event);
    }

    RecordingCursor cursor;
    CTestShow show{4};
    // Declared after the show because it is built from it; members are destroyed in reverse order,
    // so it also goes first.
    CPublishedPatchShow published{show.show};
    std::unique_ptr<CPatchTab> tab;
    QMap<int, CFixtureProfile*> profiles;
};

bool HasColour(const QImage& image, const QRect& rect, const QColor& colour, int tolerance = 8)
{
    // Clipped because reading a pixel outside a QImage is invalid. A rectangle wholly outside
    // leaves nothing to scan and gives false, so an EXPECT_FALSE on a misplaced rectangle would
    // pass without testing anything.
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Near(image.pixel(x, y), colour.rgb(), tolerance))
                return true;
    return false;
}

}  // namespace

TEST_F(PatchGridTest, GeometryAndNumbers)
{
    auto grid = Grid(0, QSize(962, 482));
    // 512 channels lie in 16 rows of 32. 962 / 32 and 482 / 16 both give 30 in whole pixels, and
    // the grid's extra pixel is its closing line: 32 * 30 + 1 = 961 and 16 * 30 + 1 = 481.
    EXPECT_EQ(grid->GetCellSize(), QSize(30, 30));
    EXPECT_EQ(grid->GetGridRect(), QRect(0, 0, 961, 481));
    EXPECT_EQ(grid->GetRectItem(33), QRect(30, 30, 30, 30));
    // Column 65 / 30 = 2 and row 35 / 30 = 1, so the index is 1 * 32 + 2 = 34.
    EXPECT_EQ(grid->GetIndexItem(QPoint(65, 35)), 34);
    const QImage big = PaintedPixels(grid.get());
    // The number's ink: any grey well below the lines' (180); how dark a thin font's
    // anti-aliased strokes get depends on the font the system puts in Arial's place.
    EXPECT_TRUE(HasColour(big, grid->GetRectItem(0), QColor(60, 60, 60), 80));

    auto small = Grid(0, QSize(482, 300));
    // 482 / 32 gives 15 pixels, a width at which the channel numbers are left out.
    EXPECT_EQ(small->GetCellSize().width(), 15);
    const QImage little = PaintedPixels(small.get());
    EXPECT_FALSE(HasColour(little, small->GetRectItem(0).adjusted(1, 1, -1, -1), QColor(60, 60, 60), 80));
}

TEST_F(PatchGridTest, RecordsAreDrawnAcrossRows)
{
    auto grid = Grid(0, QSize(962, 482));
    std::unique_ptr<CDrawFixture> placed(Place(6, 0, 30));
    const QImage image = PaintedPixels(grid.get());
    const QColor fixture = pSkinManager->m_listColors.at(23);
    // Six channels from 30 fill cells 30 and 31 at the end of the first row and 32 to 35 at the
    // start of the second. Cells 29 and 36 are sampled as well, to show that the fill stops at
    // both ends.
    for (int cell = 29; cell <= 36; ++cell) {
        const QRect r = grid->GetRectItem(cell);
        const bool inside = cell >= 30 && cell <= 35;
        EXPECT_EQ(Near(image.pixel(r.left() + 15, r.top() + 24), fixture.rgb()), inside) << cell;
    }
    // The first channel in the first cell (red), the last in the last one.
    EXPECT_TRUE(HasColour(image, grid->GetRectItem(30).adjusted(2, 0, -10, -12), QColor(255, 50, 50), 40));
    EXPECT_TRUE(HasColour(image, grid->GetRectItem(35).adjusted(12, 0, -2, -16), QColor(60, 80, 120), 40));

    // A long name shows on both rows of a record that wraps.
    tab->lstUniverses[0].clear();
    // Channels 28 to 33: four cells on the first row, two on the second. The strips searched below
    // start 14 pixels down the cells, under the band of the start number, so black found there is
    // the name.
    CDrawFixture* wrapped = Place(6, 0, 28, "Long moving head fixture");
    const QImage named = PaintedPixels(grid.get());
    const QRect row0(grid->GetRectItem(29).left(), grid->GetRectItem(29).top() + 14, 60, 16);
    const QRect row1(grid->GetRectItem(32).left(), grid->GetRectItem(32).top() + 14, 50, 16);
    EXPECT_TRUE(HasColour(named, row0, Qt::black, 60));
    EXPECT_TRUE(HasColour(named, row1, Qt::black, 60));
    delete wrapped;
    // The list still holds the deleted record's pointer, so it has to be emptied before the tab is
    // painted or destroyed.
    tab->lstUniverses[0].clear();
}

// A short record's name fits under its start number: no letter of it in the number's
// band at the top of the first cell, and its last letters inside the record's cells.
TEST_F(PatchGridTest, ANameFitsUnderTheStartNumber)
{
    auto grid = Grid(0, QSize(962, 482));
    std::unique_ptr<CDrawFixture> placed(Place(3, 0, 0, QStringLiteral("RGB Par")));
    ASSERT_EQ(placed->strName, "RGB Par.1");
    const QImage image = PaintedPixels(grid.get());
    // Setting OB_PICTURES_DIR saves the top left corner, enlarged three times, for looking at by
    // eye. The checks do not depend on it.
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        image.copy(0, 0, 160, 64).scaled(480, 192).save(dir + QStringLiteral("/patch-name.png"));
    const QRect first = grid->GetRectItem(0);
    // Used only to measure how tall the start number is. The number itself is drawn in red, so any
    // near-black pixel in its band would belong to the name.
    const QFont number(QStringLiteral("Arial"), 11, QFont::ExtraBold);
    EXPECT_FALSE(HasColour(image, QRect(first.left() + 2, first.top() + 2, 14, QFontMetrics(number).ascent() - 4),
                           Qt::black, 60));
    const QRect last = grid->GetRectItem(2);
    EXPECT_TRUE(HasColour(image, QRect(last.left(), last.top() + 12, last.width() - 3, last.height() - 12), Qt::black, 60));
    tab->lstUniverses[0].clear();
}

TEST_F(PatchGridTest, ClicksAndBands)
{
    auto grid = Grid(0, QSize(962, 482));
    CDrawFixture* a = Place(2, 0, 0);
    CDrawFixture* m1 = Place(2, 0, 64, "m", 1);
    CDrawFixture* m2 = Place(2, 0, 66, "m", 1);
    CDrawFixture* n1 = Place(2, 0, 100, "n", 2);
    CDrawFixture* n2 = Place(2, 0, 102, "n", 2);

    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, CellCentre(*grid, 0));
    EXPECT_EQ(tab->lstSelection, QList<CDrawFixture*>({a}));
    EXPECT_EQ(cursor.grabbed, nullptr);
    // Cell 1 is the second channel of the same record, so a Ctrl click on any of its channels
    // takes it out of the selection.
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*grid, 1));
    EXPECT_TRUE(tab->lstSelection.isEmpty());

    // Shift and a band over one fixture of each matrix: both whole matrices.
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(*grid, 64));
    EXPECT_EQ(grid->GetMouseMode(), CPatchWnd::MODE_BAND);
    EXPECT_EQ(cursor.grabbed, grid.get());
    Move(grid.get(), CellCentre(*grid, 100), Qt::ShiftModifier);
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(*grid, 100));
    // The second record of matrix 2 starts at channel 102, beyond the cell where the band ends, so
    // it can only have come in through its matrix.
    EXPECT_EQ(tab->lstSelection.size(), 4);
    for (CDrawFixture* r : {m1, m2, n1, n2})
        EXPECT_TRUE(tab->lstSelection.contains(r));

    // A band over empty cells clears the selection, with Ctrl too.
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        // Selected anew on each round, since the round before has emptied the selection and the
        // check would otherwise prove nothing.
        tab->Select(a, false, false, true);
        QTest::mousePress(grid.get(), Qt::LeftButton, mods, CellCentre(*grid, 300));
        Move(grid.get(), CellCentre(*grid, 340), mods);
        QTest::mouseRelease(grid.get(), Qt::LeftButton, mods, CellCentre(*grid, 340));
        EXPECT_TRUE(tab->lstSelection.isEmpty());
    }
}

TEST_F(PatchGridTest, MoveOntoAnotherRecordIsUndone)
{
    auto grid = Grid(0, QSize(962, 482));
    CDrawFixture* moving = Place(3, 0, 0);
    Place(3, 0, 10);
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, CellCentre(*grid, 0));
    EXPECT_EQ(grid->GetMouseMode(), CPatchWnd::MODE_MOVE);
    Move(grid.get(), CellCentre(*grid, 9));
    // The record itself moves while the button is held, not just a preview of it. At 9 it covers
    // channels 9 to 11 and so meets the other record on 10 and 11.
    EXPECT_EQ(moving->nStartAddress, 9);
    ASSERT_TRUE(moving->bOverlap);
    const QImage image = PaintedPixels(grid.get());
    EXPECT_TRUE(HasColour(image, grid->GetRectItem(10), QColor(240, 150, 150), 6));
    EXPECT_TRUE(HasColour(image, grid->GetRectItem(10), QColor(220, 0, 0), 30));
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, CellCentre(*grid, 9));
    // The release is what decides: an overlapping place is given up for the address the drag began
    // from, and the overlap mark goes with it.
    EXPECT_EQ(moving->nStartAddress, 0);
    EXPECT_FALSE(moving->bOverlap);
    EXPECT_EQ(cursor.grabbed, nullptr);

    // A free place is kept.
    QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, CellCentre(*grid, 0));
    Move(grid.get(), CellCentre(*grid, 40));
    QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, CellCentre(*grid, 40));
    EXPECT_EQ(moving->nStartAddress, 40);
}

TEST_F(PatchGridTest, MoveContinuesInAnotherUniverse)
{
    tab->resize(1040, 630);
    tab->show();
    // The tab bar needs its final layout before the position of a universe's tab can be used
    // below.
    QApplication::processEvents();
    CPatchWnd* first = tab->Grid(0);
    // The index is zero-based, so this is the grid of the show's last universe. Both grids are the
    // tab's own, since only those can hand a drag over.
    CPatchWnd* third = tab->Grid(3);
    CDrawFixture* record = Place(2, 0, 70);
    QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, CellCentre(*first, 70));
    QTabBar* bar = tab->UniverseTabs()->tabBar();
    // While the first grid holds the mouse, moves reach it in its own coordinates, so the centre
    // of the universe's tab is converted to them even though it lies outside the grid.
    const QPoint onTab = first->mapFromGlobal(bar->mapToGlobal(bar->tabRect(3).center()));
    Move(first, onTab);
    EXPECT_EQ(tab->nCurUniverse, 3);
    EXPECT_EQ(record->nUniverse, 3);
    EXPECT_EQ(record->nStartAddress, 70);
    EXPECT_TRUE(tab->lstUniverses[3].contains(record));
    // The drag changes hands in the middle of the gesture: the new grid holds the mouse and is in
    // move mode without having had a press. Later moves and the release must therefore go to it.
    EXPECT_EQ(cursor.grabbed, third);
    EXPECT_FALSE(first->IsCaptured());
    EXPECT_EQ(third->GetMouseMode(), CPatchWnd::MODE_MOVE);

    Move(third, CellCentre(*third, 72));
    EXPECT_EQ(record->nStartAddress, 72);
    QTest::mouseRelease(third, Qt::LeftButton, Qt::NoModifier, CellCentre(*third, 72));
    // Dropping on a free place makes it the saved one, in both universe and address.
    EXPECT_EQ(tab->lstSavedUniverses, QList<int>({3}));
    EXPECT_EQ(tab->lstSavedAddresses, QList<int>({72}));
    EXPECT_EQ(cursor.grabbed, nullptr);
}

TEST_F(PatchGridTest, ContextMenuAndInversion)
{
    auto grid = Grid(0, QSize(962, 482));
    CDrawFixture* a = Place(2, 0, 0);
    CDrawFixture* b = Place(2, 0, 10);
    tab->Select(a, false, false, true);
    QStringList entries;
    // Takes the place of showing the menu, which would wait for a user. The texts are all
    // collected first, so the list is complete before an entry is triggered.
    grid->menuRunner = [&entries](QMenu* menu, const QPoint&) {
        for (QAction* action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        for (QAction* action : menu->actions())
            if (action->text() == "Invert Pan")
                action->trigger();
    };
    // The Ctrl right click lands on the unselected record and adds it to the selection, so the
    // inversion reaches both records.
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::ControlModifier, CellCentre(*grid, 10));
    EXPECT_EQ(entries, QStringList({"Copy", "Rename", "Remove", "Import", "Update", "-", "Edit", "-",
                                    "Invert Pan", "Invert Tilt"}));
    EXPECT_TRUE(a->bInvertPan);
    EXPECT_TRUE(b->bInvertPan);
    EXPECT_FALSE(b->bInvertTilt);
    EXPECT_EQ(cursor.grabbed, nullptr);
}

TEST_F(PatchGridTest, LibraryDrag)
{
    auto grid = Grid(1, QSize(962, 482));
    Place(2, 1, 100);
    auto* loaded = new CFixtureProfile();
    loaded->path = "Maker/Spot.vp1";
    for (int i = 0; i < 4; ++i)
        AddTestChannel(loaded->modes[0], CHANNEL_DIMMER);
    loaded->Update();

    CProfilesList list;
    list.AddProfile("Spot", "Profiles/Maker/Spot.vp1");
    list.AddFolder("..");
    std::unique_ptr<QMimeData> data(CProfilesList::MakeDragData(list.item(0)));
    // Returns whether the grid accepted the event. A leave event has no such answer, so it simply
    // gives true.
    auto send = [&](QEvent::Type type, const QPoint& pos) {
        if (type == QEvent::DragEnter) {
            QDragEnterEvent e(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid.get(), &e);
            return e.isAccepted();
        }
        if (type == QEvent::DragMove) {
            QDragMoveEvent e(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid.get(), &e);
            return e.isAccepted();
        }
        if (type == QEvent::DragLeave) {
            QDragLeaveEvent e;
            QApplication::sendEvent(grid.get(), &e);
            return true;
        }
        QDropEvent e(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &e);
        return e.isAccepted();
    };

    // Nothing loaded yet: refused.
    EXPECT_FALSE(send(QEvent::DragEnter, CellCentre(*grid, 5)));
    EXPECT_EQ(grid->GetDragFixture(), nullptr);

    tab->SetListProfile(loaded);
    // Past the grid's corner: clamped to the last cell.
    EXPECT_TRUE(send(QEvent::DragEnter, QPoint(2000, 2000)));
    ASSERT_NE(grid->GetDragFixture(), nullptr);
    // Four channels must end at 511, so the highest start is 512 - 4 = 508.
    EXPECT_EQ(grid->GetDragFixture()->nStartAddress, 508);
    EXPECT_EQ(tab->lstSelection, QList<CDrawFixture*>({grid->GetDragFixture()}));
    send(QEvent::DragLeave, QPoint());
    EXPECT_TRUE(tab->lstSelection.isEmpty());
    // Leaving only deselects the dragged record. The grid keeps it, so the drag can come back in.
    ASSERT_NE(grid->GetDragFixture(), nullptr);

    // Dropped on occupied channels: nothing added.
    send(QEvent::DragEnter, CellCentre(*grid, 99));
    // Channels 99 to 102 would cover the record on 100 and 101. The drop is still accepted as an
    // event; only the lists show that nothing was added.
    send(QEvent::DragMove, CellCentre(*grid, 99));
    EXPECT_TRUE(send(QEvent::Drop, CellCentre(*grid, 99)));
    EXPECT_EQ(tab->lstUniverses[1].size(), 1);
    EXPECT_EQ(grid->GetDragFixture(), nullptr);

    // On free channels: a new record with a registered copy, the smallest free id and the
    // dragged name.
    const int before = show.show.profiles.size();
    send(QEvent::DragEnter, CellCentre(*grid, 20));
    EXPECT_TRUE(send(QEvent::Drop, CellCentre(*grid, 20)));
    ASSERT_EQ(tab->lstUniverses[1].size(), 2);
    const CDrawFixture* dropped = tab->lstUniverses[1].last();
    EXPECT_EQ(dropped->nStartAddress, 20);
    // The record already placed has id 1, so 2 is the smallest free one, and it is also the number
    // added to the name.
    EXPECT_EQ(dropped->nId, 2);
    EXPECT_EQ(dropped->strName, "Spot.2");
    EXPECT_NE(dropped->pProfile, loaded);
    EXPECT_EQ(show.show.profiles.size(), before + 1);
    EXPECT_TRUE(show.show.newProfiles.contains(dropped->pProfile));

    // The ".." entry loads a profile without channels: refused.
    tab->SetListProfile(new CFixtureProfile());
    // The payload is still that of the Spot entry, so the refusal comes from the profile loaded in
    // the tab and not from the dragged data.
    EXPECT_FALSE(send(QEvent::DragEnter, CellCentre(*grid, 30)));
    EXPECT_FALSE(send(QEvent::Drop, CellCentre(*grid, 30)));
    EXPECT_EQ(tab->lstUniverses[1].size(), 2);
}

TEST(DipSwitchTest, LeversShowTheAddress)
{
    UseTestSkin();
    CDipSwitchCtrl dip;
    // Switch i (0-based) is up when the lever fills y 5..9, down when it fills y 12..16.
    auto levers = [&dip]() {
        const QImage image = PaintedPixels(&dip);
        QString state;
        for (int i = 0; i < 10; ++i) {
            // Levers are 7 pixels apart from x = 16. The samples at y 7 and 14 are the middles of
            // the two positions, and a lever dark at neither gives '?', which matches no expected
            // text.
            const QRgb up = image.pixel(16 + 7 * i + 2, 7), down = image.pixel(16 + 7 * i + 2, 14);
            state += qGray(up) < 20 ? '1' : qGray(down) < 20 ? '0' : '?';
        }
        return state;
    };
    struct Case {
        int address;
        bool nineBit;
        const char* levers;
    };
    // The lowest bit comes first. 300 = 4 + 8 + 32 + 256 raises switches 2, 3, 5 and 8. In
    // nine-bit mode the address minus one is shown: 1 raises nothing and 512 becomes 511, nine
    // levers up. Address 0 stays at zero there and does not wrap.
    const Case cases[] = {
        {1, false, "1000000000"},   {1, true, "0000000000"},   {512, false, "0000000001"},
        {512, true, "1111111110"},  {0, false, "0000000000"},  {0, true, "0000000000"},
        {300, false, "0011010010"},
    };
    for (const Case& c : cases) {
        dip.Set9BitMode(c.nineBit);
        dip.SetAddress(static_cast<unsigned short>(c.address));
        EXPECT_EQ(levers(), QString::fromLatin1(c.levers)) << c.address << " " << c.nineBit;
    }
    dip.SetAddress(513);
    // An address above 512 is ignored, so the value from the last row of the table remains.
    EXPECT_EQ(dip.GetAddress(), 300);

    struct Press {
        QPoint at;
        bool before, after;
    };
    // At x = 100 the border runs between y 15 and 16: a click above it turns nine-bit mode off,
    // one below turns it on. A click at x = 50 leaves either mode alone.
    for (const Press& p : {Press{{100, 15}, true, false}, Press{{100, 16}, false, true}, Press{{50, 20}, false, false},
                           Press{{50, 20}, true, true}}) {
        dip.Set9BitMode(p.before);
        QTest::mouseClick(&dip, Qt::LeftButton, Qt::NoModifier, p.at);
        EXPECT_EQ(dip.Is9BitMode(), p.after) << p.at.x() << "," << p.at.y();
    }
}

TEST(ProfilesListTest, DragPayload)
{
    UseTestSkin();
    CProfilesList list;
    list.AddFolder("Maker");
    list.AddProfile("Spot", "Profiles/Maker/Spot.vp1");
    EXPECT_EQ(list.item(1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    QString name, path;
    std::unique_ptr<QMimeData> profile(CProfilesList::MakeDragData(list.item(1)));
    ASSERT_TRUE(CProfilesList::ReadDragData(profile.get(), name, path));
    EXPECT_EQ(name, "Spot");
    EXPECT_EQ(path, "Profiles/Maker/Spot.vp1");
    std::unique_ptr<QMimeData> folder(CProfilesList::MakeDragData(list.item(0)));
    // Reading succeeds for a folder too, so a receiver has to tell it from a profile by its empty
    // path. The variable still held the profile's path, which shows that it is overwritten.
    ASSERT_TRUE(CProfilesList::ReadDragData(folder.get(), name, path));
    EXPECT_EQ(name, "Maker");
    EXPECT_TRUE(path.isEmpty());

    // A drag from the list carries the current entry.
    QStringList dragged;
    list.dragRunner = [&dragged](QDrag* drag) {
        QString n, p;
        CProfilesList::ReadDragData(drag->mimeData(), n, p);
        dragged << n + "|" + p;
        return Qt::MoveAction;
    };
    list.setCurrentRow(1);
    list.startDrag(Qt::MoveAction);
    EXPECT_EQ(dragged, QStringList({"Spot|Profiles/Maker/Spot.vp1"}));
    // The runner reported a move, yet the entry stays: dragging out of the library never takes
    // anything from it.
    EXPECT_EQ(list.count(), 2);
}

TEST(TimeEditTest, SecondsAndMillisecondsWrap)
{
    CTimeEdit edit;
    QList<QTime> changes;
    QObject::connect(&edit, &CTimeEdit::timeChanged, [&changes](const QTime& t) { changes << t; });
    edit.setTime(QTime(0, 1, 5, 500));
    EXPECT_EQ(edit.SecondsBox()->value(), 5);
    EXPECT_EQ(edit.MillisecondsBox()->value(), 500);
    // Only seconds and milliseconds are kept, so the minute of 0:01:05.500 is dropped.
    EXPECT_EQ(edit.time(), QTime(0, 0, 5, 500));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), QTime(0, 0, 5, 500));

    edit.setTime(QTime(0, 0, 59, 999));
    edit.SecondsBox()->stepUp();
    edit.MillisecondsBox()->stepUp();
    // Each box wraps on its own, with no carry: 999 ms steps to 0 without raising the seconds,
    // which would otherwise read 1.
    EXPECT_EQ(edit.time(), QTime(0, 0, 0, 0));
    edit.SecondsBox()->stepDown();
    edit.MillisecondsBox()->stepDown();
    // Nor is there a borrow downwards: the milliseconds go from 0 to 999 and the seconds stay at
    // 59.
    EXPECT_EQ(edit.time(), QTime(0, 0, 59, 999));
    EXPECT_EQ(changes.last(), QTime(0, 0, 59, 999));
}
