// The stand-alone work area's codecs: fields to the byte images an interface keeps in its
// memory and back. The layouts differ by the interface's format version only.

#include "devices/DeviceManager.h"

#include <QTime>

#include <algorithm>
#include <cstring>

namespace {

// The interface images hold numbers high byte first, independent of the host.
void Put16(quint8* p, quint16 v)
{
    p[0] = quint8(v >> 8);
    p[1] = quint8(v);
}

quint16 Get16(const quint8* p) { return quint16(p[0] << 8 | p[1]); }

const char* const kTriggerProduct = "OBSA TRIG";

// On these interfaces the contact has the first trigger byte to itself; on the others it shares
// that byte with the button, unless the version gives each a byte.
bool IsTriggerProduct(const COBDevice* device) { return device->strProductRef == QLatin1String(kTriggerProduct); }

// Versions 6, 7, 8 and 11 put the contact and button in bytes of their own.
bool IsTriggerLayoutB(int version) { return version == 6 || version == 7 || version == 8 || version == 11; }

const unsigned short* ChannelRow(const COBDevice* device)
{
    // A layout number outside the table falls back to the nearest row, so the lookup stays within
    // it.
    const int row = qBound(0, device->saConfig.nLayout, Nb_Sa_Layouts - 1);
    return Nb_Sa_Channels[row];
}

// Versions whose configuration stores channel counts as positions in the channel row:
// the count is raised to the first value of the row that holds it; a count above the row
// keeps its value and its previous position.
void RoundChannels(const unsigned short* row, quint16& count, quint8& index)
{
    // The first match is the smallest sufficient count only if the row ascends. In a row of 64,
    // 128, 256, a count of 100 becomes 128 with position 1.
    for (int i = 0; i < Nb_Sa_Channel_Counts; ++i) {
        if (row[i] >= count) {
            count = row[i];
            index = quint8(i);
            return;
        }
    }
}

void WriteName(quint8* field, const QString& name)
{
    // The limit counts UTF-8 bytes, not characters, so accented names hold fewer letters.
    const QByteArray utf8 = name.toUtf8().left(SSaWorkArea::NameSize - 1);
    // Cleared first, so that a shorter name leaves no tail of the previous one in the image.
    std::memset(field, 0, SSaWorkArea::NameSize - 1);
    std::memcpy(field, utf8.constData(), size_t(utf8.size()));
}

QString ReadName(const quint8* field)
{
    const char* text = reinterpret_cast<const char*>(field);
    // Stops at the first zero or after NameSize bytes, so a name without a terminator does not run
    // on.
    const int length = int(std::find(text, text + SSaWorkArea::NameSize, '\0') - text);
    return QString::fromUtf8(text, length);
}

} // namespace

// ---- Packing ----

void CDeviceManager::SetSaDate(quint16& word, const QDate& date)
{
    // A date that does not fit is stored as 0, the same word as 1 January of the first year, so it
    // can't be told from that date when read back.
    if (!CanHoldSaDate(date)) {
        word = 0;
        return;
    }
    const int year = date.year() - SSaWorkArea::FirstSummerYear;
    // Year offset in the top four bits, month and day counted from 0 below. 25 March of the third
    // year is 2 << 12 | 2 << 8 | 24 = 0x2218.
    word = quint16(year << 12 | (date.month() - 1) << 8 | (date.day() - 1));
}

bool CDeviceManager::CanHoldSaDate(const QDate& date)
{
    const int year = date.year() - SSaWorkArea::FirstSummerYear;
    return date.isValid() && year >= 0 && year < SSaWorkArea::SummerYears;
}

// The word is not checked: a month nibble of 12 or more, or a day past the month's end, gives an
// invalid QDate.
void CDeviceManager::GetSaDate(quint16 word, QDate& date)
{
    date = QDate((word >> 12) + SSaWorkArea::FirstSummerYear, ((word >> 8) & 0xF) + 1, (word & 0xFF) + 1);
}

void CDeviceManager::SetSaTime(quint16& word, const QTime& time)
{
    // An unset time reads -1 for its hour and minute: it is stored as midnight, like an unset date.
    word = time.isValid() ? quint16(time.hour() << 8 | time.minute()) : 0;
}

