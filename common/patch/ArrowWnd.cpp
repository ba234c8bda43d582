/*
 * Paints a vertical arrow from three skin pictures: unstretched top and bottom ends, and a middle
 * stretched over the height that remains.
 */
#include "patch/ArrowWnd.h"

#include <QPainter>

#include "patch/PatchSkin.h"

CArrowWnd::CArrowWnd(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(40);
}

void CArrowWnd::paintEvent(QPaintEvent*)
{
    const QPixmap top = PatchSkinPicture(13);
    const QPixmap middle = PatchSkinPicture(14);
    const QPixmap bottom = PatchSkinPicture(15);
    if (top.isNull())
        return;
    QPainter painter(this);
    const int w = top.width();
    const int x = (width() - w) / 2;
    painter.drawPixmap(QRect(x, 0, w, top.height()), top);
    const int bottomTop = height() - bottom.height();
    // With a height of 200 and ends of 20 each, bottomTop is 180 and the middle is drawn 160 high.
    painter.drawPixmap(QRect(x, top.height(), w, bottomTop - top.height()), middle);
    painter.drawPixmap(QRect(x, bottomTop, w, bottom.height()), bottom);
}
