/*
 * Builds, copies, edits and tears down a scene: its steps, the effects bound to them, and one flag
 * per channel the scene drives. The row methods rest on RowEnd, which groups consecutive steps of
 * one effect, and the step edits use it to find where to insert or remove. Edits that bring in
 * steps go through CheckActivFixtures, so that steps hold records for the same fixtures. Flag
 * writes by position go through SetActivChannel, which drops positions outside the table, and
 * CheckActivChannel recomputes a flag from the masks and steps when a mask goes. Steps point at
 * effects without owning them, so a step must be unbound or gone before its effect is deleted.
 */
#include "playback/Scene.h"

#include <QStringList>

#include <algorithm>
#include <vector>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "playback/FixtureLevels.h"
#include "playback/Step.h"
#include "frame/ButtonPicture.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "show/Show.h"
#include "frame/ShowSkin.h"

namespace {
// Also the stride of the flat positions used below: channel `address` of universe `u` lies at u *
// kChannels + address.
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

// These values are handed straight to GetShowSkinColor and GetOBWord as indexes, so they must stay
// in step with the tables those functions read.
enum { SKIN_NEW_SCENE = 52, SKIN_DIMMED_PICTURE = 25 };
enum { WORD_LOOPS = 2, WORD_NEXT = 3, WORD_STATIC = 126, WORD_DYNAMIC = 127, WORD_STOP = 135,
       WORD_ALWAYS_LOOP = 187, WORD_PAUSE = 372 };

}

CScene::CScene(const QString& sceneName) : name(sceneName)
{
    displayColor = DefaultColor();
    InitTriggers();
    AllocateArrays();
}

CScene::CScene(const CScene& source, bool copySettings, bool copySteps)
    : name(source.name), fadeInTime(source.fadeInTime), fadeOutTime(source.fadeOutTime), loops(source.loops),
      jumpMode(source.jumpMode), jumpIndex(source.jumpIndex), jumpScene(source.jumpScene),
      priority(source.priority), releaseMode(source.releaseMode), beatMode(source.beatMode),
      buttonSize(source.buttonSize), displayInfos(source.displayInfos), displayColor(source.displayColor),
      defaultButPic(source.defaultButPic), butPicFile(source.butPicFile), playSound(source.playSound),
      soundFile(source.soundFile), singlePassLen(source.singlePassLen), loopLen(source.loopLen),
      butPixmap(source.butPixmap), butPixmapDimmed(source.butPixmapDimmed), noCustomPic(source.noCustomPic)
{
    // Runs whatever `copySettings` says, so that a scene copied without its settings still has its
    // triggers set up as a new one has.
    InitTriggers();
    if (copySettings) {
        delayInTime = source.delayInTime;
        delayOutTime = source.delayOutTime;
        customFadeInTime = source.customFadeInTime;
        customFadeOutTime = source.customFadeOutTime;
        fadeInList = source.fadeInList;
        fadeOutList = source.fadeOutList;
        checkInList = source.checkInList;
        checkOutList = source.checkOutList;
        fadeInId = source.fadeInId;
        fadeOutId = source.fadeOutId;
        dynamicFadeIn = source.dynamicFadeIn;
        dynamicFadeOut = source.dynamicFadeOut;
        speed = source.speed;
        dimmer = source.dimmer;
        phasing = source.phasing;
        pause = source.pause;
        blackout = source.blackout;
        beamOn = source.beamOn;
        liveColor = source.liveColor;
        color = source.color;
        trigger.Copy(source.trigger);
        pauseTrigger.Copy(source.pauseTrigger);
        beamOnTrigger.Copy(source.beamOnTrigger);
        blackoutTrigger.Copy(source.blackoutTrigger);
        speedTrigger.Copy(source.speedTrigger);
        dimmerTrigger.Copy(source.dimmerTrigger);
        phasingTrigger.Copy(source.phasingTrigger);
        playInCurPage = source.playInCurPage;
    }

    // The tables are sized to the current show before the source's flags are copied in.
    AllocateArrays();
    activChannels.CopyFrom(source.activChannels);
    // Only the pointers are copied: both scenes then refer to the same masks, and neither deletes
    // them.
    masks.append(source.masks);

    if (copySteps) {
        // An effect that cannot be copied leaves its steps as plain steps.
        QList<CEffect*> copies;
        // `copies` stays parallel to source.effects, with a null entry for a failed copy, so the
        // index of an effect in the source also finds its copy. The scene's own `effects` list
        // takes only the copies that exist.
        for (CEffect* effect : source.effects) {
            CEffect* copy = CopyEffect(effect);
            copies.append(copy);
            if (copy)
                effects.append(copy);
        }
        for (const CStep* step : source.steps) {
            // Steps that shared an effect in the source share its one copy here, which keeps an
            // effect run a single run. An index of -1 covers both a plain step and a step whose
            // effect the source does not list.
            const int index = step->effect ? source.effects.indexOf(step->effect) : -1;
            steps.append(new CStep(this, step, index >= 0 ? copies.at(index) : nullptr));
        }
    }
}

