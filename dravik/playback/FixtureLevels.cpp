#include "playback/FixtureLevels.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "frame/OBColorConv.h"
#include "playback/RecordPool.h"
#include "playback/Scene.h"
#include "show/Show.h"

namespace {
// The word before every record.
constexpr std::uint64_t kHeapRecord = 0x6865617072656364ULL;
constexpr std::uint64_t kPooledRecord = 0x706f6f6c72656364ULL;
constexpr std::size_t kTag = CRecordPool::ALIGN;
static_assert(alignof(CFixtureLevels) <= kTag, "a record must sit right after its tag word");
static_assert(sizeof(std::uint64_t) <= kTag, "the tag word must fit before the record");
static_assert(sizeof(CLevelBytes) <= 16, "a step holds thousands of records: keep their bytes' handle small");


// The last channel of a universe's DMX-in recording range.
int RecordLast(int universe)
{
    if (pIniFile && universe >= 0 && universe < CIniFile::NB_RECORD_UNIVERSES)
        return pIniFile->m_iRecordLast[universe];
    return CUniverseTable<unsigned char>::CHANNELS - 1;
}
}

void* CFixtureLevels::operator new(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(::operator new(size + kTag));
    *reinterpret_cast<std::uint64_t*>(block) = kHeapRecord;
    return block + kTag;
}

void CFixtureLevels::operator delete(void* record) noexcept
{
    if (!record)
        return;
    auto* block = static_cast<unsigned char*>(record) - kTag;
    // A pooled record's memory goes with its pool.
    if (*reinterpret_cast<const std::uint64_t*>(block) == kHeapRecord)
        ::operator delete(block);
}

int CFixtureLevels::ChannelCount(const CFixture* fixture)
{
    return fixture && fixture->profile ? fixture->profile->GetNbChannels() : 1;
}

std::size_t CFixtureLevels::PooledSize(int channels)
{
    return kTag + CRecordPool::Round(sizeof(CFixtureLevels)) + CRecordPool::Round(std::size_t(std::max(channels, 0)));
}

namespace {
// Tags pooled room for a record of `channels` bytes: the record's place and its bytes'.
void* PlaceRecord(CRecordPool& pool, int channels, char*& storage)
{
    auto* block = static_cast<unsigned char*>(pool.Allocate(CFixtureLevels::PooledSize(channels)));
    *reinterpret_cast<std::uint64_t*>(block) = kPooledRecord;
    storage = reinterpret_cast<char*>(block + kTag + CRecordPool::Round(sizeof(CFixtureLevels)));
    return block + kTag;
}
}

CFixtureLevels* CFixtureLevels::NewIn(CRecordPool& pool, CFixture* levelsFixture, CScene* levelsScene, bool read,
                                      bool selectionOnly, bool fromInput)
{
    char* storage = nullptr;
    void* at = PlaceRecord(pool, ChannelCount(levelsFixture), storage);
    return ::new (at) CFixtureLevels(levelsFixture, levelsScene, read, selectionOnly, fromInput, storage);
}

CFixtureLevels* CFixtureLevels::NewIn(CRecordPool& pool, const CFixtureLevels* source, CScene* levelsScene)
{
    char* storage = nullptr;
    void* at = PlaceRecord(pool, source->levels.size(), storage);
    return ::new (at) CFixtureLevels(source, levelsScene, storage);
}

CFixtureLevels::CFixtureLevels(CFixture* levelsFixture, CScene* levelsScene, bool read, bool selectionOnly,
                               bool fromInput)
    : CFixtureLevels(levelsFixture, levelsScene, read, selectionOnly, fromInput, nullptr)
{
}

CFixtureLevels::CFixtureLevels(CFixture* levelsFixture, CScene* levelsScene, bool read, bool selectionOnly,
                               bool fromInput, char* storage)
    : fixture(levelsFixture), profile(levelsFixture ? levelsFixture->profile : nullptr), scene(levelsScene),
      nbChannels(ChannelCount(levelsFixture))
{
    if (storage)
        levels.Borrow(storage, nbChannels);
    levels.fill('\0', nbChannels);
    if (read)
        ReadDmxLevels(selectionOnly, fromInput);
}

