// Orbena's level edits: live channels while the live board is open, the scene layer and the
// selected steps otherwise, the activ channels of programs, the selection summary and the
// default levels.

#include <gtest/gtest.h>

#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "fixtures/OBChannel.h"
#include "fixtures/SelectedBeam.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

// An RGB fixture at 0, a CMY fixture at 10 and a plain dimmer at 20 of universe 0; a
// current scene (or program) with two steps, both selected.
struct SLive
{
    // The default member initializers below run before this body, so the show, the sink and the
    // patched fixtures already exist when the scene is built.
    explicit SLive(bool program = false)
    {
        scene = program ? show.AddProgram(0, QStringLiteral("P")) : show.AddScene(0, 0, QStringLiteral("S"));
        AddTestStep(scene, 0, 1000);
        AddTestStep(scene, 0, 1000);
        // This copies the list as it stands, so both steps take the edits. A step that a test adds
        // later is not selected.
        scene->selSteps = scene->steps;
        scene->curStep = scene->steps.first();
        show.curScene = scene;
    }
    // UpdateSelection must follow each change of selFixtures, since it recomputes the summary
    // flags and the activ modes that the tests read. It also tells the main window, which the fake
    // logs once per call.
    void Select(std::initializer_list<CFixture*> fixtures)
    {
        show.selFixtures = fixtures;
        show.UpdateSelection();
    }
    int Layer(int c, int u = 0) const { return show.sceneDmxLevels[u][c]; }
    int Out(int c, int u = 0) const { return show.outDmxLevels[u][c]; }
    // A step without a record for the fixture gives -1, so a missing record cannot pass for a
    // stored level of 0.
    int StepLevel(int step, CFixture* fixture, int index) const
    {
        const CFixtureLevels* record = scene->steps.at(step)->GetFixtLevels(fixture);
        return record ? record->GetLevel(index) : -1;
    }

    // The declaration order matters: show refers into t, the sink and the fake links take show,
    // and the scoped sink takes the sink. Destruction runs the other way, so each user goes before
    // what it points to.
    COrbenaTestShow t;
    CShow& show = t.show;
    CShowLevelSink sink{show};
    CScopedFixtureLevelSink scopedSink{&sink};
    COrbenaFakeLinks fake{show};
    CFixtureProfile* rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, QStringLiteral("rgb.xpf"));
    CFixtureProfile* cmy = t.AddProfile({CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, QStringLiteral("cmy.xpf"));
    CFixtureProfile* dim = t.AddProfile({CHANNEL_DIMMER}, QStringLiteral("dim.xpf"));
    CFixture* a = t.AddFixture(rgb, 0, 0);
    CFixture* b = t.AddFixture(cmy, 0, 10);
    CFixture* d = t.AddFixture(dim, 0, 20);
    CScene* scene = nullptr;
};

} // namespace

TEST(OrbenaLiveLevels, RawChannelFader)
{
    {
        SCOPED_TRACE("board open: a live channel");
        SLive t;
        t.show.mainWndFlags.liveBoard = true;
        t.show.UpdateChannelLevel(1, 5, 120);
        EXPECT_EQ(t.show.liveDmxLevels[1][5], 120);
        EXPECT_EQ(t.show.liveFlags[1][5], 1);
        EXPECT_TRUE(t.show.hasLiveChannels);
        // The live level is kept apart from the scene layer, which stays at 0. The two meet only
        // in WriteDmxLevels, so the output has to be written before it is checked.
        EXPECT_EQ(t.Layer(5, 1), 0);
        t.show.WriteDmxLevels();
        EXPECT_EQ(t.Out(5, 1), 120);
    }
    {
        SCOPED_TRACE("board closed: the scene layer and the selected steps");
        SLive t;
        t.show.UpdateChannelLevel(1, 5, 120);
        EXPECT_EQ(t.Layer(5, 1), 120);
        EXPECT_EQ(t.show.liveFlags[1][5], 0);
        EXPECT_FALSE(t.show.hasLiveChannels);
        EXPECT_TRUE(t.show.universeUsed[1]);
        // No fixture is patched in universe 1, so the level is stored in a record of the virtual
        // fixture for channel 5. That is why it is read back at index 0.
        CFixture* raw = t.show.GetVirtualFixture(1, 5);
        EXPECT_EQ(t.StepLevel(0, raw, 0), 120);
        EXPECT_EQ(t.StepLevel(1, raw, 0), 120);
        EXPECT_TRUE(t.show.mainWndFlags.modified);
        // The edit takes the show's lock while it runs. Left set, it would make the show drop the
        // next edit.
        EXPECT_FALSE(t.show.locked);
    }
    {
        SCOPED_TRACE("board open, channel 600: the whole universe");
        SLive t;
        t.show.mainWndFlags.liveBoard = true;
        t.show.UpdateChannelLevel(2, 600, 77);
        EXPECT_TRUE(t.show.universeLive[2]);
        EXPECT_EQ(t.show.liveDmxLevels[2][0], 77);
        EXPECT_EQ(t.show.liveDmxLevels[2][511], 77);
        t.show.UpdateChannelLevel(7, 600, 77);  // no such universe: nothing
        // A channel of -1 also stands for the whole universe. Nothing else is live here, so this
        // one call clears both universeLive and hasLiveChannels.
        t.show.SetLiveChannel(2, -1, 0, false);
        EXPECT_FALSE(t.show.universeLive[2]);
        EXPECT_FALSE(t.show.hasLiveChannels);
    }
}

