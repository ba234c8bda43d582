// The five error indicators at the right end of the tool bar: shown while an interface,
// a network link or a server has failed, blinked by the tick, and a click away from the
// place where the user can mend it.

#include <QAction>

#include "mainwindow/Dravik.h"

// Pictures of the 32-pixel sheet, by indicator.
const int Dravik::nErrorOff[NB_ERRORS] = {135, 55, 59, 57, 53};
const int Dravik::nErrorOn[NB_ERRORS] = {134, 54, 58, 56, 52};

void Dravik::InitErrors()
{
    bErrorBlink = false;
    void (Dravik::*handlers[NB_ERRORS])() = {&Dravik::OnUsbDeviceError, nullptr, &Dravik::OnArtNetServerError,
                                         &Dravik::On3DServerError, &Dravik::OnSmartPhoneServerError};
    for (int i = 0; i < NB_ERRORS; ++i) {
        actErrors[i] = new QAction(SkinIcon(32, nErrorOff[i]), QString(), this);
        // The network connection of the interfaces is mended in the start wizard only.
        if (handlers[i])
            connect(actErrors[i], &QAction::triggered, this, handlers[i]);
        actErrors[i]->setVisible(false);
    }
}

void Dravik::Error(int nType, bool bError)
{
    if (nType < 0 || nType >= NB_ERRORS)
        return;
    if (bErrors[nType] == bError)
        return;
    bErrors[nType] = bError;
    iniFile.bErrors[nType] = bError;
    if (actErrors[nType])
        actErrors[nType]->setVisible(bError);
    bErrorBlink = false;
    for (bool raised : bErrors)
        bErrorBlink = bErrorBlink || raised;
}

void Dravik::BlinkErrors()
{
    for (int i = 0; i < NB_ERRORS; ++i)
        if (bErrors[i] && actErrors[i])
            actErrors[i]->setIcon(SkinIcon(32, bErrorPhase ? nErrorOn[i] : nErrorOff[i]));
}
