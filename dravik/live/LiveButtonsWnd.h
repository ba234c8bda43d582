#ifndef LIVEBUTTONSWND_H
#define LIVEBUTTONSWND_H

#include "live/ButtonColumnWnd.h"

class ILiveCommandsHost;

// Blackout, full white, next and pause. The window wires the buttons to its commands; the
// panel keeps their pictures and edits their bindings.
class CLiveButtonsWnd : public CButtonColumnWnd
{
    Q_OBJECT
public:
    CLiveButtonsWnd(ILiveCommandsHost& host, QWidget* parent);

    enum { BLACKOUT, FULL_WHITE, NEXT, PAUSE };
    // The skin's 48-pixel pictures of the buttons.
    enum {
        PIC_FULL_WHITE = 0, PIC_FULL_WHITE_ON = 1, PIC_BLACKOUT = 2, PIC_BLACKOUT_ON = 3, PIC_NEXT = 4,
        PIC_PAUSE = 5, PIC_PAUSE_ON = 6
    };
    void SetBlackOut(bool on) { SetPicture(BLACKOUT, on ? PIC_BLACKOUT_ON : PIC_BLACKOUT); }
    void SetBeamOn(bool on) { SetPicture(FULL_WHITE, on ? PIC_FULL_WHITE_ON : PIC_FULL_WHITE); }
    void SetPause(bool on) { SetPicture(PAUSE, on ? PIC_PAUSE_ON : PIC_PAUSE); }

public slots:
    void OnTriggerPressed();
    void OnTriggerBlackOut();
    void OnTriggerBeamOn();
    void OnTriggerNext();
    void OnTriggerPause();

private:
    ILiveCommandsHost& m_host;
};

#endif
