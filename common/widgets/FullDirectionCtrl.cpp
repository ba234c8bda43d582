/*
 * Turns a mouse press into one of nine directions through a fixed table of pixel rectangles, and
 * paints the skin picture that belongs to the current one. A press that names a new direction
 * stores it, emits dirChanged and then asks for a repaint. Without a skin nothing is painted, but
 * presses still count.
 */
#include "widgets/FullDirectionCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/SkinManager.h"

namespace {

struct SHit
{
    int dir;
    QRect rect;
};

// Tested in this order, corners included: the diagonal squares overlap the straight
// arrows, which win by coming first.
const SHit hits[] = {
    {FDIR_CENTER, QRect(QPoint(40, 40), QPoint(59, 59))},     {FDIR_LEFT, QRect(QPoint(12, 40), QPoint(39, 59))},
    {FDIR_RIGHT, QRect(QPoint(60, 40), QPoint(87, 59))},      {FDIR_UP, QRect(QPoint(40, 12), QPoint(59, 39))},
    {FDIR_DOWN, QRect(QPoint(40, 60), QPoint(59, 87))},       {FDIR_LEFT_UP, QRect(QPoint(12, 12), QPoint(49, 49))},
    {FDIR_LEFT_DOWN, QRect(QPoint(12, 60), QPoint(49, 97))},  {FDIR_RIGHT_UP, QRect(QPoint(60, 12), QPoint(97, 49))},
    {FDIR_RIGHT_DOWN, QRect(QPoint(60, 60), QPoint(97, 97))},
};

// Picture of each direction, by value.
const int pictures[] = {5, 8, 10, 6, 12, 9, 13, 7, 11};

} // namespace

CFullDirectionCtrl::CFullDirectionCtrl(eFullDirection dir, QWidget* parent) : QWidget(parent), m_eDir(dir)
{
    setFixedSize(100, 100);
}

int CFullDirectionCtrl::HitDirection(const QPoint& pt)
{
    // The first match wins: (20, 45) lies in both the left and the left-up rectangle and gives
    // left. Both corner points belong to a rectangle.
    for (const SHit& hit : hits)
        if (hit.rect.contains(pt))
            return hit.dir;
    return -1;
}

int CFullDirectionCtrl::PictureOf(int dir)
{
    return dir >= 0 && dir < int(sizeof(pictures) / sizeof(pictures[0])) ? pictures[dir] : pictures[FDIR_CENTER];
}

void CFullDirectionCtrl::mousePressEvent(QMouseEvent* event)
{
    const int dir = HitDirection(event->localPos().toPoint());
    // A press outside the arrows, or on the direction already set, emits nothing; the -1 must not
    // reach the cast below.
    if (dir < 0 || dir == m_eDir)
        return;
    m_eDir = eFullDirection(dir);
    emit dirChanged(m_eDir);
    update();
}

void CFullDirectionCtrl::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pSkinManager->m_listDirections.value(PictureOf(m_eDir)));
}