CScene::~CScene()
{
    Release();
}

void CScene::Release()
{
    // Deletes steps and effects; the scenes in the release list are merely forgotten, as they
    // belong to their pages.
    ClearSteps();
    releaseList.clear();
    activChannels.Free();
    snapChannels.Free();
}

void CScene::InitTriggers()
{
    trigger.InitButton(false, true, true, true);
    pauseTrigger.InitButton(false, false, true, false);
    beamOnTrigger.InitButton(false, true, true, false);
    blackoutTrigger.InitButton(false, true, true, false);
    speedTrigger.InitSlider(0, 100);
    dimmerTrigger.InitSlider(0, 100);
    phasingTrigger.InitSlider(0, 100);
}

void CScene::AllocateArrays()
{
    // Without a show there are no universes, and the scene starts with empty tables.
    nbUniverses = pShow ? pShow->GetNbUniverses() : 0;
    activChannels.Allocate(nbUniverses);
    snapChannels.Allocate(nbUniverses);
    // Live options write snap flags during the tick, where nothing may allocate: the
    // universes the scene drives have their snap rows before then.
    activChannels.SetFollower(&snapChannels);
}

bool CScene::CanPlay() const
{
    // A scene may have a loop length but no single-pass length. That is enough to play unless it
    // makes exactly one pass, so loops of 0 (always) or 2 and more pass the test.
    return singlePassLen > 0 || (loopLen >= 1 && loops != 1);
}

// Hours are not counted, and an invalid time gives 0. For example 00:01:23.450 becomes 60000 +
// 23000 + 450 = 83450.
int CScene::ToMs(const QTime& time)
{
    if (!time.isValid())
        return 0;
    return time.minute() * 60000 + time.second() * 1000 + time.msec();
}

// 83450 ms splits into 1 minute, 23 seconds and 450 ms and reads "01m 23s 450". From 3600000 ms
// the minute value reaches 60, which makes the QTime invalid and its text empty.
QString CScene::GetStrTime(int ms)
{
    return QTime(0, ms / 60000, ms % 60000 / 1000, ms % 1000).toString(QStringLiteral("mm'm' ss's' zzz"));
}

QString CScene::GetStrFadeInType() const
{
    return GetOBWord(dynamicFadeIn ? WORD_DYNAMIC : WORD_STATIC);
}

QString CScene::GetStrFadeOutType() const
{
    return GetOBWord(dynamicFadeOut ? WORD_DYNAMIC : WORD_STATIC);
}

QString CScene::GetStrLoop() const
{
    if (loops == 0)
        return GetOBWord(WORD_ALWAYS_LOOP);
    return QStringLiteral("%1 %2").arg(loops).arg(GetOBWord(WORD_LOOPS));
}

QString CScene::GetStrJump() const
{
    switch (jumpMode) {
    case JUMP_PAUSE: return GetOBWord(WORD_PAUSE);
    case JUMP_NEXT: return GetOBWord(WORD_NEXT);
    case JUMP_SCENE:
        // A scene jump whose target is not set falls through to the word for stop.
        if (jumpScene)
            return jumpScene->GetName();
        break;
    default: break;
    }
    return GetOBWord(WORD_STOP);
}

// Display rows.

