/*
 * Checks how a show's groups stay in step with its patch: sorting, ids and addresses, new and
 * removed groups, removed fixtures and matrices, sub-groups, selections and saved plan positions.
 * The tests on the shared test class build their data through the show's own commands and then
 * compare the lists those commands leave behind. Much of it rests on one index rule: the global
 * group is groups[0], and a fixture's or matrix's plan entry n belongs to groups[n]. Adding or
 * removing a group must therefore change the entries of the fixtures too. The last test stands
 * apart and checks default colours, which depend on process-wide skin settings that it puts back.
 */
#include <gtest/gtest.h>

#include <QPoint>

#include "effects/Effect.h"
#include "support/FakeShowLinks.h"
#include "support/FixtureKit.h"
#include "frame/OBKeyMap.h"
#include "support/SceneKit.h"
#include "playback/EffectScene.h"
#include "playback/PlayScene.h"
#include "programmer/PanTiltPos.h"
#include "show/CustomChannel.h"
#include "show/Group.h"
#include "show/Page.h"
#include "frame/ShowSkin.h"

namespace {

using Cell = std::pair<int, int>;  // (universe, address)

// Two fixtures at one address give equal pairs here, so this shows the sort order only. Telling
// such fixtures apart takes a comparison of the pointers.
QList<Cell> Cells(const QList<CFixture*>& fixtures)
{
    QList<Cell> cells;
    for (const CFixture* f : fixtures)
        cells.append({f->universe, f->address});
    return cells;
}

// A show with a 10-channel profile and helpers that patch through the show's own commands.
class GroupsTest : public ::testing::Test
{
protected:
    // The members, and with them the show, are built before this body runs.
    GroupsTest() { InitKeyMap(); }

    CShow& show() { return kit.show(); }
    // Universe comes first here, while AddFixture takes the address first. A null profile means
    // the 10-channel `par`. The position goes into the one shared item, so each call overwrites
    // what the previous call set there.
    CFixture* Patch(int universe, int address, CFixtureProfile* profile = nullptr, QPoint pos = QPoint())
    {
        item.pos = pos;
        return show().AddFixture(address, universe, show().GetFreeFixtId(), -1, "Par", profile ? profile : par,
                                 false, false, &item);
    }
    // A matrix of `count` fixtures of the profile, each with its cell.
    CMatrix* PatchMatrix(int count)
    {
        // Taken once, before the matrix exists, and given to both the matrix and its fixtures.
        // That shared id is what ties a fixture to its matrix.
        const int id = show().GetFreeMatrixId();
        CMatrix* matrix = show().AddMatrix(par, id, count, 1, &item);
        // The fixtures take addresses 100, 110, 120 and so on in universe 0: ten channels each, so
        // they do not overlap and lie above the low addresses the tests patch by hand. A second
        // call starts at 100 again.
        for (int i = 0; i < count; ++i) {
            CFixture* f = show().AddFixture(100 + 10 * i, 0, show().GetFreeFixtId(), id, "Cell", par, false, false,
                                            &item);
            // Cells are 20 wide and lie side by side: x is 0, 20, 40 for three fixtures.
            matrix->AddFixture(f, QRect(20 * i, 0, 20, 20));
        }
        return matrix;
    }