TEST(OrbenaLiveLevels, LiveColorGroups)
{
    struct Row {
        int start, count;
        bool withW;
        QList<int> written;   // first channels of the groups written
    };
    // Groups are packed from the start channel, three channels apart without white: two groups
    // from 100 take 100 to 102 and 103 to 105. A count of 0 writes no group but still makes the
    // universe live.
    const Row rows[] = {
        {0, 0, false, {}},
        {507, 4, true, {507}},
        {508, 4, true, {}},
        {503, 5, false, {503, 506}},    // 509 would pass the end
        {100, 2, false, {100, 103}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << " x" << row.count << (row.withW ? " RGBW" : " RGB"));
        SLive t;
        t.show.mainWndFlags.liveBoard = true;
        // The universe is marked used and carries a scene level of 90, so the output check at the
        // end can tell a universe taken over by the live levels from one still following the
        // scene.
        t.show.sceneDmxLevels[3][0] = 90;
        t.show.universeUsed[3] = 1;
        t.show.SetLiveColor(3, row.start, row.count, 10, 20, 30, 40, row.withW);
        EXPECT_TRUE(t.show.universeLive[3]);
        EXPECT_TRUE(t.show.hasLiveChannels);
        const int size = row.withW ? 4 : 3;
        QList<int> written;
        // Folds the flagged channels back into group starts. With a size of 3 and flags on 100 to
        // 105, 100 is taken, 101 and 102 are below 103 and skipped, then 103 is taken.
        for (int c = 0; c < 512; ++c)
            if (t.show.liveFlags[3][c] && (written.isEmpty() || c >= written.last() + size))
                written << c;
        EXPECT_EQ(written, row.written);
        // The third channel of a group is blue, sent as 30.
        if (!row.written.isEmpty())
            EXPECT_EQ(t.show.liveDmxLevels[3][row.written.first() + 2], 30);
        // The universe follows its live levels: 0 where nothing was set.
        t.show.WriteDmxLevels();
        // The one row that starts at 0 has a count of 0, so all five rows expect 0 here: the
        // scene's 90 must not come through.
        EXPECT_EQ(t.Out(0, 3), row.start == 0 && row.count > 0 ? 10 : 0);
    }
}

TEST(OrbenaLiveLevels, ReleaseRestoresSceneOutput)
{
    SLive t;
    t.show.mainWndFlags.liveBoard = true;
    t.show.sceneDmxLevels[0][0] = 55;
    t.show.SetLiveChannel(0, 0, 200, true);  // a universe with fixtures
    t.show.SetLiveChannel(3, 7, 99, true);   // one without
    t.show.WriteDmxLevels();
    EXPECT_EQ(t.Out(0), 200);
    EXPECT_EQ(t.Out(7, 3), 99);
    t.show.ReleaseLiveChannels();
    EXPECT_FALSE(t.show.hasLiveChannels);
    // Releasing changes the live state only; the output keeps its old levels until it is written
    // again. Channel 0 then falls back to the scene's 55, and channel 7 of universe 3, which has
    // no scene level, to 0.
    t.show.WriteDmxLevels();
    EXPECT_EQ(t.Out(0), 55);
    EXPECT_EQ(t.Out(7, 3), 0);

    // Switched off channel by channel, too.
    t.show.SetLiveChannel(3, 7, 99, true);
    t.show.WriteDmxLevels();
    t.show.SetLiveChannel(3, 7, 0, false);
    // This was the last live channel, so hasLiveChannels is already false when the output is
    // written. The write must still clear the 99 left by the one before.
    t.show.WriteDmxLevels();
    EXPECT_EQ(t.Out(7, 3), 0);
    EXPECT_FALSE(t.show.hasLiveChannels);
}

