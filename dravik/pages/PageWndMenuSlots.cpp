// The commands of the menus that change a button in place: edit, remove, live defaults,
// priority, release and beat modes, the flags and the trigger-button modes.

#include <QAction>
#include <QMessageBox>

#include "effects/Effect.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"
#include "widgets/OBMessageBox.h"

namespace {

bool Allowed(eEnableAction action)
{
    return MainWndHost().EnableAction(action);
}

} // namespace

// Returns the number stored in the menu action that called the slot, or -1 if the sender is no
// action or its data is no number. Qt's sender() is only valid while a slot runs from a signal, so
// call this directly from such a slot.
int CPageWnd::SenderData() const
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return -1;
    bool ok = false;
    const int data = action->data().toInt(&ok);
    return ok ? data : -1;
}

// Null in effect mode, which turns the commands built on it into no-ops there: release and beat
// modes, page triggering and the info display.
CScene* CPageWnd::CurPageScene() const
{
    return bEffectMode ? nullptr : SceneAt(iCurScene);
}

void CPageWnd::OnEditScene()
{
    if (bEffectMode)
        emit editEffect(iCurScene);
    else
        emit editScene(iCurScene);
}

void CPageWnd::OnRemoveScene()
{
    CScene* scene = GetCurScene();
    // The permission is tested before the question, so nobody is asked to confirm a removal that
    // would then be refused.
    if (!scene || !Allowed(EA_BUTTONS_ADD_REMOVE))
        return;
    if (OBQuestion(this, scene->name, GetOBWord(382)) != QMessageBox::Yes)
        return;
    // In effect mode the grid is refreshed here, and only when the show reports that the effect
    // was removed.
    if (!bEffectMode)
        m_show.RemoveScene(iCurScene);
    else if (m_show.RemoveEffectScene(iCurScene))
        Update();
}

void CPageWnd::OnDefaultSpeed()
{
    CScene* scene = GetCurScene();
    if (!scene)
        return;
    scene->speed = 50;
    // Playing effects are copies of the button's scene, so a new value has to be passed on to
    // them. The flag is false for speed and true for the dimmer.
    if (bEffectMode)
        m_show.UpdatePlayingEffectsLiveOpts(static_cast<CEffectScene*>(scene), false);
    UpdateBackground();
    update();
}

void CPageWnd::OnDefaultDimmer()
{
    CScene* scene = GetCurScene();
    if (!scene)
        return;
    scene->dimmer = 50;
    // In effect mode the value goes to the playing copies, otherwise the page applies it to its
    // own scene.
    if (bEffectMode)
        m_show.UpdatePlayingEffectsLiveOpts(static_cast<CEffectScene*>(scene), true);
    else if (pPage)
        pPage->UpdateDimmer(scene);
    UpdateBackground();
    update();
}

