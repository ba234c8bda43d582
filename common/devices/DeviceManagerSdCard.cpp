// The SD-card show file: a 60880-byte enciphered header of show tables, then per scene an
// enciphered 20-byte record and its steps in plain bytes, the channels of each step in a
// shuffled slot order drawn anew for every file.

#include "devices/DeviceKeys.h"
#include "devices/DeviceManager.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace {

// A whole number of 16-byte cipher blocks, 3805 of them, so enciphering adds no padding and scene
// 0 begins exactly at this offset.
constexpr int HeaderSize = 60880;
// Number of places a universe's channels are shuffled over; a universe below 64 channels uses one
// slot per channel.
constexpr int Slots = 64;

// Little-endian table entries; each table piece padded to whole cipher blocks.
void AppendLe16(QByteArray& out, const quint16* table, int count)
{
    // Low byte first, so 0x1234 is stored as 0x34, 0x12: the reverse of the scene records and of
    // the step times, which put the high byte first.
    for (int i = 0; i < count; ++i) {
        out.append(char(table[i] & 0xFF));
        out.append(char(table[i] >> 8));
    }
}

void AppendLe32(QByteArray& out, const quint32* table, int count)
{
    for (int i = 0; i < count; ++i)
        for (int b = 0; b < 4; ++b)
            out.append(char((table[i] >> (8 * b)) & 0xFF));
}

void PadBlock(QByteArray& out)
{
    // Adds nothing when the size is already a multiple of 16; 84 bytes grow to 96.
    while (out.size() % 16)
        out.append('\0');
}

void AppendBytes(QByteArray& out, const void* data, int size) { out.append(static_cast<const char*>(data), size); }

} // namespace

void CDeviceManager::InitSaShowData()
{
    saShow = SSaShowTables();
    // An all-zero permutation would take each slot from block 0, so no step may be written until
    // WriteStandAloneHeader has drawn a real one.
    std::memset(m_saPermutation, 0, sizeof m_saPermutation);
}

int CDeviceManager::GetStandAloneHeaderOffset(int) { return HeaderSize; }

int CDeviceManager::GetStandAloneSceneOffset(int steps, int channels1, int channels2)
{
    // Size of one scene in the file: the 32 is its 20-byte record rounded up to two cipher blocks,
    // and the 4 holds the two times of a step. Two steps of 128 and 64 channels take 196 * 2 + 32
    // = 424 bytes.
    return (channels1 + channels2 + 4) * steps + 32;
}

void CDeviceManager::EncryptToFile(QIODevice& file, const char* data, int length)
{
    CAes128 cipher;
    unsigned char key[CDeviceKeys::Size];
    CDeviceKeys::GetKey(3, key);
    cipher.SetKey(key);
    // The local copy of the key is wiped as soon as the cipher has been set up with it.
    std::memset(key, 0, sizeof key);
    for (int at = 0; at < length; at += CAes128::BlockSize) {
        unsigned char block[CAes128::BlockSize] = {};
        // The last block may be partial; the rest of it stays zero. Output therefore grows in
        // steps of 16 bytes, and a 20-byte record becomes 32.
        std::memcpy(block, data + at, size_t(std::min(length - at, int(CAes128::BlockSize))));
        unsigned char out[CAes128::BlockSize];
        cipher.EncryptBlock(block, out);
        file.write(reinterpret_cast<const char*>(out), CAes128::BlockSize);
    }
}

