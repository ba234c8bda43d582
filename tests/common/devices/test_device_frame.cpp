/*
 * Checks the frames exchanged with lighting interfaces, byte by byte, without hardware. A request
 * is built in the manager's transmit buffer, enciphered in place and then summed. DirectLink
 * passes it to a simulated interface and feeds the answer back through append, judge and decipher.
 * The frame tests share a fixture whose virtual clock makes pauses cost no real time and whose
 * teardown restores the static key store. Expected bytes are worked out separately, from the
 * cipher class and from the simulator's own sum, and compared with what the manager produced.
 */
#include "devices/Aes128.h"
#include "devices/DeviceKeys.h"
#include "devices/DeviceManager.h"
#include "frame/OBClock.h"
#include "support/SimInterfaceCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Spaces only group the fields for the reader, so "0055AAFF 5802" gives six bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Takes a deep copy. The manager enciphers and deciphers inside its own buffers, so a snapshot
// must not follow later changes to them.
QByteArray Bytes(const unsigned char* data, int count)
{
    return QByteArray(reinterpret_cast<const char*>(data), count);
}

// Gives the expected cipher text of one 16-byte block. The block is passed by value, so
// enciphering it in place leaves the caller's bytes alone. The key is read from the store on each
// call, so a key replaced during a test is used from then on.
QByteArray AesBlock(int key, QByteArray block)
{
    unsigned char k[16];
    CAes128 aes;
    // EXPECT is used because a fatal ASSERT cannot appear in a function that returns a value. The
    // && makes sure k is filled before it is used.
    EXPECT_TRUE(CDeviceKeys::GetKey(key, k) && aes.SetKey(k));
    auto* b = reinterpret_cast<unsigned char*>(block.data());
    aes.EncryptBlock(b, b);
    return block;
}

// A transport that hands the frame straight to a simulated interface and its reply
// straight back, as the real transports do over their wires.
class DirectLink
{
public:
    DirectLink(CDeviceManager& manager, CSimInterfaceCodec& interface) : m(manager), sim(interface)
    {
        // The lambda captures this, so the link must stay alive and in place while the override is
        // installed; the destructor removes it.
        m.SetTransportOverride([this](COBDevice* device, bool reply, bool, bool cipherPayload) {
            // The order matters: the sum covers the bytes as sent, so enciphering has to come
            // first.
            if (!m.EncryptPacket(device->nKey, cipherPayload) || !m.SetTxChecksum())
                return int(TRANSFER_NOT_SENT);
            lastWire = Bytes(m.GetTxBuffer(), m.GetTxFrameLength());
            const QByteArray answer = sim.Respond(lastWire, cipherPayload, fault);
            if (!reply)
                return int(TRANSFER_DONE);
            // Bytes left from an earlier exchange would otherwise stand in front of this answer.
            m.ResetReceiveState();
            m.AppendReceived(reinterpret_cast<const unsigned char*>(answer.constData()), answer.size());
            const int result = m.JudgeReceivedFrame();
            if (result == TRANSFER_DONE)
                m.DecryptPacket(device->nKey);
            // The answer arrives in one piece and nothing can follow it, so a frame still pending
            // counts as no reply.
            return result == TRANSFER_DONE ? result : int(TRANSFER_NO_REPLY);
        });
    }
    ~DirectLink() { m.SetTransportOverride(nullptr); }

    CDeviceManager& m;
    CSimInterfaceCodec& sim;
    SimFault fault = SimFault::None;
    QByteArray lastWire;
};

class DeviceFrameTest : public ::testing::Test
{
protected:
    // clock is declared before clockScope, so the scope is destroyed first and never outlives the
    // clock it points to.
    void SetUp() override { clockScope = std::make_unique<CScopedOBClock>(&clock); }
    // The key store is static, so a key set by one test would otherwise leak into the next.
    void TearDown() override { CDeviceKeys::RestoreDefaults(); }