int CScene::RowEnd(int first) const
{
    // `first` must be a valid step index that begins a row; an index inside a run would give only
    // the rest of that run. Two runs of the same effect with another step between them are two
    // rows.
    const CEffect* effect = steps.at(first)->effect;
    int end = first + 1;
    if (effect)
        while (end < steps.size() && steps.at(end)->effect == effect)
            ++end;
    return end;
}

bool CScene::GetRow(int row, int& first, int& count) const
{
    if (row < 0)
        return false;
    // Walks the rows from the start, as row numbers are not stored. With steps plain, E, E, E,
    // plain, row 1 gives first = 1 and count = 3, and row 2 gives first = 4 and count = 1. The
    // outputs are left untouched when the row is not found.
    for (int i = 0, r = 0; i < steps.size(); ++r) {
        const int end = RowEnd(i);
        if (r == row) {
            first = i;
            count = end - i;
            return true;
        }
        i = end;
    }
    return false;
}

int CScene::IndexAfterRow(int row) const
{
    int first = 0;
    int count = 0;
    // The 0 for an invalid row makes AddStep and AddSteps insert at the start of the scene, so row
    // -1 is a usable argument there.
    return GetRow(row, first, count) ? first + count : 0;
}

int CScene::GetNbDisplaySteps() const
{
    int rows = 0;
    for (int i = 0; i < steps.size(); i = RowEnd(i))
        ++rows;
    return rows;
}

int CScene::GetDisplayStepIndex(int row) const
{
    int first = 0;
    int count = 0;
    return GetRow(row, first, count) ? first : -1;
}

int CScene::GetDisplayStepRow(const CStep* step) const
{
    // The cast is needed only because the list holds non-const pointers; the step is not changed.
    const int index = steps.indexOf(const_cast<CStep*>(step));
    if (index < 0)
        return -1;
    int row = 0;
    for (int i = 0; i < steps.size(); ++row) {
        // `i` moves to the row's end before the test, so the first row that ends beyond `index` is
        // the one that holds the step.
        i = RowEnd(i);
        if (index < i)
            return row;
    }
    return -1;
}

CStep* CScene::GetDisplayStep(int row) const
{
    const int index = GetDisplayStepIndex(row);
    return index >= 0 ? steps.at(index) : nullptr;
}

// Appends without looking for duplicates, so adding a row twice lists its steps twice;
// RemoveSelectedSteps copes with that. An invalid row leaves the selection itself as it was.
void CScene::AddSelectedStep(int row)
{
    int first = 0;
    int count = 0;
    if (!GetRow(row, first, count)) {
        curStep = nullptr;
        return;
    }
    curStep = steps.at(first);
    for (int i = first; i < first + count; ++i)
        selectedSteps.append(steps.at(i));
}

void CScene::ResetSelectedSteps()
{
    selectedSteps.clear();
    curStep = nullptr;
}

void CScene::RemoveSelectedSteps(bool deleteSteps)
{
    // Works on a copy and empties the selection at once, so no pointer to a deleted step stays in
    // it.
    const QList<CStep*> selected = selectedSteps;
    selectedSteps.clear();
    for (CStep* step : selected) {
        // A step selected twice is removed (and deleted) once.
        if (!steps.removeOne(step))
            continue;
        if (curStep == step)
            curStep = nullptr;
        // The effect is read before the step may be deleted, and RemoveEffect runs after the step
        // has left `steps`; otherwise the step itself would count as a user and keep the effect.
        // When steps are not deleted, the effect only leaves the list and stays alive for the
        // removed steps that still point at it.
        CEffect* effect = step->effect;
        if (deleteSteps)
            delete step;
        RemoveEffect(effect, deleteSteps);
    }
}

void CScene::AddStep(int row, bool selectionOnly, CStep* copyFrom)
{
    // Taken before the insertion, since the new step may itself become the first. It stands for
    // the existing steps when fixtures are compared below.
    CStep* first = steps.isEmpty() ? nullptr : steps.first();
    // A copy of a step already in this scene needs no fixture check. A step read from the edit
    // layer or copied from elsewhere may bring other fixtures.
    const bool foreign = !(copyFrom && steps.contains(copyFrom));
    CStep* step = copyFrom && !copyFrom->effect ? new CStep(this, copyFrom, nullptr)
                                                : new CStep(this, true, selectionOnly);
    steps.insert(IndexAfterRow(row), step);
    curStep = step;
    if (first && foreign)
        CheckActivFixtures(step, first);
}

