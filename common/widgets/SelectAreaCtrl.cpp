/*
 * Passes the widget's size to the area selection at construction and on each resize.
 */
#include "widgets/SelectAreaCtrl.h"

#include <QResizeEvent>

CSelectAreaCtrl::CSelectAreaCtrl(QWidget* pParent) : QWidget(pParent)
{
    m_rectBounds = QRect(0, 0, width(), height());
}

void CSelectAreaCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    ResizeArea(pEvent->size());
}