    CVirtualClock clock;
    std::unique_ptr<CScopedOBClock> clockScope;
    CDeviceManager manager;
    CSimInterfaceCodec sim{0};
};
} // namespace

TEST(Aes128Test, KnownAnswerBothWays)
{
    // FIPS-197 appendix C.1.
    const QByteArray key = Hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = Hex("00112233445566778899aabbccddeeff");
    const QByteArray cipher = Hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    CAes128 aes;
    unsigned char block[16];
    EXPECT_FALSE(aes.EncryptBlock(block, block)) << "no key yet";
    ASSERT_TRUE(aes.SetKey(reinterpret_cast<const unsigned char*>(key.constData())));
    std::memcpy(block, plain.constData(), 16);
    // Input and output are the same block, which is how frames are enciphered inside their buffer.
    ASSERT_TRUE(aes.EncryptBlock(block, block));
    EXPECT_EQ(Bytes(block, 16), cipher);
    ASSERT_TRUE(aes.DecryptBlock(block, block));
    EXPECT_EQ(Bytes(block, 16), plain);
}

TEST_F(DeviceFrameTest, ReadRequestIsTwentyNineBytesWithTheSumOverTheHeader)
{
    DirectLink link(manager, sim);
    COBDevice device(DEVICE_FTDI, 0);
    ASSERT_TRUE(manager.ReceiveBuffer(&device, 0x41, 0x40));

    // Byte 10 is the sequence number, 1 for the first request of a new manager. Byte 13 is 0x10 in
    // a request, byte 14 is the command 0x40, and this command carries its sub-command 0x41 at
    // byte 19. The length in bytes 8-9 is zero, so the frame is 26 header bytes plus 3 sum bytes.
    const QByteArray plain = Hex("55AA5511 0055AAFF 0000 01 00 00 10 40 00000000 41 000000000000");
    ASSERT_EQ(plain.size(), 26);
    const QByteArray& wire = link.lastWire;
    ASSERT_EQ(wire.size(), 29);
    EXPECT_EQ(wire.left(10), plain.left(10)) << "bytes 0-9 go plain";
    EXPECT_EQ(wire.mid(10, 16), AesBlock(0, plain.mid(10, 16)));
    const unsigned int sum = SimFrameSum(wire, 26);
    // The sum is stored high byte first. Here the ten plain bytes add up to 867 and the sixteen
    // enciphered ones to 2108, together 2975 or 0x000B9F, the last three bytes of the literal
    // below.
    EXPECT_EQ(wire.mid(26), QByteArray() + char(sum >> 16) + char(sum >> 8) + char(sum));
    // The frame real interfaces are built to accept with the default key 0.
    EXPECT_EQ(wire.toHex().toStdString(), "55aa55110055aaff0000" "1bf8e20b8e9a23159d7ed06cb4f606d5" "000b9f");
}

