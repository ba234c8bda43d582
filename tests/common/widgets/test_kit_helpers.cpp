/*
 * Tests the small helpers the windows share: area letters, the screen check for rectangles,
 * picture placement and the row of dialog buttons. Most cases sit in tables of inputs and expected
 * results, and a label or trace names the row that fails. Picture placement is measured from
 * pixels, by painting solid red on white and finding the red area. The button row is measured in a
 * shown dialog, because its geometry depends on the layout.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "support/windows/SkinKit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBHelpers.h"

TEST(KitHelpers, AreaLetters)
{
    const QStringList letters = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(g_strArea[i], letters[i]);
}

TEST(KitHelpers, ValidRectLiesWhollyOnOneScreen)
{
    ASSERT_FALSE(QGuiApplication::screens().isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The cases move one edge at a time. `adjusted(0, 0, 1, 0)` pushes only the right edge one
    // pixel beyond the screen, which is enough to fail. `QRect(QPoint, QPoint)` keeps its corners
    // as given, so left 50 with right 40 has width 40 - 50 + 1 = -9 and must be refused.
    const struct { const char* what; QRect rect; bool valid; } rows[] = {
        {"the screen", screen, true},
        {"inside", screen.adjusted(10, 10, -10, -10), true},
        {"one pixel right", screen.adjusted(0, 0, 1, 0), false},
        {"one pixel above", screen.adjusted(0, -1, 0, 0), false},
        {"left beyond right", QRect(QPoint(50, 10), QPoint(40, 20)), false},
        {"top below bottom", QRect(QPoint(10, 50), QPoint(20, 40)), false},
        {"off every screen", QRect(-500, -500, 100, 100), false},
        {"one pixel", QRect(screen.topLeft(), QSize(1, 1)), true},
    };
    for (const auto& r : rows)
        EXPECT_EQ(IsValidRect(r.rect), r.valid) << r.what;
}

namespace {

// Paints `picture` (solid red) into `rect` of a white canvas and returns the bounding box
// of the red pixels.
QRect Paint(const QSize& canvas, const QRect& rect, const QSize& picture, eDisplayMode mode)
{
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPixmap pm(picture);
    pm.fill(Qt::red);
    QPainter p(&image);
    DisplayPicture(&p, rect, pm, mode);
    p.end();
    // Starts as a null rectangle, which `|=` replaces with the first red pixel and then grows. It
    // stays null if nothing was drawn. Only pure red counts, so a blended edge pixel would make
    // the box smaller.
    QRect box;
    for (int y = 0; y < image.height(); y++)
        for (int x = 0; x < image.width(); x++)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(KitHelpers, DisplayPictureStretchesAdjustsOrCentres)
{
    // Adjusting keeps the aspect ratio and uses the smaller scale. A 100 by 50 picture in 200 by
    // 200 could grow by 2 or 4, so it becomes 200 by 100 and its top is 50 + (200 - 100) / 2 =
    // 100. Centring does not scale: the same picture lands at x = 50 + 50 = 100 and y = 50 + 75 =
    // 125.
    const struct { const char* what; QSize canvas; QRect rect; QSize picture; eDisplayMode mode; QRect drawn; } rows[] = {
        {"stretch", {300, 300}, {50, 50, 200, 200}, {100, 50}, DISPLAY_STRETCH, {50, 50, 200, 200}},
        {"adjust, width limits", {300, 300}, {50, 50, 200, 200}, {100, 50}, DISPLAY_ADJUST, {50, 100, 200, 100}},
        {"adjust, height limits", {300, 300}, {0, 0, 200, 100}, {50, 100}, DISPLAY_ADJUST, {75, 0, 50, 100}},
        {"adjust, equal aspect", {300, 300}, {20, 30, 200, 200}, {50, 50}, DISPLAY_ADJUST, {20, 30, 200, 200}},
        {"centre, smaller", {300, 300}, {50, 50, 200, 200}, {100, 50}, DISPLAY_CENTER, {100, 125, 100, 50}},
        // A 300-wide picture in a 100-wide rectangle starts 100 pixels left of it.
        {"centre, overhanging", {400, 100}, {150, 0, 100, 100}, {300, 20}, DISPLAY_CENTER, {50, 40, 300, 20}},
        {"other mode centres", {300, 300}, {0, 0, 100, 100}, {20, 20}, eDisplayMode(7), {40, 40, 20, 20}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Paint(r.canvas, r.rect, r.picture, r.mode), r.drawn) << r.what;
}

TEST(KitHelpers, ButtonRowOrdersApplyOkCancelAtTheRight)
{
    CSkinManager* skin = UseTestSkin(1);
    const struct { bool ok, cancel, apply; } rows[] = {
        {true, true, false}, {true, true, true}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(r.ok).arg(r.cancel).arg(r.apply).toStdString());
        QWidget dialog;
        auto* layout = new QVBoxLayout(&dialog);
        CCustomButtonBox* row = CreateDialogButtonBox(r.ok, r.cancel, r.apply);
        // The row is created without a parent. Adding it to the layout hands it to the dialog,
        // which then deletes it, so the test does not.
        EXPECT_EQ(row->parentWidget(), nullptr);
        layout->addWidget(row);
        EXPECT_EQ(row->parentWidget(), &dialog);
        dialog.resize(300, 80);
        dialog.show();
        // The layout gives the buttons their places once the dialog is shown and its events have
        // run. Before that the geometry below would not be final.
        QCoreApplication::processEvents();

        EXPECT_EQ(row->height(), 24);
        EXPECT_EQ(row->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(row->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // A button that was not asked for is a null pointer, not a hidden widget, so users of the
        // row must test before use.
        EXPECT_EQ(row->m_pOk != nullptr, r.ok);
        EXPECT_EQ(row->m_pCancel != nullptr, r.cancel);
        EXPECT_EQ(row->m_pApply != nullptr, r.apply);

        // Right to left: Cancel, OK, Apply, 6 pixels apart, the last 6 pixels from the edge.
        int right = row->width() - 6;
        // `right` is the edge just past the next button and moves 30 pixels only for a button that
        // exists. A missing one leaves no hole: with Apply alone, Apply takes the rightmost place.
        for (QPushButton* b : {row->m_pCancel, row->m_pOk, row->m_pApply}) {
            if (!b)
                continue;
            EXPECT_EQ(b->geometry(), QRect(right - 24, 0, 24, 24));
            right -= 24 + 6;
            EXPECT_TRUE(b->isFlat());
            EXPECT_FALSE(b->autoDefault());
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_EQ(b->iconSize(), QSize(24, 24));
            EXPECT_FALSE(b->icon().isNull());
        }
        if (row->m_pOk) {
            EXPECT_EQ(row->m_pOk->toolTip(), GetOBWord(259));
        }
        if (row->m_pCancel) {
            EXPECT_EQ(row->m_pCancel->toolTip(), GetOBWord(260));
        }
        if (row->m_pApply) {
            EXPECT_EQ(row->m_pApply->toolTip(), GetOBWord(161));
        }
    }
    EXPECT_EQ(GetOBWord(259), "Ok");
    EXPECT_EQ(GetOBWord(260), "Cancel");
    EXPECT_EQ(GetOBWord(161), "Apply");
    EXPECT_EQ(skin->m_listIcons32.size(), 160);
}
