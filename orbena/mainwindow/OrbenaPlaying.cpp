// The playing states the show reports (playing started or stopped, recording, a show to
// show again) and what the main window does with them.

#include <algorithm>

#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "mainwindow/Orbena.h"
#include "liveboard/ChannelsWnd.h"
#include "effectwindows/EffectsWnd.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"

namespace orbena {

void Orbena::StartPlaying(bool program, int time)
{
    show.mainWndFlags.programsMode = program;
    EnableWindow(false, false);
    if (pEffectsWnd)
        pEffectsWnd->StartPlaying();
    if (pFixturesWnd)
        pFixturesWnd->StartPlaying();
    ShowTime(time);
}

void Orbena::StopPlaying()
{
    EnableWindow(true, false);
    if (pFixturesWnd)
        pFixturesWnd->StopPlaying();
    if (pEffectsWnd)
        pEffectsWnd->StopPlaying();
    ShowTime(0);
    // A program that played may have set program mode over an area tab.
    show.mainWndFlags.programsMode = IsProgramsTabCurrent();
}

void Orbena::StartRecording()
{
    if (pDmxThread)
        pDmxThread->StartRecording();
}

void Orbena::StopRecording()
{
    if (pDmxThread)
        pDmxThread->StopRecording();
    const int area = show.mainWndFlags.curArea;
    if (area >= 0 && area < MAX_AREAS && pScenesWnds[area])
        pScenesWnds[area]->StopRecording();
}

void Orbena::ShowRecordingTime(int ms)
{
    ShowTime(ms);
}

void Orbena::RecordingStopped()
{
    // The thread ended the recording by itself (its length or step limit): the scenes
    // window that records leaves its recording state.
    const int area = show.mainWndFlags.curArea;
    if (show.mainWndFlags.recordingScenes && area >= 0 && area < MAX_AREAS && pScenesWnds[area])
        pScenesWnds[area]->StopRecording();
}

void Orbena::UpdateRecordingState()
{
    bDmxInAvailable = false;
    for (const COBDevice* device : deviceManager.GetDevices()) {
        if (device->nRoleA == 1 || device->nRoleB == 1) {
            bDmxInAvailable = true;
            return;
        }
    }
}

void Orbena::UpdateShow()
{
    SMainWndFlags& flags = show.mainWndFlags;
    // The live board and the stand-alone window show the show their own way; the main
    // window catches up when they close.
    if (flags.liveBoard || flags.standAloneWnd)
        return;
    if (pFixturesWnd)
        pFixturesWnd->UpdateShow();

    flags.updating = true;
    SyncAreaWindows();

    for (int area = 0; area < MAX_AREAS; ++area) {
        if (pScenesWnds[area])
            pScenesWnds[area]->UpdateShow(false);
        if (pStepsWnds[area])
            pStepsWnds[area]->UpdateShow();
    }
    if (pProgramsWnd)
        pProgramsWnd->UpdateShow(false);
    if (pProgramStepsWnd)
        pProgramStepsWnd->UpdateShow();
    flags.updating = false;

    if (pEffectsWnd)
        pEffectsWnd->UpdateShow();
    // The panels refill without writing back what they show (the show's edit lock, which
    // playback may hold already).
    const bool wasLocked = show.locked;
    show.locked = true;
    if (pPresetsWnd)
        pPresetsWnd->UpdateShow();
    if (pChannelsWnd)
        pChannelsWnd->UpdateShow();
    show.locked = wasLocked;

    flags.curArea = 0;
    if (flags.programsMode) {
        if (pProgramsWnd)
            pProgramsWnd->OnSelChanged();
    } else if (pScenesWnds[0]) {
        pScenesWnds[0]->OnSelChanged();
    }

    if (iniFile.m_iDmxMode != 0)
        StartArtNetServer(true);
}

} // namespace orbena