void CScene::AddSteps(int row, QList<CStep*>& source)
{
    CStep* first = steps.isEmpty() ? nullptr : steps.first();
    int index = IndexAfterRow(row);
    // Each turn handles one plain step or one whole effect run, and the inner loop moves `i` on to
    // `end`. Source steps plain, E, E thus take two turns, and both E steps get the same new
    // effect.
    for (int i = 0; i < source.size();) {
        CStep* given = source.at(i);
        const bool foreign = !steps.contains(given);
        int end = i + 1;
        CEffect* copy = nullptr;
        if (given->effect) {
            while (end < source.size() && source.at(end)->effect == given->effect)
                ++end;
            copy = CopyEffect(given->effect);
            if (copy)
                effects.append(copy);
        }
        CStep* last = nullptr;
        for (; i < end; ++i) {
            last = new CStep(this, source.at(i), copy);
            // Advancing `index` with each insertion keeps the copies in source order; a fixed
            // index would reverse them.
            steps.insert(index++, last);
        }
        // `last` is not null here, as a group holds at least one step. The last step of the last
        // group ends up current.
        curStep = last;
        // Checking one step of the group is enough to reach the others, because CheckActivFixture
        // adds missing records to every step of the scene.
        if (first && foreign)
            CheckActivFixtures(last, first);
    }
}

void CScene::ClearSteps()
{
    // The selection and the current step point into this list, so they are cleared along with it.
    qDeleteAll(steps);
    steps.clear();
    selectedSteps.clear();
    curStep = nullptr;
    qDeleteAll(effects);
    effects.clear();
}

void CScene::RemoveEffect(CEffect* effect, bool deleteIt)
{
    if (!effect)
        return;
    // One remaining user is enough to keep the effect, so callers must take their step out of
    // `steps` or unbind it first.
    for (const CStep* step : qAsConst(steps))
        if (step->effect == effect)
            return;
    // An effect this scene does not list is never deleted here, even with `deleteIt`.
    if (effects.removeOne(effect) && deleteIt)
        delete effect;
}

void CScene::RemovePresetEffects()
{
    // Runs backwards so that removeAt does not shift the entries still to be visited.
    for (int i = effects.size() - 1; i >= 0; --i) {
        CEffect* effect = effects.at(i);
        if (effect->type != EFFECT_PRESET)
            continue;
        // The steps stay in the scene as plain steps; they must be unbound before the delete or
        // they would point at freed memory.
        for (CStep* step : qAsConst(steps))
            if (step->effect == effect)
                step->effect = nullptr;
        delete effect;
        effects.removeAt(i);
    }
}