TEST_F(DeviceFrameTest, PayloadBlocksAreEncipheredWholeAndTheSumTakenAfterwards)
{
    struct Row
    {
        int length;
        int key;
        bool cipherPayload;
        int cipheredBlocks;
    };
    // With payload ciphering on, the block count is the length divided by 16, rounded down: 251
    // gives 15 blocks and leaves 11 bytes plain, while 13 gives none. With it off, only the header
    // block is enciphered.
    const Row rows[] = {
        {512, 0, true, 32}, {512, 1, false, 0}, {13, 2, true, 0}, {251, 3, true, 15}, {251, 0, false, 0}, {16, 1, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "length " << row.length << " key " << row.key << " cipher " << row.cipherPayload);
        manager.InitTransmitBuffer(0xA0, 0x30, row.length);
        unsigned char* tx = manager.GetTxBuffer();
        for (int i = 0; i < row.length; ++i)
            tx[26 + i] = static_cast<unsigned char>(i * 7 + 3);
        // Must be copied before EncryptPacket, which overwrites the same buffer.
        const QByteArray plain = Bytes(tx, 26 + row.length);
        ASSERT_TRUE(manager.EncryptPacket(row.key, row.cipherPayload));
        ASSERT_TRUE(manager.SetTxChecksum());
        ASSERT_EQ(manager.GetTxFrameLength(), row.length + 29);
        const QByteArray wire = Bytes(tx, row.length + 29);

        // The sync and the length have to stay readable, because a receiver judges the frame
        // before it deciphers anything.
        EXPECT_EQ(wire.left(10), plain.left(10));
        EXPECT_EQ(wire.mid(10, 16), AesBlock(row.key, plain.mid(10, 16)));
        for (int k = 0; k < row.length / 16; ++k) {
            const QByteArray block = plain.mid(26 + 16 * k, 16);
            EXPECT_EQ(wire.mid(26 + 16 * k, 16), k < row.cipheredBlocks ? AesBlock(row.key, block) : block) << "block " << k;
        }
        // For length 251 this is 26 + 240 = 266, and the frame's payload ends at 277, so 11 bytes
        // are compared.
        const int tail = 26 + row.length / 16 * 16;
        EXPECT_EQ(wire.mid(tail, 26 + row.length - tail), plain.mid(tail)) << "the last n mod 16 bytes stay plain";
        const unsigned int sum = SimFrameSum(wire, 26 + row.length);
        EXPECT_EQ(wire.right(3), QByteArray() + char(sum >> 16) + char(sum >> 8) + char(sum));

        CSimInterfaceCodec interface(row.key);
        SimFrame parsed;
        ASSERT_TRUE(interface.ParseRequest(wire, row.cipherPayload, parsed));
        EXPECT_EQ(parsed.header, plain.left(26));
        EXPECT_EQ(parsed.payload, plain.mid(26));
    }
}

