/*
 * Saves an effect step as the effect with the levels of one step, and on loading lets the effect
 * generator build the steps again. Reading restores the effect, its matrix and its fixture and
 * beam lists, has the generator add steps to the scene, then lays the stored levels over them for
 * channels the effect does not control. Fixtures and matrices are found by id through globalGroup.
 * The file's current element is a cursor shared by these methods, so the readers put it back
 * before they return.
 */
#include "effects/EffectGenerator.h"
#include "show/Show.h"

#include <algorithm>

#include "effects/Effect.h"
#include "fixtures/DravikFile.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {

// Whether the effect's dimmer-type channels count as colour for a fixture of `profile`:
// never beside a colour-mixing group, else when it has a dimmer or a colour dimmer.
bool DimmersAsColour(const CFixtureProfile* profile)
{
    // Tested first, so it wins: a profile with both colour mixing and a dimmer gives false, one
    // with only a dimmer gives true.
    if (profile->HasColorMixing())
        return false;
    return profile->HasDimmers() || profile->HasColorDimmers();
}

// Types the step reader may build again; a preset effect is never stored in a step.
bool IsStepEffectType(int type)
{
    // The number comes from the file, so an unknown type is refused here before an effect is built
    // from it.
    return type != EFFECT_PRESET && IsEffectType(type);
}

}  // namespace

// The step must have an effect, which is used without a null test. Only this step's levels are
// stored, and reading applies them to all the steps the generator makes.
void CShow::WriteEffectStep(CDravikFile& file, CStep* first)
{
    CEffect* effect = first->effect;
    file.InsertStep();
    file.InsertEffect(effect->type);
    effect->WriteEffect(file);
    WriteEffectFixtures(file, effect);
    WriteEffectSteps(file, first);
}

void CShow::WriteEffectFixtures(CDravikFile& file, CEffect* effect)
{
    if (effect->matrix) {
        // A selection matrix was built from the patched one and keeps its id.
        const auto* matrixEffect = effect->IsMatrixEffect() ? static_cast<CMatrixColorEffect*>(effect) : nullptr;
        // The flag is set only for a matrix colour effect on a virtual matrix; other effects store
        // their matrix with false.
        file.InsertEffectMatrix(effect->matrix->id, matrixEffect && effect->matrix->isVirtual);
    }
    file.InsertEffectFixts(effect->fixtures.size());
    for (int i = 0; i < effect->fixtures.size(); ++i) {
        const CFixture* fixture = effect->fixtures.at(i);
        // A null fixture is written as -1 instead of being skipped: of three entries with the
        // middle one null, the last is still third after loading.
        file.InsertEffectFixt(fixture ? fixture->id : -1, effect->fixtureSel.value(i, false));
    }
    file.InsertEffectBeamFixts(effect->beamFixtures.size());
    for (int i = 0; i < effect->beamFixtures.size(); ++i) {
        const CFixture* fixture = effect->beamFixtures.at(i);
        file.InsertEffectBeamFixt(fixture ? fixture->id : -1, effect->beamIndexes.value(i, -1),
                                  effect->beamSel.value(i, false));
    }
}

void CShow::WriteEffectSteps(CDravikFile& file, CStep* step)
{
    file.InsertStepFixts(step->fixtLevels.size());
    for (const CRecordRef record : step->fixtLevels)
        file.InsertStepFixt(record->fixture ? record->fixture->id : -1, record->levels);
}

// Returns true only if the generator added at least one step. On each return the current element
// is the step's again, so the caller can go on from there.
bool CShow::ReadEffectStep(CDravikFile& file, CScene* scene, bool import)
{
    const QDomElement stepElement = file.GetCurrent();
    const QDomElement effectElement = stepElement.firstChildElement(QStringLiteral("OBEffect"));
    file.SetCurrent(effectElement);
    int type = EFFECT_NONE;
    if (!file.GetParam(QStringLiteral("OBEType"), type) || !IsStepEffectType(type)) {
        file.SetCurrent(stepElement);
        return false;
    }
    CEffect* effect = ReadEffectRecord(file);
    // Reading the record may have moved the cursor, and ReadEffectFixtures looks for its sections
    // under the effect element.
    file.SetCurrent(effectElement);
    if (!effect) {
        file.SetCurrent(stepElement);
        return false;
    }
    const bool virtualMatrix = ReadEffectFixtures(file, effect, import);
    SelectEffectFixtures(effect);
    if (virtualMatrix && effect->IsMatrixEffect() && effect->matrix) {
        // The stored id names the patched matrix, so the selected part has to be taken from it
        // again. This comes after SelectEffectFixtures, and an unchanged pointer means there is
        // nothing to replace.
        CMatrix* part = effect->matrix->GetSelectedMatrix();
        if (part != effect->matrix)
            static_cast<CMatrixColorEffect*>(effect)->SetMatrix(part);
    }

    // The new steps are those from first up to, but not including, last. If the scene had 3 steps
    // and the generator adds 4, the stored levels go to steps 3 to 6 and the earlier ones stay
    // untouched.
    const int first = scene->steps.size();
    // The generator takes the effect; the steps are bound to a copy of it.
    BuildEffectAndAddToScene(effect, scene, first);
    const int last = scene->steps.size();
    file.SetCurrent(stepElement);
    ReadEffectSteps(file, scene, effect, first, last, import);
    // Released only now because ReadEffectSteps still asks the effect which channels it controls.
    effectGenerator.Release(true);
    file.SetCurrent(stepElement);
    return last > first;
}

