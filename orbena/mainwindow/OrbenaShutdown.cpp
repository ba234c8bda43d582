// Closing the main window: the quit lock, then everything stops in order and the settings
// are written.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

#include "devices/DevicesConfig.h"
#include "devices/DmxThread.h"
#include "frame/OBTranslate.h"
#include "mainwindow/Orbena.h"
#include "liveboard/LiveWnd.h"
#include "widgets/ProjectName.h"
#include "widgets/OBMessageBox.h"

namespace orbena {

bool Orbena::EnableQuit(QWidget* parent)
{
    if (bQuitAllowed)
        return true;
    if (!iniFile.AsksQuitPassword())
        return true;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        return true;
    // The typed text is hidden and checked against the stored hash.
    const QString answer = OBGetText(parent ? parent : this, GetOBWord(108), QStringLiteral("Password :"),
                                     QStringLiteral("password"), QLineEdit::Password);
    return !answer.isEmpty() && iniFile.CheckQuitPassword(answer);
}

void Orbena::closeEvent(QCloseEvent* event)
{
    if (!bInitDone) {
        // Closed from the wizard: only the interfaces it opened close; no setting is kept.
        deviceManager.CloseAllDevices();
        event->accept();
        // The window was never shown, so no last-window close ends the program for it. A
        // quit asked outside an event loop would end the next loop to start instead.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::quit();
        return;
    }
    if (!EnableQuit() || !MaybeSave()) {
        event->ignore();
        return;
    }
    if (pTimer)
        pTimer->stop();
    if (pDmxThread) {
        pDmxThread->DisableDmx();
        pDmxThread->Terminate();
    }
    SaveDevicesConfig();
    deviceManager.CloseAllDevices();
    Stop3DServer();
    StopSmartPhoneServer();
    if (show.mainWndFlags.liveBoard && pLiveWnd)
        pLiveWnd->Close(false);
    else if (show.playing) {
        // The tick that would carry out the request no longer runs.
        show.StopPlaying(nullptr, false);
        show.StopPlayingTimer();
    }

    iniFile.m_rcGeometry = isMaximized() ? QRect(QPoint(0, 0), QPoint(-1, -1)) : normalGeometry();
    QString reason;
    if (!iniFile.Write(&reason))
        WarnSettingsNotSaved(this, iniFile.m_strFileName, reason);
    event->accept();
}

void Orbena::SaveDevicesConfig()
{
    StoreDevicesConfig(deviceManager.GetDevices(), iniFile.m_lstDevicesConfig);
}

} // namespace orbena
