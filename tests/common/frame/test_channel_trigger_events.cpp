// The channel-trigger walks both programs share: a key toggles, a MIDI message and a DMX
// input set values, only on channels the show has, over a copy of the records.

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QPair>

#include "frame/ChannelTriggerEvents.h"

namespace {

using Slot = QPair<int, int>;   // universe, address

// Channel records and a show of one universe whose levels the walks read and set.
struct SChannels
{
    QList<CChannelTrigger*> records;
    QMap<Slot, int> levels;
    QList<QPair<Slot, int>> set;

    ~SChannels() { qDeleteAll(records); }
    CChannelTrigger* Add(int universe, int address)
    {
        records.append(new CChannelTrigger(address, universe));
        return records.last();
    }
    auto Has() const
    {
        return [](int universe, int address) { return universe == 0 && address >= 0 && address < 512; };
    }
    auto Level() const
    {
        return [this](int universe, int address) { return levels.value(Slot(universe, address)); };
    }
    auto Set()
    {
        return [this](int universe, int address, int value) {
            set.append({Slot(universe, address), value});
            levels[Slot(universe, address)] = value;
            // Setting a value may change the records: the walk holds a copy.
            records.append(new CChannelTrigger(400, 0));
        };
    }
};

} // namespace

TEST(ChannelTriggerEvents, FindRemoveAndBoundInputs)
{
    SChannels c;
    CChannelTrigger* first = c.Add(0, 5);
    c.Add(0, 5);
    CChannelTrigger* other = c.Add(1, 5);
    EXPECT_EQ(ChannelTriggerEvents::Find(c.records, 5, 0), &first->trigger);
    EXPECT_EQ(ChannelTriggerEvents::Find(c.records, 6, 0), nullptr);

    bool midi = true;
    bool dmx = true;
    ChannelTriggerEvents::BoundInputs(c.records, midi, dmx);
    EXPECT_FALSE(midi);
    EXPECT_FALSE(dmx);
    other->trigger.dmxTrigger.nMode = 1;
    ChannelTriggerEvents::BoundInputs(c.records, midi, dmx);
    EXPECT_FALSE(midi);
    EXPECT_TRUE(dmx);

    ChannelTriggerEvents::Remove(c.records, 5, 0);   // the first record only
    ASSERT_EQ(c.records.size(), 2);
    EXPECT_NE(c.records.first(), first);
    ChannelTriggerEvents::Remove(c.records, 7, 0);
    EXPECT_EQ(c.records.size(), 2);
}

TEST(ChannelTriggerEvents, KeyTogglesShowChannels)
{
    SChannels c;
    CChannelTrigger* a = c.Add(0, 1);
    a->trigger.strShortCut = QStringLiteral("A");
    a->trigger.nSliderValue = 200;
    CChannelTrigger* outside = c.Add(3, 1);   // a universe the show does not have
    outside->trigger.strShortCut = QStringLiteral("A");
    ChannelTriggerEvents::Key(c.records, Qt::Key_A, QStringLiteral("A"), c.Has(), c.Level(), c.Set());
    ASSERT_EQ(c.set.size(), 1);
    EXPECT_EQ(c.set[0], qMakePair(Slot(0, 1), 200));
    ChannelTriggerEvents::Key(c.records, Qt::Key_A, QStringLiteral("A"), c.Has(), c.Level(), c.Set());
    EXPECT_EQ(c.set.last(), qMakePair(Slot(0, 1), 0));   // back to 0
    EXPECT_EQ(c.set.size(), 2);
    ChannelTriggerEvents::Key(c.records, Qt::Key_B, QStringLiteral("B"), c.Has(), c.Level(), c.Set());
    EXPECT_EQ(c.set.size(), 2);
}

TEST(ChannelTriggerEvents, MidiAndDmxSetValues)
{
    SChannels c;
    CChannelTrigger* a = c.Add(0, 2);
    a->trigger.nSliderValue = 255;
    a->trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
    a->trigger.midiTrigger.ucChannel = 1;
    a->trigger.midiTrigger.ucValue = 7;
    CChannelTrigger* b = c.Add(0, 3);
    b->trigger.dmxTrigger.nUniverse = 0;
    b->trigger.dmxTrigger.nDmxChannel = 9;
    b->trigger.dmxTrigger.nMode = 2;   // the input scales onto the channel

    ChannelTriggerEvents::Midi(c.records, MIDI_CMD_CONTROL, 1, 8, 127, c.Has(), c.Level(), c.Set());
    EXPECT_TRUE(c.set.isEmpty());   // another controller
    ChannelTriggerEvents::Midi(c.records, MIDI_CMD_CONTROL, 1, 7, 127, c.Has(), c.Level(), c.Set());
    ASSERT_EQ(c.set.size(), 1);
    EXPECT_EQ(c.set[0].first, Slot(0, 2));
    EXPECT_GT(c.set[0].second, 0);

    unsigned char input[512] = {};
    unsigned char* inputs[1] = {input};
    input[9] = 255;
    c.set.clear();
    ChannelTriggerEvents::Dmx(c.records, 0, inputs, c.Set());
    ASSERT_EQ(c.set.size(), 1);
    EXPECT_EQ(c.set[0].first, Slot(0, 3));
    EXPECT_EQ(c.set[0].second, 255);
}

namespace {
struct SFakeFaders
{
    bool* busy = nullptr;
    QList<bool> seen;
    void UpdateShow() { seen << *busy; }
};
} // namespace

TEST(ChannelTriggerEvents, FadersRebuildWhileBusy)
{
    bool busy = false;
    SFakeFaders faders{&busy, {}};
    ChannelTriggerEvents::RebuildFaders(&faders, busy);
    EXPECT_EQ(faders.seen, QList<bool>{true});
    EXPECT_FALSE(busy);
    busy = true;
    ChannelTriggerEvents::RebuildFaders(&faders, busy);
    EXPECT_TRUE(busy);   // a flag set before stays set
    ChannelTriggerEvents::RebuildFaders(static_cast<SFakeFaders*>(nullptr), busy);
}
