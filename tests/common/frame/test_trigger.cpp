/*
 * Checks how trigger bindings are stored, shown as text, reset and evaluated against MIDI and DMX
 * input, then covers stand-alone triggers and the text and integer forms of colours. A fully
 * populated trigger from one helper feeds the settings and reset tests, so a field that is lost or
 * left over shows up as a wrong value. The evaluation tests run tables of rows through the state,
 * value and percent functions, starting each output from a value that reveals whether it was
 * written. DMX evaluation remembers the last level in the trigger itself, so call order matters
 * there and not in the MIDI tables.
 */
#include <gtest/gtest.h>

#include "frame/OBColor.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "frame/TimeTrigger.h"

namespace {

// Builds a trigger whose values mostly differ from what InitButton sets, so tests can tell a kept
// field from a reset one.
COBTrigger FullTrigger()
{
    COBTrigger t;
    // Has to come first: InitButton resets the key, bindings, flags and slider value, and would
    // wipe the assignments below.
    t.InitButton(false, true, true, true);
    t.nKey = -1;
    t.strShortCut = ";";
    t.midiTrigger = {3, 20, 10, 90, 1, MIDI_CMD_CONTROL, ""};
    t.midiOutTrigger = {15, 60, 100, 127, 0, MIDI_CMD_NOTE, ""};
    // Both serial strings contain characters that the stored format uses or reserves (; | # %) and
    // one has a line break, so they survive a round trip only if writing escapes them and reading
    // undoes it. The literal %7C must come back as those three characters, not as a bar.
    t.strRS232Trigger = "GO#1;a|b%7C";
    t.strRS232OutTrigger = "OUT|\n#";
    t.dmxTrigger.nUniverse = 7;
    t.dmxTrigger.nDmxChannel = 0;
    t.dmxTrigger.ucLevel = 200;
    t.dmxTrigger.ucMin = 5;
    t.dmxTrigger.ucMax = 250;
    t.dmxTrigger.nMode = 2;
    t.ucSaButton = 4;
    t.ucSaRemote = 5;
    t.ucSaContact = 6;
    t.bAutoRelease = 1;
    t.bOnOff = 0;
    t.bMidiFeedBack = 1;
    t.nSliderValue = 42;
    return t;
}

// A universe table with one level set.
struct Levels {
    unsigned char u0[512] = {};
    unsigned char u1[512] = {};
    // Points into this object's own arrays. A default copy would still point at the arrays of the
    // original, so use an instance in place and do not copy it.
    unsigned char* rows[2] = {u0, u1};
    unsigned char** get() { return rows; }
};

} // namespace

TEST(TriggerSettings, FullRecordRoundTrips)
{
    const COBTrigger source = FullTrigger();
    const QString text = source.WriteTrigger();
    // The serial strings do contain #, so its absence here proves that it was escaped.
    EXPECT_FALSE(text.contains('#'));
    // Seven is the minimum number of fields ReadTrigger accepts.
    EXPECT_GE(text.split(';').size(), 7);

    COBTrigger back;
    // A separate variable keeps text unchanged for the comparisons, whatever ReadTrigger does with
    // its argument.
    QString value = text;
    back.ReadTrigger(value);
    EXPECT_EQ(back.WriteTrigger(), text);
    EXPECT_EQ(back.strShortCut, ";");
    EXPECT_EQ(back.strRS232Trigger, "GO#1;a|b%7C");
    EXPECT_EQ(back.strRS232OutTrigger, "OUT|\n#");
    EXPECT_EQ(back.midiTrigger.ucValue, 20);
    EXPECT_EQ(back.midiOutTrigger.ucChannel, 15);
    EXPECT_EQ(back.dmxTrigger.nDmxChannel, 0);
    EXPECT_EQ(back.ucSaContact, 6);
    EXPECT_EQ(back.nSliderValue, 42);
    // Display texts are rebuilt from the binding.
    EXPECT_EQ(back.midiTrigger.strText, "C20");
    EXPECT_EQ(back.midiOutTrigger.strText, "N60");
    // Channels are stored from 0 but shown from 1, so channel 0 reads C1. Mode 2 shows the range
    // 5-250 instead of the level 200.
    EXPECT_EQ(back.dmxTrigger.strText, "C1-(5-250)");
    EXPECT_EQ(back.GetStrTrigger(), "[ ; / C20 / C1-(5-250) ]");
    EXPECT_TRUE(back.HasTrigger());
}

