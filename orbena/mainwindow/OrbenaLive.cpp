// Opening the live board in place of the main window, and coming back from it.

#include "liveboard/LiveWnd.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaLiveHost.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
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
    // The board asked the show to stop: stopped now, not at the next tick, or the playing
    // lock would keep the levels of the fade the board left until something else rebuilt
    // them.
    if (show.stopRequested)
        show.StopPlayingTimer();
    show.mainWndFlags.liveBoard = false;
    show.liveOpts.live = false;
    // The board's plays moved the current scene: this window's selection comes back, and
    // with it the output of the step it shows (nothing selected: nothing goes out).
    if (pProgramsWnd)
        pProgramsWnd->UpdateShow(true);
    if (IsProgramsTabCurrent()) {
        if (pProgramsWnd)
            pProgramsWnd->OnSelChanged();
    } else {
        const int area = show.mainWndFlags.curArea;
        if (area >= 0 && area < MAX_AREAS && pScenesWnds[area])
            pScenesWnds[area]->OnSelChanged();
    }
    show.UpdateDmxLevels(true);
    // The manual tempo may have moved on the board: the tool bar shows it again.
    if (iniFile.m_bBpmOn && iniFile.m_iBpmSource == CBeatControls::BPM_MANUAL && beatControls.beatFrequency)
        beatControls.beatFrequency->Refresh(iniFile.m_iManualBpm);
}

} // namespace orbena
