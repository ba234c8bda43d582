/*
 * Paints a strip 20 pixels high: the background first, then the centred title, and the frame last
 * so that neither covers it.
 */
#include "widgets/TitleWnd.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

CTitleWnd::CTitleWnd(const QString& strTitle, QWidget* pParent) : QWidget(pParent), m_strTitle(strTitle)
{
    setFixedHeight(20);
}

void CTitleWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), KitColor(3));
    painter.setPen(KitColor(8));
    painter.drawText(rect(), Qt::AlignCenter, m_strTitle);
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitFrameColor());
}
