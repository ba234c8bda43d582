// The beat: its settings and tool-bar controls, the BPM window's opening and closing, the
// manual tempo and what every beat does to the scenes that play.

#include <QAction>

#include "live/BPMWnd.h"
#include "mainwindow/Dravik.h"
#include "options/OptionsDlg.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/OBHelpers.h"
#include "widgets/SceneBeat.h"

void Dravik::InitBPM()
{
    // The BPM window's own frequency step is the window's (a virtual of its own).
    beatControls.manualFrequencyHook = [this](bool bSlider) { UpdateManualBPMFrequency(bSlider); };
    beatControls.Init();
    connect(&beatDetector, &CBeatDetector::newBeat, this, &Dravik::OnNewBeat, Qt::UniqueConnection);
    if (iniFile.m_bBpmWndShown)
        OnBPMWnd();
    if (iniFile.m_bBpmOn)
        UpdateBPM();
}

void Dravik::UpdateBPM()
{
    beatControls.Update();
    if (actBPM)
        actBPM->setChecked(iniFile.m_bBpmOn);
    if (pOptionsDlg)
        pOptionsDlg->UpdateBpmButton();
}

void Dravik::UpdateManualBPMFrequency(bool bSlider)
{
    beatControls.UpdateManualFrequency(bSlider);
}

void Dravik::OnBeatFrequencyChanged(int value)
{
    beatControls.OnBeatFrequencyChanged(value);
}

void Dravik::OnThresholdChanged(qreal level)
{
    beatControls.OnThresholdChanged(level);
}

void Dravik::RefreshSoundLevel(double level)
{
    beatControls.RefreshSoundLevel(level);
}

void Dravik::OnBPMWnd()
{
    if (!beatControls.display) {
        auto* wnd = new CBPMWnd(iniFile, beatDetector, this);
        wnd->updateManualFrequency = [this](bool bSlider) { UpdateManualBPMFrequency(bSlider); };
        wnd->newBeat = [this] { OnNewBeat(); };
        connect(wnd, &CBPMWnd::closed, this, [this, wnd] {
            CloseBPMWnd();
            // Made again at the next opening, from the settings.
            if (beatControls.display == wnd)
                beatControls.display = nullptr;
            wnd->deleteLater();
        });
        beatControls.display = wnd;
    }
    for (QAction* action : {beatControls.actSoundLevel, beatControls.actBeatViewer, beatControls.actBeatFrequency, beatControls.actWindow})
        if (action)
            action->setVisible(false);
    beatControls.display->Show(IsValidRect(iniFile.m_rcBpmWnd) ? iniFile.m_rcBpmWnd : QRect());
    beatControls.display->Update();
    iniFile.m_bBpmWndShown = true;
}

void Dravik::CloseBPMWnd()
{
    if (beatControls.display)
        iniFile.m_rcBpmWnd = beatControls.display->Geometry();
    iniFile.m_bBpmWndShown = false;
    UpdateBPM();
}

void Dravik::OnNewBeat()
{
    ++beatControls.beatCount;
    if (IsBPMWndShown())
        beatControls.display->DrawBeat();
    else if (beatControls.beatViewer)
        beatControls.beatViewer->DrawBeat();

    // Stopping happens at the page's next tick, so the playing lists hold still while they
    // are walked; starting may add to them, hence the indexes.
    QList<CScene*> stopped;
    for (int p = 0; p < show.pages.size(); ++p) {
        CPage* page = show.pages.at(p);
        for (int i = 0; i < page->playingScenes.size(); ++i) {
            CPlayScene* play = page->playingScenes.at(i);
            CScene* scene = play ? play->scene : nullptr;
            if (!scene || scene == show.editScene)
                continue;
            if (scene->beatMode != BEAT_ON_OFF) {
                BeatPlayingScene(*scene, *play, scene->pause);
            } else if (scene->toggleLatch) {
                // Every flag false: the scene stays armed for the next beat.
                page->StopPlaying(scene, false, false, false, false, false);
                stopped.append(scene);
            }
        }
        for (int i = 0; i < page->scenes.size(); ++i) {
            CScene* scene = page->scenes.at(i);
            if (!scene || !scene->toggleLatch || scene == show.editScene || stopped.contains(scene))
                continue;
            if (page->StartPlaying(scene, -1, -1, false, false, false) && show.links.NormalPageWnd())
                show.links.NormalPageWnd()->StartPlayingScene(page, scene);
        }
    }
}
