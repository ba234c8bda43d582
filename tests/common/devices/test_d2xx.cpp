/*
 * Checks the FT_ calls of the D2XX layer against a scripted bus, without hardware. Each test adds
 * devices to the bus, goes through the same C functions a program would use, and then compares the
 * results with the counters and records the script keeps. Bad arguments, listing and opening, text
 * limits and the scripted boot loader each have a test of their own.
 */
#include <gtest/gtest.h>

#include "devices/OBD2xx.h"
#include "support/ScriptedFtdi.h"

#include <cstring>

namespace {

// The scope is built with the bus's address, so the bus is declared first: it then exists before
// the scope and is destroyed after it.
class D2xx : public ::testing::Test
{
protected:
    CScriptedFtdi ftdi;
    CScopedFtdiBackend scope{&ftdi};
};

TEST_F(D2xx, BadArgumentsNeverReachTheBackend)
{
    ftdi.Add("A1", "XK DMX512 A");
    // Starts as a non-null value so that the check below shows the refused FT_OpenEx clearing it.
    // The later calls then pass a null handle and still expect the parameter error, so the
    // arguments are judged before the handle.
    FT_HANDLE h = reinterpret_cast<FT_HANDLE>(1);
    uint32_t n = 7;
    char serial[] = "A1";
    EXPECT_EQ(FT_ListDevices(&n, nullptr, 0x2), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_ListDevices(nullptr, nullptr, FT_LIST_NUMBER_ONLY), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_Open(0, nullptr), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_OpenEx(nullptr, FT_OPEN_BY_SERIAL_NUMBER, &h), FT_ERR_PARAMETER);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(FT_OpenEx(serial, 0x4, &h), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_CreateDeviceInfoList(nullptr), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_GetQueueStatus(h, nullptr), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_Purge(h, 0), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_Purge(h, 0x8), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_Read(h, nullptr, 4, &n), FT_ERR_PARAMETER);
    EXPECT_EQ(FT_Write(h, "x", 1, nullptr), FT_ERR_PARAMETER);
    EXPECT_EQ(ftdi.Device(0).opens, 0);
}

TEST_F(D2xx, ListsOpensAndReportsDevices)
{
    ftdi.Add("A1", "XK DMX512 A");
    ftdi.Add("B2", "Other", 0x7777);
    uint32_t n = 0;
    ASSERT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
    EXPECT_EQ(n, 1u);  // the custom product ID is not listed yet
    ASSERT_EQ(FT_SetVIDPID(0x0403, 0x7777), FT_OK);
    ASSERT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
    EXPECT_EQ(n, 2u);

    char serial[] = "B2";
    FT_HANDLE h = nullptr;
    ASSERT_EQ(FT_OpenEx(serial, FT_OPEN_BY_SERIAL_NUMBER, &h), FT_OK);
    FT_HANDLE again = nullptr;
    // Index 1 is the same device as serial B2, which is already open through the first handle.
    EXPECT_EQ(FT_Open(1, &again), FT_ERR_OPEN);  // one port per device

    ASSERT_EQ(FT_CreateDeviceInfoList(&n), FT_OK);
    ASSERT_EQ(n, 2u);
    uint32_t flags = 0, id = 0;
    char ser[FT_SERIAL_SIZE], desc[FT_DESCRIPTION_SIZE];
    FT_HANDLE listed = nullptr;
    ASSERT_EQ(FT_GetDeviceInfoDetail(1, &flags, nullptr, &id, nullptr, ser, desc, &listed), FT_OK);
    EXPECT_EQ(flags, uint32_t(FT_FLAG_OPENED));
    // The vendor ID fills the high half and the product ID the low half: 0x0403 and 0x7777 give
    // 0x04037777.
    EXPECT_EQ(id, 0x04037777u);
    EXPECT_STREQ(ser, "B2");
    EXPECT_STREQ(desc, "Other");
    EXPECT_EQ(listed, h);
    // With two devices the last valid index is 1.
    EXPECT_EQ(FT_GetDeviceInfoDetail(2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr),
              FT_ERR_NOT_FOUND);

    EXPECT_EQ(FT_Close(h), FT_OK);
    uint32_t queued = 0;
    EXPECT_EQ(FT_GetQueueStatus(h, &queued), FT_ERR_HANDLE);
    EXPECT_EQ(ftdi.useAfterClose, 1);
}

TEST_F(D2xx, LongTextsAreCutAndTerminated)
{
    ftdi.Add(std::string(40, 'S'), std::string(100, 'D'));
    uint32_t n = 0;
    ASSERT_EQ(FT_CreateDeviceInfoList(&n), FT_OK);
    // Four spare bytes, filled with 'x', stand behind each documented size and show any write that
    // goes too far.
    char ser[FT_SERIAL_SIZE + 4], desc[FT_DESCRIPTION_SIZE + 4];
    std::memset(ser, 'x', sizeof ser);
    std::memset(desc, 'x', sizeof desc);
    ASSERT_EQ(FT_GetDeviceInfoDetail(0, nullptr, nullptr, nullptr, nullptr, ser, desc, nullptr),
              FT_OK);
    EXPECT_EQ(std::strlen(ser), size_t(FT_SERIAL_SIZE - 1));
    EXPECT_EQ(std::strlen(desc), size_t(FT_DESCRIPTION_SIZE - 1));
    EXPECT_EQ(ser[FT_SERIAL_SIZE], 'x');  // nothing written past the documented size
    EXPECT_EQ(desc[FT_DESCRIPTION_SIZE], 'x');
}

// The scripted device's boot-loader mode, which the firmware update is tested against.
TEST_F(D2xx, ScriptedBootLoaderAnswersPackets)
{
    SScriptedFtdiDevice& d = ftdi.Add("A1", "XK DMX512 A");
    d.bootLoader = true;
    FT_HANDLE h = nullptr;
    ASSERT_EQ(FT_Open(0, &h), FT_OK);
    // Sends one block and collects the answer until the queue is empty; an empty result means that
    // the device stayed silent.
    auto exchange = [&](const QByteArray& out) {
        uint32_t n = 0;
        EXPECT_EQ(FT_Write(h, out.constData(), uint32_t(out.size()), &n), FT_OK);
        QByteArray in;
        uint32_t queued = 0;
        while (FT_GetQueueStatus(h, &queued) == FT_OK && queued > 0) {
            QByteArray chunk(int(queued), '\0');
            FT_Read(h, chunk.data(), queued, &n);
            in += chunk.left(int(n));
        }
        return in;
    };
    // The first byte is the length of the whole packet, the second the sum of the data: 0x01 +
    // 0x02 = 0x03 is answered with 00 CC. The next packet claims 0x09 for the same data and gets
    // 00 33.
    EXPECT_EQ(exchange(QByteArray("\x04\x03\x01\x02", 4)), QByteArray("\x00\xCC", 2));
    EXPECT_EQ(exchange(QByteArray("\x04\x09\x01\x02", 4)), QByteArray("\x00\x33", 2));
    EXPECT_EQ(exchange(QByteArray("\x03\x23\x23", 3)), QByteArray("\x00\xCC\x03\x40\x40", 5));
    EXPECT_EQ(exchange(QByteArray("\xCC", 1)), QByteArray());
    EXPECT_EQ(d.hostAcks, std::vector<uint8_t>{0xCC});
    EXPECT_EQ(exchange(QByteArray("\x03\x25\x25", 3)), QByteArray());
    EXPECT_FALSE(d.bootLoader);
    // Three of the four packets are kept, without their length and sum bytes; the lone CC went to
    // hostAcks instead.
    ASSERT_EQ(d.bootPackets.size(), 3u);
    EXPECT_EQ(d.bootPackets[0], QByteArray("\x01\x02", 2));
}

} // namespace
