/*
 * Paints two colour swatches with a gradient between them and tracks which one is selected. A
 * click on the other swatch emits its colour through selChanged, and SetSelectedColor writes a new
 * colour back to the selected end. Painting and hit testing share the rectangles that UpdateRects
 * computes at each resize.
 */
#include "patch/GradientColorCtrl.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "patch/PatchSkin.h"

CGradientColorCtrl::CGradientColorCtrl(const QColor& low, const QColor& high, QWidget* parent)
    : QWidget(parent), m_low(low), m_high(high)
{
    setFixedHeight(318);
    setMinimumWidth(40);
    UpdateRects();
}

void CGradientColorCtrl::UpdateRects()
{
    const int R = width() - 1, B = height() - 1;
    // Centres a column 24 pixels wide: at width 40, R is 39 and L is 8, so it covers 8 to 31. At
    // height 318 the bar runs from 38 to 279.
    const int L = (R - 23) / 2;
    m_rcHigh = QRect(QPoint(L, 10), QPoint(L + 23, 33));
    m_rcBar = QRect(QPoint(L, 38), QPoint(L + 23, B - 38));
    m_rcLow = QRect(QPoint(L, B - 33), QPoint(L + 23, B - 10));
}

// Emits no signal, so a picker can call it without being answered.
void CGradientColorCtrl::SetSelectedColor(const QColor& color)
{
    (m_nSelected == END_HIGH ? m_high : m_low) = color;
    update();
}

void CGradientColorCtrl::mousePressEvent(QMouseEvent* event)
{
    int end = -1;
    if (m_rcLow.contains(event->pos()))
        end = END_LOW;
    else if (m_rcHigh.contains(event->pos()))
        end = END_HIGH;
    // A click outside the swatches or on the selected one changes nothing and emits nothing.
    if (end < 0 || end == m_nSelected)
        return;
    m_nSelected = end;
    update();
    emit selChanged(end == END_HIGH ? m_high : m_low);
}

void CGradientColorCtrl::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void CGradientColorCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor outline = PatchSkinColor(12, Qt::black);
    painter.setPen(outline);
    painter.setBrush(m_low);
    painter.drawRect(m_rcLow.adjusted(0, 0, -1, -1));
    painter.setBrush(m_high);
    painter.drawRect(m_rcHigh.adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    QLinearGradient gradient(m_rcBar.topLeft(), m_rcBar.bottomRight());
    gradient.setColorAt(0, m_high);
    gradient.setColorAt(1, m_low);
    painter.setBrush(gradient);
    painter.drawRect(m_rcBar.adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    const QRect& r = m_nSelected == END_HIGH ? m_rcHigh : m_rcLow;
    painter.drawRect(QRect(r.topLeft() + QPoint(1, 1), r.bottomRight()));
}
