/*
 * Checks how the manager orders, closes and removes its records, with no real hardware behind it.
 * The order test gives bare network records their identities before or after they are added and
 * expects the same order both ways. The closing tests share a fixture that puts scripted FTDI and
 * simulated USB buses under the manager. Write hooks there log the commands and return the codec's
 * reply, so a test can compare what was sent with the lists and handles that remain.
 */
#include "devices/DeviceManager.h"
#include "frame/OBClock.h"
#include "devices/OBD2xx.h"
#include "devices/OBUsb.h"
#include "support/ScriptedFtdi.h"
#include "support/SimInterfaceCodec.h"
#include "support/SimulatedUsb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct SIdentity
{
    const char* series;
    int serial;
};

// Gives positions in `records`, matched by pointer, so records with equal identities can still be
// told apart. A device that is not in `records` would show up as -1.
std::vector<int> Order(const CDeviceManager& manager, const QList<COBDevice*>& records)
{
    std::vector<int> out;
    for (COBDevice* d : manager.GetDevices())
        out.push_back(records.indexOf(d));
    return out;
}

TEST(DeviceLists, OrderRule)
{
    // The series compares first, as case-sensitive text, and the number breaks ties. XKA10 comes
    // before XKA2 because '1' is below '2', and XKB before xka because capitals have lower codes.
    struct Case
    {
        const char* name;
        std::vector<SIdentity> opened;  // in opening order
        std::vector<int> expected;      // indexes into `opened`
    } cases[] = {
        {"series first", {{"XKB", 1}, {"XKA", 9}}, {1, 0}},
        {"then number", {{"XKA", 9}, {"XKA", 2}, {"XKA", 5}}, {1, 2, 0}},
        {"equal ones keep their order", {{"XKA", 4}, {"XKA", 4}, {"XKA", 4}}, {0, 1, 2}},
        {"no identity first, in opening order", {{"XKA", 1}, {"", -1}, {"XKB", 0}, {"", -1}},
         {1, 3, 0, 2}},
        {"text comparison", {{"xka", 1}, {"XKB", 1}, {"XKA10", 0}, {"XKA2", 0}}, {2, 3, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Inserted one by one ...
        CDeviceManager inserted;
        QList<COBDevice*> records;
        for (const SIdentity& id : c.opened) {
            auto* d = new CNetworkDevice(QStringLiteral("127.0.0.2"), DEVICE_WIFI, 1);
            d->strSeries = QString::fromLatin1(id.series);
            d->nSerial = id.serial;
            records.append(d);
            inserted.AddDevice(d);
        }
        EXPECT_EQ(Order(inserted, records), c.expected);

        // ... or identified after opening, then sorted.
        CDeviceManager sorted;
        QList<COBDevice*> later;
        for (size_t i = 0; i < c.opened.size(); ++i) {
            auto* d = new CNetworkDevice(QStringLiteral("127.0.0.2"), DEVICE_WIFI, 1);
            later.append(d);
            sorted.AddDevice(d);
        }
        // The records are already listed when their identities arrive, so SortDevices alone sets
        // the order. It has to be stable for the row of three equal records.
        for (size_t i = 0; i < c.opened.size(); ++i) {
            later[int(i)]->strSeries = QString::fromLatin1(c.opened[i].series);
            later[int(i)]->nSerial = c.opened[i].serial;
        }
        sorted.SortDevices();
        EXPECT_EQ(Order(sorted, later), c.expected);
    }
}

// Interfaces opened on the scripted buses, answering their commands.
class DeviceClosing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* serial : {"XK000001", "XK000002"}) {
            SScriptedFtdiDevice& d = ftdi.Add(serial, "XK DMX512");
            // `serial` is captured by value because the loop variable is gone by the time the hook
            // runs; the literal it points to lives on.
            d.onWrite = [this, serial](const QByteArray& wire) {
                commands.push_back(std::string(serial) + ":" + std::to_string(Sub(wire)));
                return std::vector<QByteArray>{codec.Respond(wire, true)};
            };
        }
        SSimUsbDevice& u = usb.Add();
        u.onBulkWrite = [this](const QByteArray& wire) {
            commands.push_back("usb:" + std::to_string(Sub(wire)));
            return std::vector<QByteArray>{codec.Respond(wire, true)};
        };
        bool foreign = false;
        a = manager.OpenFtdiTestDevice(0, 0x6001, foreign);
        b = manager.OpenFtdiTestDevice(1, 0x6001, foreign);
        manager.GetNumberOfConnectedUsbDevices();
        u1 = manager.OpenUsbTestDevice(0);
        ASSERT_TRUE(a && b && u1);
    }

    // A message the codec cannot parse gives -1, so such a write still leaves an entry in the log.
    int Sub(const QByteArray& wire)
    {
        SimFrame frame;
        return codec.ParseRequest(wire, true, frame) ? frame.Sub() : -1;
    }

    // Declaration order matters: the scopes point to the clock and buses declared before them, and
    // the manager comes after these, so it is destroyed first.
    CVirtualClock clock;
    CScopedOBClock clockScope{&clock};
    CScriptedFtdi ftdi;
    CScopedFtdiBackend ftdiScope{&ftdi};
    CSimulatedUsb usb;
    CScopedOBUsb usbScope{&usb};
    CDeviceManager manager;
    CSimInterfaceCodec codec{2};  // the test opens use key index 2
    std::vector<std::string> commands;
    CFtdiDevice* a = nullptr;
    CFtdiDevice* b = nullptr;
    CUsbDevice* u1 = nullptr;
};

TEST_F(DeviceClosing, CloseAllGoesLastToFirstAndSparesClosedInterfacesTheCommand)
{
    // -1 marks the interface as closed. Its command is then absent from the log, yet its record
    // leaves the lists and its handle is closed once. 130 is 0x82 in decimal.
    a->nFailures = -1;
    manager.CloseAllDevices();
    EXPECT_EQ(commands, (std::vector<std::string>{"XK000002:130", "usb:130"}));
    for (const QList<COBDevice*>* list : {&manager.GetDevices(), &manager.GetFtdiDevices(),
                                          &manager.GetUsbDevices()})
        EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(ftdi.Device(0).closes, 1);
    EXPECT_EQ(ftdi.Device(1).closes, 1);
    EXPECT_EQ(usb.OpenHandles(), 0);
}

TEST_F(DeviceClosing, RemoveOnlyFromItsOwnTransport)
{
    manager.RemoveUsbDevice(a);  // not a USB interface: nothing happens
    manager.CloseNetworkDevice(a);
    EXPECT_EQ(manager.GetDevices().size(), 3);
    manager.RemoveFtdiDevice(a);
    EXPECT_EQ(manager.GetDevices(), (QList<COBDevice*>{b, u1}));
    EXPECT_EQ(manager.GetFtdiDevices(), QList<COBDevice*>{b});
    manager.CloseDevice(u1);
    // The log shows that RemoveFtdiDevice sent no command, while CloseDevice did.
    EXPECT_EQ(commands, std::vector<std::string>{"usb:130"});
    EXPECT_EQ(manager.GetDevices(), QList<COBDevice*>{b});
    manager.RemoveAllDevices();
    EXPECT_TRUE(manager.GetDevices().isEmpty());
    EXPECT_TRUE(manager.GetFtdiDevices().isEmpty());
}

} // namespace
