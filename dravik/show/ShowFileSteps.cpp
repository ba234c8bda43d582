/*
 * Stores and reads the fixture levels of a scene's steps. WriteStep sorts a step's records into
 * raw channels and patched fixtures for StepData to store; ReadStep resolves the stored entries
 * back to fixtures and adds a record for each. Both share an SStepIdLists between calls, which the
 * `first` flag clears at the start of a run, so the steps of one run need the same lists object.
 */
#include "show/Show.h"

#include <QSet>

#include <algorithm>

#include "fixtures/ShowFileFrame.h"
#include "fixtures/DravikFile.h"
#include "fixtures/Fixture.h"
#include "fixtures/StepData.h"
#include "playback/FixtureLevels.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {
}

void CShow::WriteStep(CDravikFile& file, CStep* step, bool& first, SStepIdLists& lists)
{
    if (first) {
        lists.written.clear();
        first = false;
    }
    file.InsertStep(step->fadeTime, step->waitTime);

    StepData::SLevels data;
    for (const CRecordRef record : step->fixtLevels) {
        const CFixture* fixture = record->fixture;
        if (!fixture)
            continue;
        // Raw channels share one id, so only universe and address can tell them apart.
        if (fixture->id == StepData::RAW_CHANNEL_ID)
            data.AddRawChannel(fixture->universe, fixture->address, record->levels);
        else
            data.AddFixture(fixture->id, record->levels);
    }
    StepData::Store(file, lists.written, data);
}

void CShow::ReadStep(COBFile& file, CScene* scene, CStep* step, bool& first, bool import, SStepIdLists& lists)
{
    Q_UNUSED(scene);
    if (first) {
        lists.fixtures.clear();
        lists.counts.clear();
        first = false;
    }
    file.GetParam(QStringLiteral("OBFade"), step->fadeTime);
    file.GetParam(QStringLiteral("OBWait"), step->waitTime);
    step->fadeTime = ShowFileFrame::BoundStepTime(step->fadeTime);
    step->waitTime = ShowFileFrame::BoundStepTime(step->waitTime);

    const QDomElement element = file.GetCurrent();
    const QDomElement data = element.firstChildElement(QStringLiteral("SData"));
    if (data.isNull())
        return;
    // The index is built once and `first` does not reset it: fixtures patched later are not found
    // through the same lists object.
    if (!lists.indexed && globalGroup) {
        lists.fixtureIndex.reserve(globalGroup->fixtures.size());
        // The first fixture of an id wins, as the group's own look-up answers.
        for (CFixture* fixture : qAsConst(globalGroup->fixtures))
            if (!lists.fixtureIndex.contains(fixture->id))
                lists.fixtureIndex.insert(fixture->id, fixture);
        lists.indexed = true;
    }
    const auto resolve = [&](const StepData::SEntry& entry) -> CFixture* {
        // Null outside the show's universes or past address 511.
        if (entry.IsRawChannel())
            return GetVirtualFixture(entry.universe, entry.channel);
        // An imported step's id 12 is looked up as 12 + IMPORT_ID_OFFSET, the id the patch import
        // assigned.
        return lists.fixtureIndex.value(entry.id + (import ? IMPORT_ID_OFFSET : 0), nullptr);
    };
    // The list holds each fixture once; only a step that had records before needs the
    // search.
    const bool hadRecords = !step->fixtLevels.isEmpty();
    const auto add = [&](CFixture* fixture, const QByteArray& bytes) {
        if (hadRecords && step->GetFixtLevels(fixture))
            return false;
        step->AddRecord(fixture, bytes);
        return true;
    };
    const auto reserve = [step](int entries, int bytes) { step->ReserveRecords(entries, bytes); };
    StepData::CReader(lists.fixtures, lists.counts, true).Read(file, data, resolve, add, reserve);
    // Reading the data can move the current element; the caller gets its step back.
    file.SetCurrent(element);
}
