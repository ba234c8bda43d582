/*
 * Loads an Orbena project into the open show, or merges its patch and scenes into it as an import.
 * ReadOrbenaShow sets the order: view parameters, patch, scenes, then programs, because steps look
 * up their fixtures by id in the global group. The readers share one cursor, the file's current
 * element, from which parameters are read, so code that moves it puts it back before reading on.
 * Scenes and programs both end up in the effects page.
 */
#include "show/Show.h"

#include <algorithm>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/OrbenaRecords.h"
#include "fixtures/StepData.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {
enum { CHANNELS = 512 };
const QString kBadFormat = QStringLiteral("Bad file format.");
}

bool CShow::ReadOrbenaShow(COrbenaFile& file, bool importPatch, bool importScenes, QString& message)
{
    // With importPatch set, this show keeps its own view parameters. If importScenes is clear as
    // well, the work ends after the patch, and the same condition goes to ReadOrbenaPatch as
    // patchImport. An exception from any reader is turned into false plus a message, so the caller
    // has only the return value to test.
    try {
        file.InitShowNodes();
        if (!importPatch)
            ReadOrbenaParams(file);
        if (!ReadOrbenaPatch(file, importPatch, importPatch && !importScenes, message))
            return false;
        if (importPatch && !importScenes)
            return true;
        // Orbena's programs become scenes too, after its scenes.
        ReadOrbenaScenes(file, false, importScenes);
        ReadOrbenaScenes(file, true, importScenes);
        return true;
    } catch (...) {
        message = kBadFormat;
        return false;
    }
}

void CShow::ReadOrbenaParams(COrbenaFile& file)
{
    if (!globalGroup || !file.SeekParams())
        return;
    CGroup* group = globalGroup;
    // The view starts from the group's present values and is copied back after Read, so a value
    // that Read leaves alone comes through unchanged.
    OrbenaRecords::SView view;
    view.drawGrid = group->drawGrid;
    view.magnetGrid = group->magnetGrid;
    view.colorBack = group->backColor;
    view.drawImageBack = group->drawImageBack;
    view.imageBack = group->imageBack;
    view.imageMode = group->imageMode;
    view.Read(file);
    // A QRect built from two points includes both corners: a plan 800 wide runs from 0 to 799, and
    // width() gives 800 again.
    group->sceneRect = QRect(QPoint(0, 0), QPoint(view.width - 1, view.height - 1));
    // Without the attribute in the file, the fixtures view keeps the lock it has now.
    if (links.fixturesView && file.GetCurrent().hasAttribute(QStringLiteral("OBSceneMoveLocked")))
        links.fixturesView->SetSceneMoveLock(view.moveLocked);
    group->drawGrid = view.drawGrid;
    group->magnetGrid = view.magnetGrid;
    group->backColor = view.colorBack;
    group->drawImageBack = view.drawImageBack;
    group->imageBack = view.imageBack;
    group->imageMode = view.imageMode;
    QString text;
    if (file.GetParam(QStringLiteral("OBSAAreas"), text))
        OrbenaRecords::ReadBarList(text, saAreaBounds, NB_SA_AREAS);
}

bool CShow::ReadOrbenaPatch(COrbenaFile& file, bool import, bool patchImport, QString& message)
{
    // A missing patch section or global group counts as success, so ReadOrbenaShow carries on with
    // the scenes.
    if (!globalGroup || !file.SeekPatch())
        return true;
    return ReadPatchLibraries(
        file, import, patchImport, true, [this, &file](CFixtureProfile* profile) { return ReadOrbenaFixture(file, profile); },
        message);
}

CFixture* CShow::ReadOrbenaFixture(COrbenaFile& file, CFixtureProfile* profile)
{
    OrbenaRecords::SFixture record;
    record.Read(file);
    auto* fixture = new CFixture(record.address, record.universe, record.id, -1, record.name, profile,
                                 record.invertPan, record.invertTilt, 0);
    fixture->AddGroup(record.position.x(), record.position.y(), 1.0f, DrawTypeOf(0));
    // One inverted axis is enough to put the fixture on the list, and the flag then holds for the
    // whole show.
    if (record.invertPan || record.invertTilt) {
        invertingFixtures.append(fixture);
        inverting = true;
    }
    return fixture;
}

