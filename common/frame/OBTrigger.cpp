/*
 * Converts trigger bindings to and from their settings text, builds their display text, and
 * decides what an incoming MIDI or DMX event does to them. WriteTrigger and ReadTrigger go through
 * the paired ToText and FromText helpers, which must agree on field order. The evaluators come in
 * two families: the State functions yield on or off, the Value and Percent functions a scaled
 * number. DMX evaluation stores the last level in the binding itself, so a second evaluation of
 * the same levels reports nothing.
 */
#include "frame/OBTrigger.h"

#include "frame/IniFile.h"
#include "frame/SATrigger.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

const int NB_DMX_CHANNELS = 512;

unsigned char ToByte(const QString& text)
{
    return static_cast<unsigned char>(CIniFile::ToInt(text, 0, 255));
}

// strText is left out because MidiFromText recomputes it.
QString MidiToText(const CMidiTrigger& m)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(m.ucChannel).arg(m.ucValue).arg(m.ucMin).arg(m.ucMax).arg(m.bNoteAutoRelease)
        .arg(m.eType);
}

// Anything but six fields leaves the binding as it was.
void MidiFromText(CMidiTrigger& m, const QString& text)
{
    const QStringList p = text.split(QLatin1Char('|'));
    if (p.size() != 6)
        return;
    m.ucChannel = ToByte(p[0]);
    m.ucValue = ToByte(p[1]);
    m.ucMin = ToByte(p[2]);
    m.ucMax = ToByte(p[3]);
    m.bNoteAutoRelease = ToByte(p[4]);
    // A kind of another number is none: the binding stays unbound.
    const int type = CIniFile::ToInt(p[5], -1, MIDI_CMD_PROGRAM + 1);
    m.eType = type > MIDI_CMD_PROGRAM ? MIDI_CMD_NONE : std::max(type, int(MIDI_CMD_NONE));
    m.UpdateText();
}

QString DmxToText(const CDmxTrigger& d)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(d.nUniverse).arg(d.nDmxChannel).arg(d.ucLevel).arg(d.ucMin).arg(d.ucMax)
        .arg(d.nMode);
}

// The address is checked before the first assignment, so a rejected text leaves the whole binding
// unchanged. ucLastLevel is not part of the text and keeps its value.
void DmxFromText(CDmxTrigger& d, const QString& text)
{
    const QStringList p = text.split(QLatin1Char('|'));
    if (p.size() != 6)
        return;
    const int universe = CIniFile::ToInt(p[0], -1, CIniFile::MAX_UNIVERSES);
    const int channel = CIniFile::ToInt(p[1], -1, NB_DMX_CHANNELS);
    // The address indexes the input universes: never take one outside them.
    if (universe < 0 || universe >= CIniFile::MAX_UNIVERSES || channel < 0 || channel >= NB_DMX_CHANNELS)
        return;
    d.nUniverse = universe;
    d.nDmxChannel = channel;
    d.ucLevel = ToByte(p[2]);
    d.ucMin = ToByte(p[3]);
    d.ucMax = ToByte(p[4]);
    const int mode = CIniFile::ToInt(p[5], -1, 3);
    // An unknown mode, above 2 or negative, becomes 0 and so unbinds the input.
    d.nMode = mode > 2 ? 0 : std::max(mode, 0);
    d.UpdateText();
}

// Level of a binding's channel in `universe` when it changed since the last evaluation.
bool ConsumeDmxChange(CDmxTrigger* dmx, int universe, unsigned char** levels, int& level)
{
    // Cheap rejections come first, and none of them touches ucLastLevel, so a change is not lost
    // when another universe is evaluated.
    if (!dmx || dmx->nMode < 1 || dmx->nUniverse != universe)
        return false;
    if (!levels || universe < 0 || !levels[universe] || dmx->nDmxChannel < 0
        || dmx->nDmxChannel >= NB_DMX_CHANNELS)
        return false;
    level = levels[universe][dmx->nDmxChannel];
    // ucLastLevel starts at 0, so a new binding whose channel rests at 0 reports no change until
    // the level first moves.
    if (level == dmx->ucLastLevel)
        return false;
    dmx->ucLastLevel = static_cast<unsigned char>(level);
    return true;
}

