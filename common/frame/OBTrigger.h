#ifndef OBTRIGGER_H
#define OBTRIGGER_H

#include <QString>

class COBFile;
class CTimeTrigger;

// Kind of one input event as the main window fans it out.
enum eTriggerType {
    TRIGGER_KEY_PRESS = 0,
    TRIGGER_KEY_RELEASE = 1,
    TRIGGER_MIDI = 2,
    TRIGGER_RS232 = 3,
    TRIGGER_DMX = 4,
    TRIGGER_SA = 5
};

// MIDI message kind of a binding or an event; below 1 means unbound.
enum eMidiCmdType {
    MIDI_CMD_NONE = 0,
    MIDI_CMD_NOTE = 1,
    MIDI_CMD_CONTROL = 2,
    MIDI_CMD_PROGRAM = 3
};

// One MIDI binding (input or feedback output).
class CMidiTrigger
{
public:
    unsigned char ucChannel = 0;        // 0..15
    unsigned char ucValue = 68;         // note, controller or program number
    unsigned char ucMin = 0;            // low bound of a CC range; velocity of an output note (0 = 1)
    unsigned char ucMax = 127;
    unsigned char bNoteAutoRelease = 0;
    int eType = MIDI_CMD_NONE;          // eMidiCmdType
    QString strText;                    // "N%1" / "C%1" / "P%1", empty when unbound

    bool IsBound() const { return eType >= 1; }
    // Recomputes strText from the type and number.
    void UpdateText();
};

// One DMX-input binding.
class CDmxTrigger
{
public:
    int nUniverse = 0;                  // 0-based
    int nDmxChannel = 0;                // 0-based address 0..511
    unsigned char ucLevel = 127;        // mode 1 threshold
    unsigned char ucMin = 0;            // mode 2 range
    unsigned char ucMax = 255;
    unsigned char ucLastLevel = 0;      // level seen by the last evaluation
    int nMode = 0;                      // 0 none, 1 level, 2 scale
    QString strText;                    // "C%1-%2" / "C%1-(%2-%3)", empty when unbound

    bool IsBound() const { return nMode >= 1; }
    void UpdateText();
};

// The binding of an action to a key, MIDI message, serial text, DMX input, stand-alone
// device event or schedule. Plain value class: copying copies every field.
class COBTrigger
{
public:
    unsigned char bSlider = 1;          // the binding drives a value
    unsigned char bCanAutoRelease = 0;  // offers of the trigger editor
    unsigned char bHasOutput = 0;
    unsigned char bCanOnOff = 0;
    unsigned char bCanFollow = 0;       // following-values offer
    unsigned char bAnyValue = 0;
    unsigned char bChannelTrigger = 0;  // the binding of one DMX channel fader
    int nChannel = -1;                  // 0-based address of a channel trigger
    int nSliderMin = 0;
    int nSliderMax = 255;
    int nSliderValue = 255;             // the value a key or note sets
    int nSliderParam = 0;
    int nSliderDefault = 255;
    int nFollowStart = -1;              // start of a following-values range, -1 none
    int nKey = -1;                      // Qt key code; below 1: compare names
    QString strShortCut;                // key name, empty when no key ("OBShortCut")
    CMidiTrigger midiTrigger;           // "OBMidiTrigger"
    CMidiTrigger midiOutTrigger;        // "OBMidiOutTrigger"
    QString strRS232Trigger;            // "OBRS232Trigger"
    QString strRS232OutTrigger;         // "OBRS232OutTrigger"
    CDmxTrigger dmxTrigger;             // "OBDmxTrigger"
    unsigned char ucSaButton = 0;       // "OBSATrigger" "%1|%2|%3", 0 none
    unsigned char ucSaRemote = 0;
    unsigned char ucSaContact = 0;
    // Schedule owned by a trigger button; never owned (nor deleted) here.
    CTimeTrigger* pTimeTrigger = nullptr;
    unsigned char bAutoRelease = 0;     // "OBAutoRelease"
    unsigned char bOnOff = 0;           // "OBOnOff"
    unsigned char bMidiFeedBack = 0;    // "OBMidiFeedBack": feedback through the MIDI-in binding

    // Unbound button binding with the offers its owner allows.
    void InitButton(bool bAnyValue, bool bOfferAutoRelease, bool bOfferOutput, bool bOfferOnOff);
    // Unbound value binding over min..max, value at max.
    void InitSlider(int min, int max);
    void Copy(const COBTrigger& other) { *this = other; }

    // A key, MIDI input, serial input, DMX input or stand-alone input is bound.
    bool HasTrigger() const;
    bool IsShortCut(int key, const QString& strKey) const
    {
        if (strShortCut.isEmpty())
            return false;
        if (nKey < 1)
            return strKey == strShortCut;
        return key == nKey;
    }
    // Display text: "[ key / midi / dmx ]", "[...]" when none of them is bound.
    QString GetStrTrigger() const;

    // Settings form: at least seven ";" fields, never a "#".
    QString WriteTrigger() const;
    // Fewer than seven fields leave the record unchanged.
    void ReadTrigger(QString& value);

    // Document form: attributes of the current element.
    void WriteTrigger(COBFile& file) const;
    bool ReadTrigger(COBFile& file);
};

// Evaluation of an incoming event against a binding. Each returns whether the binding
// applies. The DMX ones also consume the change (the last level seen), so a binding must
// be evaluated once per received universe. `levels` is indexed [universe][address].
bool GetMidiTriggerState(CMidiTrigger* midi, int value, bool& on);
bool GetMidiTriggerState2(CMidiTrigger* midi, int value, bool& on);
bool GetMidiTriggerValue(CMidiTrigger* midi, int value, int current, int target, int& out);
bool GetMidiTriggerPercent(CMidiTrigger* midi, int value, int current, int preset, int& percent);
bool GetDmxTriggerState(CDmxTrigger* dmx, int universe, unsigned char** levels, bool& on);
bool GetDmxTriggerState2(CDmxTrigger* dmx, int universe, unsigned char** levels, bool& on);
bool GetDmxTriggerValue(CDmxTrigger* dmx, int universe, unsigned char** levels, int& value);
bool GetDmxTriggerPercent(CDmxTrigger* dmx, int universe, unsigned char** levels, int& percent);

#endif
