/*
 * Checks how the device manager talks to an FTDI port: opening, sending, waiting for replies,
 * sorting unasked frames and closing. A scripted backend stands in for the driver and a virtual
 * clock for real time, so waits can be checked to the millisecond. A write passes through the
 * fixture's hook, which notes its time, lets the codec answer, and hands the reply back whole, in
 * pieces or not at all. Tests steer this through the fixture's fields, usually after opening so
 * that the opening exchange itself succeeds. In the device record, nFailures counts failed sends
 * in a row and is -1 once the interface is closed.
 */
#include "devices/DeviceManager.h"
#include "support/DeviceTestKit.h"
#include "frame/OBClock.h"
#include "devices/OBD2xx.h"
#include "support/ScriptedFtdi.h"
#include "support/SimInterfaceCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const QByteArray Version("\x01\x02\x03\x04", 4);

class FtdiTransport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dev = &ftdi.Add("XK123456", "XK DMX512 USB");
        codec.SetAnswer(0x40, 0x41, Version);
        dev->onWrite = [this](const QByteArray& wire) {
            writeTimes.push_back(clock.NowMs());
            // The codec sees the request even when the reply is then held back, so a silent device
            // differs from one that never got the frame.
            const QByteArray reply = codec.Respond(wire, true, fault);
            if (silentWrites > 0) {
                --silentWrites;
                return std::vector<QByteArray>();
            }
            return SplitInto(reply, pieces);
        };
    }

    // Arguments -1 and 0 open port 0 as a new record. The reopening test passes 0 and -1 instead,
    // to open the first listed record again.
    CFtdiDevice* Open() { return manager.OpenFtdiDevice(-1, 0, 0x6001, true); }

    // A DMX write: no reply asked.
    bool SendDmx(COBDevice* device)
    {
        manager.SetGenericTransmitBuffer();
        manager.SetTxPayloadLength(512);
        manager.GetTxBuffer()[DeviceFrame::Direction] = DeviceFrame::Write;
        manager.GetTxBuffer()[DeviceFrame::Command] = 0x10;
        return manager.SendReceiveData(device, false, false, false, true);
    }

    // The order of these members matters on destruction, which runs backwards: the manager goes
    // first, while the scripted backend and the clock are still installed, and the scopes end
    // before the objects they point to.
    CVirtualClock clock{1000};
    CScopedOBClock clockScope{&clock};
    CScriptedFtdi ftdi;
    CScopedFtdiBackend ftdiScope{&ftdi};
    CDeviceManager manager;
    CSimInterfaceCodec codec{0};
    SScriptedFtdiDevice* dev = nullptr;
    std::vector<qint64> writeTimes;
    int pieces = 1;
    // Number of coming writes that get no reply; it drops by one per write. A value of 1000
    // outlasts the waits in these tests.
    int silentWrites = 0;
    SimFault fault = SimFault::None;
};

TEST_F(FtdiTransport, OpenConfiguresThePortSettlesAndSendsTheOpenCommand)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(manager.GetDevices(), QList<COBDevice*>{d});
    EXPECT_EQ(manager.GetFtdiDevices(), QList<COBDevice*>{d});
    EXPECT_TRUE(d->IsOpen());
    EXPECT_EQ(d->nKey, 0);
    EXPECT_EQ(d->ulPid, 0x6001u);
    EXPECT_STREQ(d->szSerial, "XK123456");
    EXPECT_STREQ(d->szDescription, "XK DMX512 USB");
    EXPECT_EQ(dev->readTimeout, 2000u);
    EXPECT_EQ(dev->writeTimeout, 2000u);
    EXPECT_EQ(dev->inSize, 576u);
    EXPECT_EQ(dev->outSize, 576u);
    EXPECT_EQ(dev->purges, std::vector<uint32_t>{FT_PURGE_RX | FT_PURGE_TX});
    ASSERT_EQ(codec.requests.size(), 1);
    EXPECT_EQ(codec.requests[0].Command(), 0x30);
    EXPECT_EQ(codec.requests[0].Sub(), 0x80);
    EXPECT_EQ(writeTimes, std::vector<qint64>{1000 + 2000});  // after the settle time
}

TEST_F(FtdiTransport, PidAndDeviceCount)
{
    ftdi.Add("XK000002", "XK DMX512 B", 0x7001);
    EXPECT_EQ(manager.GetNumberOfConnectedFtdiDevices(), 1);
    // The second port uses another product id and is not counted until that id is made known. The
    // count then becomes 2, so the ports with the default id still count.
    manager.SetFtdiPid(0x7001);
    EXPECT_EQ(ftdi.vidPidCalls, (std::vector<std::pair<uint32_t, uint32_t>>{{0x0403, 0x7001}}));
    EXPECT_EQ(manager.GetNumberOfConnectedFtdiDevices(), 2);
}

