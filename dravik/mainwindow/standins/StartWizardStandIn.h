#ifndef STARTWIZARDSTANDIN_H
#define STARTWIZARDSTANDIN_H

#include <QDialog>

#include "mainwindow/StartWizard.h"

// SEAM(wizard): stands in for the start wizard (CWizardDlg) until it lands; the main
// window's default wizard factory then makes the real one. It opens no interface: its
// start page only goes on (OK) or ends the program (Cancel).
class CStartWizardStandIn : public QDialog, public IStartWizard
{
    Q_OBJECT

public:
    explicit CStartWizardStandIn(QWidget* parent);

    QWidget* Widget() override { return this; }
    void Show() override;
    void OpenInterfaces() override;
    bool DevicesOpened() const override { return false; }

signals:
    void ok();
    void cancel();

protected:
    void reject() override;
};

#endif
