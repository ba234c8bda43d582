// The copies of a channel binding's parts that the faders hand to the further channels a
// trigger dialog lists: numbers and channels that rise with the list and stop at the top.

#include <gtest/gtest.h>

#include "frame/ChannelTrigger.h"

namespace {

CMidiTrigger Note(int channel, int note)
{
    CMidiTrigger midi;
    midi.eType = 1;
    midi.ucChannel = static_cast<unsigned char>(channel);
    midi.ucValue = static_cast<unsigned char>(note);
    midi.ucMin = 3;
    midi.ucMax = 99;
    midi.UpdateText();
    return midi;
}

} // namespace

TEST(ChannelTriggerCopies, MidiCopiesRiseWithTheListUpToTheTop)
{
    struct Case {
        int channel, note, k;
        bool values, channels;
        int wantChannel, wantNote;
    };
    const Case cases[] = {
        {2, 5, 0, false, false, 2, 5},     // a plain copy
        {2, 5, 0, true, false, 2, 6},      // the first listed channel: note + 1
        {2, 5, 3, true, false, 2, 9},
        {2, 126, 0, true, false, 2, 127},  // the top reached...
        {2, 126, 1, true, false, 2, 126},  // ... and never passed: the source's note
        {13, 5, 1, false, true, 15, 5},    // MIDI channels up to 15
        {13, 5, 2, false, true, 13, 5},
        {2, 5, 0, true, true, 2, 6},       // values win over channels
    };
    for (const Case& c : cases) {
        const CMidiTrigger source = Note(c.channel, c.note);
        CMidiTrigger copy;
        CopyMidiTrigger(source, copy, c.k, c.values, c.channels);
        EXPECT_EQ(copy.ucChannel, c.wantChannel) << c.note << " k " << c.k;
        EXPECT_EQ(copy.ucValue, c.wantNote) << c.note << " k " << c.k;
        EXPECT_EQ(copy.eType, source.eType);
        EXPECT_EQ(copy.ucMin, 3);
        EXPECT_EQ(copy.ucMax, 99);
        if (copy.ucValue == source.ucValue)
            EXPECT_EQ(copy.strText, source.strText);
        else
            EXPECT_NE(copy.strText, source.strText);
    }
}

TEST(ChannelTriggerCopies, DmxCopiesFollowTheInputChannelUpTo511)
{
    CDmxTrigger source;
    source.nUniverse = 1;
    source.nDmxChannel = 509;
    source.ucLevel = 40;
    source.ucMin = 10;
    source.ucMax = 200;
    source.nMode = 1;
    const int want[] = {510, 511, 509};
    for (int k = 0; k < 3; k++) {
        CDmxTrigger copy;
        CopyDmxTrigger(source, copy, k, true);
        EXPECT_EQ(copy.nDmxChannel, want[k]) << k;
        EXPECT_EQ(copy.nUniverse, 1);
        EXPECT_EQ(copy.ucLevel, 40);
        EXPECT_EQ(copy.ucMin, 10);
        EXPECT_EQ(copy.ucMax, 200);
        EXPECT_EQ(copy.nMode, 1);
    }
    CDmxTrigger same;
    CopyDmxTrigger(source, same, 2, false);
    EXPECT_EQ(same.nDmxChannel, 509);
}
