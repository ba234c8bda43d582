/*
 * Reads and writes one fixture's level bytes inside a step and keeps the owning scene's active
 * flags in line with them. Setters for colour and pan/tilt look up channel indexes in the profile
 * and end in SetLevel, which stores through PutLevel and then flags the channel. Bulk reads from
 * the DMX input, edit layer or scene layer call PutLevel directly, so that flags change under
 * their own conditions or not at all. Bytes belong to the step, and a write past the stored length
 * makes the step grow the record.
 */
#include "playback/FixtureLevels.h"

#include <algorithm>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "frame/OBColorConv.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Show.h"

namespace {
// The last channel of a universe's DMX-in recording range.
int RecordLast(int universe)
{
    // Without settings, or for a universe outside the configured ones, the range runs to the
    // universe's last channel.
    if (pIniFile && universe >= 0 && universe < CIniFile::NB_RECORD_UNIVERSES)
        return pIniFile->m_iRecordLast[universe];
    return CUniverseTable<unsigned char>::CHANNELS - 1;
}
}

int CFixtureLevels::ChannelCount(const CFixture* fixture)
{
    // Without a profile the record has one byte, the size of a raw channel.
    return fixture && fixture->profile ? fixture->profile->GetNbChannels() : 1;
}

CFixtureLevels::CFixtureLevels(CStep* step, int index)
    : fixture(nullptr), profile(nullptr), scene(nullptr), nbChannels(0), m_step(step), m_index(index)
{
    // A bad step or index leaves fixture null, which makes IsValidChannel and Covers return false
    // and the bulk reads do nothing.
    if (!step || index < 0 || index >= step->RecordCount())
        return;
    const SStepSlot& slot = step->Slot(index);
    fixture = slot.fixture;
    profile = slot.profile;
    scene = step->scene;
    nbChannels = slot.nbChannels;
    // The view spans the stored bytes, not nbChannels. With 10 bytes stored for 16 channels,
    // channel 12 reads as 0 until a write grows the record.
    levels = CLevelBytes(reinterpret_cast<char*>(step->Bytes(index)), slot.size);
}

bool CFixtureLevels::IsValidChannel(int channel) const
{
    if (!fixture || !pShow || channel < 0)
        return false;
    // A fixture at address 510 with 4 channels has valid channels 0 and 1; channel 2 would land on
    // 512, past the end of the universe.
    const int address = fixture->address + channel;
    return fixture->universe >= 0 && fixture->universe < pShow->GetNbUniverses() && address >= 0 &&
           address < CUniverseTable<unsigned char>::CHANNELS;
}

bool CFixtureLevels::Covers(int universe, int address) const
{
    // Tests against nbChannels rather than the stored size, so a channel with no byte yet still
    // counts. Address 10 with 4 channels covers 10 to 13.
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
    if (channel >= levels.size()) {
        if (!m_step)
            return;
        m_step->ResizeRecord(m_index, channel + 1);
        // Growing can move the step's block, so this view must be rebuilt before the write below.
        // Writing channel 12 to a 10-byte record makes it 13 bytes long.
        levels = CLevelBytes(reinterpret_cast<char*>(m_step->Bytes(m_index)), channel + 1);
    }
    levels[channel] = static_cast<char>(level);
}

void CFixtureLevels::SetLevel(int channel, unsigned char level)
{
    if (channel < 0)
        return;
    PutLevel(channel, level);
    // A channel that is already active skips the call, and with it the levelsChanged flag. The
    // byte is stored in either case, even when the position lies outside the universes.
    if (scene && IsValidChannel(channel) && !scene->IsActivChannel(fixture->universe, fixture->address + channel))
        UpdateActivChannels(channel);
}

void CFixtureLevels::UpdateActivChannels(int channel)
{
    if (!scene || !fixture)
        return;
    scene->SetActivChannel(fixture->universe, fixture->address + channel, true);
    if (profile && channel >= 0 && channel < profile->GetNbChannels()) {
        // The fine channel is flagged together with its coarse one, although its own byte is not
        // written here.
        if (const COBChannel* fine = profile->GetChannel(channel)->GetFineChannel())
            scene->SetActivChannel(fixture->universe, fixture->address + fine->index, true);
    }
    if (pShow)
        pShow->mainWndFlags.levelsChanged = true;
}

