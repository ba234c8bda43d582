/*
 * Tests how the device manager talks to USB interfaces, using a simulated bus and a virtual clock
 * so that waits can be checked to the millisecond. Bulk writes go through a handler that joins the
 * pieces into frames, records them and returns the codec's reply, or silence or a damaged reply
 * when a test asks for it. The tests then compare the bus log, the recorded frames, the elapsed
 * time and the device's own state. A device's answer about its buffer size selects protocol 1 or
 * 2, and much of the expected behaviour depends on that choice.
 */
#include "devices/DeviceManager.h"
#include "support/DeviceTestKit.h"
#include "frame/OBClock.h"
#include "devices/OBUsb.h"
#include "support/SimInterfaceCodec.h"
#include "support/SimulatedUsb.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The prepared answer to command 0x40, sub-command 0x41. Tests fetch it with ReceiveBuffer(d,
// 0x41, 0x40), which takes the sub-command first.
const QByteArray Version("\x01\x02\x03\x04", 4);
// Given as the buffer size, this value selects protocol 2 with bulk transfers of 584 bytes; 64
// selects protocol 1 with transfers of 64.
constexpr uint32_t Protocol2 = 0x04030201;

class UsbTransport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dev = &usb.Add();
        codec.SetAnswer(0x40, 0x41, Version);
        // Called for each bulk write. A frame is recorded, with the time, when its last piece
        // arrives; earlier pieces return nothing.
        dev->onBulkWrite = [this](const QByteArray& piece) {
            std::vector<QByteArray> out;
            for (const QByteArray& frame : assembler.Add(piece)) {
                frames.push_back(frame);
                frameTimes.push_back(clock.NowMs());
                // Built before the silence check, so a frame that gets no answer has still gone
                // through the codec.
                const QByteArray reply = codec.Respond(frame, true);
                if (silentFrames > 0) {
                    --silentFrames;
                    continue;
                }
                // The damaged copy, with one bit of its last byte flipped, goes ahead of the
                // intact reply, so a caller that keeps reading can still succeed.
                if (badFirst) {
                    QByteArray bad = reply;
                    bad[bad.size() - 1] = char(bad[bad.size() - 1] ^ 1);
                    out.push_back(bad);
                }
                out.push_back(reply);
            }
            return out;
        };
    }

    // Scans first, because an open finds nothing before a scan. With -1 as the first argument a
    // new device is opened, and the second picks which one on the bus. `codec.requests` is not
    // cleared, so the open command still counts there.
    CUsbDevice* Open(uint32_t bufferSize = 64)
    {
        dev->bufferSize = bufferSize;
        manager.GetNumberOfConnectedUsbDevices();
        CUsbDevice* d = manager.OpenUsbDevice(-1, 0);
        // Forget the open and what an earlier case left unread.
        dev->pending.clear();
        dev->ready.clear();
        dev->readRequests.clear();
        dev->bulkWrites.clear();
        frames.clear();
        frameTimes.clear();
        usb.log.clear();
        return d;
    }

    // The generic buffer is selected first, then the length, header bytes and levels are written
    // into it. Protocol 1 ciphers the levels even when `cipherPayload` is false.
    bool SendDmx(COBDevice* device, const QByteArray& levels, bool cipherPayload = true)
    {
        manager.SetGenericTransmitBuffer();
        manager.SetTxPayloadLength(levels.size());
        manager.GetTxBuffer()[DeviceFrame::Direction] = DeviceFrame::Write;
        manager.GetTxBuffer()[DeviceFrame::Command] = 0x10;
        std::copy(levels.begin(), levels.end(), manager.GetTxBuffer() + DeviceFrame::Payload);
        return manager.SendReceiveData(device, false, false, false, cipherPayload);
    }

    std::vector<SUsbOp::EKind> Kinds() const
    {
        std::vector<SUsbOp::EKind> out;
        for (const SUsbOp& op : usb.log)
            out.push_back(op.kind);
        return out;
    }

    // Members are destroyed in reverse order, so the manager goes first, while the simulated bus
    // and the clock it uses still exist. Keep both scopes declared ahead of it.
    CVirtualClock clock{1000};
    CScopedOBClock clockScope{&clock};
    CSimulatedUsb usb;
    CScopedOBUsb usbScope{&usb};
    CDeviceManager manager;
    CSimInterfaceCodec codec{0};
    CFrameAssembler assembler;
    SSimUsbDevice* dev = nullptr;
    std::vector<QByteArray> frames;
    std::vector<qint64> frameTimes;
    // Counts down by one per complete frame; tests use 1000 for an interface that never answers.
    int silentFrames = 0;
    bool badFirst = false;
};

