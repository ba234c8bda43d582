/*
 * Covers the level layers of the show and RouteLevelEdit, which decides where one edit goes. A
 * layer is a table of levels by universe and address with a matching table of flags, where a flag
 * tells a channel set to 0 from one that is not set. A route carries writers for mask, layer,
 * static levels and steps, and the show calls those that fit the edited scene and the window mode.
 * It then composes the output, refreshes the other editor and marks the show modified. show.busy
 * is held meanwhile, so an edit started from inside another is dropped.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "support/FakeShowLinks.h"
#include "fixtures/Fixture.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "playback/Step.h"
#include "programmer/LevelRoute.h"
#include "show/Group.h"

namespace {
using Layer = CUniverseTable<unsigned char> CShow::*;

// The edited scene of a routing case.
enum EditKind { NONE, PLAIN, PLAIN_PLAYING, PLAIN_PLAYING_ELSEWHERE, EFFECT, EFFECT_PLAYING };

// Makes `kind` the edited scene of the show.
CScene* SetEdited(CShow& show, EditKind kind)
{
    // Made for every kind, though only one case uses it: a scene that plays on a page other than
    // the current one.
    CPage* other = new CPage(QStringLiteral("Other"));
    show.pages.append(other);
    CScene* scene = nullptr;
    switch (kind) {
    case NONE:
        break;
    case PLAIN:
        // The last argument false keeps the scene from playing; the two playing cases leave it at
        // its default.
        scene = AddPageScene(show.curPage, {}, false);
        break;
    case PLAIN_PLAYING:
        scene = AddPageScene(show.curPage, {});
        break;
    case PLAIN_PLAYING_ELSEWHERE:
        scene = AddPageScene(other, {});
        break;
    case EFFECT:
    case EFFECT_PLAYING:
        scene = AddEffectScene(show, {});
        // AddEffectScene does not start the scene, so the playing case needs a play entry on the
        // current page.
        if (kind == EFFECT_PLAYING)
            show.curPage->playingScenes.append(new CPlayScene(show.curPage, scene));
        break;
    }
    show.editScene = scene;
    return scene;
}

// A route whose writers log what they are given.
SLevelRoute LoggingRoute(QStringList& log)
{
    // The writers hold the caller's list by reference, so the list has to live as long as the
    // route is used. Steps are logged by their fade time, which shows which step was handed over.
    SLevelRoute route;
    route.toMask = [&log] { log << "mask"; };
    route.toLayer = [&log](bool live) { log << (live ? "live" : "edit"); };
    route.toStatic = [&log](CEffectScene*) { log << "static"; };
    route.toStep = [&log](CScene*, CStep* step) { log << QStringLiteral("step %1").arg(step->fadeTime); };
    route.undoKind = 12;
    route.undoText = QStringLiteral("DMX Level");
    return route;
}
}

TEST(ProgrammerLayers, WritesSetLevelAndFlagAndSignalOnlyANewChannel)
{
    CTestShow t;
    CShow& show = t.show;
    // Both setters follow the same rules, so one table runs them through member pointers. The
    // flags are read through small functions because the live flags do not go through the Layer
    // pointer type.
    const struct {
        void (CShow::*write)(int, int, unsigned char);
        Layer levels;
        unsigned char (*flag)(const CShow&, int, int);
    } rows[] = {{&CShow::SetLiveValue, &CShow::liveLevels,
                 [](const CShow& s, int u, int a) { return s.liveFlags[u][a]; }},
                {&CShow::SetEditValue, &CShow::editLevels,
                 [](const CShow& s, int u, int a) { return s.editFlags[u][a]; }}};
    for (const auto& row : rows) {
        show.mainWndFlags.levelsChanged = false;
        (show.*row.write)(2, 511, 40);
        EXPECT_EQ((show.*row.levels)[2][511], 40);
        EXPECT_EQ(row.flag(show, 2, 511), 1);
        EXPECT_TRUE(show.mainWndFlags.levelsChanged);
        show.mainWndFlags.levelsChanged = false;
        (show.*row.write)(2, 511, 0);
        EXPECT_EQ((show.*row.levels)[2][511], 0);
        EXPECT_EQ(row.flag(show, 2, 511), 1);
        EXPECT_FALSE(show.mainWndFlags.levelsChanged);
    }
    EXPECT_EQ(show.universeUsed[2], 0);     // the patch marks universes, not these writes
}

TEST(ProgrammerLayers, LiveChannelValueFromTheRemote)
{
    CTestShow t(2);
    CShow& show = t.show;
    CFakeShowLinks fake(show);
    show.SetLiveChannelValue(1, 9, 77, true);
    EXPECT_EQ(show.liveLevels[1][9], 77);
    EXPECT_EQ(show.liveFlags[1][9], 1);
    // Unlike SetLiveValue, this call also marks the universe as used, so the clears and copies
    // that skip unused universes will see the channel.
    EXPECT_EQ(show.universeUsed[1], 1);
    EXPECT_TRUE(show.mainWndFlags.levelsChanged);
    EXPECT_EQ(fake.log.Names(), (QStringList{"MainWnd.UpdateDmxLevels", "MainWnd.UpdateActivChannels"}));

    fake.log.Clear();
    show.mainWndFlags.levelsChanged = false;
    // With the last argument false the channel is released: level and flag go to 0 and the passed
    // 77 is ignored. A channel leaving the layer signals levelsChanged just as a new one does.
    show.SetLiveChannelValue(1, 9, 77, false);
    EXPECT_EQ(show.liveLevels[1][9], 0);
    EXPECT_EQ(show.liveFlags[1][9], 0);
    EXPECT_TRUE(show.mainWndFlags.levelsChanged);
    EXPECT_EQ(fake.log.Count("MainWnd.UpdateDmxLevels"), 1);

    // The app names the channel: outside the show nothing is written or announced.
    fake.log.Clear();
    show.mainWndFlags.levelsChanged = false;
    // The show has universes 0 and 1 with addresses 0 to 511, so these four points each lie one
    // step outside one of the limits.
    for (const QPoint& c : {QPoint(2, 0), QPoint(-1, 0), QPoint(0, 512), QPoint(0, -1)})
        show.SetLiveChannelValue(c.x(), c.y(), 5, true);
    EXPECT_TRUE(fake.log.calls.isEmpty());
    EXPECT_FALSE(show.mainWndFlags.levelsChanged);
    EXPECT_FALSE(show.HasLiveChannels());
}

TEST(ProgrammerLayers, ClearsSkipUnusedUniversesButLiveAndCopyClearEverything)
{
    // `layers` lists the tables a clear sets to 0. `everyUniverse` tells whether it does so in all
    // universes or only in those marked as used.
    const struct {
        const char* name;
        void (CShow::*clear)();
        QList<Layer> layers;
        bool everyUniverse;
    } rows[] = {
        {"ResetEditChannels", &CShow::ResetEditChannels, {&CShow::editLevels, &CShow::editFlags}, false},
        {"ReleaseEditChannels", &CShow::ReleaseEditChannels, {&CShow::editLevels, &CShow::editFlags}, false},
        {"ResetMaskChannels", &CShow::ResetMaskChannels, {&CShow::maskLevels, &CShow::maskFlags}, false},
        {"ResetFxChannels", &CShow::ResetFxChannels, {&CShow::effectFlags}, false},
        {"ReleaseLiveChannels", &CShow::ReleaseLiveChannels, {&CShow::liveLevels}, true},
        {"ResetCopyChannels", &CShow::ResetCopyChannels, {&CShow::copyFlags}, true},
    };
    // Includes sceneLevels, which no row clears, so a clear that reaches into a foreign table is
    // noticed.
    const QList<Layer> all = {&CShow::editLevels, &CShow::editFlags,  &CShow::maskLevels,
                              &CShow::maskFlags,  &CShow::effectFlags, &CShow::liveLevels,
                              &CShow::copyFlags,  &CShow::sceneLevels};
    for (const auto& row : rows) {
        CTestShow t(3);
        CShow& show = t.show;
        // Only the middle one of three universes is used. The filler 9 must survive in universes 0
        // and 2 for the clears that skip unused ones.
        show.universeUsed[1] = 1;
        for (Layer layer : all)
            (show.*layer).Fill(9);
        show.liveFlags.Fill(9);
        (show.*row.clear)();
        // The live flags go with the live levels, in every universe.
        const bool liveCleared = row.clear == &CShow::ReleaseLiveChannels;
        for (int u = 0; u < 3; ++u) {
            EXPECT_EQ(show.liveFlags[u][0], liveCleared ? 0 : 9) << row.name << " universe " << u;
            EXPECT_EQ(show.liveFlags[u][511], liveCleared ? 0 : 9) << row.name << " universe " << u;
            EXPECT_EQ(show.liveFlags.Any(u), !liveCleared) << row.name << " universe " << u;
        }
        for (Layer layer : all) {
            const bool cleared = row.layers.contains(layer);
            for (int u = 0; u < 3; ++u) {
                // For ResetEditChannels the edit tables are expected to be 0 in universe 1 and 9
                // in universes 0 and 2, and all other tables 9 everywhere. The first and last
                // address are checked so that a clear that stops short is caught.
                const int expected = cleared && (row.everyUniverse || u == 1) ? 0 : 9;
                EXPECT_EQ((show.*layer)[u][0], expected) << row.name << " universe " << u;
                EXPECT_EQ((show.*layer)[u][511], expected) << row.name << " universe " << u;
            }
        }
    }
}

TEST(ProgrammerLayers, CopyLiveLevelsAndHasLiveChannelsSeeUsedUniversesOnly)
{
    CTestShow t(2);
    CShow& show = t.show;
    show.SetLiveValue(0, 3, 120);
    show.SetLiveValue(1, 4, 130);
    // Channels are live in both universes, but neither is marked as used, so they do not count and
    // the copy below takes nothing.
    EXPECT_FALSE(show.HasLiveChannels());
    show.CopyLiveLevels();
    EXPECT_EQ(show.editFlags[0][3], 0);

    show.universeUsed[0] = 1;
    EXPECT_TRUE(show.HasLiveChannels());
    // The copy adds to the edit layer and does not replace it: channel 5 is not live and has to
    // keep its 60.
    show.SetEditValue(0, 5, 60);            // not live: kept
    show.CopyLiveLevels();
    EXPECT_EQ(show.editLevels[0][3], 120);
    EXPECT_EQ(show.editFlags[0][3], 1);
    EXPECT_EQ(show.editLevels[0][5], 60);
    EXPECT_EQ(show.editFlags[0][4], 0);
    EXPECT_EQ(show.editFlags[1][4], 0);     // universe 1 unused
    EXPECT_EQ(show.liveFlags[0][3], 1);     // the live layer survives

    show.ReleaseLiveChannels();
    EXPECT_FALSE(show.HasLiveChannels());
    // Releasing also reaches universe 1, which is unused, so no old level can come back once it is
    // patched.
    EXPECT_EQ(show.liveLevels[1][4], 0);
}

TEST(ProgrammerLayers, ResetNoSelectedEditChannelsNarrowsTheEditLayerToTheSelection)
{
    CTestShow t;
    CShow& show = t.show;
    CFixtureProfile* profile = AddTestProfile(show, 3);
    CFixture* selected = AddTestFixture(show, profile, 0, 0);
    AddTestFixture(show, profile, 0, 3);
    // Three channels from 510 would end at 512, one past the last address. Universe 3 is also the
    // last of the show's four, so a loop without a limit would leave the table.
    AddTestFixture(show, profile, 3, 510);     // across the end of its universe
    selected->selectedBeam.SelectAll();
    const auto fill = [&show] {
        show.editFlags.Fill(0);
        show.editLevels.Fill(0);
        // Marks the same addresses in universes 0 and 3. Address 2 stays unset and 1 is only used
        // by the scene, so kept, gained and untouched channels can be told apart.
        for (int a : {0, 3, 4, 510, 511}) {
            show.editFlags[0][a] = 1;
            show.editLevels[0][a] = 50;
            show.editFlags[3][a] = 1;
            show.editLevels[3][a] = 50;
        }
    };

    fill();
    show.ResetNoSelectedEditChannels();     // no scene edited: nothing
    EXPECT_EQ(show.editFlags[0][3], 1);

    CScene* scene = SetEdited(show, EFFECT);
    // One used channel belongs to the selected fixture and one to the other. Only the first may be
    // gained, as the second is cleared although the scene uses it.
    UseChannels(scene, {QPoint(0, 1), QPoint(0, 4)});
    show.ResetNoSelectedEditChannels();
    // The selected fixture keeps its edits and gains the channels the scene uses.
    EXPECT_EQ(show.editFlags[0][0], 1);
    EXPECT_EQ(show.editLevels[0][0], 50);
    EXPECT_EQ(show.editFlags[0][1], 1);
    EXPECT_EQ(show.editFlags[0][2], 0);
    // The others lose theirs, levels too, inside their universe only.
    for (int a : {3, 4})
        EXPECT_EQ(show.editFlags[0][a] + show.editLevels[0][a], 0) << a;
    EXPECT_EQ(show.editFlags[3][510] + show.editFlags[3][511], 0);
    // No fixture covers this address in universe 0, so it keeps its edit. It would be lost if the
    // third fixture were cleared in the wrong universe.
    EXPECT_EQ(show.editFlags[0][510], 1);
}

TEST(ProgrammerLayers, CanEditLevelsByEditedScene)
{
    const struct {
        EditKind kind;
        // A plain scene takes edits unless it plays on the current page, since playing on another
        // page does not count. An effect scene takes edits whether it plays or not, and without an
        // edited scene the answer is false.
        bool expected;
    } rows[] = {{NONE, false},   {PLAIN, true},  {PLAIN_PLAYING, false}, {PLAIN_PLAYING_ELSEWHERE, true},
                {EFFECT, true},  {EFFECT_PLAYING, true}};
    for (const auto& row : rows) {
        CTestShow t;
        SetEdited(t.show, row.kind);
        EXPECT_EQ(t.show.CanEditLevels(), row.expected) << row.kind;
    }
}

TEST(ProgrammerRouting, EachEditReachesItsTargets)
{
    // One selected step (fade 7) in a plain scene that takes edits.
    const struct {
        EditKind kind;
        bool mask;
        bool effectWnd;
        bool selectedStep;
        QStringList writes;
        bool undo;
    } rows[] = {
        {NONE, false, false, true, {"live"}, false},
        {PLAIN, false, false, true, {"edit", "step 7"}, true},
        {PLAIN, false, false, false, {"edit"}, false},
        {PLAIN, false, true, true, {"edit"}, false},
        {PLAIN_PLAYING, false, false, true, {"edit"}, false},
        {EFFECT, false, false, true, {"edit", "static"}, false},
        {EFFECT, false, true, true, {"edit", "static"}, false},
        {EFFECT, true, false, true, {"mask"}, false},
        {PLAIN, true, false, true, {"mask"}, false},
        {NONE, true, false, true, {"mask"}, false},
    };
    for (const auto& row : rows) {
        CTestShow t;
        CShow& show = t.show;
        CFakeShowLinks fake(show);
        fake.pagesWnd.mode = row.mask ? IPagesWnd::MODE_MASK_EDIT : IPagesWnd::MODE_SCENE_EDIT;
        show.effectWndShown = row.effectWnd;
        CScene* scene = SetEdited(show, row.kind);
        // Without an edited scene there is nothing to hold a step, so selectedStep has no effect
        // in those rows.
        if (scene && row.selectedStep) {
            auto* step = new CStep(scene, false, false);
            step->fadeTime = 7;
            scene->steps.append(step);
            scene->selectedSteps.append(step);
        }
        QStringList log;
        const std::string what = QStringLiteral("kind %1 mask %2 effect window %3 step %4")
                                     .arg(row.kind).arg(row.mask).arg(row.effectWnd).arg(row.selectedStep)
                                     .toStdString();
        EXPECT_TRUE(show.RouteLevelEdit(LoggingRoute(log))) << what;
        // Compares the order too: the layer is written before the steps or the static levels.
        EXPECT_EQ(log, row.writes) << what;
        EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), row.undo ? 1 : 0) << what;
        if (row.undo) {
            EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{12, "DMX Level"})) << what;
        }
        // Holds in every row, so mask edits and edits that record no undo point mark the show as
        // modified too.
        EXPECT_TRUE(show.mainWndFlags.modified) << what;
        EXPECT_FALSE(show.busy) << what;
    }
}

TEST(ProgrammerRouting, AfterAnEditTheOutputAndTheOtherEditorAreRefreshed)
{
    const QStringList recompose = {"FixturesWnd.RefreshTimerView", "FixturesView.RefreshLive"};
    const struct {
        SLevelRoute::eEditor editor;
        bool recompose;
        bool visible;
        QStringList calls;
    } rows[] = {
        {SLevelRoute::EDITOR_FADERS, true, true, recompose + QStringList{"SelPresetsWnd.UpdateDmxLevelsFromCursors"}},
        {SLevelRoute::EDITOR_PRESETS, true, true, recompose + QStringList{"DmxChannelsWnd.UpdateDmxLevelsFromPresets"}},
        {SLevelRoute::EDITOR_PRESETS, false, true, {"DmxChannelsWnd.UpdateDmxLevelsFromPresets"}},
        {SLevelRoute::EDITOR_FADERS, false, false, {}},
        {SLevelRoute::EDITOR_PRESETS, false, false, {}},
    };
    for (const auto& row : rows) {
        CTestShow t;
        CShow& show = t.show;
        CFakeShowLinks fake(show);
        fake.presetsWnd.visible = row.visible;
        fake.dmxChannelsWnd.visible = row.visible;
        show.universeUsed[0] = 1;
        // This level is live before the edit but has not been composed yet. It shows up in the
        // output only if the whole output is composed again, not just the edited channel.
        show.SetLiveValue(0, 1, 5);
        SLevelRoute route;
        route.editor = row.editor;
        route.recompose = row.recompose;
        route.toLayer = [&show](bool live) { show.SetLiveValue(0, 0, live ? 80 : 0); };
        show.RouteLevelEdit(route);
        // Joined into one string so that a failure prints both call lists in full.
        EXPECT_EQ(fake.log.Names().join(' '), row.calls.join(' '));
        // Recomposed with the new level, or not at all.
        EXPECT_EQ(show.outputLevels[0][0], row.recompose ? 80 : 0);
        EXPECT_EQ(show.outputLevels[0][1], row.recompose ? 5 : 0);
    }
    // A presets window without a selection panel has nothing to refresh.
    CTestShow t;
    CFakeShowLinks fake(t.show);
    fake.presetsWnd.selPresetsWnd = nullptr;
    t.show.UpdatePresetsDmxLevels();
    EXPECT_TRUE(fake.log.calls.isEmpty());
}

TEST(ProgrammerRouting, ANestedEditIsDropped)
{
    CTestShow t;
    CShow& show = t.show;
    QStringList inner;
    SLevelRoute nested = LoggingRoute(inner);
    // -1 means the inner call never ran, so a result of 0 proves that it ran and was refused.
    int nestedResult = -1;
    SLevelRoute outer;
    // A window answering the first change starts a second edit.
    outer.toLayer = [&](bool) { nestedResult = show.RouteLevelEdit(nested) ? 1 : 0; };
    EXPECT_TRUE(show.RouteLevelEdit(outer));
    EXPECT_EQ(nestedResult, 0);
    EXPECT_TRUE(inner.isEmpty());
    // The refused inner edit must not leave the flag set, or all later edits would be dropped as
    // well.
    EXPECT_FALSE(show.busy);
    // Once the first has returned, edits run again.
    EXPECT_TRUE(show.RouteLevelEdit(nested));
    EXPECT_EQ(inner, QStringList{"live"});
}

TEST(ProgrammerRouting, ChannelsTheEditedColourEffectDrivesAreLeftAlone)
{
    CTestShow t;
    CShow& show = t.show;
    // Channels without a profile are enough here, since the rule looks only at type and master
    // flag.
    COBChannel beamDimmer, masterDimmer, beamColorDimmer, masterColorDimmer, red;
    beamDimmer.type = masterDimmer.type = CHANNEL_DIMMER;
    beamColorDimmer.type = masterColorDimmer.type = CHANNEL_COLOR_DIMMER;
    red.type = CHANNEL_RED;
    masterDimmer.master = masterColorDimmer.master = true;
    beamDimmer.master = beamColorDimmer.master = red.master = false;

    // Each effect claims its own kind of beam dimmer: a dimmer while dimmerEffectEdit is on, a
    // colour dimmer while colorDimmerEffectEdit is on. A master dimmer is never claimed. A master
    // colour dimmer is claimed only when the route also sets masterColorDimmers. Other types, and
    // routes without a channel, pass through whatever is being edited.
    const struct {
        bool dimmerFx, colorDimmerFx, presetEdit;
        COBChannel* channel;
        bool dropped;
    } rows[] = {
        {true, false, false, &beamDimmer, true},         {true, false, false, &masterDimmer, false},
        {true, false, true, &masterDimmer, false},       {true, false, false, &beamColorDimmer, false},
        {false, true, false, &beamColorDimmer, true},    {false, true, false, &masterColorDimmer, false},
        {false, true, true, &masterColorDimmer, true},   {false, true, false, &beamDimmer, false},
        {true, true, true, &red, false},                 {false, false, true, &beamDimmer, false},
        {true, true, true, nullptr, false},
    };
    for (const auto& row : rows) {
        show.dimmerEffectEdit = row.dimmerFx;
        show.colorDimmerEffectEdit = row.colorDimmerFx;
        QStringList log;
        SLevelRoute route = LoggingRoute(log);
        route.channel = row.channel;
        route.masterColorDimmers = row.presetEdit;
        // All rows share one show, so the flag left by the row before has to go first.
        show.mainWndFlags.modified = false;
        const std::string what = QStringLiteral("dimmer fx %1 colour dimmer fx %2 preset %3 type %4 master %5")
                                     .arg(row.dimmerFx).arg(row.colorDimmerFx).arg(row.presetEdit)
                                     .arg(row.channel ? row.channel->type : -1)
                                     .arg(row.channel && row.channel->master)
                                     .toStdString();
        EXPECT_EQ(show.RouteLevelEdit(route), !row.dropped) << what;
        EXPECT_EQ(log.isEmpty(), row.dropped) << what;
        // A dropped edit leaves no trace: no writer runs and the show is not marked as modified.
        EXPECT_EQ(show.mainWndFlags.modified, !row.dropped) << what;
        EXPECT_FALSE(show.busy) << what;
    }
}

TEST(ProgrammerRouting, FixtureWritersReachTheLayerOfTheEditTarget)
{
    CTestShow t;
    CShow& show = t.show;
    CScopedShowSink sink(show);
    CFixtureProfile* profile = AddBuiltProfile(show, "bar.dpf", 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER, {0});
        AddTestChannel(m, CHANNEL_DIMMER, {1});
    });
    // The two channels take the last two addresses of universe 1, one for each beam.
    CFixture* fixture = AddTestFixture(show, profile, 1, 510);
    fixture->selectedBeam.SetBeams({false, true});
    COBChannel* first = profile->GetChannel(0);
    COBChannel* second = profile->GetChannel(1);
    SLevelRoute route;
    route.toLayer = [&](bool live) {
        // The writer sets both channels without asking for the selection. SetShowChannelLevel
        // itself skips the channel whose beam is not selected, and `live` picks the layer.
        fixture->SetShowChannelLevel(first, 11, live);
        fixture->SetShowChannelLevel(second, 22, live);
    };

    EXPECT_TRUE(show.RouteLevelEdit(route));
    EXPECT_EQ(show.liveFlags[1][510], 0);   // beam 0 is not selected
    EXPECT_EQ(show.liveLevels[1][511], 22);
    EXPECT_EQ(show.liveFlags[1][511], 1);

    SetEdited(show, PLAIN);
    fixture->selectedBeam.SelectAll();
    EXPECT_TRUE(show.RouteLevelEdit(route));
    EXPECT_EQ(show.editLevels[1][510], 11);
    EXPECT_EQ(show.editLevels[1][511], 22);
    // Address 510 was skipped in the first edit and has to be still unset, which shows that the
    // second one did not touch the live layer.
    EXPECT_EQ(show.liveFlags[1][510], 0);

    // The plan draws what was composed.
    show.outputLevels[1][3] = 99;
    // Fatal because the next line reads through the pointer. A universe the show does not have
    // gives null: the four here are 0 to 3, so 4 is the first one outside.
    ASSERT_NE(show.levelSink.GetOutputLevels(1), nullptr);
    EXPECT_EQ(show.levelSink.GetOutputLevels(1)[3], 99);
    EXPECT_EQ(show.levelSink.GetOutputLevels(4), nullptr);
    EXPECT_EQ(show.levelSink.GetNbUniverses(), 4);
}

TEST(ProgrammerRouting, LayerRulesThroughTheComposition)
{
    // Channel 0:10 plays 10 from the scenes and was set live to 20 before; the edit sets 30
    // into its layer, or 40 into the mask.
    const struct {
        const char* name;
        bool edited, active, editOutput, mask;
        int expected;
    } rows[] = {
        {"live edit", false, true, true, false, 30},
        {"live edit held back by the active flag", false, false, true, false, 10},
        {"scene edit over the live level", true, true, true, false, 30},
        {"scene edit with the edit output off", true, true, false, false, 20},
        {"edit output off and live held back", true, false, false, false, 10},
        {"mask mode over a scene edit", true, true, true, true, 40},
        {"mask mode over a live edit", false, true, true, true, 40},
        {"mask mode whatever the active flag", false, false, false, true, 40},
    };
    for (const auto& row : rows) {
        CTestShow t;
        CShow& show = t.show;
        CFakeShowLinks fake(show);
        ScopedIniFile settings;
        settings.ini.m_bEnableDmx = row.editOutput;
        show.universeUsed[0] = 1;
        show.sceneLevels[0][10] = 10;
        // Set before the route runs, so in the scene rows the live layer holds 20 underneath the
        // edit's 30 and can show through when the edit output is off.
        show.SetLiveValue(0, 10, 20);
        show.liveActiveFlags[0][10] = row.active ? 1 : 0;
        if (row.edited)
            SetEdited(show, PLAIN);
        fake.pagesWnd.mode = row.mask ? IPagesWnd::MODE_MASK_EDIT : IPagesWnd::MODE_NORMAL;

        SLevelRoute route;
        route.toMask = [&show] {
            show.maskFlags[0][10] = 1;
            show.maskLevels[0][10] = 40;
        };
        route.toLayer = [&show](bool live) {
            if (live)
                show.SetLiveValue(0, 10, 30);
            else
                show.SetEditValue(0, 10, 30);
        };
        EXPECT_TRUE(show.RouteLevelEdit(route)) << row.name;
        // Nothing is composed by hand here. The route leaves `recompose` at its default, and the
        // output has to follow the edit by the time the call returns.
        EXPECT_EQ(show.outputLevels[0][10], row.expected) << row.name;
    }
}