// Call this before writing any scene: it draws the permutation that later steps use. It also
// overwrites the scene, trigger and step-time fields of the work area while writing scene 0, so
// fill those in for the next scene afterwards.
void CDeviceManager::WriteStandAloneHeader(QIODevice& file, int saVersion, int channels1, int channels2,
                                           unsigned char** universes)
{
    (void)saVersion;  // every version has this layout
    // The shuffle: the first c1 slots permute among themselves, the rest among themselves,
    // so one permutation serves both universes.
    auto random = [this]() -> quint32 {
        // Both sources yield 31-bit values, 0 to 0x7FFFFFFF, the range the scaling in `draw`
        // counts on.
        return m_saRandom ? m_saRandom() & 0x7FFFFFFF : QRandomGenerator::global()->bounded(0x80000000u);
    };
    const int a = sa.channels1;
    const int b = sa.channels2;
    // With no second universe both limits are equal and one draw covers everything. With 512 and
    // 32 channels, c1 is 32 and c2 is 64: the small universe uses slots 0 to 31, which then hold
    // only blocks 0 to 31, all within its channels.
    const int small = b ? std::min(a, b) : a;
    const int large = b ? std::max(a, b) : a;
    const int c1 = std::clamp(small, 0, Slots);
    const int c2 = std::clamp(large, 0, Slots);
    std::memset(m_saPermutation, 0, sizeof m_saPermutation);
    auto draw = [&](int from, int to) {
        QList<int> left;
        for (int v = from; v < to; ++v)
            left.append(v);
        for (int slot = from; slot < to; ++slot) {
            // Scales 31 random bits to an index into the values left: with 4 left, 0x60000000
            // gives 3. takeAt removes the value, so no block is drawn twice.
            const int k = int(quint64(random()) * quint64(left.size()) >> 31);
            m_saPermutation[slot] = quint8(left.takeAt(std::min(k, left.size() - 1)));
        }
    };
    draw(0, c1);
    if (c1 < c2)
        draw(c1, c2);
    unsigned char inverse[Slots] = {};
    // The steps are written through the permutation, but the header stores its inverse: if slot 0
    // holds block 5, inverse[5] is 0, which tells where block 5 is found.
    for (int i = 0; i < c2; ++i)
        inverse[m_saPermutation[i]] = quint8(i);

    // The configuration record in the layout of format versions 8 and 11.
    CNetworkDevice layout(QString(), DEVICE_ETHERNET, 0);
    layout.nSaVersion = 8;
    layout.bFullSa = true;
    // With bFullSa set this also repacks the summer dates, so the codes appended further down are
    // current. Version 8 gives the 20-byte image copied next.
    EncodeSaConfigPacket(&layout);

    QByteArray h;
    h.reserve(HeaderSize);
    AppendBytes(h, inverse, Slots);
    AppendBytes(h, sa.configImage, 20);
    // Slots and configuration make 84 bytes, so 12 zeros follow.
    PadBlock(h);
    AppendBytes(h, sa.modeOrder, 16);
    AppendLe32(h, saShow.offsets, SSaShowTables::Scenes);
    for (int i = 0; i < SSaWorkArea::Areas; ++i) {
        AppendLe16(h, &sa.areaFirst[i], 1);
        AppendLe16(h, &sa.areaLast[i], 1);
    }
    PadBlock(h);
    for (int i = 0; i < SSaWorkArea::Areas; ++i) {
        AppendLe16(h, &sa.areaFileFirst[i], 1);
        AppendLe16(h, &sa.areaFileLast[i], 1);
    }
    PadBlock(h);
    AppendLe16(h, saShow.remotes, SSaShowTables::Remotes);
    PadBlock(h);
    AppendLe16(h, saShow.buttons, SSaShowTables::Buttons);
    PadBlock(h);
    AppendLe16(h, saShow.contacts, SSaShowTables::Contacts);
    AppendBytes(h, saShow.contactBytes, 32);
    AppendLe16(h, saShow.dmxIn, SSaShowTables::Scenes);
    for (int y = 0; y < SSaWorkArea::SummerYears; ++y) {
        AppendLe16(h, &sa.summerStartCodes[y], 1);
        AppendLe16(h, &sa.summerEndCodes[y], 1);
    }
    AppendBytes(h, sa.colors, 32);
    AppendLe16(h, sa.msbTable1, SSaWorkArea::TableSize);
    AppendLe16(h, sa.msbTable2, SSaWorkArea::TableSize);
    AppendLe16(h, sa.lsbTable1, SSaWorkArea::TableSize);
    AppendLe16(h, sa.lsbTable2, SSaWorkArea::TableSize);
    AppendBytes(h, sa.channelTable1, 512);
    AppendBytes(h, sa.channelTable2, 512);
    AppendLe16(h, saShow.startTimes, SSaShowTables::Scenes);
    AppendLe16(h, saShow.endTimes, SSaShowTables::Scenes);
    AppendLe16(h, saShow.startDates, SSaShowTables::Scenes);
    AppendLe16(h, saShow.endDates, SSaShowTables::Scenes);
    for (int i = 0; i < SSaShowTables::Scenes; ++i) {
        h.append(char(saShow.dayStart[i]));
        h.append(char(saShow.dayStop[i]));
    }
    AppendLe16(h, saShow.sensorStart, SSaShowTables::Scenes);
    AppendLe16(h, saShow.sensorStop, SSaShowTables::Scenes);
    AppendBytes(h, saShow.senseStart, SSaShowTables::Scenes);
    AppendBytes(h, saShow.senseStop, SSaShowTables::Scenes);
    AppendBytes(h, saShow.names, int(sizeof saShow.names));
    // Adding, removing or resizing a table above shifts what follows it; this check catches a
    // change in the total, though not two tables swapped.
    Q_ASSERT(h.size() == HeaderSize);
    EncryptToFile(file, h.constData(), h.size());

    // Scene 0: the empty scene of one dark step.
    InitSceneData();
    sa.fileSceneNumber = 0;
    sa.sceneNumber = 0;
    // InitSceneData has just set the step count to 0, so the 1 must come after it. It leaves the
    // scene numbers and the step times alone, hence the assignments around this one.
    sa.nbSteps = 1;
    sa.stepTime1 = 0;
    sa.stepTime2 = 0;
    WriteStandAloneScene(file);
    WriteStandAloneStep(file, 0, channels1, 1, channels2, universes);
}

