// Orbena's patch: look-ups and counts, fixtures leaving and joining without changing the
// output, copied step ranges, and the shared fixture setters on Orbena's layers.

#include <gtest/gtest.h>

#include "engine/GroupShortCut.h"
#include "engine/ShowLevelSink.h"
#include "fixtures/Matrix.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

// Checks a show's patch by changing it and then reading back lookups, step records and rendered
// bytes. The struct owns a test show and hands out fixtures that share a four-channel profile
// unless told otherwise. Its render helper turns a step into the 512 bytes of a universe, so a
// test can prove that a change to the patch left the output alone. The tests build their own
// instances, so ids and addresses start afresh. The last ones send levels through a sink or into a
// record instead of through a step.
struct Patch
{
    COrbenaTestShow t;
    // Members are initialised in declaration order, so t must stay above this reference and the
    // profile, which both come from it.
    CShow& show = t.show;
    CFixtureProfile* four = t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});

    // An id of 0 or less keeps the id the test show gave the fixture, and a null profile means the
    // four-channel one.
    CFixture* Add(int universe, int address, int id = -1, CFixtureProfile* profile = nullptr)
    {
        CFixture* f = t.AddFixture(profile ? profile : four, universe, address);
        if (id > 0)
            f->id = id;
        return f;
    }
    // Renders the step into a fresh copy of the scene layer.
    std::vector<unsigned char> Render(CStep* step, int universe = 0)
    {
        // Clearing first matters when two renders are compared: a byte the second one fails to
        // write would otherwise still hold the first one's value.
        show.sceneDmxLevels.Fill(0);
        step->WriteDmxLevels(show.sceneDmxLevels.Data(), show.liveOpts, false);
        return std::vector<unsigned char>(show.sceneDmxLevels[universe], show.sceneDmxLevels[universe] + 512);
    }
};

} // namespace

TEST(OrbenaPatch, LookUpsAndCounts)
{
    {
        // The free id is the lowest gap, not the highest id plus one: 1, 2, 4 gives 3 and 2, 3
        // gives 1. An empty patch gives 1.
        struct Row {
            QList<int> ids;
            int free;
        } rows[] = {{{1, 2, 4}, 3}, {{2, 3}, 1}, {{}, 1}};
        for (const Row& row : rows) {
            Patch p;
            for (int i = 0; i < row.ids.size(); ++i)
                p.Add(0, 10 * i, row.ids[i]);
            EXPECT_EQ(p.show.GetFreeFixtId(), row.free);
        }
    }
    Patch p;
    QList<obChannelType> ten;
    for (int i = 0; i < 10; ++i)
        ten.append(CHANNEL_DIMMER);
    // Ten channels from address 0 cover 0 to 9, so 9 is taken and 10 is free. GetMaxChannel
    // returns the count, 10, rather than the last address, and 0 for a universe with no fixtures.
    p.Add(0, 0, -1, p.t.AddProfile(ten));
    EXPECT_FALSE(p.show.IsAddrFree(0, 9));
    EXPECT_TRUE(p.show.IsAddrFree(0, 10));
    EXPECT_TRUE(p.show.IsAddrFree(1, 5));
    EXPECT_EQ(p.show.GetMaxChannel(0), 10);
    EXPECT_EQ(p.show.GetMaxChannel(1), 0);

    Patch wide;
    wide.show.InitDmxArrays(8);
    // Both results are counts, not indexes. A fixture in universe 1 gives a maximum of 2, while
    // the number used is still reported as 4. One in universe 5 raises both to 6, and a later one
    // in universe 2 does not lower the maximum.
    wide.Add(1, 0);
    wide.show.UpdateShow(true);
    EXPECT_EQ(wide.show.GetNbUniversesUsed(), 4);
    EXPECT_EQ(wide.show.GetMaxUniverseUsed(), 2);
    wide.Add(5, 0);
    EXPECT_EQ(wide.show.GetNbUniversesUsed(), 6);
    wide.Add(2, 0);
    EXPECT_EQ(wide.show.GetMaxUniverseUsed(), 6);

    // A stable sort by universe, then address.
    Patch sorted;
    CFixture* a = sorted.Add(1, 0);
    CFixture* b = sorted.Add(0, 40);
    CFixture* c = sorted.Add(0, 10);
    // Shares universe 0, address 10 with c and is appended after it, so a sort that does not keep
    // equal elements in order could put it in front.
    CFixture* twin = new CFixture(10, 0, 9, -1, QStringLiteral("Twin"), sorted.four, false, false, 0);
    sorted.show.fixtArray.append(twin);
    sorted.show.SortFixtArray();
    EXPECT_EQ(sorted.show.fixtArray, (QList<CFixture*>{c, twin, b, a}));
    EXPECT_EQ(sorted.show.GetFixtureFromID(9), twin);
    EXPECT_EQ(sorted.show.GetFixtureFromID(99), nullptr);

    sorted.t.AddProfile({}, QStringLiteral("Untitled1.vp1"));
    sorted.t.AddProfile({}, QStringLiteral("Untitled2.vp1"));
    // The lower-case name does not block Untitled3, so the search for a free path is
    // case-sensitive.
    sorted.t.AddProfile({}, QStringLiteral("untitled3.vp1"));
    EXPECT_EQ(sorted.show.GetFreeProfilePath(), QStringLiteral("Untitled3.vp1"));
}

