#ifndef LIVECOMMANDSSTANDIN_H
#define LIVECOMMANDSSTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;

// Stands in for the "Live commands" window until its issue lands.
class CLiveCommandsStandIn : public CStandInWnd, public ILiveCommandsWnd
{
    Q_OBJECT

public:
    CLiveCommandsStandIn(CShow& show, QWidget* parent);

    // The layout the project had, kept as it came.
    QString SaveWidgetPositions() override;
    void ReleaseLiveCommands() override;
    void UpdateShow() {}

private:
    CShow& m_show;
    CWindowLink<ILiveCommandsWnd> m_liveCommandsWndLink;
};

#endif
