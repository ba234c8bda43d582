/*
 * Keeps the fixture levels of one step as a single block of bytes plus a layout of slots saying
 * which part of the block belongs to which fixture. Copies of a step share the layout until one of
 * them changes it, while the bytes are held per step, so changes to the layout go through
 * OwnLayout, which splits it and drops the plan built from it. Levels come in from the edit layer,
 * from recorded DMX input or from the setters, which change an existing record or add one from the
 * edit layer. Changes to levels or layout are counted through CountStepLevelsWrite.
 */
#include "playback/Step.h"

#include <algorithm>
#include <cstring>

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

// A fixture without a profile is a single raw channel.
int ChannelCount(const CFixture* fixture)
{
    return fixture->profile ? fixture->profile->GetNbChannels() : 1;
}

// One of the fixture's channels is set in the edit layer.
bool HasEditedChannel(const CFixture* fixture)
{
    // Indexes the layer by the fixture's universe unchecked, so callers test IsInShow first.
    const unsigned char* flags = pShow->editFlags[fixture->universe];
    const int end = std::min(fixture->address + ChannelCount(fixture), int(kChannels));
    for (int a = std::max<int>(fixture->address, 0); a < end; ++a)
        if (flags[a])
            return true;
    return false;
}

const QList<CFixture*>* SelectedFixtures()
{
    // Null stands for no show or no current group; callers then treat the selection as empty.
    return pShow && pShow->curGroup ? &pShow->curGroup->selectedFixtures : nullptr;
}

// The preset level of `level` on a channel: scaled into the channel's first preset that is
// the same preset as `preset`; false when the channel has none.
bool ScaleToPreset(const COBChannel* channel, const COBPreset* preset, unsigned char level, unsigned char& out)
{
    for (const COBPreset* p : channel->presets) {
        if (!p->IsSamePreset(preset))
            continue;
        // Multiplied before divided, so the fraction survives until the end: level 128 in a preset
        // from 100 to 200 gives 100 + 12800 / 255 = 150. Level 0 gives the preset's start and 255
        // its end.
        out = static_cast<unsigned char>(p->dmxStart + (p->dmxEnd - p->dmxStart) * level / 255);
        return true;
    }
    return false;
}
}

// The whole fixture has to fit in its universe, not just its first channel: 16 channels at address
// kChannels - 16 pass, one address further they do not. Code that indexes the show's tables by
// universe and address relies on this test.
bool CStep::IsInShow(const CFixture* fixture)
{
    return fixture && pShow && fixture->universe >= 0 && fixture->universe < pShow->GetNbUniverses() &&
           fixture->address >= 0 && fixture->address + ChannelCount(fixture) <= kChannels;
}

CStep::CStep(CScene* stepScene, bool readLevels, bool selectionOnly) : scene(stepScene)
{
    CountStepLevelsWrite();
    if (readLevels)
        Read(stepScene, selectionOnly);
}

// Takes either the selected fixtures or each fixture with an edited channel, followed by the
// edited channels left over. Records are appended without looking for one the fixture already has,
// so the step should be empty when this is called.
void CStep::Read(CScene* stepScene, bool selectionOnly)
{
    if (!pShow)
        return;
    if (selectionOnly) {
        if (const QList<CFixture*>* selected = SelectedFixtures())
            for (CFixture* fixture : *selected)
                if (IsInShow(fixture))
                    AddRecord(fixture)->ReadDmxLevels(true, false);
        return;
    }
    if (pShow->globalGroup)
        for (CFixture* fixture : qAsConst(pShow->globalGroup->fixtures))
            if (IsInShow(fixture) && HasEditedChannel(fixture))
                AddRecord(fixture)->ReadDmxLevels(false, false);
    // Edited channels that no fixture record made active: raw channels.
    for (int u = 0; u < pShow->GetNbUniverses(); ++u) {
        for (int a = 0; a < kChannels; ++a) {
            // The scene's active channels tell which edited channels the fixture records above
            // have covered; without this test they would be recorded a second time as raw
            // channels.
            if (!pShow->editFlags[u][a] || (stepScene && stepScene->IsActivChannel(u, a)))
                continue;
            if (CFixture* raw = pShow->GetVirtualFixture(u, a))
                AddRecord(raw)->ReadDmxLevels(false, false);
        }
    }
}

