/*
 * Checks the exact bytes a CMidiOutManager sends, using a fake MIDI system that records each
 * message with its port. The fixture opens two of three output ports; a test calls the manager and
 * then takes the record with Sent, which empties it, so each expectation covers only the calls
 * since the last one. Binding builds the triggers for the feedback tests, while the time code test
 * depends on the times being passed in order.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <vector>

#include "frame/OBTrigger.h"
#include "links/MidiOutManager.h"
#include "support/FakeMidi.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Messages = std::vector<Bytes>;

class MidiOut : public ::testing::Test
{
protected:
    MidiOut()
    {
        // Ports and settings must be in place before InitMidi, which decides from them what to
        // open. The two settings lists go together by index, so "Off" stays closed, and the
        // unlisted ports open.
        system.outputs = QStringList{"Synth", "Off", "Lights"};
        settings.ini.m_lstMidiOut = QStringList{"Off"};
        settings.ini.m_lstMidiOutOn = QList<bool>{false};
        out.InitMidi();
    }
    // What reached the first port; every open port gets the same.
    Messages Sent()
    {
        Messages synth = system.SentTo("Synth");
        EXPECT_EQ(synth, system.SentTo("Lights"));
        system.sent.clear();
        return synth;
    }

    // The manager holds a pointer to the fake system, so it is declared last and destroyed first.
    CMidiTestSettings settings;
    CFakeMidiSystem system;
    CMidiOutManager out{nullptr, &system};
};

// With feedBack the values go into the input binding and the flag is set, so TriggerOut has to
// answer through that one; otherwise they go into the output binding.
COBTrigger Binding(int type, int channel, int number, int low, int high, bool feedBack = false)
{
    COBTrigger trigger;
    CMidiTrigger& midi = feedBack ? trigger.midiTrigger : trigger.midiOutTrigger;
    midi.eType = type;
    midi.ucChannel = static_cast<unsigned char>(channel);
    midi.ucValue = static_cast<unsigned char>(number);
    midi.ucMin = static_cast<unsigned char>(low);
    midi.ucMax = static_cast<unsigned char>(high);
    trigger.bMidiFeedBack = feedBack;
    return trigger;
}

} // namespace

// Channel modulo 16, data bytes clamped to 0..127 so that none reads as a status byte.
TEST_F(MidiOut, ChannelMessagesGoToEveryOpenPortInOrder)
{
    out.NoteOn(17, 60, 100);
    out.NoteOff(2, 61, 0);
    out.PolyKeyPress(3, 62, 10);
    out.ControlChange(4, 7, 200);
    out.ProgramChange(5, 130);
    out.ChannelKeyPress(6, 9);
    // The bend is shifted by 8192 and split into two 7-bit halves, low one first: 0 becomes 8192,
    // sent as 0x00 0x40. 9000 is first limited to 8191, which gives 0x7F 0x7F.
    out.PitchWheel(0, 0);
    out.PitchWheel(1, 8191);
    out.PitchWheel(2, -8192);
    out.PitchWheel(3, 9000);
    EXPECT_EQ(Sent(), (Messages{{0x91, 60, 100}, {0x82, 61, 0}, {0xA3, 62, 10}, {0xB4, 7, 127},
                                {0xC5, 127}, {0xD6, 9}, {0xE0, 0x00, 0x40}, {0xE1, 0x7F, 0x7F},
                                {0xE2, 0x00, 0x00}, {0xE3, 0x7F, 0x7F}}));
    EXPECT_TRUE(system.SentTo("Off").empty());

    // Sent looks at one port at a time; the raw record also shows the order in which the ports are
    // served.
    out.NoteOn(0, 1, 2);
    ASSERT_EQ(system.sent.size(), 2u);
    EXPECT_EQ(system.sent[0].first, "Synth");
    EXPECT_EQ(system.sent[1].first, "Lights");
    system.sent.clear();
    EXPECT_EQ(system.SentTo("Synth").size(), 0u);
}

TEST_F(MidiOut, TriggerFeedback)
{
    // On sends the lower bound for a note, raised to at least 1, but the upper bound for a
    // control, limited to 127. Off sends 0 for both. A program change carries no value, so on and
    // off give the same message.
    const struct { COBTrigger trigger; bool on; Bytes bytes; } onOff[] = {
        {Binding(MIDI_CMD_NOTE, 2, 60, 0, 127), true, {0x92, 60, 1}},    // velocity 0 would be a note off
        {Binding(MIDI_CMD_NOTE, 2, 60, 90, 127), true, {0x92, 60, 90}},
        {Binding(MIDI_CMD_NOTE, 2, 60, 90, 127), false, {0x92, 60, 0}},
        {Binding(MIDI_CMD_CONTROL, 1, 7, 10, 100), true, {0xB1, 7, 100}},
        {Binding(MIDI_CMD_CONTROL, 1, 7, 10, 100), false, {0xB1, 7, 0}},
        {Binding(MIDI_CMD_PROGRAM, 3, 12, 0, 127), true, {0xC3, 12}},
        {Binding(MIDI_CMD_PROGRAM, 3, 12, 0, 127), false, {0xC3, 12}},
        {Binding(MIDI_CMD_CONTROL, 4, 8, 0, 255), true, {0xB4, 8, 127}},
        {Binding(MIDI_CMD_NOTE, 5, 40, 0, 127, true), true, {0x95, 40, 1}},  // through the input binding
    };
    for (const auto& c : onOff) {
        COBTrigger trigger = c.trigger;
        out.TriggerOut(trigger, c.on);
        EXPECT_EQ(Sent(), Messages{c.bytes}) << int(c.trigger.midiOutTrigger.eType) << c.on;
    }
    COBTrigger none = Binding(MIDI_CMD_NONE, 0, 1, 0, 127);
    out.TriggerOut(none, true);
    EXPECT_TRUE(Sent().empty());

    // The value's place in low..high is mapped to the binding's range and the fraction dropped: 50
    // of 0..100 on 0..127 is 63.5, sent as 63. Values outside are limited to the ends, and an
    // empty range gives 0 here instead of a division by zero. Notes and program changes send
    // nothing.
    const struct { COBTrigger trigger; int value, low, high; Messages sent; } scaled[] = {
        {Binding(MIDI_CMD_CONTROL, 0, 7, 0, 127), 50, 0, 100, {{0xB0, 7, 63}}},
        {Binding(MIDI_CMD_CONTROL, 0, 7, 0, 127), 50, 0, 0, {{0xB0, 7, 0}}},
        {Binding(MIDI_CMD_CONTROL, 0, 7, 20, 40), 255, 0, 255, {{0xB0, 7, 40}}},
        {Binding(MIDI_CMD_CONTROL, 0, 7, 0, 127), 150, 0, 100, {{0xB0, 7, 127}}},  // not 190
        {Binding(MIDI_CMD_CONTROL, 0, 7, 0, 127), -20, 0, 100, {{0xB0, 7, 0}}},
        {Binding(MIDI_CMD_NOTE, 0, 7, 0, 127), 50, 0, 100, {}},
        {Binding(MIDI_CMD_PROGRAM, 0, 7, 0, 127), 50, 0, 100, {}},
    };
    for (const auto& c : scaled) {
        COBTrigger trigger = c.trigger;
        out.TriggerOut(trigger, c.value, c.low, c.high);
        EXPECT_EQ(Sent(), c.sent) << c.value << " in " << c.low << ".." << c.high;
    }
}

// The time line's MTC timer at 25 fps: four quarter frames per frame reach every port,
// the rate bits in piece 7.
TEST_F(MidiOut, TimeCodeQuarterFrames)
{
    EXPECT_EQ(out.GetMTCRateCode(), 1);
    // Frames 0, 1 and 2. The first call sends one piece and the next two send four each, nine in
    // all. Piece 7 is 0x72, as rate code 1 sits one bit up, and the last message starts a new
    // sequence with frame 2.
    for (int ms = 0; ms <= 80; ms += 40)
        out.MidiTimeCode(ms);
    EXPECT_EQ(Sent(), (Messages{{0xF1, 0x00}, {0xF1, 0x10}, {0xF1, 0x20}, {0xF1, 0x30}, {0xF1, 0x40},
                                {0xF1, 0x50}, {0xF1, 0x60}, {0xF1, 0x72}, {0xF1, 0x02}}));
    out.SetMTCFrameRate(0);
    EXPECT_EQ(out.GetMTCFrameRate(), 24);
    // 834 ms at 24 fps is frame 20, or 0x14: piece 0 carries the 4 and piece 1 the 1. The second
    // call is one frame later and sends pieces 1 to 4.
    out.MidiTimeCode(3600000 + 834);  // 01:00:00 frame 20, piece 0 of its sequence
    out.MidiTimeCode(3600000 + 834 + 42);
    EXPECT_EQ(Sent(), (Messages{{0xF1, 0x04}, {0xF1, 0x11}, {0xF1, 0x20}, {0xF1, 0x30}, {0xF1, 0x40}}));
}
