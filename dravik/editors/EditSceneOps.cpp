// The scene editor's step operations: add, remove, cut, copy, paste, retime, turn effect
// runs into steps, copy the live levels. Each change ends with an undo point.

#include "editors/EditSceneWnd.h"

#include <QRect>
#include <QTableWidget>

#include "editors/DravikRecordHost.h"
#include "effects/Effect.h"
#include "frame/OBTranslate.h"
#include "pages/PagesHost.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Show.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"
#include "widgets/TimeStepDlg.h"

namespace {

// Passed to GetOBWord for the title of both video refusals in this file; the message texts
// themselves are fixed strings.
enum { WORD_WARNING = 71 };
// A step that is neither faded nor held would take no time at all.
enum { MIN_HOLD = 40 };

// Where the step-time dialog was last closed, for the program's run.
QRect s_timeStepGeometry;

// Looks at the first effect in the list and no further. The isEmpty test has to stay in front,
// because first() needs a non-empty list.
bool FirstEffectIsVideo(const CScene* scene)
{
    return !scene->effects.isEmpty() && scene->effects.first()->type == EFFECT_MATRIX_VIDEO;
}

}

// Passes the request on to the main window, and does nothing while the show has no link to one.
void CEditSceneWnd::UpdateActivChannels()
{
    if (m_show.links.mainWnd)
        m_show.links.mainWnd->UpdateActivChannels();
}

// True tells the caller to stop, and the user has then already seen the message. Without a scene
// it returns false, so callers test m_pScene themselves.
bool CEditSceneWnd::RefuseVideo()
{
    if (!m_pScene || !FirstEffectIsVideo(m_pScene))
        return false;
    OBInformation(this, GetOBWord(WORD_WARNING), QStringLiteral("Can not add step(s) with a video effect."));
    return true;
}

// With no current row the last row is taken: 5 rows give 4, and an empty table gives -1. Paste and
// Record both place their steps with this.
int CEditSceneWnd::InsertRow() const
{
    const int row = pStepTable->currentRow();
    return row >= 0 ? row : pStepTable->rowCount() - 1;
}

void CEditSceneWnd::AddStep()
{
    if (!m_pScene || RefuseVideo())
        return;
    // The old value is put back at the end instead of false, so a call made in the middle of
    // another update does not end that update's guard early.
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    // This is -1 when no row is current; AddStep of the scene then gets -1 and UpdateSteps gets 0.
    const int row = pStepTable->currentRow();
    IPagesHost* host = PagesHost();
    m_pScene->AddStep(row, !host || host->IsFadersWndHidden(), m_pScene->curStep);
    UpdateSteps(row + 1);
    UpdateSceneLen();
    // The main window's channels are refreshed when the scene goes from no steps to one; further
    // steps skip this.
    if (m_pScene->steps.size() == 1)
        UpdateActivChannels();
    AddUndoPoint(UNDO_STEPS, QStringLiteral("New Step"));
    m_bUpdating = wasUpdating;
}

void CEditSceneWnd::DelSteps()
{
    if (!m_pScene || !m_pScene->curStep)
        return;
    RemoveSteps(true);
    AddUndoPoint(UNDO_STEPS, QStringLiteral("Remove Step(s)"));
}

// Shared by delete and cut. It does not test m_pScene and sets no undo point, as each caller
// checks the scene first and names its own undo entry.
void CEditSceneWnd::RemoveSteps(bool bDelete)
{
    m_pScene->RemoveSelectedSteps(bDelete);
    UpdateSteps(0);
    UpdateSceneLen();
}

// Writes 1 or 0 for each channel of the universes both tables have. With 4 universes in copyFlags
// and 2 in the scene, universes 0 and 1 are written and the other two keep their content.
void CEditSceneWnd::CopyMarks()
{
    const int universes = std::min(m_show.copyFlags.Count(), m_pScene->activChannels.Count());
    for (int u = 0; u < universes; ++u)
        for (int a = 0; a < CUniverseTable<unsigned char>::CHANNELS; ++a)
            m_show.copyFlags[u][a] = m_pScene->IsActivChannel(u, a) ? 1 : 0;
}