TEST(TriggerSettings, ShortOrDamagedValues)
{
    const COBTrigger source = FullTrigger();
    const QString full = source.WriteTrigger();

    // Fewer than seven fields: nothing changes.
    COBTrigger t = source;
    // Sections 0 to 5 make six fields, one short of the minimum.
    QString shortValue = full.section(';', 0, 5);
    t.ReadTrigger(shortValue);
    EXPECT_EQ(t.WriteTrigger(), full);

    // Seven fields: the optional ones keep their values.
    COBTrigger fresh;
    fresh.InitButton(true, false, false, false);
    fresh.strRS232Trigger = "keep";
    // Sections 0 to 6 make exactly seven fields. The serial text lies beyond them, so "keep" must
    // survive while the MIDI value 20 is read.
    QString seven = full.section(';', 0, 6);
    fresh.ReadTrigger(seven);
    EXPECT_EQ(fresh.strRS232Trigger, "keep");
    EXPECT_EQ(fresh.midiTrigger.ucValue, 20);

    // A DMX address outside the universe is not taken.
    COBTrigger d;
    // Has exactly seven fields, so it passes the length check and only channel 600, above the last
    // index 511, is at fault. The mode is then not taken either, which leaves the trigger without
    // a DMX binding.
    QString bad = "-1;;0|68|0|127|0|0;0|600|127|0|255|1;0|0|0;0;1";
    d.ReadTrigger(bad);
    EXPECT_EQ(d.dmxTrigger.nDmxChannel, 0);
    EXPECT_EQ(d.dmxTrigger.nMode, 0);
}

TEST(TriggerText, GetStrTrigger)
{
    // Parts appear in the order key, MIDI, DMX. A type or mode of 0 hides its text even when the
    // text is filled in, as in the fourth row, and a serial binding alone still gives [...].
    const struct {
        const char* key;
        int midiType;
        const char* midiText;
        int dmxMode;
        const char* dmxText;
        const char* serial;
        const char* expected;
    } rows[] = {
        {"F1", 0, "", 0, "", "", "[ F1 ]"},
        {"F1", 0, "", 1, "C1-127", "", "[ F1 / C1-127 ]"},
        {"", 1, "N60", 0, "", "", "[ N60 ]"},
        {"", 0, "N60", 0, "", "", "[...]"},
        {"", 0, "", 0, "", "GO", "[...]"},
        {"", 0, "", 2, "C3-(0-255)", "", "[ C3-(0-255) ]"},
        {"A", 2, "C7", 1, "C1-5", "", "[ A / C7 / C1-5 ]"},
    };
    for (const auto& r : rows) {
        COBTrigger t;
        t.InitButton(true, false, false, false);
        t.strShortCut = r.key;
        t.midiTrigger.eType = r.midiType;
        t.midiTrigger.strText = r.midiText;
        t.dmxTrigger.nMode = r.dmxMode;
        t.dmxTrigger.strText = r.dmxText;
        t.strRS232Trigger = r.serial;
        // The MIDI output and the stand-alone button are set for every row, although no expected
        // text mentions them: neither may leak into the display.
        t.midiOutTrigger.eType = MIDI_CMD_NOTE;
        t.midiOutTrigger.strText = "N1";
        t.ucSaButton = 1;
        EXPECT_EQ(t.GetStrTrigger(), QString(r.expected)) << r.expected;
    }
}

TEST(TriggerText, DisplayTextsOfBindings)
{
    CMidiTrigger m;
    m.ucValue = 9;
    // Types 1, 2 and 3 choose the letters N, C and P. The same object is reused, so type 4 coming
    // after "P9" also proves that an old text is cleared.
    const struct { int type; const char* text; } midi[] = {{0, ""}, {1, "N9"}, {2, "C9"}, {3, "P9"}, {4, ""}};
    for (const auto& r : midi) {
        m.eType = r.type;
        m.UpdateText();
        EXPECT_EQ(m.strText, QString(r.text));
    }
    CDmxTrigger d;
    // The highest channel index, shown as 512.
    d.nDmxChannel = 511;
    d.ucLevel = 100;
    d.ucMin = 10;
    d.ucMax = 20;
    const struct { int mode; const char* text; } dmx[] = {{0, ""}, {1, "C512-100"}, {2, "C512-(10-20)"}};
    for (const auto& r : dmx) {
        d.nMode = r.mode;
        d.UpdateText();
        EXPECT_EQ(d.strText, QString(r.text));
    }
}

