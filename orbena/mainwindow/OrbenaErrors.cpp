// The five error indicators of the tool bar (CErrorIndicators), with Orbena's click
// handlers: each leads to the place where the user can mend the failure.

#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::InitErrors()
{
    // The interfaces' network link is mended in the start wizard only: its click does nothing.
    errorIndicators.Init(this, {[this] { OnUsbDeviceError(); }, nullptr, [this] { OnArtNetServerError(); },
                                [this] { On3DServerError(); }, [this] { OnSmartPhoneServerError(); }});
}

void Orbena::Error(int nType, bool bError)
{
    errorIndicators.Set(nType, bError);
}

// The 3D link and the phone server bind again on the settings' retry address.
void Orbena::On3DServerError()
{
    Links().On3DServerError();
}

void Orbena::OnSmartPhoneServerError()
{
    Links().OnSmartPhoneServerError();
}

} // namespace orbena
