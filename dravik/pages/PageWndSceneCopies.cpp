// The menus' commands that copy or move a scene: duplicates (on the page, to another page,
// of an effect scene), the move to another page, the crossfade lists, the time line and
// the offset copy "Duplicate to fixtures" with its modeless dialog.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "frame/MainWndHost.h"
#include "pages/AddSceneDlg.h"
#include "pages/OffsetSceneDlg.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OBMessageBox.h"

// The lock and restore calls bracket the modal run, so nothing may return between them. Any result
// other than QDialog::Accepted counts as a cancel.
bool CPageWnd::RunDialog(QDialog& dlg)
{
    dlg.setWindowModality(Qt::WindowModal);
    LockOnTopWnds();
    const int result = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
    RestoreOnTopWnds();
    return result == QDialog::Accepted;
}

void CPageWnd::OnDuplicateEffect()
{
    // bEffectMode is tested first because the cast to CEffectScene only holds for a current scene
    // taken in effect mode.
    auto* source = bEffectMode ? static_cast<CEffectScene*>(GetCurScene()) : nullptr;
    if (!source || !MainWndHost().EnableAction(EA_BUTTONS_ADD_REMOVE))
        return;
    // The dialog works on the copy itself, so the copy exists before the user agrees. Until it is
    // appended below it belongs to this method, hence the delete on cancel.
    auto* copy = new CEffectScene(*source, false, true, true);
    CAddSceneDlg dlg(copy, this);
    if (!RunDialog(dlg)) {
        delete copy;
        return;
    }
    copy->name = dlg.pEditName->text();
    // -1 in both leaves the copy without a chosen cell, so it does not claim the one of its
    // source. Set before UpdateRects computes the rectangles.
    copy->column = -1;
    copy->row = -1;
    m_show.effectScenes.append(copy);
    UpdateRects();
    update();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnDuplicateScene()
{
    CScene* scene = CurPageScene();
    if (!scene || !MainWndHost().EnableAction(EA_BUTTONS_ADD_REMOVE))
        return;
    // Negative means this page, otherwise an index into the show's pages: 2 is the third page. The
    // upper bound is tested after the dialog, since pages can go while it runs.
    const int target = SenderData();
    CAddSceneDlg dlg(scene, this);
    if (!RunDialog(dlg) || target >= m_show.pages.size())
        return;
    // The dialog ran its own loop: the page may have lost the scene meanwhile.
    if (!pPage || !pPage->scenes.contains(scene))
        return;
    // Copied only after the dialog and the checks, so a cancel leaves nothing to delete.
    auto* copy = new CScene(*scene, true, true);
    copy->name = dlg.pEditName->text();
    copy->column = -1;
    copy->row = -1;
    // Only a copy on this page changes what the grid shows, so only this branch recomputes the
    // rectangles and redraws.
    if (target < 0) {
        pPage->scenes.append(copy);
        UpdateRects();
        update();
    } else {
        m_show.pages.at(target)->scenes.append(copy);
    }
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::OnMoveSceneToPage()
{
    CScene* scene = CurPageScene();
    // A playing scene is not moved. listPlaying holds indexes into the scene list, so the current
    // index can be looked up in it directly.
    if (!scene || !MainWndHost().EnableAction(EA_BUTTONS_MOVE) || listPlaying.contains(iCurScene))
        return;
    const int index = SenderData();
    if (index < 0 || index >= m_show.pages.size())
        return;
    CPage* target = m_show.pages.at(index);
    if (target == pPage)
        return;
    scene->column = -1;
    scene->row = -1;
    // The same object changes lists, without a copy, so pointers to it stay valid. The show is
    // told of the new page once both lists are right.
    pPage->scenes.removeOne(scene);
    target->scenes.append(scene);
    m_show.UpdateScenePage(scene, target);
    // The old index now names the next scene, or nothing: with scene 2 of five removed, index 2 is
    // the former scene 3.
    iCurScene = -1;
    // The playing marks are indexes into the scene list, which just shifted.
    if (listPlaying.isEmpty())
        UpdateRects();
    else
        SetCurPage(pPage);
    update();
    m_show.mainWndFlags.modified = true;
}

void CPageWnd::AddSceneToFadeList(bool bFadeIn)
{
    CScene* scene = CurPageScene();
    IFadingWnd* fading = m_show.links.fadingWnd;
    if (!scene || !fading || !MainWndHost().EnableAction(EA_FADE_ACCESS))
        return;
    // A scene already in the chosen list is not dropped into it a second time.
    if (!fading->InFadeList(scene, bFadeIn))
        fading->DropScene(pPage, scene, bFadeIn);
}

void CPageWnd::OnAddSceneToFadeOut() { AddSceneToFadeList(false); }
void CPageWnd::OnAddSceneToFadeIn() { AddSceneToFadeList(true); }

void CPageWnd::OnAddSceneToLine()
{
    CScene* scene = CurPageScene();
    ITimeLineCtrl* ctrl = m_show.links.timeLineCtrl;
    if (!scene || !ctrl || !MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    int line = SenderData();
    const int count = ctrl->GetNbLines();
    if (line >= count)
        return;
    if (line < 0) {
        ctrl->AddLine(count);
        line = count;
    }
    ctrl->DropScene(pPage, scene, line, -1);
}

void CPageWnd::OnOffsetScene()
{
    // One offset dialog at a time, and only for scenes of a page.
    if (pOffsetSceneDlg || bEffectMode)
        return;
    CScene* scene = CurPageScene();
    if (!scene || !MainWndHost().EnableAction(EA_BUTTONS_ADD_REMOVE))
        return;
    // The dialog is modeless, so the scene can be replaced or removed while it is open.
    // UpdateScene and RemoveScene keep its pScene valid for that time.
    pOffsetSceneDlg = new COffsetSceneDlg(scene, this);
    connect(pOffsetSceneDlg, &QDialog::accepted, this, &CPageWnd::OnOffsetSceneOk);
    connect(pOffsetSceneDlg, &QDialog::rejected, this, &CPageWnd::OnOffsetSceneCancel);
    pOffsetSceneDlg->show();
    pOffsetSceneDlg->activateWindow();
}

void CPageWnd::OnOffsetSceneOk()
{
    COffsetSceneDlg* dlg = pOffsetSceneDlg;
    if (!dlg)
        return;
    CScene* scene = dlg->pScene;
    // The scene may have left this page, or the grid may show another one, since the dialog
    // opened; then nothing is copied and the dialog just closes.
    if (scene && pPage && pPage->scenes.contains(scene) && !scene->steps.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
        auto* copy = new CScene(*scene, true, true);
        copy->column = -1;
        copy->row = -1;
        pPage->scenes.append(copy);
        // The source range comes first, then the target range, each as start and end universe and
        // address. These are combo box indexes, so they count from 0.
        copy->CopyStepsContents(dlg->pFromUnivStart->currentIndex(), dlg->pFromAddrStart->currentIndex(),
                                dlg->pFromUnivEnd->currentIndex(), dlg->pFromAddrEnd->currentIndex(),
                                dlg->pToUnivStart->currentIndex(), dlg->pToAddrStart->currentIndex(),
                                dlg->pToUnivEnd->currentIndex(), dlg->pToAddrEnd->currentIndex());
        QApplication::restoreOverrideCursor();
        UpdateRects();
        update();
        m_show.mainWndFlags.modified = true;
    }
    // Reached whether or not a copy was made, so OK ends the dialog in both cases.
    OnOffsetSceneCancel();
}

void CPageWnd::OnOffsetSceneCancel()
{
    COffsetSceneDlg* dlg = pOffsetSceneDlg;
    // Without a dialog this does nothing, so CPagesWnd::UpdateShow can call it unconditionally.
    if (!dlg)
        return;
    // Cleared first: closing the dialog reports a cancel again. Deleted later: the signal
    // that ended it may still be on its way.
    pOffsetSceneDlg = nullptr;
    disconnect(dlg, nullptr, this, nullptr);
    dlg->close();
    dlg->deleteLater();
}

void CPageWnd::UpdateScene(CScene* old, CScene* replacement)
{
    // The dialog follows the replacement; with the old pointer the test in OnOffsetSceneOk would
    // no longer find the scene on the page.
    if (pOffsetSceneDlg && pOffsetSceneDlg->pScene == old)
        pOffsetSceneDlg->pScene = replacement;
}

void CPageWnd::UpdateScenePage(CScene*, CPage*)
{
    // A scene gone to another page is no longer copied on this one (OnOffsetSceneOk).
}

void CPageWnd::RemoveScene(CScene* scene)
{
    if (pOffsetSceneDlg && pOffsetSceneDlg->pScene == scene) {
        // Cleared before the close because the dialog is deleted later and must not keep a pointer
        // to a removed scene until then.
        pOffsetSceneDlg->pScene = nullptr;
        OnOffsetSceneCancel();
    }
}
