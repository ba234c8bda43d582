/*
 * Paints one line of centred text, 16 pixels high and as wide as the layout allows. The colour is
 * looked up once, at construction, so a later change of colours needs m_pen written again.
 */
#include "widgets/EffectTitleWidget.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

CEffectTitleWidget::CEffectTitleWidget(const QString& strTitle, QWidget* pParent)
    : QWidget(pParent), m_pen(KitColor(8)), m_font(QStringLiteral("Arial"), 10, QFont::Normal), m_strTitle(strTitle)
{
    setFixedHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CEffectTitleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_pen);
    painter.drawText(rect(), Qt::AlignCenter, m_strTitle);
}
