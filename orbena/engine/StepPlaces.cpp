/*
 * Keeps flat copies of a step's records so that a render can read them in order. Update compares
 * the patch and record counters and the list size with those of the last copy: a difference leads
 * to Rebuild, while a change of the activ flags alone leads to Mark. Rebuild picks the scene, has
 * Copy fill one slot per record and marks last, since Mark works on the finished slots.
 */
#include "engine/StepPlaces.h"

#include <algorithm>

#include "engine/FixtureLevels.h"
#include "engine/RecordBytes.h"
#include "engine/Scene.h"
#include "fixtures/Fixture.h"
#include "fixtures/PatchValue.h"
#include "frame/LevelWords.h"

namespace orbena {

void CStepPlaces::Update(const QList<CFixtureLevels*>& records)
{
    if (PatchGeneration() != m_patch || RecordChanges() != m_records || m_places.size() != size_t(records.size())) {
        Rebuild(records);
        return;
    }
    if (m_scene && m_scene->program && m_scene->activChannels.Generation() != m_activ)
        Mark();
}

void CStepPlaces::Rebuild(const QList<CFixtureLevels*>& records)
{
    const size_t n = size_t(records.size());
    m_places.resize(n);
    m_bytes.clear();
    m_profiles.clear();
    m_scene = nullptr;
    for (const CFixtureLevels* record : records)
        if (record && record->fixture && record->scene) {
            // The first record with both a fixture and a scene decides the scene of the whole
            // block; Copy leaves records of another scene to their own writer.
            m_scene = record->scene;
            break;
        }
    for (size_t i = 0; i < n; ++i)
        Copy(m_places[i], records.at(int(i)));
    m_patch = PatchGeneration();
    m_records = RecordChanges();
    Mark();
}

void CStepPlaces::Copy(SRecordPlace& place, const CFixtureLevels* record)
{
    place = SRecordPlace{record, -1, -1, -1, 0, NO_PROFILE, NO_FIXTURE};
    const CFixture* fixture = record ? static_cast<const CFixture*>(record->fixture) : nullptr;
    if (!fixture)
        return;
    place.flags = 0;
    const int u = fixture->universe;
    const int a = fixture->address;
    const int n = record->nbChannels;
    const CFixtureProfile* profile = fixture->profile;
    place.profile = ProfileIndex(profile);
    // The range check comes before the casts to 16 bits, which would otherwise wrap to another
    // place.
    if (u < INT16_MIN || u > INT16_MAX || a < INT16_MIN || a > INT16_MAX || n < 0 || n > UINT16_MAX ||
        (profile && place.profile == NO_PROFILE)) {
        place.flags = UNPLACED | WRITER;
        return;
    }
    place.universe = std::int16_t(u);
    place.address = std::int16_t(a);
    place.count = std::uint16_t(n);
    const CRecordBytes& levels = record->levels;
    // The end may touch 512: address 500 with 12 channels is copied, with 13 it gets WRITER.
    if (record->scene != m_scene || n < 4 || n > 64 || a < 0 || a + n > 512 || int(levels.size()) < n) {
        place.flags |= WRITER;
        return;
    }
    // An offset stays valid when m_bytes grows and moves; a pointer would not.
    place.offset = std::int32_t(m_bytes.size());
    m_bytes.insert(m_bytes.end(), levels.begin(), levels.begin() + n);
}

void CStepPlaces::Mark()
{
    m_activ = 0;
    if (!m_scene || !m_scene->program)
        return;
    const CActivTable& activ = m_scene->activChannels;
    const int universes = activ.Count();
    for (SRecordPlace& place : m_places) {
        place.flags &= std::uint16_t(~ALL_ACTIV);
        if (place.flags & (NO_FIXTURE | WRITER) || place.universe < 0 || place.universe >= universes)
            continue;
        const int n = place.count;
        // Shifting a 64-bit value by 64 is undefined, hence the separate case; 6 channels give (1
        // << 6) - 1 = 63.
        const std::uint64_t all = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
        if (LevelWords::FlagBits(activ[place.universe] + place.address, n) == all)
            place.flags |= ALL_ACTIV;
    }
    m_activ = activ.Generation();
}

std::uint16_t CStepPlaces::ProfileIndex(const CFixtureProfile* profile)
{
    if (!profile)
        return NO_PROFILE;
    // Records come in runs of one profile.
    if (!m_profiles.empty() && m_profiles.back() == profile)
        return std::uint16_t(m_profiles.size() - 1);
    const auto found = std::find(m_profiles.begin(), m_profiles.end(), profile);
    if (found != m_profiles.end())
        return std::uint16_t(found - m_profiles.begin());
    // The last index handed out is 0xFFFE, so no real profile gets the value of NO_PROFILE.
    if (m_profiles.size() >= NO_PROFILE)
        return NO_PROFILE;
    m_profiles.push_back(profile);
    return std::uint16_t(m_profiles.size() - 1);
}

} // namespace orbena
