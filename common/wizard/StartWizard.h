#ifndef STARTWIZARD_H
#define STARTWIZARD_H

#include <functional>

class QWidget;

// What the main window needs of the start wizard. The wizard is a widget that emits the
// signals ok() and cancel() (connected by name, so the real dialog and the tests' fake
// only need to declare them); it may emit either from inside one of its own handlers.
// The main window deletes the wizard by deleting Widget(): an object that adapts a dialog
// to this interface is owned by that dialog (a QObject child of it).
class IStartWizard
{
public:
    virtual ~IStartWizard() = default;
    // The wizard as a widget: the main window connects its ok() and cancel() signals,
    // centres it and deletes it (deferred) once it has ended.
    virtual QWidget* Widget() = 0;
    // Shows the wizard on its start page, centred at 720 x 500.
    virtual void Show() = 0;
    // Opens the interfaces without the start page; emits ok() when done (after the
    // device page when the settings ask for it and an interface was found).
    virtual void OpenInterfaces() = 0;
    // Whether the device page opened at least one interface.
    virtual bool DevicesOpened() const = 0;
};

// Makes the start wizard, with the main window as its parent (either program's).
using StartWizardFactory = std::function<IStartWizard*(QWidget* mainWnd)>;

#endif
