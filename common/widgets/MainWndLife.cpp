/*
 * Carries a main window from its close event to its destruction. An early close is handled whole
 * by CloseUnstartedMainWnd; otherwise StopMainWndServices halts the activity and
 * WriteMainWndSettings stores the geometry. EndMainWnd then frees what the earlier steps only
 * stopped, the output thread included.
 */
#include "widgets/MainWndLife.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "links/ArtNetManager.h"
#include "widgets/MainWndTick.h"
#include "widgets/ProjectName.h"
#include "wizard/StartWizard.h"

bool CloseUnstartedMainWnd(bool initDone, CDeviceManager& deviceManager, QCloseEvent* event)
{
    // False leaves the event untouched, and the caller goes on with the ordinary close.
    if (initDone)
        return false;
    deviceManager.CloseAllDevices();
    event->accept();
    // The window was never shown, so no last-window close ends the program for it. A quit
    // asked outside an event loop would end the next loop to start instead.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
    return true;
}

void StopMainWndServices(QTimer* timer, CDmxThread* thread, IMainWndHost& host, CDeviceManager& deviceManager)
{
    if (timer)
        timer->stop();
    if (thread) {
        thread->DisableDmx();
        thread->Terminate();
    }
    host.SaveDevicesConfig();
    deviceManager.CloseAllDevices();
    host.Stop3DServer();
    host.StopSmartPhoneServer();
}

void WriteMainWndSettings(QMainWindow* window, CIniFile& iniFile, const std::function<bool(QString*)>& write)
{
    // The corners (0, 0) and (-1, -1) give a width of -1 - 0 + 1 = 0 and a height of 0: a null
    // rectangle, which RestoreMainWndGeometry ignores.
    iniFile.m_rcGeometry = window->isMaximized() ? QRect(QPoint(0, 0), QPoint(-1, -1)) : window->normalGeometry();
    QString reason;
    if (!write(&reason))
        WarnSettingsNotSaved(window, iniFile.m_strFileName, reason);
}

void EndMainWnd(QTimer* timer, CDmxThread*& thread, CDmxUniverseBuffer*& dmxOutput, CArtNetManager*& artNet,
                IStartWizard*& wizard)
{
    StopMainWndTick(timer, thread, dmxOutput);
    delete artNet;
    artNet = nullptr;
    // The wizard is deleted through its widget, so the pointer must be tested before Widget() is
    // called on it.
    if (wizard)
        delete wizard->Widget();
    wizard = nullptr;
}