// Input `v` scaled from low..high to 0..top; the order of the tests keeps every division
// away from zero (low == high never reaches it).
int ScaleRange(int v, int low, int high, int top)
{
    if (v <= low)
        return 0;
    if (v >= high)
        return top;
    return (v - low) * top / (high - low);
}

bool MidiScaled(CMidiTrigger* midi, int value, int current, int target, int top, int& out)
{
    if (!midi || midi->eType < 1 || midi->eType == MIDI_CMD_PROGRAM)
        return false;
    // A note acts as a toggle and only on the value 1. With target 200, a current value of 0 gives
    // 200, and a current value of 200 gives 0.
    if (midi->eType == MIDI_CMD_NOTE) {
        if (value != 1)
            return false;
        out = (current != target) ? target : 0;
        return true;
    }
    if (midi->eType == MIDI_CMD_CONTROL)
        out = ScaleRange(value, midi->ucMin, midi->ucMax, top);
    return true;
}

bool DmxScaled(CDmxTrigger* dmx, int universe, unsigned char** levels, int top, int& out)
{
    int level = 0;
    if (!ConsumeDmxChange(dmx, universe, levels, level))
        return false;
    // Mode 1 uses the threshold as the foot of the scale: with ucLevel 127 and top 100, level 191
    // gives 64 * 100 / 128 = 50, and 127 or less gives 0.
    if (dmx->nMode == 1)
        out = ScaleRange(level, dmx->ucLevel, 255, top);
    else if (dmx->nMode == 2)
        out = ScaleRange(level, dmx->ucMin, dmx->ucMax, top);
    return true;
}

} // namespace

void CMidiTrigger::UpdateText()
{
    switch (eType) {
    case MIDI_CMD_NOTE: strText = QStringLiteral("N%1").arg(ucValue); break;
    case MIDI_CMD_CONTROL: strText = QStringLiteral("C%1").arg(ucValue); break;
    case MIDI_CMD_PROGRAM: strText = QStringLiteral("P%1").arg(ucValue); break;
    default: strText.clear(); break;
    }
}

// The channel is stored from 0 but shown from 1: channel 0 with level 127 in mode 1 reads
// "C1-127".
void CDmxTrigger::UpdateText()
{
    if (nMode == 1)
        strText = QStringLiteral("C%1-%2").arg(nDmxChannel + 1).arg(ucLevel);
    else if (nMode == 2)
        strText = QStringLiteral("C%1-(%2-%3)").arg(nDmxChannel + 1).arg(ucMin).arg(ucMax);
    else
        strText.clear();
}

// Copies the schedule and light-sensor settings only. The button, contact, remote and input
// channel that IsSet also looks at stay those of this object.
void CSATrigger::CopyTimeTrigger(const CSATrigger& o)
{
    bRepeat = o.bRepeat;
    bStart = o.bStart;
    bStop = o.bStop;
    bReleaseTime = o.bReleaseTime;
    ucStartLSSens = o.ucStartLSSens;
    ucStopLSSens = o.ucStopLSSens;
    usStartLSValue = o.usStartLSValue;
    usStopLSValue = o.usStopLSValue;
    ucDayStart = o.ucDayStart;
    ucDayStop = o.ucDayStop;
    dateStart = o.dateStart;
    dateStop = o.dateStop;
    timeStart = o.timeStart;
    timeStop = o.timeStop;
    std::copy(o.bMonths, o.bMonths + 12, bMonths);
    std::copy(o.bDaysOfWeek, o.bDaysOfWeek + 7, bDaysOfWeek);
}

bool CSATrigger::IsSet() const
{
    // A schedule or a light-sensor level alone is a trigger too: it must survive a save.
    return nButton >= 0 || nContact >= 0 || ucRemote > 0 || ucInChannel > 0 || bStart || bStop
           || usStartLSValue > 0 || usStopLSValue > 0;
}

