/*
 * Writes the dimmer through the show's setter but reads it straight from the show's field;
 * CMasterWnd gets both as overrides.
 */
#include "live/DimmerWnd.h"

#include "frame/OBTranslate.h"
#include "pages/PageSkin.h"
#include "show/Show.h"

CDimmerWnd::CDimmerWnd(CShow& show, COBTrigger& binding, ILiveCommandsHost& host, QWidget* parent)
    : CMasterWnd(TYPE_DIMMER, GetOBWord(144), PageSkin::Icon16(123), show, binding, host, parent)
{
}

void CDimmerWnd::ApplyToShow(int value)
{
    m_show.SetDimmer(value);
}

int CDimmerWnd::ShowValue() const
{
    return m_show.dimmer;
}