TEST_F(FtdiTransport, AnyFailingPortStepGivesNoInterfaceAndLeavesThePortClosed)
{
    for (const char* step : {"SetTimeouts", "SetUsbParameters", "Purge"}) {
        SCOPED_TRACE(step);
        dev->failing = {step};
        const int closes = dev->closes;
        EXPECT_EQ(Open(), nullptr);
        // The port was already open when the step failed, so it has to be closed exactly once per
        // round. When opening itself fails, further down, there is nothing to close.
        EXPECT_EQ(dev->closes, closes + 1);
        EXPECT_TRUE(manager.GetDevices().isEmpty());
    }
    dev->failing = {"Open"};
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(dev->writes.empty());
}

TEST_F(FtdiTransport, DescriptionCheck)
{
    struct Case
    {
        const char* description;
        bool check;
        // The check is case-sensitive, as "xk dmx512" is rejected. Without the check the same
        // foreign description is kept.
        bool kept;
    } cases[] = {
        {"XK DMX512 USB", true, true},
        {"FT232R USB UART", true, false},
        {"xk dmx512", true, false},
        {"FT232R USB UART", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        dev->description = c.description;
        const size_t writes = dev->writes.size();
        CFtdiDevice* d = manager.OpenFtdiDevice(-1, 0, 0x6001, c.check);
        EXPECT_EQ(d != nullptr, c.kept);
        EXPECT_EQ(manager.GetDevices().size(), c.kept ? 1 : 0);
        // A rejected one gets no frame and its port back.
        EXPECT_EQ(dev->writes.size(), writes + (c.kept ? 1 : 0));
        manager.CloseAllDevices();
        EXPECT_EQ(dev->opens, dev->closes);
    }
}

TEST_F(FtdiTransport, ProductionTestOpenRejectsForeignOutputs)
{
    struct Case
    {
        const char* description;
        bool foreign;
    } cases[] = {{"OLIMEX DMX Out", true}, {"Usb Olimex", true}, {"XK DMX512 USB", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        dev->description = c.description;
        // Preset to the opposite of the expected value, so the check fails if the call leaves it
        // untouched.
        bool foreign = !c.foreign;
        CFtdiDevice* d = manager.OpenFtdiTestDevice(0, 0x6001, foreign);
        EXPECT_EQ(foreign, c.foreign);
        EXPECT_EQ(d == nullptr, c.foreign);
        if (d) {
            EXPECT_EQ(d->nKey, 2);
        }
        EXPECT_TRUE(dev->writes.empty());  // no open command
        manager.CloseAllDevices();
        EXPECT_EQ(dev->opens, dev->closes);
    }
}

TEST_F(FtdiTransport, ReplySplitOverThreeReadsIsAssembled)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // Set after opening, so that only the reply to the request below is split.
    pieces = 3;
    writeTimes.clear();
    dev->readRequests.clear();
    const qint64 start = clock.NowMs();
    ASSERT_TRUE(manager.ReceiveBuffer(d, 0x41, 0x40));
    // The payload starts behind the 26-byte header.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(manager.GetRxBuffer()) + 26, 4), Version);
    EXPECT_EQ(writeTimes.size(), 1u);
    EXPECT_EQ(dev->readRequests.size(), 3u);
    EXPECT_EQ(clock.NowMs() - start, 3 * 100 + 40);  // three polls, then the pause
}

TEST_F(FtdiTransport, ResendsEverySecondWhileWaiting)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    silentWrites = 2;
    writeTimes.clear();
    const qint64 start = clock.NowMs();
    EXPECT_TRUE(manager.ReceiveBuffer(d, 0x41, 0x40));
    // The replies to the first two sendings are held back. The third, two seconds after the first,
    // is answered and ends the wait.
    EXPECT_EQ(writeTimes, (std::vector<qint64>{start, start + 1000, start + 2000}));
}

