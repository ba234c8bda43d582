/*
 * Checks how the device manager identifies an interface and derives its settings: the product
 * reference, firmware and configuration bytes are read, the model follows from firmware and
 * transport, and options, ports and roles follow from these. The first tests call the single steps
 * on bare records; the later ones run CheckInterface and OpenAgain on scripted FTDI, USB and
 * network interfaces. The order of the steps matters, as each uses what the one before it has
 * stored in the record. The last tests cover closed interfaces, which are tried again after a set
 * number of passes.
 */
#include "support/DeviceIdentityKit.h"
#include "devices/DeviceManager.h"
#include "support/DeviceTestKit.h"
#include "support/FtdiBench.h"
#include "support/NetBench.h"
#include "frame/OBClock.h"
#include "devices/OBD2xx.h"
#include "frame/OBOem.h"
#include "devices/OBUsb.h"
#include "support/ScriptedFtdi.h"
#include "support/SimInterfaceCodec.h"
#include "support/SimulatedUsb.h"
#include "support/UsbBench.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Takes numbers instead of a string literal so that zero bytes need no explicit length.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Capability flags in a fixed order, as '1' and '0'.
std::string Flags(const COBDevice& d)
{
    std::string s;
    for (bool f : {d.bFullSa, d.bSdCard, d.bAreas, d.bRemoteTrigger, d.bContactTrigger, d.bContactType,
                   d.bDmxInTrigger, d.bOnlineTriggers, d.bLightSensor, d.bNoReleaseTrigger, d.bCheckReply,
                   d.bPolledInput})
        s += f ? '1' : '0';
    return s;
}

// Lists the same twelve flags as Flags. A flag added to only one of the two would start unset, and
// the tables could no longer tell "cleared" from "left alone".
void SetAllFlags(COBDevice& d)
{
    for (bool* f : {&d.bFullSa, &d.bSdCard, &d.bAreas, &d.bRemoteTrigger, &d.bContactTrigger, &d.bContactType,
                    &d.bDmxInTrigger, &d.bOnlineTriggers, &d.bLightSensor, &d.bNoReleaseTrigger, &d.bCheckReply,
                    &d.bPolledInput})
        *f = true;
}

// Restores the program kind after a test changed it.
struct SoftwareTypeGuard
{
    ~SoftwareTypeGuard() { SetSoftwareType(SOFT_DRAVIK); }
};

// One FTDI interface on the scripted bus; the error signals it caused.
class DeviceConfig : public ::testing::Test, protected CFtdiBench
{
protected:
    void SetUp() override
    {
        // Keeps each signal in order as its type and whether it reports a failure; tests clear the
        // list to look at a single pass.
        QObject::connect(&manager, &CDeviceManager::error,
                         [this](int type, bool failing) { errors.emplace_back(type, failing); });
    }

    // Only prepares the answers and opens the port. Nothing is asked until a test calls
    // CheckInterface or a read, so a test can still change an answer in between.
    CFtdiDevice* Open(const QString& product, const QByteArray& firmware, const QByteArray& config)
    {
        SetIdentity(codec, product, firmware, config);
        return OpenFtdi();
    }

    std::vector<std::pair<int, bool>> errors;
};
} // namespace

TEST(DeviceConfigCodec, ProductReferencesSurviveTheInterfaceCodec)
{
    for (const char* ref : {"Tarn DMX", "PYLO255", "XKSA 1024", "Orbena 512", "OBSA-WIFI", "OB 512 TRIG"}) {
        SCOPED_TRACE(ref);
        unsigned char bytes[16];
        // The filler shows that the conversion writes the whole field: the bytes behind the text
        // must come out as 0, not be left at 0xEE.
        std::memset(bytes, 0xEE, sizeof bytes);
        CDeviceManager::StrToHexa(QString::fromLatin1(ref), bytes, 16);
        const int n = int(std::strlen(ref));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(bytes[i] == 0, i >= n) << "byte " << i;
        EXPECT_EQ(CDeviceManager::HexaToStr(bytes, 16), QString::fromLatin1(ref));
    }

    // Characters the codec lacks become 0 and are skipped on the way back, as are bytes
    // without a character; text beyond the field is cut.
    unsigned char bytes[6];
    // The field holds six of the eight characters, A, é, B, ~, C and 1. The second and fourth have
    // no code and become 0, so the way back gives "ABC1".
    CDeviceManager::StrToHexa(QStringLiteral("A\u00e9B~C123"), bytes, 6);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(CDeviceManager::HexaToStr(bytes, 6), QStringLiteral("ABC1"));
    // The codes of A and B with 0 and bytes from 152 up between them: these stand for no character
    // and add nothing to the text.
    const unsigned char stray[] = {bytes[0], 0, 152, 200, 255, bytes[2]};
    EXPECT_EQ(CDeviceManager::HexaToStr(stray, 6), QStringLiteral("AB"));

    // One byte per character, each character its own byte.
    QSet<int> seen;
    // Tries each printable ASCII character by itself. A code of 0 means that the codec lacks it;
    // the others must be below 152, unique and lead back to the same character.
    for (int c = 32; c < 127; ++c) {
        unsigned char b = 0;
        CDeviceManager::StrToHexa(QString(QChar(c)), &b, 1);
        if (b == 0)
            continue;
        EXPECT_LT(b, 152);
        EXPECT_FALSE(seen.contains(b)) << "byte " << int(b) << " twice";
        seen.insert(b);
        EXPECT_EQ(CDeviceManager::HexaToStr(&b, 1), QString(QChar(c)));
    }
    // 26 capitals, 26 small letters, 10 digits and the blank make 63.
    EXPECT_GE(seen.size(), 63) << "letters, digits and blank at least";
}

