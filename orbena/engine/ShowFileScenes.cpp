// The project's scenes and programs sections: each scene with its parameters, triggers,
// activ channels and steps, the steps' levels in the compact form both programs read.

#include "engine/Show.h"

#include <algorithm>

#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "fixtures/ShowFileFrame.h"
#include "fixtures/Fixture.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/StepData.h"

namespace orbena {

namespace {
// Saves the scenes of the areas and the programs, and rebuilds them with their steps. WriteScenes
// and ReadScenes walk a section, WriteScene and ReadScene handle one entry of it, and WriteStep
// and ReadStep turn fixture levels into bytes filed under fixture ids and back. Steps of one scene
// share a running list of ids, so they have to be written and read in order. Levels are tied to
// fixtures while a step is read, which requires the patch to be loaded by then.
const int kChannels = 512;
} // namespace

void CShow::WriteScenes(COrbenaFile& file, bool bPrograms)
{
    int count = programs.size();
    if (!bPrograms) {
        count = 0;
        for (int a = 0; a < NbAreasInUse(); ++a)
            count += areas.at(a).size();
    }
    // An empty section is not written at all, and ReadScenes returns quietly when it finds none.
    if (count == 0)
        return;
    file.InsertScenes(bPrograms, count);
    if (bPrograms) {
        for (CScene* program : qAsConst(programs))
            WriteScene(file, program, -1, true);
        return;
    }
    for (int a = 0; a < areas.size(); ++a)
        for (CScene* scene : areas.at(a))
            WriteScene(file, scene, a, false);
}

// The area saved is the index of the list the scene was found in. Programs belong to no area: they
// come with -1 and write no OBArea.
void CShow::WriteScene(COrbenaFile& file, CScene* scene, int area, bool bPrograms)
{
    file.InsertScene(bPrograms, scene->name);
    if (!bPrograms)
        file.AddParam(QStringLiteral("OBArea"), area);
    file.AddParam(QStringLiteral("OBSAIndex"), scene->saIndex);
    file.AddParam(QStringLiteral("OBFade"), scene->fade);
    file.AddParam(QStringLiteral("OBLoop"), static_cast<int>(scene->loops));
    file.AddParam(QStringLiteral("OBHTP"), scene->htp);
    file.AddParam(QStringLiteral("OBLive"), scene->live);
    file.AddParam(QStringLiteral("OBMemory"), scene->memory);
    file.AddParam(QStringLiteral("OBPosition"), scene->position);
    file.AddParam(QStringLiteral("OBBeatMode"), scene->beatMode);
    scene->trigger.WriteTrigger(file);
    file.AddParam(QStringLiteral("OBDisplayInfos"), scene->displayInfos);
    file.AddParam(QStringLiteral("OBDefaultButPic"), scene->defaultButPic);
    if (!scene->butPic.isEmpty())
        file.AddParam(QStringLiteral("OBButPic"), scene->butPic);
    if (bPrograms) {
        file.AddParam(QStringLiteral("OBReleaseProg"), scene->releaseProg);
        file.InsertActivUniverses(nbUniverses);
        // Bounded by both counts, since universeUsed may be shorter than the number of universes.
        // Universes not in use get no flags.
        for (int u = 0; u < nbUniverses && u < int(universeUsed.size()); ++u) {
            if (!universeUsed[size_t(u)])
                continue;
            // One character per channel: with only channels 0 and 2 activ the text starts with 101
            // and goes on with zeros to 512 characters.
            QString flags(kChannels, QLatin1Char('0'));
            for (int c = 0; c < kChannels; ++c)
                if (scene->IsActiv(u, c))
                    flags[c] = QLatin1Char('1');
            file.InsertActivUniverse(u, flags);
        }
    } else {
        file.AddParam(QStringLiteral("OBJumpMode"), scene->jumpMode);
        // Mode 3 is the one that goes to a chosen scene, so only there is a target saved.
        if (scene->jumpMode == 3)
            file.AddParam(QStringLiteral("OBJump"), scene->jumpIndex);
        file.AddParam(QStringLiteral("OBPlaySound"), scene->playSound);
        if (!scene->sound.isEmpty())
            file.AddParam(QStringLiteral("OBSound"), scene->sound);
        scene->saTrigger.WriteTrigger(file);
    }
    file.InsertSteps(scene->steps.size());
    // The id list carried from step to step starts again with every scene.
    QList<int> ids;
    for (const CStep* step : qAsConst(scene->steps))
        WriteStep(file, step, ids);
}

// Gathers the levels of the whole step first, then stores them in one go together with the id
// list, which the next step receives in turn.
void CShow::WriteStep(COrbenaFile& file, const CStep* step, QList<int>& ids)
{
    file.InsertStep(step->fade, step->wait);
    StepData::SLevels data;
    for (const CFixtureLevels* record : step->fixtLevels) {
        const CFixture* fixture = record->fixture;
        // Without its fixture a record has no id to be filed under, so it is not saved.
        if (!fixture)
            continue;
        // The number of levels serves as the number of bytes, here and in ReadStep, so a level
        // must stay one byte wide.
        const QByteArray bytes(reinterpret_cast<const char*>(record->levels.data()), int(record->levels.size()));
        // Raw channels all carry the same reserved id, so they are told apart by universe and
        // address instead.
        if (fixture->id == StepData::RAW_CHANNEL_ID)
            data.AddRawChannel(fixture->universe, fixture->address, bytes);
        else
            data.AddFixture(fixture->id, bytes);
    }
    StepData::Store(file, ids, data);
}

void CShow::ReadScenes(COrbenaFile& file, bool bPrograms, bool import)
{
    if (!file.SeekScenes(bPrograms))
        return;
    const QDomElement section = file.GetCurrent();
    const QString tag = QStringLiteral("OBScene");
    for (QDomElement e = section.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        file.SetCurrent(e);
        ReadScene(file, bPrograms, import);
    }
    file.SetCurrent(section);
    // Done after the loop, when every scene of the section is there, because a scene may jump to
    // one that comes later in the file.
    if (!bPrograms)
        SetJumpScenes();
}

// On an import the position and the jump settings are not read, so the scene keeps those it was
// created with. The scene joins its list only at the end, once its steps are complete.
void CShow::ReadScene(COrbenaFile& file, bool bPrograms, bool import)
{
    const QDomElement element = file.GetCurrent();
    QString name;
    file.GetParam(QStringLiteral("OBName"), name);
    int area = -1;
    if (!bPrograms) {
        area = 0;
        file.GetParam(QStringLiteral("OBArea"), area);
        // The model has the five areas "A" to "E" and no more.
        area = std::clamp(area, 0, int(MAX_AREAS) - 1);
    }
    auto* scene = new CScene(name, area, bPrograms);
    file.GetParam(QStringLiteral("OBSAIndex"), scene->saIndex);
    file.GetParam(QStringLiteral("OBFade"), scene->fade);
    // The count is a short in the scene, so it is read through an int and narrowed only if the
    // file has the key.
    int loops = scene->loops;
    if (file.GetParam(QStringLiteral("OBLoop"), loops))
        scene->loops = static_cast<short>(loops);
    file.GetParam(QStringLiteral("OBHTP"), scene->htp);
    file.GetParam(QStringLiteral("OBLive"), scene->live);
    file.GetParam(QStringLiteral("OBMemory"), scene->memory);
    if (!import)
        file.GetParam(QStringLiteral("OBPosition"), scene->position);
    file.GetParam(QStringLiteral("OBBeatMode"), scene->beatMode);
    scene->trigger.ReadTrigger(file);
    // The trigger reader works on the same file object, so the current element is set back to the
    // scene before further keys are looked up.
    file.SetCurrent(element);
    file.GetParam(QStringLiteral("OBDisplayInfos"), scene->displayInfos);
    file.GetParam(QStringLiteral("OBDefaultButPic"), scene->defaultButPic);
    file.GetParam(QStringLiteral("OBButPic"), scene->butPic);

    if (bPrograms) {
        file.GetParam(QStringLiteral("OBReleaseProg"), scene->releaseProg);
        const QDomElement activ = element.firstChildElement(QStringLiteral("OBActivUniverses"));
        const QString tag = QStringLiteral("OBActivUniverse");
        for (QDomElement u = activ.firstChildElement(tag); !u.isNull(); u = u.nextSiblingElement(tag)) {
            file.SetCurrent(u);
            int universe = -1;
            QString flags;
            // Both keys must be present and the universe must lie within the scene's tables and
            // the show's count, as it indexes activChannels right after. The start value of -1 is
            // no valid universe.
            if (!file.GetParam(QStringLiteral("OBUniverse"), universe) || !file.GetParam(QStringLiteral("OBActivBuffer"), flags)
                || !scene->HasChannel(universe, 0) || universe >= nbUniverses)
                continue;
            // A text longer than 512 characters is cut there, and a shorter one leaves the
            // channels beyond its end as they were.
            const int count = std::min(int(flags.size()), kChannels);
            for (int c = 0; c < count; ++c)
                scene->activChannels[universe][c] = flags.at(c) == QLatin1Char('1') ? 1 : 0;
        }
        file.SetCurrent(element);
    } else {
        if (!import) {
            if (file.GetParam(QStringLiteral("OBJumpMode"), scene->jumpMode)) {
                if (scene->jumpMode == 3)
                    file.GetParam(QStringLiteral("OBJump"), scene->jumpIndex);
            } else {
                // An older project: a target position alone means a jump to it.
                file.GetParam(QStringLiteral("OBJump"), scene->jumpIndex);
                bool autoJump = false;
                file.GetParam(QStringLiteral("OBAutoJump"), autoJump);
                // A target takes precedence: with index 4 and OBAutoJump set, the mode is 3. With
                // no target and OBAutoJump set it is 2, and with neither it keeps the value the
                // scene was created with.
                if (scene->jumpIndex >= 0)
                    scene->jumpMode = 3;
                else if (autoJump)
                    scene->jumpMode = 2;
            }
        }
        file.GetParam(QStringLiteral("OBPlaySound"), scene->playSound);
        file.GetParam(QStringLiteral("OBSound"), scene->sound);
        bool datesUsed = false;
        scene->saTrigger.ReadTrigger(file, datesUsed, !showVersion.isEmpty());
        file.SetCurrent(element);
    }

    const QDomElement steps = element.firstChildElement(QStringLiteral("OBSteps"));
    // The id list carried from step to step starts again with every scene.
    QList<CFixture*> fixtures;
    QList<int> counts;
    StepData::CReader ids(fixtures, counts);
    const QString stepTag = QStringLiteral("OBStep");
    for (QDomElement s = steps.firstChildElement(stepTag); !s.isNull(); s = s.nextSiblingElement(stepTag)) {
        file.SetCurrent(s);
        auto* step = new CStep(scene, false);
        // Every step gets the same reader, since a step may depend on the ids left by the one
        // before. A reader made inside the loop would lose them.
        ReadStep(file, scene, step, ids, import);
        scene->steps.append(step);
    }
    file.SetCurrent(element);
    scene->UpdateLen();
    NotePicture(scene->UpdateButtonPic());

    if (bPrograms) {
        programs.append(scene);
    } else {
        // Adds areas until the index exists: with one area present, a scene of area 3 adds three.
        // The clamp above keeps this within MAX_AREAS.
        while (areas.size() <= area)
            areas.append(QList<CScene*>());
        areas[area].append(scene);
    }
    if (import) {
        importScenes.append(scene);
        // The steps of an imported scene refer to the fixtures made for the import, so this has to
        // come after they have been read.
        scene->RemoveFixtures(importFixtures);
    }
}

// Two callbacks do the work for both file layouts: resolve finds the fixture for an entry and add
// stores its levels, so the same checks apply whichever layout the step has.
void CShow::ReadStep(COrbenaFile& file, CScene* scene, CStep* step, StepData::CReader& ids, bool import)
{
    const QDomElement element = file.GetCurrent();
    file.GetParam(QStringLiteral("OBFade"), step->fade);
    file.GetParam(QStringLiteral("OBWait"), step->wait);
    // The times come straight from the file and are brought within bounds before the step is used.
    step->fade = ShowFileFrame::BoundStepTime(step->fade);
    step->wait = ShowFileFrame::BoundStepTime(step->wait);

    const auto resolve = [&](const StepData::SEntry& entry) -> CFixture* {
        // Null outside the show's universes and channels.
        if (entry.IsRawChannel())
            return GetVirtualFixture(entry.universe, entry.channel);
        // Fixture 7 of an imported step is looked up as 7 plus the offset, the id ReadPatch gave
        // it. Without the offset the lookup would ask for the show's own fixture 7.
        return GetFixtureFromID(entry.id + (import ? ShowFileFrame::kImportIdOffset : 0));
    };
    const auto add = [&](CFixture* fixture, const QByteArray& bytes) {
        // The first record wins: a fixture named twice in one step keeps its first levels, and
        // false reports that nothing was added.
        if (step->GetFixtLevels(fixture))
            return false;
        auto* record = new CFixtureLevels(fixture, scene, false, false);
        // Copies no more than the shorter side holds. Five bytes for a fixture with eight levels
        // fill the first five and leave the other three as the new record set them; bytes beyond
        // the levels are dropped.
        const size_t n = std::min(record->levels.size(), size_t(bytes.size()));
        std::copy(bytes.constData(), bytes.constData() + n, reinterpret_cast<char*>(record->levels.data()));
        step->fixtLevels.append(record);
        return true;
    };
    const QDomElement data = element.firstChildElement(QStringLiteral("SData"));
    // A step without SData uses the older layout, whose reader is given the step element itself.
    if (!data.isNull())
        ids.Read(file, data, resolve, add);
    else
        StepData::CReader::ReadOlderLayout(file, element, resolve, add);
    // Reading the levels may have moved the current element, so it is set back to the step.
    file.SetCurrent(element);
}

} // namespace orbena
