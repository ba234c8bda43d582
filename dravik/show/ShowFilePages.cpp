/*
 * Stores the show's pages with their scenes and steps in a project file, and reads them back or
 * merges them into the effects page as an import. WritePages numbers pages and scenes before
 * writing, since references between sections are stored as indexes. Fade, sound and live settings
 * pass through key lists that serve writer and reader alike, so both sides agree on names and
 * fields. Reading needs the show's version, masks and fixtures in place beforehand, because
 * triggers, mask indexes and steps depend on them. Triggers and nested nodes move the file's
 * cursor, and it is set back to the scene or page afterwards.
 */
#include "show/Show.h"

#include "fixtures/DravikFile.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "show/ShowFileKeys.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {
enum { CHANNELS = 512 };

// Release modes of files that predate "OBRelease", by their "OBReleaseMode".
int LegacyReleaseMode(int mode)
{
    // Modes 2 to 5 map one by one, so an old 3 becomes 2 and an old 5 becomes the list mode. Any
    // other value, 1 included, falls back to 0.
    switch (mode) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return CScene::RELEASE_LIST;
    default: return 0;
    }
}

// The fades, lists and delays of a scene, in file order.
template <typename F>
void FadeKeys(CScene& scene, F f)
{
    // The functor gets the key and a reference to the field, so the same line saves with a
    // CKeyWriter and loads with a CKeyReader. A key added here takes effect in both directions,
    // and a renamed one no longer finds its value in existing projects.
    f(QStringLiteral("OBSAIndex"), scene.saIndex);
    f(QStringLiteral("OBMemory"), scene.saMemory);
    f(QStringLiteral("OBFadeIn"), scene.fadeInTime);
    f(QStringLiteral("OBFadeOut"), scene.fadeOutTime);
    f(QStringLiteral("OBFadeInList"), scene.fadeInList);
    f(QStringLiteral("OBFadeOutList"), scene.fadeOutList);
    f(QStringLiteral("OBFadeInId"), scene.fadeInId);
    f(QStringLiteral("OBFadeOutId"), scene.fadeOutId);
    f(QStringLiteral("OBCheckInList"), scene.checkInList);
    f(QStringLiteral("OBCheckOutList"), scene.checkOutList);
    f(QStringLiteral("OBFadeInDelay"), scene.delayInTime);
    f(QStringLiteral("OBFadeOutDelay"), scene.delayOutTime);
    f(QStringLiteral("OBCustomFadeIn"), scene.customFadeInTime);
    f(QStringLiteral("OBCustomFadeOut"), scene.customFadeOutTime);
    f(QStringLiteral("OBDynamicFadeIn"), scene.dynamicFadeIn);
    f(QStringLiteral("OBDynamicFadeOut"), scene.dynamicFadeOut);
    f(QStringLiteral("OBLoop"), scene.loops);
}

template <typename F>
void SoundKeys(CScene& scene, F f)
{
    f(QStringLiteral("OBPlaySound"), scene.playSound);
    f.Text(QStringLiteral("OBSound"), scene.soundFile);
}

// The live options; an import leaves them to the scene's defaults.
template <typename F>
void LiveKeys(CScene& scene, F f)
{
    f(QStringLiteral("OBSpeed"), scene.speed);
    f(QStringLiteral("OBDimmer"), scene.dimmer);
    f(QStringLiteral("OBPhasing"), scene.phasing);
    f(QStringLiteral("OBPause"), scene.pause);
    f(QStringLiteral("OBBlOut"), scene.blackout);
    f(QStringLiteral("OBBeamOn"), scene.beamOn);
    f(QStringLiteral("OBLiveColor"), scene.liveColor);
    f(QStringLiteral("OBColor"), scene.color);
}

// The live triggers, each stored in its own child of "OBLiveTiggers".
struct SLiveTrigger
{
    const char* element;
    // A pointer to member lets one table drive both the writing and the reading loop; a new live
    // trigger needs only a new row.
    COBTrigger CScene::*trigger;
};
// The element names are part of the file format, so they have to stay as they are for existing
// projects to keep their live triggers.
const SLiveTrigger kLiveTriggers[] = {
    {"OBLTPause", &CScene::pauseTrigger},   {"OBLTBeamOn", &CScene::beamOnTrigger},
    {"OBLTBlackOut", &CScene::blackoutTrigger}, {"OBLTSpeed", &CScene::speedTrigger},
    {"OBLTDimmer", &CScene::dimmerTrigger}, {"OBLTPhasing", &CScene::phasingTrigger},
};
}

