/*
 * Draws a DMX address as ten switches over a skin picture and lets a click on the selector strip
 * choose the reading. The setters only store a value and schedule a repaint; the switch positions
 * are worked out afresh from address and mode while painting, so changing the mode leaves the
 * stored address alone.
 */
#include "patch/DipSwitchCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "patch/PatchSkin.h"

namespace {

enum { PIC_SWITCHES = 22, PIC_9BIT = 23, PIC_10BIT = 24 };

}  // namespace

CDipSwitchCtrl::CDipSwitchCtrl(QWidget* parent) : QWidget(parent)
{
    setFixedSize(WIDTH, HEIGHT);
}

void CDipSwitchCtrl::SetAddress(unsigned short address)
{
    if (address > 512)
        return;
    m_nAddress = address;
    update();
}

void CDipSwitchCtrl::Set9BitMode(bool on)
{
    m_b9Bit = on;
    update();
}

void CDipSwitchCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    if (QRect(QPoint(SELECTOR_X, 0), QPoint(WIDTH - 1, 29)).contains(p))
        Set9BitMode(p.y() >= 16);
}

void CDipSwitchCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBackGround(&painter, rect());
    DrawAddress(&painter, rect());
}

void CDipSwitchCtrl::DrawBackGround(QPainter* painter, const QRect& rect)
{
    painter->drawPixmap(rect.topLeft(), PatchSkinPicture(PIC_SWITCHES));
    painter->drawPixmap(rect.topLeft() + QPoint(SELECTOR_X, 0), PatchSkinPicture(m_b9Bit ? PIC_9BIT : PIC_10BIT));
}

void CDipSwitchCtrl::DrawAddress(QPainter* painter, const QRect& rect)
{
    // In 9-bit mode address 1 shows as 0 and 512 as 511. No address stays 0, since -1 would turn
    // every switch on.
    const int value = m_b9Bit && m_nAddress > 0 ? m_nAddress - 1 : m_nAddress;
    for (int i = 0; i < 10; ++i) {
        // Bit 0 is the leftmost switch: a value of 5 raises the first and third.
        const bool on = value & (1 << i);
        const int top = on ? 5 : 12;
        painter->fillRect(QRect(rect.left() + 16 + 7 * i, rect.top() + top, 6, 5), Qt::black);
    }
}