TEST(DeviceConfigModel, FirmwareAndTransportGiveTheModel)
{
    struct Row
    {
        eDeviceCom com;
        // The first two firmware numbers mostly decide. After 2.1 the third counts as well: 2.1.1
        // is still model 15, 2.1.2 is model 16. A leading 3 or 5 is enough alone, and a
        // combination that is not known gives 0. Wi-Fi and Ethernet are looked at before the
        // firmware, so even 0.0.0 gets a model there.
        int a, b, c;
        int model;
    } rows[] = {
        {DEVICE_FTDI, 1, 0, 9, 1},  {DEVICE_FTDI, 1, 1, 0, 9},  {DEVICE_USB, 2, 0, 0, 3},
        {DEVICE_USB, 2, 1, 0, 15},  {DEVICE_USB, 2, 1, 1, 15},  {DEVICE_USB, 2, 1, 2, 16},
        {DEVICE_USB, 2, 1, 9, 16},  {DEVICE_USB, 2, 2, 0, 11},  {DEVICE_USB, 2, 3, 0, 13},
        {DEVICE_USB, 2, 4, 0, 12},  {DEVICE_USB, 2, 5, 0, 14},  {DEVICE_FTDI, 3, 7, 7, 4},
        {DEVICE_FTDI, 4, 0, 0, 5},  {DEVICE_FTDI, 4, 1, 0, 7},  {DEVICE_FTDI, 4, 2, 0, 6},
        {DEVICE_FTDI, 4, 3, 0, 8},  {DEVICE_FTDI, 5, 9, 0, 2},
        // Unknown interfaces.
        {DEVICE_FTDI, 0, 0, 0, 0},  {DEVICE_FTDI, 1, 2, 0, 0},  {DEVICE_USB, 2, 6, 0, 0},
        {DEVICE_FTDI, 4, 4, 0, 0},  {DEVICE_FTDI, 6, 0, 0, 0},
        // Network interfaces whatever their firmware.
        {DEVICE_WIFI, 2, 2, 0, 10}, {DEVICE_WIFI, 0, 0, 0, 10}, {DEVICE_ETHERNET, 1, 0, 0, 14},
        {DEVICE_ETHERNET, 9, 9, 9, 14},
    };
    for (const Row& row : rows) {
        COBDevice d(row.com, 0);
        d.ucFirmware[0] = uchar(row.a), d.ucFirmware[1] = uchar(row.b), d.ucFirmware[2] = uchar(row.c);
        EXPECT_EQ(CDeviceManager::GetDeviceModel(&d), row.model)
            << row.com << " " << row.a << "." << row.b << "." << row.c;
    }
}

