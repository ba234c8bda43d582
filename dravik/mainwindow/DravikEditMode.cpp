// DMX edit mode (a scene or effect is edited in the pages window), the editors' DMX
// toggle, the effect-channel mode, the live-levels question, and the closing of the DMX
// levels monitor and the stand-alone window.

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

#include "devices/DmxThread.h"
#include "fixtures/OBChannel.h"
#include "frame/OBTranslate.h"
#include "mainwindow/DefaultEffects.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikFadersHost.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "presets/DravikDmxLevelsDlg.h"
#include "widgets/OBMessageBox.h"

void Dravik::SetEditMode(bool bEdit, bool bRelease)
{
    if (bEditMode == bEdit)
        return;
    bEditMode = bEdit;
    // Replacing or importing the project, or the bindings, under the editor would pull the
    // edited scene from under it.
    for (QAction* action : {actNew, actOpen, actImportPatch, actImportScenes, actOpenTriggers, actSaveTriggers,
                            actResetTriggers})
        if (action)
            action->setEnabled(!bEdit);
    if (pMenuFile)
        pMenuFile->setEnabled(!bEdit);
    if (!show.editScene || !show.editScene->IsEffect()) {
        if (show.links.fadingWnd)
            show.links.fadingWnd->SetEditMode(bEdit);
        if (show.links.timeLineWnd)
            show.links.timeLineWnd->SetEditMode(bEdit);
    }
    // Stand-alone buttons would start scenes under the editor.
    if (pDmxThread)
        pDmxThread->SetEditMode(bEdit);
    if (!bEdit) {
        show.editScene = nullptr;
        show.ResetDmxLevels();
        show.ReleaseEditChannels();
        show.UpdateDmxLevels(false);
        UpdateActivChannels();
        show.mainWndFlags.modified = true;
        return;
    }
    if (iniFile.m_bEditDmxPrev)
        iniFile.m_bEnableDmx = show.EnableEditDmx();
    if (bRelease) {
        show.ReleaseEditChannels();
        UpdateActivChannels();
    }
}

void Dravik::EnableEditDmx()
{
    iniFile.m_bEditDmxPrev = iniFile.m_bEnableDmx;
    iniFile.m_bEnableDmx = !iniFile.m_bEnableDmx;
    if (!show.playing)
        show.UpdateFixtViewLevels();
}

// The undo list is the scene editor's; the show's level edits reach it only while its steps
// are shown, since a mask edit changes no step.
void Dravik::ResetUndoType()
{
    if (pPagesWnd && pPagesWnd->pEditSceneWnd)
        pPagesWnd->pEditSceneWnd->ResetUndoType();
}

void Dravik::AddUndoPoint(int kind, const QString& text)
{
    if (pPagesWnd && pPagesWnd->pEditSceneWnd && pPagesWnd->iEditMode == CPagesWnd::EDIT_STEPS)
        pPagesWnd->pEditSceneWnd->AddUndoPoint(kind, text);
}

void Dravik::RestoreEffectMode()
{
    show.ResetFxChannels();
    if (ISelPresetsWnd* panel = show.links.SelPresetsWnd())
        panel->RestoreEffectMode();
    if (show.links.dmxChannelsWnd)
        show.links.dmxChannelsWnd->RestoreEffectMode();
    UpdateActivChannels();
}

void Dravik::EnableChannelEffect(const COBChannel* pChannel, bool* bFlags, bool& bAny)
{
    if (!pChannel || !bFlags)
        return;
    for (int i = 0; i < NB_CHANNEL_EFFECTS; ++i)
        if (pChannel->type == CHANNEL_EFFECT_TYPES[i]) {
            bFlags[i] = true;
            bAny = true;
            return;
        }
}

bool Dravik::AddLiveLevels()
{
    if (!show.HasLiveChannels())
        return false;
    return OBQuestion(this, QCoreApplication::applicationName(), GetOBWord(438)) == QMessageBox::Yes;
}

void Dravik::DmxLevels()
{
    if (bDmxLevelsWnd && pDmxLevelsDlg) {
        pDmxLevelsDlg->Close();
        return;
    }
    if (!pDmxLevelsDlg) {
        auto* dlg = new CDravikDmxLevelsDlg(show, std::make_unique<CDravikFadersHost>(*this), iniFile.m_iNbDmxRows, this);
        connect(dlg, &CDMXLevelsDlg::closed, this, &Dravik::CloseDmxLevelsWnd);
        pDmxLevelsDlg = dlg;
    }
    // A monitor handed in from elsewhere has no window of its own to show.
    if (auto* dlg = dynamic_cast<CDMXLevelsDlg*>(pDmxLevelsDlg)) {
        const QRect& saved = dlg->m_rectGeometry;
        if (saved.left() <= saved.right() && saved.top() <= saved.bottom())
            dlg->setGeometry(saved);
        dlg->show();
        dlg->Update(true);
    }
    bDmxLevelsWnd = true;
    if (actDmxLevels)
        actDmxLevels->setChecked(true);
}

void Dravik::CloseDmxLevelsWnd()
{
    bDmxLevelsWnd = false;
    if (actDmxLevels)
        actDmxLevels->setChecked(false);
}

void Dravik::CloseStandAloneWnd()
{
    // The interfaces never stay in stand-alone mode behind a closed window.
    if (pStandAloneDlg && pStandAloneDlg->SaMode())
        pStandAloneDlg->SwitchSaMode();
    show.mainWndFlags.standAloneWnd = false;
    if (actStandAlone)
        actStandAlone->setChecked(false);
}
