#ifndef MAINWNDHOST_H
#define MAINWNDHOST_H

#include <QString>

// What shared code asks of the program's main window. Every call has a harmless default,
// so settings, widgets and their tests work without a main window: MainWndHost() hands out
// a do-nothing host while none is set. Each program's main window derives from it and sets
// pMainWndHost when it is built (and clears it when destroyed).
class IMainWndHost
{
public:
    virtual ~IMainWndHost() = default;
    // The project file open now (empty for an untitled project). False when there is no
    // project to tell of: the caller then keeps what it had.
    virtual bool GetCurrentFile(QString& file) const { return false; }
};

// The main window, or null before it exists.
extern IMainWndHost* pMainWndHost;

// The main window, or a host whose every call does nothing while none is set.
IMainWndHost& MainWndHost();

#endif
