/*
 * Shows a time as centred text; both UpdateTime overloads replace the stored string and ask for a
 * repaint, which draws it with the pen and font set in Init.
 */
#include "widgets/TimeWidget.h"

#include <QPainter>

#include "widgets/PaintedFace.h"

CTimeWidget::CTimeWidget(const QString& strTime, QWidget* pParent) : QWidget(pParent), m_strTime(strTime)
{
    Init();
}

CTimeWidget::CTimeWidget(int nTime, QWidget* pParent) : QWidget(pParent), m_strTime(FormatTime(nTime))
{
    Init();
}

void CTimeWidget::Init()
{
    m_pen = QPen(KitColor(8));
    m_font = QFont(QStringLiteral("Arial"), 18, QFont::Normal);
}

QString CTimeWidget::FormatTime(int nTime)
{
    // The last digit is cut, not rounded: 65437 ms gives 1 minute, 5 seconds and 43 hundredths,
    // "01:05:43".
    return QString::asprintf("%.2d:%.2d:%.2d", nTime / 60000, (nTime % 60000) / 1000, (nTime % 1000) / 10);
}

void CTimeWidget::UpdateTime(int nTime)
{
    m_strTime = FormatTime(nTime);
    update();
}

void CTimeWidget::UpdateTime(const QString& strTime)
{
    m_strTime = strTime;
    update();
}

void CTimeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_pen);
    painter.drawText(rect(), Qt::AlignCenter, m_strTime);
}
