/*
 * Stacks a title, a separator and the caller's content in one column without margins, over a
 * filled and framed background.
 */
#include "widgets/CustomGroupBox.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/CustomSeparator.h"
#include "widgets/PaintedFace.h"

CCustomGroupBox::CCustomGroupBox(const QString& strTitle, QWidget* pParent) : QWidget(pParent)
{
    m_pTitle = new QLabel(strTitle, this);
    m_pTitle->setFixedHeight(22);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTitle);
    m_pLayout->addWidget(new CCustomSeparator(true, 2, 2, this));
}

void CCustomGroupBox::SetTitle(const QString& strTitle)
{
    m_pTitle->setText(strTitle);
}

// The column takes over `pLayout`, which must not belong to another widget or layout yet. A second
// call adds its content below the first.
void CCustomGroupBox::SetLayout(QLayout* pLayout, bool bCenter)
{
    if (bCenter)
        m_pLayout->addStretch();
    m_pLayout->addLayout(pLayout);
    if (bCenter)
        m_pLayout->addStretch();
}

void CCustomGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), KitColor(4));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
}