void CScene::CopyStepsContents(int srcFirstUniverse, int srcFirstAddress, int srcLastUniverse, int srcLastAddress,
                               int dstFirstUniverse, int dstFirstAddress, int dstLastUniverse, int dstLastAddress)
{
    if (!pShow)
        return;
    // Flat positions let a block run across universes; both ends are included. Moving universe 0,
    // addresses 10 to 19, to universe 1, addresses 0 to 9, gives srcFirst = 10, dstFirst = 512 and
    // offset = 502. Address 15 then goes to 517, which splits back into universe 1, address 5.
    const int srcFirst = srcFirstUniverse * kChannels + srcFirstAddress;
    const int srcLast = srcLastUniverse * kChannels + srcLastAddress;
    const int dstFirst = dstFirstUniverse * kChannels + dstFirstAddress;
    const int dstLast = dstLastUniverse * kChannels + dstLastAddress;
    const int offset = dstFirst - srcFirst;

    // Every step's channels lose their flags before any step sets the moved ones, so a
    // later step cannot clear a channel that an earlier step has just moved onto.
    for (CStep* step : qAsConst(steps)) {
        // Unbound here so that no step refers to the effects deleted at the end of the method.
        step->effect = nullptr;
        for (const CRecordRef levels : step->fixtLevels)
            for (int i = 0; i < levels->nbChannels; ++i)
                if (levels->IsValidChannel(i))
                    SetActivChannel(levels->fixture->universe, levels->fixture->address + i, false);
    }

    for (CStep* step : qAsConst(steps)) {
        // Levels are gathered in a separate step, so overlapping blocks cannot overwrite a source
        // level before it is read.
        CStep moved(this, false, false);
        for (const CRecordRef levels : step->fixtLevels) {
            for (int i = 0; i < levels->nbChannels; ++i) {
                if (!levels->IsValidChannel(i))
                    continue;
                const int pos = levels->fixture->universe * kChannels + levels->fixture->address + i;
                if (pos < srcFirst || pos > srcLast)
                    continue;
                const int target = pos + offset;
                if (target < dstFirst || target > dstLast || target < 0)
                    continue;
                const int universe = target / kChannels;
                const int address = target % kChannels;
                if (universe >= pShow->GetNbUniverses())
                    continue;
                // The destination may belong to a different fixture than the source, so the record
                // and the channel in it are worked out afresh from the target. Where no patched
                // fixture lies, a virtual one stands in, and the level is skipped when there is
                // none.
                CFixture* fixture = pShow->fixtureMap[universe][address];
                if (!CStep::IsInShow(fixture))
                    fixture = pShow->GetVirtualFixture(universe, address);
                if (!fixture)
                    continue;
                CRecordRef record = moved.GetFixtLevels(fixture);
                if (!record)
                    record = moved.AddRecord(fixture);
                record->PutLevel(address - fixture->address, levels->GetLevel(i));
                SetActivChannel(universe, address, true);
            }
        }
        // The step takes over the gathered records. Levels outside the source block, or whose
        // target falls outside the destination block, were not gathered and so do not carry over.
        step->SwapRecords(moved);
    }
    qDeleteAll(effects);
    effects.clear();
}

// Fixture upkeep.

void CScene::CheckActivFixture(CFixture* fixture)
{
    if (!CStep::IsInShow(fixture))
        return;
    for (CStep* step : qAsConst(steps))
        if (!step->GetFixtLevels(fixture))
            step->AddRecord(fixture);
}

// Run after a step joins the scene: each fixture of `a` goes to the steps that lack it, then each
// fixture of `b`, so both end with the same fixtures. Either being null makes it do nothing.
void CScene::CheckActivFixtures(CStep* a, CStep* b)
{
    if (!a || !b)
        return;
    for (CStep* step : {a, b}) {
        // The fixtures are listed first because CheckActivFixture can add records to steps, which
        // must not happen while a step's records are being walked.
        QList<CFixture*> fixtures;
        for (const CRecordRef levels : step->fixtLevels)
            fixtures.append(levels->fixture);
        for (CFixture* fixture : qAsConst(fixtures))
            CheckActivFixture(fixture);
    }
}

void CScene::RemoveFixtures(QList<CFixture*>& fixtures)
{
    if (!pShow)
        return;
    for (CStep* step : qAsConst(steps))
        step->RemoveFixtures(fixtures);
    // Effects keep a fixture list of their own, so clearing the steps' records alone would leave
    // them referring to the fixtures.
    for (CEffect* effect : qAsConst(effects))
        for (CFixture* fixture : fixtures)
            effect->RemoveFixture(fixture);
}

bool CScene::CanRemoveFixtures(QList<CFixture*>& fixtures) const
{
    for (const CStep* step : steps) {
        for (CFixture* fixture : fixtures) {
            // For a step bound to an effect the effect's fixture list decides, not the step's
            // records. A record in a plain step blocks the removal even when its levels are zero.
            if (step->effect ? step->effect->fixtures.contains(fixture) : step->GetFixtLevels(fixture) != nullptr)
                return false;
        }
    }
    return true;
}

