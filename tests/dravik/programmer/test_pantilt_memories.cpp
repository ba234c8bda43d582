/*
 * Checks that a pan/tilt memory takes positions from the composed output and brings them back
 * through a recall or a saved project. A memory keeps three parallel lists, fixtures, ids and
 * positions, so entry i of each belongs together. SavePos reads show.outputLevels, so a test has
 * to fill or compose the output before it stores. The recall methods instead follow the show's
 * selection and its current edit target. Each axis of a position is one number, coarse * 256 +
 * fine.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/OBKeyMap.h"
#include "programmer/PanTiltPos.h"
#include "support/FakeShowLinks.h"
#include "support/PanTiltKit.h"

namespace {
// Output levels as the composition left them, from the fixture's address on.
void SetOutput(CShow& show, const CFixture* f, QList<int> levels)
{
    for (int i = 0; i < levels.size(); ++i)
        show.outputLevels[0][f->address + i] = static_cast<unsigned char>(levels.at(i));
}

QList<int> Output(CShow& show, const CFixture* f, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << show.outputLevels[0][f->address + i];
    return list;
}
}

TEST(PanTiltMemories, StoringReadsTheOutputAndKeepsEachEntrysPlace)
{
    CPanTiltKit k;
    CFixture* fine = k.Head(true);
    CFixture* coarse = k.Head(false);
    CFixture* dimmer = k.Dimmer();
    SetOutput(k.show(), fine, {0x80, 0x40, 0x20, 0x10});
    SetOutput(k.show(), coarse, {200, 100});
    CPanTiltPos* memory = k.show().GetPanTiltPos(0);
    memory->SavePos(fine, k.show());
    memory->SavePos(coarse, k.show());
    memory->SavePos(dimmer, k.show());
    // A fine head lies as pan, pan fine, tilt, tilt fine, so 0x80 0x40 gives 128 * 256 + 64 =
    // 32832 and 0x20 0x10 gives 8208. The coarse head has no fine bytes and gets 200 * 256 = 51200
    // and 100 * 256 = 25600. The dimmer has neither axis and leaves no entry.
    EXPECT_EQ(memory->positions, (QList<QPoint>{QPoint(32832, 8208), QPoint(51200, 25600)}));
    EXPECT_EQ(memory->fixtureIds, (QList<int>{fine->id, coarse->id}));

    SetOutput(k.show(), fine, {1, 2, 3, 4});
    // Storing a fixture again replaces its entry in place: 1 * 256 + 2 = 258 and 3 * 256 + 4 =
    // 772, with the coarse head still second.
    memory->SavePos(fine, k.show());
    EXPECT_EQ(memory->fixtures, (QList<CFixture*>{fine, coarse}));
    EXPECT_EQ(memory->positions, (QList<QPoint>{QPoint(258, 772), QPoint(51200, 25600)}));

    // Memories are made on demand, the ones before included.
    k.show().GetPanTiltPos(1);
    CPanTiltPos* fifth = k.show().GetPanTiltPos(5);
    // Fatal on purpose, since at(5) below would run past a shorter list.
    ASSERT_EQ(k.show().panTiltPos.size(), 6);
    EXPECT_EQ(k.show().panTiltPos.at(5), fifth);
    EXPECT_EQ(k.show().panTiltPos.at(0), memory);
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(k.show().panTiltPos.at(i)->fixtures.isEmpty());
}

TEST(PanTiltMemories, RecallWritesLiveLayerOrStepsWithOneUndoPoint)
{
    CPanTiltKit k;
    CFakeShowLinks fake(k.show());
    CFixture* head = k.Head(true);
    CFixture* other = k.Head(true);
    CPanTiltPos* memory = k.show().GetPanTiltPos(2);
    memory->fixtures = {head};
    memory->fixtureIds = {head->id};
    memory->positions = {QPoint(32832, 8208)};
    // The fixture without an entry in the memory comes first in the selection, so a recall that
    // matched by position in the list would move the wrong head.
    k.Select({other, head});
    k.show().WritePanTiltPos(0, 2, false);
    EXPECT_EQ(k.Live(head, 4), (QList<int>{128, 64, 32, 16}));
    EXPECT_EQ(k.Live(other, 4), (QList<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(k.show().mainWndFlags.modified);

    CScene* scene = k.EditScene({head}, 3);
    k.show().WriteMergedPanTiltPos(2, false);
    EXPECT_EQ(k.EditLayer(head, 4), (QList<int>{128, 64, 32, 16}));
    for (CStep* step : scene->steps)
        EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(head)), (QList<int>{128, 64, 32, 16}));
    // Three steps are written, yet the recall counts as one undo point. The live recall before it
    // added none.
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 1);
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{5, "Pan Tilt"}));

    // A memory without the selection writes nothing and records no undo point.
    fake.log.Clear();
    k.show().WritePanTiltPos(0, 3, false);
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);

    // While a pan/tilt effect is edited a recall does nothing, for master groups too.
    k.show().panTiltEffectEdit = true;
    // A different stored position makes a recall that slipped through visible, as it would turn
    // the edit layer to zeros.
    memory->positions = {QPoint(0, 0)};
    k.show().WritePanTiltPos(0, 2, true);
    k.show().WriteMergedPanTiltPos(2, false);
    EXPECT_EQ(k.EditLayer(head, 4), (QList<int>{128, 64, 32, 16}));
}

TEST(PanTiltMemories, InvertedFixtureWithNarrowRangesRecallsWhereItWasStored)
{
    CPanTiltKit k;
    CFixture* head = k.Head(true, 100, 140, 30, 10);
    head->invertPan = true;
    head->invertTilt = true;
    k.show().invertingFixtures.append(head);
    k.show().inverting = true;
    k.Select({head});

    k.show().UpdatePanTiltPresetLevels(0, 77, 200, 5, 6, 0, 0, 0, false);
    // SavePos reads the output, so the live levels have to be composed first.
    k.show().WriteDmxLevels();
    const QList<int> stored = Output(k.show(), head, 4);
    CPanTiltPos* memory = k.show().GetPanTiltPos(0);
    memory->SavePos(head, k.show());

    k.show().UpdatePanTiltPresetLevels(0, 255, 0, 250, 251, 0, 0, 0, false);
    k.show().WriteDmxLevels();
    // Proves the head has moved away. Without this the comparison after the recall would also pass
    // if the recall did nothing.
    ASSERT_NE(Output(k.show(), head, 4), stored);
    k.show().WritePanTiltPos(0, 0, false);
    k.show().WriteDmxLevels();
    // What was stored had already been through the ranges and the inversion, so a recall that
    // applied either of them a second time would end elsewhere. The low byte of the stored pan is
    // still the 5 given as pan fine.
    EXPECT_EQ(Output(k.show(), head, 4), stored);
    EXPECT_EQ(memory->positions.first().x() & 0xFF, 5);
}

TEST(PanTiltMemories, OpeningAProjectResolvesIdsAndDropsMissingFixtures)
{
    CTestShow test;
    CShow& show = test.show;
    CFakeShowLinks links(show);
    CScopedIniFile settings;
    QTemporaryDir dir;
    InitKeyMap();
    QList<CFixture*> fixtures;
    for (int i = 0; i < 5; ++i)
        fixtures << AddTestFixture(show, AddTestProfile(show, 2, QStringLiteral("P%1.vp1").arg(i)), 0, i * 2);
    auto* memory = new CPanTiltPos;
    // The middle entry has no fixture, and its id 9 matches none of the five patched ones. Reading
    // has to drop it from all three lists at once, or later positions would shift to the wrong
    // fixture.
    memory->fixtures = {fixtures.at(2), nullptr, fixtures.at(4)};
    memory->fixtureIds = {3, 9, 5};
    memory->positions = {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6)};
    show.panTiltPos.append(memory);

    QString message;
    const QString path = dir.path() + "/show.xk3";
    ASSERT_TRUE(show.Save(path, message)) << message.toStdString();
    ASSERT_TRUE(show.Open(path, message)) << message.toStdString();
    // Still one memory after reading into the same show, so Open replaces the list and does not
    // add to it.
    ASSERT_EQ(show.panTiltPos.size(), 1);
    const CPanTiltPos* read = show.panTiltPos.first();
    ASSERT_EQ(read->fixtures.size(), 2);
    EXPECT_EQ(read->fixtures.at(0)->id, 3);
    EXPECT_EQ(read->fixtures.at(1)->id, 5);
    EXPECT_EQ(read->fixtures.at(1), show.globalGroup->GetFixtureFromID(5));
    EXPECT_EQ(read->fixtureIds, (QList<int>{3, 5}));
    EXPECT_EQ(read->positions, (QList<QPoint>{QPoint(1, 2), QPoint(5, 6)}));
}