TEST(DeviceConfigModel, OptionsByModelAndFirmware)
{
    // Flags: full SA, SD card, areas, remote, contact, contact type, DMX-in, online
    // triggers, light sensor, no-release, check reply, polled input. Every flag starts set,
    // so one that is left alone shows as 1.
    struct Row
    {
        eDeviceCom com;
        unsigned char fw[4];
        unsigned char areaCode;
        bool duplicate;
        int model;
        const char* flags;
        int saVersion;
        int layout;
    } rows[] = {
        {DEVICE_FTDI, {1, 0, 0, 0}, 0, false, 1, "000100000001", 1, 1},
        {DEVICE_FTDI, {2, 0, 1, 1}, 0, false, 3, "000100010001", 1, 1},
        {DEVICE_FTDI, {5, 0, 0, 0}, 0, false, 2, "000000000010", 2, 0},
        {DEVICE_FTDI, {3, 0, 0, 0}, 0, false, 4, "000100010001", 1, 2},
        {DEVICE_FTDI, {4, 1, 0, 0}, 0, false, 7, "000110110001", 1, 2},
        {DEVICE_FTDI, {4, 3, 0, 0}, 0, false, 8, "000110110010", 2, 3},
        {DEVICE_USB, {1, 1, 1, 9}, 0, false, 9, "100110100001", 3, 3},
        {DEVICE_USB, {1, 1, 5, 0}, 0, false, 9, "100110110001", 4, 3},
        {DEVICE_WIFI, {1, 1, 2, 0}, 0, false, 10, "101110100001", 5, 3},
        {DEVICE_WIFI, {1, 1, 1, 0}, 0, false, 10, "101110100001", 3, 3},
        {DEVICE_USB, {2, 2, 1, 0}, 0x10, false, 11, "110111110010", 7, 4},
        {DEVICE_USB, {2, 2, 0, 9}, 0x10, true, 11, "110111010010", 6, 4},
        {DEVICE_USB, {2, 4, 0, 0}, 0x10, false, 12, "110111110010", 7, 4},
        {DEVICE_USB, {2, 4, 0, 5}, 0x11, false, 12, "111111111110", 8, 4},
        {DEVICE_USB, {2, 4, 0, 4}, 0x03, false, 12, "110111111010", 8, 4},
        {DEVICE_USB, {2, 3, 0, 3}, 0x12, false, 13, "111111111010", 8, 4},
        {DEVICE_ETHERNET, {0, 0, 0, 0}, 0x13, false, 14, "110111111110", 11, 4},
        {DEVICE_USB, {2, 1, 0, 6}, 0x10, false, 15, "100111110010", 10, 3},
        {DEVICE_USB, {2, 1, 0, 3}, 0x10, false, 15, "100110110010", 9, 3},
        {DEVICE_USB, {2, 1, 2, 0}, 0x10, false, 16, "100111111110", 10, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "model " << row.model << " fw " << int(row.fw[0]) << "."
                                        << int(row.fw[1]) << "." << int(row.fw[2]) << "." << int(row.fw[3]));
        COBDevice d(row.com, 0);
        std::copy(row.fw, row.fw + 4, d.ucFirmware);
        // The area code, the repeat flag and the model are set before SetDeviceOptions is called,
        // in the order identification needs too: options taken before the model is known would be
        // left as they are.
        d.ucAreaConfig = row.areaCode;
        d.bDuplicateOutput = row.duplicate;
        SetAllFlags(d);
        d.nModel = CDeviceManager::GetDeviceModel(&d);
        ASSERT_EQ(d.nModel, row.model);
        CDeviceManager::SetDeviceOptions(&d);
        EXPECT_EQ(Flags(d), row.flags);
        EXPECT_EQ(d.nSaVersion, row.saVersion);
        EXPECT_EQ(d.saConfig.nLayout, row.layout);
    }

    // The stand-alone channel index: the channel count's first place in the layout's row.
    struct Channels
    {
        // An index has no meaning without the model: 15 comes from 512 and from 100 channels on
        // model 9, but from 132 on model 1.
        int model;
        int channels;
        int index;
    } counts[] = {{9, 150, 6}, {9, 512, 15}, {9, 100, 15}, {1, 132, 15}, {1, 124, 14}, {2, 128, 14}, {2, 0, 0}};
    for (const Channels& c : counts) {
        COBDevice d(DEVICE_USB, 0);
        d.nModel = c.model;
        d.nChannels = c.channels;
        CDeviceManager::SetDeviceOptions(&d);
        EXPECT_EQ(d.saConfig.nChannelIndex, c.index) << c.model << " " << c.channels;
    }

    // Stand-alone I/O mode 1 for two universes played, not for a repeating port B.
    for (bool duplicate : {false, true}) {
        COBDevice d(DEVICE_USB, 0);
        d.nModel = 11;
        d.bTwoUniverses = true;
        d.bDuplicateOutput = duplicate;
        CDeviceManager::SetDeviceOptions(&d);
        EXPECT_EQ(d.saConfig.nIoMode, duplicate ? 0 : 1);
    }

    // An unknown model is left as it is.
    COBDevice unknown(DEVICE_FTDI, 0);
    // The record's model is still 0 here. With every flag set beforehand, an unchanged row of ones
    // proves that nothing was written.
    SetAllFlags(unknown);
    CDeviceManager::SetDeviceOptions(&unknown);
    EXPECT_EQ(Flags(unknown), "111111111111");
    EXPECT_EQ(unknown.nSaVersion, 0);
}

TEST(DeviceConfigPorts, PortCodeForcesRolesAndMergeAndGivesTheInOutCode)
{
    struct Row
    {
        // Codes 0x11 and 0x21 keep roles that were chosen, 0x11 for port A only; the others force
        // them, and an unknown code such as 0x99 sets both to 0. Merging survives only with 0x21
        // and 0x23. The last column follows from the roles that result: 2/2 gives 0x40, 2/1 0x41,
        // 1/2 0x42 and 1/1 0x43, while with port B at 0 it is 0x31 for role 1 on port A and
        // otherwise 0x30.
        unsigned char code;
        int roleA, roleB;
        int wantA, wantB;
        bool merge;
        unsigned char inOut;
    } rows[] = {
        {0x10, 1, 1, 2, 0, false, 0x30}, {0x11, 1, 2, 1, 0, false, 0x31}, {0x11, 2, 1, 2, 0, false, 0x30},
        {0x20, 1, 1, 2, 2, false, 0x40}, {0x21, 1, 1, 1, 1, true, 0x43},  {0x21, 2, 1, 2, 1, true, 0x41},
        {0x21, 1, 2, 1, 2, true, 0x42},  {0x21, 0, 0, 0, 0, true, 0x30},  {0x22, 0, 0, 1, 2, false, 0x42},
        {0x23, 1, 2, 2, 1, true, 0x41},  {0x24, 2, 2, 1, 1, false, 0x43}, {0x00, 2, 2, 0, 0, false, 0x30},
        {0x99, 1, 1, 0, 0, false, 0x30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << int(row.code) << " " << row.roleA << "/" << row.roleB);
        COBDevice d(DEVICE_FTDI, 0);
        d.ucPortConfig = row.code;
        d.nRoleA = row.roleA;
        d.nRoleB = row.roleB;
        // Starts set, so that a false afterwards can only come from the port code.
        d.bMerge = true;
        CDeviceManager::CheckDeviceConfig(&d);
        EXPECT_EQ(d.nRoleA, row.wantA);
        EXPECT_EQ(d.nRoleB, row.wantB);
        EXPECT_EQ(d.bMerge, row.merge);
        EXPECT_EQ(CDeviceManager::GetInOutCode(&d), row.inOut);
    }
}

