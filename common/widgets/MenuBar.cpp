#include "widgets/MenuBar.h"

#include <QMouseEvent>

CMenuBar::CMenuBar(QWidget* pParent) : QToolBar(pParent) {}

void CMenuBar::mousePressEvent(QMouseEvent* event)
{
    // Other presses are swallowed: the tool bar's own handling would start moving it.
    if (event->button() == Qt::RightButton)
        emit menuBar();
}
