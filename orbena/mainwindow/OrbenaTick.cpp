// The 25 ms tick: the error blink, the beat, the show's playback (or the effect editor's
// preview, or the direct output of a dialog), the composition handed to the DMX thread, the
// queued input and the windows' share; and the small refreshes the show asks for between
// ticks.

#include "devices/DirectOutput.h"
#include "mainwindow/Orbena.h"
#include "liveboard/ChannelsWnd.h"
#include "widgets/DMXLevelsDlg.h"
#include "effectwindows/EffectWnd.h"
#include "effectwindows/EffectsWnd.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/OffsetStepsDlg.h"
#include "scenes/StepsWnd.h"

namespace orbena {

void Orbena::OnTimer()
{
    // The real elapsed time: a late tick passes a larger step, nothing is repeated.
    const int elapsed = tickClock.Tick();

    errorIndicators.Tick(elapsed);

    // Reading or writing a project: only the error indicators live; queued input waits.
    SMainWndFlags& flags = show.mainWndFlags;
    if (flags.fileBusy)
        return;

    if (!flags.directOutput) {
        FollowLiveBoard();
        if (beatControls.Tick(elapsed))
            OnNewBeat();
        // An open effect editor previews its effect in place of the show's playback.
        if (pEffectWnd)
            pEffectWnd->OnTimer(elapsed);
        else
            show.OnTimer(elapsed);
        show.WriteDmxLevels();
        if (bDmxInPending)
            CheckDmxTriggers();
        if (bSaPending)
            CheckSaTriggers(saBytes[0], saBytes[1], saBytes[2]);
    } else {
        WriteDirectOutput(show.sceneDmxLevels, show.outDmxLevels, show.dmxOutput);
    }

    if (pFixturesWnd && !flags.liveBoard)
        pFixturesWnd->OnTimer(elapsed);
    if (b3DLink)
        Send3DUniverses();
    if (pDMXLevelsDlg && pDMXLevelsDlg->isVisible())
        pDMXLevelsDlg->Update(false);
}

// ---- Refreshes between ticks ----

void Orbena::UpdateCurStep()
{
    if (!iniFile.m_bPlaySteps)
        return;
    const SMainWndFlags& flags = show.mainWndFlags;
    CStepsWnd* steps = flags.programsMode ? pProgramStepsWnd
                       : flags.curArea >= 0 && flags.curArea < MAX_AREAS ? pStepsWnds[flags.curArea]
                                                                         : nullptr;
    if (steps)
        steps->UpdateCurStep();
}

void Orbena::UpdateDmxLevels()
{
    show.UpdateFixtViewLevels();
    if (show.mainWndFlags.presetsTab) {
        if (pPresetsWnd)
            pPresetsWnd->UpdateDmxLevels();
    } else if (pChannelsWnd) {
        pChannelsWnd->UpdateDmxLevels();
    }
}

void Orbena::UpdateActivChannels()
{
    // Activ marks belong to programs: outside program mode nothing shows them.
    if (!show.mainWndFlags.programsMode)
        return;
    if (show.mainWndFlags.presetsTab) {
        show.UpdateActivMode();
        if (pPresetsWnd)
            pPresetsWnd->UpdateActivChannels();
    } else if (pChannelsWnd) {
        pChannelsWnd->UpdateActivChannels();
    }
}

void Orbena::UpdateSelection()
{
    // Floating presets come with a selection and go without one.
    if (iniFile.m_bFloatingPresets) {
        if (QWidget* floating = FloatingPresets()) {
            const bool empty = show.selFixtures.isEmpty();
            if (empty && floating->isVisible()) {
                iniFile.m_rcFloatingPresets = floating->geometry();
                floating->hide();
            } else if (!empty && !floating->isVisible()) {
                const QRect& rc = iniFile.m_rcFloatingPresets;
                if (rc.isValid())
                    floating->setGeometry(rc);
                floating->show();
            }
        }
    }
    if (pEffectsWnd)
        pEffectsWnd->UpdateSelection();
    if (pPresetsWnd)
        pPresetsWnd->UpdateSelection();
    // An open offset-steps dialog proposes its target from the new selection.
    if (COffsetStepsDlg* offset = scenesHost.OffsetStepsDlg())
        offset->UpdateFixturesSelection();
}

} // namespace orbena