// On a universe no scene writes, switching the live channels off or disabling one takes its
// level out of the next output (the level stayed there), and switching it on gives it back.
TEST(OrbenaLiveLevels, ALiveLevelSwitchedOffLeavesAUniverseNoSceneWrites)
{
    SLive t;
    t.show.mainWndFlags.liveBoard = true;
    t.show.SetLiveChannel(3, 7, 200, true);
    // If a scene wrote this universe, the merge would overwrite the old level by itself and the
    // steps below would prove nothing.
    ASSERT_FALSE(t.show.universeUsed[3]);
    const struct {
        const char* what;
        bool on;
        unsigned char enabled;
        int out;
    } steps[] = {{"live", true, 1, 200}, {"switched off", false, 1, 0}, {"on again", true, 1, 200},
                 {"channel disabled", true, 0, 0}, {"enabled again", true, 1, 200}};
    // The steps share one show and depend on their order, each starting from the output the last
    // one left. The level is set only once, so getting 200 back shows that neither switch discards
    // it.
    for (const auto& step : steps) {
        t.show.liveChannelsOn = step.on;
        t.show.liveEnabled[3][7] = step.enabled;
        t.show.WriteDmxLevels();
        EXPECT_EQ(t.Out(7, 3), step.out) << step.what;
    }
}

TEST(OrbenaLiveLevels, ColourEditsTakeTheRawValue)
{
    SLive t;
    t.Select({t.a, t.b});
    // RGB and CMY together have no single colour kind, which gives 0, but both can mix colours, so
    // selTrichro is still set.
    EXPECT_EQ(t.show.selTrichroKind, 0);
    EXPECT_TRUE(t.show.selTrichro);
    // The arguments are the colour index, its level, the level of the fine channel and whether the
    // master colours are meant. Index 0 is the first colour of each fixture, whatever its kind.
    t.show.UpdateColorChannelLevels(0, 180, 0, false);
    EXPECT_EQ(t.Layer(0), 180);    // RGB red
    EXPECT_EQ(t.Layer(10), 180);   // CMY cyan, not converted
    EXPECT_EQ(t.StepLevel(0, t.a, 0), 180);
    EXPECT_EQ(t.StepLevel(1, t.b, 0), 180);
    EXPECT_EQ(t.Layer(1), 0);
    EXPECT_FALSE(t.show.locked);
    EXPECT_TRUE(t.show.mainWndFlags.modified);

    // While a colour effect is edited only master colours pass.
    t.show.effectColor = true;
    t.show.UpdateColorChannelLevels(1, 90, 0, false);
    EXPECT_EQ(t.Layer(1), 0);
    t.show.UpdateColorPresetLevels(1, 0, 2, 0, 3, 0, 4, 0, false);
    EXPECT_EQ(t.Layer(0), 180);
    t.show.UpdateColorPresetLevels(1, 0, 2, 0, 3, 0, 4, 0, true);  // no master groups: passes, writes none
    // A call that passes the filter but finds nothing to write must release the lock too.
    EXPECT_FALSE(t.show.locked);
    t.show.effectColor = false;
    // Levels and fine levels alternate, so the colours get 1, 2, 3 and 4. The CMY fixture at 10
    // takes its third colour, 3, on channel 12.
    t.show.UpdateColorPresetLevels(1, 0, 2, 0, 3, 0, 4, 0, false);
    EXPECT_EQ(t.Layer(0), 1);
    EXPECT_EQ(t.Layer(12), 3);
    EXPECT_EQ(t.StepLevel(1, t.b, 2), 3);
}