TEST(DeviceConfigPorts, ProductGroupAndTransportGivePortsAndRoles)
{
    struct Row
    {
        // Product, transport and firmware must all agree before there is a port B: "PYLO16" has
        // one with firmware 2.2 but not with 4.0, and "Tarn 512" has one over USB but not over
        // FTDI or Ethernet. An unknown or blank product fails, and so does a known one with
        // unknown firmware.
        const char* product;
        eDeviceCom com;
        unsigned char fw[4];
        bool ok;
        bool two;
        bool duplicate;
        int roleB;
    } rows[] = {
        {"PYLO16", DEVICE_FTDI, {2, 2, 0, 0}, true, true, false, 2},
        {"PYLO16", DEVICE_FTDI, {4, 0, 0, 0}, true, false, false, 0},  // model 5: no port B
        {"Orbena 1024", DEVICE_USB, {4, 2, 0, 0}, true, false, false, 0}, // model 6
        {"Tarn 512", DEVICE_USB, {2, 2, 0, 0}, true, true, true, 2},
        {"Tarn 512", DEVICE_FTDI, {2, 2, 0, 0}, true, false, false, 0},
        {"Tarn 512", DEVICE_ETHERNET, {2, 2, 0, 0}, true, false, false, 0},
        {"OB 32", DEVICE_USB, {2, 2, 0, 0}, true, false, false, 0},
        {"OBSA WIFI", DEVICE_WIFI, {1, 1, 2, 0}, true, false, false, 0},
        {"PYLO5", DEVICE_USB, {2, 2, 0, 0}, false, false, false, 0},
        {"", DEVICE_USB, {2, 2, 0, 0}, false, false, false, 0},
        {"PYLO16", DEVICE_USB, {6, 0, 0, 0}, false, false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.product << " over " << row.com);
        CDeviceManager m;
        m.strProductRef = QString::fromLatin1(row.product);
        m.ucDefaultConfig[0] = 0x21;
        m.ucDefaultConfig[1] = 0xFF;
        COBDevice d(row.com, 0);
        std::copy(row.fw, row.fw + 4, d.ucFirmware);
        // Starts at 1, which no row expects, so the role found afterwards must have been set by
        // InitDevice.
        d.nRoleB = 1;
        EXPECT_EQ(m.InitDevice(&d, SOFT_DRAVIK), row.ok);
        if (!row.ok)
            continue;
        EXPECT_EQ(d.bTwoUniverses, row.two);
        EXPECT_EQ(d.bDuplicateOutput, row.duplicate);
        EXPECT_EQ(d.nRoleA, 2);
        EXPECT_EQ(d.nRoleB, row.roleB);
    }
}

TEST_F(DeviceConfig, IdentificationReadsInOrderAndFillsTheRecord)
{
    CFtdiDevice* d = Open(QStringLiteral("OB 512 SA"), Bytes({2, 1, 0, 6}), Bytes({0x21, 0x0B, 0x11}));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(manager.CheckInterface(d, SOFT_DRAVIK, QString()), 1);

    std::vector<std::pair<int, int>> asked;
    for (const SimFrame& f : codec.requests)
        asked.emplace_back(f.Command(), f.Sub());
    // Three reads in this order: the product, the firmware, the configuration. Options and roles
    // need all three, so they can only be derived at the end.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0x30, 0x71}, {0x40, 0x41}, {0x30, 0x11}}));
    EXPECT_EQ(codec.requests[0].Direction(), 0x10);

    EXPECT_EQ(d->strProductRef, QStringLiteral("OBSA 512")) << "the old name is mapped";
    EXPECT_EQ(manager.strProductRef, QStringLiteral("OBSA 512"));
    EXPECT_EQ(d->strFirmware, QStringLiteral("2.1.0.6"));
    // The serial text is split into its letters and its number; the number's first two digits give
    // the year, so 19000123 means 2019.
    EXPECT_EQ(d->strSerial, QStringLiteral("XK19000123"));
    EXPECT_EQ(d->strSeries, QStringLiteral("XK"));
    EXPECT_EQ(d->nSerial, 19000123);
    EXPECT_EQ(d->nYear, 2019);
    EXPECT_EQ(d->strDescription, QStringLiteral("OBSA 512 XK19000123"));
    EXPECT_EQ(d->nModel, 15);
    // The fourth firmware number, 6, makes this version 10; with 3 the same model would have
    // version 9.
    EXPECT_EQ(d->nSaVersion, 10);
    EXPECT_EQ(d->ucPortConfig, 0x21);
    EXPECT_EQ(d->ucAreaConfig, 0x11);
    EXPECT_EQ(d->nFrameSlots, 24) << "2 x (0x0B + 1)";
    // The configuration byte 0x21 allows two ports, but this product has one: the code can limit
    // the ports, not add any.
    EXPECT_FALSE(d->bTwoUniverses);
    EXPECT_EQ(d->nRoleA, 2);
    EXPECT_TRUE(d->IsOpen());
}