void CScene::PatchFixturesOnFreeSpaces(QList<CFixture*>& fixtures)
{
    for (CStep* step : qAsConst(steps)) {
        if (step->effect)
            continue;
        for (CFixture* fixture : fixtures) {
            if (!CStep::IsInShow(fixture))
                continue;
            // A fixture without a profile counts as a single channel.
            const int count = fixture->profile ? fixture->profile->GetNbChannels() : 1;
            int target = step->IndexOf(fixture);
            for (int i = 0; i < step->fixtLevels.size();) {
                // An id of -1 marks a raw channel. It is absorbed when its address lies within the
                // fixture's span, from its first address up to but not including address + count.
                const CFixture* rawFixture = step->Slot(i).fixture;
                if (rawFixture->id != -1 || rawFixture->universe != fixture->universe ||
                    rawFixture->address < fixture->address || rawFixture->address >= fixture->address + count) {
                    ++i;
                    continue;
                }
                // A new record takes the place of the first raw channel it absorbs.
                if (target < 0) {
                    // The insertion pushes the raw record to i + 1, and `i++` follows it. For a
                    // fixture at address 10 with raw records for 10 and 11 at indexes 0 and 1, the
                    // new record takes index 0, raw 10 is read at 1 and goes to channel 0; after
                    // its removal raw 11 sits at 1 and goes to channel 1.
                    step->AddRecord(fixture, i);
                    target = i++;
                }
                const unsigned char level = step->fixtLevels.at(i)->GetLevel(0);
                step->fixtLevels.at(target)->PutLevel(rawFixture->address - fixture->address, level);
                // Removal brings the next record to `i`, so `i` does not advance. A target behind
                // the removed record moves down by one and must be followed.
                step->RemoveRecord(i);
                if (target > i)
                    --target;
            }
        }
    }
}

// Active channels.

void CScene::SetActivChannel(int universe, int address, bool active)
{
    // Callers rely on this check: they pass addresses that may run past the end of a universe, or
    // a universe of -1 for no place.
    if (universe >= 0 && universe < activChannels.Count() && address >= 0 && address < kChannels)
        activChannels.Set(universe, address, active ? 1 : 0);
}

void CScene::UpdateActivChannels(QList<int>& oldUniverses, QList<int>& oldAddresses, QList<int>& newUniverses,
                                 QList<int>& newAddresses, QList<int>& counts)
{
    // Clear every old place first, then fill every new place from the flags as they were,
    // so that fixtures exchanging their places keep their flags.
    const CFlagTable& flags = activChannels;
    // A flat copy of the rows, one after another, read by wasActive. Two four-channel fixtures
    // swapping addresses 0 and 10 both get their old flags back, though the live table is already
    // cleared at both places.
    std::vector<unsigned char> before;
    for (int u = 0; u < flags.Count(); ++u)
        before.insert(before.end(), flags[u], flags[u] + kChannels);
    auto wasActive = [&](int universe, int address) {
        return universe >= 0 && universe < flags.Count() && address >= 0 && address < kChannels &&
               before[size_t(universe) * kChannels + size_t(address)] != 0;
    };

    // A missing old universe reads as -1: nothing is cleared for it, and its new place is filled
    // with inactive flags.
    for (int i = 0; i < newAddresses.size(); ++i)
        for (int j = 0; j < counts.value(i); ++j)
            SetActivChannel(oldUniverses.value(i, -1), oldAddresses.value(i) + j, false);
    for (int i = 0; i < newAddresses.size(); ++i)
        for (int j = 0; j < counts.value(i); ++j)
            SetActivChannel(newUniverses.value(i, -1), newAddresses.at(i) + j,
                            wasActive(oldUniverses.value(i, -1), oldAddresses.value(i) + j));
}

// Only adds flags; those already set here stay set. Universes beyond the shorter table are left
// out.
void CScene::CopyActivChannels(const CFlagTable& flags)
{
    const int universes = std::min(activChannels.Count(), flags.Count());
    for (int u = 0; u < universes; ++u) {
        if (!flags.Any(u))
            continue;
        const unsigned char* row = flags[u];
        for (int a = 0; a < kChannels; ++a)
            if (row[a])
                activChannels.Set(u, a);
    }
}

void CScene::CopyActivChannels(unsigned char** flags)
{
    if (!flags)
        return;
    // `flags` must have an entry for each universe of this scene's table; a null entry stands for
    // a universe with nothing to add.
    for (int u = 0; u < activChannels.Count(); ++u) {
        if (!flags[u])
            continue;
        for (int a = 0; a < kChannels; ++a)
            if (flags[u][a])
                activChannels.Set(u, a);
    }
}

