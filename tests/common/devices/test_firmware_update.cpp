/*
 * Runs firmware updates through the device manager against simulated FTDI, Wi-Fi and USB
 * interfaces and compares the packets their boot loaders took with ones built here. An update
 * first asks the running firmware to enter its boot loader, unless the device is already there. It
 * then sends a download command with address and size, the image in blocks, and a closing '%'
 * packet. Block size and framing differ by connection, so each kind has its own tests. The image
 * folders supply predictable bytes from which the expected blocks are cut, and a recording window
 * keeps the progress messages for checking.
 */
#include "devices/DeviceKeys.h"
#include "devices/DeviceManager.h"
#include "support/FtdiBench.h"
#include "support/NetBench.h"
#include "support/UsbBench.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// A folder with one firmware image of `size` bytes (byte i is i & 0xFF).
struct SImageFolder
{
    QTemporaryDir dir;
    QByteArray bytes;

    SImageFolder(const char* name, int size)
    {
        bytes.resize(size);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i & 0xFF);
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // With size 0 the file is still created, so that case reaches the size check instead of
        // failing to open. The file is closed, and so flushed, when the constructor returns,
        // before an update reads it.
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QString Path() const { return dir.path(); }
};

// Most significant byte first, whatever the host's byte order: 10240 is 0x2800 and becomes 00 00
// 28 00. The casts to char keep the low eight bits of each shifted value.
QByteArray BigEndian32(quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// Nine bytes: '!', then the four-byte start address, then the four-byte image size.
QByteArray DownloadCommand(quint32 address, quint32 size)
{
    return QByteArray(1, '!') + BigEndian32(address) + BigEndian32(size);
}

void SetFirmware(COBDevice* device, int a, int b, int c, int d)
{
    const unsigned char v[4] = {uchar(a), uchar(b), uchar(c), uchar(d)};
    std::memcpy(device->ucFirmware, v, 4);
}

// Records what the progress window was told.
struct SRecordingWindow : IFirmwareWindow
{
    // Not owned. The window may be destroyed when the update ends, while the test reads the list
    // afterwards.
    QStringList* messages;
    explicit SRecordingWindow(QStringList* m) : messages(m) {}
    void Show() override {}
    void Message(const QString& text) override { messages->append(text); }
    void DisplayGif(const QString& file, const QString& text) override { messages->append(file + "|" + text); }
    void HideGif() override {}
    void Close() override {}
};

// The factory keeps a reference to the list, so the list must stay alive for as long as the
// manager may still open a window.
void RecordMessages(CDeviceManager& m, QStringList& messages)
{
    m.SetFirmwareWindowFactory([&messages](QWidget*) { return std::make_unique<SRecordingWindow>(&messages); });
}
} // namespace