void CEditSceneWnd::CutSteps()
{
    if (!m_pScene || m_pScene->selectedSteps.isEmpty())
        return;
    // Has to run before the lists are filled, so that it acts on the previous clipboard and not on
    // the steps being cut.
    m_show.ReleaseCopySteps();
    // The steps in scene order: a run's steps stay together behind its effect.
    CEffect* lastEffect = nullptr;
    for (CStep* step : qAsConst(m_pScene->steps)) {
        if (!m_pScene->selectedSteps.contains(step))
            continue;
        // lastEffect spares the list search inside a run, and contains() catches an effect that
        // comes back later. For steps with effects A, A, none, A, the second is stopped by
        // lastEffect and the fourth by contains(), so A is listed once.
        if (step->effect && step->effect != lastEffect && !m_show.copiedEffects.contains(step->effect))
            m_show.copiedEffects.append(step->effect);
        lastEffect = step->effect;
        m_show.copiedSteps.append(step);
    }
    CopyMarks();
    // The clipboard now holds these very step pointers, so they are taken out of the scene with
    // bDelete false.
    RemoveSteps(false);
    AddUndoPoint(UNDO_STEPS, QStringLiteral("Cut Step(s)"));
}

// Unlike cutting, this fills the clipboard with new step and effect objects. The scene stays as it
// was, so no undo point is set.
void CEditSceneWnd::CopySteps()
{
    if (!m_pScene || m_pScene->selectedSteps.isEmpty())
        return;
    m_show.ReleaseCopySteps();
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    CEffect* source = nullptr;
    CEffect* copy = nullptr;
    for (CStep* step : qAsConst(m_pScene->steps)) {
        if (!m_pScene->selectedSteps.contains(step))
            continue;
        // A new copy starts when the effect differs from the last one copied; plain steps do not
        // reset source. A, A, none, A share one copy, while A, B, A make three.
        if (step->effect && step->effect != source) {
            source = step->effect;
            copy = CopyEffect(source);
            if (copy)
                m_show.copiedEffects.append(copy);
        }
        // The copied step is bound to the copied effect, not to the scene's. If CopyEffect
        // returned null, the step is created with a null effect.
        m_show.copiedSteps.append(new CStep(m_pScene, step, step->effect ? copy : nullptr));
    }
    CopyMarks();
    UpdateToolBar();
    m_bUpdating = wasUpdating;
}

void CEditSceneWnd::PasteSteps()
{
    // RefuseVideo comes last so that its message appears when there is something to paste, not on
    // an empty clipboard.
    if (!m_pScene || m_show.copiedSteps.isEmpty() || RefuseVideo())
        return;
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    const int row = InsertRow();
    m_pScene->AddSteps(row, m_show.copiedSteps);
    m_pScene->CopyActivChannels(m_show.copyFlags.Data());
    UpdateSteps(row);
    UpdateSceneLen();
    UpdateActivChannels();
    AddUndoPoint(UNDO_STEPS, QStringLiteral("Paste Step(s)"));
    m_bUpdating = wasUpdating;
}