TEST(OrbenaLiveLevels, ProgramBlueIsActiv)
{
    SLive t(true);
    t.show.mainWndFlags.programsMode = true;
    t.Select({t.a});
    // In a program, writing a level also marks its channel as activ. Only the edited colour is
    // marked, so red stays out of the program.
    t.show.UpdateColorChannelLevels(2, 150, 0, false);
    EXPECT_TRUE(t.scene->IsActiv(0, 2));
    EXPECT_FALSE(t.scene->IsActiv(0, 0));
    // activModes sums up the selection by colour index: ALL when the colour is activ on the whole
    // selection, NONE when it is activ nowhere, MIXED otherwise.
    t.show.UpdateActivMode();
    EXPECT_EQ(t.show.activModes[2], CShow::ACTIV_ALL);
    EXPECT_EQ(t.show.activModes[0], CShow::ACTIV_NONE);

    // A second fixture whose blue was not recorded.
    t.Select({t.a, t.b});
    EXPECT_EQ(t.show.activModes[2], CShow::ACTIV_MIXED);   // UpdateSelection ran it

    // Switched off: no flag, the layer blank at once, the stored level kept.
    t.Select({t.a});
    t.show.SetSelectedColorActivMode(2, false, false);
    EXPECT_FALSE(t.scene->IsActiv(0, 2));
    EXPECT_EQ(t.Layer(2), 0);
    // The activ flag decides whether a stored level counts, so switching it off leaves the record
    // alone and the level can return later.
    EXPECT_EQ(t.StepLevel(0, t.a, 2), 150);
    t.show.SetSelectedColorActivMode(2, true, false);
    EXPECT_TRUE(t.scene->IsActiv(0, 2));
    t.scene->curStep = t.scene->steps.first();
    // Renders the current step into the layer again. The record still holds 150, so the blanked
    // channel comes back at that level.
    t.show.UpdateDmxLevels(true);
    EXPECT_EQ(t.Layer(2), 150);
}

TEST(OrbenaLiveLevels, ProgramFinePartnersAndNewRecords)
{
    SLive t(true);
    CFixtureProfile* fine = new CFixtureProfile();
    // The last argument adds a fine partner after the channel, so red takes 0 and 1, green 2 and
    // 3, blue 4 and 5. Colour index 2 therefore lands on channels 4 and 5.
    AddTestChannel(fine->modes[0], CHANNEL_RED, {}, true);
    AddTestChannel(fine->modes[0], CHANNEL_GREEN, {}, true);
    AddTestChannel(fine->modes[0], CHANNEL_BLUE, {}, true);
    fine->Update();
    t.show.profiles.append(fine);
    CFixture* f = t.t.AddFixture(fine, 1, 0);
    ASSERT_TRUE(fine->color16Bit);
    // A third step, not selected: the program gives it the fixture too.
    AddTestStep(t.scene, 0, 1000);
    t.Select({f});
    t.show.UpdateColorChannelLevels(2, 150, 7, false);
    EXPECT_TRUE(t.scene->IsActiv(1, 4));
    EXPECT_TRUE(t.scene->IsActiv(1, 5));
    EXPECT_EQ(t.StepLevel(0, f, 4), 150);
    EXPECT_EQ(t.StepLevel(0, f, 5), 7);
    // Activ channels belong to the whole program, so the step that is not selected needs a record
    // as well. It gets one without the edit: its blue is 0, not 150.
    EXPECT_NE(t.scene->steps.at(2)->GetFixtLevels(f), nullptr);
    EXPECT_EQ(t.StepLevel(2, f, 4), 0);
}

TEST(OrbenaLiveLevels, NewRecordIsReadFromTheLayer)
{
    SLive t;
    t.show.sceneDmxLevels[0][21] = 0;
    t.show.sceneDmxLevels[0][0] = 33;   // the RGB fixture's red before the edit
    t.Select({t.a});
    t.show.UpdateColorChannelLevels(1, 66, 0, false);
    // The edit creates the record and fills it from the layer for the whole fixture, so red keeps
    // the 33 that was showing although only green was edited.
    EXPECT_EQ(t.StepLevel(0, t.a, 0), 33);
    EXPECT_EQ(t.StepLevel(0, t.a, 1), 66);
    // An edit while an effect is edited stays in the layer.
    t.show.effectEditing = true;
    t.show.UpdateColorChannelLevels(1, 99, 0, false);
    EXPECT_EQ(t.Layer(1), 99);
    EXPECT_EQ(t.StepLevel(0, t.a, 1), 66);
}

TEST(OrbenaLiveLevels, DimmerScaledIntoItsRange)
{
    SLive t;
    ASSERT_EQ(t.dim->GetNbDimmers(), 1);
    // The fader's 0 to 255 is mapped onto the preset's range: 255 gives 220 and 0 gives 20, so the
    // lowest position does not send 0.
    t.dim->dimmerPresets[0]->dmxStart = 20;
    t.dim->dimmerPresets[0]->dmxEnd = 220;
    t.Select({t.d});
    t.show.UpdateCommonDimmerLevels(255, false);
    EXPECT_EQ(t.Layer(20), 220);
    t.show.UpdateCommonDimmerLevels(0, false);
    EXPECT_EQ(t.Layer(20), 20);
    t.show.effectDimmer = true;
    t.show.UpdateCommonDimmerLevels(128, false);
    // Scaled, 128 would land near 120. The unchanged 20 shows that a dimmer edit is dropped while
    // a dimmer effect is edited.
    EXPECT_EQ(t.Layer(20), 20);
}

