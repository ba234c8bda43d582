/*
 * Runs the stand-alone code against two different shows, Dravik's and Orbena's, through the
 * interfaces they share. The code works on whichever show pSaShow points to, and PartitionSaScenes
 * sorts that show's scenes into global lists per area, with memory scenes apart from the rest. One
 * layout is built in both shows and must give the same lists. The other tests check what each show
 * answers by itself: step data, end modes, triggers, area bounds, and how an older project is
 * read.
 */
#include <gtest/gtest.h>

#include "devices/SaModel.h"
#include "fixtures/DravikFile.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "support/OrbenaShowKit.h"
#include "support/PagesFileKit.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"

namespace {

QStringList Names(const QList<ISaScene*>& scenes)
{
    QStringList names;
    for (const ISaScene* scene : scenes)
        names << scene->GetName();
    return names;
}

// Per area, memory and other scenes as "m:a,b n:c".
QString Lists()
{
    // The two global arrays are indexed by the same area number, so they must have equal length
    // for this walk.
    QStringList areas;
    for (int a = 0; a < g_pMemSceneArray.size(); ++a)
        areas << "m:" + Names(g_pMemSceneArray[a]).join(',') + " n:" + Names(g_pNoMemSceneArray[a]).join(',');
    return areas.join(" | ");
}

// A scene layout, area by area: name, steps, memory flag, memory index.
struct SSceneSpec
{
    const char* name;
    int steps;
    bool memory;
    // Position wanted among the memory scenes; -1 means none was given.
    int index;
};
// Memory scenes are ordered by index with -1 last, so area 0 gives c (0), a (2), b (-1). Scene e
// is left out because it has no steps, in spite of index 1, and f goes to the other list because
// index 4 does not count without the memory flag.
const QList<QList<SSceneSpec>> kLayout = {
    {{"a", 1, true, 2}, {"b", 2, true, -1}, {"c", 1, true, 0}, {"d", 1, false, -1}, {"e", 0, true, 1}},
    {{"f", 1, false, 4}, {"g", 3, true, 1}},
    {{"h", 1, true, -1}},
};

class ShowSaSeamTest : public ::testing::Test
{
protected:
    // The lists are global and outlive the show of each test, so scenes from one test would
    // otherwise be left for the next.
    void TearDown() override { ResetSaSceneLists(); }
};

} // namespace

// Dravik's areas are its first pages, Orbena's its own areas: the same layout gives the same
// lists through either show.
TEST_F(ShowSaSeamTest, BothShowsGiveTheSameLists)
{
    CTestShow dravik;
    CShow& show = dravik.show;
    for (int a = 0; a < kLayout.size(); ++a) {
        // A new show already has a page, which serves as area 0; adding one for it would shift the
        // layout by an area.
        CPage* page = a == 0 ? show.pages[0] : show.AddPage(QStringLiteral("P%1").arg(a));
        for (const SSceneSpec& spec : kLayout[a]) {
            CScene* scene = page->AddScene(QString::fromLatin1(spec.name), false);
            for (int s = 0; s < spec.steps; ++s)
                scene->steps.append(new CStep(scene, false, false));
            scene->saMemory = spec.memory;
            scene->saIndex = spec.index;
        }
    }
    show.saMultiAreas = true;
    show.saAreaCount = 3;
    // Has to come before the partition: this is what turns the pages into areas.
    show.UpdateStandAloneData();
    pSaShow = &show;
    PartitionSaScenes();
    const QString fromDravik = Lists();
    EXPECT_EQ(fromDravik, "m:c,a,b n:d | m:g n:f | m:h n:");
    // With the setting off, the partition uses area 0 alone, although the three areas are still
    // there.
    show.saMultiAreas = false;
    PartitionSaScenes();
    EXPECT_EQ(Lists(), "m:c,a,b n:d");
    // Emptied so that the second half cannot pass on lists left from Dravik's show.
    ResetSaSceneLists();

    orbena::COrbenaTestShow orbenaKit;
    orbena::CShow& other = orbenaKit.show;
    while (other.areas.size() < kLayout.size())
        other.CreateArea();
    for (int a = 0; a < kLayout.size(); ++a) {
        for (const SSceneSpec& spec : kLayout[a]) {
            orbena::CScene* scene = other.AddScene(a, other.areas[a].size(), QString::fromLatin1(spec.name));
            for (int s = 0; s < spec.steps; ++s)
                orbena::AddTestStep(scene, 0, 1000);
            scene->memory = spec.memory;
            scene->saIndex = spec.index;
        }
    }
    other.saAreasOn = true;
    // More than the three areas that exist; the result below still has three.
    other.nbSaAreas = 5;
    pSaShow = &other;
    PartitionSaScenes();
    EXPECT_EQ(Lists(), fromDravik);
    other.saAreasOn = false;
    PartitionSaScenes();
    EXPECT_EQ(Lists(), "m:c,a,b n:d");
    // The pointer does not own the show and is global, so it is cleared before the local show is
    // destroyed.
    pSaShow = nullptr;
}

