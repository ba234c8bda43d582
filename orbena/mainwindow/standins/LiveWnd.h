#ifndef ORBENA_LIVEWND_H
#define ORBENA_LIVEWND_H

#include "mainwindow/standins/StandInWnd.h"

class IBPMWnd;

namespace orbena {

// Stand-in for the live board: the main window closes it at shutdown when it is shown.
class CLiveWnd : public CStandInWnd
{
public:
    explicit CLiveWnd(QWidget* parent) : CStandInWnd("LiveWnd", parent) {}
    // Closes the board; `bQuit`: the program quits with it.
    virtual void Close(bool bQuit) {}
    // A press or release on the buttons of `area` (-1: the programs' buttons) at `index`,
    // as the live buttons panel's ShortCut takes it.
    virtual void ShortCut(int area, int index, bool press, bool release, bool trigger) {}
    // The BPM tool: the beat controls' other display while the board shows it; null: none.
    virtual IBPMWnd* BPMTool() { return nullptr; }
    // The input the main window routes to the board while it is shown: a MIDI message as
    // (kind, channel, number, value), a DMX-input universe, the stand-alone bytes with the
    // thread's flag (the board's own edge rule uses it; it consumes the bytes).
    virtual void MidiEvent(int type, int channel, int number, int value) {}
    virtual void CheckDmxTriggers(int universe) {}
    virtual void StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact, bool polled)
    {
    }
};

} // namespace orbena

#endif