    // Must stay declared before `par`, whose initialiser already uses the kit's show; members are
    // initialised in the order of declaration.
    CSceneKit kit;
    FakeItem item;
    CFixtureProfile* par = AddTestProfile(kit.show(), 10, "Par.vp1");
};

// Sorting goes by universe, then address. The patch holds (0, 20) twice, at indexes 1 and 3, so a
// sort that is not stable could swap them; the expected order of the old indexes is 2, 1, 3, 0.
TEST_F(GroupsTest, SortIsStableAndBeamSelectionsFollowTheirFixtures)
{
    CGroup* g = show().globalGroup;
    const QList<Cell> patch = {{1, 0}, {0, 20}, {0, 5}, {0, 20}};
    for (int i = 0; i < patch.size(); ++i) {
        Patch(patch[i].first, patch[i].second);
        // Relies on patching having added one beam selection per fixture at the same index. That
        // pairing by index is what the sort has to keep.
        g->beamSelections[i]->SetBeams({i % 2 == 0, true, i == 3});
    }
    // Copies of the pointer lists, taken before the sort reorders the originals.
    const QList<CFixture*> before = g->fixtures;
    const QList<CSelectedBeam*> beams = g->beamSelections;

    g->SortFixtArray();

    EXPECT_EQ(Cells(g->fixtures), (QList<Cell>{{0, 5}, {0, 20}, {0, 20}, {1, 0}}));
    EXPECT_EQ(g->fixtures, (QList<CFixture*>{before[2], before[1], before[3], before[0]}));
    EXPECT_EQ(g->beamSelections, (QList<CSelectedBeam*>{beams[2], beams[1], beams[3], beams[0]}));
}

// Free ids are the lowest unused number from 1: {1, 2, 4} gives 3, {2, 3} gives 1 and an empty
// show gives 1.
TEST_F(GroupsTest, FreeIdsAddressesAndExtent)
{
    struct Case {
        QList<int> ids;
        int expected;
    };
    for (const Case& c : {Case{{1, 2, 4}, 3}, Case{{2, 3}, 1}, Case{{}, 1}}) {
        // A new show for each case, since ids left from the case before would change the result.
        CTestShow t;
        for (int id : c.ids)
            t.show.globalGroup->fixtures.append(new CFixture(0, 0, id, -1, "F", nullptr, false, false, 0));
        EXPECT_EQ(t.show.GetFreeFixtId(), c.expected);
        // Matrix ids are counted apart from fixture ids: 1 is free here even when a fixture has id
        // 1.
        EXPECT_EQ(t.show.GetFreeMatrixId(), 1);
    }

    EXPECT_TRUE(show().IsAddrFree(0, 0));
    // The result is a count of universes, not an index, and an empty show still reports 1. With a
    // fixture in universe 2 it becomes 3.
    EXPECT_EQ(show().GetMaxUniverseUsed(), 1);
    Patch(0, 0);
    Patch(2, 40);
    // The fixture at address 0 covers channels 0 to 9, so 9 is taken and 10 is the first free one.
    EXPECT_FALSE(show().IsAddrFree(0, 9));
    EXPECT_TRUE(show().IsAddrFree(0, 10));
    EXPECT_TRUE(show().IsAddrFree(1, 0));
    EXPECT_EQ(show().GetMaxChannel(0), 10);
    // The value is the first address past the last fixture: 40 + 10 = 50. A universe without
    // fixtures gives 0.
    EXPECT_EQ(show().GetMaxChannel(2), 50);
    EXPECT_EQ(show().GetMaxChannel(1), 0);
    EXPECT_EQ(show().GetMaxUniverseUsed(), 3);
    EXPECT_EQ(show().GetFreeMatrixId(), 1);
    PatchMatrix(1);
    EXPECT_EQ(show().GetFreeMatrixId(), 2);
}

// The group at index n gets the key F(n+1), so the first one added after the global group takes F2
// and the twelfth group F12.
TEST_F(GroupsTest, NewGroupsTakeTheNextFreeFunctionKey)
{
    CGroup* first = show().AddGroup("One");
    EXPECT_EQ(first->trigger.strShortCut, "F2");
    EXPECT_EQ(first->trigger.nKey, int(Qt::Key_F2));
    EXPECT_EQ(show().curGroup, first);
    while (show().groups.size() < 12)
        show().AddGroup("More");
    EXPECT_EQ(show().groups.last()->trigger.strShortCut, "F12");

    // The thirteenth would be "F1", which the global group holds.
    CGroup* extra = show().AddGroup("Extra");
    EXPECT_TRUE(extra->trigger.strShortCut.isEmpty());
    // A group without a key has both an empty text and a key code of -1.
    EXPECT_EQ(extra->trigger.nKey, -1);
    EXPECT_EQ(show().globalGroup->trigger.strShortCut, "F1");
}

// The new group is filled from the selection of the group that is current at the time. A selected
// matrix brings in its whole set of fixtures, though only one of the three is selected here.
TEST_F(GroupsTest, NewGroupTakesTheSelectionWithWholeMatricesAndPlanEntries)
{
    CFixture* a = Patch(0, 0, nullptr, QPoint(10, 10));
    CFixture* b = Patch(0, 10, nullptr, QPoint(30, 10));
    CMatrix* m = PatchMatrix(3);
    CGroup* g = show().globalGroup;
    // The user moved `a` in the global group's plan.
    a->SetGroup(0, QPoint(5, 6), 2.0f, FIXT_DRAW_LIVE);
    a->selectedBeam.SetBeams({true});
    g->selectedFixtures = {a, m->fixtures[1]};
    g->selectedMatrices = {m};
    g->commonPos = true;

    CGroup* user = show().AddGroup("User");

    EXPECT_EQ(user->fixtures, (QList<CFixture*>{a, m->fixtures[0], m->fixtures[1], m->fixtures[2]}));
    EXPECT_EQ(user->matrices, (QList<CMatrix*>{m}));
    // The selection is copied as it stands: `a` and one matrix fixture, although the group now
    // holds four fixtures.
    EXPECT_EQ(user->selectedFixtures, g->selectedFixtures);
    EXPECT_EQ(user->selectedMatrices, g->selectedMatrices);
    EXPECT_TRUE(user->commonPos);
    ASSERT_EQ(user->beamSelections.size(), 4);
    // The group's first beam selection takes the beams set on `a` itself before the group was
    // made.
    EXPECT_EQ(user->beamSelections[0]->Beams(), QList<bool>{true});
    // Every free fixture and matrix has an entry for the new group, copied from the global one.
    EXPECT_EQ(a->GetGroupPos(1), QPoint(5, 6));
    EXPECT_EQ(a->GetGroupZoom(1), 2.0f);
    // `b` is not in the new group but still gets an entry, so that entry numbers match group
    // indexes for fixtures outside the group as well.
    EXPECT_EQ(b->GetGroupPos(1), QPoint(30, 10));
    EXPECT_EQ(m->GetNbGroups(), 2);
    // A matrix fixture gets no further entry; its matrix carries the plan position for the group.
    EXPECT_EQ(m->fixtures[0]->GetNbGroups(), 1);

    // A group made from the user group copies the user group's entries.
    a->SetGroup(1, QPoint(70, 80), 1.0f, FIXT_DRAW_SHAPE);
    // The user group is current since it was added, so its selection and its plan entries are the
    // source now. Clearing the matrix keeps the matrix fixtures out of the second group.
    user->selectedFixtures = {a};
    user->selectedMatrices.clear();
    CGroup* second = show().AddGroup("Second");
    EXPECT_EQ(second->fixtures, QList<CFixture*>{a});
    EXPECT_EQ(a->GetGroupPos(2), QPoint(70, 80));
    EXPECT_EQ(b->GetGroupPos(2), QPoint(30, 10));
}

// Removing group 1 moves group 2 down to index 1, and the plan entries have to move with it: the
// position (9, 9) written to entry 2 is read back from entry 1.
TEST_F(GroupsTest, RemovingAGroupDropsItsPlanEntryAndKeepsTheGlobalGroup)
{
    CFixture* a = Patch(0, 0);
    CMatrix* m = PatchMatrix(1);
    show().globalGroup->selectedFixtures = {a};
    CGroup* one = show().AddGroup("One");
    show().AddGroup("Two");
    a->SetGroup(2, QPoint(9, 9), 1.0f, FIXT_DRAW_SHAPE);
    // Adding "Two" made that group current. The removed group has to be the current one to show
    // that the show falls back to the global group.
    show().curGroup = one;

    // Refused indexes: 0 is the global group, -1 is below the range and 3 is one past the last of
    // the three groups.
    for (int index : {0, -1, 3})
        show().RemoveGroup(index);
    EXPECT_EQ(show().groups.size(), 3);

    show().RemoveGroup(1);
    EXPECT_EQ(show().groups.size(), 2);
    EXPECT_EQ(show().curGroup, show().globalGroup);
    EXPECT_EQ(a->GetNbGroups(), 2);
    EXPECT_EQ(a->GetGroupPos(1), QPoint(9, 9));
    EXPECT_EQ(m->GetNbGroups(), 2);
}

// The selection comes from the current group and goes to the group at the given index, which then
// becomes current. Members already there are not added twice.
TEST_F(GroupsTest, AddingTheSelectionToAGroup)
{
    CFixture* a = Patch(0, 0, nullptr, QPoint(1, 1));
    CFixture* b = Patch(0, 10, nullptr, QPoint(2, 2));
    CMatrix* m = PatchMatrix(1);
    show().globalGroup->selectedFixtures = {a};
    CGroup* user = show().AddGroup("User");
    // Emptied so that the check below shows that only the fixture newly added, `b`, gets selected,
    // not `a`, which was a member before.
    user->selectedFixtures.clear();
    show().curGroup = show().globalGroup;
    // `b` got its entry for the user group at (2, 2) when that group was made. Moving it in the
    // global plan afterwards shows that adding it copies the global entry again.
    b->SetGroup(0, QPoint(40, 50), 1.5f, FIXT_DRAW_LIVE);
    show().globalGroup->selectedFixtures = {a, b};
    show().globalGroup->selectedMatrices = {m};

    // Index 0 is the global group and 2 is past the end; both calls must leave the current group
    // as it is.
    show().AddSelectedToGroup(0);
    show().AddSelectedToGroup(2);
    EXPECT_EQ(show().curGroup, show().globalGroup);

    show().AddSelectedToGroup(1);
    EXPECT_EQ(show().curGroup, user);
    EXPECT_EQ(user->fixtures, (QList<CFixture*>{a, b}));
    EXPECT_EQ(user->selectedFixtures, QList<CFixture*>{b});
    EXPECT_EQ(user->beamSelections.size(), 2);
    EXPECT_EQ(user->matrices, QList<CMatrix*>{m});
    EXPECT_EQ(user->selectedMatrices, QList<CMatrix*>{m});
    EXPECT_EQ(b->GetGroupPos(1), QPoint(40, 50));
    EXPECT_EQ(b->GetGroupZoom(1), 1.5f);
}

// A fixture or matrix patched while a user group is current joins both that group and the global
// one, and starts with a plan entry for each.
TEST_F(GroupsTest, PatchingInAUserGroupAndInvertingFixtures)
{
    show().AddGroup("User");
    item.pos = QPoint(7, 8);
    // The last flag puts the fixture on the show's inverting list and turns `inverting` on.
    // Removing the only such fixture turns it off again.
    CFixture* f = show().AddFixture(0, 0, 1, -1, "Scan", par, false, true, &item);
    EXPECT_EQ(show().globalGroup->fixtures, QList<CFixture*>{f});
    EXPECT_EQ(show().curGroup->fixtures, QList<CFixture*>{f});
    EXPECT_EQ(show().curGroup->beamSelections.size(), 1);
    EXPECT_EQ(f->GetNbGroups(), 2);
    EXPECT_EQ(f->GetGroupPos(1), QPoint(7, 8));
    EXPECT_EQ(show().invertingFixtures, QList<CFixture*>{f});
    EXPECT_TRUE(show().inverting);
    CMatrix* m = show().AddMatrix(par, 1, 2, 2, &item);
    EXPECT_EQ(show().curGroup->matrices, QList<CMatrix*>{m});
    EXPECT_EQ(m->GetNbGroups(), 2);

    QList<CFixture*> gone = {f};
    show().RemoveFixtures(gone, false);
    EXPECT_TRUE(show().invertingFixtures.isEmpty());
    EXPECT_FALSE(show().inverting);
}

// One removal has to reach the groups, sub-groups, pan/tilt memories and the other lists that hold
// the fixture. Lists paired by index, such as fixtures and beam selections, must lose the same
// entry.
TEST_F(GroupsTest, RemovingFixturesCleansEveryHolder)
{
    CFixtureProfile* spot = AddTestProfile(show(), 3, "Spot.vp1");
    CFixture* gone = Patch(0, 10, spot);
    CFixture* stays = Patch(0, 20);
    CFixture* other = Patch(0, 40, spot);
    CGroup* g = show().globalGroup;
    g->selectedFixtures = {gone, stays};
    CGroup* user = show().AddGroup("User");
    user->AddSubGroup();
    auto* memory = new CPanTiltPos;
    // Fixtures, ids and positions are parallel lists: entry i of each describes the same fixture.
    memory->fixtures = {gone, stays};
    memory->fixtureIds = {gone->id, stays->id};
    memory->positions = {QPoint(1, 1), QPoint(2, 2)};
    show().panTiltPos.append(memory);
    show().saFixtures = g->fixtures;
    // The first configured profile is the one that goes.
    g->GetPresetConfig(spot, CHANNEL_DIMMER, 0);
    g->GetPresetConfig(par, CHANNEL_DIMMER, 0);
    auto* scene = new CScene("A");
    show().pages[0]->scenes.append(scene);
    CSceneKit::AddStep(*scene, {{gone, {1, 2, 3}}});
    show().UpdateFixtureChannels();

    QList<CFixture*> list = {gone};
    show().RemoveFixtures(list, false);

    EXPECT_EQ(g->fixtures, (QList<CFixture*>{stays, other}));
    EXPECT_EQ(g->beamSelections.size(), 2);
    EXPECT_EQ(user->fixtures, QList<CFixture*>{stays});
    EXPECT_EQ(user->selectedFixtures, QList<CFixture*>{stays});
    EXPECT_EQ(user->subGroups[0]->fixtures, QList<CFixture*>{stays});
    EXPECT_EQ(user->subGroups[0]->beams.size(), 1);
    EXPECT_EQ(memory->fixtures, QList<CFixture*>{stays});
    EXPECT_EQ(show().saFixtures, (QList<CFixture*>{stays, other}));
    EXPECT_EQ(show().fixtureMap[0][10], nullptr);
    // Another fixture still uses the profile: its layout stays.
    EXPECT_EQ(g->configProfiles, (QList<CFixtureProfile*>{spot, par}));
    // The scene keeps its levels without the fixture, as single channels: 10, 11 and 12 still hold
    // 1, 2 and 3.
    EXPECT_EQ((CSceneKit::Placed(scene->steps[0])),
              (QList<CSceneKit::SPlaced>{{0, 10, {1}}, {0, 11, {2}}, {0, 12, {3}}}));

    list = {other};
    show().RemoveFixtures(list, false);
    // With its last fixture gone the profile is dropped, together with its preset configs at the
    // same index, so that `par` moves to index 0 in both lists.
    EXPECT_EQ(g->configProfiles, QList<CFixtureProfile*>{par});
    EXPECT_EQ(g->presetConfigs.size(), 1);
}

// With the second argument true, removal also takes the fixture and its cell out of the matrix. A
// matrix left with none is listed in emptiedMatrices and not removed by this call: `m` is still
// read afterwards.
TEST_F(GroupsTest, RemovingTheLastFixtureOfAMatrixListsItAsEmptied)
{
    CMatrix* m = PatchMatrix(2);
    CFixture* first = m->fixtures[0];
    QList<CFixture*> list = {first};
    show().RemoveFixtures(list, true);
    EXPECT_EQ(m->fixtures.size(), 1);
    EXPECT_EQ(m->cells.size(), 1);
    EXPECT_TRUE(show().globalGroup->emptiedMatrices.isEmpty());

    list = {m->fixtures[0]};
    show().RemoveFixtures(list, true);
    EXPECT_TRUE(m->fixtures.isEmpty());
    EXPECT_EQ(show().globalGroup->emptiedMatrices, QList<CMatrix*>{m});

    // Without the matrix check the matrix keeps its fixture.
    CMatrix* kept = PatchMatrix(1);
    list = {kept->fixtures[0]};
    show().RemoveFixtures(list, false);
    EXPECT_EQ(kept->fixtures.size(), 1);
}

TEST_F(GroupsTest, FixturesCanBeRemovedOnlyWhenNothingPlaysOrEditsThem)
{
    CFixture* used = Patch(0, 0);
    CFixture* free = Patch(0, 10);
    CPage* page = show().pages[0];
    auto* scene = new CScene("Playing");
    page->scenes.append(scene);
    CSceneKit::AddStep(*scene, {{used, {255}}});
    // Put straight on the playing list, so the scene counts as playing without a start or a timer.
    page->playingScenes.append(new CPlayScene(page, scene));
    CFakeShowLinks fake(show());

    QList<CFixture*> list = {used};
    EXPECT_FALSE(show().CanRemoveFixtures(list));
    list = {free};
    EXPECT_TRUE(show().CanRemoveFixtures(list));
    // In effect edit mode the answer is no even for the fixture that no scene uses.
    fake.pagesWnd.mode = IPagesWnd::MODE_EFFECT_EDIT;
    EXPECT_FALSE(show().CanRemoveFixtures(list));
}

// The fixture is held in three places here: an effect scene of the show, a playing copy and the
// copied effects. Effects lose it from their lists, while a step keeps its level entry, whose
// fixture then has id -1.
TEST_F(GroupsTest, RemovedFixturesLeaveEffectScenesAndTheClipboard)
{
    CFixture* f = Patch(0, 0);
    CEffectScene* fx = show().AddEffectScene();
    auto* effect = new CTrichroEffect;
    effect->fixtures = {f};
    effect->fixtureSel = {true};
    fx->effects.append(effect);
    CSceneKit::AddStep(*fx, {{f, {10}}}, effect);
    auto* copy = new CEffectScene("copy");
    CSceneKit::AddStep(*copy, {{f, {20}}});
    show().playingEffects.append(copy);
    auto* copied = new CTrichroEffect;
    copied->fixtures = {f};
    copied->fixtureSel = {true};
    show().copiedEffects.append(copied);

    QList<CFixture*> list = {f};
    show().RemoveFixtures(list, false);

    EXPECT_TRUE(effect->fixtures.isEmpty());
    EXPECT_TRUE(copied->fixtures.isEmpty());
    EXPECT_EQ(fx->steps[0]->fixtLevels[0]->fixture->id, -1);
    EXPECT_EQ(copy->steps[0]->fixtLevels[0]->fixture->id, -1);
    // What a copy or a save reads.
    std::unique_ptr<CEffect> again(CopyEffect(effect));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->fixtures.isEmpty());
}

