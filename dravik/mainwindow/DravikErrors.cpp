// The five error indicators of the tool bar (CErrorIndicators), with Dravik's click
// handlers: each leads to the place where the user can mend the failure.

#include "mainwindow/Dravik.h"

void Dravik::InitErrors()
{
    // The network connection of the interfaces is mended in the start wizard only.
    errorIndicators.Init(this, {[this] { OnUsbDeviceError(); }, nullptr, [this] { OnArtNetServerError(); },
                                [this] { On3DServerError(); }, [this] { OnSmartPhoneServerError(); }});
}

void Dravik::Error(int nType, bool bError)
{
    errorIndicators.Set(nType, bError);
}

void Dravik::BlinkErrors()
{
    errorIndicators.Blink();
}
