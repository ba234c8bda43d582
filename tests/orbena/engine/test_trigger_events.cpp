// Orbena's channel triggers at work: keys, MIDI and DMX input set their channels, through
// the channels window's fader when it shows the channel.

#include <gtest/gtest.h>

#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "frame/ChannelTrigger.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

namespace {

// Sets up a show with fake windows and a level sink, and offers short ways to bind a trigger to a
// channel of universe 0. A test adds its records, sends a key, a MIDI message or a DMX input level
// to the show, and reads the channel back through Out, which composes the output first. The show
// decides where a trigger's value goes: to a fader of the channels window if the channel is on
// screen, otherwise to the channel itself. MIDI and DMX records need a call of
// UpdateChannelTriggers before the show reacts to them.
struct SEvents
{
    // A record for (universe 0, address) with the given trigger value.
    COBTrigger& Add(int address, int value = 255)
    {
        CChannelTrigger* record = show.AddChannelTrigger(address, 0);
        record->trigger.nSliderValue = value;
        return record->trigger;
    }
    COBTrigger& AddKey(int address, int key, const QString& text, int value = 255)
    {
        // Add returns a reference into the record held by the show, so these edits take effect
        // without another call.
        COBTrigger& trigger = Add(address, value);
        trigger.nKey = key;
        trigger.strShortCut = text;
        return trigger;
    }
    COBTrigger& AddMidi(int address, int type, int number, int low = 0, int high = 127)
    {
        COBTrigger& trigger = Add(address);
        trigger.midiTrigger.eType = type;
        // The tests send their MIDI messages on this same channel, 2; another channel must not
        // match.
        trigger.midiTrigger.ucChannel = 2;
        trigger.midiTrigger.ucValue = static_cast<unsigned char>(number);
        trigger.midiTrigger.ucMin = static_cast<unsigned char>(low);
        trigger.midiTrigger.ucMax = static_cast<unsigned char>(high);
        // Refreshes the flags the show looks at before it searches for MIDI records. Without this
        // the new binding would be passed over.
        show.UpdateChannelTriggers();
        return trigger;
    }
    // The composed output of (0, address) after the trigger's edit.
    int Out(int address)
    {
        // The output layer only changes when the levels are composed, so reading it without this
        // call would give the previous state.
        show.WriteDmxLevels();
        return show.outDmxLevels[0][address];
    }

    // Members are constructed in this order and destroyed in reverse: the sink and the fake
    // windows need the show, and the scoped sink needs the sink.
    COrbenaTestShow t;
    CShow& show = t.show;
    CShowLevelSink sink{show};
    CScopedFixtureLevelSink scopedSink{&sink};
    COrbenaFakeLinks fake{show};
};

} // namespace

