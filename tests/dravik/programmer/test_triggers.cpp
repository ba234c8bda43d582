/*
 * Drives key, MIDI and DMX input through a show's channel and preset triggers and checks where the
 * resulting level ends up. STriggerShow creates the bindings and joins the show to fake windows
 * that log their calls. A channel on the visible faders page shows up as a logged fader move, any
 * other channel in the live levels, and a preset as a call to the selection panel. For MIDI and
 * DMX the Update calls must run after binding, because they set the flags that let events through;
 * the key tests work without them. The last test covers removing parts of a record.
 */
#include <gtest/gtest.h>

#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "frame/ChannelTrigger.h"

namespace {
// A show with its fake windows; the faders page shows universe 0, channels 0 to 63.
struct STriggerShow {
    // The order of these members matters: show refers into kit, and fake is built from show.
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake{show};

    // Takes universe before address and swaps them for AddChannelTrigger(). The reference stays
    // usable when more channels are added, as the show's list holds pointers to the records.
    COBTrigger& Channel(int universe, int address, int value = 255)
    {
        COBTrigger& trigger = show.AddChannelTrigger(address, universe)->trigger;
        trigger.nSliderValue = value;
        return trigger;
    }
    // The triggers are elements of the list itself, so growing the same list may move them. Do not
    // hold the returned reference across another call for the same bank and type.
    COBTrigger& Preset(int bank, obChannelType type, int index, int value = 255)
    {
        show.AllocatePresetTrigger(type, index, bank == 1);
        COBTrigger& trigger = show.presetTriggers[bank][type][index];
        trigger.nSliderValue = value;
        return trigger;
    }
    // (fader, level) of each fader move, in order.
    QList<QPoint> Faders() const
    {
        QList<QPoint> list;
        for (const SShowCall& call : fake.log.calls)
            if (call.name == "DmxChannelsWnd.SetFaderValue")
                list.append(QPoint(call.args.at(0).toInt(), call.args.at(1).toInt()));
        return list;
    }
    // The arguments of each call of that name, in order.
    QList<QVariantList> Calls(const QString& name) const
    {
        QList<QVariantList> list;
        for (const SShowCall& call : fake.log.calls)
            if (call.name == name)
                list.append(call.args);
        return list;
    }
};

// Leaves ucMin and ucMax at their defaults. Both numbers must fit into an unsigned char, or the
// cast cuts them.
void BindNote(COBTrigger& t, int channel, int note)
{
    t.midiTrigger.eType = MIDI_CMD_NOTE;
    t.midiTrigger.ucChannel = static_cast<unsigned char>(channel);
    t.midiTrigger.ucValue = static_cast<unsigned char>(note);
}
}

TEST(ChannelTriggers, KeysMatchByCodeOrByTextAndToggle)
{
    STriggerShow s;
    s.fake.dmxChannelsWnd.universe = 3;     // the channels below have no fader
    COBTrigger& byText = s.Channel(1, 20, 200);
    byText.nKey = 0;
    byText.strShortCut = "a";
    COBTrigger& byCode = s.Channel(1, 21, 90);
    byCode.nKey = 65;
    byCode.strShortCut = "A";
    COBTrigger& unbound = s.Channel(1, 22);
    unbound.nKey = 65;                      // a code without a key text binds nothing

    // The code matches no trigger, so only the text can. Channel 21 stays untouched because "A"
    // and "a" differ.
    s.show.KeyPressEvent(12345, "a");
    EXPECT_EQ(s.show.liveLevels[1][20], 200);
    EXPECT_EQ(s.show.liveFlags[1][21], 0);
    // The reverse case: the text "x" matches nothing, and code 65 finds channel 21. Channel 22 has
    // the same code but no key text, so it stays off.
    s.show.KeyPressEvent(65, "x");
    EXPECT_EQ(s.show.liveLevels[1][21], 90);
    EXPECT_EQ(s.show.liveFlags[1][22], 0);
    EXPECT_EQ(s.show.outputLevels[1][20], 200);

    // Pressed again at the trigger value: back to 0.
    s.show.KeyPressEvent(0, "a");
    EXPECT_EQ(s.show.liveLevels[1][20], 0);
    // The flag stays set at level 0: the toggle holds the channel at zero and does not release it.
    EXPECT_EQ(s.show.liveFlags[1][20], 1);
    s.show.KeyPressEvent(0, "a");
    EXPECT_EQ(s.show.liveLevels[1][20], 200);
}

