/*
 * Translates the show behind `pSaShow` and one interface's configuration into the fields and
 * tables of an SSaWorkArea. The role tables and the 16-bit pairs come from the same walk over the
 * patched fixtures, ForEachChannel, while the stand-alone marks are read from the show as one byte
 * per channel. The work area is shared scratch space: staging the same table again replaces what
 * was there, so a caller sends or encodes it before staging the next universe or interface.
 * GetSaModes can also change the show itself, by giving area A a start scene.
 */
#include "devices/SaStaging.h"

#include "devices/DeviceManager.h"
#include "devices/OBDevice.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "devices/SaWorkArea.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "frame/OBColor.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr int Channels = 512;
constexpr unsigned char MarkedBit = 0x80;
constexpr int NbModes = 6;
enum { MODE_SCENES = 0, MODE_PAGES = 1, MODE_ZONES = 5, EMPTY_PLACE = 255 };

bool IsShowUniverse(int universe) { return pSaShow && universe >= 0 && universe < pSaShow->GetSaNbUniverses(); }

// Every channel of the universe's fixtures whose profile has a current mode.
void ForEachChannel(int universe, const std::function<void(const CFixture*, const COBChannel*)>& visit)
{
    if (!IsShowUniverse(universe))
        return;
    for (const CFixture* fixture : pSaShow->GetSaFixtures()) {
        if (!fixture || fixture->universe != universe || !fixture->profile)
            continue;
        const COBMode* mode = fixture->profile->GetCurrentMode();
        if (!mode)
            continue;
        for (const COBChannel* channel : mode->channels)
            visit(fixture, channel);
    }
}

// Gives 0 for a channel without a role, which leaves its place in the table untouched. The roles
// stay below bit 7, so the mark can be added to them without a clash.
unsigned char Role(obChannelType type)
{
    switch (type) {
    case CHANNEL_DIMMER:
    case CHANNEL_COLOR_DIMMER:
        return 1;
    case CHANNEL_RED:
        return 2;
    case CHANNEL_GREEN:
        return 3;
    case CHANNEL_BLUE:
        return 4;
    case CHANNEL_CYAN:
        return 5;
    case CHANNEL_MAGENTA:
        return 6;
    case CHANNEL_YELLOW:
        return 7;
    case CHANNEL_WHITE:
        return 8;
    default:
        return 0;
    }
}

// The show's stand-alone marks of a universe, null for none.
const unsigned char* Marks(int universe) { return IsShowUniverse(universe) ? pSaShow->GetSaDimmerMarks(universe) : nullptr; }

} // namespace

void GetSaColors(SSaWorkArea& sa, const COBColor* colors)
{
    for (int i = 0; i < 8; ++i) {
        sa.colors[i][0] = colors[i].r;
        sa.colors[i][1] = colors[i].g;
        sa.colors[i][2] = colors[i].b;
        sa.colors[i][3] = colors[i].w;
    }
}

void GetSaModes(SSaWorkArea& sa, const unsigned char* modes)
{
    int at = 0;
    bool scenesOrPages = false;
    for (int i = 0; i < NbModes; ++i) {
        const unsigned char mode = modes[i];
        scenesOrPages = scenesOrPages || mode == MODE_SCENES || mode == MODE_PAGES;
        // `at` stays put here, so the next mode overwrites the 255. The order 2, 5, 3 becomes 2,
        // 3; a Zones in the last place leaves the 255 standing.
        if (mode == MODE_ZONES && !g_bAreaDevices) {
            // The next place takes this position.
            sa.modeOrder[at] = EMPTY_PLACE;
            continue;
        }
        sa.modeOrder[at++] = mode;
    }
    if (scenesOrPages || !pSaShow || pSaShow->GetSaStartScene(0))
        return;
    // An area A without memory scenes gives null, which is then passed on as the start scene.
    ISaScene* first = GetNbSaMemScenes(0) > 0 ? GetSaMemScene(0) : nullptr;
    pSaShow->SetSaStartScene(0, first);
    sa.defaultScenes[0] = quint16(GetSaMemSceneIndex(first));
}

void GetSaAreas(SSaWorkArea& sa)
{
    for (int a = 0; a < SSaWorkArea::Areas; ++a)
        sa.areaFirst[a] = sa.areaLast[a] = sa.areaFileFirst[a] = sa.areaFileLast[a] = 0;
    const int count = std::min(GetSaNbAreas(), int(SSaWorkArea::Areas));
    if (!pSaShow || count < 1)
        return;
    // `n` counts the places filled and `a` the show's areas, so skipped areas leave no gap. With
    // ends 99, 199 and 299 and the second area empty, the places become 0 to 99 and 100 to 1023:
    // the skipped numbers fall to the next area kept.
    int n = 0;
    for (int a = 0; a < count; ++a) {
        if (GetNbSaMemScenes(a) == 0 && !SaEmptyAreasKeepZones())
            continue;
        const int last = std::clamp(pSaShow->GetSaAreaEnd(a), 0, 1023);
        sa.areaLast[n] = quint16(last);
        if (n < count - 1)
            sa.areaFirst[n + 1] = quint16(last + 1);
        ++n;
    }
    if (n > 0) {
        // The last range is stretched to the end, and the start already prepared for a following
        // area is taken back.
        sa.areaLast[n - 1] = 1023;
        if (n < SSaWorkArea::Areas)
            sa.areaFirst[n] = 0;
    }
}

