// The window's own mouse, keys and painting: the tablet's frame drags the window, its
// close picture closes it.
#include "Tasmo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tasmo {

// A press is tested in a fixed order: the close picture first, then the tab's popup, then the
// drag; only a press outside the page area starts one.
void Tasmo::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (m_closeArea.contains(at)) {
        Close();
        return;
    }
    if (!m_pTab)
        return;
    ShowPopupTab();
    // A QRect made of two points includes both: in a window 400 wide, columns 58 to 341 belong to
    // the page and 58 columns stay on each side to drag by.
    const QRect pageArea(QPoint(58, 58), QPoint(width() - 59, height() - 59));
    if (pageArea.contains(at))
        return;
    m_dragWindow = pos();
    m_dragMouse = event->globalPos();
    m_bDragging = true;
}

void Tasmo::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        move(m_dragWindow + event->globalPos() - m_dragMouse);
}

void Tasmo::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }

// Left empty because QWidget's own handler would hand the second click to mousePressEvent.
void Tasmo::mouseDoubleClickEvent(QMouseEvent*) {}

void Tasmo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        Close();
}

void Tasmo::paintEvent(QPaintEvent*)
{
    // Loaded at the first paint and kept: the resources must be registered by then, or the
    // pictures stay null.
    static const QPixmap closePicture(QStringLiteral(":/Tasmo/Images/Close.png"));
    static const QPixmap lostPicture(QStringLiteral(":/Tasmo/Images/ConnectionLost.png"));
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_tablet);
    if (m_tablet.isNull())
        return;
    painter.drawPixmap(m_closeArea.topLeft(), closePicture);
    if (IsLost())
        painter.drawPixmap(m_lostArea.topLeft(), lostPicture);
}

} // namespace tasmo