TEST(OrbenaPatch, RemovedFixtureBecomesRawChannels)
{
    Patch p;
    CFixture* before = p.Add(0, 0);
    CFixture* f = p.Add(0, 10);
    CFixture* after = p.Add(0, 20);
    CScene* scene = p.show.AddScene(0, 0, QStringLiteral("S"));
    // The removed fixture sits between two others so that the place of its replacements in the
    // record list can be checked too.
    CStep* step = AddTestStep(scene, 0, 100, {{before, {1, 2, 3, 4}}, {f, {9, 8, 7, 6}}, {after, {5, 5, 5, 5}}});
    CScene* program = p.show.AddProgram(0, QStringLiteral("P"));
    AddTestStep(program, 0, 100, {{f, {1, 1, 1, 1}}});
    const std::vector<unsigned char> rendered = p.Render(step);

    QList<CFixture*> removed{f};
    p.show.RemoveFixtures(removed, false);
    // One record of four bytes becomes four records of one byte: 3 - 1 + 4 = 6. They take the old
    // record's place, from address 10 with level 9 to address 13 with level 6.
    ASSERT_EQ(step->fixtLevels.size(), 6);
    EXPECT_EQ(step->fixtLevels[0]->fixture, before);
    for (int c = 0; c < 4; ++c) {
        const CFixtureLevels* raw = step->fixtLevels[1 + c];
        EXPECT_EQ(raw->fixture->id, -1);
        EXPECT_EQ(raw->fixture->address, 10 + c);
        EXPECT_EQ(raw->levels, std::vector<unsigned char>{static_cast<unsigned char>(9 - c)});
    }
    EXPECT_EQ(step->fixtLevels[5]->fixture, after);
    EXPECT_EQ(p.Render(step), rendered);
    // Programs are converted as well as scenes: the single record here has become four.
    EXPECT_EQ(program->steps[0]->fixtLevels.size(), 4);

    // A fixture patched back over the raw channels takes them over.
    CFixture* back = p.Add(0, 10);
    QList<CFixture*> added{back};
    p.show.PatchFixturesOnFreeSpaces(added);
    // The reverse sum: the four raw records fold into one, 6 - 4 + 1 = 3, with their bytes in
    // channel order.
    ASSERT_EQ(step->fixtLevels.size(), 3);
    EXPECT_EQ(step->GetFixtLevels(back)->levels, (std::vector<unsigned char>{9, 8, 7, 6}));
    EXPECT_EQ(p.Render(step), rendered);
}

