#include "support/windows/FakeWizard.h"

void CFakeWizard::OpenInterfaces()
{
    ++openInterfaces;
    if (okOnOpen)
        Finish(true);
}

void CFakeWizard::Finish(bool accept)
{
    if (accept)
        emit ok();
    else
        emit cancel();
    // The handler goes on after the signal, as a dialog's button handler does.
    ++handlerSteps;
    setEnabled(true);
}