TEST(OrbenaLiveLevels, DefaultLevels)
{
    {
        SCOPED_TRACE("nothing selected");
        SLive t;
        t.show.sceneDmxLevels[0][0] = 9;
        t.show.SetDefaultDmxLevels(false, true, true, false);
        EXPECT_EQ(t.Layer(0), 9);
        // With an empty selection the call must not mark the show as modified either.
        EXPECT_FALSE(t.show.mainWndFlags.modified);
    }
    {
        SCOPED_TRACE("full colour: RGB at 255, CMY at 0");
        SLive t;
        // Full colour is 0 on a CMY fixture, so cyan starts at 9 to show that the 0 is really
        // written.
        t.show.sceneDmxLevels[0][10] = 9;
        t.Select({t.a, t.b});
        t.show.SetDefaultDmxLevels(false, true, true, false);
        EXPECT_EQ(t.Layer(0), 255);
        EXPECT_EQ(t.Layer(2), 255);
        EXPECT_EQ(t.Layer(10), 0);
        EXPECT_EQ(t.Layer(12), 0);
        EXPECT_TRUE(t.show.mainWndFlags.modified);
        EXPECT_EQ(t.StepLevel(0, t.a, 0), 255);
        // The window is told once for the whole call, not once per fixture.
        EXPECT_EQ(t.fake.log.Count("MainWnd.UpdateActivChannels"), 1);
    }
    // Ordinary channels with default presets: a shutter's "open" and a gobo's.
    for (bool programs : {true, false}) {
        SCOPED_TRACE(programs ? "programs mode" : "master dimmer");
        SLive t;
        CFixtureProfile* p = new CFixtureProfile();
        SetTestBeams(p, 2);
        // The channels follow in the order they are added: this dimmer without a beam at 0, the
        // beam dimmers at 1 and 2, the shutter at 3 and the gobo at 4.
        COBChannel* master = AddTestChannel(p->modes[0], CHANNEL_DIMMER);
        master->AddDimmerPreset(0, 200, true);
        // The default differs from the range's end of 200, so the check below tells the preset's
        // default from full level.
        master->presets.first()->dmxDefault = 180;
        AddTestChannel(p->modes[0], CHANNEL_DIMMER, {0})->AddDimmerPreset(0, 255, true);
        AddTestChannel(p->modes[0], CHANNEL_DIMMER, {1})->AddDimmerPreset(0, 255, true);
        COBChannel* shutter = AddTestChannel(p->modes[0], CHANNEL_SHUTTER);
        COBPreset* open = AddTestPreset(shutter, PRESET_SHUTTER_OPEN, 0, 20);
        open->defaultPreset = true;
        open->dmxDefault = 10;
        COBChannel* gobo = AddTestChannel(p->modes[0], CHANNEL_GOBO_WHEEL);
        COBPreset* slot = AddTestPreset(gobo, PRESET_GOBO, 30, 40);
        slot->defaultPreset = true;
        slot->dmxDefault = 35;
        p->Update();
        t.show.profiles.append(p);
        CFixture* f = t.t.AddFixture(p, 2, 0);
        // Both beams are selected, so channels that belong to a single beam count as selected too.
        f->selectedBeam.Resize(2);
        f->selectedBeam.SelectAll();
        ASSERT_EQ(p->GetNbMasterDimmers(), 1);
        // This level lies outside the gobo preset's 30 to 40 and differs from its default, so it
        // shows whether the channel was written or left alone.
        t.show.sceneDmxLevels[2][4] = 99;
        t.Select({f});
        EXPECT_TRUE(t.show.selMasterDimmer);
        t.show.SetDefaultDmxLevels(programs, false, false, true);
        EXPECT_EQ(t.show.sceneDmxLevels[2][3], 10);                 // shutter open
        EXPECT_EQ(t.show.sceneDmxLevels[2][4], programs ? 99 : 35);  // gobo only outside programs mode
        EXPECT_EQ(t.show.sceneDmxLevels[2][0], 180);  // the master dimmer's "Dimmer" default
    }
}

