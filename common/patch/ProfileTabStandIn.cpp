#include "patch/ProfileTabStandIn.h"

#include <QFormLayout>
#include <QLineEdit>

#include "frame/OBTranslate.h"

CProfileTabStandIn::CProfileTabStandIn(QWidget* parent) : QWidget(parent), m_pName(new QLineEdit(this))
{
    auto* layout = new QFormLayout(this);
    layout->addRow(GetOBWord(1) + QStringLiteral(" :"), m_pName);
}
