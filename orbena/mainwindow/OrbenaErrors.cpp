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

// The interface and the other services' retries come with the network services and the
// interface recovery; until then their indicators' clicks do nothing.
void Orbena::OnUsbDeviceError() {}
void Orbena::On3DServerError() {}
void Orbena::OnSmartPhoneServerError() {}

} // namespace orbena
