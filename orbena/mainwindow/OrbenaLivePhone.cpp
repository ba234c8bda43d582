// The phones' scene, program, colour and command messages play the live board while it is
// shown.

#include "liveboard/LiveWnd.h"
#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::LiveBoardPhoneEvent(int nType)
{
    if (pLiveWnd && show.mainWndFlags.liveBoard)
        pLiveWnd->SmartPhoneEvent(nType);
}

} // namespace orbena
