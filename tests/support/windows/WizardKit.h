#ifndef WIZARDKIT_H
#define WIZARDKIT_H

#include <gtest/gtest.h>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "devices/OBD2xx.h"
#include "devices/OBUsb.h"
#include "frame/IniFile.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "support/DeviceIdentityKit.h"
#include "support/ScriptedFtdi.h"
#include "support/SimInterfaceCodec.h"
#include "support/SimNetworkInterface.h"
#include "support/SimulatedUsb.h"
#include "support/TestUtil.h"
#include "support/windows/SkinKit.h"
#include "wizard/WizardDlg.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// The main window as the wizard sees it, as a log.
class CWizardHostLog : public IDeviceHost
{
public:
    void Error(int nType, bool bError) override { errors.append(QStringLiteral("%1:%2").arg(nType).arg(bError)); }
    void ShowSplashScreen(const QString& text) override { splash.append(text); }
    QString SelectNetworkInterface(QWidget*) override
    {
        ++networkQuestions;
        return networkAnswer;
    }
    void StartManual(int number) override { manuals.append(number); }
    void SetDmxMerge() override { ++merges; }
    void UpdateSoftware() override { ++softwareUpdates; }

    QStringList errors;   // "type:on"
    QStringList splash;
    QString networkAnswer;
    int networkQuestions = 0;
    QList<int> manuals;
    int merges = 0;
    int softwareUpdates = 0;
};

// A wizard's world: the settings, a device manager with the main window's log as host,
// the FTDI and USB buses of fakes (nothing real is ever touched), a loop-back network and
// virtual time. The branding offers every transport.
class WizardTest : public ::testing::Test
{
protected:
    static constexpr unsigned long Pid = 0x9321;
    const QString Local = QStringLiteral("127.0.0.1");
    const QString Hub = QStringLiteral("127.0.0.250");

    void SetUp() override
    {
        ASSERT_TRUE(m_oemDir.isValid());
        ASSERT_TRUE(WriteTextFile(m_oemDir.path() + "/" + OEM_MARKER_FILE, "default"));
        // The branding of the program under test, as the entry reads it: a fixture for
        // Orbena sets the kind before this runs.
        ASSERT_TRUE(ReadOem(GetSoftwareType(), m_oemDir.path()));
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        pIniFile = &ini;
        pDeviceManager = &manager;
        manager.SetHost(&host);
        usb.otherDevices = 0;
        clock.onSleep = [this] {
            if (net)
                net->Pump();
            if (duringWait)
                duringWait();
        };
    }
    void TearDown() override
    {
        wizard.reset();
        manager.CloseAllDevices();
        pDeviceManager = nullptr;
        pIniFile = nullptr;
        COBTranslate::SetLanguage(0);
        ResetOem();
    }

    // The wizard as the main window builds it, with its signals counted.
    CWizardDlg& Build()
    {
        wizard = std::make_unique<CWizardDlg>(SOFT_DRAVIK, nullptr);
        okSpy = std::make_unique<QSignalSpy>(wizard.get(), &CWizardDlg::ok);
        cancelSpy = std::make_unique<QSignalSpy>(wizard.get(), &CWizardDlg::cancel);
        return *wizard;
    }
    // The main window's start-up: shown when a page is, opened at once without the start page.
    CWizardDlg& Start()
    {
        CWizardDlg& w = Build();
        if (ini.m_bWizardStart || ini.m_bWizardDevices)
            w.Show();
        if (!ini.m_bWizardStart)
            w.OpenInterfaces();
        return w;
    }

    // An interface on the FTDI bus that identifies as `product` with two ports.
    SScriptedFtdiDevice& AddFtdi(const std::string& serial, const QString& product = QStringLiteral("Tarn DMX"))
    {
        auto codec = std::make_unique<CSimInterfaceCodec>(0);
        SetIdentity(*codec, product, QByteArray("\x02\x02\x00\x00", 4), QByteArray("\x21\xFF\x03", 3));
        CSimInterfaceCodec* c = codec.get();
        codecs.push_back(std::move(codec));
        SScriptedFtdiDevice& d = ftdi.Add(serial, "XK DMX512", Pid);
        d.onWrite = [c](const QByteArray& wire) { return std::vector<QByteArray>{c->Respond(wire, true)}; };
        return d;
    }

    // The manager on the loop-back network of the test's ports; discovery goes to the hub,
    // which hands it to every simulated interface.
    void UseNetwork(quint16 port)
    {
        net = std::make_unique<CSimNetwork>(port + 1, port);
        manager.SetNetworkPorts(port, port + 1);
        manager.SetDiscoveryAddress(Hub);
        manager.SetFallbackBroadcastAddress(Hub);
        ASSERT_TRUE(net->Listen(Hub));
    }

    CVirtualClock clock;
    CScopedOBClock clockScope{&clock};
    CScriptedFtdi ftdi;
    CScopedFtdiBackend ftdiScope{&ftdi};
    CSimulatedUsb usb;
    CScopedOBUsb usbScope{&usb};
    CIniFile ini{QStringLiteral("WizardTest.ini")};
    CDeviceManager manager;
    CWizardHostLog host;
    std::vector<std::unique_ptr<CSimInterfaceCodec>> codecs;
    std::unique_ptr<CSimNetwork> net;
    std::function<void()> duringWait;
    std::unique_ptr<CWizardDlg> wizard;
    std::unique_ptr<QSignalSpy> okSpy;
    std::unique_ptr<QSignalSpy> cancelSpy;

private:
    QTemporaryDir m_oemDir;
};

#endif
