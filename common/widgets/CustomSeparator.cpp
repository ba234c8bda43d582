/*
 * Draws two parallel lines, placed symmetrically about the middle of the thickness and shortened
 * by the inset at both ends.
 */
#include "widgets/CustomSeparator.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

CCustomSeparator::CCustomSeparator(bool bVertical, int nSize, int nInset, QWidget* pParent)
    : QWidget(pParent), m_bVertical(bVertical), m_nInset(nInset)
{
    if (bVertical) {
        setFixedHeight(nSize);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    } else {
        setFixedWidth(nSize);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }
}

void CCustomSeparator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int thickness = m_bVertical ? height() : width();
    const int length = m_bVertical ? width() : height();
    // A thickness of 10 gives mid 4 and last 9, so the lines lie at 4 and 5; a thickness of 2 puts
    // them at 0 and 1. An odd one leaves a gap between them: 11 gives 4 and 6.
    const int mid = (thickness - 2) / 2;
    const int last = thickness - 1;
    const int from = m_nInset;
    const int to = length - 1 - m_nInset;
    painter.setPen(KitColor(7));
    if (m_bVertical)
        painter.drawLine(from, mid, to, mid);
    else
        painter.drawLine(mid, from, mid, to);
    painter.setPen(KitColor(6));
    if (m_bVertical)
        painter.drawLine(from, last - mid, to, last - mid);
    else
        painter.drawLine(last - mid, from, last - mid, to);
}