TEST(TriggerInit, InitButtonByAnyValue)
{
    // Starting from a full trigger means that the values expected below must come from the reset,
    // not from construction.
    COBTrigger any = FullTrigger();
    CTimeTrigger schedule;
    any.pTimeTrigger = &schedule;
    any.InitButton(true, false, true, false);
    COBTrigger held = FullTrigger();
    held.InitButton(false, true, true, false);

    // The two calls differ in their first two arguments. The any-value form lowers the minimum to
    // 0, while the other keeps thresholds of 64 for MIDI and 127 for DMX.
    EXPECT_EQ(any.midiTrigger.ucMin, 0);
    EXPECT_EQ(any.dmxTrigger.ucMin, 0);
    EXPECT_EQ(held.midiTrigger.ucMin, 64);
    EXPECT_EQ(held.midiOutTrigger.ucMin, 64);
    EXPECT_EQ(held.dmxTrigger.ucMin, 127);
    EXPECT_EQ(any.bCanAutoRelease, 0);
    EXPECT_EQ(held.bCanAutoRelease, 1);
    for (const COBTrigger* t : {&any, &held}) {
        EXPECT_EQ(t->midiTrigger.ucValue, 68);
        EXPECT_EQ(t->midiTrigger.ucMax, 127);
        EXPECT_EQ(t->dmxTrigger.ucLevel, 127);
        EXPECT_EQ(t->dmxTrigger.ucMax, 255);
        EXPECT_EQ(t->bSlider, 0);
        EXPECT_EQ(t->bHasOutput, 1);
        EXPECT_EQ(t->nKey, -1);
        EXPECT_EQ(t->nSliderValue, 100);
        EXPECT_EQ(t->nSliderDefault, 100);
        EXPECT_EQ(t->nFollowStart, -1);
        // One of the two pointed at a schedule before the call; the reset drops the pointer. The
        // schedule is a local variable here, so it must not be deleted.
        EXPECT_EQ(t->pTimeTrigger, nullptr);
        EXPECT_EQ(t->bOnOff, 1);
        EXPECT_EQ(t->bAutoRelease, 0);
        EXPECT_EQ(t->bMidiFeedBack, 0);
        EXPECT_TRUE(t->strRS232OutTrigger.isEmpty());
        EXPECT_FALSE(t->HasTrigger());
        EXPECT_EQ(t->GetStrTrigger(), "[...]");
    }
}

TEST(TriggerInit, InitSliderAndCopy)
{
    COBTrigger t = FullTrigger();
    t.InitSlider(0, 100);
    EXPECT_EQ(t.bSlider, 1);
    EXPECT_EQ(t.nSliderMin, 0);
    EXPECT_EQ(t.nSliderMax, 100);
    // The helper had set 42, so InitSlider replaces the value as well as the range.
    EXPECT_EQ(t.nSliderValue, 100);
    EXPECT_FALSE(t.HasTrigger());
    EXPECT_EQ(t.midiOutTrigger.eType, 0);
    EXPECT_TRUE(t.strRS232OutTrigger.isEmpty());
    EXPECT_EQ(t.bOnOff, 1);

    // Copies share the schedule they point at; they never own it.
    CTimeTrigger schedule;
    COBTrigger source = FullTrigger();
    // The schedule is a local declared before both triggers, so it outlives them. A trigger that
    // deleted it on destruction would break here.
    source.pTimeTrigger = &schedule;
    COBTrigger copy;
    copy.Copy(source);
    EXPECT_EQ(copy.WriteTrigger(), source.WriteTrigger());
    EXPECT_EQ(copy.pTimeTrigger, &schedule);
    EXPECT_EQ(copy.dmxTrigger.nUniverse, 7);
}