// The value 255, used for no time, means minute 255 and gives an invalid QTime. Storing that again
// through SetSaTime writes 0, which is midnight.
void CDeviceManager::GetSaTime(quint16 word, QTime& time) { time = QTime(word >> 8, word & 0xFF, 0); }

void CDeviceManager::SetSaDmxIn(quint16& word, int channel, int level)
{
    // Both parts are cut to eight bits: channel 10 at level 128 is 0x0A80.
    word = quint16((channel & 0xFF) << 8 | (level & 0xFF));
}

void CDeviceManager::GetSaDmxIn(quint16 word, int& channel, int& level)
{
    channel = word >> 8;
    level = word & 0xFF;
}

// Day 1 is bit 0 and day 7 is bit 6, so day 3 gives 0x04. A number outside 1 to 7 gives an empty
// mask.
void CDeviceManager::SetSaDayOfWeek(quint8& mask, int day) { mask = day >= 1 && day <= 7 ? quint8(1 << (day - 1)) : 0; }

void CDeviceManager::SetSaDayOfWeek(quint8& mask, const bool days[7])
{
    mask = 0;
    for (int k = 0; k < 7; ++k)
        if (days[k])
            mask |= quint8(1 << k);
}

void CDeviceManager::GetSaDayOfWeek(quint8 mask, bool days[7])
{
    for (int k = 0; k < 7; ++k)
        days[k] = mask & (1 << k);
}

void CDeviceManager::SetSaMonth(quint16& mask, const bool months[12])
{
    // The top bit marks the mask as set, so a choice of no month at all still differs from 0. The
    // first and last months together give 0x8801.
    mask = 0x8000;
    for (int k = 0; k < 12; ++k)
        if (months[k])
            mask |= quint16(1 << k);
}

void CDeviceManager::GetSaMonth(quint16 mask, bool months[12])
{
    // Without the mark the caller's array stays untouched, so it needs its own default beforehand.
    if (!(mask & 0x8000))
        return;
    for (int k = 0; k < 12; ++k)
        months[k] = mask & (1 << k);
}

void CDeviceManager::AddHour(QDate& date, QTime& time)
{
    // Tested before the hour is added, because QTime wraps at midnight: 23:30 becomes 00:30, and
    // the date must move with it.
    if (time.hour() == 23)
        date = date.addDays(1);
    time = time.addSecs(3600);
}

void CDeviceManager::RemoveHour(QDate& date, QTime& time)
{
    // Same order for the way back: 00:15 becomes 23:15 of the day before.
    if (time.hour() == 0)
        date = date.addDays(-1);
    time = time.addSecs(-3600);
}

// ---- Scene ----

int CDeviceManager::GetScenePacketLength(const COBDevice* device)
{
    // Eleven bytes are common to the known versions, and the rest are the extra fields: version 5
    // adds the area and 32 bytes for the name, 7 and 8 add four single bytes, 11 adds those four
    // and the name. 0 means no known layout, and the codecs then do nothing.
    switch (device ? device->nSaVersion : 0) {
    case 1: case 2: case 3: case 4: return 11;
    case 5: return 44;
    case 6: case 9: return 13;
    case 7: case 8: return 15;
    case 10: return 14;
    case 11: return 47;
    default: return 0;
    }
}

