/*
 * Drives the device manager's stand-alone memory calls and checks the bytes they produce. The
 * tests with a device set fields of the work area `sa`, call a read, write or erase, then look at
 * the request the simulated interface recorded or at the fields filled from its prepared answer.
 * The SD-card test has no device: it writes the file into a memory buffer, deciphers the header
 * and scene 0, and compares them and the shuffled step data with what went in.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>
#include <cstring>
#include <set>

#include "devices/DeviceManager.h"
#include "support/SaFileReading.h"
#include "support/UsbBench.h"

namespace {

// A stand-alone interface on the simulated USB bus.
struct SSaBench
{
    // `device` stays null when the simulated open fails, so each test asserts it before use. The
    // version and flags are set after the open, which lets one simulated interface pose as any
    // format version.
    explicit SSaBench(int version, bool full = true, bool sensor = false)
    {
        device = bench.OpenUsb();
        if (device) {
            device->nSaVersion = version;
            device->bFullSa = full;
            device->bLightSensor = sensor;
        }
    }
    // The last request's payload, sub-command and header byte.
    const SimFrame& Last() const { return bench.codec.requests.last(); }
    int Requests() const { return bench.codec.requests.size(); }

    CUsbBench bench;
    CUsbDevice* device = nullptr;
};

} // namespace

// What each write sends: payload length by format version, parameter bytes, sub-commands.
TEST(StandAloneMemory, WritesSendTheirRecords)
{
    // The expected lengths follow the format version. A configuration takes 64 bytes plus the
    // version's own record, so version 8 sends 20 + 64 = 84 and version 0, which has no record,
    // sends 64.
    struct Row
    {
        const char* what;
        int version;
        bool sensor;
        std::function<bool(CDeviceManager&, COBDevice*)> write;
        int sub;
        int payload;
    };
    // Channel i holds i modulo 256, so the last one, 511, holds 255. The 600-channel row passes
    // the same 512 bytes, so the write has to clip its count to one universe: 4 + 512 = 516.
    unsigned char levels[512];
    for (int i = 0; i < 512; ++i)
        levels[i] = quint8(i);
    const Row rows[] = {
        {"configuration, version 8", 8, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneConfig(d); }, 0x20, 84},
        {"configuration, version 0", 0, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneConfig(d); }, 0x20, 64},
        {"trigger, version 1", 1, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneTrigger(d); }, 0x60, 12},
        {"trigger, version 6 with sensor", 6, true, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneTrigger(d); }, 0x60, 21},
        {"scene, version 11", 11, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneScene(d); }, 0x50, 47},
        {"step of 512 channels", 8, false, [&](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneStep(d, 1, 512, levels); }, 0x70, 516},
        {"step of 600 channels: a universe", 8, false, [&](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneStep(d, 1, 600, levels); }, 0x70, 516},
        {"dates", 8, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneDates(d); }, 0xA2, 65},
        {"clock", 8, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneClock(d); }, 0xA0, 5},
        {"mode order, version 8", 8, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneModeOrder(d); }, 0xE0, 7},
        {"areas", 8, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneAreas(d); }, 0x22, 20},
        {"contacts", 8, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAloneContacts(d); }, 0xF0, 17},
        {"16-bit MSB table", 8, false, [](CDeviceManager& m, COBDevice* d) { return m.WriteStandAlone16BitMSB(d, 1); }, 0x42, 512},
    };
    for (const Row& r : rows) {
        SSaBench b(r.version, true, r.sensor);
        ASSERT_NE(b.device, nullptr);
        // Distinct values, and a step number with two different bytes, let the header checks below
        // show which field went where and that the step number goes high byte first.
        b.bench.manager.sa.sceneNumber = 9;
        b.bench.manager.sa.stepNumber = 0x0102;
        b.bench.manager.sa.area = 3;
        ASSERT_TRUE(r.write(b.bench.manager, b.device)) << r.what;
        const SimFrame& f = b.Last();
        EXPECT_EQ(f.Command(), 0x50) << r.what;
        EXPECT_EQ(f.Direction(), 0x20) << r.what;
        EXPECT_EQ(f.Sub(), r.sub) << r.what;
        EXPECT_EQ(f.Length(), r.payload) << r.what;
        if (r.sub == 0x70) {
            EXPECT_EQ(f.At(12), 2) << "universe + 1";
            EXPECT_EQ(f.At(21), 9);
            EXPECT_EQ(f.At(22), 1);
            EXPECT_EQ(f.At(23), 2);
            EXPECT_EQ(f.At(24), 3);
            EXPECT_EQ(quint8(f.payload.at(4 + 511)), 255);
        }
    }
}

TEST(StandAloneMemory, RefusalsSendNothing)
{
    // The clock and date calls need `bFullSa`, which is off here; with it on, the table above
    // expects the same two writes to go out at version 8.
    SSaBench b(8, false);
    ASSERT_NE(b.device, nullptr);
    const int before = b.Requests();
    CDeviceManager& m = b.bench.manager;
    EXPECT_FALSE(m.WriteStandAloneClock(b.device));
    EXPECT_FALSE(m.WriteStandAloneDates(b.device));
    EXPECT_FALSE(m.ReadStandAloneClock(b.device));
    EXPECT_FALSE(m.ReadStandAloneDates(b.device));
    // Zero channels is not a refusal: the call reports success and still sends nothing.
    unsigned char none[1] = {};
    EXPECT_TRUE(m.WriteStandAloneStep(b.device, 0, 0, none));
    b.device->nSaVersion = 5;
    EXPECT_FALSE(m.WriteStandAloneModeOrder(b.device));
    EXPECT_EQ(b.Requests(), before);
}

// Reads fill the work area from the reply; a failed read leaves it alone.
TEST(StandAloneMemory, ReadsFillTheWorkArea)
{
    SSaBench b(8);
    ASSERT_NE(b.device, nullptr);
    CDeviceManager& m = b.bench.manager;
    // The size comes high byte first: 00 02 00 00 is 0x20000. The explicit length keeps the zero
    // bytes, which would otherwise end the string.
    b.bench.codec.SetAnswer(0x50, 0xB0, QByteArray("\x00\x02\x00\x00", 4));
    ASSERT_TRUE(m.ReadStandAloneMemorySize(b.device));
    EXPECT_EQ(m.sa.memorySize, 0x20000u);

    // The answer holds two 16-bit times (0x19 = 25, 0x32 = 50) and four levels, while three
    // channels are configured, so the fourth level, 0x0A, must not reach `values`.
    m.sa.channels1 = 3;
    b.bench.codec.SetAnswer(0x50, 0x71, QByteArray("\x00\x19\x00\x32\x07\x08\x09\x0A", 8));
    unsigned char values[512] = {};
    m.sa.stepNumber = 4;
    ASSERT_TRUE(m.ReadStandAloneStep(b.device, 0, values));
    EXPECT_EQ(b.Last().At(22), 0);
    EXPECT_EQ(b.Last().At(23), 4);
    EXPECT_EQ(m.sa.stepTime1, 25);
    EXPECT_EQ(m.sa.stepTime2, 50);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(values), 4), QByteArray("\x07\x08\x09\x00", 4)) << "the configured count only";

    // A reply too short for the configuration keeps the fields.
    m.sa.nbScenes = 77;
    // Three bytes fall short of the 20 in a version 8 configuration record. The length has to be
    // judged before any field is changed, or 77 would be lost.
    b.bench.codec.SetAnswer(0x50, 0x21, QByteArray(3, '\x01'));
    EXPECT_FALSE(m.ReadStandAloneConfig(b.device));
    EXPECT_EQ(m.sa.nbScenes, 77);
}

// The erase uses a longer reply wait and must put the default back on failure too, or later calls
// would wait just as long for a silent interface.
TEST(StandAloneMemory, EraseWaitsLongerAndRestoresTheTimeOut)
{
    SSaBench b(12);
    ASSERT_NE(b.device, nullptr);
    // The interface stays silent: the erase fails after its long wait.
    b.bench.dev->onBulkWrite = [](const QByteArray&) { return std::vector<QByteArray>(); };
    const qint64 start = b.bench.clock.NowMs();
    EXPECT_FALSE(b.bench.manager.EraseStandAloneMemory(b.device));
    EXPECT_GE(b.bench.clock.NowMs() - start, CDeviceManager::EraseReplyTimeoutMs);
    EXPECT_EQ(b.bench.manager.GetReplyTimeout(), CDeviceManager::DefaultReplyTimeoutMs);
}

TEST(StandAloneMemory, AMismatchedAcknowledgementFails)
{
    SSaBench b(8);
    ASSERT_NE(b.device, nullptr);
    b.device->bCheckReply = true;
    b.bench.dev->onBulkWrite = [&b](const QByteArray& piece) {
        std::vector<QByteArray> out;
        // A frame can arrive in several bulk pieces; a piece that completes no frame gets an empty
        // answer.
        for (const QByteArray& frame : b.bench.assembler.Add(piece))
            out.push_back(b.bench.codec.Respond(frame, true, SimFault::WrongSub));
        return out;
    };
    EXPECT_FALSE(b.bench.manager.OpenStandAlone(b.device));
}

// The SD-card file: the header, scene 0, a scene record, steps in the shuffled order.
TEST(StandAloneSdCard, FileLayout)
{
    CDeviceManager m;
    quint32 seed = 12345;
    // A fixed generator replaces the random source, so the shuffle is the same on each run.
    // Unsigned arithmetic wraps at 32 bits, which the formula relies on.
    m.SetSaRandom([&seed] { return seed = seed * 1103515245u + 12345u; });
    m.InitSaShowData();
    m.sa.channels1 = 512;
    m.sa.channels2 = 16;
    // Scene 1 starts after scene 0's 32-byte record and its single step of 4 + 512 + 16 bytes:
    // 60880 + 564 = 61444, which is also the file size expected once the header call returns.
    m.saShow.offsets[0] = 60880;
    m.saShow.offsets[1] = 60880 + quint32(CDeviceManager::GetStandAloneSceneOffset(1, 512, 16));
    std::memcpy(m.saShow.names[1], "First", 5);
    m.sa.channelTable1[7] = 0x42;
    unsigned char u1[512], u2[512];
    for (int i = 0; i < 512; ++i) {
        u1[i] = quint8(i / 8);   // each 8-byte block holds its number
        u2[i] = quint8(200 + (i & 15));
    }
    unsigned char zero1[512] = {}, zero2[512] = {};
    unsigned char* empty[2] = {zero1, zero2};
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    m.WriteStandAloneHeader(file, 8, 512, 16, empty);
    EXPECT_EQ(CDeviceManager::GetStandAloneHeaderOffset(8), 60880);
    EXPECT_EQ(file.size(), 60880 + 32 + (512 + 16 + 4));

    // The header is deciphered on its own, and scene 0 from its own start at 60880. Step data is
    // compared as it stands in the file.
    const QByteArray header = DecipherSaBlocks(file.data().left(60880));
    // Scene offsets are little-endian 32-bit words from byte 112, unlike the step count and step
    // times, which go high byte first.
    EXPECT_EQ(SaLe32(header, 112), 60880u);
    EXPECT_EQ(SaLe32(header, 116), 60880u + (512 + 16 + 4) + 32);
    EXPECT_EQ(header.mid(28112 + 32, 6), QByteArray("First\0", 6));
    EXPECT_EQ(quint8(header.at(10704 + 7)), 0x42);
    // The inverse permutation: slots 0-15 permute 0-15, slots 16-63 permute 16-63.
    std::set<int> low, high;
    // Sixteen distinct values with a maximum of 15 can only be 0 to 15. The other 48 are pinned
    // down by the slot loop below, which looks up each slot number in this table.
    for (int i = 0; i < 64; ++i)
        (i < 16 ? low : high).insert(quint8(header.at(i)));
    EXPECT_EQ(low.size(), 16u);
    EXPECT_EQ(*low.rbegin(), 15);
    EXPECT_EQ(high.size(), 48u);
    EXPECT_EQ(*high.begin(), 16);
    const QByteArray scene0 = DecipherSaBlocks(file.data().mid(60880, 32));
    EXPECT_EQ(scene0.mid(7, 2), QByteArray("\x00\x01", 2)) << "one step";

    // A scene record of 20 bytes takes 32; a step of 512 + 16 channels: 64 blocks of 8, then
    // 16 single bytes, in the slot order of the permutation.
    const qint64 sceneAt = file.size();
    m.sa.fileSceneNumber = 1;
    m.sa.nbSteps = 1;
    m.WriteStandAloneScene(file);
    EXPECT_EQ(file.size() - sceneAt, 32);
    m.sa.stepTime1 = 25;
    m.sa.stepTime2 = 50;
    unsigned char* show[2] = {u1, u2};
    const qint64 stepAt = file.size();
    m.WriteStandAloneStep(file, 0, 512, 1, 16, show);
    const QByteArray step = file.data().mid(int(stepAt));
    ASSERT_EQ(step.size(), 4 + 512 + 16);
    EXPECT_EQ(step.left(4), QByteArray("\x00\x19\x00\x32", 4));
    // Each block was filled with its own number, so the first byte in a slot tells which block
    // landed there. The header table runs the other way: its entry for that block must give the
    // slot back.
    for (int slot = 0; slot < 64; ++slot) {
        const int block = quint8(step.at(4 + slot * 8));
        EXPECT_EQ(quint8(header.at(block)), slot) << "slot " << slot << " holds block " << block;
    }
    // The second universe: 16 single bytes, each from its own channel.
    std::set<int> seen;
    // Channels 0 to 15 hold 200 to 215, so sixteen different values mean that no channel was
    // dropped or sent twice, whatever their order.
    for (int i = 0; i < 16; ++i)
        seen.insert(quint8(step.at(4 + 512 + i)) - 200);
    EXPECT_EQ(seen.size(), 16u);

    // No second universe: no bytes for it.
    const qint64 before = file.size();
    m.WriteStandAloneStep(file, 0, 512, 1, 0, show);
    EXPECT_EQ(file.size() - before, 4 + 512);
}