TEST(TriggerInit, HasTriggerAndShortCut)
{
    COBTrigger t;
    EXPECT_FALSE(t.HasTrigger());
    t.dmxTrigger.nDmxChannel = 0;  // first channel of the universe
    // Channel 0 is a valid address, so the mode, not the channel, tells whether a DMX binding
    // exists.
    t.dmxTrigger.nMode = 1;
    EXPECT_TRUE(t.HasTrigger());
    COBTrigger sa;
    sa.ucSaRemote = 2;
    EXPECT_TRUE(sa.HasTrigger());

    COBTrigger byCode;
    // With a key code set, the code alone decides: F1 matches despite the name "other", and F2
    // fails despite the name "F1".
    byCode.nKey = Qt::Key_F1;
    byCode.strShortCut = "F1";
    EXPECT_TRUE(byCode.IsShortCut(Qt::Key_F1, "other"));
    EXPECT_FALSE(byCode.IsShortCut(Qt::Key_F2, "F1"));
    COBTrigger byName;
    // A code of 0 falls back to comparing names, and the code passed in is then ignored.
    byName.nKey = 0;
    byName.strShortCut = "F1";
    EXPECT_TRUE(byName.IsShortCut(Qt::Key_F2, "F1"));
    EXPECT_FALSE(byName.IsShortCut(0, "F2"));
    COBTrigger none;
    // The key code matches, but a trigger without a shortcut name never counts as bound to a key.
    none.nKey = Qt::Key_F1;
    EXPECT_FALSE(none.IsShortCut(Qt::Key_F1, ""));
}

TEST(TriggerEval, MidiStateAndValue)
{
    // Lies outside the expected results of 0 to 255, so an output that was not written is
    // recognisable.
    const int KEEP = -7;
    // For control changes the value is scaled over min to max: with 10 to 90, an input of 50 gives
    // (50-10)*255/80 = 127 after truncation, and 50 percent. Inputs outside the range clamp, and
    // equal bounds give 0 at the bound and full above it, with no division by zero. The second
    // state function is on at either bound but not between them. A note-on switches between target
    // and 0 depending on the current value, and the percent function returns that target unscaled.
    const struct {
        int type, min, max, value, current, target;
        bool applies;
        int state;  // -1: unchanged
        bool applies2;
        int state2;
        bool valueApplies;
        int out, percent;  // KEEP: unchanged
    } rows[] = {
        // type 0 and program changes never apply
        {0, 0, 127, 64, 0, 255, false, -1, false, -1, false, KEEP, KEEP},
        {3, 0, 127, 64, 0, 255, false, -1, false, -1, false, KEEP, KEEP},
        // note on / off
        {1, 0, 127, 1, 0, 255, true, 1, true, 1, true, 255, 255},
        {1, 0, 127, 1, 255, 255, true, 1, true, 1, true, 0, 0},
        {1, 0, 127, 0, 0, 255, true, 0, true, 0, false, KEEP, KEEP},
        // control change: bounds and scaling
        {2, 10, 90, 10, 0, 0, true, 1, true, 1, true, 0, 0},
        {2, 10, 90, 90, 0, 0, true, 1, true, 1, true, 255, 100},
        {2, 10, 90, 50, 0, 0, true, 1, true, 0, true, 127, 50},
        {2, 10, 90, 9, 0, 0, true, 0, true, 0, true, 0, 0},
        {2, 10, 90, 127, 0, 0, true, 0, true, 0, true, 255, 100},
        {2, 64, 64, 64, 0, 0, true, 1, true, 1, true, 0, 0},
        {2, 64, 64, 65, 0, 0, true, 0, true, 0, true, 255, 100},
        // unknown type: applies, nothing changes
        {9, 0, 127, 5, 0, 0, true, -1, true, -1, true, KEEP, KEEP},
    };
    for (const auto& r : rows) {
        CMidiTrigger m;
        m.eType = r.type;
        m.ucMin = r.min;
        m.ucMax = r.max;
        // Start from the opposite of the expected state (true when it must stay).
        bool on = r.state == -1 ? true : !r.state;
        bool on2 = r.state2 == -1 ? true : !r.state2;
        int out = KEEP, pct = KEEP;
        SCOPED_TRACE(testing::Message() << "type " << r.type << " value " << r.value << " current " << r.current);
        EXPECT_EQ(GetMidiTriggerState(&m, r.value, on), r.applies);
        EXPECT_EQ(on, r.state == -1 ? true : bool(r.state));
        EXPECT_EQ(GetMidiTriggerState2(&m, r.value, on2), r.applies2);
        EXPECT_EQ(on2, r.state2 == -1 ? true : bool(r.state2));
        EXPECT_EQ(GetMidiTriggerValue(&m, r.value, r.current, r.target, out), r.valueApplies);
        EXPECT_EQ(out, r.out);
        EXPECT_EQ(GetMidiTriggerPercent(&m, r.value, r.current, r.target, pct),
                  r.valueApplies);
        EXPECT_EQ(pct, r.percent);
    }
}

