/*
 * Turns a click on a 100 by 100 picture into one of five directions. The press handler looks the
 * point up in a table of rectangles, stores the direction, emits it and repaints; painting maps
 * the stored direction to a picture of the skin.
 */
#include "widgets/DirectionCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/SkinManager.h"

namespace {

struct SHit
{
    int dir;
    QRect rect;
};

// Tested in this order; corners included.
const SHit hits[] = {
    {DIR_CENTER, QRect(QPoint(36, 36), QPoint(63, 63))}, {DIR_LEFT, QRect(QPoint(12, 36), QPoint(35, 63))},
    {DIR_RIGHT, QRect(QPoint(64, 36), QPoint(87, 63))},  {DIR_UP, QRect(QPoint(34, 12), QPoint(65, 35))},
    {DIR_DOWN, QRect(QPoint(34, 64), QPoint(65, 87))},
};

// Picture of each direction, by value.
const int pictures[] = {0, 3, 4, 1, 2};

} // namespace

CDirectionCtrl::CDirectionCtrl(eDirection dir, QWidget* parent) : QWidget(parent), m_eDir(dir)
{
    setFixedSize(100, 100);
}

int CDirectionCtrl::HitDirection(const QPoint& pt)
{
    for (const SHit& hit : hits)
        if (hit.rect.contains(pt))
            return hit.dir;
    return -1;
}

int CDirectionCtrl::PictureOf(int dir)
{
    // A direction outside the table falls back to the centre picture instead of reading past the
    // array.
    return dir >= 0 && dir < int(sizeof(pictures) / sizeof(pictures[0])) ? pictures[dir] : pictures[DIR_CENTER];
}

void CDirectionCtrl::mousePressEvent(QMouseEvent* event)
{
    const int dir = HitDirection(event->localPos().toPoint());
    // A click outside the rectangles, or on the direction already chosen, emits nothing and
    // repaints nothing.
    if (dir < 0 || dir == m_eDir)
        return;
    m_eDir = eDirection(dir);
    emit dirChanged(m_eDir);
    update();
}

void CDirectionCtrl::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pSkinManager->m_listDirections.value(PictureOf(m_eDir)));
}
