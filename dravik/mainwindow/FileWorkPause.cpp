/*
 * Holds the main window in its paused state for as long as the object lives, so leaving the scope
 * early also ends the pause.
 */
#include "mainwindow/FileWorkPause.h"

#include "devices/DmxThread.h"
#include "mainwindow/Dravik.h"

CFileWorkPause::CFileWorkPause(Dravik& mainWnd, const QString& message) : m_mainWnd(mainWnd)
{
    if (m_mainWnd.pDmxThread)
        m_mainWnd.pDmxThread->DisableDmx();
    m_mainWnd.show.mainWndFlags.fileBusy = true;
    m_mainWnd.ShowSplashScreen(message);
}

CFileWorkPause::~CFileWorkPause()
{
    // Done while the busy mark still holds back ticks and triggers; DMX is restored last.
    m_mainWnd.deviceManager.UpdateDevicesConfig(false);
    m_mainWnd.show.mainWndFlags.fileBusy = false;
    if (m_mainWnd.pDmxThread)
        m_mainWnd.pDmxThread->RestoreDmx();
}
