// Command 0x50: the stand-alone work area to and from an interface's memory, one framed
// command per record. The stand-alone window decides what goes where and in which order.

#include "devices/DeviceManager.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace DeviceFrame;

// Frames built here share this command byte and differ by sub-command. Where a record travels both
// ways, the read code is the write code plus one: 0x20 writes the configuration, 0x21 asks for it
// back.
constexpr int SaCommand = 0x50;
constexpr int SceneParam = 21;  // memory scene number
// Takes bytes 22 and 23, so the area at 24 follows with no gap.
constexpr int StepParam = 22;   // step number, two bytes
constexpr int AreaParam = 24;
// Two 2-byte date codes a year, the start and the end of summer time.
constexpr int SummerBytes = SSaWorkArea::SummerYears * 4;

// High byte first whatever the host's own order: 0x1234 goes out as 0x12, 0x34.
void Put16(unsigned char* p, quint16 v)
{
    p[0] = quint8(v >> 8);
    p[1] = quint8(v);
}

quint16 Get16(const unsigned char* p) { return quint16(p[0] << 8 | p[1]); }

// The bytes are widened before the shift; a plain byte would be promoted to int, and a first byte
// of 0x80 or more would reach its sign bit.
quint32 Get32(const unsigned char* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

void PutTable(unsigned char* p, const quint16* table, int count)
{
    for (int i = 0; i < count; ++i)
        Put16(p + 2 * i, table[i]);
}

// Year y starts at byte 4 * y: for y = 2 the start code is at 8 and the end code at 10. It sends
// the packed codes, not the QDate fields, so EncodeDatesPacket has to run first when the dates
// have changed.
void PutSummer(unsigned char* p, const SSaWorkArea& sa)
{
    for (int y = 0; y < SSaWorkArea::SummerYears; ++y) {
        Put16(p + 4 * y, sa.summerStartCodes[y]);
        Put16(p + 4 * y + 2, sa.summerEndCodes[y]);
    }
}

// Fills the packed codes alone; the QDate fields follow when the caller runs DecodeDatesPacket.
void GetSummer(const unsigned char* p, SSaWorkArea& sa)
{
    for (int y = 0; y < SSaWorkArea::SummerYears; ++y) {
        sa.summerStartCodes[y] = Get16(p + 4 * y);
        sa.summerEndCodes[y] = Get16(p + 4 * y + 2);
    }
}

} // namespace

// ---- Plumbing ----
// A write: header with the payload length, parameters, payload, send, acknowledgement.
// A read: parameters on a fresh header, the request without payload, the reply's payload.

namespace {
// `fill` receives the start of the frame, not of the payload, so it can set parameter bytes and
// must add Payload itself for the data. It has to write exactly the `length` bytes announced in
// the header. It runs before this function returns, which is why the callers' lambdas may capture
// locals by reference.
template <typename Fill>
bool SaWrite(CDeviceManager& m, COBDevice* device, int sub, int length, Fill fill)
{
    m.InitTransmitBuffer(sub, SaCommand, length);
    fill(m.GetTxBuffer());
    return m.TransmitBuffer(device);
}

// The reply's payload when it holds at least `need` bytes, else null.
const unsigned char* ReplyPayload(CDeviceManager& m, int need)
{
    // The length a reply announces is capped to the room behind the header, so a caller that
    // trusts `need` stays inside the receive buffer.
    const int length = std::min(m.GetRxPayloadLength(), CDeviceManager::RxBufferSize - Payload);
    // This points into the manager's own receive buffer: copy or decode the data before the next
    // exchange.
    return length >= need ? m.GetRxBuffer() + Payload : nullptr;
}
} // namespace

// The opening frame has no payload, hence the empty fill.
bool CDeviceManager::OpenStandAlone(COBDevice* device)
{
    if (!device)
        return false;
    return SaWrite(*this, device, 0x10, 0, [](unsigned char*) {});
}