TEST_F(UsbTransport, OpenClaimsTheInterfaceAndAsksItsBufferSize)
{
    SSimUsbDevice& second = usb.Add("XK USB DMX512 #2");
    second.bufferSize = Protocol2;
    // Both devices share one handler, and so one assembler and one list of frames.
    second.onBulkWrite = dev->onBulkWrite;
    EXPECT_EQ(manager.GetNumberOfConnectedUsbDevices(), 4);  // two other devices counted too
    usb.log.clear();
    CUsbDevice* d = manager.OpenUsbDevice(-1, 1);  // the second of the maker's devices
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(usb.log.empty());
    // Order matters on the bus: open, select configuration 1, then claim interface 0, all before
    // the first command is sent.
    EXPECT_EQ(usb.log[0].device, 1);
    EXPECT_EQ(usb.log[1].kind, SUsbOp::SetConfiguration);
    EXPECT_EQ(usb.log[1].request, 1);
    EXPECT_EQ(usb.log[2].kind, SUsbOp::Claim);
    EXPECT_EQ(usb.log[2].request, 0);
    EXPECT_EQ(d->strProduct, QStringLiteral("XK USB DMX512 #2"));
    EXPECT_EQ(d->ulPid, 0xA1DFu);
    EXPECT_EQ(d->nIndex, 1);
    EXPECT_EQ(d->nKey, 0);
    EXPECT_EQ(d->nProtocol, 2);
    EXPECT_EQ(d->nBulkSize, 584);
    EXPECT_EQ(manager.GetDevices(), QList<COBDevice*>{d});
    EXPECT_EQ(manager.GetUsbDevices(), QList<COBDevice*>{d});
    ASSERT_EQ(codec.requests.size(), 1);
    EXPECT_EQ(codec.requests[0].Sub(), 0x80);
    // Vendor requests carry the interface's index.
    for (const SUsbOp& op : usb.log) {
        if (op.kind == SUsbOp::Control) {
            EXPECT_EQ(op.index, 1);
        }
    }
    EXPECT_EQ(manager.OpenUsbDevice(-1, 2), nullptr);  // no third one
}

