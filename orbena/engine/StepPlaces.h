#ifndef ORBENA_STEPPLACES_H
#define ORBENA_STEPPLACES_H

#include <cstdint>
#include <vector>

#include <QList>

class CFixtureProfile;

namespace orbena {

class CFixtureLevels;
class CScene;

// Where one record of a step goes and where its levels lie in the step's block: 24 bytes,
// copied from the record and its fixture.
struct SRecordPlace
{
    const CFixtureLevels* record;   // the list's entry when copied
    std::int32_t offset;            // of its levels in the block; -1 with WRITER
    std::int16_t universe;          // its fixture's
    std::int16_t address;
    std::uint16_t count;            // its channels
    std::uint16_t profile;          // index into CStepPlaces::Profile; NO_PROFILE for a virtual fixture
    std::uint16_t flags;
};

// The places and levels of a step's records in two blocks, in record order. The tick renders
// thousands of records, each its own heap block beside its fixture's and its levels', which
// fall out of the caches between two ticks: reading them costs three cache lines a record.
// These copies are read in order instead, and the records only where a copy does not do.
//
// Nothing has to tell the blocks: they are copied again when any fixture's place or profile
// or a record's fixture was written (PatchGeneration), when a record was made, deleted or
// had its levels opened for writing anywhere (RecordChanges), or when the list changed size;
// the render checks each slot's record against the list's (IsCurrent) and copies again on
// the first that differs. The records' scene's activ flags are read again into ALL_ACTIV
// when its table changed (its generation).
class CStepPlaces
{
public:
    enum : std::uint16_t { NO_PROFILE = 0xFFFF };
    enum : std::uint16_t {
        NO_FIXTURE = 1,     // a null record or one without fixture: never read from a slot
        UNPLACED = 2,       // a place beyond 16 bits: the fixture is read instead
        // Rendered by the record's own writer: not of the step's scene, not of 4 to 64
        // channels, shorter than its fixture or not wholly inside its universe.
        WRITER = 4,
        // Every channel of the record is activ in its scene (a program), as the flags were
        // when the slots were last marked.
        ALL_ACTIV = 8,
    };

    // Copies again where the patch, the records or the activ flags changed (see above); may
    // allocate when the list grew. Reads no record otherwise.
    void Update(const QList<CFixtureLevels*>& records);
    // Copies every slot and level from `records` (and marks them).
    void Rebuild(const QList<CFixtureLevels*>& records);

    const SRecordPlace* Places() const { return m_places.data(); }
    const unsigned char* Bytes() const { return m_bytes.data(); }
    const CFixtureProfile* Profile(int index) const { return m_profiles[size_t(index)]; }
    // The scene of the records the slots render; null when they have none.
    CScene* Scene() const { return m_scene; }
    // Whether slot `i` holds the copy of `record`, the list's entry there.
    bool IsCurrent(int i, const CFixtureLevels* record) const
    {
        return i < int(m_places.size()) && m_places[size_t(i)].record == record;
    }

private:
    void Copy(SRecordPlace& place, const CFixtureLevels* record);
    void Mark();
    std::uint16_t ProfileIndex(const CFixtureProfile* profile);

    std::vector<SRecordPlace> m_places;
    std::vector<unsigned char> m_bytes;
    std::vector<const CFixtureProfile*> m_profiles;    // each profile the records' fixtures have, once
    CScene* m_scene = nullptr;
    std::uint64_t m_patch = 0;      // PatchGeneration() when copied; 0: never copied
    std::uint64_t m_records = 0;    // RecordChanges() then
    std::uint64_t m_activ = 0;      // the generation of the scene's activ flags marked; 0: none
};

} // namespace orbena

#endif
