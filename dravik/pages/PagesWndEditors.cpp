// The pages window's editors: which one replaces the grid, and what each leaves behind
// when it closes.

#include "effects/EffectGenerator.h"
#include "pages/PagesWnd.h"

#include <QScrollArea>

#include "effects/Effect.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBTabsWnd.h"

namespace {

// Undo point kind that ShowEditSceneWnd hands to the scene editor when the effects window closes
// without a cancel.
enum { UNDO_NEW_EFFECT = 2 };

// Writes the bar's index directly and repaints, without calling a tab-change handler, so the
// caller has to switch the content itself.
void SelectTab(COBTabsWnd* bar, int iTab)
{
    bar->m_pTabs->m_iCurTab = iTab;
    bar->m_pTabs->update();
}

}

// The index counts in the show's current page. A missing page or an index out of range is refused
// silently; a fading scene or a playing timeline is refused with a message.
bool CPagesWnd::CanEditScene(int iScene)
{
    CPage* page = m_show.curPage;
    if (!page || iScene < 0 || iScene >= page->scenes.size())
        return false;
    CScene* scene = page->scenes.at(iScene);
    // Both flags of a pair must be set: a scene with fadeInList but not checkInList, and no
    // fade-out pair, can still be edited during a crossfade.
    if (m_host->IsCrossfadeRunning() &&
        ((scene->fadeInList && scene->checkInList) || (scene->fadeOutList && scene->checkOutList))) {
        OBInformation(this, scene->name, QStringLiteral("Can not edit the scene while fading."));
        return false;
    }
    if (m_host->IsTimeLinePlaying() && m_host->TimeLineContains(scene)) {
        OBInformation(this, scene->name, QStringLiteral("Can not edit the scene while the timeline is playing."));
        return false;
    }
    return true;
}

// ---- Opening ----

void CPagesWnd::OnEditScene(int iScene)
{
    // Asked in this order so that nothing prompts for a refusal that is already certain.
    if (m_host->IsEditMode() || !m_host->EnableAction(EA_BUTTONS_EDIT) || !CanEditScene(iScene))
        return;
    HideDefaultWnd();
    ShowEditSceneWnd(iScene, false);
}

// An empty list gives index -1, which the range checks of the opening methods refuse.
void CPagesWnd::EditLastScene(bool bEffectScene)
{
    if (bEffectScene)
        OnEditEffectScene(m_show.effectScenes.size() - 1);
    else if (m_show.curPage)
        OnEditScene(m_show.curPage->scenes.size() - 1);
}

// An index of 0 or more starts editing that scene of the current page. -1 returns from the effects
// window: the editor keeps the scene it already has, iEditScene becomes -1, and only then does
// bUndo matter.
void CPagesWnd::ShowEditSceneWnd(int iScene, bool bUndo)
{
    iEditScene = iScene;
    pSceneTabsWnd->show();
    if (iScene >= 0)
        SelectTab(pSceneTabsWnd, 0);
    if (!pEditSceneWnd) {
        pEditSceneWnd = editorFactories.sceneEditor(m_show, this);
        // The editor gets a function instead of a pointer, so a host replaced through SetHost is
        // picked up at its next call.
        pEditSceneWnd->SetPagesHost([this]() { return m_host.get(); });
        connect(pEditSceneWnd, &CEditSceneWndBase::editEffect, this, &CPagesWnd::OnEditEffect);
        connect(pEditSceneWnd, &CEditSceneWndBase::closeWnd, this, &CPagesWnd::OnEndEditScene);
    }
    PutInScrollArea(pEditSceneWnd);
    if (iScene >= 0) {
        CScene* scene = m_show.curPage->scenes.at(iScene);
        m_show.editScene = scene;
        m_host->SetEditMode(true, true);
        pEditSceneWnd->SetScene(m_show.curPage, scene, m_show.IsPlaying(scene));
    } else {
        pEditSceneWnd->UpdateEnableDmx();
        if (bUndo)
            pEditSceneWnd->AddUndoPoint(UNDO_NEW_EFFECT, QStringLiteral("New Effect"));
    }
    iEditMode = EDIT_STEPS;
}

// An effect scene that can play opens straight in the effects window on its first effect, so
// CanPlay must imply a non-empty effects list. Any other opens on its parameters, with no "Effect"
// tab yet.
void CPagesWnd::OnEditEffectScene(int iEffect)
{
    if (m_host->IsEditMode() || iEffect < 0 || iEffect >= m_show.effectScenes.size() ||
        !m_host->EnableAction(EA_BUTTONS_EDIT))
        return;
    HideDefaultWnd();
    CEffectScene* effectScene = m_show.effectScenes.at(iEffect);
    if (effectScene->CanPlay()) {
        m_show.editScene = effectScene;
        // Without this reset, EDIT_STEPS left from an earlier scene edit would make
        // OnEndEditEffect go to the scene editor.
        iPrevEditMode = EDIT_GRID;
        iEditScene = iEffect;
        m_host->SetEditMode(true, true);
        ShowEffectWnd(effectScene, effectScene->effects.first()->type, true);
        SetEffectTabs(true);
        SelectTab(pEffectTabsWnd, 1);
    } else {
        ShowEditEffectWnd(iEffect, true, false);
        SetEffectTabs(false);
    }
    pEffectTabsWnd->show();
}