// The matrix must be cleared from effects in a page scene, an effect scene, a playing copy and the
// copied effects; a place left out would keep its pointer.
TEST_F(GroupsTest, RemovedMatrixLeavesGroupsAndEffects)
{
    CMatrix* m = PatchMatrix(2);
    CGroup* g = show().globalGroup;
    g->selectedMatrices = {m};
    g->selectedFixtures = m->fixtures;
    CGroup* user = show().AddGroup("User");
    // Effects in each place the show keeps them.
    QList<CMatrixAnimEffect*> effects;
    // Adds an effect to the given list and remembers it, so that one loop can check the four
    // afterwards.
    const auto add = [&effects, m](QList<CEffect*>& list) {
        auto* e = new CMatrixAnimEffect;
        e->SetMatrix(m);
        effects.append(e);
        list.append(e);
    };
    auto* scene = new CScene("A");
    show().pages[0]->scenes.append(scene);
    add(scene->effects);
    add(show().AddEffectScene()->effects);
    auto* playing = new CEffectScene("copy");
    show().playingEffects.append(playing);
    add(playing->effects);
    add(show().copiedEffects);

    show().RemoveMatrix(m);

    EXPECT_TRUE(g->matrices.isEmpty());
    EXPECT_TRUE(g->selectedMatrices.isEmpty());
    EXPECT_TRUE(user->matrices.isEmpty());
    EXPECT_TRUE(user->selectedMatrices.isEmpty());
    for (CMatrixAnimEffect* e : effects) {
        EXPECT_EQ(e->matrix, nullptr);
        // Copying must also work for an effect whose matrix is null.
        std::unique_ptr<CEffect> copy(CopyEffect(e));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->matrix, nullptr);
    }
    // The fixtures stay patched.
    EXPECT_EQ(g->fixtures.size(), 2);
}

