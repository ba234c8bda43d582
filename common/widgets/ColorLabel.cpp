#include "widgets/ColorLabel.h"

CColorLabel::CColorLabel(const QColor& clr, QWidget* pParent) : QLabel(pParent)
{
    setFixedHeight(22);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetColor(clr);
}

void CColorLabel::SetColor(const QColor& clr)
{
    m_clr = clr;
    setStyleSheet(QString("QLabel { background: rgb(%1, %2, %3) }").arg(clr.red()).arg(clr.green()).arg(clr.blue()));
}

void CColorLabel::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}