// An index in range loads that effect scene and makes it the edited one; any other only refreshes
// the editor's DMX state. With bKeepEditChannels the host receives false as its second edit-mode
// argument.
void CPagesWnd::ShowEditEffectWnd(int iScene, bool bFlag, bool bKeepEditChannels)
{
    if (!pEditEffectWnd) {
        pEditEffectWnd = editorFactories.effectSceneEditor(m_show, this);
        pEditEffectWnd->SetPagesHost([this]() { return m_host.get(); });
        connect(pEditEffectWnd, &CEditEffectWndBase::editEffect, this, &CPagesWnd::OnEditEffect);
        connect(pEditEffectWnd, &CEditEffectWndBase::closeWnd, this, &CPagesWnd::OnEndEditEffectScene);
    }
    PutInScrollArea(pEditEffectWnd);
    if (iScene >= 0 && iScene < m_show.effectScenes.size()) {
        iEditScene = iScene;
        CEffectScene* effectScene = m_show.effectScenes.at(iScene);
        m_show.editScene = effectScene;
        m_host->SetEditMode(true, !bKeepEditChannels);
        pEditEffectWnd->SetScene(effectScene, bFlag);
    } else {
        pEditEffectWnd->UpdateEnableDmx();
    }
    iEditMode = EDIT_EFFECT_SCENE;
}

// Only the steps view and the parameters editor may open an effect; in other modes the request is
// ignored. The editor left behind stays alive in its pointer, so closing the effect finds it
// again.
void CPagesWnd::OnEditEffect(int eType, bool bEdit)
{
    if (!m_show.editScene)
        return;
    if (iEditMode == EDIT_STEPS) {
        pSceneTabsWnd->hide();
    } else if (iEditMode == EDIT_EFFECT_SCENE) {
        // A scene opened on its parameters has one tab, so the second must exist before index 1 is
        // selected.
        if (pEffectTabsWnd->m_pTabs->m_listNames.size() < 2)
            SetEffectTabs(true);
        SelectTab(pEffectTabsWnd, 1);
    } else {
        return;
    }
    TakeFromScrollArea();
    // Must be saved before ShowEffectWnd overwrites iEditMode with EDIT_EFFECT.
    iPrevEditMode = iEditMode;
    ShowEffectWnd(m_show.editScene, static_cast<eEffect>(eType), bEdit);
}

// Unlike the scene and parameters editors, which are reused while they exist, the effects window
// is created anew at each opening and deleted by OnEndEditEffect.
void CPagesWnd::ShowEffectWnd(CScene* scene, eEffect eType, bool bEdit)
{
    eEditEffect = eType;
    pEffectsWnd = editorFactories.effectsWnd(&m_show.effectGenerator, this);
    pEffectsWnd->SetPagesHost([this]() { return m_host.get(); });
    connect(pEffectsWnd, &CEffectsWndBase::closeWnd, this, &CPagesWnd::OnEndEditEffect);
    PutInScrollArea(pEffectsWnd);
    // The generator belongs to the show and outlives each effects window, so it is released before
    // the new window gets its scene.
    m_show.effectGenerator.Release(true);
    pEffectsWnd->SetEffect(scene, eType, bEdit);
    m_show.effectWndShown = true;
    iEditMode = EDIT_EFFECT;
}

void CPagesWnd::OnEditTrigger(int iTrigger)
{
    CPage* page = m_show.curPage;
    if (!page || iTrigger < 0 || iTrigger >= page->triggerButtons.size() || !m_host->EnableAction(EA_BUTTONS_EDIT))
        return;
    HideDefaultWnd();
    pEditTriggerWnd = editorFactories.triggerEditor(m_show, this);
    connect(pEditTriggerWnd, &CEditTriggerWndBase::closeWnd, this, &CPagesWnd::OnEndEditTrigger);
    PutInScrollArea(pEditTriggerWnd);
    pEditTriggerWnd->SetTrigger(page->triggerButtons.at(iTrigger));
    iEditMode = EDIT_TRIGGER;
}

// ---- Closing ----

void CPagesWnd::ClearEditChannels()
{
    m_show.colorEffectEdit = false;
    m_show.panTiltEffectEdit = false;
    m_show.dimmerEffectEdit = false;
    m_show.colorDimmerEffectEdit = false;
}

