#ifndef WIZARDSTART_H
#define WIZARDSTART_H

#include "wizard/StartWizard.h"

class QWidget;

// The main windows' part of the start wizard, alike in both programs.

// Makes the wizard over `mainWnd` (through `factory`, else the program's own), connects its
// ok() and cancel() to the window's slots OnWizardOk() and OnWizardClose(), centres it at its
// size on the window's screen, then shows it when either settings flag asks, and unless the
// start page is asked opens the interfaces at once. `wizard` is set before the interfaces
// open, since the wizard may say ok() from inside that call.
void StartMainWndWizard(QWidget* mainWnd, const StartWizardFactory& factory, bool startPage, bool devicesPage,
                        IStartWizard*& wizard);

// Hides the wizard and deletes it once the handler that emitted its ok() or cancel() has
// returned; clears the pointer. Nothing without a wizard.
void DeleteWizardLater(IStartWizard*& wizard);
// The wizard's cancel(): it goes as above and the main window closes.
void CloseMainWndWizard(QWidget* mainWnd, IStartWizard*& wizard);

#endif
