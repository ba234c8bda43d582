/*
 * Flattens a step's slots into compact records that carry the fixtures' values themselves.
 * Building copies each fixture's place and an index for its profile, clips the channels to the
 * universe and flags what the short form can't hold. Marking follows building, which drops earlier
 * marks, and flags records whose channels are all active. A stored patch generation, zeroed to
 * force a rebuild, tells whether the build still holds.
 */
#include "playback/StepPlan.h"

#include <algorithm>
#include <limits>

#include "fixtures/Fixture.h"
#include "fixtures/PatchValue.h"
#include "show/FlagTable.h"
#include "frame/UniverseTable.h"

namespace {
template <typename T>
bool Fits(int value)
{
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}
}

bool CStepPlan::IsCurrent() const
{
    return m_generation != 0 && m_generation == PatchGeneration();
}

void CStepPlan::Build(const std::vector<SStepSlot>& layout)
{
    m_generation = PatchGeneration();
    // The flags are rewritten below; with the old generation kept, MarkActive would return early
    // for the same table and leave the records unmarked.
    m_activeGeneration = 0;
    m_records.resize(layout.size());
    m_profiles.clear();
    m_lastProfile = NO_PROFILE;
    for (size_t i = 0; i < layout.size(); ++i) {
        const SStepSlot& slot = layout[i];
        SRenderSlot& record = m_records[i];
        record = SRenderSlot{slot.offset, 0, 0, 0, 0, NO_PROFILE, 0};
        const CFixture* fixture = slot.fixture;
        if (!fixture) {
            record.flags = NO_FIXTURE;
            continue;
        }
        const int universe = fixture->universe;
        const int address = fixture->address;
        if (!Fits<std::int16_t>(universe) || !Fits<std::int16_t>(address) || !Fits<std::uint16_t>(slot.size) ||
            !Fits<std::uint16_t>(slot.nbChannels)) {
            record.flags = UNPLANNED;
            continue;
        }
        const std::uint16_t profile = fixture->profile ? ProfileIndex(fixture->profile) : std::uint16_t(NO_PROFILE);
        if (fixture->profile && profile == NO_PROFILE) {
            record.flags = UNPLANNED;
            continue;
        }
        // Address -3 with 8 channels gives first 0, end 5, count 5; address 510 gives first 510,
        // end 512, count 2.
        const int first = std::max(address, 0);
        const int end = std::min(address + slot.nbChannels, int(CUniverseTable<unsigned char>::CHANNELS));
        if (end <= first) {
            record.flags = EMPTY;
        } else {
            record.first = static_cast<std::uint16_t>(first);
            record.count = static_cast<std::uint16_t>(end - first);
            // Bytes count from the address, not the clipped start: at address -3 and end 5 the
            // slot needs 8 bytes for 5 rendered channels.
            if (slot.size < end - address || end - first > 64)
                record.flags = NOT_PLAIN;
        }
        record.universe = static_cast<std::int16_t>(universe);
        record.address = static_cast<std::int16_t>(address);
        record.profile = profile;
        if (slot.profile != fixture->profile)
            record.flags |= OTHER_PROFILE;
    }
}

void CStepPlan::MarkActive(const CFlagTable& active)
{
    if (m_activeGeneration == active.Generation())
        return;
    m_activeGeneration = active.Generation();
    for (SRenderSlot& record : m_records) {
        // Cleared before the checks, so a skipped record can't keep a mark from an earlier table.
        record.flags &= std::uint16_t(~ALL_ACTIVE);
        if ((record.flags & (NO_FIXTURE | UNPLANNED | EMPTY)) || record.universe < 0 ||
            record.universe >= active.Count() || record.count > 64)
            continue;
        const int n = record.count;
        // Shifting a 64-bit value by 64 is undefined, hence the separate case; 3 channels give
        // binary 111.
        const std::uint64_t all = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
        if (active.Bits(record.universe, record.first, n) == all)
            record.flags |= ALL_ACTIVE;
    }
}

std::uint16_t CStepPlan::ProfileIndex(const CFixtureProfile* profile)
{
    if (m_lastProfile != NO_PROFILE && m_profiles[m_lastProfile] == profile)
        return m_lastProfile;
    for (size_t k = 0; k < m_profiles.size(); ++k) {
        if (m_profiles[k] == profile)
            return m_lastProfile = static_cast<std::uint16_t>(k);
    }
    // The highest index handed out is 0xFFFE, so none equals NO_PROFILE; Build marks the refused
    // record UNPLANNED.
    if (m_profiles.size() >= NO_PROFILE)
        return NO_PROFILE;
    m_profiles.push_back(profile);
    return m_lastProfile = static_cast<std::uint16_t>(m_profiles.size() - 1);
}
