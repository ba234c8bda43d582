/*
 * Lets the user pick a direction by pressing one of two or four arrow areas on a tile. The arrows
 * are part of one picture per direction, painted over the tile from its corner, so the rectangles
 * only serve to find what was pressed. A press changes the stored direction, emits dirChanged and
 * repaints; the painting then chooses the picture from that direction and the four-way flag.
 */
#include "widgets/EffectDirection.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// Loaded once, kept for the life of the program.
const QPixmap& Picture(int index)
{
    // Built at the first paint rather than at program start, since a QPixmap needs the application
    // object to exist.
    static const QPixmap* pictures = new QPixmap[6]{  // never freed: outlives the application
        QPixmap(":/Dravik/Images/Common/DirLeft.png"), QPixmap(":/Dravik/Images/Common/DirRight.png"),
        QPixmap(":/Dravik/Images/Common/DirUp.png"),   QPixmap(":/Dravik/Images/Common/DirDown.png"),
        QPixmap(":/Dravik/Images/Common/Left.png"),    QPixmap(":/Dravik/Images/Common/Right.png"),
    };
    // The index is not checked: 0 to 3 are the four-way pictures, 4 and 5 the two-way ones.
    return pictures[index];
}

} // namespace

CEffectDirection::CEffectDirection(bool fourWay, eDirection direction, const QString& caption, QWidget* parent)
    : CEffectControl(caption, -1, parent), m_eDirection(direction), m_bFourWay(fourWay)
{
    UpdateRects();
}

void CEffectDirection::UpdateRects()
{
    // To be called again if the flag is written later, or the areas keep the old layout.
    if (m_bFourWay) {
        m_rectUp = QRect(QPoint(28, 2), QPoint(51, 25));
        m_rectDown = QRect(QPoint(28, 42), QPoint(51, 65));
        m_rectLeft = QRect(QPoint(8, 22), QPoint(31, 45));
        m_rectRight = QRect(QPoint(48, 22), QPoint(71, 45));
    } else {
        // An empty rectangle contains no point, so up and down cannot be hit.
        m_rectUp = QRect();
        m_rectDown = QRect();
        m_rectLeft = QRect(QPoint(12, 22), QPoint(35, 45));
        m_rectRight = QRect(QPoint(44, 22), QPoint(67, 45));
    }
}

void CEffectDirection::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->pos();
    eDirection dir = m_eDirection;
    // The four-way areas overlap at their corners and the first match wins: (30, 24) lies in both
    // left and up and gives left.
    if (m_rectLeft.contains(pt))
        dir = DIR_LEFT;
    else if (m_rectRight.contains(pt))
        dir = DIR_RIGHT;
    else if (m_bFourWay && m_rectUp.contains(pt))
        dir = DIR_UP;
    else if (m_bFourWay && m_rectDown.contains(pt))
        dir = DIR_DOWN;
    // A press beside the arrows, or on the current one, ends here without a signal.
    if (dir == m_eDirection)
        return;
    m_eDirection = dir;
    emit dirChanged(dir);
    update();
}

void CEffectDirection::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawBackground(p);
    int picture;
    if (m_bFourWay)
        picture = m_eDirection == DIR_LEFT ? 0 : m_eDirection == DIR_RIGHT ? 1 : m_eDirection == DIR_UP ? 2 : 3;
    else
        picture = m_eDirection == DIR_LEFT ? 4 : 5;
    p.drawPixmap(0, 0, Picture(picture));
}
