#include "playback/Step.h"

#include <algorithm>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "show/Group.h"
#include "show/Show.h"

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

int ChannelCount(const CFixture* fixture)
{
    return fixture->profile ? fixture->profile->GetNbChannels() : 1;
}

// One of the fixture's channels is set in the edit layer.
bool HasEditedChannel(const CFixture* fixture)
{
    const unsigned char* flags = pShow->editFlags[fixture->universe];
    const int end = std::min(fixture->address + ChannelCount(fixture), int(kChannels));
    for (int a = std::max(fixture->address, 0); a < end; ++a)
        if (flags[a])
            return true;
    return false;
}

const QList<CFixture*>* SelectedFixtures()
{
    return pShow && pShow->curGroup ? &pShow->curGroup->selectedFixtures : nullptr;
}

// The preset level of `level` on a channel: scaled into the channel's first preset that is
// the same preset as `preset`; false when the channel has none.
bool ScaleToPreset(const COBChannel* channel, const COBPreset* preset, unsigned char level, unsigned char& out)
{
    for (const COBPreset* p : channel->presets) {
        if (!p->IsSamePreset(preset))
            continue;
        out = static_cast<unsigned char>(p->dmxStart + (p->dmxEnd - p->dmxStart) * level / 255);
        return true;
    }
    return false;
}
}

bool CStep::IsInShow(const CFixture* fixture)
{
    return fixture && pShow && fixture->universe >= 0 && fixture->universe < pShow->GetNbUniverses() &&
           fixture->address >= 0 && fixture->address + ChannelCount(fixture) <= kChannels;
}

CStep::CStep(CScene* stepScene, bool readLevels, bool selectionOnly) : scene(stepScene)
{
    if (readLevels)
        Read(stepScene, selectionOnly);
}

void CStep::Read(CScene* stepScene, bool selectionOnly)
{
    if (!pShow)
        return;
    if (selectionOnly) {
        if (const QList<CFixture*>* selected = SelectedFixtures())
            for (CFixture* fixture : *selected)
                if (IsInShow(fixture))
                    fixtLevels.append(NewRecord(fixture, stepScene, true, true, false));
        return;
    }
    if (pShow->globalGroup)
        for (CFixture* fixture : qAsConst(pShow->globalGroup->fixtures))
            if (IsInShow(fixture) && HasEditedChannel(fixture))
                fixtLevels.append(NewRecord(fixture, stepScene, true, false, false));
    // Edited channels that no fixture record made active: raw channels.
    for (int u = 0; u < pShow->GetNbUniverses(); ++u) {
        for (int a = 0; a < kChannels; ++a) {
            if (!pShow->editFlags[u][a] || (stepScene && stepScene->IsActivChannel(u, a)))
                continue;
            if (CFixture* raw = pShow->GetVirtualFixture(u, a))
                fixtLevels.append(NewRecord(raw, stepScene, true, false, false));
        }
    }
}

CStep::CStep(CScene* stepScene, const CStep* source, CEffect* stepEffect)
    : fadeTime(source->fadeTime), waitTime(source->waitTime), scene(stepScene), effect(stepEffect)
{
    std::size_t room = 0;
    for (const CFixtureLevels* levels : source->fixtLevels)
        room += CFixtureLevels::PooledSize(levels->levels.size());
    pool.Reserve(room);
    fixtLevels.reserve(source->fixtLevels.size());
    for (const CFixtureLevels* levels : source->fixtLevels)
        fixtLevels.append(CFixtureLevels::NewIn(pool, levels, stepScene));
}

CStep::CStep(CScene* stepScene, int fade, int wait, CEffect* stepEffect)
    : fadeTime(fade), waitTime(wait), scene(stepScene), effect(stepEffect)
{
    if (!stepEffect)
        return;
    const bool read = !(stepScene && stepScene->IsEffect());
    const int count = stepEffect->fixtures.size();
    // An effect's frames are built by the thousand: one block and one list growth per step.
    std::size_t room = 0;
    int records = 0;
    for (int i = 0; i < count; ++i) {
        CFixture* fixture = stepEffect->fixtures.at(i);
        if (stepEffect->fixtureSel.value(i) && IsInShow(fixture)) {
            room += CFixtureLevels::PooledSize(CFixtureLevels::ChannelCount(fixture));
            ++records;
        }
    }
    pool.Reserve(room);
    fixtLevels.reserve(records);
    for (int i = 0; i < count; ++i) {
        CFixture* fixture = stepEffect->fixtures.at(i);
        if (stepEffect->fixtureSel.value(i) && IsInShow(fixture))
            fixtLevels.append(CFixtureLevels::NewIn(pool, fixture, stepScene, read, true, false));
    }
}

CFixtureLevels* CStep::NewRecord(CFixture* fixture, CScene* stepScene, bool read, bool selectionOnly,
                                 bool fromInput)
{
    return CFixtureLevels::NewIn(pool, fixture, stepScene, read, selectionOnly, fromInput);
}

CStep::CStep(CScene* stepScene, int fade, int wait, int universe)
    : fadeTime(fade), waitTime(wait), scene(stepScene)
{
    RecordDmxLevels(stepScene, universe);
}

