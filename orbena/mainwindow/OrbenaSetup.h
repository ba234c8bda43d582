#ifndef ORBENASETUP_H
#define ORBENASETUP_H

#include "triggers/TriggerDlgRun.h"
#include "widgets/MainWndSetup.h"

namespace orbena {

// What the program entry (or a test) chooses for Orbena's main window before it is built.
struct SOrbenaSetup : SMainWndSetup
{
    // Makes the trigger dialog EditTrigger runs; empty: Orbena's own.
    TriggerDlgFactory triggerDlgFactory;
};

} // namespace orbena

#endif