void CDeviceManager::EncodeScenePacket(const COBDevice* device)
{
    const int version = device ? device->nSaVersion : 0;
    if (GetScenePacketLength(device) == 0)
        return;
    quint8* p = sa.sceneImage;
    p[0] = sa.sceneNumber;
    Put16(p + 1, sa.fadeTime);
    p[3] = sa.loops;
    p[4] = sa.jumpTarget;
    p[5] = sa.endAction;
    Put16(p + 6, sa.nbSteps);
    // Bytes 8 and 9 have another meaning in versions 1 and 3, so the months are not sent there; on
    // decoding these bytes go to oldField.
    if (version == 1 || version == 3) {
        Put16(p + 8, 0);  // the versions-1-and-3 field goes out as 0
        p[10] = sa.sceneDays;
        return;
    }
    Put16(p + 8, sa.sceneMonths);
    p[10] = sa.sceneDays;
    switch (version) {
    case 5:
        p[11] = sa.area;
        WriteName(p + 12, sa.name);
        break;
    case 6: case 9:
        p[11] = sa.contactType;
        p[12] = sa.restart;
        break;
    case 7: case 8: case 11:
        p[11] = sa.contactType;
        p[12] = sa.restart;
        p[13] = sa.area;
        p[14] = sa.noRelease;
        if (version == 11)
            WriteName(p + 15, sa.name);
        break;
    // Byte 13 is noRelease here, while versions 7, 8 and 11 have the area there and noRelease at
    // 14.
    case 10:
        p[11] = sa.contactType;
        p[12] = sa.restart;
        p[13] = sa.noRelease;
        break;
    default:
        break;
    }
}

// Mirrors EncodeScenePacket and needs the same version. Fields which that version lacks keep their
// former value, so a previous scene can show through unless InitSceneData ran first.
void CDeviceManager::DecodeScenePacket(const COBDevice* device)
{
    const int version = device ? device->nSaVersion : 0;
    if (GetScenePacketLength(device) == 0)
        return;
    const quint8* p = sa.sceneImage;
    sa.sceneNumber = p[0];
    sa.fadeTime = Get16(p + 1);
    sa.loops = p[3];
    sa.jumpTarget = p[4];
    sa.endAction = p[5];
    sa.nbSteps = Get16(p + 6);
    if (version == 1 || version == 3)
        sa.oldField = Get16(p + 8);
    else
        sa.sceneMonths = Get16(p + 8);
    sa.sceneDays = p[10];
    switch (version) {
    case 5:
        sa.area = p[11];
        sa.name = ReadName(p + 12);
        break;
    case 6: case 9:
        sa.contactType = p[11];
        sa.restart = p[12];
        break;
    case 7: case 8: case 11:
        sa.contactType = p[11];
        sa.restart = p[12];
        sa.area = p[13];
        sa.noRelease = p[14];
        if (version == 11)
            sa.name = ReadName(p + 15);
        break;
    case 10:
        sa.contactType = p[11];
        sa.restart = p[12];
        sa.noRelease = p[13];
        break;
    default:
        break;
    }
}

// ---- Trigger ----

int CDeviceManager::GetTriggerPacketLength(const COBDevice* device)
{
    const int version = device ? device->nSaVersion : 0;
    const bool sensor = device && device->bLightSensor;
    // Without a sensor the length is 1 lead byte, 11 for input, remote, dates and times, and 2 for
    // the days: 14. Versions 1 and 3 stop before the days, at 12. A sensor adds 6, and versions
    // with separate contact and button bytes add 1.
    switch (version) {
    case 1: case 3: return 12;
    case 2: case 4: case 5: case 9: case 10: return sensor ? 20 : 14;
    case 6: case 7: case 8: case 11: return sensor ? 21 : 15;
    default: return 0;
    }
}

void CDeviceManager::EncodeTriggerPacket(const COBDevice* device)
{
    const int version = device ? device->nSaVersion : 0;
    if (GetTriggerPacketLength(device) == 0)
        return;
    quint8* p = sa.triggerImage;
    // Offset of the first field common to both layouts; the later positions are counted from it,
    // so a single code path serves both.
    int at = 1;
    if (IsTriggerLayoutB(version)) {
        p[0] = sa.contact;
        p[1] = sa.button;
        at = 2;
    } else {
        // Shared byte: button 2 and contact 5 give 0x25. Only the low four bits of each survive.
        p[0] = IsTriggerProduct(device) ? sa.contact : quint8(sa.button << 4 | (sa.contact & 0x0F));
    }
    Put16(p + at, sa.dmxIn);
    p[at + 2] = sa.remote;
    Put16(p + at + 3, sa.startDate);
    Put16(p + at + 5, sa.startTime);
    Put16(p + at + 7, sa.endDate);
    Put16(p + at + 9, sa.endTime);
    if (version == 1 || version == 3)
        return;
    p[at + 11] = sa.dayStart;
    p[at + 12] = sa.dayStop;
    // The last byte written is at + 18: 19 or 20, just inside the 20 or 21 bytes that
    // GetTriggerPacketLength reports. Both must change together.
    if (device->bLightSensor) {
        Put16(p + at + 13, sa.sensorStart);
        p[at + 15] = sa.senseStart;
        Put16(p + at + 16, sa.sensorStop);
        p[at + 18] = sa.senseStop;
    }
}