TEST_F(FtdiTransport, ReplyTimeOutMarksNotRespondingAndKeepsThePort)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    silentWrites = 1000;
    writeTimes.clear();
    const qint64 start = clock.NowMs();
    EXPECT_FALSE(manager.ReceiveBuffer(d, 0x41, 0x40));
    EXPECT_EQ(clock.NowMs() - start, 5000);
    // Sendings go out at 0, 1000, 2000, 3000 and 4000 ms. At 5000 ms the wait is over, so there is
    // no sixth.
    EXPECT_EQ(writeTimes.size(), 5u);
    EXPECT_TRUE(d->bNotResponding);
    // The record counts as closed although the port itself is still held, as the zero closes show.
    // Code that reopens or drops the device has to release that port.
    EXPECT_EQ(d->nFailures, -1);
    EXPECT_EQ(dev->closes, 0);
    // Closed: refused without touching the port.
    EXPECT_FALSE(manager.OpenInterface(d));
    EXPECT_EQ(writeTimes.size(), 5u);
}

TEST_F(FtdiTransport, BadReplyEndsTheWaitAtOnce)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // Starts above zero to show that the count is cleared: the frame was sent, and a damaged reply
    // is not counted as a failed send.
    d->nFailures = 3;
    fault = SimFault::BadSum;
    const qint64 start = clock.NowMs();
    EXPECT_FALSE(manager.ReceiveBuffer(d, 0x41, 0x40));
    // One poll of 100 ms is enough. A damaged reply is not waited out and the request is not sent
    // again.
    EXPECT_EQ(clock.NowMs() - start, 100);
    EXPECT_EQ(d->nFailures, 0);
    EXPECT_FALSE(d->bNotResponding);
}

TEST_F(FtdiTransport, TenthFailedSendInARowClosesTheInterface)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    dev->shortWrites = 1;  // a write that ran out of time lost the frame
    EXPECT_FALSE(SendDmx(d));
    EXPECT_EQ(d->nFailures, 1);
    // One short write and eight failed ones make nine, one below the limit. The good send that
    // follows sets the count back to 0, so the next ten failures start afresh.
    dev->failWrites = 8;
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(SendDmx(d));
    EXPECT_EQ(d->nFailures, 9);
    EXPECT_TRUE(SendDmx(d));
    EXPECT_EQ(d->nFailures, 0);

    dev->failWrites = 10;
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(SendDmx(d));
    EXPECT_TRUE(d->IsOpen());
    EXPECT_FALSE(SendDmx(d));
    EXPECT_EQ(d->nFailures, -1);
    // Unlike a reply time-out, ten failed sends release the port at once, which is why the handle
    // is null here and the close is counted.
    EXPECT_EQ(d->ftHandle, nullptr);
    EXPECT_EQ(dev->closes, 1);
    EXPECT_FALSE(SendDmx(d));
    EXPECT_EQ(dev->failWrites, 0);
    EXPECT_EQ(ftdi.useAfterClose, 0);
}

TEST_F(FtdiTransport, ReadPacketSortsUnaskedFrames)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    const QByteArray levels(512, '\x7F');
    struct Case
    {
        const char* name;
        QByteArray wire;
        int result;
        int triggers;  // -1: left as it was
    } cases[] = {
        {"input A", codec.BuildUnasked(0x11, 1, levels), 0, 0},
        {"input B", codec.BuildUnasked(0x11, 2, levels), 1, 0},
        {"triggers", codec.BuildUnasked(0x13, 0, QByteArray("\x07\x08\x09", 3)), -1, 1},
        {"other", codec.BuildUnasked(0x31, 0, QByteArray()), -1, -1},
        {"bad sum", codec.BuildFrame(QByteArray(26, '\0'), levels, SimFault::BadSum), -1, -1},
        {"nothing", QByteArray(), -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.wire.isEmpty())
            dev->Send({c.wire});
        // Starts true, so a level frame has to clear it and the rows marked -1 have to leave it
        // alone.
        bool triggers = true;
        EXPECT_EQ(manager.ReadPacket(d, triggers), c.result);
        if (c.triggers >= 0)
            EXPECT_EQ(triggers, c.triggers == 1);
        else
            EXPECT_TRUE(triggers);
        // Drops whatever the call left unread, so it cannot be taken for part of the next case.
        dev->queue.clear();
    }
    // The level, foreign and damaged frames read after the trigger frame have not overwritten its
    // bytes.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(manager.ucSaTriggers), 3),
              QByteArray("\x07\x08\x09", 3));
    EXPECT_EQ(dev->writes.size(), 1u);  // reading sends nothing
}