TEST_F(ShowSaSeamTest, OrbenaUsesNoMoreAreasThanItsStandAloneCount)
{
    orbena::COrbenaTestShow kit;
    // Five areas exist and three are allowed, the reverse of the case above: the smaller number
    // wins.
    while (kit.show.areas.size() < 5)
        kit.show.CreateArea();
    kit.show.saAreasOn = true;
    kit.show.nbSaAreas = 3;
    pSaShow = &kit.show;
    EXPECT_EQ(GetSaNbAreas(), 3);
    PartitionSaScenes();
    EXPECT_EQ(g_pMemSceneArray.size(), 3);
    pSaShow = nullptr;
}

// Orbena's scenes go to the interface step for step, with their own times and levels.
TEST_F(ShowSaSeamTest, OrbenaStepSourceGivesEveryStep)
{
    orbena::COrbenaTestShow kit;
    CFixtureProfile* profile = kit.AddProfile({CHANNEL_DIMMER});
    CFixture* fixture = kit.AddFixture(profile, 1, 9);
    orbena::CScene* scene = kit.show.AddScene(0, 0, QStringLiteral("Long"));
    // More than 256 steps, so an index or count held in one byte would show. Step 299 has fade
    // 11960, wait 1299 and level 299 % 256 = 43.
    for (int i = 0; i < 300; ++i)
        orbena::AddTestStep(scene, i * 40, 1000 + i, {{fixture, {i % 256}}});
    ISaScene* source = scene;
    ASSERT_EQ(source->InitSaSteps(), 300);
    unsigned char u0[512] = {};
    unsigned char u1[512] = {};
    unsigned char* universes[2] = {u0, u1};
    // Starting at -1 proves that a fade of 0 for the first step was really written.
    int fade = -1;
    int wait = -1;
    for (int k : {0, 1, 299}) {
        ASSERT_TRUE(source->ReadSaStep(k, universes, fade, wait)) << k;
        EXPECT_EQ(fade, k * 40);
        EXPECT_EQ(wait, 1000 + k);
        EXPECT_EQ(u1[9], k % 256);
    }
    // Indexes run from 0 to 299, so 300 is the first one refused.
    EXPECT_FALSE(source->ReadSaStep(300, universes, fade, wait));
}

TEST_F(ShowSaSeamTest, OrbenaEndModeAndPlayTime)
{
    orbena::COrbenaTestShow kit;
    orbena::CScene* scene = kit.show.AddScene(0, 0, QStringLiteral("S"));
    orbena::AddTestStep(scene, 0, 1500);
    ISaScene* sa = scene;
    // The jump mode is passed on unchanged, 7 included, so the receiver has to cope with values
    // beyond the usual ones.
    for (int mode : {0, 1, 2, 3, 7}) {
        scene->jumpMode = mode;
        EXPECT_EQ(sa->GetSaEndMode(), mode);
    }
    scene->loops = 2;
    // The length is stored, so it has to be recomputed after the loop count changes.
    scene->UpdateLen();
    EXPECT_EQ(sa->GetSaLen(), scene->GetLoopsLen());
    // The time-trigger rule needs the memory flag, a step and a start date.
    scene->saTrigger.bStart = true;
    scene->saTrigger.dateStart = QDate(2025, 3, 10);
    EXPECT_FALSE(sa->HasSaTrigger());
    scene->memory = true;
    EXPECT_TRUE(sa->HasSaTrigger());
    // A stop value of 10 is enough to rule the time trigger out again, with the other conditions
    // still met.
    scene->saTrigger.usStopLSValue = 10;
    EXPECT_FALSE(sa->HasSaTrigger());
}

