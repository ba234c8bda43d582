#ifndef FAKEWIZARD_H
#define FAKEWIZARD_H

#include <QWidget>

#include "wizard/StartWizard.h"

// A start wizard for main-window tests: it records what the main window asked of it and
// emits ok() or cancel() when told, from inside its own handler as the real wizard's Next
// does (the handler touches the wizard after emitting, so deleting it at once is caught
// under AddressSanitizer).
class CFakeWizard : public QWidget, public IStartWizard
{
    Q_OBJECT

public:
    explicit CFakeWizard(QWidget* parent) : QWidget(parent) {}

    QWidget* Widget() override { return this; }
    void Show() override
    {
        ++shown;
        show();
    }
    void OpenInterfaces() override;
    bool DevicesOpened() const override { return opened; }

    // Emits ok() (or cancel()) from a handler that goes on using the wizard afterwards.
    void Finish(bool accept);

    int shown = 0;
    int openInterfaces = 0;
    bool opened = false;        // what DevicesOpened answers
    bool okOnOpen = false;      // OpenInterfaces emits ok() at once
    int handlerSteps = 0;

signals:
    void ok();
    void cancel();
};

#endif