// The edit-channel flags are cleared even for a null editor. Deletion is deferred, so callers must
// null their own pointer at once.
void CPagesWnd::CloseEditor(QWidget* editor)
{
    ClearEditChannels();
    if (!editor)
        return;
    // An editor that the effects window replaced has already been taken out; the scroll area may
    // then hold something else, which must stay.
    if (pScrollArea->widget() == editor)
        TakeFromScrollArea();
    editor->hide();
    // The editor may be inside the handler of its own signal.
    editor->deleteLater();
}

void CPagesWnd::OnEndEditScene()
{
    CloseEditor(pEditSceneWnd);
    pEditSceneWnd = nullptr;
    pSceneTabsWnd->hide();
    if (pPageWnd)
        pPageWnd->EnsureVisible(true);
    ShowDefaultWnd();
    m_host->RefreshTimeLine();
}

void CPagesWnd::OnEndEditEffectScene()
{
    pEffectTabsWnd->hide();
    if (pPageWnd)
        pPageWnd->EnsureVisible(true);
    CloseEditor(pEditEffectWnd);
    pEditEffectWnd = nullptr;
    ShowDefaultWnd();
    if (pPageWnd)
        pPageWnd->UpdateSelection(true);
}

void CPagesWnd::OnEndEditTrigger()
{
    CloseEditor(pEditTriggerWnd);
    pEditTriggerWnd = nullptr;
    if (pPageWnd)
        pPageWnd->EnsureVisible(false);
    ShowDefaultWnd();
    if (pPageWnd)
        pPageWnd->UpdateSelection(true);
}

// Ends in ShowGrid, not ShowDefaultWnd, and so skips the auto-save that OnEndEditTrigger goes
// through.
void CPagesWnd::DropTriggerEditor()
{
    CloseEditor(pEditTriggerWnd);
    pEditTriggerWnd = nullptr;
    // The hidden grid still points at a page of the old project: it takes the new show's
    // before it is shown and repaints.
    SetCurTab(iCurTab);
    ShowGrid();
}

// Three ways out: to the scene editor if the effect was opened from its steps, whatever bBack
// says; otherwise to the parameters when bBack is false, or to the grid when it is true.
void CPagesWnd::OnEndEditEffect(bool bBack, bool bCancel)
{
    // Read before CloseEditor, because the pointer is null afterwards.
    const bool bEdit = pEffectsWnd && pEffectsWnd->IsEdit();
    m_host->RestoreEffectMode();
    m_show.effectWndShown = false;
    CloseEditor(pEffectsWnd);
    pEffectsWnd = nullptr;

    if (iPrevEditMode == EDIT_STEPS) {
        ShowEditSceneWnd(-1, !bCancel);
        int row = 0;
        if (CScene* scene = m_show.editScene) {
            // The last entry of the selection decides the row: with steps A, B, C and a selection
            // ending in C, row is 2. With nothing selected it stays 0.
            if (!scene->selectedSteps.isEmpty())
                row = scene->steps.indexOf(scene->selectedSteps.last());
        }
        pEditSceneWnd->UpdateSteps(row);
        pEditSceneWnd->UpdateSceneLen();
        pEditSceneWnd->UpdateSelection();
    } else if (!bBack) {
        // iEditScene still holds the effect scene's index from its opening. If the effect was
        // opened straight from the grid, the parameters editor is created here for the first time.
        ShowEditEffectWnd(iEditScene, bEdit, true);
        pEditEffectWnd->UpdateSelection();
    } else {
        pEffectTabsWnd->hide();
        if (pEditEffectWnd) {
            CloseEditor(pEditEffectWnd);
            pEditEffectWnd = nullptr;
        }
        ClearEditChannels();
        ShowDefaultWnd();
        if (pPageWnd)
            pPageWnd->UpdateSelection(true);
    }
}

// ---- Editor tabs ----

void CPagesWnd::OnSceneTabChanged(int iTab)
{
    // Effect scenes have their own tab bar and handler, so this one leaves them alone.
    if (!m_show.editScene || m_show.editScene->IsEffect() || !pEditSceneWnd)
        return;
    if (iTab == 0) {
        // Both tabs show the same editor widget; only its display mode and iEditMode change, and
        // nothing is swapped in the scroll area.
        pEditSceneWnd->SetDisplayMode(true);
        iEditMode = EDIT_STEPS;
    } else if (iTab == 1) {
        pEditSceneWnd->SetDisplayMode(false);
        iEditMode = EDIT_MASKS;
    }
}

void CPagesWnd::OnEffectTabChanged(int iTab)
{
    if (!m_show.editScene || !m_show.editScene->IsEffect())
        return;
    // Tab 0 acts only while an effects window exists, tab 1 only while the parameters editor is in
    // view. The latter reopens the effect type last stored by ShowEffectWnd.
    if (iTab == 0 && pEffectsWnd)
        pEffectsWnd->OnParams();
    else if (iTab == 1 && pEditEffectWnd && iEditMode == EDIT_EFFECT_SCENE)
        pEditEffectWnd->EditEffect(eEditEffect);
}
