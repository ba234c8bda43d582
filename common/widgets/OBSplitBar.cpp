/*
 * Draws a thin bar with a grip or arrow and reports presses on it. The constructor fixes which
 * look the bar has, resizeEvent places rcHandle, and both the press test and the painting work
 * from that rectangle. Because rcHandle is computed only on a resize, a change of bVertical moves
 * the grip only once the next resize arrives.
 */
#include "widgets/OBSplitBar.h"

#include <QMouseEvent>
#include <QPainter>

#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

COBSplitBar::COBSplitBar(QWidget* parent)
    : QWidget(parent), m_bArrow(IsOrbena())
{
    if (m_bArrow) {
        setFixedWidth(ARROW_BAR_WIDTH);
    } else {
        // No larger than the bar's own width: the splitters hold it at GRIP pixels.
        setMinimumSize(GRIP, GRIP);
    }
}

void COBSplitBar::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int h = height();
    if (m_bArrow) {
        // For h = 100 the arrow starts at (100 - 14) / 2 = 43 and covers rows 43 to 57.
        rcHandle = QRect(0, (h - ARROW_CENTRE) / 2, w, ARROW_HEIGHT);
        QWidget::resizeEvent(event);
        return;
    }
    rcHandle = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
    if (bVertical) {
        // QRect's bottom is inclusive: for h = 109 the grip runs from 50 to 59, which is ten rows.
        rcHandle.setTop((h - GRIP) / 2);
        rcHandle.setBottom(rcHandle.top() + GRIP);
    } else {
        rcHandle.setLeft((w - GRIP) / 2);
        rcHandle.setRight(rcHandle.left() + GRIP);
    }
    QWidget::resizeEvent(event);
}

void COBSplitBar::mousePressEvent(QMouseEvent* event)
{
    // A wider zone than the grip along the bar: the grip is small to hit.
    const QRect zone = bVertical ? rcHandle.adjusted(0, -PRESS_MARGIN, 0, PRESS_MARGIN)
                                 : rcHandle.adjusted(-PRESS_MARGIN, 0, PRESS_MARGIN, 0);
    if (zone.contains(event->localPos().toPoint())) {
        if (m_bArrow) {
            // Flipped before the signal goes out, so that slots reading bToggled see the new
            // state.
            bToggled = !bToggled;
            update();
        }
        emit obSplitPressed(bVertical);
    }
    QWidget::mousePressEvent(event);
}

void COBSplitBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Icons and colours come from the skin manager; without one nothing is drawn.
    if (!pSkinManager)
        return;
    if (m_bArrow) {
        const int tile = bToggled ? 25 : 24;
        const int left = rcHandle.left() - (bToggled ? 2 : 1);
        painter.drawPixmap(left, rcHandle.top(), pSkinManager->m_listIcons16.value(tile));
        return;
    }
    painter.fillRect(rect(), pSkinManager->m_listColors.value(56));
    if (bVertical)
        painter.drawPixmap(rcHandle.left() - 1, rcHandle.top(), pSkinManager->m_listIcons16.value(45));
    else
        painter.drawPixmap(rcHandle.left(), rcHandle.top() - 2, pSkinManager->m_listIcons16.value(42));
}
