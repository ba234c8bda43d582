// The recording setters of a step: the level edits write the scene layer first, then each
// selected step takes the same values for the selected fixtures.

#include "engine/Step.h"

#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/OBChannel.h"

namespace orbena {

namespace {

// The step's record of the fixture takes the edit; a fixture without one gets a record read
// back from the scene layer (AddFixtureLevels), which already holds the edit.
template <typename Write> void Record(CStep* step, CScene* scene, CFixture* fixture, Write write)
{
    if (!fixture)
        return;
    if (CFixtureLevels* record = step->GetFixtLevels(fixture))
        write(record);
    else
        step->AddFixtureLevels(fixture, scene);
}

template <typename Write> void RecordSelection(CStep* step, CScene* scene, Write write)
{
    if (!pShow)
        return;
    for (CFixture* fixture : pShow->selFixtures)
        Record(step, scene, fixture, [&](CFixtureLevels* record) { write(fixture, record); });
}

} // namespace

void CStep::SetChannelDmxLevel(CScene* scene, CFixture* fixture, const COBChannel* channel, unsigned char level)
{
    if (!channel)
        return;
    Record(this, scene, fixture, [&](CFixtureLevels* record) {
        if (fixture->IsSelectedChannel(channel))
            record->SetLevel(channel->index, level);
    });
}

void CStep::SetCommonDimmerDmxLevels(CScene* scene, unsigned char level, bool master)
{
    RecordSelection(this, scene, [&](CFixture* fixture, CFixtureLevels* record) {
        fixture->SetStepCommonDimmerLevels(record, level, master);
    });
}

void CStep::SetColorDmxLevels(CScene* scene, unsigned char c1, unsigned char c1Fine, unsigned char c2,
                              unsigned char c2Fine, unsigned char c3, unsigned char c3Fine, unsigned char w,
                              unsigned char wFine, bool master)
{
    RecordSelection(this, scene, [&](CFixture* fixture, CFixtureLevels* record) {
        fixture->SetStepColorLevels(record, c1, c1Fine, c2, c2Fine, c3, c3Fine, w, wFine, false, master);
    });
}

void CStep::SetPanTiltDmxLevels(CScene* scene, unsigned char pan, unsigned char tilt, unsigned char panFine,
                                unsigned char tiltFine, bool master)
{
    RecordSelection(this, scene, [&](CFixture* fixture, CFixtureLevels* record) {
        fixture->SetStepPanTiltLevels(record, pan, tilt, panFine, tiltFine, master);
    });
}

void CStep::ReadDmxLevels(CScene* scene)
{
    if (!pShow)
        return;
    for (CFixture* fixture : pShow->selFixtures)
        ReadFixtureDmxLevels(scene, fixture);
}

void CStep::ReadFixtureDmxLevels(CScene* scene, CFixture* fixture)
{
    Record(this, scene, fixture, [&](CFixtureLevels* record) {
        if (record->ReadDmxLevels(false) && scene)
            scene->CheckActivFixture(fixture);
    });
}

} // namespace orbena
