/*
 * Builds a scene step's level records, one per fixture, and writes them to the DMX output. The
 * records come from the selection, a matrix, the DMX input or another step. The step owns them and
 * deletes them in its destructor, so steps never share a record.
 */
#include "engine/Step.h"

#include <algorithm>

#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "fixtures/Matrix.h"

namespace orbena {

namespace {

// Without a show the step simply stays empty.
void AddSelection(CStep* step, CScene* scene)
{
    if (!pShow)
        return;
    for (CFixture* f : pShow->selFixtures)
        step->fixtLevels.append(new CFixtureLevels(f, scene, true, false));
}

} // namespace

CStep::CStep(CScene* scene, bool withSelection)
{
    if (withSelection)
        AddSelection(this, scene);
}

CStep::CStep(CScene* scene, int stepFade, int stepWait, CMatrix* matrix) : fade(stepFade), wait(stepWait)
{
    // No matrix means the whole selection; with one, only its fixtures that have a selected beam
    // are recorded.
    if (!matrix) {
        AddSelection(this, scene);
        return;
    }
    for (CFixture* f : matrix->fixtures)
        if (f && f->selectedBeam.IsSelected())
            fixtLevels.append(new CFixtureLevels(f, scene, true, false));
}

CStep::CStep(CScene* scene, int stepFade, int stepWait, int universe) : fade(stepFade), wait(stepWait)
{
    RecordDmxLevels(scene, universe);
}

CStep::CStep(CScene* scene, const CStep* src) : fade(src->fade), wait(src->wait)
{
    for (const CFixtureLevels* record : src->fixtLevels)
        fixtLevels.append(new CFixtureLevels(*record, scene));
}

CStep::~CStep()
{
    qDeleteAll(fixtLevels);
}

// Fixtures already recorded here keep their levels: merging B and C into a step with A and B adds
// only C.
void CStep::MergeStep(const CStep* other, CScene* scene)
{
    for (const CFixtureLevels* record : other->fixtLevels)
        if (record && !GetFixtLevels(record->fixture))
            fixtLevels.append(new CFixtureLevels(*record, scene));
}

void CStep::AddFixtureLevels(CFixture* fixture, CScene* scene)
{
    auto* record = new CFixtureLevels(fixture, scene, false, false);
    fixtLevels.append(record);
    // The scene is told about the fixture only when the read returns true, and a null scene is
    // skipped.
    if (record->ReadDmxLevels(false) && scene)
        scene->CheckActivFixture(fixture);
}

CFixtureLevels* CStep::GetFixtLevels(const CFixture* fixture) const
{
    for (CFixtureLevels* record : fixtLevels)
        if (record && record->fixture == fixture)
            return record;
    return nullptr;
}

void CStep::WriteDmxLevels(unsigned char** out, const liveOptions& opt, bool clear) const
{
    // The places must match the current records before writing, as records may have been added
    // since the last call.
    m_places.Update(fixtLevels);
    CFixtureLevels::WriteRecords(fixtLevels, m_places, out, opt, clear);
}

void CStep::WriteSaDmxLevels(unsigned char** out) const
{
    WriteDmxLevels(out, liveOptions(), false);
}

void CStep::RecordDmxLevels(CScene* scene, int universe)
{
    // The slot test guards the indexing of inDmxLevels.
    if (pShow && pShow->HasSlot(universe, 0))
        RecordDmxLevels(scene, universe, pShow->inDmxLevels[universe]);
}

void CStep::RecordDmxLevels(CScene* scene, int universe, const unsigned char* input)
{
    if (!pShow || !input || !pShow->HasSlot(universe, 0))
        return;
    // The settings' recorded range of the universe, its last channel included.
    int first = 0;
    // Universes without a range in the settings are recorded whole, 0 to 511.
    int last = 511;
    if (pIniFile && universe < CIniFile::NB_RECORD_UNIVERSES) {
        first = std::clamp(pIniFile->m_iRecordFirst[universe], 0, 511);
        // The lower limit is -1, not 0, so that a last channel of -1 gives an empty range and the
        // loop never runs.
        last = std::clamp(pIniFile->m_iRecordLast[universe], -1, 511);
    }
    for (int c = first; c <= last;) {
        if (CFixture* fixture = pShow->GetFixtureFromAddr(universe, c)) {
            auto* record = new CFixtureLevels(fixture, scene, false, false);
            record->ReadInputLevels(input);
            fixtLevels.append(record);
            // Steps over the fixture's channels so that it is recorded once: 8 channels found at
            // 10 continue at 18. The minimum of 1 keeps the loop moving when a profile reports no
            // channels.
            c += std::max(1, fixture->profile ? fixture->profile->GetNbChannels() : 1);
            continue;
        }
        // A raw channel at 0 is not worth a record.
        if (input[c] != 0)
            if (CFixture* raw = pShow->GetVirtualFixture(universe, c)) {
                auto* record = new CFixtureLevels(raw, scene, false, false);
                record->ReadInputLevels(input);
                fixtLevels.append(record);
            }
        ++c;
    }
}

} // namespace orbena
