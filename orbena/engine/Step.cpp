#include "engine/Step.h"

#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"

namespace orbena {

namespace {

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
    for (CFixtureLevels* record : fixtLevels)
        record->WriteDmxLevels(out, opt, clear);
}

void CStep::WriteSaDmxLevels(unsigned char** out) const
{
    WriteDmxLevels(out, liveOptions(), false);
}

void CStep::RecordDmxLevels(CScene*, int)
{
    // Recording from the DMX input arrives with the channel triggers.
}

} // namespace orbena
