// Closing the main window: everything stops in order and the settings are written.

#include <QCloseEvent>

#include "devices/DevicesConfig.h"
#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "fixtureplan/FixturesWnd.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/ToolWnd.h"
#include "pages/PagesWnd.h"
#include "timeline/TimeLineWnd.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBTabsWnd.h"
#include "widgets/MainWndLife.h"

void Dravik::closeEvent(QCloseEvent* event)
{
    if (CloseUnstartedMainWnd(bInitDone, deviceManager, event))
        return;
    if (!EnableAction(1) || !MaybeSave()) {
        event->ignore();
        return;
    }
    StopMainWndServices(pTimer, pDmxThread, *this, deviceManager);
    if (show.links.timeLineWnd)
        show.links.timeLineWnd->Stop();
    iniFile.m_iBaudRate = rs232Manager.GetBaudRate();
    iniFile.m_iDataBits = rs232Manager.GetDataBits();
    iniFile.m_iParity = rs232Manager.GetParity();
    iniFile.m_iStopBits = rs232Manager.GetStopBits();

    if (pPagesWnd)
        iniFile.m_iCurPage = pPagesWnd->iCurTab;
    if (iCurToolWnd >= 0)
        iniFile.m_iCurToolWnd = iCurToolWnd;
    // The live board hides the strips whatever the user chose: that choice stays.
    if (pPagesWnd && !iniFile.m_bLiveBoard)
        iniFile.m_bPageTabs = pPagesWnd->pPageTabsWnd->m_pTabs->m_bExpanded;
    if (pTimeLineWnd)
        iniFile.m_bTimeLineTabs = pTimeLineWnd->tabs()->m_pTabs->m_bExpanded;
    if (pFixturesWnd && !iniFile.m_bLiveBoard)
        iniFile.m_bFixturesTabs = pFixturesWnd->m_pTabs->m_pTabs->m_bExpanded;
    // The live board keeps the sizes from before it was switched on.
    if (!iniFile.m_bLiveBoard) {
        // The sizes stored are the user's, not those an open editor took.
        GiveBackEditorRoom();
        if (pVertSplitter)
            MemVertSplitSizes();
        else if (pHorzSplitter)
            MemHorzSplitSizes();
    }
    for (int i = 0; i < NB_TOOL_WNDS; ++i)
        iniFile.m_rcToolWnd[i] = pToolWnds[i] ? pToolWnds[i]->geometry() : QRect(QPoint(0, 0), QPoint(-1, -1));

    if (pFixturesWnd)
        pFixturesWnd->SaveSubGroupsParams();
    WriteMainWndSettings(this, iniFile, [this](QString* reason) { return iniFile.Write(reason); });
    event->accept();
}

void Dravik::SaveDevicesConfig()
{
    ::StoreDevicesConfig(deviceManager.GetDevices(), iniFile.m_lstDevicesConfig);
}

void Dravik::StoreDevicesConfig(const QList<COBDevice*>& devices, QList<DeviceConfig>& configs)
{
    ::StoreDevicesConfig(devices, configs);
}