TEST(OrbenaTriggerEvents, KeysToggleTheirChannels)
{
    SEvents t;
    t.AddKey(5, Qt::Key_F5, QStringLiteral("F5"), 200);
    t.AddKey(6, 0, QStringLiteral("X"), 90);           // by text
    t.AddKey(7, Qt::Key_Y, QStringLiteral("Z"), 80);   // by code: the text does not count
    t.show.universeUsed[0] = 1;
    // The channel starts at the trigger's own value, so the first press switches it off and the
    // second one brings back 200.
    t.show.sceneDmxLevels[0][5] = 200;
    t.Out(5);
    t.show.KeyPressEvent(Qt::Key_F5, QStringLiteral("F5"));
    EXPECT_EQ(t.Out(5), 0);
    t.show.KeyPressEvent(Qt::Key_F5, QStringLiteral("F5"));
    EXPECT_EQ(t.Out(5), 200);

    t.show.KeyPressEvent(Qt::Key_X, QStringLiteral("X"));
    EXPECT_EQ(t.Out(6), 90);
    // The record on 7 has Y as its code and Z as its text, so pressing Z does nothing. Pressing Y
    // works even though the text sent is a small y.
    t.show.KeyPressEvent(Qt::Key_Z, QStringLiteral("Z"));
    EXPECT_EQ(t.Out(7), 0);
    t.show.KeyPressEvent(Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(t.Out(7), 80);
}

TEST(OrbenaTriggerEvents, TwoRecordsOfOneChannelBothAct)
{
    SEvents t;
    t.fake.dmxChannelsWnd.shownUniverse = 0;
    // Channel 3 is among the 16 on screen, so the values go to the fader, where the fake window
    // counts them.
    t.fake.dmxChannelsWnd.shownCount = 16;
    COBTrigger& first = t.AddKey(3, Qt::Key_F1, QStringLiteral("F1"), 100);
    t.AddKey(3, Qt::Key_F1, QStringLiteral("F1"), 150);
    // The lookup returns only the first record, so the key handling can't rely on it to reach
    // both.
    EXPECT_EQ(t.show.GetChannelTrigger(3, 0), &first);
    t.show.KeyPressEvent(Qt::Key_F1, QStringLiteral("F1"));
    EXPECT_EQ(t.fake.log.Count("DmxChannelsWnd.SetFaderValue"), 2);
}

TEST(OrbenaTriggerEvents, Midi)
{
    SEvents t;
    t.Add(1).midiTrigger.eType = MIDI_CMD_NOTE;   // bound, but the flags not updated yet
    t.show.MidiEvent(MIDI_CMD_NOTE, 0, 68, 1);
    EXPECT_EQ(t.Out(1), 0);

    t.AddMidi(10, MIDI_CMD_NOTE, 60);
    t.AddMidi(11, MIDI_CMD_CONTROL, 7, 20, 120);
    t.AddMidi(12, MIDI_CMD_PROGRAM, 4);
    struct Row {
        const char* what;
        int type, number, value;
        int address, expected;
    };
    const Row rows[] = {
        {"note on", MIDI_CMD_NOTE, 60, 1, 10, 255},
        {"note off", MIDI_CMD_NOTE, 60, 0, 10, 255},
        {"note on again", MIDI_CMD_NOTE, 60, 1, 10, 0},
        {"another note", MIDI_CMD_NOTE, 61, 1, 10, 0},
        {"control at low", MIDI_CMD_CONTROL, 7, 20, 11, 0},
        {"control at high", MIDI_CMD_CONTROL, 7, 127, 11, 255},
        {"control between", MIDI_CMD_CONTROL, 7, 70, 11, (70 - 20) * 255 / (120 - 20)},
        {"control below low", MIDI_CMD_CONTROL, 7, 3, 11, 0},
        {"program change", MIDI_CMD_PROGRAM, 4, -1, 12, 0},
    };
    // The rows build on each other, since the show keeps its levels: the first note on sets 255,
    // the note off changes nothing, and the next note on toggles back to 0. The control scales its
    // range of 20 to 120 to 0 to 255 and clamps outside it, so 70 gives 50 * 255 / 100 = 127 in
    // whole numbers.
    for (const Row& row : rows) {
        t.show.MidiEvent(row.type, 2, row.number, row.value);
        EXPECT_EQ(t.Out(row.address), row.expected) << row.what;
    }
    t.show.MidiEvent(MIDI_CMD_NOTE, 3, 60, 1);   // another MIDI channel
    EXPECT_EQ(t.Out(10), 0);
}

TEST(OrbenaTriggerEvents, DmxInput)
{
    SEvents t;
    COBTrigger& threshold = t.Add(20);
    // Mode 1 is a switch: the input must be above the level, so exactly 100 still gives 0.
    threshold.dmxTrigger.nMode = 1;
    threshold.dmxTrigger.nUniverse = 1;
    threshold.dmxTrigger.nDmxChannel = 5;
    threshold.dmxTrigger.ucLevel = 100;
    COBTrigger& range = t.Add(21);
    // Mode 2 scales the input between the two limits: 100 lies halfway from 50 to 150 and gives
    // 127. Values outside are clamped to 0 or 255.
    range.dmxTrigger.nMode = 2;
    range.dmxTrigger.nUniverse = 1;
    range.dmxTrigger.nDmxChannel = 6;
    range.dmxTrigger.ucMin = 50;
    range.dmxTrigger.ucMax = 150;
    t.show.UpdateChannelTriggers();
    struct Row {
        int address, input, expected;
    };
    const Row rows[] = {
        {20, 100, 0},   {20, 255, 255}, {20, 40, 0},
        {21, 50, 0},    {21, 150, 255}, {21, 100, (100 - 50) * 255 / (150 - 50)},
        {21, 200, 255}, {21, 10, 0},
    };
    for (const Row& row : rows) {
        // Address 20 listens to input channel 5 and address 21 to channel 6. The input must be
        // written before the check, which reads it from this table.
        t.show.inDmxLevels[1][row.address == 20 ? 5 : 6] = static_cast<unsigned char>(row.input);
        t.show.CheckDmxTriggers(1);
        EXPECT_EQ(t.Out(row.address), row.expected) << row.address << " " << row.input;
    }
    // Only a changed level answers: the channel set by hand keeps its level.
    t.show.sceneDmxLevels[0][21] = 33;
    t.show.CheckDmxTriggers(1);
    EXPECT_EQ(t.Out(21), 33);
    // A universe the show does not have is ignored.
    t.show.CheckDmxTriggers(t.show.nbUniverses);
    t.show.CheckDmxTriggers(-1);
}

TEST(OrbenaTriggerEvents, TriggerValueGoesToTheFaderOrTheChannel)
{
    SEvents t;
    CFixture* fixture = t.t.AddFixture(t.t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 0, 40);
    CScene* scene = t.show.AddScene(0, 0, QStringLiteral("S"));
    AddTestStep(scene, 0, 1000);
    // Levels are recorded into the selected steps of the current scene, so both must be set for
    // the check on the step below.
    scene->selSteps = scene->steps;
    t.show.curScene = scene;
    t.fake.dmxChannelsWnd.shownUniverse = 0;
    t.fake.dmxChannelsWnd.shownFirst = 32;
    // The window shows channels 32 to 47 of universe 0.
    t.fake.dmxChannelsWnd.shownCount = 16;

    // Board hidden, channel on screen: the fader moves, nothing else.
    t.show.SetChannelTriggerValue(0, 42, 300);
    EXPECT_EQ(t.fake.log.Names(), QStringList{"DmxChannelsWnd.SetFaderValue"});
    EXPECT_EQ(t.fake.log.Count("DmxChannelsWnd.SetFaderValue"), 1);
    // The fake fader only logs the call, so the level stays at 0; a value here would mean that the
    // show had also written it directly.
    EXPECT_EQ(t.show.sceneDmxLevels[0][42], 0);

    // Off screen: the fixture's channel, recorded into the step.
    t.show.SetChannelTriggerValue(0, 42 + 16, 1);   // a raw channel
    EXPECT_EQ(t.show.sceneDmxLevels[0][58], 1);
    // With another universe on screen, channel 42 no longer has a fader, although its number lies
    // in the shown range.
    t.fake.dmxChannelsWnd.shownUniverse = 1;
    t.show.SetChannelTriggerValue(0, 42, 77);
    EXPECT_EQ(t.show.sceneDmxLevels[0][42], 77);
    // The fixture starts at 40, so channel 42 is level 2 of its record.
    EXPECT_EQ(scene->steps.first()->GetFixtLevels(fixture)->GetLevel(2), 77);

    // The live board open: a live channel, even where the faders show it.
    t.fake.dmxChannelsWnd.shownUniverse = 0;
    // The live board takes precedence over the fader, and the scene's own level must stay
    // untouched.
    t.show.mainWndFlags.liveBoard = true;
    t.show.SetChannelTriggerValue(0, 43, 99);
    EXPECT_EQ(t.show.liveDmxLevels[0][43], 99);
    EXPECT_EQ(t.show.sceneDmxLevels[0][43], 0);
}

} // namespace orbena
