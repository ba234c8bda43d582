/*
 * Draws two arrow buttons and turns a press on either into a jump of the area's horizontal scroll
 * bar. The press handler sets a flag that the paint handler reads to choose the arrow's icon, and
 * the release handler clears it. Colours and icons come from the global skin manager, with gray or
 * a null pixmap when it or the entry is missing.
 */
#include "widgets/ScrollButtons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "widgets/ScrollButtonsArea.h"
#include "widgets/SkinManager.h"

namespace {

QColor SkinColor(int n)
{
    return pSkinManager && n < pSkinManager->m_listColors.size() ? pSkinManager->m_listColors.at(n) : QColor(Qt::gray);
}

QPixmap Icon16(int n)
{
    return pSkinManager && n < pSkinManager->m_listIcons16.size() ? pSkinManager->m_listIcons16.at(n) : QPixmap();
}

} // namespace

CScrollButtons::CScrollButtons(CScrollButtonsArea* pArea, QWidget* pParent) : QWidget(pParent), m_pArea(pArea)
{
    setFixedSize(38, 39);
}

void CScrollButtons::mousePressEvent(QMouseEvent* pEvent)
{
    const int x = qRound(pEvent->localPos().x());
    QScrollBar* pBar = m_pArea ? m_pArea->horizontalScrollBar() : nullptr;
    // The fixed width of 38 splits evenly: x = 18 is still the left arrow, x = 19 already the
    // right.
    if (x >= 0 && x <= 18) {
        m_bLeftPressed = true;
        update();
        // The scroll bar clamps the value to its range, so no check is needed at either end.
        if (pBar)
            pBar->setValue(pBar->value() - 100);
    } else if (x >= 19 && x <= 37) {
        m_bRightPressed = true;
        update();
        if (pBar)
            pBar->setValue(pBar->value() + 100);
    }
}

void CScrollButtons::mouseReleaseEvent(QMouseEvent*)
{
    if (m_bLeftPressed || m_bRightPressed) {
        m_bLeftPressed = m_bRightPressed = false;
        update();
    }
}

void CScrollButtons::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SkinColor(46));
    p.drawPixmap(2, 8, Icon16(m_bLeftPressed ? 114 : 113));
    p.drawPixmap(19, 8, Icon16(m_bRightPressed ? 116 : 115));
    p.setPen(SkinColor(12));
    p.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)).adjusted(0, 0, -1, -1));
    // The strip under the tabs continues under the buttons.
    p.setPen(QPen(SkinColor(47), 2));
    p.fillRect(QRect(QPoint(0, height() - 9), QPoint(width() - 2, height() - 2)), SkinColor(45));
    p.drawLine(0, height() - 9, width() - 2, height() - 9);
}