TEST(PresetTriggers, KeysHandTheToggledValueToThePresetsPanel)
{
    STriggerShow s;
    COBTrigger& gobo = s.Preset(0, CHANNEL_GOBO_WHEEL, 1, 40);
    gobo.strShortCut = "g";
    gobo.nKey = 0;
    COBTrigger& second = s.Preset(1, CHANNEL_GOBO_WHEEL, 0, 60);
    second.strShortCut = "g";
    second.nKey = 0;
    COBTrigger& listZero = s.Preset(0, CHANNEL_UNDEF, 0);
    listZero.strShortCut = "g";
    listZero.nKey = 0;

    // The panel reports 40 as the current value. The first trigger also has 40, so it toggles to
    // 0, while the second has 60 and sends 60. The logged arguments are bank, type, index and
    // value. The trigger in list 0 has the same key but sends nothing.
    s.fake.selPresetsWnd.triggerValue = 40;
    s.show.KeyPressEvent(0, "g");
    EXPECT_EQ(s.Calls("SelPresetsWnd.SetTriggerValue"),
              (QList<QVariantList>{{0, int(CHANNEL_GOBO_WHEEL), 1, 0}, {1, int(CHANNEL_GOBO_WHEEL), 0, 60}}));
    EXPECT_EQ(s.fake.log.Args("SelPresetsWnd.GetTriggerValue"), (QVariantList{1, int(CHANNEL_GOBO_WHEEL), 0}));

    // Without a selection panel the control counts as 0 and nothing is applied.
    s.fake.presetsWnd.selPresetsWnd = nullptr;
    s.fake.log.Clear();
    s.show.KeyPressEvent(0, "g");
    EXPECT_TRUE(s.fake.log.calls.isEmpty());
}

TEST(ChannelTriggers, MidiNotesAndControlChanges)
{
    STriggerShow s;
    COBTrigger& note = s.Channel(0, 5, 180);
    BindNote(note, 1, 60);
    COBTrigger& control = s.Channel(0, 6);
    control.midiTrigger.eType = MIDI_CMD_CONTROL;
    control.midiTrigger.ucChannel = 1;
    control.midiTrigger.ucValue = 7;
    control.midiTrigger.ucMin = 27;
    control.midiTrigger.ucMax = 127;
    COBTrigger& program = s.Channel(0, 7);
    program.midiTrigger.eType = MIDI_CMD_PROGRAM;
    program.midiTrigger.ucChannel = 1;
    program.midiTrigger.ucValue = 3;
    COBTrigger& preset = s.Preset(0, CHANNEL_PRISM, 0, 150);
    // Bound to the same note as channel 5, so one event has to reach both kinds of trigger.
    BindNote(preset, 1, 60);

    // The flags gate the walks.
    s.show.MidiEvent(MIDI_CMD_NOTE, 1, 60, 1);
    EXPECT_TRUE(s.fake.log.calls.isEmpty());
    s.show.UpdateChannelTriggers();
    s.show.UpdatePresetTriggers();

    s.show.MidiEvent(MIDI_CMD_NOTE, 1, 60, 0);      // note off
    s.show.MidiEvent(MIDI_CMD_NOTE, 2, 60, 1);      // another MIDI channel
    s.show.MidiEvent(MIDI_CMD_NOTE, 1, 61, 1);      // another note
    // Equals the binding of channel 7 in type, channel and value, yet a program change must fire
    // nothing here.
    s.show.MidiEvent(MIDI_CMD_PROGRAM, 1, 3, 1);
    EXPECT_TRUE(s.fake.log.calls.isEmpty());

    s.show.MidiEvent(MIDI_CMD_NOTE, 1, 60, 1);
    EXPECT_EQ(s.Faders(), QList<QPoint>{QPoint(5, 180)});
    EXPECT_EQ(s.Calls("SelPresetsWnd.SetTriggerValue"), (QList<QVariantList>{{0, int(CHANNEL_PRISM), 0, 150}}));

    // A note on at the trigger value switches the channel off.
    s.show.outputLevels[0][5] = 180;
    s.fake.log.Clear();
    s.show.MidiEvent(MIDI_CMD_NOTE, 1, 60, 1);
    EXPECT_EQ(s.Faders(), QList<QPoint>{QPoint(5, 0)});

    s.fake.log.Clear();
    for (int value : {0, 27, 77, 127})
        s.show.MidiEvent(MIDI_CMD_CONTROL, 1, 7, value);
    // The range 27 to 127 is stretched over 0 to 255. Value 77 gives (77 - 27) * 255 / 100 =
    // 127.5, cut to 127, and 0 lies below the range and is held at 0.
    EXPECT_EQ(s.Faders(), (QList<QPoint>{QPoint(6, 0), QPoint(6, 0), QPoint(6, 127), QPoint(6, 255)}));
}