TEST(OrbenaLiveLevels, SelectionSummary)
{
    SLive t;
    CFixtureProfile* p = new CFixtureProfile();
    SetTestBeams(p, 2);
    // Listing no beam makes this the master dimmer; the two after it serve one beam each.
    AddTestChannel(p->modes[0], CHANNEL_DIMMER)->AddDimmerPreset(0, 255, true);
    AddTestChannel(p->modes[0], CHANNEL_DIMMER, {0})->AddDimmerPreset(0, 255, true);
    AddTestChannel(p->modes[0], CHANNEL_DIMMER, {1})->AddDimmerPreset(0, 255, true);
    AddTestChannel(p->modes[0], CHANNEL_GOBO_WHEEL);
    p->path = QStringLiteral("twin.xpf");
    p->Update();
    t.show.profiles.append(p);
    CFixture* f1 = t.t.AddFixture(p, 2, 0);
    CFixture* f2 = t.t.AddFixture(p, 2, 10);

    t.Select({f1, f2});
    EXPECT_TRUE(t.show.selOther);
    EXPECT_TRUE(t.show.selMasterDimmer);
    EXPECT_TRUE(t.show.selDimmer);
    EXPECT_EQ(t.show.selFixture, f1);
    EXPECT_EQ(t.show.selProfile, p);

    // Mixed profiles: what all have.
    t.Select({t.a, t.d});
    EXPECT_FALSE(t.show.selTrichro);
    EXPECT_FALSE(t.show.selOther);
    EXPECT_FALSE(t.show.selDimmer);
    t.Select({t.d, f1});
    // Both fixtures have a dimmer, but the single dimmer of the plain one does not count as a
    // master, so only the general flag survives.
    EXPECT_TRUE(t.show.selDimmer);
    EXPECT_FALSE(t.show.selMasterDimmer);
    t.Select({t.a, t.b});
    EXPECT_TRUE(t.show.selTrichro);
    EXPECT_EQ(t.show.selTrichroKind, 0);
    t.Select({t.b});
    EXPECT_EQ(t.show.selTrichroKind, int(COLOR_CMY));
    // One notice for each of the five Select calls above.
    EXPECT_EQ(t.fake.log.Count("MainWnd.UpdateSelection"), 5);
}

TEST(OrbenaLiveLevels, AllSelected)
{
    SLive t;
    CSelectedBeam one(2), other(2);
    one.SetBeams({true, false});
    other.SetBeams({true, true});
    // Three flags against the two in the rows: only the first two are compared, so {true, false}
    // matches and the third is ignored.
    t.a->selectedBeam.SetBeams({true, false, true});
    struct Row {
        const char* what;
        QList<CFixture*> selected;
        QList<CFixture*> fixtures;
        QList<CSelectedBeam> beams;
        bool expected;
    };
    // The beams run parallel to the fixtures. The selection may hold more than is asked for, as in
    // the third row, but each fixture asked for must be in it with the same flags.
    const Row rows[] = {
        {"nothing selected", {}, {t.a}, {one}, false},
        {"a fixture not selected", {t.a}, {t.a, t.b}, {one, one}, false},
        {"same flags over the shorter list", {t.a, t.b}, {t.a}, {one}, true},
        {"flags differ", {t.a}, {t.a}, {other}, false},
    };
    for (const Row& row : rows) {
        t.show.selFixtures = row.selected;
        EXPECT_EQ(t.show.AllSelected(row.fixtures, row.beams), row.expected) << row.what;
    }
}

TEST(OrbenaLiveLevels, NestedEditIsDropped)
{
    SLive t;
    // Set directly, so that the UpdateSelection call below is the first to reach the hook.
    t.show.selFixtures = {t.a};
    int nested = 0;
    // The hook runs inside UpdateSelection while the show is locked, as when a control that is
    // being refreshed reports a change. The edit it makes must be dropped, or a refresh could
    // write levels.
    t.fake.mainWnd.onUpdateSelection = [&] {
        ++nested;
        EXPECT_TRUE(t.show.locked);
        t.show.UpdateColorChannelLevels(0, 200, 0, false);
    };
    t.show.UpdateSelection();
    // A count of one also shows that the dropped edit did not start another selection update.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(t.Layer(0), 0);
    EXPECT_FALSE(t.show.locked);
    // After it, edits pass again.
    t.show.UpdateColorChannelLevels(0, 200, 0, false);
    EXPECT_EQ(t.Layer(0), 200);
}

} // namespace orbena
