/*
 * Draws up to four colour squares in the corners of a fixed-size widget and lets a click select
 * one. An incoming colour is stored in the selected square and announced with its index.
 */
#include "patch/MultiColorSelect.h"

#include <QMouseEvent>
#include <QPainter>

#include "patch/PatchSkin.h"

CMultiColorSelect::CMultiColorSelect(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(58, 58);
    UpdateRects();
}

void CMultiColorSelect::UpdateRects()
{
    // Each square is 24 pixels wide: at width 58 the right ones run from 33 to 56.
    const int w = width(), h = height();
    m_rects[0] = QRect(QPoint(0, 0), QPoint(23, 23));
    m_rects[1] = QRect(QPoint(w - 25, 0), QPoint(w - 2, 23));
    m_rects[2] = QRect(QPoint(0, h - 25), QPoint(23, h - 2));
    m_rects[3] = QRect(QPoint(w - 25, h - 25), QPoint(w - 2, h - 2));
}

void CMultiColorSelect::OnCurrentColorChanged(const QColor& color)
{
    m_colors[m_nSelected] = color;
    update();
    emit colorChanged(m_nSelected, color);
}

void CMultiColorSelect::mousePressEvent(QMouseEvent* event)
{
    // Hidden squares are skipped, and a click outside the shown ones keeps the selection.
    for (int i = 0; i < m_nShown && i < 4; i++)
        if (m_rects[i].contains(event->pos())) {
            m_nSelected = i;
            update();
            return;
        }
}

void CMultiColorSelect::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void CMultiColorSelect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(PatchSkinColor(12, Qt::black));
    for (int i = 0; i < m_nShown && i < 4; i++) {
        painter.fillRect(m_rects[i], m_colors[i]);
        painter.drawRect(m_rects[i].adjusted(0, 0, -1, -1));
    }
    QPen dashed(Qt::black, 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(dashed);
    const QRect& r = m_rects[m_nSelected];
    // Moved in by one pixel because the dashed pen is two pixels wide.
    painter.drawRect(QRect(r.topLeft() + QPoint(1, 1), r.bottomRight()));
}
