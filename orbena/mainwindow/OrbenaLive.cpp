// Opening the live board in place of the main window, and coming back from it.

#include "liveboard/LiveWnd.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaLiveHost.h"
#include "widgets/BeatFrequencyCtrl.h"

namespace orbena {

void Orbena::SLiveWndDeleter::operator()(CLiveWnd* board) const
{
    delete board;
}

void Orbena::Live()
{
    if (show.mainWndFlags.liveBoard) {
        if (pLiveWnd)
            pLiveWnd->Close(false);   // calls CloseLiveWnd once it has closed
        return;
    }
    if (iniFile.m_iSpsStart == 2 && !IsSmartPhoneServerRunning())
        StartSmartPhoneServer();
    hide();
    show.ResetDmxLevels(true);
    if (!liveBoardHost)
        liveBoardHost = std::make_unique<COrbenaLiveHost>(*this);
    if (!liveBoard) {
        // A window of its own: the main window hides while it shows.
        liveBoard.reset(new CLiveWnd(nullptr));
        pLiveWnd = liveBoard.get();
    }
    pLiveWnd->SetServer(GetSmartPhoneServer());
    pLiveWnd->Update(audioOutDevice);
    show.mainWndFlags.liveBoard = true;
    show.liveOpts.live = true;
    pLiveWnd->Start();
    pLiveWnd->SendPhoneState();
}

void Orbena::CloseLiveWnd()
{
    showMaximized();
    show.mainWndFlags.liveBoard = false;
    show.liveOpts.live = false;
    // The manual tempo may have moved on the board: the tool bar shows it again.
    if (iniFile.m_bBpmOn && iniFile.m_iBpmSource == CBeatControls::BPM_MANUAL && beatControls.beatFrequency)
        beatControls.beatFrequency->Refresh(iniFile.m_iManualBpm);
}

} // namespace orbena
