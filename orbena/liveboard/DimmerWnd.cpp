/*
 * Couples the live fader to the current show: reads its dimmer for display and writes changes
 * back.
 */
#include "liveboard/DimmerWnd.h"

#include "engine/Show.h"
#include "liveboard/LiveBoardHost.h"
#include "mainwindow/OrbenaIniFile.h"

namespace orbena {

CDimmerWnd::CDimmerWnd(QWidget* parent) : CLiveFaderWnd(144, COrbenaIniFile::LIVE_DIMMER, parent)
{
    setObjectName(QStringLiteral("DimmerWnd"));
}

int CDimmerWnd::ShowValue() const
{
    return pShow ? pShow->liveOpts.dimmer : 50;
}

void CDimmerWnd::Apply(int value, bool notify)
{
    if (pShow) {
        // Stored before UpdateDimmer() runs, so that the update works with the new value.
        pShow->liveOpts.dimmer = value;
        pShow->UpdateDimmer();
    }
    g_bCursorArea = true;
    if (notify)
        emit dimmerChanged(value);
}

} // namespace orbena
