// The 25 ms tick and the queued input checks of the main window, and the small refreshes
// the engine asks for between ticks.

#include <algorithm>

#include "devices/DirectOutput.h"
#include <QAction>

#include "fixtureplan/FixturesWnd.h"
#include "mainwindow/Dravik.h"
#include "presets/DravikCursorsWnd.h"
#include "presets/DmxChannelsWnd.h"
#include "presets/PresetsWnd.h"
#include "presets/SelPresetsWnd.h"
#include "live/FadingWnd.h"
#include "live/LiveCommandsWnd.h"
#include "pages/PagesWnd.h"
#include "timeline/TimeLineWnd.h"

void Dravik::OnTimer()
{
    // The real elapsed time: a late tick passes a larger step, nothing is repeated.
    const int elapsed = tickClock.Tick();

    errorIndicators.Tick(elapsed);

    // Reading or writing a project: only the error indicators live; queued input waits.
    if (show.mainWndFlags.fileBusy)
        return;

    if (!bDirectOutput) {
        if (beatControls.Tick(elapsed))
            OnNewBeat();
        // The time line starts and stops its scenes before the show plays this tick; time
        // code, when it drives the time line, moves it instead.
        if (pTimeLineWnd && !iniFile.m_bMtcIn)
            pTimeLineWnd->OnTimer(elapsed, false);
        show.OnTimer(elapsed);
        if (pPagesWnd)
            pPagesWnd->OnTimer(elapsed);
        show.WriteDmxLevels();
        if (bDmxInPending)
            CheckDmxTriggers();
        if (bSaPending)
            CheckSaTriggers(saBytes[0], saBytes[1], saBytes[2]);
    } else {
        WriteDirectOutput(show.sceneLevels, show.outputLevels, show.dmxOutput);
    }

    if (pFixturesWnd)
        pFixturesWnd->OnTimer(elapsed);
    if (b3DLink)
        Send3DUniverses();
    if (bDmxLevelsWnd && pDmxLevelsDlg)
        pDmxLevelsDlg->Update(show.mainWndFlags.levelsChanged);
    if (show.mainWndFlags.levelsChanged) {
        if (actReleaseLive)
            actReleaseLive->setEnabled(show.HasLiveChannels());
        UpdateReleaseAll();
        show.mainWndFlags.levelsChanged = false;
    }
}

// ---- The input the DMX thread handed over (CDeviceInputQueue), evaluated by the tick ----

void Dravik::CheckDmxTriggers()
{
    for (int universe : TakeDmxInput()) {
        if (pTriggerDlg) {
            pTriggerDlg->DmxInEvent(universe);
        } else {
            TickTrigger(SInputEvent::Dmx(universe));
        }
    }
}

void Dravik::CheckSaTriggers(unsigned char& ucButton, unsigned char& ucRemote, unsigned char& ucContact)
{
    bSaPending = false;
    bool bNewBR = false;
    // A button held down repeats its number while polled: only its first report counts.
    auto edge = [this, &bNewBR](unsigned char value, unsigned char& mem) {
        if (value != 0) {
            if (!(bSaHeld && value == mem)) {
                mem = value;
                bNewBR = true;
            }
        } else {
            mem = 0;
        }
    };
    edge(ucButton, ucMemButton);
    edge(ucRemote, ucMemRemote);

    bool bContact = false;
    if (ucContact != 0) {
        if (!bSaHeld || ucContact != ucMemContact) {
            ucMemContact = ucContact;
            bContact = true;
        } else if (!bNewBR) {
            return;
        } else {
            bContact = false;
        }
    } else if (ucMemContact != 0) {
        if (bNewBR) {
            bContact = true;
        } else {
            // The contact opened: its release, with the numbers it was closed with.
            TickTrigger(SInputEvent::Sa(ucMemButton, ucMemRemote, ucMemContact, true, true));
            ucMemContact = 0;
            return;
        }
    } else {
        if (!bNewBR)
            return;
        bContact = false;
    }

    if (pTriggerDlg) {
        pTriggerDlg->CheckSaTriggers(ucButton, ucRemote, ucContact);
    } else {
        TickTrigger(SInputEvent::Sa(ucButton, ucRemote, ucContact, bContact, false));
    }
    ucButton = 0;
    ucRemote = 0;
    ucContact = 0;
}

void Dravik::TickTrigger(const SInputEvent& input)
{
    if (m_triggerSink)
        m_triggerSink(input);
    Trigger(input);
}

// ---- Refreshes between ticks ----

void Dravik::UpdateDmxLevels()
{
    show.UpdateFixtViewLevels();
    if (pDmxChannelsWnd && pDmxChannelsWnd->isVisible())
        pDmxChannelsWnd->Page()->UpdateDmxLevels();
    if (pPresetsWnd && pPresetsWnd->isVisible())
        if (CSelPresetsWnd* panel = pPresetsWnd->GetCurrentPanel())
            panel->UpdateDmxLevels();
}

void Dravik::UpdateActivChannels()
{
    if (pDmxChannelsWnd && pDmxChannelsWnd->isVisible())
        pDmxChannelsWnd->Page()->UpdateActivChannels();
    if (pPresetsWnd && pPresetsWnd->isVisible())
        if (CSelPresetsWnd* panel = pPresetsWnd->GetCurrentPanel())
            panel->UpdateActivChannels();
    if (pLiveCommandsWnd && pLiveCommandsWnd->isVisible())
        pLiveCommandsWnd->UpdateActivChannels();
    show.mainWndFlags.levelsChanged = true;
}

void Dravik::UpdateCurStep(CScene* scene)
{
    if (pPagesWnd)
        pPagesWnd->UpdateCurStep(scene);
}

void Dravik::UpdateSelection()
{
    // A new selection starts a new undo row, whatever the next edit's kind.
    ResetUndoType();
    if (pPresetsWnd)
        pPresetsWnd->UpdateSelection();
    if (pPagesWnd)
        pPagesWnd->UpdateSelection();
}

void Dravik::OnStopPlayingScene()
{
    if (pPagesWnd && pPagesWnd->iEditMode == CPagesWnd::EDIT_GRID && pPagesWnd->IsEffectMode())
        pPagesWnd->UpdateSelection();
    show.mainWndFlags.levelsChanged = true;
}

void Dravik::UpdatePlayingScene(CScene* scene, bool bPlaying)
{
    UpdateReleaseScenes(bPlaying);
    if (pFadingWnd)
        pFadingWnd->UpdatePlayingScene(scene, bPlaying);
}

void Dravik::OnUniverseMerged(int universe)
{
    if (bDmxLevelsWnd && pDmxLevelsDlg)
        pDmxLevelsDlg->UpdateMergeInOutLevels(universe);
}