// Returns nothing, so a caller can't learn whether the interface acknowledged the close.
void CDeviceManager::CloseStandAlone(COBDevice* device)
{
    if (!device)
        return;
    InitTransmitBuffer(0x80, SaCommand, 0);
    TransmitBuffer(device);
}

bool CDeviceManager::EraseStandAloneMemory(COBDevice* device)
{
    if (!device)
        return false;
    InitTransmitBuffer(0xC0, SaCommand, 0);
    // Erasing takes the interface up to 20 s; the usual time-out comes back whatever happens.
    SetReplyTimeout(EraseReplyTimeoutMs);
    // The result waits in `ok` because the time-out has to be restored before returning, after a
    // failure as well.
    const bool ok = TransmitBuffer(device);
    SetReplyTimeout(DefaultReplyTimeoutMs);
    return ok;
}

bool CDeviceManager::WriteStandAloneConfig(COBDevice* device)
{
    if (!device)
        return false;
    // Encoding comes first because it fills configImage and, on a bFullSa interface, also repacks
    // the summer dates that PutSummer sends below.
    EncodeSaConfigPacket(device);
    // The length depends on the format version, and the summer table starts right behind it: at
    // payload byte 20 for version 8, at byte 6 for version 2.
    const int config = GetSaConfigPacketLength(device);
    return SaWrite(*this, device, 0x20, config + SummerBytes, [&](unsigned char* tx) {
        std::memcpy(tx + Payload, sa.configImage, size_t(config));
        PutSummer(tx + Payload + config, sa);
    });
}

bool CDeviceManager::ReadStandAloneConfig(COBDevice* device)
{
    if (!device || !ReceiveBuffer(device, 0x21, SaCommand))
        return false;
    const int config = GetSaConfigPacketLength(device);
    // The summer table is required of bFullSa interfaces only; from others a reply with just the
    // configuration is enough.
    const unsigned char* p = ReplyPayload(*this, config + (device->bFullSa ? SummerBytes : 0));
    if (!p)
        return false;
    std::memcpy(sa.configImage, p, size_t(config));
    if (device->bFullSa) {
        GetSummer(p + config, sa);
        // Must come before DecodeSaConfigPacket, which repacks the codes from the QDate fields on
        // a bFullSa interface: with the old dates still in those fields, the codes just received
        // would be overwritten.
        DecodeDatesPacket();
    }
    DecodeSaConfigPacket(device);
    return true;
}

// The 20 payload bytes are five areas of 4 bytes, first then last: area 3 has its first at byte 12
// and its last at byte 14.
bool CDeviceManager::WriteStandAloneAreas(COBDevice* device)
{
    if (!device)
        return false;
    return SaWrite(*this, device, 0x22, 20, [&](unsigned char* tx) {
        for (int a = 0; a < SSaWorkArea::Areas; ++a) {
            Put16(tx + Payload + 4 * a, sa.areaFirst[a]);
            Put16(tx + Payload + 4 * a + 2, sa.areaLast[a]);
        }
    });
}

bool CDeviceManager::ReadStandAloneAreas(COBDevice* device)
{
    if (!device || !ReceiveBuffer(device, 0x23, SaCommand))
        return false;
    // A short reply is refused before the first assignment, so the work area keeps its old ranges
    // on failure.
    const unsigned char* p = ReplyPayload(*this, 20);
    if (!p)
        return false;
    for (int a = 0; a < SSaWorkArea::Areas; ++a) {
        sa.areaFirst[a] = Get16(p + 4 * a);
        sa.areaLast[a] = Get16(p + 4 * a + 2);
    }
    return true;
}

bool CDeviceManager::WriteStandAloneDimmer(COBDevice* device)
{
    if (!device)
        return false;
    // sizeof gives the table's size only while dimmerTable is an array member; turned into a
    // pointer, it would send just the size of the pointer. The colors further down depend on the
    // same thing.
    return SaWrite(*this, device, 0x30, int(sizeof sa.dimmerTable), [&](unsigned char* tx) { std::memcpy(tx + Payload, sa.dimmerTable, sizeof sa.dimmerTable); });
}

