// The beat: its settings and tool-bar controls, the BPM window's opening and closing, the
// manual tempo and what every beat does to the scenes that play.

#include <QAction>

#include "live/BPMWnd.h"
#include "mainwindow/Dravik.h"
#include "options/OptionsDlg.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"
#include "widgets/OBHelpers.h"

namespace {
enum { BPM_AUTO = 0, BPM_THRESHOLD = 1, BPM_MANUAL = 2, BPM_MANUAL_BEATS = 3 };
enum { BEAT_NONE = 0, BEAT_STEPS = 1, BEAT_FADE_HOLD = 2, BEAT_LOOP = 3, BEAT_RESTART = 4, BEAT_ON_OFF = 5 };

bool IsManual(int source)
{
    return source == BPM_MANUAL || source == BPM_MANUAL_BEATS;
}
}

int Dravik::ManualBeatPeriod(int bpm)
{
    // Single precision, as the stored periods have always been computed.
    return int(1000.0f / (float(bpm) / 60.0f));
}

void Dravik::InitBPM()
{
    beatDetector.SetSoundLevel(iniFile.m_iSoundLevel);
    beatDetector.SetThresholdLevel(iniFile.m_iBpmThreshold / 100.0);
    connect(&beatDetector, &CBeatDetector::refresh, this, &Dravik::RefreshSoundLevel, Qt::UniqueConnection);
    connect(&beatDetector, &CBeatDetector::newBeat, this, &Dravik::OnNewBeat, Qt::UniqueConnection);
    if (iniFile.m_bBpmWndShown)
        OnBPMWnd();
    if (iniFile.m_bBpmOn)
        UpdateBPM();
}

void Dravik::UpdateBPM()
{
    const int source = iniFile.m_iBpmSource;
    if (!iniFile.m_bBpmOn) {
        if (beatDetector.IsActive())
            beatDetector.Suspend();
        for (QAction* action : {actSoundLevel, actBeatViewer, actBeatFrequency, actBPMWnd})
            if (action)
                action->setVisible(false);
    } else {
        if (source == BPM_THRESHOLD) {
            beatDetector.SetThresholdMode(true);
            beatDetector.Resume();
            nBeatCount = 0;
            nBeatTime = 0;
        } else if (IsManual(source)) {
            beatDetector.SetThresholdMode(false);
            if (beatDetector.IsActive())
                beatDetector.Suspend();
            UpdateManualBPMFrequency(true);
        } else {
            beatDetector.SetThresholdMode(false);
            beatDetector.Resume();
            nBeatCount = 0;
            nBeatTime = 0;
        }

        if (!IsBPMWndShown() && actSoundLevel && pSoundLevelCtrl && pBeatFrequencyCtrl) {
            const bool manual = IsManual(source);
            actSoundLevel->setVisible(!manual);
            actBeatViewer->setVisible(true);
            actBeatFrequency->setVisible(true);
            const bool threshold = source == BPM_THRESHOLD;
            pSoundLevelCtrl->SetThreshold(threshold ? beatDetector.GetThresholdLevel() : 0.5);
            pSoundLevelCtrl->SetThresholdShown(threshold);
            pSoundLevelCtrl->SetLevel(0);
            pBeatFrequencyCtrl->setEnabled(manual);
            actBPMWnd->setVisible(true);
        }
    }
    if (actBPM)
        actBPM->setChecked(iniFile.m_bBpmOn);
    if (pOptionsDlg)
        pOptionsDlg->UpdateBpmButton();
}

void Dravik::UpdateManualBPMFrequency(bool bSlider)
{
    const int bpm = iniFile.m_iManualBpm;
    if (bpm > 0)
        iniFile.m_iBeatPeriod = ManualBeatPeriod(bpm);
    if (!IsBPMWndShown()) {
        if (pBeatFrequencyCtrl) {
            // Showing the tempo must not feed it back as the user's change.
            const QSignalBlocker blocker(pBeatFrequencyCtrl);
            pBeatFrequencyCtrl->Refresh(bpm);
        }
        return;
    }
    pBPMWnd->RefreshFrequency(bpm);
    // The window's slider ignores the move while the user drags it and clamps it to its range.
    if (bSlider)
        pBPMWnd->ShowFrequency(bpm);
}

void Dravik::OnBeatFrequencyChanged(int value)
{
    if (iniFile.m_iBpmSource != BPM_MANUAL)
        return;
    iniFile.m_iManualBpm = value;
    if (value >= 1)
        iniFile.m_iBeatPeriod = ManualBeatPeriod(value);
}

void Dravik::OnThresholdChanged(qreal level)
{
    beatDetector.SetThresholdLevel(level);
    iniFile.m_iBpmThreshold = int(level * 100);
}

void Dravik::RefreshSoundLevel(double level)
{
    if (IsBPMWndShown())
        pBPMWnd->RefreshLevel(level);
    else if (pSoundLevelCtrl)
        pSoundLevelCtrl->SetLevel(level);
}

void Dravik::OnBPMWnd()
{
    if (!pBPMWnd) {
        auto* wnd = new CBPMWnd(iniFile, beatDetector, this);
        wnd->updateManualFrequency = [this](bool bSlider) { UpdateManualBPMFrequency(bSlider); };
        wnd->newBeat = [this] { OnNewBeat(); };
        connect(wnd, &CBPMWnd::closed, this, [this, wnd] {
            CloseBPMWnd();
            // Made again at the next opening, from the settings.
            if (pBPMWnd == wnd)
                pBPMWnd = nullptr;
            wnd->deleteLater();
        });
        pBPMWnd = wnd;
    }
    for (QAction* action : {actSoundLevel, actBeatViewer, actBeatFrequency, actBPMWnd})
        if (action)
            action->setVisible(false);
    pBPMWnd->Show(IsValidRect(iniFile.m_rcBpmWnd) ? iniFile.m_rcBpmWnd : QRect());
    pBPMWnd->Update();
    iniFile.m_bBpmWndShown = true;
}

void Dravik::CloseBPMWnd()
{
    if (pBPMWnd)
        iniFile.m_rcBpmWnd = pBPMWnd->Geometry();
    iniFile.m_bBpmWndShown = false;
    UpdateBPM();
}

void Dravik::OnNewBeat()
{
    ++nBeatCount;
    if (IsBPMWndShown())
        pBPMWnd->DrawBeat();
    else if (pBeatViewerCtrl)
        pBeatViewerCtrl->DrawBeat();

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
            switch (scene->beatMode) {
            case BEAT_STEPS:
                scene->JumpToNextStep();
                break;
            case BEAT_FADE_HOLD:
                if (scene->FadeHold())
                    play->MemDmxLevels();
                break;
            case BEAT_LOOP:
                if (scene->pause) {
                    scene->pause = false;
                    scene->Restart();
                }
                break;
            case BEAT_RESTART:
                scene->Restart();
                break;
            case BEAT_ON_OFF:
                if (scene->toggleLatch) {
                    // Every flag false: the scene stays armed for the next beat.
                    page->StopPlaying(scene, false, false, false, false, false);
                    stopped.append(scene);
                }
                break;
            default:
                break;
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