// Unlike the one-byte number sent to an interface, the file's scene number takes two bytes. The
// last four bytes of the record stay zero, and sa.nbSteps must equal the number of steps written
// after it.
void CDeviceManager::WriteStandAloneScene(QIODevice& file)
{
    quint8 r[20] = {};
    r[0] = quint8(sa.fileSceneNumber >> 8);
    r[1] = quint8(sa.fileSceneNumber);
    r[2] = quint8(sa.fadeTime >> 8);
    r[3] = quint8(sa.fadeTime);
    r[4] = sa.loops;
    r[5] = sa.jumpTarget;
    r[6] = sa.endAction;
    r[7] = quint8(sa.nbSteps >> 8);
    r[8] = quint8(sa.nbSteps);
    r[9] = quint8(sa.sceneMonths >> 8);
    r[10] = quint8(sa.sceneMonths);
    r[11] = sa.sceneDays;
    r[12] = sa.contactType;
    r[13] = sa.restart;
    r[14] = sa.area;
    r[15] = sa.noRelease;
    EncryptToFile(file, reinterpret_cast<const char*>(r), int(sizeof r));
}

void CDeviceManager::WriteStandAloneStep(QIODevice& file, int universe1, int channels1, int universe2, int channels2,
                                         unsigned char** universes)
{
    const quint8 times[4] = {quint8(sa.stepTime1 >> 8), quint8(sa.stepTime1), quint8(sa.stepTime2 >> 8),
                             quint8(sa.stepTime2)};
    file.write(reinterpret_cast<const char*>(times), 4);
    // Each universe in min(channels, 64) slots of channels / 64 bytes (1 below 64 channels),
    // slot i taken from the block at permutation[i]; nothing is read past the universe.
    auto writeUniverse = [&](int universe, int channels) {
        channels = std::clamp(channels, 0, 512);
        if (channels == 0 || !universes || universe < 0 || !universes[universe])
            return;
        const unsigned char* levels = universes[universe];
        const int slotCount = std::min(channels, Slots);
        // 512 channels give 64 slots of 8 bytes, so a slot whose permutation value is 5 carries
        // levels 40 to 47. With 32 channels there are 32 slots of one byte.
        const int block = std::max(channels / Slots, 1);
        for (int i = 0; i < slotCount; ++i) {
            const int start = m_saPermutation[i] * block;
            const int n = std::clamp(512 - start, 0, block);
            file.write(reinterpret_cast<const char*>(levels + start), n);
        }
    };
    writeUniverse(universe1, channels1);
    writeUniverse(universe2, channels2);
}
