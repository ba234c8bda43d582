// The matrix grid as the user sees and handles it: zoom, colours and texts on the cached
// cells picture, selecting, dragging and banding cells, add/remove strokes and the preview
// that lights one fixture after the other in the direct layer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

#include "patch/MatrixWnd.h"
#include "support/ProfileKit.h"
#include "support/ShowKit.h"
#include "support/ShowPatchKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

namespace {

class MatrixViewTest : public ::testing::Test
{
protected:
    MatrixViewTest() : show(2), published(show.show) { UseTestSkin(1); }
    ~MatrixViewTest() override { SetOBBoxHook(nullptr); }

    CFixtureProfile* Profile(int channels)
    {
        auto* profile = new CFixtureProfile();
        for (int i = 0; i < channels; ++i)
            AddTestChannel(profile->modes[0], CHANNEL_DIMMER);
        profile->Update();
        profiles.emplace_back(profile);
        return profile;
    }
    CMatrixWnd& Make(int channels, int columns, int rows, int start = 0, int limit = 2 * 512 - 1)
    {
        view = std::make_unique<CMatrixWnd>(Profile(channels), start, 0, limit, columns, rows, true);
        view->show();
        return *view;
    }
    // The centre of grid square (column, row) at the view's pitch.
    QPoint Centre(int column, int row) const { return view->SquareAt(column, row).center(); }
    void Press(const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, mods, p);
    }
    // A move with the button held (QTest's moves carry no button on widgets).
    void Move(const QPoint& p)
    {
        QMouseEvent event(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    }
    void Release(const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseRelease(view.get(), Qt::LeftButton, mods, p);
    }
    // Any pixel of `rect` darker than `level` on every component.
    static bool Dark(const QImage& image, const QRect& rect, int level = 120)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (qRed(c) < level && qGreen(c) < level && qBlue(c) < level)
                    return true;
            }
        return false;
    }

    CTestShow show;
    CPublishedPatchShow published;
    std::vector<std::unique_ptr<CFixtureProfile>> profiles;
    std::unique_ptr<CMatrixWnd> view;
};

}  // namespace

TEST_F(MatrixViewTest, ZoomMovesCellsAndHidesTextWhenSmall)
{
    CMatrixWnd& m = Make(3, 4, 3);
    // Cell (1, 2) lies at (41, 62) at level 3.
    ASSERT_EQ(m.GetSquare(9).topLeft(), QPoint(41, 62));
    m.SetZoom(4);
    EXPECT_EQ(m.GetSquare(9), QRect(63, 106, 43, 43));
    EXPECT_EQ(m.minimumSize(), QSize(4 * 43 + 21, 3 * 43 + 21));

    struct Case {
        int level;
        bool cellText, gridNumbers;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, true}, Case{3, true, true},
                          Case{4, true, true}}) {
        m.SetZoom(c.level);
        const QImage& cells = m.GetCellsImage();
        const QRect square = m.GetSquare(0);
        EXPECT_EQ(Dark(cells, square.adjusted(2, 2, -3, -3)), c.cellText) << c.level;
        // The first column's number sits in the top margin, between the grid lines.
        const int pitch = m.GetPitchX();
        EXPECT_EQ(Dark(cells, QRect(22, 1, std::max(pitch - 4, 1), 17), 150), c.gridNumbers) << c.level;
    }
}

TEST_F(MatrixViewTest, UniverseColours)
{
    CMatrixWnd& m = Make(3, 3, 1, 1);
    m.SetZoom(2);
    m.SetItemData(0, 0, 0, QRect(0, 0, 20, 20), nullptr);     // below the start universe
    m.SetItemData(1, 0, 1 + 21, QRect(20, 0, 20, 20), nullptr);
    m.SetItemData(2, 0, 1 + 2, QRect(40, 0, 20, 20), nullptr);
    m.UpdateBackground();
    const QImage& cells = m.GetCellsImage();
    EXPECT_EQ(cells.pixel(m.GetSquare(0).center()), Rgb(pSkinManager->m_listColors.at(0)));
    EXPECT_EQ(cells.pixel(m.GetSquare(1).center()), qRgb(66, 100, 244));
    EXPECT_EQ(cells.pixel(m.GetSquare(2).center()), qRgb(104, 66, 244));
}