TEST(TriggerEval, DmxStateAndValue)
{
    const int KEEP = -7;
    // Mode 1 scales from the level up to 255: level 127 and input 191 give 64*255/128 = 127. Mode
    // 2 scales from min to max. The second state is on only at the exact level in mode 1 and at
    // the upper bound in mode 2, unlike MIDI, where the lower bound counts too. Inputs are never
    // 0, because a new trigger remembers level 0 and would report no change.
    const struct {
        int mode, level, min, max, input;
        int state, state2;  // -1: unchanged
        int value, percent; // KEEP: unchanged
    } rows[] = {
        {1, 127, 0, 255, 126, 0, 0, 0, 0},
        {1, 127, 0, 255, 127, 1, 1, 0, 0},
        {1, 127, 0, 255, 191, 1, 0, 127, 50},
        {1, 127, 0, 255, 255, 1, 0, 255, 100},
        {1, 0, 0, 255, 1, 1, 0, 1, 0},
        {1, 255, 0, 255, 255, 1, 1, 0, 0},
        {2, 0, 10, 90, 10, 1, 0, 0, 0},
        {2, 0, 10, 90, 90, 1, 1, 255, 100},
        {2, 0, 10, 90, 50, 1, 0, 127, 50},
        {2, 0, 10, 90, 91, 0, 0, 255, 100},
        {2, 0, 10, 90, 9, 0, 0, 0, 0},
        {2, 0, 80, 80, 80, 1, 1, 0, 0},
        {2, 0, 80, 80, 81, 0, 0, 255, 100},
        {3, 0, 0, 255, 5, -1, -1, KEEP, KEEP},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " input " << r.input);
        Levels in;
        // Last channel of the second universe, so a wrong row or an index off by one reads 0
        // instead.
        in.u1[511] = static_cast<unsigned char>(r.input);
        auto make = [&r] {
            CDmxTrigger d;
            d.nMode = r.mode;
            d.nUniverse = 1;
            d.nDmxChannel = 511;
            d.ucLevel = r.level;
            d.ucMin = r.min;
            d.ucMax = r.max;
            return d;
        };
        // Each function gets its own trigger: evaluating stores the level, and a second call on
        // the same one would return false as unchanged.
        CDmxTrigger a = make(), b = make(), c = make(), e = make();
        bool on = r.state != 1, on2 = r.state2 != 1;
        int value = KEEP, pct = KEEP;
        EXPECT_TRUE(GetDmxTriggerState(&a, 1, in.get(), on));
        EXPECT_EQ(on, r.state == -1 ? true : bool(r.state));
        EXPECT_TRUE(GetDmxTriggerState2(&b, 1, in.get(), on2));
        EXPECT_EQ(on2, r.state2 == -1 ? true : bool(r.state2));
        EXPECT_TRUE(GetDmxTriggerValue(&c, 1, in.get(), value));
        EXPECT_EQ(value, r.value);
        EXPECT_TRUE(GetDmxTriggerPercent(&e, 1, in.get(), pct));
        EXPECT_EQ(pct, r.percent);
        // The level is remembered even for the unknown mode 3, which leaves the outputs alone.
        EXPECT_EQ(a.ucLastLevel, r.input);
    }
}

TEST(TriggerEval, DmxChangeTest)
{
    Levels in;
    CDmxTrigger d;
    d.nMode = 1;
    d.nUniverse = 0;
    d.nDmxChannel = 0;
    bool on = false;
    int value = 0;

    in.u0[0] = 200;
    EXPECT_TRUE(GetDmxTriggerState(&d, 0, in.get(), on));
    EXPECT_TRUE(on);
    EXPECT_FALSE(GetDmxTriggerState(&d, 0, in.get(), on));  // same level again
    // The remembered level is shared by the functions, so the state call above has already used up
    // this change for the value call.
    EXPECT_FALSE(GetDmxTriggerValue(&d, 0, in.get(), value));
    in.u0[0] = 0;  // back to the level remembered at construction
    EXPECT_TRUE(GetDmxTriggerState(&d, 0, in.get(), on));
    EXPECT_FALSE(on);
    in.u1[0] = 50;
    EXPECT_FALSE(GetDmxTriggerState(&d, 1, in.get(), on));  // another universe
    // The 50 in the other universe must not be remembered, or the next real change could be
    // missed.
    EXPECT_EQ(d.ucLastLevel, 0);

    CDmxTrigger unbound;
    in.u0[0] = 99;
    EXPECT_FALSE(GetDmxTriggerState(&unbound, 0, in.get(), on));
    EXPECT_EQ(unbound.ucLastLevel, 0);
    CDmxTrigger outside = d;
    // Valid indexes are 0 to 511. This one has to be refused before the table is read, since a row
    // holds only 512 levels.
    outside.nDmxChannel = 512;
    EXPECT_FALSE(GetDmxTriggerValue(&outside, 0, in.get(), value));
}

