/*
 * Paints a framed tile with one icon and reports presses in its top-left square, ignoring the rest
 * of the widget.
 */
#include "live/AddChannelWnd.h"

#include <QMouseEvent>
#include <QPainter>

#include "pages/PageSkin.h"
#include "widgets/PaintedFace.h"

namespace {

constexpr int kAddIcon = 10;  // of the 32-pixel sheet

QPixmap Icon32(int i)
{
    return pSkinManager ? PageSkin::At(pSkinManager->m_listIcons32, i) : QPixmap();
}

} // namespace

CAddChannelWnd::CAddChannelWnd(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumWidth(BUTTON_SIZE);
}

void CAddChannelWnd::mousePressEvent(QMouseEvent* event)
{
    // Both coordinates must be 0 to 59, whatever the tile's size: (59, 10) emits pressed and (60,
    // 10) does not.
    if (event->pos().x() < BUTTON_SIZE && event->pos().y() < BUTTON_SIZE && event->pos().x() >= 0 &&
        event->pos().y() >= 0)
        emit pressed();
}

void CAddChannelWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), KitColor(3));
    painter.drawPixmap(10, 10, Icon32(kAddIcon));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(12));
}