// Returns whether the file marks the matrix as virtual. The caller acts on it later, once the
// fixtures read here are selected.
bool CShow::ReadEffectFixtures(CDravikFile& file, CEffect* effect, bool import)
{
    const QDomElement effectElement = file.GetCurrent();
    // On an import each stored id is looked up with this offset added, for the matrix, the
    // fixtures and the beams alike.
    const int offset = import ? IMPORT_ID_OFFSET : 0;
    bool virtualMatrix = false;

    const QDomElement matrixElement = effectElement.firstChildElement(QStringLiteral("OBEMatrix"));
    if (!matrixElement.isNull()) {
        file.SetCurrent(matrixElement);
        int id = 0;
        if (file.GetParam(QStringLiteral("OBMatrixId"), id) && globalGroup) {
            // The effect lets go of the matrix it holds before the pointer is replaced.
            effect->ReleaseMatrix();
            CMatrix* matrix = globalGroup->GetMatrixFromID(id + offset);
            if (effect->IsMatrixEffect())
                static_cast<CMatrixColorEffect*>(effect)->SetMatrix(matrix);
            else
                effect->matrix = matrix;
        }
        if (effect->IsMatrixEffect())
            file.GetParam(QStringLiteral("OBVirtualMatrix"), virtualMatrix);
        file.SetCurrent(effectElement);
    }

    ForEachChild(file, effectElement.firstChildElement(QStringLiteral("OBEFixts")), QStringLiteral("OBEFixt"),
                 [&](const QDomElement&) {
                     int id = 0;
                     bool selected = false;
                     if (!file.GetParam(QStringLiteral("OBId"), id) || !file.GetParam(QStringLiteral("OBESel"), selected))
                         return;
                     CFixture* fixture = globalGroup ? globalGroup->GetFixtureFromID(id + offset) : nullptr;
                     // A fixture gone from the patch keeps its place: positions matter to the effect.
                     effect->fixtures.append(fixture);
                     effect->fixtureSel.append(fixture && selected);
                 });
    ForEachChild(file, effectElement.firstChildElement(QStringLiteral("OBEBeamFixts")),
                 QStringLiteral("OBEBeamFixt"), [&](const QDomElement&) {
                     int id = 0;
                     int beam = -1;
                     bool selected = false;
                     if (!file.GetParam(QStringLiteral("OBId"), id) || !file.GetParam(QStringLiteral("OBBeamIndex"), beam)
                         || !file.GetParam(QStringLiteral("OBESel"), selected))
                         return;
                     CFixture* fixture = globalGroup ? globalGroup->GetFixtureFromID(id + offset) : nullptr;
                     effect->beamFixtures.append(fixture);
                     // The three beam lists grow together, one entry each. A missing fixture gives
                     // null, -1 and false, so it can never count as selected.
                     effect->beamIndexes.append(fixture ? beam : -1);
                     effect->beamSel.append(fixture && selected);
                 });
    file.SetCurrent(effectElement);
    return virtualMatrix;
}

void CShow::ReadEffectSteps(CDravikFile& file, CScene* scene, CEffect* effect, int first, int last, bool import)
{
    const QDomElement stepElement = file.GetCurrent();
    const QDomElement section = stepElement.firstChildElement(QStringLiteral("OBStepFixts"));
    if (section.isNull())
        return;
    const int offset = import ? IMPORT_ID_OFFSET : 0;
    // Keeps the loop below inside the scene's step list whatever range is passed in.
    last = std::min(last, static_cast<int>(scene->steps.size()));
    ForEachChild(file, section, QStringLiteral("OBStepFixt"), [&](const QDomElement&) {
        int id = 0;
        QString text;
        if (!file.GetParam(QStringLiteral("OBId"), id) || !file.GetParam(QStringLiteral("OBDmxBuffer"), text))
            return;
        // Raw channels (id -1) are never found, and the effect does not know them.
        CFixture* fixture = (globalGroup && id >= 0) ? globalGroup->GetFixtureFromID(id + offset) : nullptr;
        if (!fixture || !fixture->profile)
            return;
        QByteArray levels;
        COBFile::ReadDmxBuffer(levels, text);

        const CFixtureProfile* profile = fixture->profile;
        const bool withDimmers = DimmersAsColour(profile);
        // Counts the channels of each type within this fixture, starting at zero for every
        // fixture. For types A, B, B the second B has occurrence 1.
        int occurrences[OB_CHANNEL_TYPE_SLOTS] = {};
        // The stored levels may not fit the present profile: with 8 levels and 5 channels only the
        // first 5 are used.
        const int count = std::min(static_cast<int>(levels.size()), profile->GetNbChannels());
        for (int c = 0; c < count; ++c) {
            const int channelType = profile->GetChannel(c)->type;
            // The type indexes the table above, so a value outside it must be skipped first.
            if (channelType < 0 || channelType >= OB_CHANNEL_TYPE_SLOTS)
                continue;
            // Counted before the level is looked at: a channel stored as 0 still takes its number,
            // or later channels of its type would be taken for the wrong occurrence.
            const int occurrence = occurrences[channelType]++;
            const char level = levels.at(c);
            // A stored 0 leaves the generated value: the generator may have put one there.
            if (level == 0
                || effect->IsEffectChannel(channelType, static_cast<unsigned char>(occurrence), withDimmers))
                continue;
            for (int s = first; s < last; ++s) {
                CRecordRef record = scene->steps.at(s)->GetFixtLevels(fixture);
                // A step may have no record for this fixture, or one with fewer levels, and is
                // then left as generated.
                if (record && record->levels.size() > c)
                    record->levels[c] = level;
            }
        }
    });
    file.SetCurrent(stepElement);
}
