/*
 * Answers the pages window's requests by passing them on to the main window and the windows and
 * DMX thread it holds. Edit mode, the lock, auto-save and the live setters go straight to Dravik.
 * The crossfade, time line and recording queries test a pointer first and answer false or 0 when
 * it is null. The host stores no state of its own, so each answer is as current as the call.
 * RunOptionsDlg does more: it builds a dialog and blocks until it closes.
 */
#include "mainwindow/DravikPagesHost.h"

#include "devices/DmxThread.h"
#include "mainwindow/Dravik.h"
#include "live/FadingWnd.h"
#include "presets/DravikCursorsWnd.h"
#include "presets/PresetsWnd.h"
#include "pages/EffectsOptionsDlg.h"
#include "pages/PageOptionsDlg.h"
#include "timeline/TimeLineWnd.h"
#include "widgets/OBMessageBox.h"

#include <memory>

bool CDravikPagesHost::EnableAction(eEnableAction eAction)
{
    return m_wnd.EnableAction(eAction);
}

bool CDravikPagesHost::IsEditMode() const
{
    return m_wnd.bEditMode;
}

void CDravikPagesHost::SetEditMode(bool bEdit, bool bRelease)
{
    m_wnd.SetEditMode(bEdit, bRelease);
}

void CDravikPagesHost::RestoreEffectMode()
{
    m_wnd.RestoreEffectMode();
}

void CDravikPagesHost::AutoSave()
{
    m_wnd.AutoSave();
}

bool CDravikPagesHost::IsCrossfadeRunning() const
{
    return m_wnd.pFadingWnd && m_wnd.pFadingWnd->IsFading();
}

bool CDravikPagesHost::IsTimeLinePlaying() const
{
    return m_wnd.pTimeLineWnd && m_wnd.pTimeLineWnd->IsPlaying();
}

bool CDravikPagesHost::TimeLineContains(CScene* scene) const
{
    return m_wnd.pTimeLineWnd && m_wnd.pTimeLineWnd->Contains(scene);
}

void CDravikPagesHost::UpdateSceneName(CScene* scene)
{
    if (m_wnd.pFadingWnd)
        m_wnd.pFadingWnd->UpdateSceneName(scene);
    if (m_wnd.pTimeLineWnd)
        m_wnd.pTimeLineWnd->UpdateSceneName(scene);
}

void CDravikPagesHost::RefreshTimeLine()
{
    if (m_wnd.pTimeLineWnd)
        m_wnd.pTimeLineWnd->RefreshBlocks();
}

bool CDravikPagesHost::RunOptionsDlg(CPage* page, QWidget* parent)
{
    std::unique_ptr<QDialog> dlg;
    if (page)
        dlg = std::make_unique<CPageOptionsDlg>(page, parent);
    else
        dlg = std::make_unique<CEffectsOptionsDlg>(m_wnd.show, parent);
    // The lock and the restore form a pair around the dialog: a return added between them would
    // skip the restore.
    LockOnTopWnds();
    // Qt applies a modality change only when a window is next shown, so this has to come before
    // show().
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
    dlg->activateWindow();
    const bool accepted = dlg->exec() == QDialog::Accepted;
    RestoreOnTopWnds();
    return accepted;
}

// Dravik's live setters ignore a null scene; for a real one they also send the trigger feedback
// and update the Release Commands action.
void CDravikPagesHost::SetLivePause(CScene* scene, bool bOn)
{
    m_wnd.SetLivePause(scene, bOn);
}

void CDravikPagesHost::SetLiveBlackOut(CScene* scene, bool bOn)
{
    m_wnd.SetLiveBlackOut(scene, bOn);
}

void CDravikPagesHost::SetLiveBeamOn(CScene* scene, bool bOn)
{
    m_wnd.SetLiveBeamOn(scene, bOn);
}

void CDravikPagesHost::SetLiveSpeed(CScene* scene, int value)
{
    m_wnd.SetLiveSpeed(scene, value);
}

void CDravikPagesHost::SetLiveDimmer(CScene* scene, int value)
{
    m_wnd.SetLiveDimmer(scene, value);
}

void CDravikPagesHost::SetLivePhasing(CScene* scene, int value)
{
    m_wnd.SetLivePhasing(scene, value);
}

void CDravikPagesHost::EnableEditDmx()
{
    m_wnd.EnableEditDmx();
}

void CDravikPagesHost::EnableLevelWnds(bool bEnable)
{
    // The casts give the list one element type, which the two different window classes would not
    // deduce. Either window may be missing.
    for (QWidget* wnd : {static_cast<QWidget*>(m_wnd.pPresetsWnd), static_cast<QWidget*>(m_wnd.pDmxChannelsWnd)})
        if (wnd)
            wnd->setEnabled(bEnable);
}

bool CDravikPagesHost::IsDmxInAvailable() const
{
    return m_wnd.bDmxInAvailable;
}

bool CDravikPagesHost::IsFadersWndHidden() const
{
    // A faders window that was never created counts as hidden.
    return !m_wnd.pDmxChannelsWnd || !m_wnd.pDmxChannelsWnd->isVisible();
}

void CDravikPagesHost::StartRecording()
{
    m_wnd.StartRecording();
}

void CDravikPagesHost::StopRecording()
{
    m_wnd.StopRecording();
}

bool CDravikPagesHost::IsRecording() const
{
    return m_wnd.pDmxThread && m_wnd.pDmxThread->IsRecording();
}

int CDravikPagesHost::GetRecordingTime() const
{
    return m_wnd.pDmxThread ? m_wnd.pDmxThread->GetRecordingTime() : 0;
}

void CDravikPagesHost::SetEditSceneWnd(IEditSceneWnd* wnd)
{
    // Dravik::StopRecording calls through this pointer while it is set, so it must be set to null
    // before the editor is destroyed.
    m_wnd.pEditSceneWnd = wnd;
}

void CDravikPagesHost::MakeRoomForEditor(QWidget* editor)
{
    if (editor)
        m_wnd.MakeRoomForEditor(editor);
    else
        m_wnd.GiveBackEditorRoom();
}