// There are three ways to add: from the group's selection, from one fixture and from a list. Only
// the first needs a selection, and only the single-fixture one is shown to refuse a repeat, by
// returning null.
TEST_F(GroupsTest, SubGroups)
{
    CFixture* a = Patch(0, 0);
    CFixture* b = Patch(0, 10);
    CGroup* g = show().globalGroup;

    EXPECT_FALSE(g->AddSubGroup());
    CSubGroup* single = g->AddSubGroup(a);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->beams[0].Beams(), QList<bool>{true});
    EXPECT_EQ(g->AddSubGroup(a), nullptr);
    EXPECT_EQ(g->subGroups.size(), 1);

    // A sub-group made from the selection takes the beams as they are set, here off for `a`, while
    // the one made from `a` alone had its beam on.
    a->selectedBeam.SetBeams({false});
    g->selectedFixtures = {a, b};
    EXPECT_TRUE(g->AddSubGroup());
    EXPECT_TRUE(g->AddSubGroup());  // even when an equal one exists
    ASSERT_EQ(g->subGroups.size(), 3);
    CSubGroup* both = g->subGroups[1];
    EXPECT_EQ(both->beams[0].Beams(), QList<bool>{false});

    QList<CFixture*> pair = {b, a};
    CSubGroup* all = g->AddSubGroup(pair);
    ASSERT_NE(all, nullptr);
    struct Case {
        CSubGroup* self;
        CSubGroup* other;
        bool same, contains;
    };
    // Contains compares beams as well as fixtures. `all` has the beam of `a` on and so contains
    // `both`, where it is off, but not the other way round. `single` lacks `b` and cannot contain
    // `all`. The order of the fixtures, {b, a} against {a, b}, does not matter.
    for (const Case& c : {Case{both, g->subGroups[2], true, true}, Case{all, both, false, true},
                          Case{both, all, false, false}, Case{all, single, false, true},
                          Case{single, all, false, false}}) {
        EXPECT_EQ(c.self->SameAs(c.other), c.same);
        EXPECT_EQ(c.self->Contains(c.other), c.contains);
    }

    // Four sub-groups exist, so index 4 is one past the end.
    EXPECT_FALSE(g->RemoveSubGroup(4));
    EXPECT_TRUE(g->RemoveSubGroup(0));
    EXPECT_EQ(g->subGroups.size(), 3);

    // Each sub-group is one cell of the panel.
    g->subGroups[0]->column = 0;
    g->subGroups[0]->row = 0;
    g->subGroups[1]->column = 1;
    g->subGroups[1]->row = 0;
    // Two of the 2 by 2 cells are taken, (0, 0) and (1, 0), both in the first row. The third
    // sub-group gets the first cell of the next row.
    g->InitSubGroupPos(2, 2, true);
    EXPECT_EQ(QPoint(g->subGroups[2]->column, g->subGroups[2]->row), QPoint(0, 1));
}