TEST_F(MatrixViewTest, DraggingTheSelection)
{
    CMatrixWnd& m = Make(3, 4, 2);
    m.ResetItems(7);    // square (3, 1) empty
    m.UpdateItemsOrder();
    const QList<QRect> before = {m.GetSquare(0), m.GetSquare(1)};
    m.SetSelection({0, 1});

    struct Case {
        const char* what;
        QPoint to;
        bool stays;
    };
    // From square (0, 0): onto cells 2 and 3 (occupied), off the grid's right, down onto
    // the free row 1 squares... (1, 1) and (2, 1) hold cells 5 and 6; (2, 1)+(3, 1) does not fit either.
    for (const Case& c : {Case{"onto occupied", Centre(2, 0), false}, Case{"off the grid", Centre(3, 0) + QPoint(30, 0), false},
                          Case{"partly onto the free square", Centre(2, 1), false}}) {
        Press(Centre(0, 0));
        Move(c.to);
        Release(c.to);
        EXPECT_EQ(m.GetSquare(0), before.at(0)) << c.what;
        EXPECT_EQ(m.GetSquare(1), before.at(1)) << c.what;
    }
    // A single selected cell onto the free square moves, with its address.
    m.SetSelection({1});
    const int address = m.GetAddress(1);
    Press(Centre(1, 0));
    Move(Centre(3, 1));
    Release(Centre(3, 1));
    EXPECT_EQ(m.GetSquare(1), m.SquareAt(3, 1));
    EXPECT_EQ(m.GetAddress(1), address);

    // A Ctrl press on a selected cell drags too; released in place the selection stays.
    m.SetSelection({0, 1});
    Press(Centre(0, 0), Qt::ControlModifier);
    Release(Centre(0, 0), Qt::ControlModifier);
    EXPECT_EQ(m.GetSelection(), QList<int>({0, 1}));
}

TEST_F(MatrixViewTest, ClicksAndBands)
{
    CMatrixWnd& m = Make(3, 4, 2);
    int changes = 0;
    QObject::connect(&m, &CMatrixWnd::selChanged, [&changes]() { ++changes; });
    Press(Centre(1, 0));
    Release(Centre(1, 0));
    EXPECT_EQ(m.GetSelection(), QList<int>({1}));
    Press(Centre(2, 1), Qt::ControlModifier);
    Release(Centre(2, 1), Qt::ControlModifier);
    EXPECT_EQ(m.GetSelection(), QList<int>({1, 6}));
    // A band over squares (0, 0) to (1, 1) with Ctrl toggles: 1 leaves, 0, 4, 5 join.
    Press(Centre(0, 0) - QPoint(5, 5), Qt::ControlModifier);
    Move(Centre(1, 1));
    Release(Centre(1, 1), Qt::ControlModifier);
    EXPECT_EQ(m.GetSelection(), QList<int>({6, 0, 4, 5}));
    EXPECT_EQ(changes, 3);

    // Over empty squares only: nothing selected, the band stays, filled at half opacity.
    m.ResetItems(0);
    m.SetSelection({});
    m.UpdateBackground();
    Press(Centre(0, 0));
    Move(Centre(1, 1));
    Release(Centre(1, 1));
    EXPECT_TRUE(m.GetSelection().isEmpty());
    ASSERT_TRUE(m.GetBand().isValid());
    EXPECT_TRUE(m.GetBand().contains(Centre(0, 0)));
    EXPECT_TRUE(m.GetBand().contains(Centre(1, 1)));
    const QImage shown = Grabbed(&m);
    const QRgb under = m.GetCellsImage().pixel(Centre(0, 0));
    const QRgb fill = Rgb(pSkinManager->m_listColors.at(26));
    const QRgb half = qRgb((qRed(under) + qRed(fill)) / 2, (qGreen(under) + qGreen(fill)) / 2,
                           (qBlue(under) + qBlue(fill)) / 2);
    EXPECT_TRUE(Near(shown.pixel(Centre(0, 0)), half, 3));
}

