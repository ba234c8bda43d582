/*
 * Puts a 16-pixel warning sign to the left of a label and fills the label with translated word
 * 683, in the constructor and again on each UpdateLanguage call.
 */
#include "standalone/SaWarningWnd.h"

#include <QHBoxLayout>
#include <QLabel>

#include "frame/OBTranslate.h"
#include "standalone/SaPictures.h"

CSaWarningWnd::CSaWarningWnd(QWidget* parent) : QWidget(parent), m_label(new QLabel(this))
{
    auto* sign = new QLabel(this);
    sign->setPixmap(SaPixmap(SA_ICON16_WARNING));
    sign->setFixedSize(16, 16);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(sign);
    layout->addWidget(m_label);
    UpdateLanguage();
}

void CSaWarningWnd::UpdateLanguage() { m_label->setText(GetOBWord(683)); }