CFixtureLevels::CFixtureLevels(const CFixtureLevels* source, CScene* levelsScene)
    : CFixtureLevels(source, levelsScene, nullptr)
{
}

CFixtureLevels::CFixtureLevels(const CFixtureLevels* source, CScene* levelsScene, char* storage)
    : fixture(source->fixture), profile(source->profile), scene(levelsScene), nbChannels(source->nbChannels)
{
    if (storage)
        levels.Borrow(storage, source->levels.size());
    levels = source->levels;
}

bool CFixtureLevels::IsValidChannel(int channel) const
{
    if (!fixture || !pShow || channel < 0)
        return false;
    const int address = fixture->address + channel;
    return fixture->universe >= 0 && fixture->universe < pShow->GetNbUniverses() && address >= 0 &&
           address < CUniverseTable<unsigned char>::CHANNELS;
}

bool CFixtureLevels::Covers(int universe, int address) const
{
    return fixture && fixture->universe == universe && address >= fixture->address &&
           address < fixture->address + nbChannels;
}

unsigned char CFixtureLevels::GetLevel(int channel) const
{
    return channel >= 0 && channel < levels.size() ? static_cast<unsigned char>(levels.at(channel)) : 0;
}

void CFixtureLevels::PutLevel(int channel, unsigned char level)
{
    if (channel < 0)
        return;
    if (channel >= levels.size())
        levels.resize(channel + 1);
    levels[channel] = static_cast<char>(level);
}

void CFixtureLevels::SetLevel(int channel, unsigned char level)
{
    if (channel < 0)
        return;
    PutLevel(channel, level);
    if (scene && IsValidChannel(channel) && !scene->IsActivChannel(fixture->universe, fixture->address + channel))
        UpdateActivChannels(channel);
}

void CFixtureLevels::UpdateActivChannels(int channel)
{
    if (!scene || !fixture)
        return;
    scene->SetActivChannel(fixture->universe, fixture->address + channel, true);
    if (profile && channel >= 0 && channel < profile->GetNbChannels()) {
        if (const COBChannel* fine = profile->GetChannel(channel)->GetFineChannel())
            scene->SetActivChannel(fixture->universe, fixture->address + fine->index, true);
    }
    if (pShow)
        pShow->mainWndFlags.levelsChanged = true;
}

bool CFixtureLevels::ReadDmxLevels(bool selectionOnly, bool fromInput)
{
    if (!fixture || !pShow)
        return false;
    const int universe = fixture->universe;
    const int address = fixture->address;
    bool activated = false;
    auto take = [&](int i, unsigned char level) {
        PutLevel(i, level);
        if (level != 0 && scene && !scene->IsActivChannel(universe, address + i)) {
            UpdateActivChannels(i);
            activated = true;
        }
    };

    if (fromInput) {
        const int count = std::min(nbChannels, RecordLast(universe) - address + 1);
        for (int i = 0; i < count; ++i)
            if (IsValidChannel(i))
                take(i, pShow->dmxInLevels[universe][address + i]);
        return activated;
    }

    const int profileChannels = profile ? profile->GetNbChannels() : 0;
    for (int i = 0; i < nbChannels; ++i) {
        if (!IsValidChannel(i)) {
            PutLevel(i, 0);
            continue;
        }
        const unsigned char level =
            pShow->editFlags[universe][address + i] ? pShow->editLevels[universe][address + i] : 0;
        if (selectionOnly && profile &&
            (i >= profileChannels || !fixture->IsSelectedChannel(profile->GetChannel(i)))) {
            PutLevel(i, 0);
            continue;
        }
        take(i, level);
    }
    return activated;
}

void CFixtureLevels::UpdateDmxLevels()
{
    if (!pShow)
        return;
    for (int i = 0; i < nbChannels; ++i)
        if (IsValidChannel(i))
            PutLevel(i, pShow->sceneLevels[fixture->universe][fixture->address + i]);
}