TEST_F(UsbTransport, BufferSizeTellsTheProtocol)
{
    CUsbDevice* d = manager.OpenUsbTestDevice(0);
    ASSERT_EQ(d, nullptr);  // no scan yet: nothing to open
    manager.GetNumberOfConnectedUsbDevices();
    d = manager.OpenUsbTestDevice(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nKey, 2);
    EXPECT_TRUE(codec.requests.isEmpty());  // test opens send no open command
    // Starting both fields at -1 separates two failures. A refused request leaves them untouched,
    // while an answer of 0 or 0x80000000 is read as protocol 1 with a size of 0 and then rejected.
    struct Case
    {
        uint32_t answer;
        bool fail;
        bool ok;
        int protocol;
        int bulk;
    } cases[] = {
        {64, false, true, 1, 64},
        {Protocol2, false, true, 2, 584},
        {0, false, false, 1, 0},
        {0x80000000u, false, false, 1, 0},
        {64, true, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        dev->bufferSize = c.answer;
        // 0x83 is the vendor request that asks for the buffer size.
        dev->failRequests = c.fail ? std::set<int>{0x83} : std::set<int>{};
        d->nProtocol = -1;
        d->nBulkSize = -1;
        EXPECT_EQ(manager.GetUsbDeviceBufferSize(d), c.ok);
        EXPECT_EQ(d->nProtocol, c.protocol);
        EXPECT_EQ(d->nBulkSize, c.bulk);
    }
    // A test open without a buffer size is dropped and its handle released.
    manager.CloseAllDevices();
    dev->bufferSize = 0;
    EXPECT_EQ(manager.OpenUsbTestDevice(0), nullptr);
    EXPECT_TRUE(manager.GetDevices().isEmpty());
    EXPECT_EQ(usb.OpenHandles(), 0);
}

TEST_F(UsbTransport, LongFrameGoesInBulkPiecesEachWithItsOwnRequests)
{
    CUsbDevice* d = Open(64);
    ASSERT_NE(d, nullptr);
    const QByteArray levels(512, '\x42');
    ASSERT_TRUE(SendDmx(d, levels));
    std::vector<int> sizes;
    for (const SUsbOp& op : usb.log)
        if (op.kind == SUsbOp::BulkWrite) {
            sizes.push_back(op.size);
            EXPECT_EQ(op.request, 2);  // endpoint
        }
    // The frame is 541 bytes, 512 levels and 29 around them: eight full pieces make 512, and the
    // last carries 29.
    EXPECT_EQ(sizes, (std::vector<int>{64, 64, 64, 64, 64, 64, 64, 64, 29}));
    std::vector<SUsbOp::EKind> expected;
    std::vector<int> requests;
    // Every piece, the short last one included, has two control requests before it and one after
    // it. `Requests` lists just the control requests, hence three per piece.
    for (int piece = 0; piece < 9; ++piece) {
        expected.insert(expected.end(), {SUsbOp::Control, SUsbOp::Control, SUsbOp::BulkWrite,
                                         SUsbOp::Control});
        requests.insert(requests.end(), {0x80, 0x81, 0x82});
    }
    EXPECT_EQ(Kinds(), expected);
    EXPECT_EQ(usb.Requests(), requests);
    ASSERT_EQ(frames.size(), 1u);
    SimFrame parsed;
    ASSERT_TRUE(codec.ParseRequest(frames[0], true, parsed));
    EXPECT_EQ(parsed.payload, levels);
}

// The second argument of ParseRequest states whether the payload is expected to be ciphered. The
// last row shows that protocol 1 ignores the wish for plain levels.
TEST_F(UsbTransport, ProtocolTwoSendsDmxLevelsPlainUnlessAsked)
{
    const QByteArray levels(32, '\x11');
    struct Case
    {
        uint32_t bufferSize;
        bool cipherPayload;
        bool ciphered;
    } cases[] = {{Protocol2, false, false}, {Protocol2, true, true}, {64, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bufferSize);
        SCOPED_TRACE(c.cipherPayload);
        CUsbDevice* d = Open(c.bufferSize);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(SendDmx(d, levels, c.cipherPayload));
        ASSERT_EQ(frames.size(), 1u);
        SimFrame parsed;
        ASSERT_TRUE(codec.ParseRequest(frames[0], c.ciphered, parsed));
        EXPECT_EQ(parsed.payload, levels);
        manager.CloseAllDevices();
    }
}

TEST_F(UsbTransport, ReplyWaitsByProtocol)
{
    // Protocol 1 resends every second and stops at a bad reply; protocol 2 sends once and
    // waits through bad replies until the time-out.
    struct Case
    {
        const char* name;
        uint32_t bufferSize;
        int silent;
        bool badFirst;
        bool ok;
        size_t frames;
        qint64 elapsed;
    } cases[] = {
        {"p1 silent", 64, 1000, false, false, 5, 5000},
        {"p2 silent", Protocol2, 1000, false, false, 1, 5000},
        {"p1 bad then good", 64, 0, true, false, 1, 100},
        {"p2 bad then good", Protocol2, 0, true, true, 1, 200 + 40},
        {"p1 second send", 64, 1, false, true, 2, 1100 + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUsbDevice* d = Open(c.bufferSize);
        ASSERT_NE(d, nullptr);
        silentFrames = c.silent;
        badFirst = c.badFirst;
        const qint64 start = clock.NowMs();
        EXPECT_EQ(manager.ReceiveBuffer(d, 0x41, 0x40), c.ok);
        EXPECT_EQ(frames.size(), c.frames);
        EXPECT_EQ(clock.NowMs() - start, c.elapsed);
        // Only lasting silence marks the device: one missed reply followed by a good one does not,
        // nor does a bad reply.
        EXPECT_EQ(d->bNotResponding, c.silent > 1);
        // After the silent rows most of the 1000 are left. Without the reset, the next case's open
        // command would go unanswered too.
        silentFrames = 0;
        badFirst = false;
        manager.CloseAllDevices();
        EXPECT_EQ(usb.OpenHandles(), 0);
    }
}

TEST_F(UsbTransport, StalledPipeReopensTheInterface)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // Re-opening swaps the handle inside the same device object, so the caller's pointer stays
    // good. The call that met the stall still fails, and the next one works.
    usb_dev_handle* old = d->usbHandle;
    dev->stallReads = 1;
    const qint64 start = clock.NowMs();
    EXPECT_FALSE(manager.ReceiveBuffer(d, 0x41, 0x40));
    EXPECT_EQ(clock.NowMs() - start, 100 + 100);  // the poll, then the pause before re-opening
    EXPECT_EQ(d->nFailures, 0);
    EXPECT_NE(d->usbHandle, old);
    EXPECT_EQ(d->nIndex, 0);
    EXPECT_EQ(usb.OpenHandles(), 1);
    EXPECT_TRUE(manager.ReceiveBuffer(d, 0x41, 0x40));
    EXPECT_EQ(usb.useAfterClose, 0);
}

TEST_F(UsbTransport, StalledPipeThatCannotReopenLeavesItClosed)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // Names the bus operation that is to fail. The first open has already succeeded, so this hits
    // the re-open after the stall.
    dev->failing = {"Open"};
    dev->stallReads = 1;
    EXPECT_FALSE(manager.ReceiveBuffer(d, 0x41, 0x40));
    EXPECT_EQ(d->nFailures, -1);
    EXPECT_EQ(d->usbHandle, nullptr);
    EXPECT_EQ(frames.size(), 1u);  // no resend on the closed handle
    usb.log.clear();
    // A closed device is refused before any bus operation; using the freed handle would show in
    // `useAfterClose`.
    EXPECT_FALSE(SendDmx(d, QByteArray(8, '\0')));
    EXPECT_TRUE(usb.log.empty());
    EXPECT_EQ(usb.useAfterClose, 0);
    EXPECT_EQ(usb.OpenHandles(), 0);
}

