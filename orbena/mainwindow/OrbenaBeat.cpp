// The beat: its settings and tool-bar controls (CBeatControls, with the live board's BPM
// tool as their other display), and what every beat does to the scenes that play.

#include <QAction>

#include <algorithm>

#include "engine/PlayScene.h"
#include "engine/Scene.h"
#include "frame/BPMWndFace.h"
#include "mainwindow/Orbena.h"
#include "liveboard/LiveWnd.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/SceneBeat.h"

namespace orbena {

IBPMWnd* Orbena::LiveBPMTool() const
{
    if (!show.mainWndFlags.liveBoard || !iniFile.m_bLiveBpm || !pLiveWnd)
        return nullptr;
    return pLiveWnd->BPMTool();
}

void Orbena::FollowLiveBoard()
{
    beatControls.display = LiveBPMTool();
}

void Orbena::InitBPM()
{
    beatControls.Init();
    connect(&beatDetector, &CBeatDetector::newBeat, this, &Orbena::OnNewBeat, Qt::UniqueConnection);
    if (iniFile.m_bBpmOn)
        UpdateBPM();
}

void Orbena::UpdateBPM()
{
    FollowLiveBoard();
    beatControls.Update();
    if (actBPM)
        actBPM->setChecked(iniFile.m_bBpmOn);
}

void Orbena::UpdateManualBPMFrequency(bool bSlider)
{
    FollowLiveBoard();
    beatControls.UpdateManualFrequency(bSlider);
}

void Orbena::OnBPM()
{
    iniFile.m_bBpmOn = !iniFile.m_bBpmOn;
    UpdateBPM();
}

void Orbena::OnNewBeat()
{
    ++beatControls.beatCount;
    FollowLiveBoard();
    const bool boardShown = show.mainWndFlags.liveBoard;
    if (!boardShown) {
        if (beatControls.beatViewer)
            beatControls.beatViewer->DrawBeat();
    } else if (IBPMWnd* tool = LiveBPMTool()) {
        tool->DrawBeat();
    }

    // The on/off scenes go to the live board's buttons once the playing list has been
    // walked: a button may stop a scene, and the list must hold still meanwhile.
    QList<CScene*> released;
    for (CPlayScene* play : show.playingScenes) {
        CScene* scene = play ? play->scene : nullptr;
        if (!scene)
            continue;
        if (scene->beatMode == BEAT_ON_OFF) {
            if (boardShown && scene->onOffPlaying)
                released.append(scene);
        } else if (BeatPlayingScene(*scene, *play, scene->hold)) {
            // A loop's `hold`: it has ended and waits for the beat to restart.
            UpdateCurStep();
        }
    }
    if (!boardShown || !pLiveWnd)
        return;

    const int areas = std::min<int>(show.areas.size(), show.nbSaAreas);
    const auto buttons = [this, areas](CScene* scene, bool press) {
        if (scene->program) {
            const int index = show.programs.indexOf(scene);
            if (index >= 0)
                pLiveWnd->ShortCut(-1, index, press, !press, false);
        } else if (scene->area >= 0 && scene->area < areas) {
            const int index = show.areas.at(scene->area).indexOf(scene);
            if (index >= 0)
                pLiveWnd->ShortCut(scene->area, index, press, !press, false);
        }
    };
    for (CScene* scene : released)
        buttons(scene, false);
    // Every armed scene that was not playing starts: an armed on/off scene plays on one
    // beat and stops on the next.
    for (int area = 0; area < areas; ++area)
        for (CScene* scene : show.areas.at(area))
            if (scene && scene->onOffPlaying && !released.contains(scene))
                buttons(scene, true);
    for (CScene* scene : show.programs)
        if (scene && scene->onOffPlaying && !released.contains(scene))
            buttons(scene, true);
}

} // namespace orbena