void CFixtureLevels::ConvertColor(unsigned char& r, unsigned char& g, unsigned char& b) const
{
    if (profile->colorType == COLOR_CMY)
        RGBtoCMY(r, g, b);
    else if (profile->colorType == COLOR_HSV)
        RGBtoHSV(r, g, b);
}

void CFixtureLevels::SetColorGroup(int beam, unsigned char r, unsigned char rFine, unsigned char g,
                                   unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                                   unsigned char wFine, bool convert, bool master)
{
    if (!profile)
        return;
    const QList<obColorGroup>& groups = master ? profile->masterColors : profile->colorBeams;
    if (beam < 0 || beam >= groups.size())
        return;
    if (convert)
        ConvertColor(r, g, b);
    const obColorGroup& group = groups.at(beam);
    const unsigned char coarse[4] = {r, g, b, w};
    const unsigned char fine[4] = {rFine, gFine, bFine, wFine};
    const int components = profile->hasWhite ? 4 : 3;
    for (int c = 0; c < components; ++c) {
        if (group.channels[c])
            SetLevel(group.channels[c]->index, coarse[c]);
        if (profile->color16Bit && group.fines[c])
            SetLevel(group.fines[c]->index, fine[c]);
    }
}

void CFixtureLevels::SetColorLevels(int beam, unsigned char r, unsigned char rFine, unsigned char g,
                                    unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                                    unsigned char wFine, bool convert)
{
    SetColorGroup(beam, r, rFine, g, gFine, b, bFine, w, wFine, convert, false);
}

void CFixtureLevels::SetMasterColorLevels(int beam, unsigned char r, unsigned char rFine, unsigned char g,
                                          unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                                          unsigned char wFine, bool convert)
{
    SetColorGroup(beam, r, rFine, g, gFine, b, bFine, w, wFine, convert, true);
}

void CFixtureLevels::SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2,
                                    unsigned char c2Fine, unsigned char c3, unsigned char c3Fine, unsigned char w,
                                    unsigned char wFine, bool convert, bool master)
{
    SetColorGroup(group, c1, c1Fine, c2, c2Fine, c3, c3Fine, w, wFine, convert, master);
}

void CFixtureLevels::SetVideoColorLevels(int beam, unsigned char r, unsigned char g, unsigned char b)
{
    if (!profile || !profile->HasColorMixing() || beam < 0 || beam >= profile->colorBeams.size())
        return;
    ConvertColor(r, g, b);
    const obColorGroup& group = profile->colorBeams.at(beam);
    const unsigned char values[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
        if (group.channels[c])
            SetLevel(group.channels[c]->index, values[c]);
}

void CFixtureLevels::SetPanTilt(int beam, int index, unsigned char coarse, unsigned char fine, bool master,
                                bool tilt)
{
    if (!profile)
        return;
    const QList<obPanTiltGroup>& groups = master ? profile->masterPanTilts : profile->panTiltBeams;
    if (beam < 0 || beam >= groups.size())
        return;
    const obPanTiltGroup& group = groups.at(beam);
    const QList<COBChannel*>& channels = tilt ? group.tilts : group.pans;
    if (index < 0 || index >= channels.size() || !channels.at(index))
        return;
    const COBPreset* range = (tilt ? group.tiltPresets : group.panPresets).value(index);
    SetLevel(channels.at(index)->index, CFixture::MapToRange(coarse, range));
    if (profile->panTilt16Bit) {
        if (const COBChannel* fineChannel = (tilt ? group.fineTilts : group.finePans).value(index))
            SetLevel(fineChannel->index, fine);
    }
}

void CFixtureLevels::SetPanLevel(int beam, int index, unsigned char coarse, unsigned char fine, bool master)
{
    SetPanTilt(beam, index, coarse, fine, master, false);
}

void CFixtureLevels::SetTiltLevel(int beam, int index, unsigned char coarse, unsigned char fine, bool master)
{
    SetPanTilt(beam, index, coarse, fine, master, true);
}