// The universe counts from 0 here and from 1 in the frame: universe 1 sends channelTable2 with
// port 2. Other universes are refused before anything is sent.
bool CDeviceManager::WriteStandAloneChannels(COBDevice* device, int universe)
{
    if (!device || universe < 0 || universe > 1)
        return false;
    const quint8* table = universe == 0 ? sa.channelTable1 : sa.channelTable2;
    return SaWrite(*this, device, 0x32, 512, [&](unsigned char* tx) {
        tx[Port] = quint8(universe + 1);
        std::memcpy(tx + Payload, table, 512);
    });
}

// Both universes get the same table; the port byte alone tells them apart. The MSB and LSB writes
// below have a table for each universe instead.
bool CDeviceManager::WriteStandAlone16Bit(COBDevice* device, int universe)
{
    if (!device || universe < 0 || universe > 1)
        return false;
    return SaWrite(*this, device, 0x40, 2 * SSaWorkArea::TableSize, [&](unsigned char* tx) {
        tx[Port] = quint8(universe + 1);
        PutTable(tx + Payload, sa.table16Bit, SSaWorkArea::TableSize);
    });
}

bool CDeviceManager::WriteStandAlone16BitMSB(COBDevice* device, int universe)
{
    if (!device || universe < 0 || universe > 1)
        return false;
    return SaWrite(*this, device, 0x42, 2 * SSaWorkArea::TableSize, [&](unsigned char* tx) {
        tx[Port] = quint8(universe + 1);
        PutTable(tx + Payload, universe == 0 ? sa.msbTable1 : sa.msbTable2, SSaWorkArea::TableSize);
    });
}

bool CDeviceManager::WriteStandAlone16BitLSB(COBDevice* device, int universe)
{
    if (!device || universe < 0 || universe > 1)
        return false;
    return SaWrite(*this, device, 0x44, 2 * SSaWorkArea::TableSize, [&](unsigned char* tx) {
        tx[Port] = quint8(universe + 1);
        PutTable(tx + Payload, universe == 0 ? sa.lsbTable1 : sa.lsbTable2, SSaWorkArea::TableSize);
    });
}

// Sends the scene fields of the work area, so they must be set beforehand. The scene number
// travels twice, as a parameter and as the first byte of the image.
bool CDeviceManager::WriteStandAloneScene(COBDevice* device)
{
    if (!device)
        return false;
    EncodeScenePacket(device);
    // A format version without a scene layout gives 0, and the frame then goes out with no
    // payload.
    const int length = GetScenePacketLength(device);
    return SaWrite(*this, device, 0x50, length, [&](unsigned char* tx) {
        tx[SceneParam] = sa.sceneNumber;
        tx[AreaParam] = sa.area;
        std::memcpy(tx + Payload, sa.sceneImage, size_t(length));
    });
}

bool CDeviceManager::ReadStandAloneScene(COBDevice* device)
{
    if (!device)
        return false;
    // The fresh header comes first and the scene number is placed on it afterwards. The reads that
    // fill in parameters this way pass false as the last argument of ReceiveBuffer; those without
    // parameters leave it out.
    SetGenericTransmitBuffer();
    GetTxBuffer()[SceneParam] = sa.sceneNumber;
    if (!ReceiveBuffer(device, 0x51, SaCommand, false))
        return false;
    const int length = GetScenePacketLength(device);
    const unsigned char* p = ReplyPayload(*this, length);
    if (!p)
        return false;
    std::memcpy(sa.sceneImage, p, size_t(length));
    // Decoding also replaces sa.sceneNumber with the number found in the reply.
    DecodeScenePacket(device);
    return true;
}

