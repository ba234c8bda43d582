/*
 * Forwards the main window's calls to the wizard dialog unchanged. The dialog owns the adapter, so
 * the pointer from Make() must be neither deleted by its receiver nor used after the dialog.
 */
#include "wizard/WizardAdapter.h"

#include "frame/OBOem.h"
#include "wizard/WizardDlg.h"

CWizardAdapter::CWizardAdapter(CWizardDlg* wizard) : QObject(wizard), m_wizard(wizard) {}

QWidget* CWizardAdapter::Widget()
{
    return m_wizard;
}

void CWizardAdapter::Show()
{
    m_wizard->Show();
}

void CWizardAdapter::OpenInterfaces()
{
    m_wizard->OpenInterfaces();
}

bool CWizardAdapter::DevicesOpened() const
{
    return m_wizard->IsOpened();
}

IStartWizard* CWizardAdapter::Make(QWidget* mainWnd)
{
    return new CWizardAdapter(new CWizardDlg(GetSoftwareType(), mainWnd));
}
