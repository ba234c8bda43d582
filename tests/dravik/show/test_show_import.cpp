/*
 * Checks how fixtures, scenes and time lines of another project are brought into the open show.
 * WriteProject builds the other project in a separate show and saves it to the temporary folder;
 * the test then imports that file into the show of ShowImportTest. A scripted dialog gives the
 * user's answers and records what it was asked, calls to windows land in links.log, and a virtual
 * clock measures how long a message is held without a real wait. For refused imports the patch is
 * compared before and after.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QVector>

#include <memory>

#include "frame/OBClock.h"
#include "frame/OBKeyMap.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "show/Page.h"
#include "frame/ShowImportDlg.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "support/TestUtil.h"

namespace {

// A fixture of the other project: its id, channel count, universe and address.
struct SSourceFixture
{
    int id;
    int channels;
    int universe;
    int address;
};

// Writes a project holding these fixtures, an optional 2 x 1 matrix of two more (id 1,
// addresses 300 and 301) and, per scene name, one step with the first fixture at `level`.
bool WriteProject(const QString& path, const QList<SSourceFixture>& fixtures, const QStringList& scenes = {},
                  bool withMatrix = false)
{
    // A separate show, so that writing a project does not touch the one under test.
    CSceneKit kit;
    CShow& show = kit.show();
    for (const SSourceFixture& f : fixtures) {
        // The profile is named after its channel count, so a fixture with 3 channels uses P3.vp1.
        CFixture* fixture =
            AddTestFixture(show, AddTestProfile(show, f.channels, QStringLiteral("P%1.vp1").arg(f.channels)), f.universe,
                           f.address);
        // Overrides whatever id patching gave, so that the file holds the ids the test chose.
        fixture->id = f.id;
    }
    if (withMatrix) {
        CFixtureProfile* profile = AddTestProfile(show, 1, QStringLiteral("Pixel.vp1"));
        auto* matrix = new CMatrix(profile, 1, 2, 1);
        matrix->AddGroup(QPoint(10, 10), FIXT_DRAW_LIVE);
        const QSize cell = matrix->GetCellSize();
        for (int i = 0; i < 2; ++i) {
            auto* fixture = new CFixture(300 + i, 0, 90 + i, 1, QStringLiteral("Pixel"), profile, false, false, 0);
            // The matrix's fixtures belong to the global group as well, so an import numbers them
            // like the others: two plain fixtures and this matrix take four new ids.
            show.globalGroup->AddFixture(fixture);
            // The cells lie side by side, the first at x = 0 and the second one cell width to the
            // right.
            matrix->AddFixture(fixture, QRect(QPoint(cell.width() * i, 0), cell));
        }
        matrix->SortFixtArray();
        show.globalGroup->AddMatrix(matrix);
    }
    for (int i = 0; i < scenes.size(); ++i) {
        auto* scene = new CScene(scenes.at(i));
        // Scenes need at least one fixture, as first() must not be called on an empty list. The
        // first level is 10 * (i + 1), so the scenes get 10, 20 and 30, which tells them apart
        // after an import; the second level is 7 throughout.
        CSceneKit::AddStep(*scene, {{show.globalGroup->fixtures.first(), {10 * (i + 1), 7}}});
        show.effectsPage->scenes.append(scene);
    }
    show.UpdateShow(true, false);
    QString message;
    const bool ok = show.Save(path, message);
    EXPECT_TRUE(ok) << message.toStdString();
    return ok;
}

// What the show's patch is, to compare before and after a failed import.
struct SPatchState
{
    // Fixtures, matrices and profiles are compared as pointers, so one rebuilt with equal contents
    // counts as a change. The ids are kept besides because a renumbered fixture would still have
    // the same pointer. Scenes are only counted.
    QList<CFixture*> fixtures;
    QList<int> ids;
    QList<CMatrix*> matrices;
    QList<CFixtureProfile*> profiles;
    int scenes = 0;
    bool operator==(const SPatchState& o) const
    {
        return fixtures == o.fixtures && ids == o.ids && matrices == o.matrices && profiles == o.profiles
               && scenes == o.scenes;
    }
};

// The dialog's answers, and what it was asked.
struct SDialogScript
{
    bool accept = true;
    QList<bool> ticked;     // empty: every row as built
    bool displayAll = true;
    QString title;
    QStringList names;
    bool withCheckBox = false;
    int made = 0;
};

class CScriptedImportDlg : public IShowImportDlg
{
public:
    // Keeps a reference because the dialog is handed over to the show, while the script stays with
    // the test and can be read after the import.
    explicit CScriptedImportDlg(SDialogScript& script) : m_script(script) {}
    void InitTable(const QStringList& names) override { m_script.names = names; }
    bool Exec() override { return m_script.accept; }
    QList<bool> Checked() const override
    {
        // Ticking every row relies on InitTable having filled the names first. A list given by the
        // test is passed on unchanged, so it needs one value for each scene.
        return m_script.ticked.isEmpty() ? QVector<bool>(m_script.names.size(), true).toList() : m_script.ticked;
    }
    bool DisplayAll() const override { return m_script.displayAll; }

private:
    SDialogScript& m_script;
};

class ShowImportTest : public ::testing::Test
{
protected:
    ShowImportTest()
    {
        InitKeyMap();
        // Comes before COBTranslate::Init, whose path lies in the Qt resources.
        InitOBResources();
        EXPECT_TRUE(COBTranslate::Init(":/Dravik/Resources/"));
        // The language is fixed because the tests compare texts such as "Scenes" and "File not
        // found!".
        COBTranslate::SetLanguage(0);
        // Reads script through this at each call, so a test can assign a new script between
        // imports without setting the hook again.
        show().hooks.importDlg = [this](const QString& title, bool withCheckBox) {
            script.title = title;
            script.withCheckBox = withCheckBox;
            ++script.made;
            return std::unique_ptr<IShowImportDlg>(new CScriptedImportDlg(script));
        };
    }

    CShow& show() { return kit.show(); }
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    SPatchState State()
    {
        // The ids are in the same order as the fixtures, and scenes is the total over all pages.
        SPatchState state;
        state.fixtures = show().globalGroup->fixtures;
        for (const CFixture* f : qAsConst(state.fixtures))
            state.ids.append(f->id);
        state.matrices = show().globalGroup->matrices;
        state.profiles = show().profiles;
        for (const CPage* page : qAsConst(show().pages))
            state.scenes += page->scenes.size();
        return state;
    }

    CScopedIniFile settings;
    // The order matters: links is built from kit and scopedClock from clock. Members are created
    // from top to bottom and destroyed in reverse, so what they refer to lasts long enough.
    CSceneKit kit;
    CFakeShowLinks links{kit.show()};
    CVirtualClock clock;
    CScopedOBClock scopedClock{&clock};
    QTemporaryDir dir;
    SDialogScript script;
};

// Imported fixtures follow the show's highest id, keep their addresses and profiles, and
// the main window makes their default effects; an imported matrix gets the next matrix id.
TEST_F(ShowImportTest, PatchImportNumbersAfterTheHighestId)
{
    ASSERT_TRUE(WriteProject(Path("other.xk3"), {{1, 3, 0, 100}, {2, 2, 1, 0}}, {}, true));
    // After the ids 3 and 7 numbering goes on at 8 and does not fill the gap at 4. The show's
    // matrix 4 makes the imported one 5. An empty show starts both at 1.
    const struct {
        QList<int> showIds;
        QList<int> expected;
        int matrixId;
    } cases[] = {
        {{}, {1, 2, 3, 4}, 1},
        {{3, 7}, {8, 9, 10, 11}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showIds.size());
        show().New();
        for (int i = 0; i < c.showIds.size(); ++i)
            kit.Patch(1, 0, i)->id = c.showIds.at(i);
        if (!c.showIds.isEmpty()) {
            auto* own = new CMatrix(AddTestProfile(show(), 1), 4, 1, 1);
            show().globalGroup->AddMatrix(own);
        }
        // Cleared after the set-up, so the log holds the calls of the import alone.
        links.log.Clear();

        ASSERT_TRUE(show().ImportPatch(Path("other.xk3")));
        QList<int> ids;
        const QList<CFixture*>& fixtures = show().globalGroup->fixtures;
        // Imported fixtures are appended, so they begin right after the show's own.
        for (int i = c.showIds.size(); i < fixtures.size(); ++i)
            ids.append(fixtures.at(i)->id);
        EXPECT_EQ(ids, c.expected);
        const CFixture* first = show().globalGroup->GetFixtureFromID(c.expected.first());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->address, 100);
        EXPECT_EQ(first->profile->GetNbChannels(), 3);
        ASSERT_EQ(show().globalGroup->matrices.size(), c.showIds.isEmpty() ? 1 : 2);
        const CMatrix* matrix = show().globalGroup->matrices.last();
        EXPECT_EQ(matrix->id, c.matrixId);
        ASSERT_EQ(matrix->fixtures.size(), 2);
        // The fixtures name their matrix by id, so they have to follow when it is renumbered from
        // 1 to 5.
        EXPECT_EQ(matrix->fixtures.first()->matrixId, c.matrixId);
        // The lookup by universe and address has to know the new fixture too, not just the group.
        EXPECT_EQ(show().fixtureMap[0][100], first);

        EXPECT_TRUE(show().mainWndFlags.modified);
        EXPECT_EQ(links.log.Args("MainWnd.CreateEffects"),
                  (QVariantList{ShowArg(3), ShowArg(static_cast<const void*>(matrix)), ShowArg(true)}));
        EXPECT_EQ(links.log.Count("MainWnd.Send3DPatch"), 1);
        EXPECT_EQ(links.log.Count("FixturesView.CheckSceneSize"), 1);
        // These lists serve during an import and have to be empty again afterwards.
        EXPECT_TRUE(show().importFixtures.isEmpty());
        EXPECT_TRUE(show().importProfiles.isEmpty());
    }
    // No time has passed, so a successful import does not hold a message on the screen.
    EXPECT_EQ(clock.NowMs(), 0);
}

// A fixture whose channels meet a patched one, or one imported before it, is refused: the
// show is left exactly as it was and the message stays 4 seconds.
TEST_F(ShowImportTest, PatchImportCollisionRestoresTheShow)
{
    kit.Patch(4, 0, 10);   // channels 10 to 13
    // In start.xk3 the fixture at 50 would fit, but the one at 13 meets the last patched channel,
    // so neither may stay. range.xk3 begins at the free channel 8 and reaches 11. among.xk3 avoids
    // the show's patch but collides with itself: channels 0 to 3, then another fixture at 3.
    ASSERT_TRUE(WriteProject(Path("start.xk3"), {{1, 1, 0, 50}, {2, 2, 0, 13}}));
    ASSERT_TRUE(WriteProject(Path("range.xk3"), {{1, 4, 0, 8}}));
    ASSERT_TRUE(WriteProject(Path("among.xk3"), {{1, 4, 1, 0}, {2, 1, 1, 3}}, {}, true));
    // Channel 14 is the first one after the patched fixture, so this import has to pass.
    ASSERT_TRUE(WriteProject(Path("free.xk3"), {{1, 1, 0, 14}}));
    const SPatchState before = State();

    for (const char* name : {"start.xk3", "range.xk3", "among.xk3"}) {
        SCOPED_TRACE(name);
        links.log.Clear();
        // The clock runs on from case to case, so the wait is taken as a difference.
        const qint64 start = clock.NowMs();
        EXPECT_FALSE(show().ImportPatch(Path(name)));
        EXPECT_TRUE(State() == before);
        // Putting the group back is not enough; the lookup has to lead to the show's own fixture
        // again.
        EXPECT_EQ(show().fixtureMap[0][10], before.fixtures.first());
        EXPECT_EQ(links.log.Args("MainWnd.ShowSplashScreen"),
                  QVariantList{ShowArg(QStringLiteral("Error : DMX Address already used !!!"))});
        EXPECT_EQ(clock.NowMs() - start, 4000);
        EXPECT_EQ(links.log.Count("MainWnd.CreateEffects"), 0);
        EXPECT_FALSE(show().mainWndFlags.modified);
        EXPECT_TRUE(show().importFixtures.isEmpty());
        EXPECT_TRUE(show().importMatrices.isEmpty());
    }
    // Passing after three refusals shows that they left nothing behind that blocks a later import.
    EXPECT_TRUE(show().ImportPatch(Path("free.xk3")));
    EXPECT_EQ(show().globalGroup->fixtures.size(), 2);
}

// A file that cannot be read leaves the show alone and tells why for 4 seconds; so does a
// project needing more universes, which the main window then warns about.
TEST_F(ShowImportTest, UnreadableProjectImportsNothing)
{
    // OBPatch is still open when the root is closed, so parsing fails.
    ASSERT_TRUE(WriteTextFile(Path("broken.xk3"), "<OBFile><OBPatch></OBFile>"));
    // This file reads without error; it is refused because its second fixture sits in universe 6,
    // more than the show has.
    ASSERT_TRUE(WriteProject(Path("wide.xk3"), {{1, 1, 0, 0}, {2, 1, 6, 0}}));
    const SPatchState before = State();
    // A null splash stands for the universe warning, which is expected instead of a message. The
    // scenes flag chooses between ImportScenes and ImportPatch, as both have to fail alike.
    const struct {
        const char* file;
        bool scenes;
        const char* splash;
    } cases[] = {
        {"missing.xk3", false, "File not found!"},
        {"broken.xk3", true, "Parse error"},
        {"missing.xk2", true, "File not found!"},
        {"wide.xk3", false, nullptr},
        {"wide.xk3", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        links.log.Clear();
        // Reset because wide.xk3 sets it, which would otherwise carry over into the next case.
        show().mainWndFlags.universeWarning = false;
        const qint64 start = clock.NowMs();
        EXPECT_FALSE(c.scenes ? show().ImportScenes(Path(c.file)) : show().ImportPatch(Path(c.file)));
        EXPECT_TRUE(State() == before);
        EXPECT_EQ(show().mainWndFlags.universeWarning, c.splash == nullptr);
        if (c.splash) {
            // Only the start is compared, so details may follow it. If nothing was logged,
            // value(0) gives an empty string and the check fails without reading past the list.
            EXPECT_TRUE(links.log.Args("MainWnd.ShowSplashScreen").value(0).toString().startsWith(c.splash));
            EXPECT_EQ(clock.NowMs() - start, 4000);
        } else {
            EXPECT_EQ(links.log.Count("MainWnd.ShowSplashScreen"), 0);
        }
        // The import gives up before it builds a dialog, so the user is not asked about a file
        // that cannot be used.
        EXPECT_EQ(script.made, 0);
    }
}

// The user keeps the ticked scenes; "Display All" puts them on a new page "New". Their
// levels sit on raw channels at the other project's addresses, or on the fixture the show
// patches there.
TEST_F(ShowImportTest, SceneImportKeepsTheTickedScenes)
{
    CScene* own = show().AddScene(QStringLiteral("Own"), false);
    ASSERT_TRUE(WriteProject(Path("other.xk3"), {{5, 2, 0, 40}}, {"A", "B", "C"}));
    const int profiles = show().profiles.size();
    // Cancelling does not discard the scenes: they stay on the first page behind "Own", just as
    // with "Display All" off. Only an accepted dialog with displayAll moves the ticked ones to a
    // page of their own, and no page is made when nothing is ticked.
    const struct {
        const char* name;
        bool accept;
        QList<bool> ticked;
        bool displayAll;
        QStringList firstPage;
        QStringList newPage;    // empty: no page "New"
    } cases[] = {
        {"cancel", false, {}, true, {"Own", "A", "B", "C"}, {}},
        {"nothing ticked", true, {false, false, false}, true, {"Own"}, {}},
        {"two on a new page", true, {true, false, true}, true, {"Own"}, {"A", "C"}},
        {"display all off", true, {true, true, true}, false, {"Own", "A", "B", "C"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes back what the case before imported. Scenes are removed from the end, so "Own" at
        // index 0 stays.
        while (show().pages.first()->scenes.size() > 1)
            show().pages.first()->RemoveScene(show().pages.first()->scenes.last(), false);
        // The assertion ends the test if a page cannot be removed; without it the loop would not
        // end.
        while (show().pages.size() > 1)
            ASSERT_TRUE(show().RemovePage(show().pages.size() - 1));
        links.log.Clear();
        show().mainWndFlags.modified = false;
        // Also clears the recorded title and names, so the checks below see this import's.
        script = SDialogScript();
        script.accept = c.accept;
        script.ticked = c.ticked;
        script.displayAll = c.displayAll;

        show().ImportScenes(Path("other.xk3"));
        // Each scene is offered, whatever the script ticks.
        EXPECT_EQ(script.names, (QStringList{"A", "B", "C"}));
        EXPECT_EQ(script.title, "Scenes");
        EXPECT_TRUE(script.withCheckBox);
        QStringList names;
        for (const CScene* scene : qAsConst(show().pages.first()->scenes))
            names.append(scene->name);
        EXPECT_EQ(names, c.firstPage);
        EXPECT_EQ(show().pages.first()->scenes.first(), own);
        ASSERT_EQ(show().pages.size(), c.newPage.isEmpty() ? 1 : 2);
        if (!c.newPage.isEmpty()) {
            names.clear();
            EXPECT_EQ(show().pages.last()->name, "New");
            for (const CScene* scene : qAsConst(show().pages.last()->scenes))
                names.append(scene->name);
            EXPECT_EQ(names, c.newPage);
            // The new page is pages[1], and the tab number passed for it is 2.
            EXPECT_EQ(links.log.Args("PagesWnd.SetCurTab"), QVariantList{ShowArg(2)});
        }
        // The other project's fixture and profile are gone; its levels stayed.
        EXPECT_TRUE(show().globalGroup->fixtures.isEmpty());
        EXPECT_EQ(show().profiles.size(), profiles);
        const CPage* page = c.newPage.isEmpty() ? show().pages.first() : show().pages.last();
        // Skips the case with nothing ticked, where the first page holds only "Own" and there is
        // no imported scene to look at.
        if (page->scenes.size() > 1 || page != show().pages.first()) {
            const CScene* scene = page->scenes.last();
            ASSERT_EQ(scene->steps.size(), 1);
            // The lost fixture had 2 channels from address 40, so its levels become two single
            // entries at 40 and 41. In these cases the last scene is "C", the third one written,
            // hence 10 * 3 = 30.
            EXPECT_EQ(CSceneKit::Placed(scene->steps.first()),
                      (QList<CSceneKit::SPlaced>{{0, 40, {scene->name == "A" ? 10 : 30}}, {0, 41, {7}}}));
        }
        // Expected in each case, even when the dialog is cancelled or nothing is ticked.
        EXPECT_TRUE(show().mainWndFlags.modified);
        EXPECT_GE(links.log.Count("PagesWnd.UpdateShow"), 1);
        EXPECT_TRUE(show().importScenes.isEmpty());
    }

    // A fixture patched where the levels sit takes them over.
    while (show().pages.size() > 1)
        ASSERT_TRUE(show().RemovePage(show().pages.size() - 1));
    // Same address and channel count as the other project's fixture, so it covers both 40 and 41.
    CFixture* fixture = kit.Patch(2, 0, 40);
    script = SDialogScript();
    ASSERT_TRUE(show().ImportScenes(Path("other.xk3")));
    ASSERT_EQ(show().pages.size(), 2);
    const CStep* step = show().pages.last()->scenes.first()->steps.first();
    // The two single-channel entries have become one entry for the patched fixture, holding scene
    // "A"'s 10 and 7 together.
    ASSERT_EQ(step->fixtLevels.size(), 1);
    EXPECT_EQ(step->fixtLevels.first()->fixture, fixture);
    EXPECT_EQ(CSceneKit::Levels(step->fixtLevels.first()), (QList<int>{10, 7}));
}

// Time lines come from an own project whatever its name; an unreadable one is held on the
// splash screen.
TEST_F(ShowImportTest, TimeLineImport)
{
    ASSERT_TRUE(WriteProject(Path("lines.bak"), {{1, 1, 0, 0}}));
    const int tabs = show().timeShow.tabs.size();
    EXPECT_TRUE(show().ImportTimeLine(Path("lines.bak"), false));
    // The file's tab goes into one the show already has and is not added as another.
    EXPECT_EQ(show().timeShow.tabs.size(), tabs);
    EXPECT_TRUE(show().mainWndFlags.modified);
    EXPECT_EQ(clock.NowMs(), 0);
    EXPECT_FALSE(show().ImportTimeLine(Path("none.xk3"), true));
    EXPECT_EQ(links.log.Args("MainWnd.ShowSplashScreen"), QVariantList{ShowArg(QStringLiteral("File not found!"))});
    // The successful import left the clock at 0, so this is the 4 seconds of the failed one alone.
    EXPECT_EQ(clock.NowMs(), 4000);
}

}