bool CDeviceManager::WriteStandAloneTrigger(COBDevice* device)
{
    if (!device)
        return false;
    EncodeTriggerPacket(device);
    const int length = GetTriggerPacketLength(device);
    return SaWrite(*this, device, 0x60, length, [&](unsigned char* tx) {
        // The trigger image holds no scene number, so this parameter is what ties the trigger to
        // its scene.
        tx[SceneParam] = sa.sceneNumber;
        tx[AreaParam] = sa.area;
        std::memcpy(tx + Payload, sa.triggerImage, size_t(length));
    });
}

bool CDeviceManager::ReadStandAloneTrigger(COBDevice* device)
{
    if (!device)
        return false;
    SetGenericTransmitBuffer();
    GetTxBuffer()[SceneParam] = sa.sceneNumber;
    if (!ReceiveBuffer(device, 0x61, SaCommand, false))
        return false;
    // Depends on bLightSensor as well as on the version: a version 8 reply needs 21 bytes with a
    // sensor and 15 without.
    const int length = GetTriggerPacketLength(device);
    const unsigned char* p = ReplyPayload(*this, length);
    if (!p)
        return false;
    std::memcpy(sa.triggerImage, p, size_t(length));
    DecodeTriggerPacket(device);
    return true;
}

bool CDeviceManager::WriteStandAloneStep(COBDevice* device, int universe, int count, const unsigned char* values)
{
    if (!device)
        return false;
    // A step without channels counts as done and sends nothing. The test precedes the one on
    // `values`, so null is accepted together with a count of 0.
    if (count < 1)
        return true;
    if (!values)
        return false;
    // A universe at most: more would run past the transmit buffer.
    count = std::min(count, 512);
    // The two step times take the first 4 payload bytes and the levels follow, so a full universe
    // makes 516 bytes.
    return SaWrite(*this, device, 0x70, 4 + count, [&](unsigned char* tx) {
        tx[Port] = quint8(universe + 1);
        tx[SceneParam] = sa.sceneNumber;
        // High byte first: step 300 is 0x012C and goes out as 1, 44.
        Put16(tx + StepParam, sa.stepNumber);
        tx[AreaParam] = sa.area;
        Put16(tx + Payload, sa.stepTime1);
        Put16(tx + Payload + 2, sa.stepTime2);
        std::memcpy(tx + Payload + 4, values, size_t(count));
    });
}

// `values` must have room for 512 bytes. The number copied follows the channel counts in the work
// area, so these have to match the interface before steps are read.
bool CDeviceManager::ReadStandAloneStep(COBDevice* device, int universe, unsigned char* values)
{
    if (!device || !values)
        return false;
    SetGenericTransmitBuffer();
    unsigned char* tx = GetTxBuffer();
    tx[Port] = quint8(universe + 1);
    tx[SceneParam] = sa.sceneNumber;
    Put16(tx + StepParam, sa.stepNumber);
    if (!ReceiveBuffer(device, 0x71, SaCommand, false))
        return false;
    // Only the two times are required; a reply with fewer levels than configured still succeeds.
    const unsigned char* p = ReplyPayload(*this, 4);
    if (!p)
        return false;
    sa.stepTime1 = Get16(p);
    sa.stepTime2 = Get16(p + 2);
    const int configured = universe == 0 ? sa.channels1 : sa.channels2;
    // Levels really present behind the times. With 512 channels configured and a 260-byte payload,
    // 256 levels are copied and the rest of `values` stays as it was.
    const int held = std::min(GetRxPayloadLength(), RxBufferSize - Payload) - 4;
    std::memcpy(values, p + 4, size_t(std::clamp(std::min(configured, held), 0, 512)));
    return true;
}

bool CDeviceManager::ReadStandAloneMemoryStats(COBDevice* device)
{
    if (!device || !ReceiveBuffer(device, 0x90, SaCommand))
        return false;
    const unsigned char* p = ReplyPayload(*this, 8);
    if (!p)
        return false;
    sa.memoryStat1 = Get32(p);
    sa.memoryStat2 = Get32(p + 4);
    return true;
}

