// Scene records read back from an interface's stand-alone memory: what each record field
// becomes in the scene, and how the jumps of the imported scenes are linked afterwards.

#include <gtest/gtest.h>

#include "devices/DeviceManager.h"
#include "devices/SaWorkArea.h"
#include "engine/Scene.h"
#include "frame/OBTranslate.h"
#include "frame/SATrigger.h"
#include "scenes/SaSceneImport.h"
#include "support/OrbenaShowKit.h"

namespace orbena {
namespace {

TEST(SaSceneImport, ModelsFiveAndElevenKeepTheStoredNameOthersAreNumberedByMemoryPosition)
{
    SSaWorkArea sa;
    sa.name = QStringLiteral("Sunset");
    const QString scene = GetOBWord(28);
    struct Case
    {
        int model;
        int index;
        QString expected;
    } cases[] = {{5, 0, "Sunset"}, {11, 7, "Sunset"}, {10, 0, scene + " 1"}, {13, 6, scene + " 7"}, {0, 2, scene + " 3"}};
    for (const Case& c : cases)
        EXPECT_EQ(CSaSceneImport::SceneName(sa, c.model, c.index), c.expected) << c.model << " " << c.index;
}

TEST(SaSceneImport, RecordTimesLoopsAndEndCodes)
{
    struct Case
    {
        quint16 fade;
        quint8 loops;
        quint8 jumpTo;
        quint8 endCode;
        int fadeMs;
        int mode;
        int index;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, -1},          // stop, loops for ever
        {25, 3, 0, 1, 1000, 2, -1},      // next
        {64500, 255, 0, 2, 2580000, 1, -1}, // pause; the largest stored fade
        {1, 1, 0, 7, 40, 0, -1},         // an unknown code stops
        {2, 2, 4, 1, 80, 0, 4},          // a jump-to number wins over the code, kept for later
    };
    COrbenaTestShow kit;
    CScene* scene = kit.show.AddScene(0, 0, QStringLiteral("S"));
    for (const Case& c : cases) {
        SSaWorkArea sa;
        sa.fadeTime = c.fade;
        sa.loops = c.loops;
        sa.jumpTarget = c.jumpTo;
        sa.endAction = c.endCode;
        scene->jumpMode = 3;
        scene->jumpScene = scene;
        CSaSceneImport::ApplyRecord(sa, false, *scene);
        EXPECT_EQ(scene->fade, c.fadeMs) << c.fade;
        EXPECT_EQ(scene->loops, c.loops);
        EXPECT_EQ(scene->jumpMode, c.mode) << int(c.endCode);
        EXPECT_EQ(scene->jumpIndex, c.index);
        EXPECT_EQ(scene->jumpScene, nullptr);
    }
}

// A record as the writer encodes the trigger: dates, times, months and week days.
SSaWorkArea TriggerRecord(bool months)
{
    SSaWorkArea sa;
    bool monthFlags[12] = {};
    monthFlags[2] = months;
    monthFlags[11] = months;
    if (months)
        CDeviceManager::SetSaMonth(sa.sceneMonths, monthFlags);
    const bool days[7] = {true, false, true, false, false, false, true};
    CDeviceManager::SetSaDayOfWeek(sa.sceneDays, days);
    CDeviceManager::SetSaDate(sa.startDate, QDate(2021, 4, 3));
    CDeviceManager::SetSaDate(sa.endDate, QDate(2022, 9, 30));
    CDeviceManager::SetSaTime(sa.startTime, QTime(20, 15));
    CDeviceManager::SetSaTime(sa.endTime, QTime(23, 45));
    sa.dayStart = 4;
    sa.dayStop = 20;
    return sa;
}

TEST(SaSceneImport, TheTimeTriggerComesBackOnlyWithAFullRead)
{
    COrbenaTestShow kit;
    CScene* scene = kit.show.AddScene(0, 0, QStringLiteral("S"));
    CSaSceneImport::ApplyRecord(TriggerRecord(true), false, *scene);
    const CSATrigger defaults;
    EXPECT_FALSE(scene->saTrigger.bStart);
    EXPECT_FALSE(scene->saTrigger.timeStart.isValid());
    EXPECT_TRUE(std::equal(std::begin(defaults.bDaysOfWeek), std::end(defaults.bDaysOfWeek),
                           std::begin(scene->saTrigger.bDaysOfWeek)));

    CSaSceneImport::ApplyRecord(TriggerRecord(false), true, *scene);
    const CSATrigger& t = scene->saTrigger;
    EXPECT_FALSE(t.bRepeat);
    EXPECT_TRUE(t.bStart);
    EXPECT_TRUE(t.bStop);
    EXPECT_EQ(t.dateStart, QDate(2021, 4, 3));
    EXPECT_EQ(t.dateStop, QDate(2022, 9, 30));
    EXPECT_EQ(t.timeStart, QTime(20, 15));
    EXPECT_EQ(t.timeStop, QTime(23, 45));
    const bool days[7] = {true, false, true, false, false, false, true};
    EXPECT_TRUE(std::equal(std::begin(days), std::end(days), std::begin(t.bDaysOfWeek)));
    EXPECT_EQ(t.ucDayStart, defaults.ucDayStart);

    CScene* monthly = kit.show.AddScene(0, 1, QStringLiteral("M"));
    CSaSceneImport::ApplyRecord(TriggerRecord(true), true, *monthly);
    const CSATrigger& m = monthly->saTrigger;
    EXPECT_TRUE(m.bRepeat);
    EXPECT_TRUE(m.bMonths[2]);
    EXPECT_TRUE(m.bMonths[11]);
    EXPECT_FALSE(m.bMonths[0]);
    EXPECT_EQ(m.ucDayStart, 4);
    EXPECT_EQ(m.ucDayStop, 20);
    EXPECT_TRUE(m.bReleaseTime);
    EXPECT_EQ(m.timeStop, QTime(23, 45));

    // Without an end date or an end time the trigger keeps no end.
    SSaWorkArea open = TriggerRecord(false);
    open.endDate = 0;
    CScene* once = kit.show.AddScene(0, 2, QStringLiteral("O"));
    CSaSceneImport::ApplyRecord(open, true, *once);
    EXPECT_FALSE(once->saTrigger.bStop);
    EXPECT_FALSE(once->saTrigger.timeStop.isValid());
}

TEST(SaSceneImport, JumpsLinkImportedScenesOfTheSameAreaOnly)
{
    COrbenaTestShow kit;
    CShow& show = kit.show;
    while (show.areas.size() < 2)
        show.areas.append(QList<CScene*>());
    CScene* existing = show.AddScene(0, 0, QStringLiteral("Old"));
    // Memory order: 1 and 2 in area A, 3 in area B.
    CScene* first = show.AddScene(0, 1, QStringLiteral("1"));
    CScene* second = show.AddScene(0, 2, QStringLiteral("2"));
    CScene* third = show.AddScene(1, 0, QStringLiteral("3"));
    first->jumpIndex = 2;   // to the second: row 2 of area A, behind the existing scene
    second->jumpIndex = 3;  // to a scene in area B: stays unset
    third->jumpIndex = 9;   // past the last scene read
    const QList<CScene*> set = CSaSceneImport::ResolveJumps(show, {first, second, third});
    EXPECT_EQ(set, QList<CScene*>{first});
    EXPECT_EQ(first->jumpMode, 3);
    EXPECT_EQ(first->jumpScene, second);
    EXPECT_EQ(first->jumpIndex, 2);
    for (CScene* s : {second, third}) {
        EXPECT_EQ(s->jumpMode, 0) << s->name.toStdString();
        EXPECT_EQ(s->jumpScene, nullptr);
        EXPECT_EQ(s->jumpIndex, -1);
    }
    EXPECT_EQ(existing->jumpScene, nullptr);
}

} // namespace
} // namespace orbena