// Writing.

void CShow::WritePages(CDravikFile& file)
{
    // Every other section stores pages and scenes by these indexes.
    for (int i = 0; i < pages.size(); ++i)
        pages.at(i)->index = i;
    for (CPage* page : qAsConst(pages))
        page->UpdateScenesIndexes();

    // Taken once for the whole save, so every page is marked against the same set of playing
    // scenes.
    const QSet<const CScene*> playing = PlayingScenes();
    file.InsertPages(pages.size());
    for (CPage* page : qAsConst(pages)) {
        file.InsertPage(page->name);
        file.AddParam(QStringLiteral("OBDrawPicture"), page->drawPicture);
        file.AddParam(QStringLiteral("OBPicture"), page->picturePath);
        file.AddParam(QStringLiteral("OBDisplayMode"), page->pictureMode);
        page->trigger.WriteTrigger(file);
        WriteScenes(file, page, playing);
        WriteTriggerButtons(file, page);
    }
}

void CShow::WriteScenes(CDravikFile& file, CPage* page, const QSet<const CScene*>& playing)
{
    if (page->scenes.isEmpty())
        return;
    const CKeyWriter write(file);
    SStepIdLists lists;
    file.InsertScenes(page->scenes.size());
    for (CScene* scene : qAsConst(page->scenes)) {
        file.InsertScene(scene->name);
        // Kept because the triggers and child nodes below move the cursor; later parameters would
        // otherwise land in the wrong element.
        const QDomElement element = file.GetCurrent();
        FadeKeys(*scene, write);
        file.AddParam(QStringLiteral("OBJumpMode"), scene->jumpMode);
        // The target is stored only for this mode, and ReadScenes asks for it under the same
        // condition.
        if (scene->jumpMode == CScene::JUMP_SCENE)
            file.AddParam(QStringLiteral("OBJump"), scene->jumpIndex);
        file.AddParam(QStringLiteral("OBPriority"), scene->priority);
        file.AddParam(QStringLiteral("OBRelease"), scene->releaseMode);
        if (scene->releaseMode == CScene::RELEASE_LIST)
            file.AddParam(QStringLiteral("OBReleaseList"), scene->SaveReleaseList(page));
        file.AddParam(QStringLiteral("OBBeatMode"), scene->beatMode);
        GridKeys(*scene, write);
        ButtonLookKeys(*scene, write);
        SoundKeys(*scene, write);
        LiveKeys(*scene, write);
        scene->trigger.WriteTrigger(file);
        scene->saTrigger.WriteTrigger(file);
        file.SetCurrent(element);
        file.AddParam(QStringLiteral("OBPlayInCurPage"), scene->playInCurPage);

        if (scene->HasLiveTrigger()) {
            file.InsertLiveTriggers();
            for (const SLiveTrigger& live : kLiveTriggers) {
                const COBTrigger& trigger = scene->*live.trigger;
                // Empty triggers get no element. ReadScenes skips missing ones, so they keep the
                // state the new scene gave them.
                if (!trigger.HasTrigger())
                    continue;
                file.InsertLiveTrigger(QLatin1String(live.element));
                trigger.WriteTrigger(file);
            }
            file.SetCurrent(element);
        }

        if (!scene->masks.isEmpty()) {
            // Masks are stored as positions in the show's mask list, so that list must be saved in
            // the same order for the numbers to fit.
            QList<int> indexes;
            for (CMask* mask : qAsConst(scene->masks))
                indexes.append(masks.indexOf(mask));
            file.AddParam(QStringLiteral("OBMasks"), WriteList(indexes));
        }
        file.AddParam(QStringLiteral("OBPlayingScene"), playing.contains(scene));

        file.InsertActivUniverses(GetNbUniverses());
        for (int universe = 0; universe < GetNbUniverses(); ++universe) {
            if (!universeUsed[static_cast<size_t>(universe)])
                continue;
            // One character per channel, with channel 0 first: channels 0 and 2 alone give "101"
            // followed by 509 zeros.
            QString flags(CHANNELS, QLatin1Char('0'));
            for (int address = 0; address < CHANNELS; ++address)
                if (scene->IsActivChannel(universe, address))
                    flags[address] = QLatin1Char('1');
            file.InsertActivUniverse(universe, flags);
        }

        // A run of steps one effect produced is stored as one effect step.
        const QList<CStep*>& steps = scene->steps;
        // The count goes into the file ahead of the steps, so this test must match the one in the
        // writing loop below. Steps with effects A, A, B, none, A give 4: A, B, the plain step,
        // and A again, because only neighbours with the same effect merge.
        int stored = 0;
        for (int i = 0; i < steps.size(); ++i)
            if (!steps.at(i)->effect || i == 0 || steps.at(i - 1)->effect != steps.at(i)->effect)
                ++stored;
        file.InsertSteps(stored);
        bool first = true;
        for (int i = 0; i < steps.size(); ++i) {
            CStep* step = steps.at(i);
            if (!step->effect)
                WriteStep(file, step, first, lists);
            else if (i == 0 || steps.at(i - 1)->effect != step->effect)
                WriteEffectStep(file, step);
        }
    }
}