TEST(FirmwareVersion, ComparesWithTheShippedVersion)
{
    CUsbDevice device(nullptr, 0, 0, QString(), 0);
    struct Case { int model; int a, b, c, d; int expected; };
    const Case cases[] = {
        {12, 2, 4, 0, 8, 0}, {12, 2, 4, 0, 9, 2}, {12, 2, 4, 0, 7, 1}, {12, 1, 9, 9, 9, 1},
        {1, 1, 0, 0, 6, 0},  {16, 2, 1, 2, 3, 2}, {0, 9, 9, 9, 9, 0},  {17, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        device.nModel = c.model;
        SetFirmware(&device, c.a, c.b, c.c, c.d);
        EXPECT_EQ(CDeviceManager::CanUpdateFirmware(&device), c.expected) << "model " << c.model;
    }
}

TEST(FirmwareUpdate, RefusesWithoutSendingWhenTheImageDoesNotFit)
{
    CFtdiBench bench;
    CFtdiDevice* device = bench.OpenFtdi();
    ASSERT_NE(device, nullptr);
    SImageFolder small("XK01.aeb", 100);
    // 10240 + 60000 = 70240, which is more than the 65536 bytes of the flash.
    SImageFolder huge("XK01.aeb", 60000); // past the end of a 64 KB flash from 10240
    SImageFolder empty("XK01.aeb", 0);
    // The folder is held by pointer because SImageFolder contains a QTemporaryDir, which cannot be
    // copied.
    struct Case { int model; const SImageFolder* folder; const char* error; };
    const Case cases[] = {
        {1, &huge, "Firmware file does not fit the device"},
        {1, &empty, "Firmware file does not fit the device"},
        {12, &small, "Unknown type of device"}, // a USB model on an FTDI interface
        {2, &small, "Unknown type of device"},
        {3, &small, "Failed to open binary file"}, // XK01-SA.aeb is not there
    };
    for (const Case& c : cases) {
        device->nModel = c.model;
        bench.manager.SetFirmwareFolder(c.folder->Path());
        // Opening the interface has already written to it, so the count is taken afresh before
        // each update. An unchanged count shows that not even the boot-loader request went out,
        // which leaves the device running its old firmware.
        const size_t writes = bench.dev->writes.size();
        QString error;
        EXPECT_FALSE(bench.manager.UpdateFirmware(device, -1, error, nullptr));
        EXPECT_EQ(error, QString::fromLatin1(c.error));
        EXPECT_EQ(bench.dev->writes.size(), writes) << "model " << c.model;
    }

    // Built on its own and never opened through the manager: the refusal has to come from the
    // connection type, before anything is sent.
    CNetworkDevice ethernet(QStringLiteral("127.0.0.2"), DEVICE_ETHERNET, 1);
    QString error;
    EXPECT_FALSE(bench.manager.UpdateFirmware(&ethernet, -1, error, nullptr));
    EXPECT_EQ(error, QStringLiteral("Ethernet connection not supported, use USB."));
}

TEST(FirmwareUpdate, FtdiBlocksAreEachFollowedByAStatusRequest)
{
    CFtdiBench bench;
    CFtdiDevice* device = bench.OpenFtdi();
    ASSERT_NE(device, nullptr);
    device->nModel = 1;
    QList<SimFrame> bootRequests;
    // The boot-loader request is the last frame the firmware takes.
    bench.dev->onWrite = [&](const QByteArray& wire) {
        SimFrame frame;
        if (bench.codec.ParseRequest(wire, true, frame))
            bootRequests.append(frame);
        // From here on the simulated device counts as being in its boot loader, and what the host
        // writes is collected in bootPackets instead of coming through this hook. The empty result
        // means that the request gets no reply.
        bench.dev->bootLoader = true;
        return std::vector<QByteArray>{};
    };
    SImageFolder folder("XK01.aeb", 40);
    bench.manager.SetFirmwareFolder(folder.Path());
    QStringList messages;
    RecordMessages(bench.manager, messages);

    QString error;
    ASSERT_TRUE(bench.manager.UpdateFirmware(device, -1, error, nullptr)) << error.toStdString();

    ASSERT_EQ(bootRequests.size(), 1);
    EXPECT_EQ(bootRequests[0].Command(), 0x40);
    EXPECT_EQ(bootRequests[0].Sub(), 0x10);
    unsigned char code[CDeviceKeys::Size];
    CDeviceKeys::GetBootRequestCode(code);
    EXPECT_EQ(bootRequests[0].payload, QByteArray(reinterpret_cast<const char*>(code), 16));

    const QByteArray status(1, '#');
    // The 40 bytes are cut into blocks of 16, 16 and 8, the last one sent short without padding. A
    // status request follows the download command and the three blocks, but not the closing '%',
    // which makes four requests and hence the four acknowledgements below.
    const std::vector<QByteArray> expected = {
        DownloadCommand(10240, 40), status,
        QByteArray(1, '$') + folder.bytes.mid(0, 16), status,
        QByteArray(1, '$') + folder.bytes.mid(16, 16), status,
        QByteArray(1, '$') + folder.bytes.mid(32, 8), status,
        QByteArray(1, '%'),
    };
    EXPECT_EQ(bench.dev->bootPackets, expected);
    // Every status packet (0x40) was acknowledged.
    EXPECT_EQ(bench.dev->hostAcks, std::vector<uint8_t>(4, 0xCC));
    EXPECT_EQ(bench.dev->resets, 1);
    EXPECT_TRUE(messages.contains("Uploading... (Remaining Bytes: 40)"));
    EXPECT_EQ(messages.last(), QStringLiteral("Successfully downloaded to device"));
    EXPECT_FALSE(bench.manager.IsFirmwareWndShown());
    // It was not found in its boot loader: it stays listed for the usual re-opening.
    EXPECT_TRUE(bench.manager.IsListed(device));
}

TEST(FirmwareUpdate, FtdiFoundInItsBootLoaderIsClosedAfterwards)
{
    CFtdiBench bench;
    bench.dev->onWrite = nullptr; // silent: it does not answer the open command
    CFtdiDevice* opened = bench.manager.OpenFtdiDevice(-1, 0, 0x6001, true);
    EXPECT_EQ(opened, nullptr);
    ASSERT_EQ(bench.manager.GetFtdiDevices().size(), 1);
    // The failed open returned null but kept its record, so the device has to be taken from the
    // list.
    COBDevice* device = bench.manager.GetFtdiDevices().first();
    ASSERT_TRUE(device->bNotResponding);
    device->nModel = 9; // chosen in the firmware version dialog
    bench.dev->bootLoader = true;
    SImageFolder folder("XK02.aeb", 16);
    bench.manager.SetFirmwareFolder(folder.Path());

    QString error;
    ASSERT_TRUE(bench.manager.UpdateFirmware(device, -1, error, nullptr));
    // No boot-loader request: the first packet is the download command.
    ASSERT_FALSE(bench.dev->bootPackets.empty());
    EXPECT_EQ(bench.dev->bootPackets.front(), DownloadCommand(10240, 16));
    // Unlike a device that was running its firmware when the update began, this one is taken off
    // the list.
    EXPECT_TRUE(bench.manager.GetFtdiDevices().isEmpty());
    EXPECT_EQ(bench.ftdi.useAfterClose, 0);
}

namespace
{
// A Wi-Fi interface opened on loop-back, ready for an update.
struct SWifiUpdate
{
    // Members are initialised in the order of declaration: the bench must exist before the
    // simulated interface is added to it, and sim refers to an object obtained from the bench.
    CNetBench bench{TestOwnPort(47410)};
    CSimNetworkInterface& sim = bench.Add(QStringLiteral("127.0.0.2"));
    CNetworkDevice* device = nullptr;
    SImageFolder folder;

    explicit SWifiUpdate(int imageSize) : folder("XK02-W.aeb", imageSize)
    {
        device = bench.Open(sim, false);
        // A constructor cannot use ASSERT, so a failed open leaves device null and the tests check
        // it before going on.
        if (device)
            device->nModel = 10;
        bench.m.SetFirmwareFolder(folder.Path());
    }
};
} // namespace

TEST(FirmwareUpdate, WifiSendsToggledBlocksOfSixteenBytes)
{
    SWifiUpdate wifi(10000);
    ASSERT_NE(wifi.device, nullptr);
    QString error;
    ASSERT_TRUE(wifi.bench.m.UpdateFirmware(wifi.device, 1, error, nullptr)) << error.toStdString();

    const QList<QByteArray>& packets = wifi.sim.bootPackets;
    // 10000 / 16 = 625 full blocks with no remainder, between one download command and one closing
    // packet.
    ASSERT_EQ(packets.size(), 1 + 625 + 1);
    EXPECT_EQ(packets.first(), DownloadCommand(11264, 10000));
    for (int i = 0; i < 625; ++i) {
        const QByteArray& block = packets[1 + i];
        ASSERT_EQ(block.size(), 18);
        EXPECT_EQ(block[0], '$');
        // The byte after '$' alternates from block to block, starting with 1: block 0 has 1, block
        // 1 has 0, block 2 has 1 again.
        EXPECT_EQ(int(block[1]), i % 2 == 0 ? 1 : 0) << "block " << i;
        EXPECT_EQ(block.mid(2), wifi.folder.bytes.mid(i * 16, 16));
    }
    EXPECT_EQ(packets.last(), QByteArray(1, '%'));
    // Each block datagram carries the one-byte length 20.
    const QByteArray& firstBlock = wifi.sim.bootDatagrams[1];
    // The length counts the whole datagram: two leading bytes plus the 18 of the packet ('$', the
    // toggle and 16 data bytes). Index 0 holds the download command, so the first block is at
    // index 1.
    EXPECT_EQ(firstBlock.size(), 20);
    EXPECT_EQ(uint8_t(firstBlock[0]), 20);
    EXPECT_EQ(wifi.sim.bootResets, 1);
    EXPECT_TRUE(wifi.bench.m.IsListed(wifi.device));
}

TEST(FirmwareUpdate, WifiRetriesAMissingAcknowledgementFourTimesInAll)
{
    // With 3 acknowledgements dropped, the fourth sending gets through and the update succeeds.
    // With 4 dropped, the last attempt is lost too and the update fails. The retry message appears
    // once per lost acknowledgement, so the failing run shows it four times although nothing is
    // sent after the fourth.
    for (int dropped : {3, 4}) {
        SWifiUpdate wifi(16);
        ASSERT_NE(wifi.device, nullptr);
        wifi.sim.dropAcks = dropped;
        QStringList messages;
        RecordMessages(wifi.bench.m, messages);
        QString error;
        const bool done = wifi.bench.m.UpdateFirmware(wifi.device, -1, error, nullptr);
        EXPECT_EQ(done, dropped < 4) << dropped;
        EXPECT_EQ(messages.count("TimeOut Error - Retrying"), dropped);
        // The download command went out four times either way.
        int downloads = 0;
        for (const QByteArray& p : wifi.sim.bootPackets)
            downloads += p.startsWith('!') ? 1 : 0;
        EXPECT_EQ(downloads, 4);
        if (!done) {
            // The caller gets a general error, while the step that failed is named only in the
            // window's messages.
            EXPECT_EQ(error, QStringLiteral("Failed to download device"));
            EXPECT_TRUE(messages.contains("Failed to Send Download Command"));
        }
    }
}

TEST(FirmwareUpdate, WifiBlockRefusedFailsAtOnceAndLeavesNoDanglingRecord)
{
    SWifiUpdate wifi(64);
    ASSERT_NE(wifi.device, nullptr);
    wifi.sim.refuseBlocks = true;
    QString error;
    EXPECT_FALSE(wifi.bench.m.UpdateFirmware(wifi.device, -1, error, nullptr));
    EXPECT_EQ(error, QStringLiteral("Failed to download device"));
    // Counted in the raw datagrams, where '$' comes after two leading bytes. The size test keeps
    // d[2] in range.
    int blocks = 0;
    for (const QByteArray& d : wifi.sim.bootDatagrams)
        blocks += d.size() > 2 && d[2] == '$' ? 1 : 0;
    EXPECT_EQ(blocks, 1); // a refusal is not retried
    // Out of the lists, still allocated (the caller holds the pointer): closed.
    EXPECT_FALSE(wifi.bench.m.IsListed(wifi.device));
    EXPECT_TRUE(wifi.bench.m.GetNetworkDevices().isEmpty());
    EXPECT_EQ(wifi.device->nFailures, -1);
}

TEST(FirmwareUpdate, WifiBootStatusMustComeAndBeGood)
{
    struct Case { bool silent; char status; const char* message; };
    // In the first case no status arrives at all, so its value 0x40 plays no part. In the second a
    // status does arrive, but 0x41 is not the good value.
    for (const Case& c : {Case{true, 0x40, "Failed to Get Packet"}, Case{false, 0x41, "Bad Open Firmware Status"}}) {
        SWifiUpdate wifi(16);
        ASSERT_NE(wifi.device, nullptr);
        wifi.sim.silent = c.silent;
        wifi.sim.bootStatus = c.status;
        QStringList messages;
        RecordMessages(wifi.bench.m, messages);
        QString error;
        EXPECT_FALSE(wifi.bench.m.UpdateFirmware(wifi.device, -1, error, nullptr));
        EXPECT_EQ(messages.last(), QString::fromLatin1(c.message));
        // The status is checked before the download command, so a bad start sends no packet of the
        // update itself.
        EXPECT_TRUE(wifi.sim.bootPackets.isEmpty());
    }
}

namespace
{
// A USB interface of model 12 that goes into its boot loader on the next write and that the
// user unplugs `unplugMs` after that and replugs 3 s later.
struct SUsbUpdate
{
    CUsbBench bench;
    CUsbDevice* device = nullptr;
    SImageFolder folder;
    // Time at which the device entered its boot loader; -1 until then, which keeps it plugged in.
    qint64 bootAt = -1;

    // Boot-loader answer 1 stands for model 12, the model set below, so the default describes a
    // device that matches its image.
    SUsbUpdate(int imageSize, qint64 unplugMs, uint8_t bootModel = 1) : folder("XK03A103VE.aeb", imageSize)
    {
        device = bench.OpenUsb();
        if (!device)
            return;
        device->nModel = 12;
        bench.dev->bootModel = bootModel;
        // Both hooks capture this, so the object must stay where it was built for as long as the
        // bench can call them.
        bench.dev->onBulkWrite = [this](const QByteArray&) {
            bench.dev->bootLoader = true;
            bootAt = bench.clock.NowMs();
            return std::vector<QByteArray>{};
        };
        bench.usb.onScan = [this, unplugMs](int) {
            const qint64 now = bench.clock.NowMs();
            // Presence is worked out anew at each scan. With unplugMs 12000 and the boot loader
            // entered at time T, the device is missing from T + 12000 up to, but not including, T
            // + 15000.
            bench.dev->present = bootAt < 0 || now < bootAt + unplugMs || now >= bootAt + unplugMs + 3000;
        };
        bench.manager.SetFirmwareFolder(folder.Path());
    }
};
} // namespace

TEST(FirmwareUpdate, UsbBlocksOfAKilobyteAfterTheCableWasReplugged)
{
    SUsbUpdate usb(1500, 12000);
    ASSERT_NE(usb.device, nullptr);
    QStringList messages;
    RecordMessages(usb.bench.manager, messages);
    QString error;
    ASSERT_TRUE(usb.bench.manager.UpdateFirmware(usb.device, -1, error, nullptr)) << error.toStdString();

    const std::vector<QByteArray>& packets = usb.bench.dev->bootPackets;
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[0], DownloadCommand(0x08006C00, 1500));
    // 1025 and 477 data bytes: the simulated boot loader took them as packets of 1029 and 481.
    EXPECT_EQ(packets[1], QByteArray(1, '$') + usb.folder.bytes.left(1024));
    EXPECT_EQ(packets[2], QByteArray(1, '$') + usb.folder.bytes.mid(1024));
    EXPECT_EQ(packets[3], QByteArray(1, '%'));
    // A stage opens with its picture and the full 60 s. Later steps of the countdown come as plain
    // text, as the 59 s message below shows.
    EXPECT_TRUE(messages.contains("Common/UnplugUSB.gif|Unplug USB cable ( 60 s )"));
    EXPECT_TRUE(messages.contains("Common/PlugUSB.gif|Replug USB cable ( 60 s )"));
    EXPECT_TRUE(messages.contains("Unplug USB cable ( 59 s )"));
    EXPECT_EQ(usb.bench.usb.useAfterClose, 0);
}