// The slots' offsets fit the copied bytes as they are, so the layout can be shared. The first
// change to the layout of either step gives that step its own through OwnLayout.
CStep::CStep(CScene* stepScene, const CStep* source, CEffect* stepEffect)
    : fadeTime(source->fadeTime), waitTime(source->waitTime), scene(stepScene), effect(stepEffect),
      m_layout(source->m_layout), m_bytes(source->m_bytes)
{
    CountStepLevelsWrite();
}

CStep::CStep(CScene* stepScene, int fade, int wait, CEffect* stepEffect)
    : fadeTime(fade), waitTime(wait), scene(stepScene), effect(stepEffect)
{
    CountStepLevelsWrite();
    if (!stepEffect)
        return;
    // The frames of an effect scene start at zero; in other scenes, or without a scene, the levels
    // are read from the edit layer.
    const bool read = !(stepScene && stepScene->IsEffect());
    const int count = stepEffect->fixtures.size();
    // An effect's frames are built by the thousand: the layout and the block are sized once.
    CLayout& layout = OwnLayout();
    // Running size of the block, and so the offset of the next record: fixtures of 16 and 8
    // channels get offsets 0 and 16, and the block is 24 bytes.
    int bytes = 0;
    for (int i = 0; i < count; ++i) {
        CFixture* fixture = stepEffect->fixtures.at(i);
        if (stepEffect->fixtureSel.value(i) && IsInShow(fixture)) {
            const int channels = CFixtureLevels::ChannelCount(fixture);
            layout.push_back({fixture, fixture->profile, bytes, channels, channels});
            bytes += channels;
        }
    }
    // The block must have its full size before a record is read, since the slots already point
    // into it.
    m_bytes.assign(size_t(bytes), 0);
    if (read)
        for (int i = 0; i < RecordCount(); ++i)
            CFixtureLevels(this, i).ReadDmxLevels(true, false);
}

CStep::CStep(CScene* stepScene, int fade, int wait, int universe, const unsigned char* input)
    : fadeTime(fade), waitTime(wait), scene(stepScene)
{
    CountStepLevelsWrite();
    RecordDmxLevels(stepScene, universe, input);
}

// A step made or deleted may take the address of one a kept render was of.
CStep::~CStep()
{
    CountStepLevelsWrite();
}

int CStepRecords::size() const
{
    // Asked of the step each time, so the count stays right while records are added and removed.
    return m_step->RecordCount();
}

// Gives the caller a layout that no other step shares, ready to be changed. Writing to
// m_layout->records by another way would change the records of the steps sharing it without moving
// their bytes.
CStep::CLayout& CStep::OwnLayout()
{
    CountStepLevelsWrite();
    if (!m_layout) {
        m_layout = std::make_shared<SLayout>();
    } else if (m_layout.use_count() > 1) {
        // Only the records are copied; the plan stays with the old layout, where the other steps
        // go on using it, and this step builds a new one on demand.
        auto own = std::make_shared<SLayout>();
        own->records = m_layout->records;
        m_layout = std::move(own);
    }
    // Dropped before the caller makes its changes, so Plan must not be called until they are
    // complete: it would build from the half-changed layout and count as current afterwards.
    m_layout->plan.Invalidate();
    return m_layout->records;
}

// The plan is built at the first request after a change and kept in the layout, so steps sharing a
// layout build it once between them. A step without a layout gets a common empty plan.
const CStepPlan& CStep::Plan() const
{
    static const CStepPlan none;
    if (!m_layout)
        return none;
    CStepPlan& plan = m_layout->plan;
    if (!plan.IsCurrent())
        plan.Build(m_layout->records);
    return plan;
}

const CStepPlan& CStep::Plan(const CFlagTable& active) const
{
    // The plan is brought up to date before it is marked. The marks go into the shared plan
    // itself, so they are those of the latest call, whichever step sharing the layout made it.
    const CStepPlan& plan = Plan();
    if (m_layout)
        m_layout->plan.MarkActive(active);
    return plan;
}

// The new record's levels are all zero until the caller reads or sets them.
CRecordRef CStep::AddRecord(CFixture* fixture, int at)
{
    const int channels = CFixtureLevels::ChannelCount(fixture);
    return AddRecord(fixture, QByteArray(channels, '\0'), at);
}