TEST(OrbenaPatch, RemoveFixturesSideEffects)
{
    Patch p;
    CMatrix* matrix = p.show.AddMatrix(p.four, p.show.GetFreeMatrixId(), 1, 1, nullptr);
    CFixture* cell = p.Add(0, 0);
    // Membership is held on both sides, as an id in the fixture and an entry in the matrix, so
    // both are set.
    cell->matrixId = matrix->id;
    matrix->AddFixture(cell, QRect(0, 0, 20, 20));
    CFixture* inverted = p.Add(0, 10);
    inverted->invertTilt = true;
    p.show.invPanTiltFixtures.append(inverted);
    p.show.hasInvPanTilt = true;
    auto* group = new CGroupShortCut;
    group->fixtures = {cell, inverted};
    // Beams run parallel to fixtures, one entry for one fixture. Removing a fixture has to drop
    // the same index from both lists.
    group->beams = {CSelectedBeam(1), CSelectedBeam(1)};
    p.show.groupShortCuts.append(group);

    QList<CFixture*> first{cell};
    p.show.RemoveFixtures(first, false);   // without the flag the matrix keeps it
    EXPECT_EQ(matrix->fixtures.size(), 1);
    EXPECT_TRUE(p.show.emptyMatrices.isEmpty());
    EXPECT_EQ(group->fixtures, QList<CFixture*>{inverted});

    CFixture* cell2 = p.Add(0, 30);
    cell2->matrixId = matrix->id;
    // The first removal left the old cell in the matrix. It has to go, or the matrix would not be
    // empty once cell2 is removed.
    matrix->ClearFixtures();
    matrix->AddFixture(cell2, QRect(0, 0, 20, 20));
    QList<CFixture*> second{cell2, inverted};
    p.show.RemoveFixtures(second, true);
    EXPECT_EQ(p.show.emptyMatrices, QList<CMatrix*>{matrix});
    EXPECT_FALSE(p.show.hasInvPanTilt);
    EXPECT_TRUE(group->fixtures.isEmpty());
    EXPECT_TRUE(group->beams.isEmpty());
    EXPECT_TRUE(p.show.fixtArray.isEmpty());
    p.show.RemoveMatrix(matrix);
    EXPECT_TRUE(p.show.matrices.isEmpty());
}

TEST(OrbenaPatch, UpdateAddressesMovesActivFlags)
{
    Patch p;
    CFixture* a = p.Add(0, 0);
    CFixture* b = p.Add(0, 4);
    CScene* program = p.show.AddProgram(0, QStringLiteral("P"));
    AddTestStep(program, 0, 100, {{a, {1, 0, 1, 0}}, {b, {0, 1, 0, 0}}});
    // Starts with no flags set, so those found after the move can come only from channels 0, 2 and
    // 5.
    program->activChannels.Fill(0);
    for (int c : {0, 2, 5})
        program->activChannels[0][c] = 1;
    // Entry i of the five lists describes one move. The two blocks swap places, so channels 0 and
    // 2 go to 4 and 6 while 5 goes to 1. Moving one block in place before reading the other would
    // lose flags.
    QList<int> oldU{0, 0}, oldA{0, 4}, newU{0, 0}, newA{4, 0}, counts{4, 4};
    p.show.UpdateAddresses(oldU, oldA, newU, newA, counts);
    EXPECT_TRUE(program->IsActiv(0, 4));
    EXPECT_TRUE(program->IsActiv(0, 6));
    EXPECT_TRUE(program->IsActiv(0, 1));
    EXPECT_FALSE(program->IsActiv(0, 0));
    EXPECT_FALSE(program->IsActiv(0, 5));
}

TEST(OrbenaPatch, CopyStepsContents)
{
    struct Row {
        const char* what;
        // Source start and end, then destination start and end, as universe and address pairs with
        // both ends included. In the third row channel 510 is 10 past the start at 500, and 508 +
        // 10 = 518 is address 6 of universe 1.
        int su1, sa1, su2, sa2, du1, da1, du2, da2;
        int fromU, fromA;   // a raw channel holding 77
        int toU, toA;       // where it lands; -1: nowhere
    } rows[] = {
        {"shift", 0, 0, 0, 99, 0, 100, 0, 199, 0, 5, 0, 105},
        {"next universe", 0, 0, 0, 511, 1, 0, 1, 511, 0, 5, 1, 5},
        {"across 511", 0, 500, 0, 511, 0, 508, 1, 20, 0, 510, 1, 6},
        {"outside the show", 3, 0, 3, 511, 4, 0, 4, 511, 3, 5, -1, -1},
    };
    for (const Row& row : rows) {
        Patch p;
        CScene* program = p.show.AddProgram(0, QStringLiteral("P"));
        AddTestStep(program, 0, 100, {{p.show.GetVirtualFixture(row.fromU, row.fromA), {77}}});
        program->CopyStepsContents(row.su1, row.sa1, row.su2, row.sa2, row.du1, row.da1, row.du2, row.da2);
        if (row.toU < 0) {
            // The count stays at the one source record, so a destination outside the show adds
            // nothing.
            EXPECT_EQ(program->steps[0]->fixtLevels.size(), 1) << row.what;
            continue;
        }
        CFixture* target = p.show.GetVirtualFixture(row.toU, row.toA);
        const CFixtureLevels* copied = program->steps[0]->GetFixtLevels(target);
        ASSERT_NE(copied, nullptr) << row.what;
        EXPECT_EQ(copied->GetLevel(0), 77) << row.what;
        EXPECT_TRUE(program->IsActiv(row.toU, row.toA)) << row.what;
    }

    // Onto a patched fixture: its record takes the byte.
    Patch p;
    CFixture* f = p.Add(0, 100);
    CScene* scene = p.show.AddScene(0, 0, QStringLiteral("S"));
    AddTestStep(scene, 0, 100, {{p.show.GetVirtualFixture(0, 2), {33}}});
    // Channel 2 moves to 102, which is channel index 2 of the fixture at 100.
    scene->CopyStepsContents(0, 0, 0, 9, 0, 100, 0, 109);
    EXPECT_EQ(scene->steps[0]->GetFixtLevels(f)->GetLevel(2), 33);
}