// Resets the binding in place. The slider bounds, nChannel and bChannelTrigger are not touched.
void COBTrigger::InitButton(bool anyValue, bool offerAutoRelease, bool offerOutput, bool offerOnOff)
{
    bAnyValue = anyValue;
    bSlider = 0;
    bCanAutoRelease = offerAutoRelease;
    bHasOutput = offerOutput;
    bCanOnOff = offerOnOff;
    bCanFollow = 0;

    nFollowStart = -1;
    nSliderParam = 0;
    nSliderDefault = 100;
    nSliderValue = 100;
    nKey = -1;
    strShortCut.clear();

    midiTrigger = CMidiTrigger();
    // Without anyValue a controller counts as on only in its upper half, 64 to the default maximum
    // of 127.
    midiTrigger.ucMin = anyValue ? 0 : 64;
    // Copied after ucMin is set, so the output binding starts with the same low bound.
    midiOutTrigger = midiTrigger;

    strRS232Trigger.clear();
    strRS232OutTrigger.clear();

    dmxTrigger = CDmxTrigger();
    dmxTrigger.ucMin = anyValue ? 0 : 127;

    ucSaButton = ucSaRemote = ucSaContact = 0;
    // Only the pointer is dropped; the schedule belongs to a trigger button.
    pTimeTrigger = nullptr;

    bAutoRelease = 0;
    bOnOff = 1;
    bMidiFeedBack = 0;
}

// Leaves the editor offers, nFollowStart and nSliderParam as they were, so a caller that needs
// other values must set them itself.
void COBTrigger::InitSlider(int min, int max)
{
    bSlider = 1;
    nSliderMin = min;
    nSliderMax = max;
    nSliderValue = max;
    nSliderDefault = max;
    nKey = -1;
    strShortCut.clear();
    midiTrigger = CMidiTrigger();
    midiOutTrigger = CMidiTrigger();
    dmxTrigger = CDmxTrigger();
    strRS232Trigger.clear();
    strRS232OutTrigger.clear();
    ucSaButton = ucSaRemote = ucSaContact = 0;
    pTimeTrigger = nullptr;
    bAutoRelease = 0;
    bOnOff = 1;
    bMidiFeedBack = 0;
}

// The key counts by its name, not by nKey. Output bindings and the schedule do not count.
bool COBTrigger::HasTrigger() const
{
    // A DMX binding counts by its mode: address 0 is a real channel.
    return !strShortCut.isEmpty() || midiTrigger.IsBound() || !strRS232Trigger.isEmpty()
           || dmxTrigger.IsBound() || ucSaButton || ucSaRemote || ucSaContact;
}

// Key "F1" with note 60 gives "[ F1 / N60 ]". It relies on strText being current, so UpdateText
// must follow a change of type, number or range.
QString COBTrigger::GetStrTrigger() const
{
    QString text = strShortCut;
    auto append = [&text](const QString& part) {
        if (!text.isEmpty())
            text += QStringLiteral(" / ");
        text += part;
    };
    if (midiTrigger.eType > 0)
        append(midiTrigger.strText);
    if (dmxTrigger.nMode > 0)
        append(dmxTrigger.strText);
    return text.isEmpty() ? QStringLiteral("[...]") : QStringLiteral("[ ") + text + QStringLiteral(" ]");
}

// Fields: key code; key name; MIDI in; DMX in; stand-alone; auto release; on/off; then
// MIDI out; serial in; serial out; MIDI feedback; slider value. Texts are escaped, so the
// value never holds a "#" and a ";" or "|" typed into a text cannot shift the fields.
QString COBTrigger::WriteTrigger() const
{
    QStringList f;
    f << QString::number(nKey) << IniEscape(strShortCut) << MidiToText(midiTrigger)
      << DmxToText(dmxTrigger)
      << QStringLiteral("%1|%2|%3").arg(ucSaButton).arg(ucSaRemote).arg(ucSaContact)
      << QString::number(bAutoRelease) << QString::number(bOnOff)
      << MidiToText(midiOutTrigger) << IniEscape(strRS232Trigger)
      << IniEscape(strRS232OutTrigger) << QString::number(bMidiFeedBack)
      << QString::number(nSliderValue);
    return f.join(QLatin1Char(';'));
}