TEST_F(UsbTransport, BusyInterface)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // DMX writes do not wait for a busy interface.
    dev->busyPolls = 1;
    EXPECT_FALSE(SendDmx(d, QByteArray(8, '\0')));
    EXPECT_EQ(d->nFailures, 1);
    EXPECT_TRUE(frames.empty());
    // Commands wait for it, 40 ms at a time.
    dev->busyPolls = 3;
    // The frame goes out after three busy polls, at start + 120 ms, and the success sets the
    // failure count from the DMX write back to 0.
    const qint64 start = clock.NowMs();
    EXPECT_TRUE(manager.ReceiveBuffer(d, 0x41, 0x40));
    EXPECT_EQ(frameTimes, std::vector<qint64>{start + 3 * 40});
    EXPECT_EQ(d->nFailures, 0);
    // ... but not forever.
    dev->busyPolls = 1000;
    // Gives up without sending: the one recorded frame is that of the previous command.
    EXPECT_FALSE(manager.ReceiveBuffer(d, 0x41, 0x40));
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(UsbTransport, TenthFailedSendReleasesTheHandle)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    dev->failing = {"BulkWrite"};
    // The tenth failure in a row turns the count into -1 and closes the handle. A success in
    // between would set the count back to 0.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(SendDmx(d, QByteArray(8, '\0')));
    EXPECT_EQ(d->nFailures, -1);
    EXPECT_EQ(d->usbHandle, nullptr);
    EXPECT_EQ(usb.OpenHandles(), 0);
    EXPECT_EQ(usb.log.back().kind, SUsbOp::Close);
}

TEST_F(UsbTransport, AcknowledgementPolling)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // Three polls without an acknowledgement cost 40 ms each before the fourth look succeeds.
    dev->ackPolls = 3;
    qint64 start = clock.NowMs();
    EXPECT_TRUE(manager.IsUsbDeviceAckReceived(d));
    EXPECT_EQ(clock.NowMs() - start, 3 * 40);
    // A state that is not accepted keeps the polling going until 5000 ms have passed, and the
    // upper bound allows less than one more 40 ms poll.
    dev->ackState = 0x33;
    start = clock.NowMs();
    EXPECT_FALSE(manager.IsUsbDeviceAckReceived(d));
    EXPECT_GE(clock.NowMs() - start, 5000);
    EXPECT_LT(clock.NowMs() - start, 5040);
}