void CShow::ReadOrbenaScenes(COrbenaFile& file, bool programs, bool import)
{
    if (!effectsPage || !file.SeekScenes(programs))
        return;
    const QDomElement section = file.GetCurrent();
    SStepIdLists lists;
    ForEachChild(file, section, QStringLiteral("OBScene"), [&](const QDomElement& element) {
        QString name;
        file.GetParam(QStringLiteral("OBName"), name);
        auto* scene = new CScene(name);
        file.GetParam(QStringLiteral("OBFade"), scene->fadeInTime);
        file.GetParam(QStringLiteral("OBLoop"), scene->loops);
        scene->trigger.ReadTrigger(file);
        // The trigger reader works on the same cursor, so it is set back to the scene before its
        // other parameters are read.
        file.SetCurrent(element);
        file.GetParam(QStringLiteral("OBDefaultButPic"), scene->defaultButPic);
        file.GetParam(QStringLiteral("OBButPic"), scene->butPicFile);
        if (!programs) {
            file.GetParam(QStringLiteral("OBPlaySound"), scene->playSound);
            file.GetParam(QStringLiteral("OBSound"), scene->soundFile);
            // The record form follows the open project's version: Orbena's own parameters
            // are not read into it.
            bool olderForm = false;
            scene->saTrigger.ReadTrigger(file, olderForm, !version.isEmpty());
            if (olderForm)
                saConvertedTriggers = true;
            file.SetCurrent(element);
        } else {
            ReadActivUniverses(file, element, GetNbUniverses(), int(CHANNELS), scene);
        }

        // Shared by reference with the step reader, which clears it at the first step, so each
        // scene starts its id lists afresh.
        bool first = true;
        ForEachChild(file, element.firstChildElement(QStringLiteral("OBSteps")), QStringLiteral("OBStep"),
                     [&](const QDomElement&) {
                         auto* step = new CStep(scene, false, true);
                         ReadOrbenaStep(file, scene, step, first, import, lists);
                         scene->steps.append(step);
                     });
        file.SetCurrent(element);

        // An Orbena scene plays the channels its first step holds.
        if (!programs && !scene->steps.isEmpty()) {
            for (const CRecordRef record : scene->steps.first()->fixtLevels) {
                const CFixture* fixture = record->fixture;
                if (!fixture)
                    continue;
                // A fixture without a profile counts as one channel. The address test stops at the
                // end of the universe: address 510 with 5 channels marks 510 and 511 only.
                const int count = fixture->profile ? fixture->profile->GetNbChannels() : 1;
                for (int i = 0; i < count && fixture->address + i < CHANNELS; ++i)
                    scene->SetActivChannel(fixture->universe, fixture->address + i, true);
            }
        }

        scene->UpdateLen();
        NotePicture(scene->UpdateButtonPic());
        effectsPage->scenes.append(scene);
        // The scene is also listed in importScenes, and the fixtures in importFixtures are taken
        // out of it once its steps are complete.
        if (import) {
            importScenes.append(scene);
            scene->RemoveFixtures(importFixtures);
        }
    });
    file.SetCurrent(section);
    if (!programs)
        effectsPage->UpdateScenesData();
}

void CShow::ReadOrbenaStep(COrbenaFile& file, CScene* scene, CStep* step, bool& firstStep, bool import,
                           SStepIdLists& lists)
{
    const QDomElement element = file.GetCurrent();
    if (!element.firstChildElement(QStringLiteral("SData")).isNull()) {
        // The same form as an own project's plain step.
        ReadStep(file, scene, step, firstStep, import, lists);
        return;
    }
    // The lists outlive a single scene, so they are emptied here; otherwise ids from the previous
    // scene would carry over into this one.
    if (firstStep) {
        lists.fixtures.clear();
        lists.counts.clear();
        firstStep = false;
    }
    file.GetParam(QStringLiteral("OBFade"), step->fadeTime);
    file.GetParam(QStringLiteral("OBWait"), step->waitTime);

    const auto resolve = [&](const StepData::SEntry& entry) -> CFixture* {
        if (entry.IsRawChannel())
            return GetVirtualFixture(entry.universe, entry.channel);
        // Imported fixtures are looked up under shifted ids, so id 5 of the file is sought as 5 +
        // IMPORT_ID_OFFSET and does not pick up this show's own fixture 5.
        return globalGroup ? globalGroup->GetFixtureFromID(entry.id + (import ? IMPORT_ID_OFFSET : 0)) : nullptr;
    };
    // A fixture listed twice keeps its first record.
    const auto add = [step](CFixture* fixture, const QByteArray& bytes) {
        if (step->GetFixtLevels(fixture))
            return false;
        step->AddRecord(fixture, bytes);
        return true;
    };
    StepData::CReader::ReadOlderLayout(file, element, resolve, add);
    // Leaves the cursor on the step, where the caller had it.
    file.SetCurrent(element);
}