// Empty lists ask about the whole group, which is false while nothing is selected. With a list, a
// fixture counts only if it is selected and its wanted beams are on; other selected fixtures do no
// harm.
TEST_F(GroupsTest, AllSelected)
{
    CFixture* a = Patch(0, 0);
    CFixture* b = Patch(0, 10);
    CGroup* g = show().globalGroup;
    QList<CFixture*> none;
    QList<CSelectedBeam> noBeams;
    QList<CFixture*> list = {a};
    QList<CSelectedBeam> on = {CSelectedBeam(1)};
    on[0].SelectAll();
    EXPECT_FALSE(g->AllSelected(none, noBeams));

    a->selectedBeam.SetBeams({true});
    g->selectedFixtures = {a, b};
    EXPECT_TRUE(g->AllSelected(none, noBeams));
    EXPECT_TRUE(g->AllSelected(list, on));
    a->selectedBeam.SetBeams({false});
    EXPECT_FALSE(g->AllSelected(list, on));
    // The beam is on again but `a` has left the selection, so this half of the condition fails
    // alone.
    a->selectedBeam.SetBeams({true});
    g->selectedFixtures = {b};
    EXPECT_FALSE(g->AllSelected(list, on));
}

TEST_F(GroupsTest, PresetConfigsAndLookups)
{
    CGroup* g = show().globalGroup;
    EXPECT_EQ(g->GetPresetConfig(nullptr, CHANNEL_DIMMER, 0), nullptr);
    // The first request creates the config and later ones with the same profile, channel type and
    // index return the same object. A different index, as 0 below, makes a second config under the
    // same profile.
    CPresetConfig* c = g->GetPresetConfig(par, CHANNEL_PAN, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->channelType, CHANNEL_PAN);
    EXPECT_EQ(c->channelIndexType, 1);
    EXPECT_EQ(c->posX, -1);
    EXPECT_EQ(c->presetDisplayType, -1);
    EXPECT_EQ(g->GetPresetConfig(par, CHANNEL_PAN, 1), c);
    EXPECT_NE(g->GetPresetConfig(par, CHANNEL_PAN, 0), c);
    EXPECT_EQ(g->configProfiles.size(), 1);
    EXPECT_EQ(g->presetConfigs[0].size(), 2);
    g->RemoveProfile(par);
    EXPECT_TRUE(g->configProfiles.isEmpty());
    EXPECT_TRUE(g->presetConfigs.isEmpty());

    CFixture* a = Patch(1, 20);
    CMatrix* m = PatchMatrix(1);
    // The fixture covers addresses 20 to 29 of universe 1: 29 finds it, 30 lies past its end and
    // address 20 in universe 0 is another channel.
    EXPECT_EQ(g->GetFixtureFromAddr(1, 29), a);
    EXPECT_EQ(g->GetFixtureFromAddr(1, 30), nullptr);
    EXPECT_EQ(g->GetFixtureFromAddr(0, 20), nullptr);
    EXPECT_EQ(g->GetFixtureFromID(a->id), a);
    EXPECT_EQ(g->GetFixtureFromID(99), nullptr);
    EXPECT_EQ(g->GetMatrixFromID(m->id), m);
    EXPECT_EQ(g->GetMatrixFromID(99), nullptr);
    EXPECT_TRUE(g->Contains(par));
    EXPECT_FALSE(g->HasWChannel());

    EXPECT_FALSE(g->OnlyMatrixIsSelected());
    g->selectedMatrices = {m};
    g->selectedFixtures = m->fixtures;
    EXPECT_TRUE(g->OnlyMatrixIsSelected());
    // One selected fixture from outside the matrix is enough to make the answer false.
    g->selectedFixtures.append(a);
    EXPECT_FALSE(g->OnlyMatrixIsSelected());
}