void UpdateSaConfig(SSaWorkArea& sa, const CSaConfig& config, bool full, int maxChannels, int maxScenes,
                    int& slaveCounter)
{
    // std::clamp needs its upper bound at or above 0, so neither `maxChannels` nor `maxScenes` may
    // be negative.
    sa.channels1 = quint16(std::clamp(config.nChannelsA, 0, maxChannels));
    const bool second = config.nIoMode > 0 && config.iUniverseB >= 0 && config.nChannelsB > 0;
    sa.channels2 = quint16(second ? std::clamp(config.nChannelsB, 0, maxChannels) : 0);
    sa.ioMode = quint8(config.nIoMode & 0xFF);
    // The limit of 0xFFFF keeps the cast to 16 bits from wrapping.
    sa.nbScenes = quint16(std::clamp(GetNbSaMemScenes(), 0, std::min(maxScenes, 0xFFFF)));
    sa.merge = full && sa.ioMode == 2 && config.ucOptions[2];
    sa.slave = config.nSlave == 1;
    // The counter moves on for slaves alone. It must start at 1, since 0 stands for a master, and
    // the caller keeps it from one interface to the next.
    sa.slaveNumber = sa.slave ? quint8(slaveCounter++) : 0;
    sa.displayOff = full && config.ucOptions[0];
    sa.optionByte1 = full ? config.ucOptions[1] : 0;
    sa.option3 = full && config.ucOptions[3];
    sa.option4 = full && config.ucOptions[4];
    sa.option5 = config.ucOptions[5];
    sa.summerTime = config.ucOptions[6];
}

void UpdateSaChannels(SSaWorkArea& sa, int universe, int slot, bool dimmerBits)
{
    unsigned char* table = slot == 0 ? sa.channelTable1 : sa.channelTable2;
    std::memset(table, 0, Channels);
    ForEachChannel(universe, [table](const CFixture* fixture, const COBChannel* channel) {
        const int at = fixture->address + channel->index;
        const unsigned char role = Role(channel->type);
        // The low byte of a 16-bit channel gets no role. Where fixtures overlap, the later one
        // with a role wins.
        if (!channel->lsb && role && at >= 0 && at < Channels)
            table[at] = role;
    });
    // The mark is added whether or not the channel has a role: a marked red channel holds 0x82, a
    // marked channel without a role 0x80.
    const unsigned char* marks = Marks(universe);
    if (dimmerBits && marks)
        for (int i = 0; i < Channels; ++i)
            if (marks[i])
                table[i] |= MarkedBit;
}

void UpdateSa16Bit(SSaWorkArea& sa, bool split, int universe, int slot)
{
    QList<QPair<int, int>> pairs;
    ForEachChannel(universe, [&pairs](const CFixture* fixture, const COBChannel* channel) {
        // The role tables count channels from 0, these pairs from 1: address 10 and index 2 give
        // 13. A 0 in the tables therefore means an unused place.
        if (channel->msb && channel->partner)
            pairs.append({fixture->address + channel->index + 1, fixture->address + channel->partner->index + 1});
    });
    if (!split) {
        std::fill(std::begin(sa.table16Bit), std::end(sa.table16Bit), 0);
        // Two places a pair, so 128 pairs fit; further ones are dropped. The split tables below
        // take 256.
        const int n = std::min(int(pairs.size()), SSaWorkArea::TableSize / 2);
        for (int i = 0; i < n; ++i) {
            sa.table16Bit[2 * i] = quint16(pairs[i].first);
            sa.table16Bit[2 * i + 1] = quint16(pairs[i].second);
        }
        return;
    }
    quint16* coarse = slot == 0 ? sa.msbTable1 : sa.msbTable2;
    quint16* fine = slot == 0 ? sa.lsbTable1 : sa.lsbTable2;
    std::fill(coarse, coarse + SSaWorkArea::TableSize, 0);
    std::fill(fine, fine + SSaWorkArea::TableSize, 0);
    const int n = std::min(int(pairs.size()), int(SSaWorkArea::TableSize));
    for (int i = 0; i < n; ++i) {
        coarse[i] = quint16(pairs[i].first);
        fine[i] = quint16(pairs[i].second);
    }
}

bool WriteSa16Bit(CDeviceManager& manager, COBDevice* device, int universe, int slot)
{
    if (!device)
        return false;
    if (device->nSaVersion >= 6 && device->nSaVersion <= 11) {
        UpdateSa16Bit(manager.sa, true, universe, slot);
        // If the coarse table fails, the fine one is not sent.
        return manager.WriteStandAlone16BitMSB(device, slot) && manager.WriteStandAlone16BitLSB(device, slot);
    }
    // Both slots use the same pair table in this form, so it has to be sent before the other
    // universe is staged.
    UpdateSa16Bit(manager.sa, false, universe, slot);
    return manager.WriteStandAlone16Bit(device, slot);
}

void UpdateSaDimmer(SSaWorkArea& sa, int universe)
{
    const unsigned char* marks = Marks(universe);
    for (int i = 0; i < 64; ++i) {
        unsigned char byte = 0;
        // Without marks the whole table becomes 0. Channel 10 is bit 2 of byte 1, which adds 4 to
        // that byte.
        for (int b = 0; b < 8 && marks; ++b)
            if (marks[8 * i + b])
                byte |= static_cast<unsigned char>(1 << b);
        sa.dimmerTable[i] = byte;
    }
}