// Fields after the seventh are tested one by one, so a shorter text keeps the present values for
// what it lacks. A malformed MIDI, DMX or stand-alone part is skipped without stopping the rest.
void COBTrigger::ReadTrigger(QString& value)
{
    const QStringList f = value.split(QLatin1Char(';'));
    if (f.size() < 7)
        return;
    // A key code with its modifier bits: any int.
    nKey = CIniFile::ToInt(f[0], INT_MIN, INT_MAX);
    strShortCut = IniUnescape(f[1]);
    MidiFromText(midiTrigger, f[2]);
    DmxFromText(dmxTrigger, f[3]);
    const QStringList sa = f[4].split(QLatin1Char('|'));
    if (sa.size() == 3) {
        ucSaButton = ToByte(sa[0]);
        ucSaRemote = ToByte(sa[1]);
        ucSaContact = ToByte(sa[2]);
    }
    bAutoRelease = CIniFile::ToBool(f[5]);
    bOnOff = CIniFile::ToBool(f[6]);
    if (f.size() > 7)
        MidiFromText(midiOutTrigger, f[7]);
    if (f.size() > 8)
        strRS232Trigger = IniUnescape(f[8]);
    if (f.size() > 9)
        strRS232OutTrigger = IniUnescape(f[9]);
    if (f.size() > 10)
        bMidiFeedBack = CIniFile::ToBool(f[10]);
    if (f.size() > 11)
        nSliderValue = CIniFile::ToInt(f[11], 0, 65535);
}

// The result says whether the binding handles the event, the state is in `on`: with a range of 64
// to 127, a controller value of 63 returns true with `on` false. Program changes are refused, and
// `on` is then left alone.
bool GetMidiTriggerState(CMidiTrigger* midi, int value, bool& on)
{
    if (!midi || midi->eType < 1 || midi->eType == MIDI_CMD_PROGRAM)
        return false;
    if (midi->eType == MIDI_CMD_NOTE)
        on = value > 0;
    else if (midi->eType == MIDI_CMD_CONTROL)
        on = value >= midi->ucMin && value <= midi->ucMax;
    return true;
}

// Differs from GetMidiTriggerState for controllers: only the two bounds switch on. With 0 to 127,
// both 0 and 127 give true and 64 gives false.
bool GetMidiTriggerState2(CMidiTrigger* midi, int value, bool& on)
{
    if (!midi || midi->eType < 1 || midi->eType == MIDI_CMD_PROGRAM)
        return false;
    if (midi->eType == MIDI_CMD_NOTE)
        on = value > 0;
    else if (midi->eType == MIDI_CMD_CONTROL)
        on = value == midi->ucMin || value == midi->ucMax;
    return true;
}

// Output runs from 0 to 255, so `current` and `target` must be on that scale for the note toggle
// to compare them.
bool GetMidiTriggerValue(CMidiTrigger* midi, int value, int current, int target, int& out)
{
    return MidiScaled(midi, value, current, target, 255, out);
}

bool GetMidiTriggerPercent(CMidiTrigger* midi, int value, int current, int preset, int& percent)
{
    return MidiScaled(midi, value, current, preset, 100, percent);
}

// Returns false when the level has not changed, so the caller must keep its earlier state then
// rather than read it as off.
bool GetDmxTriggerState(CDmxTrigger* dmx, int universe, unsigned char** levels, bool& on)
{
    int level = 0;
    if (!ConsumeDmxChange(dmx, universe, levels, level))
        return false;
    if (dmx->nMode == 1)
        on = level >= dmx->ucLevel;
    else if (dmx->nMode == 2)
        on = level >= dmx->ucMin && level <= dmx->ucMax;
    return true;
}

bool GetDmxTriggerState2(CDmxTrigger* dmx, int universe, unsigned char** levels, bool& on)
{
    int level = 0;
    if (!ConsumeDmxChange(dmx, universe, levels, level))
        return false;
    // Equality instead of a threshold: with ucLevel 127, level 128 gives false where
    // GetDmxTriggerState gives true.
    if (dmx->nMode == 1)
        on = level == dmx->ucLevel;
    else if (dmx->nMode == 2)
        on = level == dmx->ucMax;
    return true;
}

bool GetDmxTriggerValue(CDmxTrigger* dmx, int universe, unsigned char** levels, int& value)
{
    return DmxScaled(dmx, universe, levels, 255, value);
}

// Same path as GetDmxTriggerValue with a top of 100; both consume the change, so only the first
// one called for a new level gets it.
bool GetDmxTriggerPercent(CDmxTrigger* dmx, int universe, unsigned char** levels, int& percent)
{
    return DmxScaled(dmx, universe, levels, 100, percent);
}
