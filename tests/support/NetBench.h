#ifndef NETBENCH_H
#define NETBENCH_H

#include "devices/DeviceManager.h"
#include "frame/OBClock.h"
#include "support/SimNetworkInterface.h"

#include <gtest/gtest.h>

#include <functional>

// A port pair of the running test's own, from `base` by its place in its suite: the tests of
// one fixture run in different processes at the same time (shards), so they may not share one.
inline quint16 TestOwnPort(quint16 base)
{
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    const ::testing::TestSuite* suite = unit->current_test_suite();
    const ::testing::TestInfo* test = unit->current_test_info();
    for (int i = 0; suite && test && i < suite->total_test_count(); ++i)
        if (suite->GetTestInfo(i) == test)
            return quint16(base + 2 * i);
    return base;
}

// What the wizard's device page does on `devices` for the simulated interface `sim` alone:
// connected on 127.0.0.1 at `localPort` (the interfaces at localPort + 1), the interface
// found by a discovery sent to its own address, opened as a Wi-Fi interface. Null (with a
// failure recorded) when a step fails.
inline CNetworkDevice* OpenSimWifi(CDeviceManager& devices, CSimNetworkInterface& sim, quint16 localPort)
{
    devices.SetNetworkPorts(localPort, localPort + 1);
    EXPECT_TRUE(devices.Connect(QStringLiteral("127.0.0.1")));
    devices.SetDiscoveryAddress(sim.Address().toString());
    devices.SearchWifiDevices(1);
    EXPECT_EQ(devices.GetNumberOfConnectedNetworkDevices(), 1);
    CNetworkDevice* device = devices.OpenWifiDevice(0);
    EXPECT_TRUE(device);
    return device;
}

// A manager on 127.0.0.1 and a simulated network, both on the test's ports, in virtual time.
class CNetBench
{
public:
    explicit CNetBench(quint16 localPort, const QString& localAddress = QStringLiteral("127.0.0.1"))
        : net(localPort + 1, localPort)
    {
        m.SetNetworkPorts(localPort, localPort + 1);
        clock.onSleep = [this] {
            net.Pump();
            if (duringWait)
                duringWait();
        };
        connected = m.Connect(localAddress);
    }

    CSimNetworkInterface& Add(const QString& address, bool ethernet = false, int key = 1)
    {
        return net.Add(address, ethernet, key);
    }

    // Finds `sim` alone (discovery sent to its own address) and opens it.
    CNetworkDevice* Open(CSimNetworkInterface& sim, bool ethernet)
    {
        m.SetDiscoveryAddress(sim.Address().toString());
        ethernet ? m.SearchEthernetDevices(1) : m.SearchWifiDevices(1);
        if (m.GetNumberOfConnectedNetworkDevices() != 1)
            return nullptr;
        return ethernet ? m.OpenEthernetDevice(0) : m.OpenWifiDevice(0);
    }

    // The firmware-version request, measured in virtual time.
    bool AskFirmware(COBDevice* device)
    {
        const qint64 start = clock.NowMs();
        const bool ok = m.ReceiveBuffer(device, 0x41, 0x40);
        elapsedMs = clock.NowMs() - start;
        return ok;
    }

    CVirtualClock clock;
    CScopedOBClock scope{&clock};
    CDeviceManager m;
    CSimNetwork net;
    std::function<void()> duringWait;
    bool connected = false;
    qint64 elapsedMs = 0;
};

#endif