void CScene::CheckActivChannel(int universe, int address)
{
    // A mask holds a channel whatever its level there, while a step's level counts only when it is
    // not zero.
    auto isActive = [&]() {
        for (const CMask* mask : qAsConst(masks))
            for (const channelLevel& level : mask->levels)
                if (level.universe == universe && level.address == address)
                    return true;
        for (const CStep* step : qAsConst(steps))
            for (const CRecordRef levels : step->fixtLevels)
                if (levels->Covers(universe, address) &&
                    levels->GetLevel(address - levels->fixture->address) != 0)
                    return true;
        return false;
    };
    SetActivChannel(universe, address, isActive());
}

void CScene::ResetChannelMode(CFixture* fixture, int channel)
{
    if (!fixture)
        return;
    SetActivChannel(fixture->universe, fixture->address + channel, false);
    for (CStep* step : qAsConst(steps)) {
        CRecordRef levels = step->GetFixtLevels(fixture);
        // Guards against a channel number outside the record; the flag above is cleared in any
        // case.
        if (levels && channel >= 0 && channel < levels->levels.size())
            levels->PutLevel(channel, 0);
    }
}

void CScene::ResetChannelMode(int universe, int address)
{
    SetActivChannel(universe, address, false);
    for (CStep* step : qAsConst(steps)) {
        for (CRecordRef levels : step->fixtLevels) {
            if (!levels->Covers(universe, address))
                continue;
            const int channel = address - levels->fixture->address;
            if (channel < levels->levels.size())
                levels->PutLevel(channel, 0);
            // At most one record per step is reset, the first that covers the address.
            break;
        }
    }
}

// Masks.

void CScene::AddMask(CMask* mask)
{
    if (!mask)
        return;
    if (!masks.contains(mask))
        masks.append(mask);
    // Adding a mask again keeps a single entry but still sets its flags anew.
    UpdateMaskChannels(mask, true);
}

void CScene::RemoveMask(CMask* mask)
{
    if (!mask)
        return;
    // The mask must leave the list before its channels are checked, or CheckActivChannel would
    // still find it there and keep them active.
    masks.removeAll(mask);
    UpdateMaskChannels(mask, false);
}

void CScene::UpdateMaskChannels(CMask* mask, bool add)
{
    if (!mask)
        return;
    for (const channelLevel& level : mask->levels) {
        // A channel of a removed mask may still be held by another mask or a step, so it is
        // checked rather than simply cleared.
        if (add)
            SetActivChannel(level.universe, level.address, true);
        else
            CheckActivChannel(level.universe, level.address);
    }
}

// Release list.

void CScene::BuildReleaseList(CPage* page)
{
    if (page)
        BuildReleaseList(page->scenes);
}

void CScene::BuildReleaseList(const QList<CScene*>& pageScenes)
{
    if (releaseMode != RELEASE_LIST)
        return;
    // Bad entries are skipped: with five scenes on the page, "3|x|7" adds only the scene at index
    // 3. The scenes are appended to whatever releaseList already holds.
    for (const QString& part : releaseListText.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int index = part.toInt(&ok);
        if (ok && index >= 0 && index < pageScenes.size())
            releaseList.append(pageScenes.at(index));
    }
}

QString CScene::SaveReleaseList(CPage* page) const
{
    QStringList parts;
    // A scene that is not on the page, or a null page, is written as -1, which BuildReleaseList
    // skips when reading the text back.
    for (CScene* scene : releaseList)
        parts.append(QString::number(page ? page->scenes.indexOf(scene) : -1));
    return parts.join(QLatin1Char('|'));
}

QString CScene::UpdateButtonPic()
{
    QString why;
    // With the default picture chosen, the load is not tried at all: noCustomPic becomes true and
    // the returned reason stays empty.
    noCustomPic = defaultButPic
                  || !LoadButtonPictures(butPicFile, GetShowSkinColor(SKIN_DIMMED_PICTURE, QColor(Qt::black)),
                                         butPixmap, butPixmapDimmed, &why);
    return why;
}

QColor CScene::DefaultColor()
{
    return GetShowSkinColor(SKIN_NEW_SCENE, QColor(Qt::darkGray));
}