// Inserts a record before index `at`, or at the end when `at` is out of range. Records from there
// on move up by one, so an index taken earlier for one of them no longer names the same record.
CRecordRef CStep::AddRecord(CFixture* fixture, const QByteArray& bytes, int at)
{
    CLayout& layout = OwnLayout();
    if (at < 0 || at > int(layout.size()))
        at = int(layout.size());
    // The new record takes over the offset of the record it pushes back. With records of 4 and 6
    // bytes at offsets 0 and 4, one byte inserted at index 1 goes to offset 4 and the second
    // record moves to 5.
    const int offset = at < int(layout.size()) ? layout[size_t(at)].offset : int(m_bytes.size());
    const int size = bytes.size();
    m_bytes.insert(m_bytes.begin() + offset, bytes.constData(), bytes.constData() + size);
    // The slot keeps the byte count and the channel count apart, as the given bytes may be fewer
    // or more than the fixture's channels.
    layout.insert(layout.begin() + at, SStepSlot{fixture, fixture ? fixture->profile : nullptr, offset, size,
                                                 CFixtureLevels::ChannelCount(fixture)});
    for (size_t i = size_t(at) + 1; i < layout.size(); ++i)
        layout[i].offset += size;
    return CRecordRef(this, at);
}

// Copies a record with the profile and channel count it was made with, which may differ from what
// its fixture has now.
CRecordRef CStep::AddRecord(const CFixtureLevels& source)
{
    CRecordRef record = AddRecord(source.fixture, source.levels.toByteArray());
    SStepSlot& slot = OwnLayout()[size_t(record->index())];
    slot.profile = source.profile;
    slot.nbChannels = source.nbChannels;
    return CRecordRef(this, record->index());
}

// Both amounts are additional to what the step holds, and a negative one counts as zero.
void CStep::ReserveRecords(int records, int bytes)
{
    CLayout& layout = OwnLayout();
    layout.reserve(layout.size() + size_t(std::max(records, 0)));
    m_bytes.reserve(m_bytes.size() + size_t(std::max(bytes, 0)));
}

void CStep::RemoveRecord(int index)
{
    if (index < 0 || index >= RecordCount())
        return;
    std::vector<bool> keep(size_t(RecordCount()), true);
    keep[size_t(index)] = false;
    KeepRecords(keep);
}

// Closes the gaps in one pass from front to back. With records of 4, 6 and 2 bytes, dropping the
// second moves the third from offset 10 to 4 and leaves 6 bytes. Records beyond the end of `keep`
// are kept.
void CStep::KeepRecords(const std::vector<bool>& keep)
{
    if (!m_layout)
        return;
    CLayout& layout = OwnLayout();
    size_t kept = 0;
    int offset = 0;
    for (size_t i = 0; i < layout.size(); ++i) {
        if (i < keep.size() && !keep[i])
            continue;
        SStepSlot slot = layout[i];
        // Bytes only ever move towards the front, over places already dealt with; source and
        // target can overlap, hence memmove.
        if (slot.offset != offset)
            std::memmove(m_bytes.data() + offset, m_bytes.data() + slot.offset, size_t(slot.size));
        slot.offset = offset;
        offset += slot.size;
        layout[kept++] = slot;
    }
    layout.resize(kept);
    m_bytes.resize(size_t(offset));
}

// Swaps records only: times, scene and effect stay with their steps. Each plan travels inside its
// layout and remains valid, so OwnLayout is not needed and the write is counted here.
void CStep::SwapRecords(CStep& other)
{
    CountStepLevelsWrite();
    m_layout.swap(other.m_layout);
    m_bytes.swap(other.m_bytes);
}

void CStep::ResizeRecord(int index, int size)
{
    if (index < 0 || index >= RecordCount())
        return;
    size = std::max(size, 0);
    CLayout& layout = OwnLayout();
    SStepSlot& slot = layout[size_t(index)];
    // Growing adds zeros at the record's end, shrinking cuts its last bytes. From 4 to 6 bytes
    // delta is 2, and each later record starts 2 bytes further on. The slot's channel count is
    // left as it was.
    const int delta = size - slot.size;
    if (delta > 0)
        m_bytes.insert(m_bytes.begin() + slot.offset + slot.size, size_t(delta), 0);
    else if (delta < 0)
        m_bytes.erase(m_bytes.begin() + slot.offset + size, m_bytes.begin() + slot.offset + slot.size);
    slot.size = size;
    for (size_t i = size_t(index) + 1; i < layout.size(); ++i)
        layout[i].offset += delta;
}

