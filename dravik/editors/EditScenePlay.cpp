// The scene editor playing its scene, its DMX On/Off, closing, moving to the page's other
// scenes, and its keys.

#include "editors/EditSceneWnd.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include "editors/EditSceneSkin.h"
#include "widgets/EffectsList.h"
#include "editors/DravikRecordHost.h"
#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "pages/PagesHost.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"
#include "widgets/TimeWidget.h"

namespace {

enum { WORD_SAVE_CHANGES = 81 };
// Half the period of DMX On/Off's blink while edits do not reach the output.
enum { BLINK_MS = 499 };

// Kept outside the window object, so the blink state outlives any single editor window.
int s_blinkCounter = 0;
bool s_blinkOn = false;

// Without an ini file the output counts as on, so nothing blinks.
bool EditOutputOn()
{
    return !pIniFile || pIniFile->m_bEnableDmx;
}

}

int CEditSceneWnd::BlinkCounter()
{
    return s_blinkCounter;
}

bool CEditSceneWnd::BlinkPhase()
{
    return s_blinkOn;
}

void CEditSceneWnd::ResetBlink()
{
    s_blinkCounter = 0;
    s_blinkOn = false;
}

// ---- Playing ----

void CEditSceneWnd::Play()
{
    if (m_bPlaying)
        StopPlaying(true);
    else
        StartPlaying(true);
}

// Locks the editing controls and shows the stop picture. With bStart false the window just takes
// on the playing state and the page is not asked to start anything.
void CEditSceneWnd::StartPlaying(bool bStart)
{
    for (QWidget* wnd : {static_cast<QWidget*>(pStepTable), static_cast<QWidget*>(pUndoTable),
                         static_cast<QWidget*>(pEffectsList)})
        wnd->setEnabled(false);
    for (QToolButton* button : {pAddBtn, pRemoveBtn, pTimeBtn, pCutBtn, pCopyBtn, pPasteBtn, pUndoBtn, pRedoBtn,
                                pRecordBtn, pCopyLiveBtn, pShowStepsBtn})
        button->setEnabled(false);
    pPlayBtn->setIcon(EditSceneSkin::ToolIcon(EditSceneSkin::TOOL_STOP));
    m_bPlaying = true;
    if (bStart && m_show.curPage && m_pScene) {
        // Playing starts at the current step; without one indexOf normally finds nothing and -1 is
        // passed.
        const int index = m_pScene->steps.indexOf(m_pScene->curStep);
        m_show.curPage->StartPlaying(m_pScene, index, 0, false, false, true);
    }
    UpdateCurStep(m_pScene);
    if (IPagesHost* host = PagesHost())
        host->EnableLevelWnds(false);
}

// Undoes what StartPlaying did to the window. With bStop false, as Ok and Cancel pass it, the page
// gets no stop request.
void CEditSceneWnd::StopPlaying(bool bStop)
{
    m_bPlaying = false;
    if (bStop && m_show.curPage && m_pScene)
        m_show.curPage->StopPlaying(m_pScene, false, false, true, true, true);
    for (QWidget* wnd : {static_cast<QWidget*>(pStepTable), static_cast<QWidget*>(pUndoTable),
                         static_cast<QWidget*>(pEffectsList)})
        wnd->setEnabled(true);
    // The tables are enabled outright above, whereas the buttons are left to these two calls.
    UpdateToolBar();
    UpdateUndoButton();
    pPlayBtn->setIcon(EditSceneSkin::ToolIcon(EditSceneSkin::TOOL_PLAY));
    // The display goes from the running time back to the length of a single pass.
    if (m_pScene)
        pTimeWidget->UpdateTime(m_pScene->singlePassLen);
    if (IPagesHost* host = PagesHost())
        host->EnableLevelWnds(true);
    OnSelStepChanged();
}

void CEditSceneWnd::OnTimer(int iElapsedMs)
{
    // While playing, the time display has priority and an open record dialog gets no update.
    if (m_bPlaying && m_pScene)
        pTimeWidget->UpdateTime(m_pScene->sceneTime);
    else if (m_pRecordDlg)
        m_pRecordDlg->UpdateCurrentTime();
    if (!EditOutputOn()) {
        s_blinkCounter += iElapsedMs;
        // With ticks of 100 the counter reaches 500 on the fifth, exceeds 499 and flips the
        // picture. The excess is dropped, so the rhythm follows the tick length.
        if (s_blinkCounter > BLINK_MS) {
            s_blinkCounter = 0;
            s_blinkOn = !s_blinkOn;
        }
        pDmxBtn->setIcon(EditSceneSkin::Icon32(s_blinkOn ? EditSceneSkin::ICON32_DMX_ON
                                                         : EditSceneSkin::ICON32_DMX_OFF));
    }
}

// ---- DMX On/Off ----

void CEditSceneWnd::EnableDmx()
{
    if (IPagesHost* host = PagesHost())
        host->EnableEditDmx();
    UpdateEnableDmx();
}

