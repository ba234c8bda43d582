/*
 * Checks the device manager's stand-alone records without any traffic: how dates, times and masks
 * are packed, how long each record is per format version, and which bytes the encoders produce.
 * Encoders read the fields of the work area `sa` and fill an image array beside them; decoders go
 * from the image back to the fields. The device passed in supplies the version, model and flags
 * that choose a layout. Further tests cover memory estimates and the device predicates.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <memory>

#include "devices/DeviceManager.h"

namespace {

// Builds a device that is never connected. Setting `nFailures` to 0 is enough to make it count as
// open, while -1 means closed, as the predicate test shows.
std::unique_ptr<COBDevice> Device(int version, bool sensor = false, int model = 12, eDeviceCom com = DEVICE_ETHERNET)
{
    auto device = std::make_unique<CNetworkDevice>(QStringLiteral("127.0.0.2"), com, 1);
    device->nSaVersion = version;
    device->bLightSensor = sensor;
    device->nModel = model;
    device->nFailures = 0;  // open
    return device;
}

QByteArray Bytes(const quint8* p, int n) { return QByteArray(reinterpret_cast<const char*>(p), n); }

} // namespace

TEST(StandAloneRecords, Packing)
{
    // A date packs as year - 2010 in the top four bits, month - 1 in the next four and day - 1 in
    // the low byte: 31 December 2025 gives 15, 11 and 30, or 0xFB1E. Four bits end at 2025, so
    // years outside 2010 to 2025 are stored as 0, which reads back as 1 January 2010.
    quint16 word = 1;
    CDeviceManager::SetSaDate(word, QDate(2025, 12, 31));
    EXPECT_EQ(word, 0xFB1E);
    CDeviceManager::SetSaDate(word, QDate(2026, 1, 1));
    EXPECT_EQ(word, 0);
    CDeviceManager::SetSaDate(word, QDate(2009, 12, 31));
    EXPECT_EQ(word, 0);
    QDate date;
    CDeviceManager::GetSaDate(0, date);
    EXPECT_EQ(date, QDate(2010, 1, 1));
    CDeviceManager::SetSaDate(word, QDate(2017, 10, 29));
    CDeviceManager::GetSaDate(word, date);
    EXPECT_EQ(date, QDate(2017, 10, 29));

    // Hour in the high byte, minute in the low one: 13 is 0x0D and 45 is 0x2D. Seconds are lost,
    // and an invalid time becomes 0, the same word as midnight.
    CDeviceManager::SetSaTime(word, QTime(13, 45, 59));
    EXPECT_EQ(word, 0x0D2D);
    QTime time;
    CDeviceManager::GetSaTime(word, time);
    EXPECT_EQ(time, QTime(13, 45, 0));
    CDeviceManager::SetSaTime(word, QTime());
    EXPECT_EQ(word, 0);

    int channel = 0, level = 0;
    CDeviceManager::SetSaDmxIn(word, 200, 17);
    EXPECT_EQ(word, 200 << 8 | 17);
    CDeviceManager::GetSaDmxIn(word, channel, level);
    EXPECT_EQ(channel, 200);
    EXPECT_EQ(level, 17);

    // Day n sets bit n - 1, so day 7 gives 0x40, and days 6 and 7 together give 0x60. Starting
    // from 0xFF shows that a day outside 1 to 7 clears the mask instead of leaving the old one.
    quint8 days = 0xFF;
    for (int day : {0, 8}) {
        CDeviceManager::SetSaDayOfWeek(days, day);
        EXPECT_EQ(days, 0) << day;
    }
    CDeviceManager::SetSaDayOfWeek(days, 7);
    EXPECT_EQ(days, 0x40);
    const bool weekend[7] = {false, false, false, false, false, true, true};
    CDeviceManager::SetSaDayOfWeek(days, weekend);
    EXPECT_EQ(days, 0x60);
    bool back[7] = {};
    CDeviceManager::GetSaDayOfWeek(days, back);
    EXPECT_TRUE(std::equal(back, back + 7, weekend));

    // Bit 15 marks the mask as filled in and is set even when no month is chosen. Months use bits
    // 0 to 11, so 0x0004 is the third flag, March.
    const bool none[12] = {};
    quint16 months = 0;
    CDeviceManager::SetSaMonth(months, none);
    EXPECT_EQ(months, 0x8000);
    bool flags[12] = {true, true};
    CDeviceManager::GetSaMonth(0x0004, flags);  // no bit 15: flags kept
    EXPECT_TRUE(flags[0] && flags[1] && !flags[2]);
    CDeviceManager::GetSaMonth(0x8004, flags);
    EXPECT_TRUE(!flags[0] && !flags[1] && flags[2]);

    // The hour crosses midnight and the year's end, so both arguments must change together; the
    // seconds stay.
    QDate day(2017, 12, 31);
    QTime at(23, 30, 12);
    CDeviceManager::AddHour(day, at);
    EXPECT_EQ(day, QDate(2018, 1, 1));
    EXPECT_EQ(at, QTime(0, 30, 12));
    CDeviceManager::RemoveHour(day, at);
    EXPECT_EQ(day, QDate(2017, 12, 31));
    EXPECT_EQ(at, QTime(23, 30, 12));
}

TEST(StandAloneRecords, InitialWorkArea)
{
    CDeviceManager m;
    EXPECT_EQ(m.sa.channelIndex1, 13);
    EXPECT_EQ(Bytes(m.sa.modeOrder, 8), QByteArray("\x00\x05\x01\x02\x03\x04\xff\x00", 8));
    EXPECT_EQ(m.sa.startTime, 255);
    EXPECT_EQ(m.sa.endTime, 255);
    // The array index is the year - 2010, giving sixteen years, as many as the packed date can
    // hold. The dates checked are the last Sundays of March and October.
    EXPECT_EQ(m.sa.summerStart[0], QDate(2010, 3, 28));
    EXPECT_EQ(m.sa.summerEnd[7], QDate(2017, 10, 29));
    EXPECT_EQ(m.sa.summerEnd[15], QDate(2025, 10, 26));
    EXPECT_EQ(Bytes(m.sa.sceneImage, SSaWorkArea::SceneImageSize), QByteArray(SSaWorkArea::SceneImageSize, '\0'));
    // Both values fit a unit of 40: 2599 / 40 = 64.975 loses its fraction, and 10000000 / 40 =
    // 250000 is too large for sixteen bits and is capped at 64500.
    EXPECT_EQ(SSaWorkArea::TimeUnits(2599), 64);
    EXPECT_EQ(SSaWorkArea::TimeUnits(10000000), 64500);
}

// The bytes each record sends, by format version.
TEST(StandAloneRecords, LengthsByVersion)
{
    // Versions without a record give 0. The light sensor adds six bytes from version 2 on, except
    // in version 3: 14 becomes 20 and 15 becomes 21. Version 5's scene is long because of its
    // name: 12 field bytes + 32 = 44.
    const struct {
        int version, scene, trigger, triggerSensor, config;
    } rows[] = {
        {0, 0, 0, 0, 0},     {1, 11, 12, 12, 5},  {2, 11, 14, 20, 6},  {3, 11, 12, 12, 5},
        {4, 11, 14, 20, 6},  {5, 44, 14, 20, 7},  {6, 13, 15, 21, 6},  {7, 15, 15, 21, 11},
        {8, 15, 15, 21, 20}, {9, 13, 14, 20, 6},  {10, 14, 14, 20, 8}, {11, 47, 15, 21, 20},
        {12, 0, 0, 0, 0},    {20, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        // The temporary device lives until the end of the full expression, so the raw pointer
        // stays valid during the call.
        EXPECT_EQ(CDeviceManager::GetScenePacketLength(Device(r.version).get()), r.scene) << r.version;
        EXPECT_EQ(CDeviceManager::GetTriggerPacketLength(Device(r.version).get()), r.trigger) << r.version;
        EXPECT_EQ(CDeviceManager::GetTriggerPacketLength(Device(r.version, true).get()), r.triggerSensor) << r.version;
        EXPECT_EQ(CDeviceManager::GetSaConfigPacketLength(Device(r.version).get()), r.config) << r.version;
    }
}

TEST(StandAloneRecords, GoldenImages)
{
    // One manager serves every section, so values carry over: the contact number 20 set for the
    // trigger product is still there when the version 7 trigger is encoded.
    CDeviceManager m;
    // Scene of version 5: the name's first 31 UTF-8 bytes; the 32nd byte is not written.
    m.sa.sceneNumber = 7;
    m.sa.fadeTime = 0x0102;
    m.sa.loops = 3;
    m.sa.jumpTarget = 9;
    m.sa.endAction = 1;
    m.sa.nbSteps = 0x0304;
    m.sa.sceneMonths = 0x8005;
    m.sa.sceneDays = 0x41;
    m.sa.area = 2;
    m.sa.name = QString(40, QLatin1Char('N'));
    // A marker in the last byte of the name field shows that encoding leaves it alone. Decoding
    // does read all 32 bytes, and a lone 0xEE is an incomplete UTF-8 sequence, hence the
    // replacement character at the end.
    m.sa.sceneImage[43] = 0xEE;
    m.EncodeScenePacket(Device(5).get());
    EXPECT_EQ(Bytes(m.sa.sceneImage, 12), QByteArray("\x07\x01\x02\x03\x09\x01\x03\x04\x80\x05\x41\x02", 12));
    EXPECT_EQ(Bytes(m.sa.sceneImage + 12, 32), QByteArray(31, 'N') + char(0xEE));
    m.sa.name.clear();
    m.DecodeScenePacket(Device(5).get());
    EXPECT_EQ(m.sa.name, QString(31, QLatin1Char('N')) + QChar(0xFFFD));

    // Trigger byte 0: nibbles, or the whole contact number on the trigger product; version 1
    // stops after the end time.
    m.sa.contact = 5;
    // Button in the high nibble, contact in the low one: 3 and 5 give 0x35. A contact of 20 would
    // not fit a nibble, so the trigger product gives it the whole byte, and decoding then has no
    // button to report and sets it to 0.
    m.sa.button = 3;
    m.EncodeTriggerPacket(Device(2).get());
    EXPECT_EQ(m.sa.triggerImage[0], 0x35);
    auto product = Device(2);
    product->strProductRef = QStringLiteral("OBSA TRIG");
    m.sa.contact = 20;
    m.EncodeTriggerPacket(product.get());
    EXPECT_EQ(m.sa.triggerImage[0], 20);
    m.DecodeTriggerPacket(product.get());
    EXPECT_EQ(m.sa.button, 0);
    EXPECT_EQ(m.sa.contact, 20);

    // Cleared so that a zero in byte 12 proves version 1 did not write there; its 12 bytes end
    // with the end time at 10 and 11.
    std::memset(m.sa.triggerImage, 0, sizeof m.sa.triggerImage);
    m.sa.dayStart = 4;
    m.sa.dayStop = 6;
    m.sa.endTime = 0x1722;
    m.EncodeTriggerPacket(Device(1).get());
    EXPECT_EQ(m.sa.triggerImage[10], 0x17);
    EXPECT_EQ(m.sa.triggerImage[11], 0x22);
    EXPECT_EQ(m.sa.triggerImage[12], 0) << "no day start in version 1";
    // Set again because the decode above cleared it. With contact and button in separate bytes,
    // the later fields move up by one: the end time's low byte goes from 11 to 12, and the day
    // start from 12 to 13.
    m.sa.button = 3;
    m.EncodeTriggerPacket(Device(7, true).get());
    EXPECT_EQ(m.sa.triggerImage[0], 20) << "layout B: contact";
    EXPECT_EQ(m.sa.triggerImage[1], 3) << "layout B: button";
    EXPECT_EQ(m.sa.triggerImage[12], 0x22);
    EXPECT_EQ(m.sa.triggerImage[13], 4);

    // Configuration of version 2: 100 channels round up to 112 at index 13 of row 0.
    m.sa.channels1 = 100;
    m.sa.channels2 = 600;  // above the row: kept with its previous index
    m.sa.channelIndex2 = 2;
    m.sa.ioMode = 2;
    m.sa.merge = true;
    m.sa.slave = true;
    m.sa.slaveNumber = 4;
    m.sa.displayOff = true;
    // Encoding also changes the work area: the rounded count, 112, is written back to `channels1`.
    // Byte 0 holds both indexes, 13 and 2, as 0xD2.
    m.EncodeSaConfigPacket(Device(2).get());
    EXPECT_EQ(m.sa.channels1, 112);
    EXPECT_EQ(m.sa.channelIndex1, 13);
    EXPECT_EQ(m.sa.channels2, 600);
    EXPECT_EQ(m.sa.configImage[0], 0xD2);
    EXPECT_EQ(m.sa.configImage[3], 0x80 | 0x10) << "merge only with a full stand-alone interface";
    EXPECT_EQ(m.sa.configImage[4], 4);
    EXPECT_EQ(m.sa.configImage[5], 1);
    auto full = Device(2);
    full->bFullSa = true;
    // The same fields again, with a full interface: the merge flag now adds 0x08.
    m.EncodeSaConfigPacket(full.get());
    EXPECT_EQ(m.sa.configImage[3], 0x80 | 0x10 | 0x08);

    // Date word, day mask and time word, high bytes first, make the five bytes that the clock
    // write sends.
    m.sa.clockDate = 0xFB1E;
    m.sa.clockDays = 0x10;
    m.sa.clockTime = 0x0C1E;
    m.EncodeClockPacket();
    EXPECT_EQ(Bytes(m.sa.clockImage, 5), QByteArray("\xFB\x1E\x10\x0C\x1E", 5));
}

// Decoding what was encoded gives the same fields for every format version: encoding the
// decoded fields again gives the same bytes.
TEST(StandAloneRecords, DecodeOfEncodeIsTheIdentity)
{
    // The fixed seed draws the same fields on each run, so a failure can be repeated.
    QRandomGenerator random(42);
    for (int version = 1; version <= 11; ++version)
        for (bool sensor : {false, true}) {
            auto device = Device(version, sensor);
            // Full and plain interfaces alternate by version, so the merge flag is encoded in some
            // rounds and left out in others.
            device->bFullSa = version % 2 == 0;
            CDeviceManager source;
            SSaWorkArea& s = source.sa;
            auto byte = [&] { return quint8(random.bounded(256)); };
            auto word = [&] { return quint16(random.bounded(65536)); };
            s.sceneNumber = byte(); s.fadeTime = word(); s.loops = byte(); s.jumpTarget = byte();
            s.endAction = byte(); s.nbSteps = word(); s.sceneMonths = word(); s.sceneDays = byte();
            s.area = byte(); s.name = QStringLiteral("Scène %1").arg(version); s.contactType = byte();
            s.restart = byte(); s.noRelease = byte();
            // Masked to four bits because the older layouts pack both into one byte; larger values
            // could not come back from it.
            s.button = byte() & 0x0F; s.contact = byte() & 0x0F; s.dmxIn = word(); s.remote = byte();
            s.startDate = word(); s.endDate = word(); s.startTime = word(); s.endTime = word();
            s.dayStart = byte(); s.dayStop = byte(); s.sensorStart = word(); s.sensorStop = word();
            s.senseStart = byte(); s.senseStop = byte();
            // These may be uneven or above 512. Encoding can round them, which is why bytes are
            // compared below and not the fields.
            s.channels1 = quint16(random.bounded(600)); s.channels2 = quint16(random.bounded(600));
            s.nbScenes = quint16(random.bounded(255)); s.ioMode = byte() & 3; s.merge = true;
            s.slave = true; s.slaveNumber = byte(); s.displayOff = true; s.optionByte1 = byte();
            s.option3 = true; s.option5 = true; s.summerTime = true;
            for (quint16& scene : s.defaultScenes)
                scene = quint16(random.bounded(255));
            source.EncodeScenePacket(device.get());
            source.EncodeTriggerPacket(device.get());
            source.EncodeSaConfigPacket(device.get());

            CDeviceManager copy;
            // Only the images pass to the second manager, so whatever it encodes has to come from
            // its own decoding.
            std::memcpy(copy.sa.sceneImage, s.sceneImage, sizeof s.sceneImage);
            std::memcpy(copy.sa.triggerImage, s.triggerImage, sizeof s.triggerImage);
            std::memcpy(copy.sa.configImage, s.configImage, sizeof s.configImage);
            copy.DecodeScenePacket(device.get());
            copy.DecodeTriggerPacket(device.get());
            copy.DecodeSaConfigPacket(device.get());
            // Without clearing, bytes that the second encoding failed to write would still match.
            std::memset(copy.sa.sceneImage, 0, sizeof copy.sa.sceneImage);
            std::memset(copy.sa.triggerImage, 0, sizeof copy.sa.triggerImage);
            std::memset(copy.sa.configImage, 0, sizeof copy.sa.configImage);
            copy.EncodeScenePacket(device.get());
            copy.EncodeTriggerPacket(device.get());
            copy.EncodeSaConfigPacket(device.get());
            // Just the bytes that would be sent are compared; the rest of each image is not part
            // of that version's record.
            const int sceneBytes = CDeviceManager::GetScenePacketLength(device.get());
            const int triggerBytes = CDeviceManager::GetTriggerPacketLength(device.get());
            const int configBytes = CDeviceManager::GetSaConfigPacketLength(device.get());
            EXPECT_EQ(Bytes(copy.sa.sceneImage, sceneBytes), Bytes(s.sceneImage, sceneBytes)) << version;
            EXPECT_EQ(Bytes(copy.sa.triggerImage, triggerBytes), Bytes(s.triggerImage, triggerBytes)) << version;
            EXPECT_EQ(Bytes(copy.sa.configImage, configBytes), Bytes(s.configImage, configBytes)) << version;
        }

    CDeviceManager m;
    m.sa.summerStart[3] = QDate(2013, 3, 31);
    m.EncodeDatesPacket();
    // Cleared so that the date found afterwards must come from the decoded packet.
    std::fill(std::begin(m.sa.summerStart), std::end(m.sa.summerStart), QDate());
    m.DecodeDatesPacket();
    EXPECT_EQ(m.sa.summerStart[3], QDate(2013, 3, 31));
    EXPECT_EQ(m.sa.summerEnd[7], QDate(2017, 10, 29));
}

TEST(StandAloneRecords, MemoryEstimatesByModelFamily)
{
    // Chosen around the step limits: 10 is below both, 300 is above 256 but below 4096, and 5000
    // is above both.
    const QList<int> steps{10, 300, 5000};
    const struct {
        int model;
        bool full;
        int channels1, channels2;
        quint64 bytes;
    } rows[] = {
        // Model 1 keeps no scene: the tables alone.
        {1, false, 24, 0, 44},
        {1, false, 24, 8, 56},
        // Models 2 to 8: per scene (c1 + 4) x steps + 16 (+ (c2 + 4) x steps); 256 steps at most.
        {5, false, 24, 0, 44 + (28 * 10 + 16) + (28 * 256 + 16) + (28 * 256 + 16)},
        {5, false, 24, 8, 56 + (28 + 12) * 10 + 16 + 2 * ((28 + 12) * 256 + 16)},
        // Models 9, 10, 15, 16: 8704 and whole 512-byte blocks; 4096 steps on a full one.
        {9, false, 24, 0, 8704 + 512 + 7680 + 7680},
        {16, true, 24, 0, 8704 + 512 + 8704 + 115200},
        // The others: 10752 and whole blocks of steps + 16.
        {12, false, 24, 8, 10752 + 512 + 9728 + 9728},
        {0, false, 24, 0, 10752},
    };
    // Model 16 on a full interface: 300 steps need 28 x 300 + 16 = 8416 bytes, or 17 blocks
    // (8704); 5000 steps are cut to 4096, giving 114704 bytes, or 225 blocks (115200). Model 12
    // has one 4-byte step head for both universes: (24 + 8 + 4) x 256 + 16 = 9232, or 19 blocks
    // (9728).
    for (const auto& r : rows) {
        auto device = Device(11, false, r.model);
        device->bFullSa = r.full;
        EXPECT_EQ(CDeviceManager::GetSaMemoryUsed(device.get(), r.channels1, r.channels2, steps), r.bytes) << r.model;
    }
}

TEST(StandAloneRecords, Predicates)
{
    EXPECT_FALSE(CDeviceManager::IsSaDevice(nullptr));
    auto closed = Device(11);
    closed->nFailures = -1;
    EXPECT_FALSE(CDeviceManager::IsSaDevice(closed.get()));
    const struct {
        eDeviceCom com;
        bool full;
        unsigned char firmware[4];
        bool last;
    } rows[] = {
        {DEVICE_FTDI, false, {1, 0, 0, 0}, true},  {DEVICE_FTDI, true, {1, 1, 5, 5}, false},
        {DEVICE_FTDI, true, {1, 1, 5, 6}, true},   {DEVICE_WIFI, true, {1, 1, 3, 1}, false},
        {DEVICE_WIFI, true, {1, 1, 3, 2}, true},   {DEVICE_USB, true, {0, 0, 0, 1}, true},
        {DEVICE_ETHERNET, true, {0, 0, 0, 1}, true},
    };
    for (const auto& r : rows) {
        auto device = Device(11, false, 12, r.com);
        device->bFullSa = r.full;
        std::memcpy(device->ucFirmware, r.firmware, 4);
        EXPECT_EQ(CDeviceManager::IsFullSaDevice(device.get()), r.full);
        EXPECT_EQ(CDeviceManager::IsLastSaFirmware(device.get()), r.last) << r.com << " " << int(r.firmware[3]);
    }

    CDeviceManager m;
    auto* open = new CNetworkDevice(QStringLiteral("127.0.0.2"), DEVICE_ETHERNET, 1);
    open->nFailures = 0;
    // Both counts start above zero so that the reset can be seen on the device the manager was
    // given.
    open->saConfig.nChannelsA = 40;
    open->saConfig.nChannelsB = 20;
    m.AddDevice(open);
    m.ResetNbSaChannels();
    EXPECT_EQ(open->saConfig.nChannelsA, 0);
    EXPECT_EQ(open->saConfig.nChannelsB, 0);
}
