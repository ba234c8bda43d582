#ifndef WIZARDADAPTER_H
#define WIZARDADAPTER_H

#include <QObject>

#include "wizard/StartWizard.h"

class CWizardDlg;

// The program's start wizard as the main window takes it. A child of the dialog, so it goes
// when the main window deletes the dialog.
class CWizardAdapter : public QObject, public IStartWizard
{
    Q_OBJECT

public:
    explicit CWizardAdapter(CWizardDlg* wizard);

    QWidget* Widget() override;
    void Show() override;
    void OpenInterfaces() override;
    bool DevicesOpened() const override;

    // The default factory: the running program's wizard with the main window as parent.
    static IStartWizard* Make(QWidget* mainWnd);

private:
    CWizardDlg* m_wizard;
};

#endif