// The dialog opens with the current step's times, but OK writes the result to all selected steps.
// A current step that belongs to an effect is refused.
void CEditSceneWnd::TimeSteps()
{
    if (!m_pScene || !m_pScene->curStep || m_pScene->curStep->effect)
        return;
    CTimeStepDlg dlg(m_pScene->curStep->fadeTime, m_pScene->curStep->waitTime, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (s_timeStepGeometry.isValid())
        dlg.setGeometry(s_timeStepGeometry);
    const int result = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
    // Stored before the result is tested, so a cancelled dialog also reopens where it was left.
    s_timeStepGeometry = dlg.geometry();
    if (result != QDialog::Accepted)
        return;
    const int fade = dlg.FadeTime();
    // Fade 0 with hold 0 becomes hold 40, while fade 200 with hold 0 keeps the hold at 0.
    const int hold = fade == 0 && dlg.HoldTime() == 0 ? int(MIN_HOLD) : dlg.HoldTime();
    for (CStep* step : qAsConst(m_pScene->selectedSteps)) {
        step->fadeTime = fade;
        step->waitTime = hold;
    }
    UpdateSteps(0);
    UpdateSceneLen();
    AddUndoPoint(UNDO_STEPS, QStringLiteral("Time Step(s)"));
}

void CEditSceneWnd::EffectToSteps()
{
    if (!m_pScene)
        return;
    if (FirstEffectIsVideo(m_pScene)) {
        OBInformation(this, GetOBWord(WORD_WARNING), QStringLiteral("Can not convert a video effect into step(s)."));
        return;
    }
    if (m_pScene->selectedSteps.isEmpty())
        return;
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    QList<CEffect*> unbound;
    for (CStep* step : qAsConst(m_pScene->selectedSteps)) {
        if (!step->effect)
            continue;
        if (!unbound.contains(step->effect))
            unbound.append(step->effect);
        step->effect = nullptr;
    }
    // The effects are removed after the loop, once the selected steps no longer point at them; the
    // list holds each effect once, so none is removed twice.
    for (CEffect* effect : qAsConst(unbound))
        m_pScene->RemoveEffect(effect, true);
    UpdateSteps(0);
    UpdateSceneLen();
    AddUndoPoint(UNDO_STEPS, QStringLiteral("New Step(s)"));
    m_bUpdating = wasUpdating;
}

void CEditSceneWnd::CopyLive()
{
    if (!m_pScene || m_pScene->selectedSteps.isEmpty())
        return;
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    m_show.CopyLiveLevels();
    for (CStep* step : qAsConst(m_pScene->selectedSteps))
        step->ReadDmxLevels(m_pScene, false);
    m_show.UpdateDmxLevels(true);
    UpdateActivChannels();
    AddUndoPoint(UNDO_COPY_LIVE, QStringLiteral("Copy Live"));
    m_bUpdating = wasUpdating;
}

void CEditSceneWnd::Record()
{
    IPagesHost* host = PagesHost();
    // m_pRecordDlg is set for as long as the dialog below is open, so a second call arriving
    // through its event loop returns here.
    if (!m_pScene || (host && host->IsRecording()) || m_pRecordDlg)
        return;
    // Drops the previous recording, so that whatever is found after the dialog closes was made in
    // this one.
    delete m_show.recordedScene;
    m_show.recordedScene = nullptr;
    CRecordDmxDlg dlg(m_show, host);
    dlg.setWindowModality(Qt::ApplicationModal);
    m_pRecordDlg = &dlg;
    // A recording that ends by itself at its limit reaches the dialog through the main window.
    if (host)
        host->SetEditSceneWnd(this);
    dlg.show();
    dlg.activateWindow();
    const int result = dlg.exec();
    if (host)
        host->SetEditSceneWnd(nullptr);
    // The dialog lives on this function's stack. The pointer must be cleared before returning,
    // since OnTimer and StopRecording call through it whenever it is set.
    m_pRecordDlg = nullptr;
    if (result == QDialog::Accepted && m_show.recordedScene && !m_show.recordedScene->steps.isEmpty()) {
        const bool wasUpdating = m_bUpdating;
        m_bUpdating = true;
        const int row = InsertRow();
        m_pScene->AddSteps(row, m_show.recordedScene->steps);
        m_pScene->CopyActivChannels(m_show.recordedScene->activChannels);
        UpdateSteps(row);
        UpdateSceneLen();
        UpdateActivChannels();
        AddUndoPoint(UNDO_STEPS, QStringLiteral("New Step(s)"));
        m_bUpdating = wasUpdating;
    }
    // Raised after a cancelled recording too, not just after steps were added.
    m_show.mainWndFlags.levelsChanged = true;
}

void CEditSceneWnd::StopRecording()
{
    if (m_pRecordDlg)
        m_pRecordDlg->StopRecording();
}
