/*
 * Shows the areas bar and opens the areas editor when the bar asks for it.
 */
#include "standalone/SaDeviceAreasTab.h"

#include <QVBoxLayout>

#include "standalone/SaAreasDlg.h"
#include "standalone/StaticSaAreasCtrl.h"

CSaDeviceAreasTab::CSaDeviceAreasTab(QWidget* parent) : QWidget(parent), m_bar(new CStaticSaAreasCtrl(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    connect(m_bar, &CStaticSaAreasCtrl::edit, this, &CSaDeviceAreasTab::Edit);
}

void CSaDeviceAreasTab::Init() { m_bar->Refresh(); }

void CSaDeviceAreasTab::Edit()
{
    // The dialog lives on the stack and exec waits for it, so the bar is refreshed after the
    // editor has closed, and not at all after Cancel.
    CSaAreasDlg dlg(this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() == QDialog::Accepted)
        m_bar->Refresh();
}