TEST_F(GroupsTest, SaveStateStoresThePlanAndBeams)
{
    CFixture* a = Patch(0, 0, nullptr, QPoint(1, 1));
    CMatrix* m = PatchMatrix(1);
    show().globalGroup->selectedFixtures = {a};
    CGroup* user = show().AddGroup("User");
    // `a` was patched with this item, so changing it acts like moving and zooming the fixture on
    // the plan; SaveState reads it from there.
    item.pos = QPoint(33, 44);
    item.zoom = 3.0f;
    a->selectedBeam.SetBeams({true});

    user->SaveState(1, 5, 6, QRect(0, 0, 10, 10));
    EXPECT_EQ(user->scrollX, 5);
    EXPECT_EQ(user->scrollY, 6);
    EXPECT_EQ(user->cropRect, QRect(0, 0, 10, 10));
    EXPECT_EQ(a->GetGroupPos(1), QPoint(33, 44));
    EXPECT_EQ(a->GetGroupZoom(1), 3.0f);
    EXPECT_EQ(user->beamSelections[0]->Beams(), QList<bool>{true});

    // A group sharing the global plan writes entry 0.
    user->commonPos = true;
    // The call still passes index 1, but with commonPos set the position lands in entry 0, for the
    // matrix too. Entry 1 keeps (33, 44) from the first save.
    item.pos = QPoint(50, 60);
    user->matrices = {m};
    user->SaveState(1, 0, 0, QRect());
    EXPECT_EQ(a->GetGroupPos(0), QPoint(50, 60));
    EXPECT_EQ(a->GetGroupPos(1), QPoint(33, 44));
    EXPECT_EQ(m->GetGroupPos(0), QPoint(50, 60));
}

