/*
 * Turns a decoded stand-alone record into the fields of a scene, in two phases. ApplyRecord copies
 * the fade, loops and end action, and parks a jump-to number in jumpIndex; once the imported
 * scenes exist, ResolveJumps replaces that number with a pointer and a row. Between the two,
 * jumpIndex holds a memory number counted from 1 and not a row, so nothing should use it as one
 * before ResolveJumps has run.
 */
#include "scenes/SaSceneImport.h"

#include "devices/DeviceManager.h"
#include "devices/SaWorkArea.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "frame/OBTranslate.h"
#include "frame/SATrigger.h"

#include <algorithm>

namespace orbena {

QString CSaSceneImport::SceneName(const SSaWorkArea& sa, int model, int index)
{
    if (model == 5 || model == 11)
        return sa.name;
    return GetOBWord(28) + QStringLiteral(" %1").arg(index + 1);
}

void CSaSceneImport::ApplyRecord(const SSaWorkArea& sa, bool full, CScene& scene)
{
    scene.fade = int(sa.fadeTime) * 40;
    scene.loops = short(sa.loops);
    scene.jumpScene = nullptr;
    scene.jumpMode = 0;
    scene.jumpIndex = -1;
    // A jump target outranks the end action. Without one, end actions 1 and 2 map crosswise to
    // modes 2 and 1, and other values leave mode 0.
    if (sa.jumpTarget != 0)
        scene.jumpIndex = sa.jumpTarget;
    else if (sa.endAction == 1)
        scene.jumpMode = 2;
    else if (sa.endAction == 2)
        scene.jumpMode = 1;
    if (full)
        ApplyTrigger(sa, scene);
}

void CSaSceneImport::ApplyTrigger(const SSaWorkArea& sa, CScene& scene)
{
    CSATrigger& trigger = scene.saTrigger;
    CDeviceManager::GetSaMonth(sa.sceneMonths, trigger.bMonths);
    CDeviceManager::GetSaDayOfWeek(sa.sceneDays, trigger.bDaysOfWeek);
    trigger.bRepeat = std::any_of(std::begin(trigger.bMonths), std::end(trigger.bMonths), [](bool m) { return m; });
    if (sa.startDate != 0) {
        CDeviceManager::GetSaDate(sa.startDate, trigger.dateStart);
        trigger.bStart = true;
    }
    if (sa.endDate != 0) {
        CDeviceManager::GetSaDate(sa.endDate, trigger.dateStop);
        trigger.bStop = true;
    }
    CDeviceManager::GetSaTime(sa.startTime, trigger.timeStart);
    // A repeating trigger (at least one month set) takes the day range, and an end time only when
    // it is not 0. A dated one takes its end time whenever it has an end date, even if that time
    // is 0.
    if (trigger.bRepeat) {
        trigger.ucDayStart = sa.dayStart;
        trigger.ucDayStop = sa.dayStop;
        if (sa.endTime != 0) {
            CDeviceManager::GetSaTime(sa.endTime, trigger.timeStop);
            trigger.bReleaseTime = true;
        }
    } else if (trigger.bStop) {
        CDeviceManager::GetSaTime(sa.endTime, trigger.timeStop);
    }
}

QList<CScene*> CSaSceneImport::ResolveJumps(CShow& show, const QList<CScene*>& imported)
{
    QList<CScene*> set;
    for (CScene* scene : imported) {
        const int n = scene->jumpIndex;
        scene->jumpIndex = -1;
        // With 5 imported scenes, 3 names imported.at(2), while -1, 0 and 6 link nothing.
        if (n < 1 || n > imported.size())
            continue;
        CScene* target = imported.at(n - 1);
        // A jump crosses no area: the show clears such jumps everywhere else, and the
        // target's row would be taken in a list that does not hold it.
        if (target == scene || target->area != scene->area || scene->area < 0 || scene->area >= show.areas.size())
            continue;
        scene->jumpScene = target;
        // The row counts the scenes the area already had: if it held 10 before the import and took
        // every imported scene, number 3 gives row 12.
        scene->jumpIndex = int(show.areas.at(scene->area).indexOf(target));
        scene->jumpMode = 3;
        set << scene;
    }
    return set;
}

} // namespace orbena
