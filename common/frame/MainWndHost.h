#ifndef MAINWNDHOST_H
#define MAINWNDHOST_H

#include <QString>

class COBTrigger;
class QWidget;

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
    // Trigger learn: true when the press that asked was taken over for editing `trigger`
    // (the learn modifier is held, or a trigger dialog is already open); the control then
    // does not operate. False leaves the press to the control.
    virtual bool SetTrigger(COBTrigger& trigger) { return false; }
    // Sets every text of the main window and its windows again in the current language.
    virtual void UpdateLanguage() {}
};

// The main window, or null before it exists.
extern IMainWndHost* pMainWndHost;

// The main window, or a host whose every call does nothing while none is set.
IMainWndHost& MainWndHost();

// The main window as a widget, or null: controls that borrowed the keyboard focus for a
// drag hand it back here.
extern QWidget* pMainWnd;

#endif