TEST_F(DeviceConfig, InterfaceWithoutConfigurationGetsItsFactoryDefault)
{
    struct Row
    {
        const char* product;
        bool usb;
        // The third byte depends on product and transport: "XKSA 1024" gets 0x03 over FTDI and
        // 0x11 over USB. The second is 0xFF in every row, which gives the full frame.
        QByteArray written; // the factory default
    } rows[] = {
        {"XKSA 1024", false, Bytes({0x21, 0xFF, 0x03})},
        {"XKSA 1024", true, Bytes({0x21, 0xFF, 0x11})},
        {"PYLO128", false, Bytes({0x21, 0xFF, 0x03})},
        {"OB 128", false, Bytes({0x10, 0xFF, 0x00})},
        {"Orbena 1024", false, Bytes({0x20, 0xFF, 0x00})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.product << (row.usb ? " over USB" : ""));
        COBDevice d(row.usb ? DEVICE_USB : DEVICE_FTDI, 0);
        d.strProductRef = QString::fromLatin1(row.product);
        d.nFrameSlots = 2;
        std::vector<QByteArray> sent;
        // Takes the place of the real transfer: the finished frame is copied from the transmit
        // buffer and reported as done, so bare records without an open port can be used.
        manager.SetTransportOverride([&](COBDevice*, bool, bool, bool) {
            sent.push_back(QByteArray(reinterpret_cast<const char*>(manager.GetTxBuffer()), manager.GetTxFrameLength()));
            return int(TRANSFER_DONE);
        });
        EXPECT_TRUE(manager.UpdateDefaultConfig(&d));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(uchar(sent[0][14]), 0x30);
        EXPECT_EQ(uchar(sent[0][15]), 0x10);
        // The three configuration bytes travel in the header, at bytes 16 to 18. That is why the
        // frame has its bare 29 bytes and no payload.
        EXPECT_EQ(sent[0].mid(16, 3), row.written);
        EXPECT_EQ(sent[0].size(), 29) << "no payload";
        EXPECT_EQ(d.ucPortConfig, uchar(row.written[0]));
        EXPECT_EQ(d.ucAreaConfig, uchar(row.written[2]));
        // From the second byte: 2 x (0xFF + 1) = 512. The record started at 2, so the new default
        // must have been stored in it, not just sent.
        EXPECT_EQ(d.nFrameSlots, 512);
    }
    // The lambda refers to a list that ended with the loop, so it has to be removed before the
    // manager sends anything again.
    manager.SetTransportOverride(nullptr);

    // Through identification: 00 xx xx is replaced before the roles are derived.
    CFtdiDevice* d = Open(QStringLiteral("PYLO16"), Bytes({2, 2, 0, 0}), Bytes({0x00, 0x0B, 0x00}));
    // This interface answers 00 0B 00. The leading zero marks it as not configured; had the
    // default not replaced these bytes, port code 0x00 would have set both roles to 0 and the
    // frame would have 24 slots.
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(manager.CheckInterface(d, SOFT_DRAVIK, QString()), 1);
    const QList<SimFrame> writes = RequestsOf(codec, 0x30, 0x10);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].header.mid(16, 3), Bytes({0x21, 0xFF, 0x03}));
    EXPECT_EQ(d->ucPortConfig, 0x21);
    EXPECT_EQ(d->nFrameSlots, 512);
    EXPECT_TRUE(d->bTwoUniverses);
    EXPECT_EQ(d->nRoleB, 2) << "0x21 keeps the product's roles";

    // A product without a factory default gets nothing.
    COBDevice other(DEVICE_FTDI, 0);
    // Without a known default nothing is sent, the call reports failure and the port code stays 0.
    other.strProductRef = QStringLiteral("OBSA MINI");
    const int before = codec.requests.size();
    EXPECT_FALSE(manager.UpdateDefaultConfig(&other));
    EXPECT_EQ(codec.requests.size(), before);
    EXPECT_EQ(other.ucPortConfig, 0);
}

