// The add-fixtures dialog opened from the fixtures window, and its working patch applied to
// the show, the plan and the windows that depend on the patch.

#include "fixtureview/FixturesWnd.h"

#include <QApplication>

#include "devices/DeviceManager.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtureview/FixturesHost.h"
#include "fixtureview/FixturesView.h"
#include "frame/EditGuard.h"
#include "frame/MainWndHost.h"
#include "patch/PatchApply.h"
#include "patch/PatchTab.h"

namespace orbena {

void CFixturesWnd::AddFixtures()
{
    const QRect* stored = m_pHost ? m_pHost->PatchDlgRect() : nullptr;
    OpenPatchDlg(m_show.fixtArray, m_show.matrices, &m_show.mainWndFlags.directOutput, stored ? *stored : QRect());
}

void CFixturesWnd::ClosePatchDlg()
{
    if (!m_pPatchDlg)
        return;
    if (QRect* stored = m_pHost ? m_pHost->PatchDlgRect() : nullptr)
        *stored = m_pPatchDlg->geometry();
    m_pPatchDlg->deleteLater();
    m_pPatchDlg = nullptr;
    m_pPatchTab = nullptr;
    EnableDialog(true);
}

void CFixturesWnd::OnPatchCancel()
{
    if (!m_pPatchDlg)
        return;
    ResetSelection();
    // The profiles edited in the dialog stay in the library as they are; nothing re-reads them.
    m_show.updatedProfiles.clear();
    ClosePatchDlg();
}

void CFixturesWnd::OnPatchOk()
{
    if (!m_pPatchTab)
        return;
    ResetSelection();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only paint and timer events: a queued click must not change the plan meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CShowPatched<CShow> show(m_show, m_show.updatedProfiles, m_show.matrices, m_show.emptyMatrices,
                             m_show.invPanTiltFixtures, m_show.hasInvPanTilt);
    ApplyPatchTab(*m_pPatchTab, show, *m_pView);

    m_show.UpdateShow(true);
    UpdateDrawLive();
    m_pView->update();
    if (m_pHost) {
        // The level windows rebuild without writing levels meanwhile.
        CEditGuard guard(m_show.locked);
        m_pHost->UpdatePresetsWnd();
        m_pHost->UpdateDmxChannelsWnd();
    }
    if (pMainWndHost && pMainWndHost->GetDeviceManager())
        pMainWndHost->GetDeviceManager()->ResetNbSaChannels();
    if (m_pHost) {
        m_pHost->ReloadCurrentSelection();
        m_pHost->Send3DPatch();
    }
    QApplication::restoreOverrideCursor();
    SetModified();
    ClosePatchDlg();
}

} // namespace orbena
