/*
 * Checks the five-way and eight-way direction pickers from the outside: where a press lands, which
 * direction it selects, when the change signal fires and which picture gets painted. One
 * table-driven helper builds a new picker for each point, so rows cannot affect each other. The
 * painting test constructs pickers from raw integers, including values outside the enumerations,
 * and compares the pixels with the skin's direction pictures.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/DirectionCtrl.h"
#include "widgets/FullDirectionCtrl.h"

namespace {

// A row pairs a point with the direction it should pick; -1 marks a press that must leave the
// start direction alone. With start DIR_UP, the row {50, 88} falls back to DIR_UP and no signal
// may arrive.
template <typename Ctrl, typename Dir>
void ExpectClicks(int start, const QList<QPair<QPoint, int>>& rows)
{
    for (const auto& r : rows) {
        Ctrl ctrl{Dir(start)};
        QList<int> emitted;
        QObject::connect(&ctrl, &Ctrl::dirChanged, [&](Dir d) { emitted.append(int(d)); });
        QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, r.first);
        const int expected = r.second < 0 ? start : r.second;
        EXPECT_EQ(int(ctrl.m_eDir), expected) << r.first.x() << "," << r.first.y();
        // A row that names the start direction also counts as unchanged: (34, 12) picks DIR_UP on
        // a picker that already holds it, so the list must be empty.
        EXPECT_EQ(emitted, expected == start ? QList<int>() : QList<int>{expected})
            << r.first.x() << "," << r.first.y();
        // The same arrow again: nothing.
        QTest::mousePress(&ctrl, Qt::RightButton, Qt::NoModifier, r.first);
        EXPECT_EQ(emitted.size(), expected == start ? 0 : 1);
    }
}

} // namespace

TEST(DirectionPickers, FiveWayHitRectangles)
{
    UseTestSkin(1);
    ExpectClicks<CDirectionCtrl, eDirection>(DIR_UP, {
        {{50, 50}, DIR_CENTER}, {{36, 36}, DIR_CENTER}, {{63, 63}, DIR_CENTER}, {{20, 45}, DIR_LEFT},
        {{12, 36}, DIR_LEFT}, {{87, 63}, DIR_RIGHT}, {{34, 12}, DIR_UP}, {{50, 80}, DIR_DOWN}, {{65, 87}, DIR_DOWN},
        {{2, 2}, -1}, {{95, 50}, -1}, {{11, 50}, -1}, {{50, 88}, -1}, {{20, 20}, -1},
    });
    ExpectClicks<CDirectionCtrl, eDirection>(DIR_CENTER, {{{45, 45}, -1}, {{20, 45}, DIR_LEFT}});
}

TEST(FullDirectionPickers, EightWayHitRectanglesStraightArrowsFirst)
{
    UseTestSkin(1);
    // Points near the borders pin which arrow wins: (39, 49) goes left and (49, 39) up, while (38,
    // 38) is still left-up. (45, 80) carries -1 because the picker already starts at FDIR_DOWN.
    ExpectClicks<CFullDirectionCtrl, eFullDirection>(FDIR_DOWN, {
        {{45, 45}, FDIR_CENTER}, {{20, 45}, FDIR_LEFT}, {{20, 20}, FDIR_LEFT_UP}, {{45, 20}, FDIR_UP},
        {{80, 45}, FDIR_RIGHT}, {{45, 80}, -1}, {{80, 20}, FDIR_RIGHT_UP}, {{80, 80}, FDIR_RIGHT_DOWN},
        {{20, 80}, FDIR_LEFT_DOWN}, {{49, 49}, FDIR_CENTER}, {{39, 49}, FDIR_LEFT}, {{49, 39}, FDIR_UP},
        {{38, 38}, FDIR_LEFT_UP}, {{97, 97}, FDIR_RIGHT_DOWN}, {{2, 2}, -1}, {{98, 50}, -1}, {{50, 98}, -1},
    });
}

TEST(DirectionPickers, PaintThePictureOfTheDirection)
{
    CSkinManager* skin = UseTestSkin(1);
    // 9 and -1 lie outside the five directions and must paint picture 0, like direction 0.
    const struct { int dir; int picture; } five[] = {{0, 0}, {1, 3}, {2, 4}, {3, 1}, {4, 2}, {9, 0}, {-1, 0}};
    for (const auto& r : five) {
        CDirectionCtrl ctrl{eDirection(r.dir)};
        EXPECT_EQ(ctrl.size(), QSize(100, 100));
        EXPECT_TRUE(ShowsPicture(PaintedPixels(&ctrl), skin->m_listDirections[r.picture].toImage(), QPoint(0, 0)))
            << r.dir;
    }
    // The eight-way pictures follow in the same skin list from index 5, and direction 12 falls
    // back to picture 5.
    const struct { int dir; int picture; } nine[] = {
        {0, 5}, {1, 8}, {2, 10}, {3, 6}, {4, 12}, {5, 9}, {6, 13}, {7, 7}, {8, 11}, {12, 5},
    };
    for (const auto& r : nine) {
        CFullDirectionCtrl ctrl{eFullDirection(r.dir)};
        EXPECT_TRUE(ShowsPicture(PaintedPixels(&ctrl), skin->m_listDirections[r.picture].toImage(), QPoint(0, 0)))
            << r.dir;
    }
    // Out of range shows the centre until a click picks an arrow.
    CFullDirectionCtrl ctrl{eFullDirection(12)};
    QTest::mousePress(&ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(80, 45));
    EXPECT_EQ(ctrl.m_eDir, FDIR_RIGHT);
    EXPECT_TRUE(ShowsPicture(PaintedPixels(&ctrl), skin->m_listDirections[9].toImage(), QPoint(0, 0)));
}
