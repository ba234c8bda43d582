/*
 * Places the list 16 pixels from the left and top, lets stretches take the remaining space, and
 * paints a background with a thin frame.
 */
#include "patch/HalfColorAutoCtrl.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "patch/HalfColorAutoList.h"
#include "patch/PatchSkin.h"

CHalfColorAutoCtrl::CHalfColorAutoCtrl(QWidget* parent)
    : QWidget(parent), m_pList(new CHalfColorAutoList(this))
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(16);
    column->addWidget(m_pList);
    column->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(16);
    row->addLayout(column);
    row->addStretch(1);
}

void CHalfColorAutoCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), PatchSkinColor(4, Qt::white));
    painter.setPen(PatchSkinColor(12, Qt::black));
    // drawRect's outline reaches one pixel past the rectangle's size, so without the -1 the right
    // and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
