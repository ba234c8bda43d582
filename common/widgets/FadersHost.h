#ifndef FADERSHOST_H
#define FADERSHOST_H

#include <QList>

class COBTrigger;
class QWidget;

// The channel lists of the trigger dialog as it closed: further channels (addresses in the
// fader's universe) that take a copy of the MIDI input, MIDI output and DMX input parts,
// with their numbering boxes.
struct SChannelTriggerLists
{
    QList<int> midiIn;
    bool midiInFollowValues = false;
    bool midiInFollowChannels = false;
    QList<int> midiOut;
    bool midiOutFollowValues = false;
    bool midiOutFollowChannels = false;
    QList<int> dmxIn;
    bool dmxFollowChannels = false;
};

// What the faders window asks of the main window. The main window hands one in when it
// builds the window (Dravik: mainwindow/DravikFadersHost.h); tests hand in scripted ones.
class IFadersHost
{
public:
    virtual ~IFadersHost() = default;
    // Runs the trigger dialog modally on a channel's binding, learning from the inputs
    // while it runs; true on OK, `lists` then holding the dialog's channel lists.
    virtual bool EditChannelTrigger(COBTrigger& trigger, QWidget* parent, SChannelTriggerLists& lists) = 0;
    // The options dialog (the universe pickers' caption).
    virtual void OnOptions() = 0;
};

#endif
