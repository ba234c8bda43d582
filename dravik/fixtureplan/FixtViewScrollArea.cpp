/*
 * Draws a dashed outline on the viewport, behind the plan widget, so it shows where that widget
 * does not cover it.
 */
#include "fixtureplan/FixtViewScrollArea.h"

#include <QPainter>

CFixtViewScrollArea::CFixtViewScrollArea(QWidget* parent) : QScrollArea(parent) {}

void CFixtViewScrollArea::Update(const QRect& rect, bool bShow)
{
    if (!viewport() || !widget())
        return;
    if (rect.isValid()) {
        // The widget's position is negative once scrolled: at -100, a left edge of 150 lands at 50
        // in the viewport.
        m_Rect = rect.translated(widget()->pos());
        m_bShowRect = bShow;
    } else {
        m_Rect = QRect();
        m_bShowRect = false;
    }
    viewport()->update();
}

void CFixtViewScrollArea::paintEvent(QPaintEvent* event)
{
    QScrollArea::paintEvent(event);
    if (!m_bShowRect)
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::black, 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_Rect);
}
