#include "engine/StepPlaces.h"

#include "engine/FixtureLevels.h"
#include "fixtures/Fixture.h"
#include "fixtures/PatchValue.h"

namespace orbena {

std::atomic<std::uint64_t> CStepPlaces::s_records{0};

void CStepPlaces::Copy(SRecordPlace& place, const CFixtureLevels* record)
{
    const CFixture* fixture = record ? record->fixture : nullptr;
    place.fixture = fixture;
    place.profile = fixture ? static_cast<const CFixtureProfile*>(fixture->profile) : nullptr;
    place.universe = fixture ? int(fixture->universe) : -1;
    place.address = fixture ? int(fixture->address) : -1;
}

SRecordPlace* CStepPlaces::Update(const QList<CFixtureLevels*>& records)
{
    const std::uint64_t patch = PatchGeneration();
    const std::uint64_t made = s_records.load(std::memory_order_relaxed);
    const size_t n = size_t(records.size());
    if (patch != m_patch || made != m_records || m_places.size() != n) {
        m_places.resize(n);
        for (size_t i = 0; i < n; ++i)
            Copy(m_places[i], records.at(int(i)));
        m_patch = patch;
        m_records = made;
    }
    return m_places.data();
}

} // namespace orbena