bool CDeviceManager::WriteStandAloneClock(COBDevice* device)
{
    if (!device || !device->bFullSa)
        return false;
    // Packs clockDate, clockDays and clockTime into the image, so set those fields before calling.
    // Interfaces without bFullSa are refused and get no frame.
    EncodeClockPacket();
    return SaWrite(*this, device, 0xA0, SSaWorkArea::ClockImageSize, [&](unsigned char* tx) { std::memcpy(tx + Payload, sa.clockImage, SSaWorkArea::ClockImageSize); });
}

bool CDeviceManager::ReadStandAloneClock(COBDevice* device)
{
    if (!device || !device->bFullSa || !ReceiveBuffer(device, 0xA1, SaCommand))
        return false;
    const unsigned char* p = ReplyPayload(*this, SSaWorkArea::ClockImageSize);
    if (!p)
        return false;
    std::memcpy(sa.clockImage, p, SSaWorkArea::ClockImageSize);
    DecodeClockPacket();
    return true;
}

bool CDeviceManager::WriteStandAloneDates(COBDevice* device)
{
    if (!device || !device->bFullSa)
        return false;
    // The codes are rebuilt from the QDate fields, so a change made to the codes alone is lost
    // here.
    EncodeDatesPacket();
    return SaWrite(*this, device, 0xA2, 1 + SummerBytes, [&](unsigned char* tx) {
        // One flag byte precedes the table, which is why the years start at payload byte 1.
        tx[Payload] = sa.summerTime ? 1 : 0;
        PutSummer(tx + Payload + 1, sa);
    });
}

bool CDeviceManager::ReadStandAloneDates(COBDevice* device)
{
    if (!device || !device->bFullSa || !ReceiveBuffer(device, 0xA3, SaCommand))
        return false;
    const unsigned char* p = ReplyPayload(*this, 1 + SummerBytes);
    if (!p)
        return false;
    // Accepts any non-zero byte as on, although the write sends exactly 1.
    sa.summerTime = p[0] != 0;
    GetSummer(p + 1, sa);
    DecodeDatesPacket();
    return true;
}

bool CDeviceManager::ReadStandAloneMemorySize(COBDevice* device)
{
    if (!device || !ReceiveBuffer(device, 0xB0, SaCommand))
        return false;
    const unsigned char* p = ReplyPayload(*this, 4);
    if (!p)
        return false;
    sa.memorySize = Get32(p);
    return true;
}

bool CDeviceManager::WriteStandAloneColors(COBDevice* device)
{
    if (!device)
        return false;
    return SaWrite(*this, device, 0xD0, int(sizeof sa.colors), [&](unsigned char* tx) { std::memcpy(tx + Payload, sa.colors, sizeof sa.colors); });
}

bool CDeviceManager::WriteStandAloneModeOrder(COBDevice* device)
{
    if (!device)
        return false;
    // Versions 6 and 7 take six bytes, versions 8 and 11 take seven. Other versions return false
    // before a frame is built.
    const int version = device->nSaVersion;
    int length = 0;
    if (version == 6 || version == 7)
        length = 6;
    else if (version == 8 || version == 11)
        length = 7;
    else
        return false;
    return SaWrite(*this, device, 0xE0, length, [&](unsigned char* tx) { std::memcpy(tx + Payload, sa.modeOrder, size_t(length)); });
}

// The contact bytes live in the device's own saConfig and not in the shared work area, so each
// interface keeps its own set.
bool CDeviceManager::WriteStandAloneContacts(COBDevice* device)
{
    if (!device)
        return false;
    return SaWrite(*this, device, 0xF0, 17, [&](unsigned char* tx) { std::memcpy(tx + Payload, device->saConfig.ucContacts, 17); });
}

void CDeviceManager::ReadStandAloneContacts(COBDevice* device)
{
    if (!device || !ReceiveBuffer(device, 0xF1, SaCommand))
        return;
    // On a missing or short reply the stored contacts stay unchanged, and the caller is not told.
    if (const unsigned char* p = ReplyPayload(*this, 17))
        std::memcpy(device->saConfig.ucContacts, p, 17);
}