bool CFixtureLevels::ReadDmxLevels(bool selectionOnly, bool fromInput, const unsigned char* input)
{
    if (!fixture || !pShow)
        return false;
    const int universe = fixture->universe;
    const int address = fixture->address;
    bool activated = false;
    // Stores each level, but a 0 never activates a channel here, unlike in SetLevel. Reading a
    // dark input therefore leaves the scene's flags as they were.
    auto take = [&](int i, unsigned char level) {
        PutLevel(i, level);
        if (level != 0 && scene && !scene->IsActivChannel(universe, address + i)) {
            UpdateActivChannels(i);
            activated = true;
        }
    };

    if (fromInput) {
        // Cuts the record at the end of the recording range. With a last channel of 99, address 96
        // and 8 channels, the count is min(8, 4) = 4. A fixture starting beyond the range gives 0
        // or less, so the loop does not run; channels left out keep their bytes.
        const int count = std::min(nbChannels, RecordLast(universe) - address + 1);
        for (int i = 0; i < count; ++i)
            if (IsValidChannel(i))
                take(i, input ? input[address + i] : pShow->dmxInLevels[universe][address + i]);
        return activated;
    }

    const int profileChannels = profile ? profile->GetNbChannels() : 0;
    for (int i = 0; i < nbChannels; ++i) {
        if (!IsValidChannel(i)) {
            PutLevel(i, 0);
            continue;
        }
        // An edit level counts only while its flag is set; otherwise the channel reads as 0,
        // whatever value the edit layer still holds.
        const unsigned char level =
            pShow->editFlags[universe][address + i] ? pShow->editLevels[universe][address + i] : 0;
        // Unselected channels are cleared without touching their active flags. A record without a
        // profile has no selection to test, so all its valid channels are taken.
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
    // Goes through PutLevel, so copying the scene layer activates nothing; channels outside the
    // universes keep their bytes.
    for (int i = 0; i < nbChannels; ++i)
        if (IsValidChannel(i))
            PutLevel(i, pShow->sceneLevels[fixture->universe][fixture->address + i]);
}

void CFixtureLevels::ConvertColor(const CFixtureProfile* profile, unsigned char& r, unsigned char& g,
                                  unsigned char& b)
{
    ConvertColor(profile->colorType, r, g, b);
}

void CFixtureLevels::ConvertColor(obColorType colorType, unsigned char& r, unsigned char& g, unsigned char& b)
{
    // Converts in place: afterwards r, g and b hold the three components of the target kind, in
    // channel order. Other colour kinds pass through unchanged.
    if (colorType == COLOR_CMY)
        RGBtoCMY(r, g, b);
    else if (colorType == COLOR_HSV)
        RGBtoHSV(r, g, b);
}

void CFixtureLevels::SetColorGroup(int beam, unsigned char r, unsigned char rFine, unsigned char g,
                                   unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                                   unsigned char wFine, bool convert, bool master)
{
    SColorRoute route;
    // Must come before the conversion, which dereferences the profile: ColorRoute fails when there
    // is none. The fine and white bytes are never converted.
    if (!ColorRoute(beam, master, route))
        return;
    if (convert)
        ConvertColor(r, g, b);
    const unsigned char coarse[4] = {r, g, b, w};
    const unsigned char fine[4] = {rFine, gFine, bFine, wFine};
    for (int c = 0; c < 4; ++c) {
        if (route.coarse[c] >= 0)
            SetLevel(route.coarse[c], coarse[c]);
        if (route.fine[c] >= 0)
            SetLevel(route.fine[c], fine[c]);
    }
}

bool CFixtureLevels::ColorRoute(int group, bool master, SColorRoute& route) const
{
    if (!profile)
        return false;
    const QList<obColorGroup>& groups = master ? profile->masterColors : profile->colorBeams;
    if (group < 0 || group >= groups.size())
        return false;
    const obColorGroup& channels = groups.at(group);
    // Without white, component 3 gets -1 for both coarse and fine, so the caller's white level is
    // dropped. Fine entries also need a 16-bit colour profile.
    const int components = profile->hasWhite ? 4 : 3;
    for (int c = 0; c < 4; ++c) {
        const bool used = c < components;
        route.coarse[c] = used && channels.channels[c] ? channels.channels[c]->index : -1;
        route.fine[c] = used && profile->color16Bit && channels.fines[c] ? channels.fines[c]->index : -1;
    }
    return true;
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
    // The beam index is checked here because this path reads the colour group directly instead of
    // going through ColorRoute.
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
    // value() gives null when the preset list is shorter than the channel list, so a missing range
    // reaches MapToRange as null instead of reading out of bounds. The fine channel lookup below
    // relies on the same behaviour.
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
