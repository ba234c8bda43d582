#ifndef DRAVIKSETUP_H
#define DRAVIKSETUP_H

#include <QString>

#include "mainwindow/TriggerInput.h"
#include "widgets/MainWndSetup.h"

// What the program entry (or a test) chooses for Dravik's main window before it is built:
// the main windows' common part and Dravik's own inputs. Every member left empty takes
// the program's default.
struct SDravikSetup : SMainWndSetup
{
    // Watches the DMX-input and stand-alone events the tick hands over; empty: none.
    TriggerInputSink triggerSink;
    // The trigger dialog; empty: the program's own.
    TriggerDlgFactory triggerDlgFactory;
    // Where the serial ports are looked for; empty: the system's device folder.
    QString serialFolder;
};

#endif
