#ifndef LIVECOMMANDSSTANDIN_H
#define LIVECOMMANDSSTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;
class Dravik;

// Stands in for the "Live commands" window until its issue lands. It already applies the
// phones' colour and command messages, through the live commands' own operations (show
// state and feedback; no panels to show them yet).
class CLiveCommandsStandIn : public CStandInWnd, public ILiveCommandsWnd
{
    Q_OBJECT

public:
    CLiveCommandsStandIn(Dravik& mainWnd, QWidget* parent);

    // The layout the project had, kept as it came.
    QString SaveWidgetPositions() override;
    void ReleaseLiveCommands() override;
    void UpdateShow() {}

    // The phone/tablet server's last colour (10) or command (11) message.
    void SmartPhoneEvent(int nType);
    // The live commands, each with its binding's feedback and the phones' echo.
    void SetBlackOut(bool on);
    void SetBeamOn(bool on);
    void SetPause(bool on);
    void Next();
    void SetSpeed(int value);
    void SetDimmer(int value);

private:
    Dravik& m_mainWnd;
    CShow& m_show;
    CWindowLink<ILiveCommandsWnd> m_liveCommandsWndLink;
};

#endif
