// Applying the patch dialog's working patch to the show, the plan and the other windows.

#include <QApplication>

#include "devices/DeviceManager.h"
#include "fixtures/Fixture.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "frame/MainWndHost.h"
#include "options/DravikIniFile.h"
#include "patch/PatchApply.h"
#include "patch/PatchTab.h"
#include "widgets/OBHelpers.h"
#include "frame/EditGuard.h"
#include "show/Group.h"
#include "show/Show.h"
#include "show/ShowHost.h"

// The dialog opens on the global group's fixtures and matrices, whichever group is current, at the
// rectangle ClosePatchDlg stored. Without settings it gets a null rectangle.
void CFixturesWnd::AddFixtures()
{
    OpenPatchDlg(m_show.globalGroup->fixtures, m_show.globalGroup->matrices, m_pDirectOutput,
                 pIniFile ? static_cast<CDravikIniFile*>(pIniFile)->m_rcPatchDlg : QRect());
}

// The common end of Cancel, OK and a refused removal. The geometry is read while the dialog still
// exists, and deleteLater keeps it alive until the event loop runs again, so a slot started by one
// of its own signals can finish first.
void CFixturesWnd::ClosePatchDlg()
{
    if (pIniFile && m_pPatchDlg)
        static_cast<CDravikIniFile*>(pIniFile)->m_rcPatchDlg = m_pPatchDlg->geometry();
    if (m_pPatchDlg)
        m_pPatchDlg->deleteLater();
    m_pPatchDlg = nullptr;
    m_pPatchTab = nullptr;
    EnableDialog(true);
}

void CFixturesWnd::OnPatchCancel()
{
    // The profiles gathered for this patch are dropped with it, so the next patch does not start
    // with them.
    m_show.newProfiles.clear();
    ClosePatchDlg();
}

void CFixturesWnd::OnPatchOk()
{
    if (!m_pPatchTab)
        return;
    SelectGroup(0);
    // The removals are tested before anything is applied. When the show refuses them, the whole
    // working patch is given up, additions included, and the show stays as it was.
    QList<CFixture*> removed = m_pPatchTab->lstRemovedFixtures;
    if (!removed.isEmpty()) {
        if (!m_show.CanRemoveFixtures(removed)) {
            ShowPlayingWarning();
            m_show.newProfiles.clear();
            ClosePatchDlg();
            return;
        }
        if (m_show.links.presetsWnd)
            m_show.links.presetsWnd->Release();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only paint and timer events: a queued click must not change the plan meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SaveCurGroupState();
    CGroup* global = m_show.globalGroup;
    CShowPatched<CShow> show(m_show, m_show.newProfiles, global->matrices, global->emptiedMatrices,
                             m_show.invertingFixtures, m_show.inverting);
    // The tab is read here and must still be open; `applied` then carries the results on to the
    // steps below.
    SPatchApplied applied = ApplyPatchTab(*m_pPatchTab, show, *m_pView);

    // The derived data, then the other windows.
    m_show.UpdateShow(true, false);
    UpdateDrawLive();
    UpdateView();
    {
        CEditGuard guard(m_show.busy);
        if (applied.planChanged && m_show.links.presetsWnd)
            m_show.links.presetsWnd->Release();
        if (m_show.links.dmxChannelsWnd)
            m_show.links.dmxChannelsWnd->UpdateShow();
    }
    if (pMainWndHost && pMainWndHost->GetDeviceManager())
        pMainWndHost->GetDeviceManager()->ResetNbSaChannels();
    QApplication::restoreOverrideCursor();

    // New fixtures become the selection. Without them, OnSelChanged reads the selection back from
    // the plan, since removed fixtures may have been part of it.
    if (applied.added.isEmpty())
        OnSelChanged();
    else
        SelectFixtures(applied.added);
    if (m_show.links.mainWnd) {
        m_show.links.mainWnd->CreateEffects(applied.profiles, applied.effectsMatrix, !applied.added.isEmpty());
        m_show.links.mainWnd->Send3DPatch();
    }
    SetModified();
    ClosePatchDlg();
}
