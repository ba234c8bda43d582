#include "widgets/ToolBarDragDrop.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

CToolBarDragDrop::CToolBarDragDrop(int nType, const QString& strTitle, QWidget* pParent)
    : QWidget(pParent), m_nType(nType), m_strTitle(strTitle)
{
    setToolTip(strTitle);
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
    setToolTip(strTitle);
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
    // A title longer than the handle (a long word of some languages in a narrow panel) ends
    // in an ellipsis rather than losing letters at its edges; the tool tip holds it whole.
    if (!m_pixIcon.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(2, 0, 16, 16), m_pixIcon);
        if (width() > 42) {
            const QRect text(20, 0, width() - 20, height());
            painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                             fontMetrics().elidedText(m_strTitle, Qt::ElideRight, text.width()));
        }
    } else {
        painter.drawText(rect(), Qt::AlignCenter, fontMetrics().elidedText(m_strTitle, Qt::ElideRight, width()));
    }
}
