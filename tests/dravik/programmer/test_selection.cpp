/*
 * Checks how a show condenses its selected fixtures into one CSelection and what follows when the
 * selection changes. SelectionKit patches two fixtures for each named profile, and Select() writes
 * the chosen ones into the current group's list. The show then recomputes its selection, which
 * Summary() flattens to text for comparison with a table. The later tests cover the refresh of
 * edit layer and windows, and two queries about playing scenes that work on (universe, channel)
 * points. Writing to selectedFixtures updates nothing by itself, so an update call has to run
 * before show.selection is read.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include "support/FakeShowLinks.h"
#include "fixtures/Fixture.h"
#include "support/ProgrammerKit.h"
#include "programmer/LevelRoute.h"
#include "show/Group.h"

namespace {
// The summary as one comparable text: the flags that are set, the model, the profiles.
QString Summary(const CSelection& s)
{
    QStringList set;
    // The order here is the word order in the expected strings, so a new flag must take the same
    // place in the rows it affects. A false flag leaves no word.
    const QList<QPair<const char*, bool>> flags = {
        {"allBeamColor", s.allBeamColor}, {"allMasterColor", s.allMasterColor},
        {"allBeamPanTilt", s.allBeamPanTilt}, {"allMasterPanTilt", s.allMasterPanTilt},
        {"beamColor", s.beamColor},       {"masterColor", s.masterColor},
        {"beamPanTilt", s.beamPanTilt},   {"masterPanTilt", s.masterPanTilt},
        {"dimmer", s.dimmer},             {"masterDimmer", s.masterDimmer},
        {"colorDimmer", s.colorDimmer},   {"white", s.white},
        {"color16Bit", s.color16Bit},     {"panTilt16Bit", s.panTilt16Bit}};
    for (const auto& flag : flags)
        if (flag.second)
            set << flag.first;
    QStringList profiles;
    for (const CFixtureProfile* p : s.profiles)
        profiles << p->path;
    return QStringLiteral("%1 | model %2 | %3").arg(set.join(' ')).arg(s.colorModel).arg(profiles.join(' '));
}

// An empty beam list gives channels without a beam of their own. The expected rows count such
// colour as beam colour in the one-beam profiles, but as master colour in the two-beam bar. With
// fine set, each colour takes two channels.
void Rgb(COBMode* m, QList<int> beams = {}, bool fine = false)
{
    for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
        AddTestChannel(m, t, beams, fine);
}

void Cmy(COBMode* m)
{
    for (obChannelType t : {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW})
        AddTestChannel(m, t);
}

// The profiles of the selection tests, patched one fixture each, by name.
struct SelectionKit {
    SelectionKit()
    {
        Add("rgb", 1, [](COBMode* m) { Rgb(m); });
        Add("cmy", 1, Cmy);
        // Shares the colour model of "cmy" but is a profile of its own, so the pair can show that
        // two different profiles keep model 1.
        Add("cmy2", 1, [](COBMode* m) {
            Cmy(m);
            AddTestChannel(m, CHANNEL_DIMMER);
        });
        Add("dim", 1, [](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER); });
        // A moving head: 16-bit pan/tilt, a dimmer, RGBW.
        Add("head", 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_PAN, {}, true);
            AddTestChannel(m, CHANNEL_TILT, {}, true);
            AddTestChannel(m, CHANNEL_DIMMER);
            Rgb(m);
            AddTestChannel(m, CHANNEL_WHITE);
        });
        // A two-beam bar: master and beam colour (16-bit beams), colour dimmers.
        Add("bar", 2, [](COBMode* m) {
            Rgb(m);
            for (int b = 0; b < 2; ++b) {
                Rgb(m, {b}, true);
                AddTestChannel(m, CHANNEL_COLOR_DIMMER, {b});
            }
        });
        // A two-head spider: master and beam pan/tilt, beam dimmers.
        Add("spider", 2, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_PAN);
            AddTestChannel(m, CHANNEL_TILT);
            for (int b = 0; b < 2; ++b) {
                AddTestChannel(m, CHANNEL_PAN, {b});
                AddTestChannel(m, CHANNEL_TILT, {b});
                AddTestChannel(m, CHANNEL_DIMMER, {b});
            }
        });
    }
    void Add(const QString& name, int beams, const std::function<void(COBMode*)>& build)
    {
        CFixtureProfile* profile = AddBuiltProfile(t.show, name, beams, build);
        // Steps of 20 channels keep the fixtures apart: the widest profile, "bar", takes 3 + 2 *
        // (6 + 1) = 17. The second fixtures repeat the same layout in universe 1.
        fixtures[name] = AddTestFixture(t.show, profile, 0, 20 * fixtures.size());
        second[name] = AddTestFixture(t.show, profile, 1, 20 * second.size());
    }
    // Takes only names added by the constructor: for another name QMap's operator[] would insert a
    // null pointer, which is then dereferenced. A third mention of a name appends the second
    // fixture again, as only two are patched.
    void Select(const QStringList& names)
    {
        QList<CFixture*>& selected = t.show.curGroup->selectedFixtures;
        selected.clear();
        for (const QString& name : names) {
            // A name given twice selects the second fixture of that profile.
            CFixture* fixture = selected.contains(fixtures[name]) ? second[name] : fixtures[name];
            fixture->selectedBeam.SelectAll();
            selected.append(fixture);
        }
    }

    CTestShow t;
    QMap<QString, CFixture*> fixtures;
    QMap<QString, CFixture*> second;
};
}

TEST(Selection, SummaryOfTheSelectedProfiles)
{
    SelectionKit kit;
    // An "all" flag needs the feature in each selected profile, while dimmer or white needs it in
    // just one. Order matters for masterColor: {"rgb", "bar"} sets it and {"bar", "rgb"} does not,
    // yet {"bar", "dim"} keeps it, since "dim" has no colour to decide with. Mixed colour models
    // give model 0 in either order. A profile selected twice is listed once.
    const struct {
        QStringList selected;
        const char* summary;
    } rows[] = {
        {{}, " | model 0 | "},
        {{"rgb"}, "allBeamColor beamColor | model 0 | rgb"},
        {{"rgb", "rgb"}, "allBeamColor beamColor | model 0 | rgb"},
        {{"cmy2"}, "allBeamColor beamColor dimmer | model 1 | cmy2"},
        {{"rgb", "cmy"}, "allBeamColor beamColor | model 0 | rgb cmy"},
        {{"cmy", "rgb"}, "allBeamColor beamColor | model 0 | cmy rgb"},
        {{"cmy", "cmy2"}, "allBeamColor beamColor dimmer | model 1 | cmy cmy2"},
        // A colourless profile ahead has no model to share.
        {{"dim", "cmy", "cmy2"}, "beamColor dimmer | model 1 | dim cmy cmy2"},
        {{"head"}, "allBeamColor allBeamPanTilt beamColor beamPanTilt dimmer white panTilt16Bit | model 0 | head"},
        {{"head", "rgb"}, "allBeamColor beamColor beamPanTilt dimmer white panTilt16Bit | model 0 | head rgb"},
        {{"dim", "head"}, "beamColor beamPanTilt dimmer white panTilt16Bit | model 0 | dim head"},
        // Master colour: every profile needs it for "all", the last colour profile decides.
        {{"bar"}, "allBeamColor allMasterColor beamColor masterColor colorDimmer color16Bit | model 0 | bar"},
        {{"rgb", "bar"}, "allBeamColor beamColor masterColor colorDimmer color16Bit | model 0 | rgb bar"},
        {{"bar", "rgb"}, "allBeamColor beamColor colorDimmer color16Bit | model 0 | bar rgb"},
        {{"bar", "dim"}, "beamColor masterColor dimmer colorDimmer color16Bit | model 0 | bar dim"},
        {{"spider", "spider"},
         "allBeamPanTilt allMasterPanTilt beamPanTilt masterPanTilt dimmer | model 0 | spider"},
        {{"spider", "head"},
         "allBeamPanTilt beamColor beamPanTilt dimmer white panTilt16Bit | model 0 | spider head"},
        {{"head", "spider"},
         "allBeamPanTilt beamColor beamPanTilt masterPanTilt dimmer white panTilt16Bit | model 0 | head spider"},
    };
    // The kit is shared by the rows, so each update must also clear what the row before left: the
    // colour flags of {"bar", "dim"} have to be gone for {"spider", "spider"}.
    for (const auto& row : rows) {
        kit.Select(row.selected);
        kit.t.show.UpdateFixturesSelection();
        EXPECT_EQ(Summary(kit.t.show.selection), row.summary) << row.selected.join(',').toStdString();
        // Counts fixtures, not profiles: {"rgb", "rgb"} gives 2 although one profile is listed.
        EXPECT_EQ(kit.t.show.selection.count, row.selected.size());
    }
    // Deselecting everything clears what was there.
    kit.Select({});
    kit.t.show.UpdateFixturesSelection();
    EXPECT_EQ(Summary(kit.t.show.selection), " | model 0 | ");
}

TEST(Selection, UpdateSelectionRefreshesTheEditLayerAndTheWindowsUnderTheFlag)
{
    SelectionKit kit;
    CShow& show = kit.t.show;
    CFakeShowLinks fake(show);
    // The windows rebuild their controls and set a level meanwhile: that is no edit.
    class CRebuildingHost : public CFakeShowHost
    {
    public:
        CRebuildingHost(CShowCallLog& log, CShow& show) : CFakeShowHost(log), m_show(show) {}
        void UpdateSelection() override
        {
            CFakeShowHost::UpdateSelection();
            SLevelRoute route;
            // Would write to channel 0:0 if the edit were let through. RouteLevelEdit() is
            // expected to return false during the refresh and liveFlags[0][0] to stay 0, so this
            // must not run.
            route.toLayer = [this](bool live) { m_show.SetLiveValue(0, 0, live ? 1 : 2); };
            edited = m_show.RouteLevelEdit(route);
        }
        // Starts as true, so that the first row fails if the host is never called.
        bool edited = true;

    private:
        CShow& m_show;
    } host(fake.log, show);
    show.links.mainWnd = &host;
    show.universeUsed[0] = 1;

    // An edit value survives the refresh when no scene is being edited, and is dropped when
    // editScene is an effect scene.
    const struct {
        bool effectEdited;
        bool editKept;
    } rows[] = {{false, true}, {true, false}};
    for (const auto& row : rows) {
        show.editScene = row.effectEdited ? AddEffectScene(show, {}) : nullptr;
        show.SetEditValue(0, 7, 30);
        // Cleared after the setup, so that the one name expected below can only come from
        // UpdateSelection().
        fake.log.Clear();
        kit.Select({"rgb"});
        show.UpdateSelection();
        EXPECT_EQ(show.selection.profiles.size(), 1);
        EXPECT_EQ(show.editFlags[0][7] == 1, row.editKept) << row.effectEdited;
        EXPECT_EQ(fake.log.Names(), QStringList{"MainWnd.UpdateSelection"});
        EXPECT_FALSE(host.edited);
        EXPECT_EQ(show.liveFlags[0][0], 0);
        EXPECT_FALSE(show.busy);
    }
    // The host is destroyed before the fake links and the show, so the link must not keep pointing
    // at it.
    show.links.mainWnd = &fake.mainWnd;
}

TEST(Selection, IsSelectionPlayingIgnoresTheGivenSceneAndItsCopies)
{
    enum Query { GIVEN, EFFECT, NO_SCENE };
    // A playing scene counts unless it is the queried one or a copy of it. The same copy is
    // therefore ignored for EFFECT in the second row but counts for GIVEN in the third. A null
    // query excludes nothing.
    const struct {
        bool givenPlays, copyPlays, otherPlays;
        Query query;
        bool expected;
    } rows[] = {
        {true, false, false, GIVEN, false},     // only the given scene uses the fixture
        {false, true, false, EFFECT, false},    // only a playing copy of the given effect scene
        {true, true, false, GIVEN, true},
        {true, true, false, EFFECT, true},
        {true, false, true, GIVEN, true},       // a scene of another page
        {false, false, false, NO_SCENE, false},
        {true, false, false, NO_SCENE, true},
    };
    for (const auto& row : rows) {
        CTestShow t;
        CShow& show = t.show;
        CFixture* fixture = AddTestFixture(show, AddTestProfile(show, 4), 1, 100);     // 1:100..103
        CPage* other = new CPage(QStringLiteral("Other"));
        show.pages.append(other);
        // Each scene takes a different channel of the fixture (100 given, 101 effect, 102 copy,
        // 103 other page), so a hit on any one of the four has to be found.
        CScene* given = AddPageScene(show.curPage, {QPoint(1, 100)}, row.givenPlays);
        CEffectScene* effect = AddEffectScene(show, {QPoint(1, 101)});
        if (row.copyPlays)
            AddPlayingCopy(show, show.curPage, effect, {QPoint(1, 102)});
        AddPageScene(other, {QPoint(1, 103)}, row.otherPlays);
        AddPageScene(other, {QPoint(1, 104), QPoint(0, 100), QPoint(1, 99)});  // around the fixture
        const CScene* query = row.query == GIVEN ? given : row.query == EFFECT ? effect : nullptr;

        // Asked before the selection is filled: without fixtures the answer is false, whatever
        // plays.
        EXPECT_FALSE(show.IsSelectionPlaying(query));       // nothing selected
        show.curGroup->selectedFixtures = {fixture};
        EXPECT_EQ(show.IsSelectionPlaying(query), row.expected)
            << row.givenPlays << row.copyPlays << row.otherPlays << " query " << row.query;
    }
}

TEST(Selection, IsSameChannelsPlayingLooksAtUsedUniversesOnly)
{
    CTestShow t;
    CShow& show = t.show;
    CScene* scene = AddPageScene(show.curPage, {QPoint(0, 5), QPoint(2, 9)});
    EXPECT_FALSE(show.IsSameChannelsPlaying(scene));                    // itself only
    // The first scene also plays on 0:5, but universe 0 is not yet marked as used, so it does not
    // count against the effect here. Marking the universe further down turns the answer to true.
    CEffectScene* effect = AddEffectScene(show, {QPoint(0, 5)});
    AddPlayingCopy(show, show.curPage, effect, {QPoint(0, 5)});
    EXPECT_FALSE(show.IsSameChannelsPlaying(effect));                   // its own copy

    // Shares 2:9 with the first scene, while 0:6 only lies beside its 0:5. The answer for that
    // scene thus hangs on universe 2 alone.
    AddPageScene(show.curPage, {QPoint(2, 9), QPoint(0, 6)});
    EXPECT_FALSE(show.IsSameChannelsPlaying(scene));                    // universe 2 unused
    show.universeUsed[2] = 1;
    EXPECT_TRUE(show.IsSameChannelsPlaying(scene));
    show.universeUsed[0] = 1;
    EXPECT_TRUE(show.IsSameChannelsPlaying(effect));                    // the scene uses 0:5
    EXPECT_FALSE(show.IsSameChannelsPlaying(nullptr));
}