// Works on pages and in effect mode alike, as it takes the current scene of either. The two slots
// below pass 1 for LTP and 0 for HTP.
void CPageWnd::SetScenePriority(int ePriority)
{
    CScene* scene = GetCurScene();
    if (!scene)
        return;
    scene->priority = ePriority;
    UpdateBackground();
    update();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnPriorityLTP() { SetScenePriority(1); }
void CPageWnd::OnPriorityHTP() { SetScenePriority(0); }

// Needs no repaint, unlike the priority and beat commands. The slots below pass 0 to 3, and the
// list mode is set by OnSceneReleaseList once its dialog is accepted.
void CPageWnd::SetSceneReleaseMode(int eReleaseMode)
{
    CScene* scene = CurPageScene();
    if (!scene)
        return;
    scene->releaseMode = eReleaseMode;
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnSceneReleaseNone() { SetSceneReleaseMode(0); }
void CPageWnd::OnSceneReleaseChan() { SetSceneReleaseMode(1); }
void CPageWnd::OnSceneReleaseAuto() { SetSceneReleaseMode(2); }
void CPageWnd::OnSceneReleaseAll() { SetSceneReleaseMode(3); }

void CPageWnd::OnSceneReleaseList()
{
    CScene* scene = CurPageScene();
    // The dialog is a callable set from outside, so without one the command does nothing.
    if (!scene || !releaseListDlg)
        return;
    // The dialog's checks edit the list at once: Cancel puts it back.
    const QList<CScene*> before = scene->releaseList;
    // Must be paired with RestoreOnTopWnds, which runs whether the dialog is accepted or
    // cancelled.
    LockOnTopWnds();
    const bool ok = releaseListDlg(pPage, scene, this);
    RestoreOnTopWnds();
    // The modified flag is set through SetSceneReleaseMode, so cancelling leaves it as it was.
    if (ok)
        SetSceneReleaseMode(CScene::RELEASE_LIST);
    else
        scene->releaseList = before;
}

void CPageWnd::SetSceneBeatMode(int mode)
{
    CScene* scene = CurPageScene();
    if (!scene)
        return;
    // Choosing the mode already in force switches it off: with mode 3 set, 3 gives 0, while 2
    // gives 2. At most one beat mode is therefore active per scene.
    scene->beatMode = scene->beatMode == mode ? 0 : mode;
    UpdateBackground();
    update();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnSceneBeatSteps() { SetSceneBeatMode(1); }
void CPageWnd::OnSceneBeatFadeHold() { SetSceneBeatMode(2); }
void CPageWnd::OnSceneBeatLoops() { SetSceneBeatMode(3); }
void CPageWnd::OnSceneBeatRestart() { SetSceneBeatMode(4); }
void CPageWnd::OnSceneBeatOnOff() { SetSceneBeatMode(5); }

void CPageWnd::OnSceneAlwaysTrigger()
{
    CScene* scene = CurPageScene();
    if (!scene)
        return;
    scene->playInCurPage = !scene->playInCurPage;
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnDiplaySceneInfos()
{
    CScene* scene = CurPageScene();
    if (!scene)
        return;
    // DrawCurTime skips scenes with this flag off, so it also hides the running time and the fade
    // marks.
    scene->displayInfos = !scene->displayInfos;
    UpdateBackground();
    update();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnApplySelectedEffect()
{
    CScene* scene = bEffectMode ? GetCurScene() : nullptr;
    if (!scene || scene->effects.isEmpty())
        return;
    // Only the scene's first effect is looked at. The cast gives null for other kinds of effect,
    // and the command then changes nothing.
    auto* matrix = dynamic_cast<CMatrixColorEffect*>(scene->effects.first());
    if (!matrix)
        return;
    matrix->applySel = !matrix->applySel;
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnEditTrigger()
{
    emit editTrigger(iCurTrigger);
}

void CPageWnd::OnRemoveTrigger()
{
    CTriggerButton* button = GetCurTrigger();
    if (!button || !Allowed(EA_BUTTONS_ADD_REMOVE))
        return;
    // The removal goes by index while the question shows the button's name, so both must refer to
    // the same selected button.
    if (OBQuestion(this, button->name, GetOBWord(382)) == QMessageBox::Yes)
        m_show.RemoveTriggerButton(iCurTrigger);
}

void CPageWnd::OnTriggerAlwaysTrigger()
{
    CTriggerButton* button = GetCurTrigger();
    if (!button)
        return;
    button->playInCurPage = !button->playInCurPage;
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnDiplayTriggersInfos()
{
    CTriggerButton* button = GetCurTrigger();
    if (!button)
        return;
    // Stored per button, so the other triggers on the page keep their own setting.
    button->displayInfos = !button->displayInfos;
    UpdateBackground();
    update();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::SetTriggerButtonMode(int mode)
{
    CTriggerButton* button = GetCurTrigger();
    if (!button)
        return;
    // The page's lists of lit buttons stay: a lit button goes out as its new mode has it.
    button->mode = mode;
    UpdateBackground();
    update();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnTriggerModeStartStop() { SetTriggerButtonMode(CTriggerButton::MODE_START_STOP); }
void CPageWnd::OnTriggerModeOnOff() { SetTriggerButtonMode(CTriggerButton::MODE_ON_OFF); }
void CPageWnd::OnTriggerModeAutoRelease() { SetTriggerButtonMode(CTriggerButton::MODE_AUTO_RELEASE); }
