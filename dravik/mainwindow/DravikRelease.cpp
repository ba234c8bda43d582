// The release commands, DMX mute and the BPM toggle, and the enabling of the release
// actions as the show plays. Each command first offers its binding for learning (Alt held
// or a learn running): then it does nothing else.

#include <QAction>

#include "mainwindow/Dravik.h"
#include "pages/LiveOptions.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"

namespace {

void Disable(QAction* action)
{
    if (action)
        action->setEnabled(false);
}

} // namespace

void Dravik::ReleaseScenes()
{
    if (SetTrigger(iniFile.m_trigReleaseScenes))
        return;
    ReleaseScenesNow();
}

void Dravik::ReleaseScenesNow()
{
    show.ReleasePlayingScenes();
    Disable(actReleaseScenes);
    UpdateReleaseAll();
    TriggerOut(iniFile.m_trigReleaseScenes, true);
}

void Dravik::ReleaseEffects()
{
    if (SetTrigger(iniFile.m_trigReleaseEffects))
        return;
    show.ReleasePlayingEffects();
    Disable(actReleaseEffects);
    UpdateReleaseAll();
    TriggerOut(iniFile.m_trigReleaseEffects, true);
}

void Dravik::ReleaseLive()
{
    if (SetTrigger(iniFile.m_trigReleaseLive))
        return;
    show.ReleaseLiveChannels();
    UpdateDmxLevels();
    UpdateActivChannels();
    Disable(actReleaseLive);
    UpdateReleaseAll();
    TriggerOut(iniFile.m_trigReleaseLive, true);
}

void Dravik::ReleaseLiveCommandsOnly()
{
    // The live commands window puts its controls back with the show; without it the show
    // alone is released.
    if (show.links.liveCommandsWnd)
        show.links.liveCommandsWnd->ReleaseLiveCommands();
    else
        show.ReleaseLiveCommands();
    Disable(actReleaseCommands);
}

void Dravik::ReleaseCommands()
{
    if (SetTrigger(iniFile.m_trigReleaseCommands))
        return;
    ReleaseLiveCommandsOnly();
    // The scenes' live options went back to neutral behind the live options window.
    if (pPagesWnd && pPagesWnd->pPageWnd && pPagesWnd->pPageWnd->pLiveOptWnd &&
        pPagesWnd->pPageWnd->pLiveOptWnd->IsVisible())
        pPagesWnd->pPageWnd->pLiveOptWnd->Refresh();
    UpdateReleaseAll();
    TriggerOut(iniFile.m_trigReleaseCommands, true);
}

void Dravik::ReleaseAll()
{
    if (SetTrigger(iniFile.m_trigReleaseAll))
        return;
    show.ReleasePlayingScenes();
    Disable(actReleaseScenes);
    show.ReleasePlayingEffects();
    Disable(actReleaseEffects);
    show.ReleaseLiveChannels();
    Disable(actReleaseLive);
    ReleaseLiveCommandsOnly();
    UpdateDmxLevels();
    UpdateActivChannels();
    Disable(actReleaseAll);
    TriggerOut(iniFile.m_trigReleaseAll, true);
}

// The composition sends zeros while muted; the scenes play on, so unmuting gives the
// stage back what it would show now.
void Dravik::OnDmxMute()
{
    if (SetTrigger(iniFile.m_trigDmxMute))
        return;
    show.mainWndFlags.dmxMute = !show.mainWndFlags.dmxMute;
    if (actDmxMute)
        actDmxMute->setIcon(SkinIcon(32, show.mainWndFlags.dmxMute ? 51 : 50));
    TriggerOut(iniFile.m_trigDmxMute, show.mainWndFlags.dmxMute);
}

void Dravik::OnBPM()
{
    if (beatControls.display) {
        beatControls.display->OnBPMOnOff();
        return;
    }
    iniFile.m_bBpmOn = !iniFile.m_bBpmOn;
    UpdateBPM();
    TriggerOut(iniFile.m_bpmTriggers[0], iniFile.m_bBpmOn);
}

void Dravik::UpdateReleaseScenes(bool bPlaying)
{
    bool playing = bPlaying;
    for (int p = 0; !playing && p < show.pages.size(); ++p)
        for (const CPlayScene* play : qAsConst(show.pages[p]->playingScenes))
            if (play && play->scene && !play->scene->IsEffect()) {
                playing = true;
                break;
            }
    if (playing) {
        if (actReleaseScenes)
            actReleaseScenes->setEnabled(true);
        if (actReleaseAll)
            actReleaseAll->setEnabled(true);
        return;
    }
    Disable(actReleaseScenes);
    UpdateReleaseAll();
}

void Dravik::UpdateReleaseEffects()
{
    if (actReleaseEffects)
        actReleaseEffects->setEnabled(!show.playingEffects.isEmpty());
    UpdateReleaseAll();
}

void Dravik::UpdateReleaseCommands(bool bActive)
{
    if (bActive) {
        if (actReleaseCommands)
            actReleaseCommands->setEnabled(true);
        if (actReleaseAll)
            actReleaseAll->setEnabled(true);
        return;
    }
    if (actReleaseCommands)
        actReleaseCommands->setEnabled(show.GetLiveCommandsState());
    UpdateReleaseAll();
}
