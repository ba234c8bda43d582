// Closing the main window: the quit lock, then everything stops in order and the settings
// are written.

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>

#include "devices/DevicesConfig.h"
#include "devices/DmxThread.h"
#include "frame/OBTranslate.h"
#include "mainwindow/Orbena.h"
#include "liveboard/LiveWnd.h"
#include "widgets/MainWndLife.h"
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
    if (CloseUnstartedMainWnd(bInitDone, deviceManager, event))
        return;
    if (!EnableQuit() || !MaybeSave()) {
        event->ignore();
        return;
    }
    StopMainWndServices(pTimer, pDmxThread, *this, deviceManager);
    if (show.mainWndFlags.liveBoard && pLiveWnd)
        pLiveWnd->Close(false);
    else if (show.playing) {
        // The tick that would carry out the request no longer runs.
        show.StopPlaying(nullptr, false);
        show.StopPlayingTimer();
    }
    WriteMainWndSettings(this, iniFile, [this](QString* reason) { return iniFile.Write(reason); });
    event->accept();
}

void Orbena::SaveDevicesConfig()
{
    StoreDevicesConfig(deviceManager.GetDevices(), iniFile.m_lstDevicesConfig);
}

} // namespace orbena