CStep::~CStep()
{
    qDeleteAll(fixtLevels);
}

void CStep::RecordDmxLevels(CScene* stepScene, int universe)
{
    if (!pShow || universe < 0 || universe >= pShow->GetNbUniverses())
        return;
    int first = 0;
    int last = kChannels - 1;
    if (pIniFile && universe < CIniFile::NB_RECORD_UNIVERSES) {
        first = std::max(pIniFile->m_iRecordFirst[universe], 0);
        last = std::min(pIniFile->m_iRecordLast[universe], kChannels - 1);
    }
    // The range's last channel is recorded too, as the record's own reading does.
    for (int a = first; a <= last;) {
        CFixture* fixture = pShow->fixtureMap[universe][a];
        if (fixture) {
            if (IsInShow(fixture))
                fixtLevels.append(NewRecord(fixture, stepScene, true, false, true));
            a += std::max(ChannelCount(fixture), 1);
            continue;
        }
        if (pShow->dmxInLevels[universe][a] != 0) {
            if (CFixture* raw = pShow->GetVirtualFixture(universe, a))
                fixtLevels.append(NewRecord(raw, stepScene, true, false, true));
        }
        ++a;
    }
}

CFixtureLevels* CStep::GetFixtLevels(const CFixture* fixture) const
{
    for (CFixtureLevels* levels : fixtLevels)
        if (levels->fixture == fixture)
            return levels;
    return nullptr;
}

void CStep::AddFixtureLevels(CFixture* fixture, CScene* stepScene, bool selectionOnly)
{
    if (!IsInShow(fixture) || (!selectionOnly && !HasEditedChannel(fixture)))
        return;
    auto* levels = NewRecord(fixture, stepScene, false, false, false);
    fixtLevels.append(levels);
    if (levels->ReadDmxLevels(selectionOnly, false) && stepScene)
        stepScene->CheckActivFixture(fixture);
}

void CStep::ReadDmxLevels(CScene* stepScene, bool selectionOnly)
{
    if (!pShow || !pShow->curGroup)
        return;
    const QList<CFixture*> fixtures =
        selectionOnly ? pShow->curGroup->selectedFixtures : pShow->curGroup->fixtures;
    for (CFixture* fixture : fixtures) {
        if (CFixtureLevels* levels = GetFixtLevels(fixture))
            levels->ReadDmxLevels(selectionOnly, false);
        else
            AddFixtureLevels(fixture, stepScene, selectionOnly);
    }
}

void CStep::ReadFixtureDmxLevels(CScene* stepScene, CFixture* fixture)
{
    if (CFixtureLevels* levels = GetFixtLevels(fixture))
        levels->ReadDmxLevels(true, false);
    else
        AddFixtureLevels(fixture, stepScene, true);
}

void CStep::ResetDmxLevels()
{
    for (CFixtureLevels* levels : qAsConst(fixtLevels))
        levels->ResetDmxLevels();
}

void CStep::UpdateDmxLevels()
{
    for (CFixtureLevels* levels : qAsConst(fixtLevels))
        levels->UpdateDmxLevels();
}

void CStep::SetFadeTime(const QTime& time)
{
    fadeTime = CScene::ToMs(time);
}

void CStep::SetWaitTime(const QTime& time)
{
    waitTime = CScene::ToMs(time);
}

template <typename Accept, typename Set>
void CStep::ForSelectedFixtures(CScene* stepScene, Accept accept, Set set)
{
    const QList<CFixture*>* selected = SelectedFixtures();
    if (!selected)
        return;
    for (CFixture* fixture : *selected) {
        if (!accept(fixture))
            continue;
        if (CFixtureLevels* levels = GetFixtLevels(fixture))
            set(fixture, levels);
        else
            AddFixtureLevels(fixture, stepScene, true);
    }
}

void CStep::SetCursorDmxLevel(CScene* stepScene, CFixture* fixture, int channel, unsigned char level)
{
    if (!fixture || !fixture->profile || channel < 0 || channel >= fixture->profile->GetNbChannels() ||
        !fixture->IsSelectedChannel(fixture->profile->GetChannel(channel)))
        return;
    CFixtureLevels* levels = GetFixtLevels(fixture);
    if (!levels) {
        if (!IsInShow(fixture))
            return;
        levels = NewRecord(fixture, stepScene, false, false, false);
        fixtLevels.append(levels);
    }
    levels->SetLevel(channel, level);
}

void CStep::SetCursorDmxLevel(CScene* stepScene, CFixture* fixture, const COBChannel* channel,
                              unsigned char level)
{
    if (!fixture || !fixture->IsSelectedChannel(channel))
        return;
    if (CFixtureLevels* levels = GetFixtLevels(fixture))
        levels->SetLevel(channel->index, level);
    else
        AddFixtureLevels(fixture, stepScene, true);
}

void CStep::SetChannelDmxLevel(CScene* stepScene, const COBChannel* channel, unsigned char level)
{
    ForSelectedFixtures(
        stepScene, [](CFixture*) { return true; },
        [&](CFixture* fixture, CFixtureLevels* levels) { fixture->SetStepChannelLevel(levels, channel, level); });
}