void CDeviceManager::DecodeTriggerPacket(const COBDevice* device)
{
    const int version = device ? device->nSaVersion : 0;
    if (GetTriggerPacketLength(device) == 0)
        return;
    const quint8* p = sa.triggerImage;
    int at = 1;
    if (IsTriggerLayoutB(version)) {
        sa.contact = p[0];
        sa.button = p[1];
        at = 2;
    } else if (IsTriggerProduct(device)) {
        // The byte carries no button here, so the button is cleared; otherwise one from an earlier
        // trigger would remain.
        sa.button = 0;
        sa.contact = p[0];
    } else {
        sa.button = p[0] >> 4;
        sa.contact = p[0] & 0x0F;
    }
    sa.dmxIn = Get16(p + at);
    sa.remote = p[at + 2];
    sa.startDate = Get16(p + at + 3);
    sa.startTime = Get16(p + at + 5);
    sa.endDate = Get16(p + at + 7);
    sa.endTime = Get16(p + at + 9);
    if (version == 1 || version == 3)
        return;
    sa.dayStart = p[at + 11];
    sa.dayStop = p[at + 12];
    if (device->bLightSensor) {
        sa.sensorStart = Get16(p + at + 13);
        sa.senseStart = p[at + 15];
        sa.sensorStop = Get16(p + at + 16);
        sa.senseStop = p[at + 18];
    }
}

// ---- Configuration ----

int CDeviceManager::GetSaConfigPacketLength(const COBDevice* device)
{
    // Must match the offsets used below. For versions 8 and 11: 9 fixed bytes, five 2-byte default
    // scenes and optionByte1 make 20. The reads also use this as the least reply they accept.
    switch (device ? device->nSaVersion : 0) {
    case 1: case 3: return 5;
    case 2: case 4: case 6: case 9: return 6;
    case 5: return 7;
    case 7: return 11;
    case 8: case 11: return 20;
    case 10: return 8;
    default: return 0;
    }
}