TEST(ChannelTriggers, DmxInputFiresOnceAPerLevelChangeInItsOwnUniverse)
{
    STriggerShow s;
    s.fake.dmxChannelsWnd.universe = 2;
    // In mode 1 the part above ucLevel is stretched over the full range: input 191 gives (191 -
    // 127) * 255 / (255 - 127) = 127.5, cut to 127, and input 255 gives 255.
    COBTrigger& threshold = s.Channel(2, 7);
    threshold.dmxTrigger.nUniverse = 2;
    threshold.dmxTrigger.nDmxChannel = 100;
    threshold.dmxTrigger.nMode = 1;
    threshold.dmxTrigger.ucLevel = 127;
    // In mode 2 the span from ucMin to ucMax is stretched instead: input 100 gives (100 - 50) *
    // 255 / 100, again cut to 127. It listens to universe 3 but drives a channel of universe 2, so
    // the input universe must decide which check fires it.
    COBTrigger& range = s.Channel(2, 8);
    range.dmxTrigger.nUniverse = 3;
    range.dmxTrigger.nDmxChannel = 0;
    range.dmxTrigger.nMode = 2;
    range.dmxTrigger.ucMin = 50;
    range.dmxTrigger.ucMax = 150;
    // Sets no ucLevel, so the 127 expected for it below rests on the default of CDmxTrigger.
    COBTrigger& preset = s.Preset(1, CHANNEL_ZOOM, 2);
    preset.dmxTrigger.nUniverse = 2;
    preset.dmxTrigger.nDmxChannel = 100;
    preset.dmxTrigger.nMode = 1;
    s.show.UpdateChannelTriggers();
    s.show.UpdatePresetTriggers();

    s.show.dmxInLevels[2][100] = 191;
    s.show.dmxInLevels[3][0] = 100;
    s.show.CheckDmxTriggers(2);
    s.show.CheckDmxTriggers(2);             // the same level again
    EXPECT_EQ(s.Faders(), QList<QPoint>{QPoint(7, 127)});
    EXPECT_EQ(s.Calls("SelPresetsWnd.SetTriggerValue"), (QList<QVariantList>{{1, int(CHANNEL_ZOOM), 2, 127}}));

    s.fake.log.Clear();
    s.show.CheckDmxTriggers(4);             // beyond the universe count
    s.show.CheckDmxTriggers(-1);
    EXPECT_TRUE(s.fake.log.calls.isEmpty());
    // The input of universe 3 was set before the checks of universe 2, and its change must still
    // be pending here.
    s.show.CheckDmxTriggers(3);
    EXPECT_EQ(s.Faders(), QList<QPoint>{QPoint(8, 127)});

    s.fake.log.Clear();
    s.show.dmxInLevels[2][100] = 255;
    s.show.CheckDmxTriggers(2);
    EXPECT_EQ(s.Faders(), QList<QPoint>{QPoint(7, 255)});
}

TEST(ChannelTriggers, ATriggeredLevelGoesThroughTheFaderOrTheFixtureChannel)
{
    STriggerShow s;
    CFixtureProfile* profile = AddBuiltProfile(s.show, "spot.dpf", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_SHUTTER);
        AddTestChannel(m, CHANNEL_DIMMER, {}, true);
    });
    s.kit.Patch(profile, 1, 300);
    // The page now shows channels 64 to 127, so channel 100 is fader 100 - 64 = 36.
    s.fake.dmxChannelsWnd.firstAddress = 64;

    s.show.SetChannelTriggerValue(0, 100, 70);  // the faders page's universe, its page
    s.show.SetChannelTriggerValue(0, 128, 70);  // one past its last fader: kept as it is
    s.show.SetChannelTriggerValue(0, 63, 70);
    s.show.SetChannelTriggerValue(0, 512, 70);  // outside the show
    EXPECT_EQ(s.Faders(), QList<QPoint>{QPoint(36, 70)});
    EXPECT_EQ(s.show.liveFlags[0][128], 0);
    EXPECT_EQ(s.show.liveFlags[0][63], 0);

    // Another universe: the fixture channel, its fine byte at its current output level.
    s.show.outputLevels[1][302] = 33;
    s.show.liveLevels[1][302] = 99;
    s.show.SetChannelTriggerValue(1, 301, 200);
    EXPECT_EQ(s.show.liveLevels[1][301], 200);
    EXPECT_EQ(s.show.liveLevels[1][302], 33);
    s.show.SetChannelTriggerValue(1, 10, 300);  // a raw channel, the level held to 255
    EXPECT_EQ(s.show.liveLevels[1][10], 255);
}

