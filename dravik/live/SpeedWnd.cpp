/*
 * Supplies the master panel with the speed: its title and icon, and the overrides that write and
 * read the show's value.
 */
#include "live/SpeedWnd.h"

#include "frame/OBTranslate.h"
#include "pages/PageSkin.h"
#include "show/Show.h"

CSpeedWnd::CSpeedWnd(CShow& show, COBTrigger& binding, ILiveCommandsHost& host, QWidget* parent)
    : CMasterWnd(TYPE_SPEED, GetOBWord(111), PageSkin::Icon16(124), show, binding, host, parent)
{
}

void CSpeedWnd::ApplyToShow(int value)
{
    m_show.SetSpeed(value);
}

int CSpeedWnd::ShowValue() const
{
    return m_show.speed;
}