void CDeviceManager::EncodeSaConfigPacket(const COBDevice* device)
{
    const int version = device ? device->nSaVersion : 0;
    // Runs even when the version has no configuration layout, because the summer table is sent
    // beside the image and needs current codes.
    if (device && device->bFullSa)
        EncodeDatesPacket();
    if (GetSaConfigPacketLength(device) == 0)
        return;
    const bool counts = version == 7 || version == 8 || version == 10 || version == 11;
    if (!counts) {
        const unsigned short* row = ChannelRow(device);
        // Rounds the work area itself and not just a copy, so afterwards sa.channels1 and
        // sa.channels2 show what the interface will really use.
        RoundChannels(row, sa.channels1, sa.channelIndex1);
        RoundChannels(row, sa.channels2, sa.channelIndex2);
    }
    // The merge bit goes out only with I/O mode 2 on a bFullSa interface. Example: option5, summer
    // time and mode 2 give 1 + 32 + 128 = 0xA1.
    quint8 flags = quint8((sa.option5 ? 1 : 0) | (sa.option4 ? 2 : 0) | (sa.option3 ? 4 : 0)
                          | (sa.merge && sa.ioMode == 2 && device->bFullSa ? 8 : 0) | (sa.slave ? 16 : 0)
                          | (sa.summerTime ? 32 : 0) | (sa.ioMode & 3) << 6);
    quint8* p = sa.configImage;
    // First universe in the high half, second in the low half: positions 3 and 1 give 0x31.
    const quint8 indexes = quint8((sa.channelIndex1 & 0x0F) << 4 | (sa.channelIndex2 & 0x0F));
    switch (version) {
    case 1: case 3: case 2: case 4: case 6: case 9:
        p[0] = indexes;
        p[1] = quint8(sa.nbScenes);
        p[2] = quint8(sa.defaultScenes[0]);
        p[3] = flags;
        p[4] = sa.slaveNumber;
        if (version != 1 && version != 3)
            p[5] = sa.displayOff ? 1 : 0;
        break;
    case 5:
        p[0] = indexes;
        p[1] = quint8(sa.nbScenes);
        // Version 5 goes out with the merge bit cleared, whatever the flags computed above say.
        p[2] = quint8(flags & ~8);
        p[3] = sa.slaveNumber;
        for (int a = 0; a < 3; ++a)
            p[4 + a] = quint8(sa.defaultScenes[a]);
        break;
    case 7: case 8: case 11:
        Put16(p, sa.channels1);
        Put16(p + 2, sa.channels2);
        Put16(p + 4, sa.nbScenes);
        p[6] = flags;
        p[7] = sa.slaveNumber;
        p[8] = sa.displayOff ? 1 : 0;
        if (version == 7) {
            Put16(p + 9, sa.defaultScenes[0]);
        } else {
            // Five default scenes fill bytes 9 to 18, which leaves byte 19 for the option byte.
            // Version 7 stops after the first.
            for (int a = 0; a < SSaWorkArea::Areas; ++a)
                Put16(p + 9 + 2 * a, sa.defaultScenes[a]);
            p[19] = sa.optionByte1;
        }
        break;
    case 10:
        Put16(p, sa.channels1);
        // Channel counts take two bytes in version 10, but the scene count and the default scene
        // only one, so values above 255 lose their high part.
        Put16(p + 2, sa.channels2);
        p[4] = quint8(sa.nbScenes);
        p[5] = quint8(sa.defaultScenes[0]);
        p[6] = flags;
        p[7] = sa.slaveNumber;
        break;
    default:
        break;
    }
}

void CDeviceManager::DecodeSaConfigPacket(const COBDevice* device)
{
    const int version = device ? device->nSaVersion : 0;
    if (device && device->bFullSa)
        EncodeDatesPacket();
    if (GetSaConfigPacketLength(device) == 0)
        return;
    const quint8* p = sa.configImage;
    auto readFlags = [this](quint8 flags, bool withMerge) {
        sa.option5 = flags & 1;
        sa.option4 = flags & 2;
        sa.option3 = flags & 4;
        if (withMerge)
            sa.merge = flags & 8;
        sa.slave = flags & 16;
        sa.summerTime = flags & 32;
        // The shift alone leaves a mode from 0 to 3, so no mask is needed.
        sa.ioMode = quint8(flags >> 6);
    };
    auto readIndexes = [this, device](quint8 indexes) {
        // The image holds positions only; the counts come from this device's layout row. The same
        // saConfig.nLayout must be in force as when the image was encoded, or other counts result.
        const unsigned short* row = ChannelRow(device);
        sa.channelIndex1 = indexes >> 4;
        sa.channelIndex2 = indexes & 0x0F;
        sa.channels1 = row[sa.channelIndex1];
        sa.channels2 = row[sa.channelIndex2];
    };
    switch (version) {
    case 1: case 3: case 2: case 4: case 6: case 9:
        readIndexes(p[0]);
        sa.nbScenes = p[1];
        sa.defaultScenes[0] = p[2];
        readFlags(p[3], true);
        sa.slaveNumber = p[4];
        if (version != 1 && version != 3)
            sa.displayOff = p[5];
        break;
    case 5:
        readIndexes(p[0]);
        sa.nbScenes = p[1];
        readFlags(p[2], true);
        sa.slaveNumber = p[3];
        for (int a = 0; a < 3; ++a)
            sa.defaultScenes[a] = p[4 + a];
        break;
    case 7: case 8: case 11:
        sa.channels1 = Get16(p);
        sa.channels2 = Get16(p + 2);
        sa.nbScenes = Get16(p + 4);
        readFlags(p[6], true);
        sa.slaveNumber = p[7];
        sa.displayOff = p[8];
        if (version == 7) {
            sa.defaultScenes[0] = Get16(p + 9);
        } else {
            for (int a = 0; a < SSaWorkArea::Areas; ++a)
                sa.defaultScenes[a] = Get16(p + 9 + 2 * a);
            sa.optionByte1 = p[19];
        }
        break;
    case 10:
        sa.channels1 = Get16(p);
        sa.channels2 = Get16(p + 2);
        sa.nbScenes = p[4];
        sa.defaultScenes[0] = p[5];
        readFlags(p[6], true);
        sa.slaveNumber = p[7];
        break;
    default:
        break;
    }
}

