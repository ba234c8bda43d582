/*
 * Ties the speed fader to the show's `liveOpts.speed`: ShowValue reads it, or gives 50 without a
 * show, and Apply stores it, emitting `speedChanged` only on request.
 */
#include "liveboard/SpeedWnd.h"

#include "engine/Show.h"
#include "liveboard/LiveBoardHost.h"
#include "mainwindow/OrbenaIniFile.h"

namespace orbena {

CSpeedWnd::CSpeedWnd(QWidget* parent) : CLiveFaderWnd(111, COrbenaIniFile::LIVE_SPEED, parent)
{
    setObjectName(QStringLiteral("SpeedWnd"));
}

int CSpeedWnd::ShowValue() const
{
    return pShow ? pShow->liveOpts.speed : 50;
}

void CSpeedWnd::Apply(int value, bool notify)
{
    if (pShow)
        pShow->liveOpts.speed = value;
    g_bCursorArea = false;
    if (notify)
        emit speedChanged(value);
}

} // namespace orbena