TEST_F(DeviceConfig, FailedIdentificationClosesTheInterfaceUnlessNoProgramKind)
{
    struct Row
    {
        const char* name;
        const char* product;
        QByteArray firmware;
        // The program kind decides what a failure leads to: with 0 the interface stays open and
        // listed although CheckInterface returns 0, with a real kind it is closed and removed.
        int softwareType;
        bool kept;
    } rows[] = {
        {"unknown product", "OBSA MINI", Bytes({2, 2, 0, 0}), SOFT_DRAVIK, false},
        {"unknown firmware", "PYLO16", Bytes({7, 0, 0, 0}), SOFT_ORBENA, false},
        {"short firmware answer", "PYLO16", Bytes({2, 2}), SOFT_DRAVIK, false},
        {"unknown product, no program kind", "OBSA MINI", Bytes({2, 2, 0, 0}), 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CFtdiDevice* d = Open(QString::fromLatin1(row.product), row.firmware, Bytes({0x21, 0xFF, 0x03}));
        ASSERT_NE(d, nullptr);
        // The counter belongs to the scripted device and runs on through the rows, so each row
        // compares with its own starting value.
        const int closes = dev->closes;
        EXPECT_EQ(manager.CheckInterface(d, row.softwareType, QString()), 0);
        // After a failure the record may be gone, so its pointer is only compared here, never
        // followed.
        EXPECT_EQ(manager.GetDevices().contains(d), row.kept);
        EXPECT_EQ(dev->closes, closes + (row.kept ? 0 : 1)) << "the port is closed with it";
        if (row.kept)
            manager.CloseAllDevices();
    }

    // A failed firmware read leaves the version text unknown and the record's bytes alone.
    CFtdiDevice* d = Open(QStringLiteral("PYLO16"), Bytes({2, 2, 0, 0}), Bytes({0x21, 0xFF, 0x03}));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(manager.ReadFirmwareVersion(d));
    codec.SetAnswer(0x40, 0x41, Bytes({3}));
    EXPECT_FALSE(manager.ReadFirmwareVersion(d));
    EXPECT_EQ(manager.strFirmware, QStringLiteral("?.?.?.?"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(d->ucFirmware), 4), Bytes({2, 2, 0, 0}));
}

TEST_F(DeviceConfig, InOutCommandCarriesChannelCountsOnlyForTheVersionsThatTakeThem)
{
    CFtdiDevice* d = Open(QStringLiteral("PYLO16"), Bytes({2, 2, 0, 0}), Bytes({0x21, 0xFF, 0x03}));
    ASSERT_NE(d, nullptr);
    d->nRoleA = 1;
    d->nRoleB = 2;
    d->nChannelsA = 300;
    d->nChannelsB = 24;
    for (int version = 1; version <= 11; ++version) {
        SCOPED_TRACE(version);
        // Sets the version by hand, so one open interface can go through all of them; its firmware
        // does not change.
        d->nSaVersion = version;
        codec.requests.clear();
        ASSERT_TRUE(manager.WriteInOutCommand(d));
        const QList<SimFrame> sent = RequestsOf(codec, 0x30, 0x60);
        ASSERT_EQ(sent.size(), 1);
        // Role 1 on port A and role 2 on port B give 0x42, whatever the version.
        EXPECT_EQ(sent[0].At(16), 0x42);
        // Not a simple limit: version 9 lies between versions that take the counts and does not
        // take them itself.
        const bool counts = version == 7 || version == 8 || version == 10 || version == 11;
        // Two bytes for each port with the high byte first: 300 is 01 2C and 24 is 00 18. The
        // light sensor's value has the opposite order.
        EXPECT_EQ(sent[0].payload, counts ? Bytes({0x01, 0x2C, 0x00, 0x18}) : QByteArray());
    }

    // Reading back: the code, and the counts or the interface's channel count.
    codec.SetAnswer(0x30, 0x61, Bytes({0x01, 0x00, 0x00, 0x80}), Bytes({0x43}));
    d->nChannels = 200;
    // Both versions get the same answer with 01 00 and 00 80. Version 8 reads 256 and 128 from it;
    // version 3 ignores them and gives both ports the interface's 200 channels.
    for (int version : {8, 3}) {
        d->nSaVersion = version;
        ASSERT_TRUE(manager.ReadInOutCommand(d));
        EXPECT_EQ(manager.ucInOutConfig, 0x43);
        EXPECT_EQ(d->nChannelsA, version == 8 ? 256 : 200);
        EXPECT_EQ(d->nChannelsB, version == 8 ? 128 : 200);
    }
    codec.SetAnswer(0x30, 0x61, Bytes({0x01}), Bytes({0x41}));
    d->nSaVersion = 11;
    EXPECT_FALSE(manager.ReadInOutCommand(d)) << "counts missing from the answer";
    // Still the 200 from version 3 above: an answer with missing counts does not change the
    // record.
    EXPECT_EQ(d->nChannelsA, 200);

    // Every open interface gets its configuration again, checked first when asked.
    d->ucPortConfig = 0x24;
    codec.requests.clear();
    // The unchecked call has to come first: it sends the roles 1/2 as they stand. The checked one
    // then applies port code 0x24 and changes the record, after which both calls would send 0x43.
    ASSERT_TRUE(manager.UpdateDevicesConfig(false));
    ASSERT_TRUE(manager.UpdateDevicesConfig(true));
    const QList<SimFrame> sent = RequestsOf(codec, 0x30, 0x60);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].At(16), 0x42);
    EXPECT_EQ(sent[1].At(16), 0x43) << "0x24 makes both ports inputs";
}