// ---- Clock and summer time ----

void CDeviceManager::EncodeClockPacket()
{
    // Two bytes of date, one of days and two of time; the values are copied as they stand, already
    // packed by whoever set them.
    Put16(sa.clockImage, sa.clockDate);
    sa.clockImage[2] = sa.clockDays;
    Put16(sa.clockImage + 3, sa.clockTime);
}

void CDeviceManager::DecodeClockPacket()
{
    sa.clockDate = Get16(sa.clockImage);
    sa.clockDays = sa.clockImage[2];
    sa.clockTime = Get16(sa.clockImage + 3);
}

void CDeviceManager::EncodeDatesPacket()
{
    for (int y = 0; y < SSaWorkArea::SummerYears; ++y) {
        // The QDate fields are the source here and the codes are overwritten. Dates outside the
        // years that can be held become 0.
        SetSaDate(sa.summerStartCodes[y], sa.summerStart[y]);
        SetSaDate(sa.summerEndCodes[y], sa.summerEnd[y]);
    }
}

void CDeviceManager::DecodeDatesPacket()
{
    for (int y = 0; y < SSaWorkArea::SummerYears; ++y) {
        // The opposite direction: the codes are the source, and a code of 0 turns into 1 January
        // of the first year.
        GetSaDate(sa.summerStartCodes[y], sa.summerStart[y]);
        GetSaDate(sa.summerEndCodes[y], sa.summerEnd[y]);
    }
}

// ---- Set-up and estimates ----

void CDeviceManager::InitSceneData()
{
    // Clears scene and trigger fields together. The scene number, the name and the step times are
    // not touched, so a caller starting a new scene sets them itself.
    sa.fadeTime = 0;
    sa.loops = 0;
    sa.jumpTarget = 0;
    sa.endAction = 0;
    sa.nbSteps = 0;
    sa.oldField = 0;
    sa.sceneDays = 0;
    // A mask of 0 lacks the 0x8000 mark, so GetSaMonth reads it as not set rather than as no
    // months.
    sa.sceneMonths = 0;
    sa.area = 0;
    sa.contactType = 0;
    sa.restart = 0;
    sa.noRelease = 0;
    sa.button = 0;
    sa.contact = 0;
    sa.dmxIn = 0;
    sa.remote = 0;
    sa.startDate = 0;
    sa.endDate = 0;
    sa.dayStart = 0;
    sa.dayStop = 0;
    sa.sensorStart = 0;
    sa.sensorStop = 0;
    sa.senseStart = 0;
    sa.senseStop = 0;
    // Hour 0, minute 255: no time.
    sa.startTime = 255;
    sa.endTime = 255;
}

namespace {
QDate LastSunday(int year, int month)
{
    QDate day(year, month, QDate(year, month, 1).daysInMonth());
    // Qt numbers Monday 1 to Sunday 7, so the remainder is the number of days since Sunday. 31
    // March 2021 is a Wednesday: three days back gives the 28th, and a Sunday stays put.
    return day.addDays(-(day.dayOfWeek() % 7));
}
} // namespace

void CDeviceManager::SetDefaultSummerDates()
{
    for (int y = 0; y < SSaWorkArea::SummerYears; ++y) {
        const int year = SSaWorkArea::FirstSummerYear + y;
        // Sets the QDate fields only; the packed codes keep their old values until
        // EncodeDatesPacket runs.
        sa.summerStart[y] = LastSunday(year, 3);
        sa.summerEnd[y] = LastSunday(year, 10);
    }
}

