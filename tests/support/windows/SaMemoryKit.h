#ifndef SAMEMORYKIT_H
#define SAMEMORYKIT_H

// An Orbena show written by the stand-alone window into the stand-alone memory of a simulated
// interface on the USB bus, an FTDI port or the network on loopback, and the interface ready
// for the import to read it back.

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "frame/MainWndHost.h"
#include "standalone/StandAloneDlg.h"
#include "standalone/StandAloneWnd.h"
#include "support/DmxThreadKit.h"
#include "support/FtdiBench.h"
#include "support/NetBench.h"
#include "support/OrbenaShowKit.h"
#include "support/SimSaMemory.h"
#include "support/UsbBench.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

namespace orbena {

enum class SaBus { Usb, Ftdi, Network };

// One stand-alone interface on one bus, opened, its stand-alone memory attached. Every bus
// runs in its own virtual time.
class CSaInterface
{
public:
    // `kind`, `version`, `full`: the interface's model, record format and full stand-alone flag.
    CSaInterface(SaBus bus, int kind, int version, bool full, bool twoOutputs)
    {
        switch (bus) {
        case SaBus::Usb:
            usb = std::make_unique<CUsbBench>();
            usb->codec.saMemory = &memory;
            device = usb->OpenUsb();
            manager = &usb->manager;
            break;
        case SaBus::Ftdi:
            ftdi = std::make_unique<CFtdiBench>();
            ftdi->codec.saMemory = &memory;
            device = ftdi->OpenFtdi();
            manager = &ftdi->manager;
            break;
        case SaBus::Network:
            net = std::make_unique<CNetBench>(TestOwnPort(47310));
            sim = &net->Add(QStringLiteral("127.0.0.2"));
            sim->codec.saMemory = &memory;
            device = net->connected ? net->Open(*sim, false) : nullptr;
            manager = &net->m;
            break;
        }
        manager->SetHost(&host);
        if (!device)
            return;
        device->nModel = kind;
        device->nSaVersion = version;
        device->bFullSa = full;
        device->nChannels = 512;
        device->bTwoUniverses = twoOutputs;
        device->strProductRef = QStringLiteral("SA-%1").arg(kind);
        const unsigned char firmware[4] = {9, 9, 9, 9};
        std::copy(firmware, firmware + 4, device->ucFirmware);
    }
    ~CSaInterface() { manager->SetHost(nullptr); }

    CSimSaMemory memory;
    CHostLog host;
    std::unique_ptr<CUsbBench> usb;
    std::unique_ptr<CFtdiBench> ftdi;
    std::unique_ptr<CNetBench> net;
    CSimNetworkInterface* sim = nullptr;
    CDeviceManager* manager = nullptr;
    COBDevice* device = nullptr;
};

// The main window as the stand-alone window reaches it: its output thread.
class CRoundTripHost : public IMainWndHost
{
public:
    CDmxThread* GetDmxThread() override { return thread; }
    CDmxThread* thread = nullptr;
};

// The globals the stand-alone window works on, set for one write and put back after.
class CSaWriteScope
{
public:
    CSaWriteScope(CDeviceManager& manager, CShow& show, CDmxThread& thread)
        : m_manager(pDeviceManager), m_host(pMainWndHost), m_show(pSaShow), m_mainWnd(pMainWnd)
    {
        UseTestSkin(1);
        host.thread = &thread;
        pDeviceManager = &manager;
        pMainWndHost = &host;
        pSaShow = &show;
        pMainWnd = &mainWnd;
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.text;
            box->close();
        });
        CStandAloneDlg::SetScreenAreaQuery([] { return QSize(1920, 1080); });
    }
    ~CSaWriteScope()
    {
        CStandAloneDlg::SetScreenAreaQuery(nullptr);
        SetOBBoxHook(nullptr);
        ResetSaSceneLists();
        g_bSaMode = false;
        g_bLocked = true;
        g_pCurDevice = nullptr;
        g_iCurDevice = -1;
        g_defaultSaConfig = CSaConfig();
        pMainWnd = m_mainWnd;
        pSaShow = m_show;
        pMainWndHost = m_host;
        pDeviceManager = m_manager;
    }

    CRoundTripHost host;
    QWidget mainWnd;
    QStringList boxes;

private:
    CDeviceManager* m_manager;
    IMainWndHost* m_host;
    ISaShow* m_show;
    QWidget* m_mainWnd;
};

// The stand-alone window's memory write of `show` into every open interface of `manager`,
// each playing universe 0 (and universe 1 on its second output when it has one) with
// `channels` channels. The boxes shown are returned.
inline QStringList WriteSaMemory(CDeviceManager& manager, CShow& show, int channels, quint64* estimate = nullptr)
{
    CDmxThread thread(SOFT_ORBENA, show.nbUniverses);
    thread.SetDeviceManager(&manager);
    CSaWriteScope scope(manager, show, thread);
    CStandAloneDlg dlg(&manager);
    CStandAloneWnd& wnd = *dlg.Wnd();
    wnd.Init();
    for (COBDevice* d : manager.GetDevices()) {
        CSaConfig& config = d->saConfig;
        config.iUniverseA = 0;
        config.nChannelsA = channels;
        config.nIoMode = d->bTwoUniverses ? 1 : 0;
        config.iUniverseB = d->bTwoUniverses ? 1 : -1;
        config.nChannelsB = d->bTwoUniverses ? channels : 0;
        config.tClock = QTime(12, 0);
        config.dClock = QDate(2026, 3, 10);
    }
    wnd.WriteSaMemory();
    if (estimate && !manager.GetDevices().isEmpty()) {
        wnd.UpdateDeviceMemoryUsed(manager.GetDevices().first());
        *estimate = manager.GetDevices().first()->saConfig.nMemoryUsed;
    }
    return scope.boxes;
}

} // namespace orbena

#endif
