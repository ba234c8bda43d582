#ifndef ORBENA_STEPPLACES_H
#define ORBENA_STEPPLACES_H

#include <atomic>
#include <cstdint>
#include <vector>

#include <QList>

class CFixture;
class CFixtureProfile;

namespace orbena {

class CFixtureLevels;

// Where one record of a step goes, copied from its fixture: 24 bytes. A place depends on
// the fixture alone, so a slot whose fixture is the record's holds that record's place.
struct SRecordPlace
{
    const CFixture* fixture;            // the record's fixture when copied
    const CFixtureProfile* profile;     // that fixture's profile then; null for a virtual fixture
    int universe;
    int address;
};

// The places of a step's records in one block, in record order. The tick renders thousands
// of records; their fixtures lie all over the heap, away from the records, and fall out of
// the caches between two ticks, so reading each record's universe and address through its
// fixture costs a cache line per record. These copies are read in order instead.
//
// Nothing has to tell the block: it is copied again when any fixture's place or profile was
// written (PatchGeneration), when a record was made or deleted anywhere, or when the list
// grew or shrank; a reader checks that the slot's fixture is the record's (Current) before
// it trusts a place, so a list reordered or a record pointed at another fixture costs one
// copy, not a wrong level.
class CStepPlaces
{
public:
    // The places of `records`, copied again when the patch or the records changed (see
    // above); may allocate when the list grew. Does not read the records otherwise.
    SRecordPlace* Update(const QList<CFixtureLevels*>& records);
    // The places as the last Update left them.
    SRecordPlace* Places() { return m_places.data(); }
    // The place of `record` (whose fixture is `fixture`) in its slot, copied again when the
    // slot holds another fixture's.
    static const SRecordPlace& Current(SRecordPlace& place, const CFixtureLevels* record, const CFixture* fixture)
    {
        if (place.fixture != fixture)
            Copy(place, record);
        return place;
    }
    // Counts a record made or deleted (CFixtureLevels' constructors and destructor): records
    // come and go with their fixtures, and a new fixture may lie where a deleted one did
    // without a patch write being counted.
    static void CountRecord() { s_records.fetch_add(1, std::memory_order_relaxed); }

private:
    static void Copy(SRecordPlace& place, const CFixtureLevels* record);

    static std::atomic<std::uint64_t> s_records;
    std::vector<SRecordPlace> m_places;
    std::uint64_t m_patch = 0;      // PatchGeneration() when copied; 0: never copied
    std::uint64_t m_records = 0;    // s_records then
};

} // namespace orbena

#endif