int CStep::IndexOf(const CFixture* fixture) const
{
    for (int i = 0; i < RecordCount(); ++i)
        if (Slot(i).fixture == fixture)
            return i;
    return -1;
}

// Walks the universe's recording range and adds a record for each fixture met and for each raw
// channel that is not zero. Without `input` the levels are the show's current DMX input.
void CStep::RecordDmxLevels(CScene* stepScene, int universe, const unsigned char* input)
{
    if (!pShow || universe < 0 || universe >= pShow->GetNbUniverses())
        return;
    int first = 0;
    int last = kChannels - 1;
    // Only the first NB_RECORD_UNIVERSES universes have a configured range; the others are
    // recorded whole. A range whose first channel lies after its last records nothing.
    if (pIniFile && universe < CIniFile::NB_RECORD_UNIVERSES) {
        first = std::max(pIniFile->m_iRecordFirst[universe], 0);
        last = std::min(pIniFile->m_iRecordLast[universe], kChannels - 1);
    }
    const unsigned char* levels = input ? input : pShow->dmxInLevels[universe];
    // The range's last channel is recorded too, as the record's own reading does.
    for (int a = first; a <= last;) {
        CFixture* fixture = pShow->fixtureMap[universe][a];
        if (fixture) {
            if (IsInShow(fixture)) {
                AddRecord(fixture)->ReadDmxLevels(false, true, levels);
            }
            // Steps over the fixture's channels so that it is not recorded once for each of them.
            // At least one channel, or a profile without channels would hold the loop here for
            // ever.
            a += std::max(ChannelCount(fixture), 1);
            continue;
        }
        if (levels[a] != 0) {
            if (CFixture* raw = pShow->GetVirtualFixture(universe, a)) {
                AddRecord(raw)->ReadDmxLevels(false, true, levels);
            }
        }
        ++a;
    }
}

CRecordRef CStep::GetFixtLevels(const CFixture* fixture) const
{
    // An absent fixture gives an empty reference, which tests as false. A reference found here
    // should be looked up again after records are added or removed, as positions change.
    const int index = IndexOf(fixture);
    return index < 0 ? CRecordRef() : CRecordRef(const_cast<CStep*>(this), index);
}

// Adds without looking for an existing record, so callers try GetFixtLevels first. Outside a
// selection a fixture with no edited channel is left out.
void CStep::AddFixtureLevels(CFixture* fixture, CScene* stepScene, bool selectionOnly)
{
    if (!IsInShow(fixture) || (!selectionOnly && !HasEditedChannel(fixture)))
        return;
    if (AddRecord(fixture)->ReadDmxLevels(selectionOnly, false) && stepScene)
        stepScene->CheckActivFixture(fixture);
}

void CStep::ReadDmxLevels(CScene* stepScene, bool selectionOnly)
{
    if (!pShow || !pShow->curGroup)
        return;
    // The loop runs over its own list, which Qt shares until one side changes, so a change to the
    // group's list meanwhile does not disturb it.
    const QList<CFixture*> fixtures =
        selectionOnly ? pShow->curGroup->selectedFixtures : pShow->curGroup->fixtures;
    for (CFixture* fixture : fixtures) {
        if (CRecordRef levels = GetFixtLevels(fixture))
            levels->ReadDmxLevels(selectionOnly, false);
        else
            AddFixtureLevels(fixture, stepScene, selectionOnly);
    }
}

void CStep::ReadFixtureDmxLevels(CScene* stepScene, CFixture* fixture)
{
    if (CRecordRef levels = GetFixtLevels(fixture))
        levels->ReadDmxLevels(true, false);
    else
        AddFixtureLevels(fixture, stepScene, true);
}

void CStep::ResetDmxLevels()
{
    // The bytes are written directly and the layout is untouched, so the write is counted here and
    // the plan stays valid.
    CountStepLevelsWrite();
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
}

void CStep::UpdateDmxLevels()
{
    for (int i = 0; i < RecordCount(); ++i)
        CFixtureLevels(this, i).UpdateDmxLevels();
}

void CStep::SetFadeTime(const QTime& time)
{
    fadeTime = CScene::ToMs(time);
}

void CStep::SetWaitTime(const QTime& time)
{
    waitTime = CScene::ToMs(time);
}