void CEditSceneWnd::UpdateEnableDmx()
{
    using namespace EditSceneSkin;
    const bool on = EditOutputOn();
    pDmxBtn->setIcon(Icon32(on ? ICON32_DMX_ON : ICON32_DMX_OFF));
    pTimeWidget->m_pen = QPen(on ? TimeColor() : QColor(255, 0, 0));
    pTimeWidget->update();
    if (pSkinManager) {
        pToolBar->setStyleSheet(pSkinManager->m_listStyles.value(on ? STYLE_TOOLBAR : STYLE_TOOLBAR_OFF));
        pStepTable->horizontalHeader()->setStyleSheet(
            pSkinManager->m_listStyles.value(on ? STYLE_HEADER : STYLE_HEADER_OFF));
    }
    // Starts the next blink from the off picture with a full interval.
    if (on) {
        s_blinkCounter = 0;
        s_blinkOn = false;
    }
}

// ---- Closing ----

void CEditSceneWnd::Ok(bool bClose)
{
    // Apply comes first, so the form's values are in the scene before the undo points are
    // released.
    Apply();
    if (m_bPlaying)
        StopPlaying(false);
    ReleaseUndo();
    if (bClose) {
        StoreLayout();
        emit closeWnd();
    }
}

void CEditSceneWnd::Cancel(bool bClose)
{
    // With no undo points there is no snapshot to return to, so closing this way acts like Ok and
    // applies the form.
    if (m_listUndo.isEmpty()) {
        Ok(bClose);
        return;
    }
    // The first undo entry is the opening state, so a size of 1 means no recorded edit and
    // FormDiffers decides; 2 or more is a change in itself.
    const bool changed = m_listUndo.size() > 1 || FormDiffers();
    if (changed) {
        if (OBQuestion(this, _OEM_APP_NAME_, GetOBWord(WORD_SAVE_CHANGES)) == QMessageBox::Yes) {
            Ok(bClose);
            return;
        }
        // After recorded edits the whole scene is replaced by the snapshot; otherwise putting the
        // options back is enough. Both need the list's first entry, so ReleaseUndo must come
        // later.
        if (m_listUndo.size() > 1)
            ReplaceScene(m_listUndo.first());
        else
            RestoreOptions(*m_listUndo.first());
    }
    if (m_bPlaying)
        StopPlaying(false);
    ReleaseUndo();
    if (bClose) {
        StoreLayout();
        emit closeWnd();
    }
}

void CEditSceneWnd::PreviousScene()
{
    GoToScene(-1);
}

void CEditSceneWnd::NextScene()
{
    GoToScene(1);
}

void CEditSceneWnd::GoToScene(int iOffset)
{
    if (!m_pPage || m_pPage->scenes.size() < 2)
        return;
    // May ask about changes and may replace the scene, so the position is looked up afterwards.
    Cancel(false);
    const int count = m_pPage->scenes.size();
    const int index = m_pPage->scenes.indexOf(m_pScene);
    // Wraps at both ends. With 4 scenes, going back from 0 gives -1 % 4 = -1, plus 4 is 3, and 3 %
    // 4 stays 3.
    const int next = ((index + iOffset) % count + count) % count;
    CScene* scene = m_pPage->scenes.at(next);
    m_show.editScene = scene;
    SetScene(m_pPage, scene, m_show.IsPlaying(scene));
}

// ---- Keys ----

void CEditSceneWnd::keyPressEvent(QKeyEvent* event)
{
    HandleKey(event->key(), event->modifiers() & Qt::ControlModifier);
    // Whatever the key, it ends here: the grid behind must not act on it.
    event->accept();
}

// For keys handed on by other code. Ctrl is passed as false, so Delete, Return and Escape are the
// ones that act here.
void CEditSceneWnd::KeyPressEvent(int nKey)
{
    HandleKey(nKey, false);
}

// Returns whether the key was used. While the scene plays, all keys are refused, Escape included.
// With Ctrl held the plain keys below are not reached, so Ctrl+Delete does nothing.
bool CEditSceneWnd::HandleKey(int nKey, bool bCtrl)
{
    if (m_bPlaying)
        return false;
    if (bCtrl) {
        switch (nKey) {
        case Qt::Key_A: pStepTable->selectAll(); return true;
        case Qt::Key_C: CopySteps(); return true;
        case Qt::Key_M: AddStep(); return true;
        case Qt::Key_V: PasteSteps(); return true;
        case Qt::Key_X: CutSteps(); return true;
        case Qt::Key_Y: Redo(); return true;
        case Qt::Key_Z: Undo(); return true;
        default: return false;
        }
    }
    switch (nKey) {
    case Qt::Key_Delete: DelSteps(); return true;
    case Qt::Key_Return: OnOk(); return true;
    case Qt::Key_Escape: OnCancel(); return true;
    default: return false;
    }
}