TEST_F(DeviceFrameTest, ReceiveParserJudgesEveryAppend)
{
    const QByteArray frame = sim.BuildUnasked(0x11, 1, QByteArray(20, '\x07'));
    // Only the lowest bit of the last sum byte differs from the good frame, so nothing but the sum
    // can cause the refusal.
    const QByteArray badSum = sim.BuildUnasked(0x11, 1, QByteArray(20, '\x07')).chopped(1) + char(frame.back() ^ 1);
    // Length field 600: n + 29 would not fit the receive buffer.
    const QByteArray oversized = Hex("55AA5511 0055AAFF 5802") + QByteArray(100, '\0');
    const int P = TRANSFER_PENDING, D = TRANSFER_DONE, B = TRANSFER_NO_REPLY;
    struct Row
    {
        const char* name;
        std::vector<QByteArray> chunks;
        std::vector<int> results;
        // Passed to JudgeReceivedFrame. True means more bytes may follow, so a short frame is
        // pending; false means the data stands alone, as a datagram does, and a short frame is
        // already a failure.
        bool valueIfShort;
    };
    // The parser aligns on the first 55 AA pair and does not search on for a later one. In the
    // garbage row the length field then falls on 07 08, which reads as 2055, low byte first. In
    // the realigned row, 6 stray bytes and 5 frame bytes reach the 11-byte minimum, but dropping
    // the stray ones leaves 5, so the result is pending again. The split row is judged at 5, 20,
    // 30 and 49 bytes.
    const std::vector<Row> rows = {
        {"whole frame", {frame}, {D}, true},
        {"stray bytes before the sync", {Hex("0012") + frame}, {D}, true},
        {"stray 55 AA inside garbage", {Hex("00 55AA 0102030405060708") + frame}, {B}, true},
        {"no sync pair at all", {Hex("0102030405060708090A0B0C")}, {B}, true},
        {"fewer than 11 bytes on a stream", {frame.left(10), frame.mid(10)}, {P, D}, true},
        {"fewer than 11 bytes in a datagram", {frame.left(10)}, {B}, false},
        {"completed over several appends", {frame.left(5), frame.mid(5, 15), frame.mid(20, 10), frame.mid(30)}, {P, P, P, D}, true},
        {"realigned remainder still short", {Hex("010203040506") + frame.left(5), frame.mid(5)}, {P, D}, true},
        {"sum mismatch", {badSum}, {B}, true},
        {"frame longer than the buffer", {oversized}, {B}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one manager, so each must start with an empty receive buffer.
        manager.ResetReceiveState();
        for (size_t i = 0; i < row.chunks.size(); ++i) {
            const QByteArray& chunk = row.chunks[i];
            manager.AppendReceived(reinterpret_cast<const unsigned char*>(chunk.constData()), chunk.size());
            EXPECT_EQ(manager.JudgeReceivedFrame(row.valueIfShort), row.results[i]) << "append " << i;
        }
        if (row.results.back() == D) {
            EXPECT_TRUE(manager.IsFrameComplete());
            // Stray bytes in front are gone by now: the frame starts at offset 0 and the count
            // covers it exactly.
            EXPECT_EQ(Bytes(manager.GetRxBuffer(), manager.GetRxCount()), frame);
            ASSERT_TRUE(manager.DecryptPacket(0));
            EXPECT_EQ(manager.GetRxBuffer()[14], 0x11);
            EXPECT_EQ(Bytes(manager.GetRxBuffer() + 26, 20), QByteArray(20, '\x07'));
        }
        if (row.results.back() == B && row.valueIfShort) {
            EXPECT_EQ(manager.GetRxCount(), 0) << "a bad frame resets the receive state";
        }
    }
}

TEST_F(DeviceFrameTest, ReplyChecksOnlyWithCheckReply)
{
    struct Row
    {
        SimFault fault;
        bool withCheck;
        bool withoutCheck;
    };
    // A bad sum or sync is refused while the frame is being judged, so bCheckReply makes no
    // difference. The other faults come in well-formed frames, which only the comparison with the
    // request can reject.
    const Row rows[] = {
        {SimFault::None, true, true},
        {SimFault::WrongDirection, false, true},
        {SimFault::WrongCommand, false, true},
        {SimFault::WrongSub, false, true},
        {SimFault::WrongSequence, false, true},
        {SimFault::BadSum, false, false},
        {SimFault::BadSync, false, false},
    };
    // The sub-command sits at a different byte per command.
    const int commands[][2] = {{0x30, 0x70}, {0x40, 0x10}, {0x50, 0x22}, {0x60, 0x00}};
    DirectLink link(manager, sim);
    for (const Row& row : rows) {
        for (bool check : {true, false}) {
            for (const auto& command : commands) {
                SCOPED_TRACE(testing::Message() << "fault " << int(row.fault) << " check " << check << " command " << command[0]);
                COBDevice device(DEVICE_USB, 0);
                device.bCheckReply = check;
                link.fault = row.fault;
                manager.InitTransmitBuffer(command[1], command[0], 0);
                EXPECT_EQ(manager.TransmitBuffer(&device), check ? row.withCheck : row.withoutCheck) << "write";
                EXPECT_EQ(manager.ReceiveBuffer(&device, command[1] + 1, command[0]), check ? row.withCheck : row.withoutCheck)
                    << "read";
                if (row.fault == SimFault::None) {
                    // A reply carries 0x11 where the request has 0x10.
                    EXPECT_EQ(manager.GetRxBuffer()[13], 0x11);
                }
            }
        }
    }
}

TEST_F(DeviceFrameTest, SequenceWrapsAndAnEarlierNumberFailsTheCheck)
{
    DirectLink link(manager, sim);
    COBDevice device(DEVICE_ETHERNET, 0);
    device.bCheckReply = true;
    // These calls use up the numbers 1 to 254, so the next request is numbered 255 and the one
    // after it wraps to 0.
    for (int i = 0; i < 254; ++i)
        manager.SetGenericTransmitBuffer();
    EXPECT_TRUE(manager.ReceiveBuffer(&device, 0x41, 0x40));
    EXPECT_EQ(link.sim.requests.back().Sequence(), 255);

    link.fault = SimFault::WrongSequence; // echoes 255 to the request numbered 0
    EXPECT_FALSE(manager.ReceiveBuffer(&device, 0x41, 0x40));
    EXPECT_EQ(link.sim.requests.back().Sequence(), 0);
    link.fault = SimFault::None;
    EXPECT_TRUE(manager.ReceiveBuffer(&device, 0x41, 0x40));
    // The refused request used up number 0 all the same, so this one carries 1.
    EXPECT_EQ(manager.GetRxBuffer()[10], 1);
}

TEST_F(DeviceFrameTest, AnswerPayloadAndParametersComeBackDeciphered)
{
    DirectLink link(manager, sim);
    COBDevice device(DEVICE_WIFI, 1);
    // The simulator must hold the same key as the device record, or it could not read the request.
    sim.SetKey(1);
    QByteArray answer;
    // 40 bytes make two whole cipher blocks and a plain tail of 8, so both parts of the payload
    // are covered.
    for (int i = 0; i < 40; ++i)
        answer.append(char(200 - i));
    sim.SetAnswer(0x30, 0x11, answer, Hex("21FF03"));
    const qint64 before = clock.NowMs();
    ASSERT_TRUE(manager.ReceiveBuffer(&device, 0x11, 0x30));
    EXPECT_EQ(clock.NowMs() - before, 40) << "the command pauses 40 ms after its reply";
    // The answer's parameters travel in the header, from byte 16, inside the block that is always
    // enciphered.
    EXPECT_EQ(Bytes(manager.GetRxBuffer() + 16, 3), Hex("21FF03"));
    EXPECT_EQ(Bytes(manager.GetRxBuffer() + 26, 40), answer);

    // The real transport has no address for this bare record: nothing is sent and no time
    // passes.
    manager.SetTransportOverride(nullptr);
    const qint64 after = clock.NowMs();
    EXPECT_FALSE(manager.ReceiveBuffer(&device, 0x11, 0x30));
    EXPECT_FALSE(manager.TransmitBuffer(nullptr));
    EXPECT_EQ(clock.NowMs(), after);
}

TEST_F(DeviceFrameTest, OversizedFramesStayInsideTheBuffers)
{
    // Receive: a header declaring the largest length, more bytes than the buffer holds.
    QByteArray flood = Hex("55AA5511 0055AAFF FFFF") + QByteArray(2000, '\x5A');
    // The return value is the number of bytes stored. The flood is 2010 bytes long, and what does
    // not fit is dropped.
    EXPECT_EQ(manager.AppendReceived(reinterpret_cast<const unsigned char*>(flood.constData()), flood.size()),
              CDeviceManager::RxBufferSize);
    EXPECT_EQ(manager.GetRxFreeSpace(), 0);
    EXPECT_EQ(manager.JudgeReceivedFrame(), TRANSFER_NO_REPLY);

    // Deciphering such a frame stops at the last whole block inside the buffer.
    unsigned char* rx = manager.GetRxBuffer();
    // The buffer is filled directly, past the parser that has just refused this frame, so that
    // DecryptPacket meets the declared length of 65535 itself.
    std::memcpy(rx, flood.constData(), CDeviceManager::RxBufferSize);
    ASSERT_TRUE(manager.DecryptPacket(2));
    // Rounds the space after the header down to whole 16-byte blocks. The block ending here must
    // have changed, and the bytes after it must not.
    const int end = 26 + (CDeviceManager::RxBufferSize - 26) / 16 * 16;
    EXPECT_NE(Bytes(rx + end - 16, 16), QByteArray(16, '\x5A'));
    EXPECT_EQ(Bytes(rx + end, CDeviceManager::RxBufferSize - end), QByteArray(CDeviceManager::RxBufferSize - end, '\x5A'));

    // Transmit: a length beyond the buffer is refused rather than enciphered or summed.
    manager.InitTransmitBuffer(0x10, 0x50, CDeviceManager::TxBufferSize);
    EXPECT_FALSE(manager.EncryptPacket(0, true));
    EXPECT_FALSE(manager.SetTxChecksum());
    // The header and sum take 29 bytes, so this is the largest payload that fits.
    manager.SetTxPayloadLength(CDeviceManager::TxBufferSize - 29);
    EXPECT_TRUE(manager.EncryptPacket(0, true));
    EXPECT_TRUE(manager.SetTxChecksum());
    EXPECT_FALSE(manager.EncryptPacket(4, true)) << "no such key";
}

TEST_F(DeviceFrameTest, KeysComeFromTheStore)
{
    COBDevice device(DEVICE_FTDI, 2);
    device.bCheckReply = true;
    sim.SetKey(2);
    DirectLink link(manager, sim);
    ASSERT_TRUE(manager.ReceiveBuffer(&device, 0x41, 0x40));
    const QByteArray withDefault = link.lastWire.mid(10, 16);

    // The store refuses a key that is not 16 bytes long and an index above 3.
    EXPECT_FALSE(CDeviceKeys::SetKey(2, QByteArray(15, 'k')));
    EXPECT_FALSE(CDeviceKeys::SetKey(4, QByteArray(16, 'k')));
    ASSERT_TRUE(CDeviceKeys::SetKey(2, QByteArray(16, 'k')));
    // The manager enciphers with schedules expanded earlier, so a new key in the store has no
    // effect on its frames until InitKeySchedules runs.
    EXPECT_FALSE(manager.ReceiveBuffer(&device, 0x41, 0x40)) << "schedules not rebuilt: the interface cannot read it";
    ASSERT_TRUE(manager.InitKeySchedules());
    EXPECT_TRUE(manager.ReceiveBuffer(&device, 0x41, 0x40));
    // The sequence byte is 3 because the failed request before it used up number 2. AesBlock reads
    // the store and so already works with the new key.
    EXPECT_EQ(link.lastWire.mid(10, 16), AesBlock(2, Hex("03000010400000000041000000000000")));
    EXPECT_NE(link.lastWire.mid(10, 16), withDefault);
}

TEST(OBDeviceTest, RecordsStartAsTheirTransportExpects)
{
    std::vector<std::unique_ptr<COBDevice>> devices;
    devices.emplace_back(new CFtdiDevice(nullptr, 3, 0x6001, 0));
    devices.emplace_back(new CUsbDevice(nullptr, 1, 0xA1DF, "Tarn DMX", 0));
    devices.emplace_back(new CNetworkDevice("127.0.0.2", DEVICE_ETHERNET, 1));
    const eDeviceCom coms[] = {DEVICE_FTDI, DEVICE_USB, DEVICE_ETHERNET};
    // A count of 0 means open. The network record starts at -1 and is not open yet, unlike the
    // FTDI and USB records.
    const int failures[] = {0, 0, -1};
    for (size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(devices[i]->eCom, coms[i]);
        EXPECT_EQ(devices[i]->nFailures, failures[i]);
        EXPECT_EQ(devices[i]->IsOpen(), failures[i] == 0);
    }
    EXPECT_EQ(static_cast<CNetworkDevice*>(devices[2].get())->address.toString(), "127.0.0.2");
    EXPECT_EQ(devices[2]->strIp, "127.0.0.2");
    EXPECT_EQ(devices[2]->saConfig.iUniverseA, -1);

    // Each row starts at 0 and never decreases; equal neighbours are allowed.
    for (const auto& row : Nb_Sa_Channels) {
        EXPECT_EQ(row[0], 0);
        for (int i = 1; i < Nb_Sa_Channel_Counts; ++i)
            EXPECT_LE(row[i - 1], row[i]);
    }
}