TEST(FirmwareUpdate, UsbCableUnpluggedTooLateFails)
{
    // 70000 ms lies beyond the 60 s countdown, so the wait runs down to 0 while the cable is still
    // plugged in.
    SUsbUpdate usb(100, 70000);
    ASSERT_NE(usb.device, nullptr);
    QStringList messages;
    RecordMessages(usb.bench.manager, messages);
    QString error;
    EXPECT_FALSE(usb.bench.manager.UpdateFirmware(usb.device, -1, error, nullptr));
    EXPECT_EQ(error, QStringLiteral("Failed to download device"));
    EXPECT_TRUE(messages.contains("Unplug USB cable ( 0 s )"));
    EXPECT_TRUE(usb.bench.dev->bootPackets.empty());
}

TEST(FirmwareUpdate, UsbBootLoaderTellsItsModel)
{
    struct Case { uint8_t answer; bool known; int model; };
    for (const Case& c : {Case{1, true, 12}, Case{8, true, 14}, Case{6, true, 2}, Case{9, false, 3}}) {
        CUsbBench bench;
        CUsbDevice* device = bench.OpenUsb();
        ASSERT_NE(device, nullptr);
        // None of the known answers below leads to model 3, so a changed value shows that the
        // answer was used, and an unchanged one that answer 9 was ignored.
        device->nModel = 3;
        bench.dev->bootLoader = true;
        bench.dev->bootModel = c.answer;
        EXPECT_EQ(bench.manager.UpdateBootLoaderDevice(device, QStringLiteral("Reading"), nullptr), c.known);
        EXPECT_EQ(device->nModel, c.model);
        ASSERT_EQ(bench.dev->bootPackets.size(), 1u);
        EXPECT_EQ(bench.dev->bootPackets[0], QByteArray(1, '&'));
    }
}

TEST(FirmwareKeys, BootRequestCodeIsReplacedOnlyByExactlySixteenBytes)
{
    unsigned char before[16], after[16];
    CDeviceKeys::GetBootRequestCode(before);
    // A code of the wrong length is refused as a whole, leaving the former one in place instead of
    // overwriting part of it.
    EXPECT_FALSE(CDeviceKeys::SetBootRequestCode(QByteArray(15, 'x')));
    CDeviceKeys::GetBootRequestCode(after);
    EXPECT_EQ(0, std::memcmp(before, after, 16));
    EXPECT_TRUE(CDeviceKeys::SetBootRequestCode(QByteArray(16, 'x')));
    CDeviceKeys::GetBootRequestCode(after);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(after), 16), QByteArray(16, 'x'));
    // The code is shared by the whole process, so it has to be put back or later tests would run
    // with the replaced one. The checks above are EXPECT, not ASSERT, so a failure among them
    // still reaches this line.
    CDeviceKeys::RestoreDefaults();
    CDeviceKeys::GetBootRequestCode(after);
    EXPECT_EQ(0, std::memcmp(before, after, 16));
}