void CDeviceManager::ResetNbSaChannels()
{
    // Held for the whole walk, so that the list can't change under the loop in code that takes the
    // same lock. Devices that are not open keep their counts.
    std::lock_guard<std::recursive_mutex> lock(m_listLock);
    for (COBDevice* device : qAsConst(m_devices)) {
        if (device->IsOpen()) {
            device->saConfig.nChannelsA = 0;
            device->saConfig.nChannelsB = 0;
        }
    }
}

quint64 CDeviceManager::GetSaMemoryUsed(const COBDevice* device, int channels1, int channels2,
                                        const QList<int>& stepsPerScene)
{
    const int model = device ? device->nModel : 0;
    const bool full = device && device->bFullSa;
    const int maxSteps = full ? 4096 : 256;
    // Stays 0 for a null device and for models outside 2 to 16, so the estimate is then the fixed
    // part alone. Scenes beyond the limit are left out of the sum.
    int sceneLimit = 0;
    if (model >= 2 && model <= 3)
        sceneLimit = 64;
    else if (model >= 4 && model <= 8)
        sceneLimit = 128;
    else if (model >= 9 && model <= 16)
        sceneLimit = 254;
    const int scenes = std::min(stepsPerScene.size(), sceneLimit);
    const quint64 c1 = quint64(std::max(channels1, 0));
    const quint64 c2 = quint64(std::max(channels2, 0));
    const quint64 stepSize = c1 + (c2 >= 1 ? c2 : 0) + 4;
    // Negative step counts weigh nothing, and counts above the limit weigh as much as the limit.
    auto steps = [&](int i) { return quint64(qBound(0, stepsPerScene.at(i), maxSteps)); };
    // Up to the next multiple of 512: 900 becomes 1024, while 512 and 0 stay as they are.
    auto roundUp = [](quint64 bytes) { return (bytes + 511) / 512 * 512; };

    // One scene of 10 steps with 512 channels and no second universe: 10 * 516 + 15 = 5175,
    // rounded to 5632, plus 8704 gives 14336 bytes.
    if (model == 9 || model == 10 || model == 15 || model == 16) {
        quint64 bytes = 8704;
        for (int i = 0; i < scenes; ++i)
            bytes += roundUp(steps(i) * stepSize + 15);
        return bytes;
    }
    // Nothing is rounded on these models, and each universe in use pays its own 4 bytes per step.
    // The same scene on model 4 takes 532 + 5160 + 16 = 5708 bytes.
    if (model >= 1 && model <= 8) {
        quint64 bytes = c1 + 20 + (c2 >= 1 ? c2 + 4 : 0);
        for (int i = 0; i < scenes; ++i)
            bytes += (c1 + 4) * steps(i) + 16 + (c2 >= 1 ? (c2 + 4) * steps(i) : 0);
        return bytes;
    }
    // Reached by models 11 to 14 and by models outside 1 to 16, a null device included.
    quint64 bytes = 10752;
    for (int i = 0; i < scenes; ++i)
        bytes += roundUp(steps(i) * stepSize + 16);
    return bytes;
}

// ---- Predicates ----

bool CDeviceManager::IsSaDevice(const COBDevice* device) { return device && device->IsOpen(); }

// The null test inside IsSaDevice comes first, so bFullSa is read only from an existing, open
// device.
bool CDeviceManager::IsFullSaDevice(const COBDevice* device) { return IsSaDevice(device) && device->bFullSa; }

bool CDeviceManager::IsLastSaFirmware(const COBDevice* device)
{
    // True does not prove that a version was compared: null, closed and non-bFullSa devices also
    // give it, as do connection types other than the two below.
    if (!IsFullSaDevice(device))
        return true;
    switch (device->eCom) {
    case DEVICE_FTDI:
        return IsFirmwareHigherOrEqual(device, 1, 1, 5, 6);
    case DEVICE_WIFI:
        return IsFirmwareHigherOrEqual(device, 1, 1, 3, 2);
    default:
        return true;
    }
}