// Reading.

void CShow::ReadPages(CDravikFile& file, bool import)
{
    if (file.SeekPages()) {
        const QDomElement section = file.GetCurrent();
        ForEachChild(file, section, QStringLiteral("OBPage"), [&](const QDomElement&) {
            // An import creates no pages: the scenes of every page in the file are gathered in the
            // effects page, and the page's own settings and trigger buttons are passed over.
            if (import) {
                if (effectsPage)
                    ReadScenes(file, effectsPage, true);
                return;
            }
            QString name;
            file.GetParam(QStringLiteral("OBName"), name);
            auto* page = new CPage(name);
            file.GetParam(QStringLiteral("OBDrawPicture"), page->drawPicture);
            file.GetParam(QStringLiteral("OBPicture"), page->picturePath);
            file.GetParam(QStringLiteral("OBDisplayMode"), page->pictureMode);
            page->trigger.ReadTrigger(file);
            ReadScenes(file, page, false);
            ReadTriggerButtons(file, page);
            // Runs after the picture parameters are read, since it works on the page's own state.
            NotePicture(page->UpdatePicture());
            pages.append(page);
        });
        file.SetCurrent(section);
    }
    // The current page and the effects page stay as they were before the import.
    if (import)
        return;
    // Guarantees at least one page, which the two calls to first() below rely on.
    if (pages.isEmpty())
        pages.append(new CPage(QStringLiteral("Scenes")));
    curPage = pages.first();
    effectsPage = pages.first();
}

