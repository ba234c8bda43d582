/*
 * Checks how channel trigger records are made, edited, copied and dropped, using a small in-memory
 * show and a scripted dialog host. SRecordsShow has no base class; the functions under test work
 * with it through its lookup, add and remove methods. EditChannelTrigger is run with accepted,
 * cancelled and absent dialogs, and ApplyChannelTriggerPart with callbacks that log what they
 * receive. Record identity matters throughout, so pointers are compared and not just values.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QVector>

#include "frame/ChannelTrigger.h"
#include "support/windows/ScriptedFadersHost.h"
#include "widgets/ChannelTriggerEdit.h"

namespace {

// The channel trigger records as both programs' shows keep them.
struct SRecordsShow
{
    // The show owns its records.
    ~SRecordsShow() { qDeleteAll(records); }
    // Hands out a pointer into the record itself, or null when the address and universe pair has
    // none. It dangles once that record is removed.
    COBTrigger* GetChannelTrigger(int address, int universe)
    {
        const int i = IndexOfChannelTrigger(records, address, universe);
        return i < 0 ? nullptr : &records.at(i)->trigger;
    }
    CChannelTrigger* AddChannelTrigger(int address, int universe)
    {
        records.append(new CChannelTrigger(address, universe));
        return records.last();
    }
    void RemoveChannelTrigger(int address, int universe)
    {
        const int i = IndexOfChannelTrigger(records, address, universe);
        if (i >= 0)
            delete records.takeAt(i);
    }
    // Holding pointers keeps a record at the same address while the list grows, so a trigger
    // pointer taken earlier stays good after further records are added.
    QList<CChannelTrigger*> records;
};

} // namespace

TEST(ChannelTriggerEdit, TheDialogRunsOnTheChannelsRecordAndACancelLeavesNoNewOne)
{
    // recordsAfter counts the record of channel 9 in universe 1 alone. A cancel takes away a
    // record made for the dialog but leaves one that existed before, and the answer is null either
    // way.
    const struct {
        bool existed;
        bool accept;
        bool answered;
        int recordsAfter;
    } cases[] = {{false, true, true, 1}, {false, false, false, 0}, {true, true, true, 1}, {true, false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "existed " << c.existed << " accept " << c.accept);
        SRecordsShow show;
        if (c.existed)
            show.AddChannelTrigger(9, 1);
        show.AddChannelTrigger(9, 0);   // the same address of another universe is not it
        CScriptedFadersHost host;
        host.accept = c.accept;
        host.lists.midiIn = {3, 4};
        SChannelTriggerLists lists;
        COBTrigger* answer = EditChannelTrigger(show, &host, nullptr, 9, 1, lists);
        EXPECT_EQ(host.openedChannels, QList<int>{9});
        EXPECT_EQ(answer != nullptr, c.answered);
        if (answer)
            EXPECT_EQ(answer, show.GetChannelTrigger(9, 1));
        // The host's two MIDI entries reach the caller's lists on accept only; a cancel leaves
        // them empty.
        EXPECT_EQ(lists.midiIn.size(), c.accept ? 2 : 0);
        // The extra one is the record of universe 0, which must survive every case.
        EXPECT_EQ(show.records.size(), c.recordsAfter + 1);
    }
}

TEST(ChannelTriggerEdit, WithoutAHostNothingIsMade)
{
    SRecordsShow show;
    SChannelTriggerLists lists;
    EXPECT_EQ(EditChannelTrigger(show, nullptr, nullptr, 2, 0, lists), nullptr);
    EXPECT_TRUE(show.records.isEmpty());
}

TEST(ChannelTriggerEdit, APartGoesOntoTheListedChannelsButTheFadersOwnInListOrder)
{
    SRecordsShow show;
    COBTrigger* kept = &show.AddChannelTrigger(6, 0)->trigger;
    // Channel 2 is the fader's own, passed as the third argument. It is taken out of this list
    // itself, so the caller sees {5, 6, 8} afterwards.
    QList<int> list{5, 2, 6, 8};
    QVector<int> copied;
    QVector<int> marked;
    ApplyChannelTriggerPart(
        show, 0, 2, list, true, [](int) -> COBTrigger* { ADD_FAILURE() << "nothing is taken off"; return nullptr; },
        [&](COBTrigger& record, int k) {
            // k is the position in the list after the fader's own channel has gone, so 5, 6 and 8
            // get 100, 101 and 102.
            record.dmxTrigger.nDmxChannel = 100 + k;
            copied << k;
        },
        [&](int address, COBTrigger* record, bool set) {
            EXPECT_TRUE(set);
            // By the time a channel is marked, its record is already in the show, a newly made one
            // included.
            EXPECT_EQ(record, show.GetChannelTrigger(address, 0));
            marked << address;
        });
    EXPECT_EQ(list, (QList<int>{5, 6, 8}));
    EXPECT_EQ(copied, (QVector<int>{0, 1, 2}));
    EXPECT_EQ(marked, (QVector<int>{5, 6, 8}));
    // The existing record of 6 takes the copy; 5 and 8 get records of their own.
    EXPECT_EQ(show.GetChannelTrigger(6, 0), kept);
    EXPECT_EQ(kept->dmxTrigger.nDmxChannel, 101);
    ASSERT_NE(show.GetChannelTrigger(8, 0), nullptr);
    EXPECT_EQ(show.GetChannelTrigger(8, 0)->dmxTrigger.nDmxChannel, 102);
    EXPECT_EQ(show.GetChannelTrigger(2, 0), nullptr);
}

TEST(ChannelTriggerEdit, TakingAPartOffMarksWhatIsLeft)
{
    SRecordsShow show;
    COBTrigger* left = &show.AddChannelTrigger(4, 0)->trigger;
    QList<int> list{4, 7};
    QVector<int> removed;
    ApplyChannelTriggerPart(
        show, 0, 1, list, false,
        [&](int address) {
            removed << address;
            // What this returns is handed on to the marking callback: the remaining record for 4,
            // null for 7.
            return show.GetChannelTrigger(address, 0);
        },
        [](COBTrigger&, int) { ADD_FAILURE() << "nothing is copied"; },
        [&](int address, COBTrigger* record, bool set) {
            EXPECT_FALSE(set);
            EXPECT_EQ(record, address == 4 ? left : nullptr);
        });
    EXPECT_EQ(removed, (QVector<int>{4, 7}));
    // Taking off makes no record for a channel that had none.
    EXPECT_EQ(show.records.size(), 1);
}