TEST_F(FtdiTransport, ReadsNeverRunPastTheReceiveBuffer)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    const QByteArray levels(512, '\x33');
    const QByteArray frame = codec.BuildUnasked(0x11, 1, levels);
    // Padded with zeros to 900 bytes, more than one read may take. The first read asks for 600,
    // which hold the whole frame at the front, and the second for the 300 that remain.
    dev->Send({frame + QByteArray(900 - frame.size(), '\0')});
    dev->readRequests.clear();
    bool triggers = true;
    EXPECT_EQ(manager.ReadPacket(d, triggers), 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(manager.GetRxBuffer()) + 26, 512), levels);
    EXPECT_EQ(manager.ReadPacket(d, triggers), -1);  // the 300 bytes left are no frame
    EXPECT_EQ(dev->readRequests, (std::vector<uint32_t>{600, 300}));
}

TEST_F(FtdiTransport, FlushPurgesBothBuffers)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    dev->purges.clear();
    EXPECT_TRUE(manager.FlushBuffers(d));
    EXPECT_EQ(dev->purges, std::vector<uint32_t>{FT_PURGE_RX | FT_PURGE_TX});
    dev->failing = {"Purge"};
    EXPECT_FALSE(manager.FlushBuffers(d));
}

TEST_F(FtdiTransport, OpeningFailures)
{
    // One that does not answer in time stays listed, closed, with its port, for a firmware
    // update; one that answers wrongly is dropped.
    struct Case
    {
        const char* name;
        int silent;
        SimFault fault;
        bool listed;
    } cases[] = {{"silent", 1000, SimFault::None, true}, {"bad sum", 0, SimFault::BadSum, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        silentWrites = c.silent;
        fault = c.fault;
        // Taken anew in each round, because CloseAllDevices at the end of the silent round closes
        // the port that was kept.
        const int closes = dev->closes;
        EXPECT_EQ(Open(), nullptr);
        ASSERT_EQ(manager.GetDevices().size(), c.listed ? 1 : 0);
        EXPECT_EQ(dev->closes, closes + (c.listed ? 0 : 1));
        if (c.listed) {
            EXPECT_TRUE(manager.GetDevices()[0]->bNotResponding);
            EXPECT_FALSE(manager.GetDevices()[0]->IsOpen());
        }
        manager.CloseAllDevices();
    }
}

TEST_F(FtdiTransport, ReopenBySerialNumber)
{
    CFtdiDevice* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(manager.OpenFtdiDevice(0, -1, 0x6001, true), nullptr);  // open already
    EXPECT_EQ(dev->opens, 1);

    silentWrites = 1000;
    EXPECT_FALSE(manager.ReceiveBuffer(d, 0x41, 0x40));
    ASSERT_FALSE(d->IsOpen());
    silentWrites = 0;
    writeTimes.clear();
    const qint64 start = clock.NowMs();
    EXPECT_EQ(manager.OpenFtdiDevice(0, -1, 0x6001, true), d);
    EXPECT_EQ(dev->opensBySerial, 1);
    EXPECT_EQ(dev->closes, 1);  // the port kept from the time-out was let go first
    // Reopening waits the same two seconds before its open command as a first opening does.
    EXPECT_EQ(writeTimes, std::vector<qint64>{start + 2000});
    EXPECT_EQ(d->nFailures, 0);

    // Marks the record as closed by hand. With the device gone, reopening fails but leaves the
    // record listed and still closed, so a later attempt remains possible.
    d->nFailures = -1;
    dev->present = false;
    EXPECT_EQ(manager.OpenFtdiDevice(0, -1, 0x6001, true), nullptr);
    EXPECT_EQ(d->nFailures, -1);
    EXPECT_EQ(manager.GetDevices().size(), 1);
}

TEST_F(FtdiTransport, CloseSendsTheCloseCommandAndReleasesThePortOnce)
{
    CFtdiDevice* a = Open();
    ASSERT_NE(a, nullptr);
    manager.CloseFtdiDevice(a);
    EXPECT_TRUE(manager.GetDevices().isEmpty());
    ASSERT_EQ(codec.requests.size(), 2);
    EXPECT_EQ(codec.requests[1].Sub(), 0x82);
    EXPECT_EQ(dev->closes, 1);

    // The close command's failed send is the 10th: the transport closes the port itself.
    CFtdiDevice* b = Open();
    ASSERT_NE(b, nullptr);
    // One failure short of the limit, so the failed close command brings the count to ten.
    b->nFailures = 9;
    dev->failWrites = 1;
    manager.CloseFtdiDevice(b);
    EXPECT_TRUE(manager.GetFtdiDevices().isEmpty());
    // One close for each of the two openings: the port that the transport has already released
    // must not be closed a second time.
    EXPECT_EQ(dev->closes, 2);
    EXPECT_EQ(ftdi.useAfterClose, 0);
}

} // namespace