TEST(StandAloneTrigger, IsSetAndCopyTimeTrigger)
{
    // Index 0 is a real button or contact and counts as set. A DMX level without a channel, or a
    // restart flag alone, does not start anything and so does not count.
    const struct { const char* what; void (*set)(CSATrigger&); bool expected; } rows[] = {
        {"new", [](CSATrigger&) {}, false},
        {"button 0", [](CSATrigger& t) { t.nButton = 0; }, true},
        {"contact 0", [](CSATrigger& t) { t.nContact = 0; }, true},
        {"remote", [](CSATrigger& t) { t.ucRemote = 1; }, true},
        {"dmx in", [](CSATrigger& t) { t.ucInChannel = 1; }, true},
        {"dmx level only", [](CSATrigger& t) { t.ucInLevel = 9; }, false},
        {"start date", [](CSATrigger& t) { t.bStart = true; }, true},
        {"light sensor", [](CSATrigger& t) { t.usStopLSValue = 300; }, true},
        {"restart only", [](CSATrigger& t) { t.bRestart = true; }, false},
    };
    for (const auto& r : rows) {
        CSATrigger t;
        r.set(t);
        EXPECT_EQ(t.IsSet(), r.expected) << r.what;
    }

    CSATrigger src;
    src.nButton = 3;
    src.ucContactType = 4;
    src.bRepeat = src.bStart = src.bStop = src.bReleaseTime = true;
    src.ucStartLSSens = 1;
    src.usStartLSValue = 100;
    src.ucDayStop = 12;
    src.dateStart = QDate(2024, 1, 2);
    src.timeStop = QTime(23, 59);
    src.bMonths[11] = true;
    src.bDaysOfWeek[0] = false;
    CSATrigger dst;
    // Takes over the schedule, light sensor and repeat settings but not the button or contact
    // type: the source has 3 and 4 there, while the target must still show -1 and 1.
    dst.CopyTimeTrigger(src);
    EXPECT_EQ(dst.nButton, -1);
    EXPECT_EQ(dst.ucContactType, 1);
    EXPECT_TRUE(dst.bRepeat && dst.bStart && dst.bStop && dst.bReleaseTime);
    EXPECT_EQ(dst.ucStartLSSens, 1);
    EXPECT_EQ(dst.usStartLSValue, 100);
    EXPECT_EQ(dst.ucDayStop, 12);
    EXPECT_EQ(dst.dateStart, QDate(2024, 1, 2));
    EXPECT_EQ(dst.timeStop, QTime(23, 59));
    EXPECT_TRUE(dst.bMonths[11]);
    EXPECT_FALSE(dst.bDaysOfWeek[0]);
}

TEST(ObColor, TextAndSettingsForms)
{
    const COBColor c(255, 128, 0, 255);
    EXPECT_EQ(c.GetStrColor(), "255|128|0|255");
    EXPECT_EQ(COBColor(c.GetStrColor()), c);
    // A component of 255 reaches the sign bit, so negative numbers are ordinary stored colours. -1
    // is the one with all four components at 255.
    EXPECT_LT(c.ToInt(), 0);
    EXPECT_EQ(COBColor::FromInt(c.ToInt()), c);
    EXPECT_EQ(COBColor::FromInt(-1), COBColor(255, 255, 255, 255));
    // Fewer than four parts give the default colour. With four parts, unreadable or empty ones
    // become 0 and large ones wrap to a byte: 300 - 256 = 44.
    EXPECT_EQ(COBColor("1|2|3"), COBColor());
    EXPECT_EQ(COBColor("1|x||300"), COBColor(1, 0, 0, 44));
}