TEST(OrbenaPatch, SavedPositions)
{
    Patch p;
    COrbenaFakeLinks fake(p.show);
    CMatrix* matrix = p.show.AddMatrix(p.four, 1, 1, 1, nullptr);
    CFixture* cell = p.Add(0, 0);
    cell->matrixId = 1;
    matrix->AddFixture(cell, QRect(120, 60, 20, 20));
    matrix->position = QPoint(0, 0);
    const QPoint inMatrix = matrix->GetFixturePos(cell);
    // With true, the position is stored in units of 20 by integer division, so a coordinate of 120
    // would become 6.
    p.show.SaveFixturesPos(true);
    EXPECT_EQ(cell->position, QPoint(inMatrix.x() / 20, inMatrix.y() / 20));

    fake.fixturesView.params.zoom = 1.5f;
    fake.fixturesView.params.drawGrid = true;
    fake.fixturesView.params.sceneRect = QRect(0, 0, 800, 600);
    // Takes the settings from the view, with zoom 1.5 kept as 150, and writes the cell's position
    // again, this time undivided.
    p.show.GetFixtViewParams();
    EXPECT_EQ(p.show.viewZoom, 150);
    EXPECT_TRUE(p.show.viewDrawGrid);
    EXPECT_EQ(p.show.viewSceneRect, QRect(0, 0, 800, 600));
    EXPECT_EQ(cell->position, inMatrix);
}

TEST(OrbenaPatch, SharedSettersOnOrbenaLayers)
{
    Patch p;
    CShowLevelSink sink(p.show);
    // Declared after sink and so destroyed before it, while the sink still exists.
    CScopedFixtureLevelSink installed(&sink);
    CFixture* f = p.Add(1, 0);
    // Dimmer and red land on 510 and 511. Green and blue would fall on 512 and 513, past the
    // universe's 512 bytes, so red is the last one that fits.
    CFixture* edge = p.Add(1, 510);
    for (CFixture* fixture : {f, edge}) {
        fixture->selectedBeam = CSelectedBeam(1);
        fixture->selectedBeam.SelectAll();
    }
    f->SetShowChannelLevel(p.four->GetChannel(0), 200);
    EXPECT_EQ(p.show.sceneDmxLevels[1][0], 200);
    f->SetShowColorLevels(10, 0, 20, 0, 30, 0, 0, 0, false);
    EXPECT_EQ(p.show.sceneDmxLevels[1][1], 10);
    EXPECT_EQ(p.show.sceneDmxLevels[1][3], 30);
    edge->SetShowColorLevels(10, 0, 20, 0, 30, 0, 0, 0, false);
    EXPECT_EQ(p.show.sceneDmxLevels[1][511], 10);

    // Into a record: the levels it renders.
    CScene* scene = p.show.AddScene(0, 0, QStringLiteral("S"));
    CFixtureLevels record(f, scene, false, false);
    f->SetStepColorLevels(&record, 40, 0, 50, 0, 60, 0, 0, 0, false, false);
    EXPECT_EQ(record.levels, (std::vector<unsigned char>{0, 40, 50, 60}));
    p.show.sceneDmxLevels.Fill(0);
    record.WriteDmxLevels(p.show.sceneDmxLevels.Data(), liveOptions(), false);
    EXPECT_EQ(p.show.sceneDmxLevels[1][2], 50);
    // Only selected channels: a beam that is not selected keeps its levels.
    f->selectedBeam.ResetSelection();
    // Ties red to beam 0. With nothing selected the setter must leave its 40 in place.
    p.four->GetChannel(1)->beams = {0};
    f->SetStepColorLevels(&record, 1, 0, 1, 0, 1, 0, 0, 0, false, false);
    EXPECT_EQ(record.levels[1], 40);
    p.four->GetChannel(1)->beams.clear();
}

} // namespace orbena
