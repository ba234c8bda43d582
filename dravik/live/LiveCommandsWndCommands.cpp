// The live commands themselves: what each changes in the show, the pictures that follow
// it and the feedback it sends.

#include <QtGlobal>

#include "frame/MainWndHost.h"
#include "live/DimmerWnd.h"
#include "live/LiveButtonsWnd.h"
#include "live/LiveCommandsWnd.h"
#include "live/SpeedWnd.h"
#include "options/DravikIniFile.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/VWideSlider.h"

void CLiveCommandsWnd::SetBlackOut(bool on)
{
    CDravikIniFile& ini = m_host->Settings();
    // Blackout and full white are never on together: full white goes first, with its own
    // feedback, so a controller's lights show the same.
    if (on && m_show.beamOn) {
        // Uses the show's operation, not this window's SetBeamOn, which would send the phones an
        // extra echo between the two changes.
        m_show.SetBeamOn(false);
        m_pLiveButtonsWnd->SetBeamOn(false);
        MainWndHost().TriggerOut(ini.m_trigCmdFullWhite, false);
    }
    m_show.SetBlackOut(on);
    // The button and the feedback take the show's value, not the argument, so they display what
    // the show really holds after the call.
    m_pLiveButtonsWnd->SetBlackOut(m_show.blackout);
    MainWndHost().TriggerOut(ini.m_trigCmdBlackout, m_show.blackout);
    // One echo after both changes. Blackout over full white thus gives: full white feedback off,
    // blackout feedback on, then the phones.
    m_host->TriggerOutLiveCommands();
}

void CLiveCommandsWnd::SetBeamOn(bool on)
{
    CDravikIniFile& ini = m_host->Settings();
    // The mirror of SetBlackOut: blackout is cleared first, with its own feedback and no separate
    // echo.
    if (on && m_show.blackout) {
        m_show.SetBlackOut(false);
        m_pLiveButtonsWnd->SetBlackOut(false);
        MainWndHost().TriggerOut(ini.m_trigCmdBlackout, false);
    }
    m_show.SetBeamOn(on);
    m_pLiveButtonsWnd->SetBeamOn(m_show.beamOn);
    MainWndHost().TriggerOut(ini.m_trigCmdFullWhite, m_show.beamOn);
    m_host->TriggerOutLiveCommands();
}

void CLiveCommandsWnd::SetPause(bool on)
{
    m_show.SetPause(on);
    m_pLiveButtonsWnd->SetPause(m_show.pause);
    MainWndHost().TriggerOut(m_host->Settings().m_trigCmdPause, m_show.pause);
    m_host->TriggerOutLiveCommands();
}

void CLiveCommandsWnd::Next()
{
    // While editing, nothing is sent either: the return comes before the feedback.
    if (m_host->IsEditMode() || m_host->IsEffectMode())
        return;
    if (CPage* page = m_show.curPage) {
        for (CPlayScene* playing : page->playingScenes) {
            // Effects and entries without a scene are passed over. Only the first match moves on,
            // and the break also keeps the loop off the list once NextScene has run.
            if (playing->scene && !playing->scene->IsEffect()) {
                page->NextScene(playing->scene);
                break;
            }
        }
    }
    // Sent even when there is no current page or no plain scene is playing: it confirms the
    // command, not a change of scene.
    MainWndHost().TriggerOut(m_host->Settings().m_trigCmdNext, true);
}

void CLiveCommandsWnd::SetSpeed(int value)
{
    m_pSpeedWnd->GetSlider()->SetValue(value, true);
}

void CLiveCommandsWnd::SetDimmer(int value)
{
    m_pDimmerWnd->GetSlider()->SetValue(value, true);
}

void CLiveCommandsWnd::OnBlackOut()
{
    // SetTrigger returns true when the press went into editing the binding, and then the command
    // must not run. Otherwise the new state is the opposite of the show's, not of the button's
    // picture. The other command buttons work the same way.
    if (!MainWndHost().SetTrigger(m_host->Settings().m_trigCmdBlackout))
        SetBlackOut(!m_show.blackout);
}

void CLiveCommandsWnd::OnBeamOn()
{
    if (!MainWndHost().SetTrigger(m_host->Settings().m_trigCmdFullWhite))
        SetBeamOn(!m_show.beamOn);
}

void CLiveCommandsWnd::OnPause()
{
    if (!MainWndHost().SetTrigger(m_host->Settings().m_trigCmdPause))
        SetPause(!m_show.pause);
}

void CLiveCommandsWnd::OnNext()
{
    if (!MainWndHost().SetTrigger(m_host->Settings().m_trigCmdNext))
        Next();
}

void CLiveCommandsWnd::ReleaseScenes()
{
    // The release slots only pass the press on, without SetTrigger, as the host's release commands
    // handle their own bindings.
    m_host->ReleaseScenes();
}

void CLiveCommandsWnd::ReleaseEffects()
{
    m_host->ReleaseEffects();
}

void CLiveCommandsWnd::ReleaseLive()
{
    m_host->ReleaseLive();
}

void CLiveCommandsWnd::ReleaseCommands()
{
    m_host->ReleaseCommands();
}

void CLiveCommandsWnd::ReleaseAll()
{
    m_host->ReleaseAll();
}

void CLiveCommandsWnd::OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB)
{
    // The show has to be changed first, because the echo sends the colour the show holds.
    m_show.SetLiveColor(ucR, ucG, ucB);
    m_host->TriggerOutLiveColor();
}

void CLiveCommandsWnd::OnWhiteChanged(unsigned char ucW)
{
    m_show.SetLiveW(ucW);
    m_host->TriggerOutLiveColor();
}

void CLiveCommandsWnd::OnColorOnOff(bool bState)
{
    // The overload with a bool only switches the live colour; the one with three bytes sets its
    // components.
    m_show.SetLiveColor(bState);
    m_host->TriggerOutLiveColor();
}