TEST_F(MatrixViewTest, AddRemoveStrokes)
{
    CMatrixWnd& m = Make(3, 4, 1);
    m.ResetItems(1);
    m.UpdateItemsOrder();
    m.SetMode(MATRIX_MODE_ADD_REMOVE);
    // Over the three empty squares, and back over one of them: three cells, free addresses.
    Press(Centre(1, 0));
    Move(Centre(2, 0));
    Move(Centre(3, 0));
    Move(Centre(2, 0));
    Release(Centre(2, 0));
    QList<int> addresses;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(m.IsPresent(i)) << i;
        addresses << m.GetAddress(i);
    }
    EXPECT_EQ(addresses, QList<int>({0, 3, 6, 9}));

    // Starting on a present cell removes; a square once visited is left alone.
    Press(Centre(3, 0));
    Move(Centre(2, 0));
    Move(Centre(3, 0));
    Release(Centre(3, 0));
    EXPECT_TRUE(m.IsPresent(0));
    EXPECT_TRUE(m.IsPresent(1));
    int present = 0;
    for (int i = 0; i < 4; ++i)
        present += m.IsPresent(i) ? 1 : 0;
    EXPECT_EQ(present, 2);
}

TEST_F(MatrixViewTest, PreviewLightsTheCellsInPlayOrder)
{
    // A layer of four rows for a show of two universes; the limit runs one past the show.
    std::vector<std::vector<unsigned char>> rows(4, std::vector<unsigned char>(512, 7));
    unsigned char* layer[4] = {rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data()};
    CMatrixWnd& m = Make(3, 3, 1, 1, 2 * 512);
    m.SetDirectLayer(layer, 4);
    m.SetZoom(2);
    m.StartPlaying();
    ASSERT_TRUE(m.IsPlaying());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.GetCellsImage().pixel(m.GetSquare(i).center()), Rgb(pSkinManager->m_listColors.at(1))) << i;

    const QList<int> order = m.GetPlayOrder();
    for (int step = 1; step <= 4; ++step) {
        m.OnTimer();
        const int cell = order.at(step % 3);
        EXPECT_EQ(m.GetCurrentItem(), cell) << step;
        const int a = m.GetAddress(cell);
        for (int ch = 0; ch < 512; ++ch)
            ASSERT_EQ(rows[1][ch], ch >= a && ch < a + 3 ? 255 : 0) << step << " " << ch;
        EXPECT_EQ(rows[0][0], 7);   // before the start universe
        EXPECT_EQ(rows[2][0], 7);   // past the show
        EXPECT_EQ(rows[3][0], 7);
    }
    const QImage shown = Grabbed(&m);
    EXPECT_EQ(shown.pixel(m.GetSquare(m.GetCurrentItem()).center()), Rgb(pSkinManager->m_listColors.at(0)));
    m.StopPlaying();
    EXPECT_FALSE(m.IsPlaying());
    for (int ch = 0; ch < 512; ++ch)
        ASSERT_EQ(rows[1][ch], 0);

    // One present cell lights on every step.
    m.ResetItems(1);
    m.UpdateItemsOrder();
    m.StartPlaying();
    for (int step = 0; step < 3; ++step) {
        m.OnTimer();
        EXPECT_EQ(m.GetCurrentItem(), 0);
        EXPECT_EQ(rows[1][m.GetAddress(0)], 255);
    }
}

// A cell from a project file may name a universe the layer does not have.
TEST_F(MatrixViewTest, PreviewNeverWritesOutsideTheLayer)
{
    std::vector<unsigned char> row(512, 7);
    unsigned char* layer[1] = {row.data()};
    CMatrixWnd& m = Make(4, 2, 1, 0, 512 * 8);
    m.SetDirectLayer(layer, 1);
    m.SetItemData(0, 510, 0, QRect(0, 0, 20, 20), nullptr);
    m.SetItemData(1, 0, 5, QRect(20, 0, 20, 20), nullptr);
    m.UpdateItemsOrder();
    m.StartPlaying();
    for (int step = 0; step < 4; ++step)
        m.OnTimer();
    EXPECT_EQ(row[510], 255);
    EXPECT_EQ(row[511], 255);
    m.StopPlaying();
}