TEST_F(UsbTransport, UnplugReplugAndReopen)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // Silence closes the device in the manager's eyes but keeps its handle, unlike a stall or ten
    // failed sends.
    silentFrames = 1000;
    EXPECT_FALSE(manager.ReceiveBuffer(d, 0x41, 0x40));
    ASSERT_FALSE(d->IsOpen());
    EXPECT_EQ(manager.OpenUsbDevice(-1, 1), nullptr);

    // The device is present on odd scans. Counts of 3, 2 and 3, with two other devices on the bus,
    // show that each call scans afresh.
    usb.onScan = [&](int scan) { dev->present = scan % 2 == 1; };
    usb.scans = 0;
    EXPECT_EQ(manager.GetNumberOfConnectedUsbDevices(), 3);
    EXPECT_EQ(manager.GetNumberOfConnectedUsbDevices(), 2);
    EXPECT_EQ(manager.GetNumberOfConnectedUsbDevices(), 3);
    usb.onScan = nullptr;

    // Re-opening lets go of the handle kept from the time-out first.
    silentFrames = 0;
    // An index as the first argument re-opens a device already in the list and returns the same
    // object. One open handle afterwards proves that the kept one was released.
    EXPECT_EQ(manager.OpenUsbDevice(0, -1), d);
    EXPECT_EQ(d->nFailures, 0);
    EXPECT_EQ(usb.OpenHandles(), 1);
    EXPECT_EQ(manager.OpenUsbDevice(0, -1), nullptr);  // open already

    // Nothing at all on the bus: it stays closed.
    d->nFailures = -1;
    dev->present = false;
    // With the other devices gone too, the scan finds an empty bus. The device stays in the
    // manager's list, still closed.
    usb.otherDevices = 0;
    EXPECT_EQ(manager.OpenUsbDevice(0, -1), nullptr);
    EXPECT_EQ(d->nFailures, -1);
    EXPECT_EQ(manager.GetUsbDevices().size(), 1);
    EXPECT_EQ(usb.useAfterClose, 0);
}

TEST_F(UsbTransport, ReadsNeverRunPastTheReceiveBuffer)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    // The frame is padded with zeros to 900 bytes. The two reads ask for 600 and then 300, which
    // is 900 together and no more.
    const QByteArray frame = codec.BuildUnasked(0x11, 2, QByteArray(512, '\x55'));
    dev->Send({frame + QByteArray(900 - frame.size(), '\0')});
    // Starts as true so that the false set by the call can be seen.
    bool triggers = true;
    EXPECT_EQ(manager.ReadPacket(d, triggers), 1);
    EXPECT_FALSE(triggers);
    EXPECT_EQ(manager.ReadPacket(d, triggers), -1);
    EXPECT_EQ(dev->readRequests, (std::vector<int>{600, 300}));
    EXPECT_TRUE(dev->bulkWrites.empty());
}

TEST_F(UsbTransport, FlushAndClose)
{
    CUsbDevice* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(manager.FlushBuffers(d));
    // Protocol 1 flushes with vendor request 0x80, and a refused request makes the flush fail.
    // Protocol 2 reports success without touching the bus.
    EXPECT_EQ(usb.Requests(), std::vector<int>{0x80});
    dev->failRequests = {0x80};
    EXPECT_FALSE(manager.FlushBuffers(d));
    dev->failRequests.clear();
    d->nProtocol = 2;
    usb.log.clear();
    EXPECT_TRUE(manager.FlushBuffers(d));
    EXPECT_TRUE(usb.log.empty());

    manager.CloseUsbDevice(d);
    EXPECT_TRUE(manager.GetDevices().isEmpty());
    // The first request is the open command, the second the close command 0x82. These are
    // sub-commands inside frames, separate from the vendor requests with the same numbers. The
    // interface is released before the handle is closed.
    ASSERT_EQ(codec.requests.size(), 2);
    EXPECT_EQ(codec.requests[1].Sub(), 0x82);
    EXPECT_EQ(Kinds().back(), SUsbOp::Close);
    EXPECT_EQ(usb.log[usb.log.size() - 2].kind, SUsbOp::Release);
    EXPECT_EQ(usb.OpenHandles(), 0);
}

} // namespace