TEST(ChannelTriggers, RemovingOnePartKeepsTheRecordWhileAnotherBindingRemains)
{
    enum Part { MIDI_IN, MIDI_OUT, DMX };
    // What is bound, the part removed, and whether the record stays.
    const struct {
        const char* name;
        bool midiIn, midiOut, dmx, key, feedback;
        Part removed;
        bool kept;
    } rows[] = {
        {"MIDI in alone", true, false, false, false, false, MIDI_IN, false},
        {"MIDI in with feedback", true, false, false, false, true, MIDI_IN, true},
        {"MIDI in beside MIDI out", true, true, false, false, false, MIDI_IN, true},
        {"MIDI in beside DMX", true, false, true, false, false, MIDI_IN, true},
        {"MIDI out alone", false, true, false, false, false, MIDI_OUT, false},
        {"MIDI out beside MIDI in", true, true, false, false, false, MIDI_OUT, true},
        {"MIDI out beside DMX", false, true, true, false, false, MIDI_OUT, true},
        {"DMX alone", false, false, true, false, false, DMX, false},
        {"DMX beside MIDI in", true, false, true, false, false, DMX, true},
        {"DMX beside MIDI out", false, true, true, false, false, DMX, true},
        {"DMX beside a key", false, false, true, true, false, DMX, true},
        {"MIDI in beside a key", true, false, false, true, false, MIDI_IN, true},
        {"MIDI out beside a key", false, true, false, true, false, MIDI_OUT, true},
    };
    for (const auto& row : rows) {
        CTestShow t;
        CShow& show = t.show;
        // Same address in another universe: it must outlast each removal, which proves that both
        // numbers are compared.
        CChannelTrigger* other = show.AddChannelTrigger(4, 0);
        COBTrigger& trigger = show.AddChannelTrigger(4, 1)->trigger;
        if (row.midiIn)
            BindNote(trigger, 2, 64);
        // Text and last level are filled in before the removal, so that finding them reset
        // afterwards means something.
        trigger.midiTrigger.UpdateText();
        if (row.midiOut)
            trigger.midiOutTrigger.eType = MIDI_CMD_CONTROL;
        if (row.dmx) {
            trigger.dmxTrigger.nMode = 2;
            trigger.dmxTrigger.nDmxChannel = 9;
            trigger.dmxTrigger.ucLastLevel = 200;
            trigger.dmxTrigger.UpdateText();
        }
        if (row.key)
            trigger.strShortCut = "k";
        trigger.bMidiFeedBack = row.feedback;

        // Each call returns the remaining trigger, or null once the record is gone. From here on
        // only left is read, as trigger may refer to a removed record.
        COBTrigger* left = row.removed == MIDI_IN    ? show.RemoveMidiInChannelTrigger(4, 1)
                           : row.removed == MIDI_OUT ? show.RemoveMidiOutChannelTrigger(4, 1)
                                                     : show.RemoveDmxChannelTrigger(4, 1);
        EXPECT_EQ(show.channelTriggers.size(), row.kept ? 2 : 1) << row.name;
        EXPECT_EQ(show.channelTriggers.first(), other) << row.name;
        EXPECT_EQ(left, show.GetChannelTrigger(4, 1)) << row.name;
        if (!left)
            continue;
        // Freshly built objects supply the expected defaults, so the checks hold if a default
        // value changes.
        const CMidiTrigger emptyMidi;
        const CDmxTrigger emptyDmx;
        if (row.removed == MIDI_IN) {
            EXPECT_EQ(left->midiTrigger.eType, 0) << row.name;
            EXPECT_EQ(left->midiTrigger.ucValue, emptyMidi.ucValue) << row.name;
            EXPECT_TRUE(left->midiTrigger.strText.isEmpty()) << row.name;
        } else if (row.removed == MIDI_OUT) {
            EXPECT_EQ(left->midiOutTrigger.eType, 0) << row.name;
        } else {
            EXPECT_EQ(left->dmxTrigger.nMode, 0) << row.name;
            EXPECT_EQ(left->dmxTrigger.nDmxChannel, emptyDmx.nDmxChannel) << row.name;
            EXPECT_EQ(left->dmxTrigger.ucLastLevel, 0) << row.name;
            EXPECT_TRUE(left->dmxTrigger.strText.isEmpty()) << row.name;
        }
        // Removing a MIDI or DMX part must not touch the key binding.
        EXPECT_EQ(left->strShortCut, row.key ? "k" : "") << row.name;
    }

    CTestShow t;
    CShow& show = t.show;
    EXPECT_EQ(show.RemoveDmxChannelTrigger(1, 1), nullptr);     // no such record
    // Two records may share one address. Removal takes just the first, and the lookup then finds
    // the second.
    show.AddChannelTrigger(1, 1);
    CChannelTrigger* second = show.AddChannelTrigger(1, 1);
    show.RemoveChannelTrigger(1, 1);                            // the first one goes
    EXPECT_EQ(show.channelTriggers, QList<CChannelTrigger*>{second});
    EXPECT_EQ(show.GetChannelTrigger(1, 1), &second->trigger);
    EXPECT_EQ(show.GetChannelTrigger(1, 0), nullptr);
}