TEST(GroupDefaults, ColoursFollowTheSkin)
{
    // The skin is a global of the whole process, so it is put back for the tests that run later.
    // The checks in the loop are EXPECT, which lets a failing case still reach that line.
    const int oldSkin = _OEM_SKIN_;
    struct Case {
        int skin;
        QColor back;
    };
    // Skins 2 and 3 have their own background; 1 and 4 show that others tried here get white.
    for (const Case& c : {Case{2, QColor(160, 160, 160)}, Case{3, QColor(20, 20, 20)}, Case{1, QColor(Qt::white)},
                          Case{4, QColor(Qt::white)}}) {
        _OEM_SKIN_ = c.skin;
        EXPECT_EQ(CGroup("G").backColor, c.back) << c.skin;
    }
    _OEM_SKIN_ = oldSkin;

    QList<QColor> colors;
    // The red part equals the index, so a colour tells which entry was used: 52 for a sub-group,
    // 22 for a speed channel.
    for (int i = 0; i < 60; ++i)
        colors.append(QColor(i, 0, 0));
    SetShowSkinColors(&colors);
    EXPECT_EQ(CSubGroup().color, QColor(52, 0, 0));
    EXPECT_EQ(CCustomChannel(CC_SPEED).color, QColor(22, 0, 0));
    // The list is local to this test, so the skin is reset before the list goes out of scope.
    SetShowSkinColors(nullptr);

    CGroup g("G");
    EXPECT_EQ(g.zoom, 1.0f);
    EXPECT_EQ(g.page, -1);
    // The corners (0, 0) and (-1, -1) make a rectangle of width and height 0, the same as a
    // default QRect.
    EXPECT_EQ(g.sceneRect, QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_TRUE(g.trigger.strShortCut.isEmpty());
}

}  // namespace