TEST_F(ShowSaSeamTest, DravikFlagsForTheAreasDialogAndTheOlderTriggers)
{
    CTestShow kit;
    EXPECT_TRUE(kit.show.GetSaMultiZoneWarning());
    EXPECT_FALSE(kit.show.GetSaConvertedTriggers());

    // A project from before "ShowVersion": the stand-alone trigger is the older record.
    const QByteArray older = "<OBScene OBName=\"S\"><OBTrigger OBTButton=\"2\" OBTMonday=\"0\"/></OBScene>";
    struct Case
    {
        QByteArray params;
        bool converted;
    };
    const Case cases[] = {
        {"", true},
        {"<OBParams ShowVersion=\"3.2.1\"/>", false},
    };
    for (const Case& c : cases) {
        CTestShow test;
        // Switched off first, so that the check after PrepareForRead shows it being set again.
        test.show.SetSaMultiZoneWarning(false);
        PrepareForRead(test.show);
        EXPECT_TRUE(test.show.GetSaMultiZoneWarning());
        CDravikFile file;
        ASSERT_TRUE(ReadProjectSections(file, c.params + OnePage(older)));
        QString notes;
        // Params are read before the pages because the version found there decides whether the
        // triggers count as converted.
        test.show.ReadParams(file, &notes);
        test.show.ReadPages(file, false);
        EXPECT_EQ(test.show.GetSaConvertedTriggers(), c.converted) << c.params.constData();
        ASSERT_EQ(test.show.pages.size(), 1);
        EXPECT_EQ(test.show.pages[0]->scenes[0]->saTrigger.nButton, 2);
        // The button is read in both cases, while Monday's 0 is checked just for a project without
        // a version.
        if (c.converted) {
            EXPECT_FALSE(test.show.pages[0]->scenes[0]->saTrigger.bDaysOfWeek[0]);
        }
    }
}

// The main window's operations reach Dravik's show through the seam.
TEST_F(ShowSaSeamTest, DravikSeamReadsAndWritesTheShow)
{
    CTestShow kit;
    CShow& show = kit.show;
    CPage* page = show.AddPage(QStringLiteral("P"));
    CScene* first = show.pages[0]->AddScene(QStringLiteral("A"), false);
    CScene* second = page->AddScene(QStringLiteral("B"), false);
    second->jumpMode = CScene::JUMP_SCENE;
    second->jumpScene = first;
    show.saAreaCount = 2;
    ISaShow& sa = show;
    // Fills the area lists and gives each scene its area number, which the checks below read.
    sa.UpdateStandAloneData();
    EXPECT_EQ(sa.GetSaAreaListCount(), 2);
    EXPECT_EQ(sa.GetSaAreaScene(1, 0), second);
    EXPECT_EQ(sa.GetSaAreaScene(2, 0), nullptr);
    EXPECT_EQ(second->GetSaArea(), 1);
    EXPECT_EQ(static_cast<ISaScene*>(second)->GetSaJumpScene(), first);
    EXPECT_EQ(second->GetSaEndMode(), ISaScene::SA_END_JUMP);

    sa.SetSaStartScene(1, second);
    EXPECT_EQ(show.startScenes[1].scene, second);
    // The index is worked out from the scene's place in its area: B is the first on its page, so
    // 0. A null scene stores -1.
    EXPECT_EQ(show.startScenes[1].index, 0);
    sa.SetSaStartScene(1, nullptr);
    EXPECT_EQ(show.startScenes[1].index, -1);

    // An unset bound makes InitSaAreas share out the range again: two areas end at 1023 / 2 = 511
    // and at 1023.
    sa.SetSaAreaEnd(0, -1);
    sa.InitSaAreas();
    EXPECT_EQ(sa.GetSaAreaEnd(0), 511);
    EXPECT_EQ(sa.GetSaAreaEnd(1), 1023);
    EXPECT_EQ(sa.GetSaAreaEnd(7), -1);
    EXPECT_NE(sa.GetSaDimmerMarks(0), nullptr);
    // Universes count from 0, so the universe count itself is one past the last and gives null.
    EXPECT_EQ(sa.GetSaDimmerMarks(show.GetNbUniverses()), nullptr);
}