void CShow::ReadScenes(CDravikFile& file, CPage* page, bool import)
{
    // The caller must have the cursor on the page element; it is put back there at the end because
    // ReadPages reads the trigger buttons next.
    const QDomElement pageElement = file.GetCurrent();
    const QDomElement section = pageElement.firstChildElement(QStringLiteral("OBScenes"));
    if (section.isNull())
        return;
    const CKeyReader read(file);
    // The hook is asked once per page that has a scenes section, and never for an import. Without
    // a hook nothing is queued for restart.
    const bool restart = !import && hooks.startScenes && hooks.startScenes();
    SStepIdLists lists;
    QList<CScene*> readScenes;
    ForEachChild(file, section, QStringLiteral("OBScene"), [&](const QDomElement& element) {
        QString name;
        file.GetParam(QStringLiteral("OBName"), name);
        auto* scene = new CScene(name);
        FadeKeys(*scene, read);

        if (!import) {
            // The presence of "OBJumpMode" tells the newer form from the older one, so the
            // fallback runs only when the key is absent.
            if (file.GetParam(QStringLiteral("OBJumpMode"), scene->jumpMode)) {
                if (scene->jumpMode == CScene::JUMP_SCENE)
                    file.GetParam(QStringLiteral("OBJump"), scene->jumpIndex);
            } else {
                // Older files: a target index means a jump to that scene, none may mean "next".
                bool autoJump = false;
                // With the older form, a stored index of 4 gives a jump to scene 4. An index of -1
                // with "OBAutoJump" set gives "next", and without it the mode stays at the scene's
                // default.
                file.GetParam(QStringLiteral("OBJump"), scene->jumpIndex);
                if (scene->jumpIndex >= 0)
                    scene->jumpMode = CScene::JUMP_SCENE;
                else if (file.GetParam(QStringLiteral("OBAutoJump"), autoJump) && autoJump)
                    scene->jumpMode = CScene::JUMP_NEXT;
            }
        }
        file.GetParam(QStringLiteral("OBPriority"), scene->priority);
        int legacyRelease = 0;
        // The old key is consulted only if the new one is missing. An old mode 5 becomes
        // RELEASE_LIST here, in time for the list text to be read just below.
        if (!file.GetParam(QStringLiteral("OBRelease"), scene->releaseMode)
            && file.GetParam(QStringLiteral("OBReleaseMode"), legacyRelease))
            scene->releaseMode = LegacyReleaseMode(legacyRelease);
        // Only the text is kept for now: the list names other scenes, some of which may not have
        // been read yet.
        if (scene->releaseMode == CScene::RELEASE_LIST)
            file.GetParam(QStringLiteral("OBReleaseList"), scene->releaseListText);
        file.GetParam(QStringLiteral("OBBeatMode"), scene->beatMode);
        if (!import)
            GridKeys(*scene, read);
        ButtonLookKeys(*scene, read);
        SoundKeys(*scene, read);
        if (!import) {
            LiveKeys(*scene, read);
            // The live sliders' range: the curves work out levels from these by float.
            for (int* value : {&scene->speed, &scene->dimmer, &scene->phasing})
                *value = qBound(0, *value, 100);
        }
        scene->trigger.ReadTrigger(file);
        // Projects from before "ShowVersion" hold the older record; an import is read in the
        // form of the show it joins.
        bool olderForm = false;
        scene->saTrigger.ReadTrigger(file, olderForm, import || !version.isEmpty());
        if (olderForm)
            saConvertedTriggers = true;
        file.GetParam(QStringLiteral("OBPlayInCurPage"), scene->playInCurPage);

        // If the section is missing this is a null element, whose children are null too, so the
        // loop skips every trigger.
        const QDomElement liveTriggers = element.firstChildElement(QStringLiteral("OBLiveTiggers"));
        for (const SLiveTrigger& live : kLiveTriggers) {
            const QDomElement child = liveTriggers.firstChildElement(QLatin1String(live.element));
            if (child.isNull())
                continue;
            file.SetCurrent(child);
            (scene->*live.trigger).ReadTrigger(file);
        }
        file.SetCurrent(element);

        // Mask indexes name this show's masks only when the masks came from the same file.
        QString text;
        if (!import && file.GetParam(QStringLiteral("OBMasks"), text)) {
            // Indexes outside the mask list are dropped one by one; the rest of the list still
            // counts.
            for (int index : ReadList(text))
                if (IsIndex(index, masks.size()))
                    scene->masks.append(masks.at(index));
        }
        bool playing = false;
        // The three restart lists run in parallel, one entry each per scene, so the null effect is
        // needed to keep their positions matched.
        if (restart && file.GetParam(QStringLiteral("OBPlayingScene"), playing) && playing) {
            restartPages.append(page);
            restartScenes.append(scene);
            restartEffects.append(nullptr);
        }

        ReadActivUniverses(file, element, GetNbUniverses(), int(CHANNELS), scene);

        // Stays set until a plain step is read, as effect steps are not given it.
        bool first = true;
        ForEachChild(file, element.firstChildElement(QStringLiteral("OBSteps")), QStringLiteral("OBStep"),
                     [&](const QDomElement& stepElement) {
                         // An effect step goes to its own reader, which gets the scene instead of
                         // a ready-made step, because one stored entry can stand for a whole run
                         // of steps.
                         if (!stepElement.firstChildElement(QStringLiteral("OBEffect")).isNull()) {
                             ReadEffectStep(file, scene, import);
                             return;
                         }
                         auto* step = new CStep(scene, false, true);
                         ReadStep(file, scene, step, first, import, lists);
                         scene->steps.append(step);
                     });
        file.SetCurrent(element);

        // Comes after the steps, since the scene's length depends on them.
        scene->UpdateLen();
        NotePicture(scene->UpdateButtonPic());
        page->scenes.append(scene);
        readScenes.append(scene);
        // Fixtures listed in importFixtures are removed only now, when the steps that may refer to
        // them are all in the scene.
        if (import) {
            importScenes.append(scene);
            scene->RemoveFixtures(importFixtures);
        }
    });
    file.SetCurrent(pageElement);
    if (!import) {
        page->UpdateScenesData();
        return;
    }
    // The release lists of an import name scenes of the page they were read from; the
    // effects page's own scenes are resolved already.
    for (CScene* scene : qAsConst(readScenes))
        scene->BuildReleaseList(readScenes);
}
