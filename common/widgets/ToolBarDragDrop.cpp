#include "widgets/ToolBarDragDrop.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

CToolBarDragDrop::CToolBarDragDrop(int nType, const QString& strTitle, QWidget* pParent)
    : QWidget(pParent), m_nType(nType), m_strTitle(strTitle)
{
    setFixedHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CToolBarDragDrop::SetIcon(const QString& strFile)
{
    m_pixIcon = QPixmap(strFile);
}

void CToolBarDragDrop::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
    update();
}

void CToolBarDragDrop::mousePressEvent(QMouseEvent*)
{
    emit startDrag(m_nType);
}

void CToolBarDragDrop::paintEvent(QPaintEvent*)
{
    if (m_strTitle.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(KitColor(8));
    if (!m_pixIcon.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(2, 0, 16, 16), m_pixIcon);
        if (width() > 42)
            painter.drawText(QRect(20, 0, width() - 20, height()), Qt::AlignLeft | Qt::AlignVCenter, m_strTitle);
    } else {
        painter.drawText(rect(), Qt::AlignCenter, m_strTitle);
    }
}
