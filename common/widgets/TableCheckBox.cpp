/*
 * Wraps a check box in a layout that keeps it left with a 3-pixel margin and makes it this
 * widget's child.
 */
#include "widgets/TableCheckBox.h"

#include <QCheckBox>
#include <QHBoxLayout>

CTableCheckBox::CTableCheckBox(QCheckBox* pCheckBox, QWidget* pParent) : QWidget(pParent), m_pCheckBox(pCheckBox)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(3, 0, 0, 0);
    pLayout->addWidget(pCheckBox);
    pLayout->addStretch();
}
