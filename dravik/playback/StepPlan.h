#ifndef STEPPLAN_H
#define STEPPLAN_H

#include <cstdint>
#include <vector>

#include "playback/FixtureLevels.h"
#include "show/FlagTable.h"

class CFixtureProfile;

// One record as the tick reads it: where its levels go in the universes, where its bytes
// lie, and its fixture's current profile, in 16 bytes.
struct SRenderSlot {
    std::int32_t offset;        // of the first byte in the step's block
    std::uint16_t first;        // the first channel inside the universe: max(address, 0)
    std::uint16_t count;        // how many from there lie inside it (0 with EMPTY)
    std::int16_t universe;      // the fixture's
    std::int16_t address;
    std::uint16_t profile;      // index into CStepPlan::Profile, NO_PROFILE for a virtual fixture
    std::uint16_t flags;        // CStepPlan::NO_FIXTURE and the others: 0 for most records
};
static_assert(sizeof(SRenderSlot) == 16, "a render slot is a quarter of a cache line");

// The records of a step layout packed for the tick, in record order. The tick renders
// thousands of records; read through their fixtures (which lie all over the heap and fall
// out of the caches between two ticks) each would cost a cache line of its own. The plan
// copies what the tick needs of each fixture and is built again when the layout changed
// (Invalidate) or when any fixture's place or profile was written (PatchGeneration), never
// while nothing did.
class CStepPlan
{
public:
    enum : std::uint16_t { NO_PROFILE = 0xFFFF };
    enum : std::uint16_t {
        NO_FIXTURE = 1,     // a record without fixture: never rendered
        UNPLANNED = 2,      // a place or size beyond 16 bits: read through the slot and fixture
        EMPTY = 4,          // no channel of the record lies inside its universe
        // Not a plain record whatever its scene: shorter than its fixture (the missing levels
        // read as 0) or of more channels than one word of flags holds.
        NOT_PLAIN = 8,
        // The record was made with another profile than the fixture has now (the record
        // writer dims and colours by the one it was made with).
        OTHER_PROFILE = 16,
        // Every channel of the record inside its universe is active in the flag table the
        // plan was last marked with (MarkActive).
        ALL_ACTIVE = 32,
        // Rendered by the record writer whatever the scene.
        FULL_WRITER = NO_FIXTURE | UNPLANNED | NOT_PLAIN,
    };

    bool IsCurrent() const;
    void Invalidate() { m_generation = 0; }
    void Build(const std::vector<SStepSlot>& layout);

    // Marks the records whose channels are all active in `active` (a scene's active flags),
    // unless the marks are of that table as it is already (a table's generation is its own).
    // Most records of a scene are active throughout: the tick then passes over their row of
    // flags, which lies elsewhere in memory than everything else it reads for the record.
    void MarkActive(const CFlagTable& active);
    // The active flags in `active`, the table the plan was last marked with, of `record` at
    // [first, first + count) of universe `u` as bits (count 1 to 64, inside the universe):
    // from its mark where the range lies within the record's own, else from the table. Only
    // the first `count` bits count: a wholly active range comes back with every bit set.
    static std::uint64_t ActiveBits(const CFlagTable& active, const SRenderSlot& record, int u, int first, int count)
    {
        if ((record.flags & ALL_ACTIVE) && first >= record.first && first + count <= record.first + record.count)
            return ~std::uint64_t(0);
        return active.Bits(u, first, count);
    }

    const SRenderSlot* Records() const { return m_records.data(); }
    int RecordCount() const { return static_cast<int>(m_records.size()); }
    const CFixtureProfile* Profile(int index) const { return m_profiles[static_cast<size_t>(index)]; }

private:
    std::uint16_t ProfileIndex(const CFixtureProfile* profile);

    std::vector<SRenderSlot> m_records;
    std::vector<const CFixtureProfile*> m_profiles;     // each profile the records' fixtures have, once
    std::uint64_t m_generation = 0;                     // the patch's when built; 0: to build
    std::uint16_t m_lastProfile = NO_PROFILE;           // the last one found (records come in runs)
    std::uint64_t m_activeGeneration = 0;               // of the flag table the marks are of; 0: none
};

#endif
