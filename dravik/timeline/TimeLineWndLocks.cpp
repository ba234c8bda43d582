// The block lock, the marker lock and blocks-follow-markers: three flags of the tab shown,
// each toggled under the edition lock, and forced on while the settings lock time-line
// editing.

#include "timeline/TimeLineWnd.h"

#include <QToolButton>

#include "frame/MainWndHost.h"
#include "options/DravikIniFile.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeScaleCtrl.h"

void CTimeLineWnd::UpdateLockTimeLineButton()
{
    const bool locked = m_pTimeLine->IsBlockLocked();
    m_pLockBtn->setIcon(TimeLineSkin::Icon24(locked ? TimeLineSkin::I_LOCKED : TimeLineSkin::I_UNLOCKED));
    m_pLockBtn->setChecked(locked);
}

void CTimeLineWnd::OnTimeLineMoveLock()
{
    // Remembered before the edition lock is asked, because asking can itself release the block
    // lock.
    const bool before = m_pTimeLine->IsBlockLocked();
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT)) {
        // The click has flipped the button already, so a refusal must put it back.
        UpdateLockTimeLineButton();
        return;
    }
    // Giving the password has released the lock already (CheckMoveLock): that is the
    // user's unlocking, not a second toggle.
    if (m_pTimeLine->IsBlockLocked() == before) {
        m_pTimeLine->SetBlockLock(!before);
        // The old lock state is the new state of the fields: a block lock that was on is now off,
        // and its time fields open.
        EnableBlockTimeEdit(before);
        SetModified();
    }
    UpdateLockTimeLineButton();
}

void CTimeLineWnd::OnTimeLineLockMarkerOpt()
{
    const bool before = m_pTimeScale->IsMarkerLocked();
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT)) {
        m_pLockMarkerBtn->setChecked(before);
        return;
    }
    // As with the block lock, toggled only when asking did not already change it. LockMarkers
    // takes no value, so the result is read back for the fields and the button.
    if (m_pTimeScale->IsMarkerLocked() == before) {
        m_pTimeScale->LockMarkers();
        EnableMarkerTimeEdit(!m_pTimeScale->IsMarkerLocked());
        SetModified();
    }
    m_pLockMarkerBtn->setChecked(m_pTimeScale->IsMarkerLocked());
}

void CTimeLineWnd::OnTimeLineMoveMarkerOpt()
{
    if (MainWndHost().EnableAction(EA_TIMELINE_EDIT)) {
        // CheckMoveLock does not touch this flag, so asking the edition lock needs no comparison
        // before and after.
        m_pTimeLine->moveMarker = !m_pTimeLine->moveMarker;
        SetModified();
    }
    m_pMoveMarkerBtn->setChecked(m_pTimeLine->moveMarker);
}

// With true, both locks and their time fields are opened. With false, they are closed if the
// settings say so. SetCurTab calls it that way after loading a tab, so the settings override the
// locks stored in it.
void CTimeLineWnd::CheckMoveLock(bool unlock)
{
    if (unlock) {
        m_pTimeLine->SetBlockLock(false);
        UpdateLockTimeLineButton();
        EnableBlockTimeEdit(true);
        m_pTimeScale->SetMarkerLock(false);
        m_pLockMarkerBtn->setChecked(false);
        EnableMarkerTimeEdit(true);
        return;
    }
    const CDravikIniFile* settings = Settings();
    // The array is indexed by the action's number less one. Without settings, or with editing not
    // locked there, the tab's own flags stand.
    if (!settings || !settings->m_bLock[EA_TIMELINE_EDIT - 1])
        return;
    if (!m_pTimeLine->IsBlockLocked()) {
        m_pTimeLine->SetBlockLock(true);
        UpdateLockTimeLineButton();
        EnableBlockTimeEdit(false);
    }
    if (!m_pTimeScale->IsMarkerLocked()) {
        m_pTimeScale->SetMarkerLock(true);
        m_pLockMarkerBtn->setChecked(true);
        EnableMarkerTimeEdit(false);
    }
}