// Calls `set` for the accepted selected fixtures that have a record. For one without, `set` is not
// called: the new record is read from the edit layer, so a new level has to be in that layer
// before the setters built on this are called.
template <typename Accept, typename Set>
void CStep::ForSelectedFixtures(CScene* stepScene, Accept accept, Set set)
{
    const QList<CFixture*>* selected = SelectedFixtures();
    if (!selected)
        return;
    for (CFixture* fixture : *selected) {
        if (!accept(fixture))
            continue;
        if (CRecordRef levels = GetFixtLevels(fixture))
            set(fixture, levels.get());
        else
            AddFixtureLevels(fixture, stepScene, true);
    }
}

void CStep::SetCursorDmxLevel(CScene* stepScene, CFixture* fixture, int channel, unsigned char level)
{
    if (!fixture || !fixture->profile || channel < 0 || channel >= fixture->profile->GetNbChannels() ||
        !fixture->IsSelectedChannel(fixture->profile->GetChannel(channel)))
        return;
    CRecordRef levels = GetFixtLevels(fixture);
    if (!levels) {
        if (!IsInShow(fixture))
            return;
        // This overload sets the level itself even in a new record, whose other channels stay
        // zero; the one taking a channel pointer reads a new record from the edit layer instead.
        levels = AddRecord(fixture);
    }
    levels->SetLevel(channel, level);
}

void CStep::SetCursorDmxLevel(CScene* stepScene, CFixture* fixture, const COBChannel* channel,
                              unsigned char level)
{
    if (!fixture || !fixture->IsSelectedChannel(channel))
        return;
    if (CRecordRef levels = GetFixtLevels(fixture))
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

// Sets a level on the channels that match a common channel. `fine` goes before `preset`: a fine
// level goes to the matching channel's fine channel unscaled, and a channel without the preset
// keeps its level.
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
                    // Ends the work on this fixture only; the next selected one is still handled.
                    // The channels not yet visited got their levels from the reading above.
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
    CRecordRef levels = GetFixtLevels(fixture);
    // Unlike the setters for the selection, a missing record is added only if the fixture has an
    // edited channel.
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
    if (CRecordRef levels = GetFixtLevels(fixture))
        fixture->SetStepPanTiltLevels(levels.get(), pan, tilt, panFine, tiltFine, master);
    else
        AddFixtureLevels(fixture, stepScene, true);
}

void CStep::SetPanTiltDmxLevel(CScene* stepScene, CFixture* fixture, int beam, unsigned char pan,
                               unsigned char tilt, unsigned char panFine, unsigned char tiltFine, bool master)
{
    if (!HasPanTilt(fixture, master))
        return;
    if (CRecordRef levels = GetFixtLevels(fixture))
        fixture->SetStepPanTiltLevel(levels.get(), beam, pan, tilt, panFine, tiltFine, master);
    else
        AddFixtureLevels(fixture, stepScene, true);
}

void CStep::RemoveFixtures(const QList<CFixture*>& fixtures)
{
    if (!pShow)
        return;
    // From the back, as removing and inserting at i moves only the records from i on: those still
    // to visit keep their index, and the raw records just put in are not visited.
    for (int i = fixtLevels.size() - 1; i >= 0; --i) {
        const CFixture* fixture = Slot(i).fixture;
        if (!fixtures.contains(const_cast<CFixture*>(fixture)))
            continue;
        // The removed record's levels, read before raw-channel records move its bytes.
        const QByteArray removed = fixtLevels.at(i)->levels;
        // Read before the removal, after which slot i belongs to the next record or to none.
        const int nbChannels = Slot(i).nbChannels;
        RemoveRecord(i);
        // The raw records take the removed one's place in channel order: record 2 with three
        // channels at address 10 becomes records 2, 3 and 4 for addresses 10, 11 and 12.
        int at = i;
        for (int c = 0; c < nbChannels; ++c) {
            const int address = fixture->address + c;
            if (fixture->universe < 0 || fixture->universe >= pShow->GetNbUniverses() || address < 0 ||
                address >= CUniverseTable<unsigned char>::CHANNELS)
                continue;
            CFixture* raw = pShow->GetVirtualFixture(fixture->universe, address);
            if (!raw)
                continue;
            // A channel beyond the bytes the removed record held gets level 0.
            AddRecord(raw, at++)->PutLevel(0, c < removed.size() ? static_cast<unsigned char>(removed.at(c)) : 0);
        }
    }
}
