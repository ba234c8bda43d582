/*
 * Creates the start wizard for a main window, places and starts it, and later takes it down, all
 * through one pointer of the caller's that these functions set and clear.
 */
#include "wizard/WizardStart.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "wizard/WizardAdapter.h"

void StartMainWndWizard(QWidget* mainWnd, const StartWizardFactory& factory, bool startPage, bool devicesPage,
                        IStartWizard*& wizard)
{
    wizard = factory ? factory(mainWnd) : CWizardAdapter::Make(mainWnd);
    QWidget* widget = wizard->Widget();
    QObject::connect(widget, SIGNAL(ok()), mainWnd, SLOT(OnWizardOk()));
    QObject::connect(widget, SIGNAL(cancel()), mainWnd, SLOT(OnWizardClose()));
    // screenAt() gives null when the window's centre lies on no screen; the primary screen then
    // stands in.
    const QScreen* screen = QGuiApplication::screenAt(mainWnd->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect area = QRect(QPoint(), widget->size());
        area.moveCenter(screen->availableGeometry().center());
        widget->setGeometry(area);
    }

    if (startPage || devicesPage)
        wizard->Show();
    if (startPage)
        return;
    wizard->OpenInterfaces();
}

void DeleteWizardLater(IStartWizard*& wizard)
{
    if (!wizard)
        return;
    QWidget* widget = wizard->Widget();
    // Cleared before the deferred deletion, so a second call finds null and does nothing.
    wizard = nullptr;
    // ok() and cancel() come from inside the wizard's own handlers: it goes once they have
    // returned.
    widget->hide();
    widget->deleteLater();
}

void CloseMainWndWizard(QWidget* mainWnd, IStartWizard*& wizard)
{
    DeleteWizardLater(wizard);
    mainWnd->close();
}
