// The area tabs: selecting an area or the programs, adding an area from the add-area tab,
// removing one from its close button; and the cutting of a scene grown too long into a
// chain of scenes.

#include <QMessageBox>

#include "engine/Scene.h"
#include "frame/OBTranslate.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/ScenesTabWidget.h"
#include "mainwindow/SelectAreaDlg.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"

namespace orbena {

namespace {

// The add-area tab is the one before the programs while areas may still be added.
bool IsAddAreaTab(const CShow& show, const QTabWidget* tabs, int index)
{
    return show.areas.size() < show.nbSaAreas && index == tabs->count() - 2;
}

} // namespace

void Orbena::AddNewArea(int index)
{
    show.mainWndFlags.updating = true;
    show.CreateArea();
    AddScenesTab(index);
    UpdateTabsIcons(index);
    show.mainWndFlags.updating = false;
    pScenesTabWidget->setCurrentIndex(index);
}

void Orbena::OnTabSceneChanged(int index)
{
    if (show.mainWndFlags.updating || show.mainWndFlags.fileBusy)
        return;
    if (IsAddAreaTab(show, pScenesTabWidget, index)) {
        AddNewArea(index);
        if (index < NbAreaTabs())
            pScenesWnds[index]->EditAreas();
        return;
    }
    UpdateCurTab(index);
}

void Orbena::UpdateCurTab(int index)
{
    SMainWndFlags& flags = show.mainWndFlags;
    if (index == pScenesTabWidget->count() - 1) {
        flags.programsMode = true;
        pPresetsWnd->ShowActivMode();
        pChannelsWnd->ShowActivMode();
        pProgramsWnd->OnSelChanged();
        UpdateSelection();
    } else if (index >= 0 && index < NbAreaTabs()) {
        flags.curArea = index;
        flags.programsMode = false;
        pPresetsWnd->HideActivMode();
        pChannelsWnd->HideActivMode();
        pScenesWnds[index]->OnSelChanged();
        UpdateSelection();
    }
}

void Orbena::SetCurTab(int index)
{
    if (index < 0 || index == pScenesTabWidget->currentIndex() || IsAddAreaTab(show, pScenesTabWidget, index))
        return;
    pScenesTabWidget->setCurrentIndex(index);
}

void Orbena::OnTabSceneRemoved(int index)
{
    SMainWndFlags& flags = show.mainWndFlags;
    if (flags.updating || show.playing || show.NbAreasInUse() < 2 || index < 0 || index >= NbAreaTabs())
        return;
    if (OBQuestion(this, GetOBWord(71), GetOBWord(43) + QStringLiteral(" ?")) != QMessageBox::Yes)
        return;

    if (!show.areas[index].isEmpty()) {
        CSelectAreaDlg dlg(index, show.NbAreasInUse(), this);
        dlg.setWindowModality(Qt::ApplicationModal);
        dlg.show();
        dlg.activateWindow();
        if (RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted) {
            const int target = dlg.GetSelectedArea();
            show.MoveAreaScenes(index, target);
            pScenesWnds[target]->UpdateShow(false);
        }
    }

    flags.updating = true;
    // An area not shown so far (a show with more areas than tabs) moves into the tabs.
    const bool keepWindows = show.areas.size() > show.nbSaAreas;
    show.RemoveArea(index);
    RemoveScenesTab(index, keepWindows, true);
    UpdateTabsIcons(index);
    flags.updating = false;
    if (pScenesTabWidget->currentIndex() == 0)
        UpdateCurTab(0);
    else
        pScenesTabWidget->setCurrentIndex(0);
    SetModified();
}

bool Orbena::SplitScene(CScene* scene)
{
    if (!scene || scene->steps.size() <= MAX_SCENE_STEPS)
        return false;
    const bool programs = show.mainWndFlags.programsMode;
    const int area = show.mainWndFlags.curArea;
    if (!programs && (area < 0 || area >= show.areas.size()))
        return false;
    const QList<CScene*>& list = programs ? show.programs : show.areas.at(area);
    const int index = list.indexOf(scene);
    if (index < 0)
        return false;

    // How the scene ended: the last piece ends the same way.
    const short loops = scene->loops;
    const int jumpMode = scene->jumpMode;
    CScene* const jumpTarget = scene->jumpScene;

    const int pieces = (scene->steps.size() + MAX_SCENE_STEPS - 1) / MAX_SCENE_STEPS - 1;
    QList<CScene*> chain{scene};
    for (int k = 1; k <= pieces; ++k) {
        auto* piece = new CScene(scene->name + QStringLiteral(".%1").arg(k), programs ? -1 : area, programs);
        if (programs)
            show.AddProgram(index + k, piece);
        else
            show.AddScene(area, index + k, piece);
        const auto from = scene->steps.begin() + MAX_SCENE_STEPS;
        const auto to = from + std::min<int>(MAX_SCENE_STEPS, scene->steps.size() - MAX_SCENE_STEPS);
        for (auto it = from; it != to; ++it)
            piece->steps.append(*it);
        scene->steps.erase(from, to);
        piece->UpdateLen();
        scene->UpdateLen();
        chain << piece;
    }
    // The moved steps are no longer the scene's to select or to show as current.
    scene->selSteps.clear();
    if (!scene->steps.contains(scene->curStep)) {
        scene->curStep = scene->steps.value(0);
        scene->curStepIndex = 0;
    }

    for (int i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->loops = 1;
        chain[i]->jumpMode = 3;
        chain[i]->jumpScene = chain[i + 1];
        chain[i]->jumpIndex = index + i + 1;
    }
    CScene* last = chain.last();
    last->loops = loops;
    last->jumpMode = jumpMode;
    last->jumpScene = jumpTarget;
    // Read after the pieces went in: the target may have moved behind them.
    last->jumpIndex = jumpTarget ? list.indexOf(jumpTarget) : -1;

    show.SetCurScene(scene);
    return true;
}

} // namespace orbena