void CStep::SetCommonChannelDmxLevel(CScene* stepScene, const COBChannel* channel, const COBPreset* preset,
                                     unsigned char level, bool master, bool fine)
{
    if (!channel)
        return;
    ForSelectedFixtures(
        stepScene, [](CFixture* fixture) { return fixture->profile != nullptr; },
        [&](CFixture* fixture, CFixtureLevels* levels) {
            const CFixtureProfile* profile = fixture->profile;
            const int beams = std::max(profile->GetNbBeams(), 1);
            for (const COBChannel* entry : profile->otherChannels) {
                if (!entry->IsCommonChannel(channel, master, beams)) {
                    // The edit layer already holds the rest of the common level.
                    levels->ReadDmxLevels(true, false);
                    return;
                }
                if (fine) {
                    if (const COBChannel* fineChannel = entry->GetFineChannel())
                        fixture->SetStepChannelLevel(levels, fineChannel, level);
                } else if (preset) {
                    unsigned char scaled = 0;
                    if (ScaleToPreset(entry, preset, level, scaled))
                        fixture->SetStepChannelLevel(levels, entry, scaled);
                } else {
                    fixture->SetStepChannelLevel(levels, entry, level);
                }
            }
        });
}

void CStep::SetColorDmxLevels(CScene* stepScene, unsigned char r, unsigned char rFine, unsigned char g,
                              unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                              unsigned char wFine, bool master)
{
    ForSelectedFixtures(
        stepScene,
        [&](CFixture* fixture) {
            return fixture->profile &&
                   (master ? fixture->profile->HasMasterColors() : fixture->profile->HasColorMixing());
        },
        [&](CFixture* fixture, CFixtureLevels* levels) {
            fixture->SetStepColorLevels(levels, r, rFine, g, gFine, b, bFine, w, wFine, false, master);
        });
}

void CStep::SetColorDmxLevel(CScene* stepScene, CFixture* fixture, int beam, unsigned char r, unsigned char rFine,
                             unsigned char g, unsigned char gFine, unsigned char b, unsigned char bFine,
                             unsigned char w, unsigned char wFine, bool master)
{
    if (!fixture || !fixture->profile ||
        !(master ? fixture->profile->HasMasterColors() : fixture->profile->HasColorMixing()))
        return;
    CFixtureLevels* levels = GetFixtLevels(fixture);
    if (!levels)
        AddFixtureLevels(fixture, stepScene, false);
    else if (master)
        levels->SetMasterColorLevels(beam, r, rFine, g, gFine, b, bFine, w, wFine, false);
    else
        levels->SetColorLevels(beam, r, rFine, g, gFine, b, bFine, w, wFine, false);
}

namespace {
bool HasPanTilt(const CFixture* fixture, bool master)
{
    return fixture && fixture->profile &&
           (master ? fixture->profile->HasMasterPanTilts() : fixture->profile->HasPanTilt());
}
}

void CStep::SetPanTiltDmxLevels(CScene* stepScene, unsigned char pan, unsigned char tilt, unsigned char panFine,
                                unsigned char tiltFine, bool master)
{
    ForSelectedFixtures(
        stepScene, [&](CFixture* fixture) { return HasPanTilt(fixture, master); },
        [&](CFixture* fixture, CFixtureLevels* levels) {
            fixture->SetStepPanTiltLevels(levels, pan, tilt, panFine, tiltFine, master);
        });
}

void CStep::SetPanTiltDmxLevel(CScene* stepScene, int beam, unsigned char pan, unsigned char tilt,
                               unsigned char panFine, unsigned char tiltFine, bool master)
{
    ForSelectedFixtures(
        stepScene, [&](CFixture* fixture) { return HasPanTilt(fixture, master); },
        [&](CFixture* fixture, CFixtureLevels* levels) {
            fixture->SetStepPanTiltLevel(levels, beam, pan, tilt, panFine, tiltFine, master);
        });
}

void CStep::SetPanTiltDmxLevel(CScene* stepScene, CFixture* fixture, unsigned char pan, unsigned char tilt,
                               unsigned char panFine, unsigned char tiltFine, bool master)
{
    if (!HasPanTilt(fixture, master))
        return;
    if (CFixtureLevels* levels = GetFixtLevels(fixture))
        fixture->SetStepPanTiltLevels(levels, pan, tilt, panFine, tiltFine, master);
    else
        AddFixtureLevels(fixture, stepScene, true);
}

void CStep::SetPanTiltDmxLevel(CScene* stepScene, CFixture* fixture, int beam, unsigned char pan,
                               unsigned char tilt, unsigned char panFine, unsigned char tiltFine, bool master)
{
    if (!HasPanTilt(fixture, master))
        return;
    if (CFixtureLevels* levels = GetFixtLevels(fixture))
        fixture->SetStepPanTiltLevel(levels, beam, pan, tilt, panFine, tiltFine, master);
    else
        AddFixtureLevels(fixture, stepScene, true);
}
