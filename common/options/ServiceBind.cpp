/*
 * Binds a service to a network address and falls back on asking the user when the stored address
 * fails. ConnectService() knows neither the service nor the question: both come in as callbacks.
 * SelectNetworkInterface() clears the screen for the question, and AskNetworkInterface() is its
 * default way to ask.
 */
#include "options/ServiceBind.h"

#include <QApplication>

#include "frame/OBTranslate.h"
#include "options/GetNiDlg.h"
#include "widgets/ErrorIndicators.h"
#include "widgets/OBMessageBox.h"

EServiceBind ConnectService(const std::function<bool(const QString&)>& bind, bool bound, QString& address,
                            bool& reconnect, int errorKind, const std::function<QString()>& choose,
                            CErrorIndicators& indicators)
{
    if (!bound || reconnect) {
        if (bind(address)) {
            indicators.Set(errorKind, false);
        } else {
            // Without a `choose` callback a failed bind counts as cancelled. `reconnect` keeps its
            // value here and on failure, so a pending request survives for the next call.
            const QString chosen = choose ? choose() : QString();
            // Cancelled: the link stays off and the indicators as they were.
            if (chosen.isEmpty())
                return EServiceBind::Cancelled;
            address = chosen;
            if (!bind(chosen)) {
                indicators.Set(errorKind, true);
                return EServiceBind::Failed;
            }
            indicators.Set(errorKind, false);
        }
    }
    // Also reached when already bound with no reconnect asked: nothing is bound again and the
    // indicators stay untouched.
    reconnect = false;
    return EServiceBind::Bound;
}

QString SelectNetworkInterface(QWidget* parent, QWidget* splash, const std::function<QString(QWidget*)>& chooser)
{
    // The choice is the user's: neither the splash nor a wait cursor may cover it.
    const bool splashShown = splash && splash->isVisible();
    if (splashShown)
        splash->hide();
    const bool waitCursor = QApplication::overrideCursor() != nullptr;
    // Override cursors stack, so the arrow is pushed here and popped afterwards, bringing the wait
    // cursor back.
    if (waitCursor)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Tests inject their own chooser; the program asks with the interface dialog.
    const QString address = chooser ? chooser(parent) : AskNetworkInterface(parent);
    if (waitCursor)
        QApplication::restoreOverrideCursor();
    if (splashShown)
        splash->show();
    return address;
}

QString AskNetworkInterface(QWidget* parent)
{
    CGetNiDlg dlg(parent);
    // With nothing to choose from, the warning replaces the dialog and the empty result reads like
    // a cancel.
    if (dlg.GetNbInterfaces() == 0) {
        OBWarning(parent, GetOBWord(70), QStringLiteral("No Network Interface detected.\n"));
        return QString();
    }
    return dlg.exec() == QDialog::Accepted ? dlg.GetIp() : QString();
}