TEST(DeviceConfigUniverses, DefaultUniversesAndPortCount)
{
    CDeviceManager m;
    QList<COBDevice*> d;
    for (int i = 0; i < 4; ++i) {
        d.append(new COBDevice(DEVICE_USB, 0));
        m.AddDevice(d.last());
    }
    EXPECT_EQ(m.GetNbDmxOutput(), 4);
    m.SetDefaultUniverses(2);
    // The universes go round: with two of them, the interfaces 0 to 3 get 0, 1, 0, 1. The
    // stand-alone settings get the same numbers as the live ones.
    EXPECT_EQ((std::vector<int>{d[0]->iUniverseA, d[1]->iUniverseA, d[2]->iUniverseA, d[3]->iUniverseA}),
              (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(d[2]->saConfig.iUniverseA, 0);
    EXPECT_EQ(d[1]->saConfig.iUniverseA, 1);
    EXPECT_EQ(d[0]->iUniverseB, -1) << "no port B";

    // Ports with a universe keep it and take none of the count; port B follows port A.
    for (COBDevice* x : d)
        x->iUniverseA = x->iUniverseB = x->saConfig.iUniverseA = x->saConfig.iUniverseB = -1;
    // A universe set by hand on the first interface. It also starts the count later: the next
    // interface is the one that gets universe 0.
    d[0]->iUniverseA = 7;
    d[1]->bTwoUniverses = true;
    d[3]->bTwoUniverses = true;
    EXPECT_EQ(m.GetNbDmxOutput(), 6);
    m.SetDefaultUniverses(3);
    EXPECT_EQ(d[0]->iUniverseA, 7);
    // Only the live universe was set by hand; as the port is passed over, its stand-alone universe
    // is not filled in either.
    EXPECT_EQ(d[0]->saConfig.iUniverseA, -1);
    // One counter runs over all free ports, A before B, modulo 3: interface 1 takes 0 and 1,
    // interface 2 takes 2, and interface 3 starts again with 0 and 1.
    EXPECT_EQ((std::vector<int>{d[1]->iUniverseA, d[1]->iUniverseB, d[2]->iUniverseA, d[3]->iUniverseA,
                                d[3]->iUniverseB}),
              (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(d[3]->saConfig.iUniverseB, 1);

    // No universes to give: nothing changes (and nothing divides by zero).
    d[2]->iUniverseA = -1;
    m.SetDefaultUniverses(0);
    m.SetDefaultUniverses(-4);
    EXPECT_EQ(d[2]->iUniverseA, -1);
}

TEST_F(DeviceConfig, ClosedInterfaceIsTriedAgainEveryRetriesPasses)
{
    CFtdiDevice* d = Open(QStringLiteral("PYLO16"), Bytes({2, 2, 0, 0}), Bytes({0x21, 0xFF, 0x03}));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(manager.CheckInterface(d, SOFT_DRAVIK, QString()), 1);
    // Role 1 on both ports differs from the product's own 2/2, so the checks after the re-opening
    // can tell kept roles from fresh defaults.
    d->nRoleA = 1;
    d->nRoleB = 1;

    // Ten failed sends in a row close it; then it is unplugged.
    const unsigned char levels[512] = {};
    dev->failWrites = 10;
    for (int i = 0; i < 10; ++i)
        manager.WriteDmxUniverse(d, 0, false, levels);
    // A failure count of -1 marks a closed interface, and OpenAgain works on that mark. Later
    // tests set it by hand instead of failing ten writes.
    ASSERT_EQ(d->nFailures, -1);
    dev->present = false;

    // Each attempt first lets the FTDI layer list the interface's product ID.
    std::vector<int> attempts;
    int failingPasses = 0;
    // The interface comes back at pass 450, between two attempts. The one at 400 is too early, so
    // it takes until pass 600 before it is open again and the loop ends.
    for (int pass = 1; pass <= 600 && !d->IsOpen(); ++pass) {
        if (pass == 450)
            dev->present = true;
        // An attempt is seen only by this counter growing during the pass; passes that merely
        // count leave it alone.
        const size_t tries = ftdi.vidPidCalls.size();
        errors.clear();
        manager.OpenAgain(d, SOFT_DRAVIK, 200);
        if (ftdi.vidPidCalls.size() != tries)
            attempts.push_back(pass);
        // Each pass sends exactly one signal, whether it tries to open or not; type 0 is the one
        // for FTDI interfaces.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, 0);
        // The flag adds 1 for a failure and 0 otherwise, so 600 passes with the last one
        // successful give 599.
        failingPasses += errors[0].second;
    }
    EXPECT_EQ(attempts, (std::vector<int>{200, 400, 600}));
    EXPECT_EQ(failingPasses, 599) << "every pass reports the failure until the one that re-opens";
    ASSERT_TRUE(d->IsOpen());
    EXPECT_EQ(d->nRoleA, 1) << "the roles chosen before stay";
    EXPECT_EQ(d->nRoleB, 1);
    // Re-opening ends by sending the in/out command with the kept roles, 1/1 as 0x43; otherwise
    // the interface would go on with whatever it had after being plugged in.
    ASSERT_FALSE(codec.requests.isEmpty());
    EXPECT_EQ(codec.requests.last().Command(), 0x30);
    EXPECT_EQ(codec.requests.last().Sub(), 0x60);
    EXPECT_EQ(codec.requests.last().At(16), 0x43);

    // Not responding: never tried again.
    d->nFailures = -1;
    d->bNotResponding = true;
    const size_t tries = ftdi.vidPidCalls.size();
    // Twice the number of passes that would normally lead to an attempt.
    for (int pass = 0; pass < 400; ++pass)
        manager.OpenAgain(d, SOFT_DRAVIK, 200);
    EXPECT_EQ(ftdi.vidPidCalls.size(), tries);

    // A re-opened interface that no longer identifies is closed and deleted.
    d->bNotResponding = false;
    // Sixteen zero bytes hold no character, so the product reference is blank and matches no known
    // product.
    codec.SetAnswer(0x30, 0x71, QByteArray(16, '\0'));
    errors.clear();
    // With a retry count of 1 the first pass already tries. The port opens, but identification
    // fails, so the record is deleted and must not be used after this line; the signal still
    // reports a failure.
    manager.OpenAgain(d, SOFT_DRAVIK, 1);
    EXPECT_TRUE(manager.GetDevices().isEmpty());
    EXPECT_EQ(errors, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST(DeviceConfigUsb, TarnOverUsbRepeatsPortAAndIsReopenedAfterRetries)
{
    CUsbBench bench;
    SetIdentity(bench.codec, QStringLiteral("Tarn 512"), Bytes({2, 2, 0, 0}), Bytes({0x21, 0xFF, 0x03}));
    CDeviceManager& m = bench.manager;
    CUsbDevice* d = bench.OpenUsb();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(m.CheckInterface(d, SOFT_DRAVIK, QString()), 1);
    EXPECT_TRUE(d->bTwoUniverses);
    EXPECT_TRUE(d->bDuplicateOutput);
    EXPECT_EQ(d->nRoleB, 2);
    // Port B counts as an output although it only repeats port A.
    EXPECT_EQ(m.GetNbDmxOutput(), 2);

    d->nFailures = -1;
    int opened = -1;
    for (int pass = 1; pass <= 200 && opened < 0; ++pass) {
        m.OpenAgain(d, SOFT_DRAVIK, 200);
        if (d->IsOpen())
            opened = pass;
    }
    // The count starts with the first pass after the closing, so the attempt comes at pass 200,
    // not at once.
    EXPECT_EQ(opened, 200);
    // Re-opening identifies the interface anew, and the repeated output has to come out of that as
    // before.
    EXPECT_TRUE(d->bDuplicateOutput);
}

TEST(DeviceConfigNetwork, OneEthernetPortAndAFirmwareProbeEveryRetriesPasses)
{
    CNetBench b(38300);
    // Without the bench's port nothing below could work, so the test stops here instead of failing
    // in many places.
    ASSERT_TRUE(b.connected);
    CSimNetworkInterface& sim = b.Add(QStringLiteral("127.0.0.2"), true);
    SetIdentity(sim.codec, QStringLiteral("Tarn 512"), Bytes({2, 2, 0, 0}), Bytes({0x21, 0xFF, 0x03}));
    CNetworkDevice* d = b.Open(sim, true);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(b.m.CheckInterface(d, SOFT_DRAVIK, QString()), 1);
    EXPECT_EQ(d->nModel, 14);
    EXPECT_FALSE(d->bTwoUniverses) << "the USB product's second port is not there over the network";
    EXPECT_FALSE(d->bDuplicateOutput);
    EXPECT_EQ(d->nSaVersion, 11);

    std::vector<std::pair<int, bool>> errors;
    QObject::connect(&b.m, &CDeviceManager::error, [&](int type, bool failing) { errors.emplace_back(type, failing); });
    // Counts the firmware reads that reached the interface. Identification has already made some,
    // so the checks compare with a count taken beforehand.
    auto probes = [&] { return sim.CountRequests(0x40, 0x41); };

    // Closed and silent: one probe at the 200th pass, then it stays closed.
    d->nFailures = -1;
    sim.silent = true;
    const int before = probes();
    for (int pass = 1; pass <= 199; ++pass)
        b.m.OpenAgain(d, SOFT_DRAVIK, 200);
    // 199 passes send nothing at all; only the next one asks for the firmware.
    EXPECT_EQ(probes(), before);
    b.m.OpenAgain(d, SOFT_DRAVIK, 200);
    EXPECT_EQ(probes(), before + 1);
    EXPECT_EQ(d->nFailures, -1);
    // After the unanswered probe the reply timeout must stand at 5000, or later commands would
    // wait for a different time than they expect.
    EXPECT_EQ(b.m.GetReplyTimeout(), 5000);
    // One signal for each of the 200 passes, probe or not; network interfaces report with type 1.
    EXPECT_EQ(errors.size(), 200u);
    EXPECT_EQ(errors.back(), std::make_pair(1, true));

    // Answering: the next probe re-opens it.
    sim.silent = false;
    // The failed probe has started the count again, so it takes another 200 passes although the
    // interface would answer from the first.
    for (int pass = 1; pass <= 200; ++pass)
        b.m.OpenAgain(d, SOFT_DRAVIK, 200);
    EXPECT_TRUE(d->IsOpen());
    EXPECT_EQ(errors.back(), std::make_pair(1, false));
    // It keeps its record: the same pointer is still in the network list after the failure and the
    // re-opening.
    EXPECT_TRUE(b.m.GetNetworkDevices().contains(d));
}
