/*
 * Paints the framed channel number, reading the index from the card's channel at each paint, so
 * renumbering needs only a repaint.
 */
#include "patch/ProfileChannelIndexCtrl.h"

#include <QPainter>

#include "fixtures/OBChannel.h"
#include "patch/PatchSkin.h"
#include "patch/ProfileChannelCtrl.h"

CProfileChannelIndexCtrl::CProfileChannelIndexCtrl(CProfileChannelCtrl* card)
    : QWidget(card), m_pCard(card)
{
    setFixedSize(24, 22);
}

void CProfileChannelIndexCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(PatchSkinColor(13, Qt::darkGray));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    // The stored index counts from 0, so the first channel shows "#1".
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("#%1").arg(m_pCard->Channel()->index + 1));
}
