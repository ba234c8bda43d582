// The event list of the time-line window: docked at its right or floating, kept in step
// with the transport.

#include "timeline/TimeLineWnd.h"

#include <QSplitter>
#include <QToolButton>

#include "timeline/TimeEventDlg.h"
#include "timeline/TimeEventTable.h"
#include "timeline/TimeEventWnd.h"
#include "timeline/TimeEvents.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeScaleCtrl.h"

// The floating list wins while it is visible; otherwise the docked one is returned, even when
// hidden. Rows therefore go on being written while no list can be seen.
CTimeEventWnd* CTimeLineWnd::ShownEvents() const
{
    if (m_pEventDlg && m_pEventDlg->isVisible())
        return m_pEventDlg->events();
    return m_pEventWnd;
}

void CTimeLineWnd::ConnectEvents(CTimeEventWnd* events)
{
    connect(events, &CTimeEventWnd::play, this, &CTimeLineWnd::PlayStop);
    connect(events, &CTimeEventWnd::record, this, &CTimeLineWnd::Record);
    connect(events, &CTimeEventWnd::pause, this, &CTimeLineWnd::PausePlaying);
    connect(events, &CTimeEventWnd::lock, this, &CTimeLineWnd::OnTimeEventsLock);
    connect(events, &CTimeEventWnd::setCurTime, this, &CTimeLineWnd::OnTimeEventsTime);
    connect(events, &CTimeEventWnd::removeEvent, this, &CTimeLineWnd::OnRemoveEvent);
}

void CTimeLineWnd::ShowEventsPlaying(bool playing)
{
    ShownEvents()->SetPlaying(playing);
}

void CTimeLineWnd::ShowEventsPaused(bool paused)
{
    ShownEvents()->SetPause(paused);
}

// A negative type takes the block's rows out and leaves the undo history alone. Other types add a
// row, told whether recording is on, and then take an undo point.
void CTimeLineWnd::AddEvent(int nType, CTimeBlock* pBlock)
{
    if (nType < 0) {
        ShownEvents()->table()->RemoveBlock(pBlock);
        return;
    }
    ShownEvents()->table()->AddEvent(nType, pBlock, m_host->IsRecording());
    AddUndoPoint();
}

void CTimeLineWnd::ClearRecords()
{
    ShownEvents()->table()->Clear();
}

void CTimeLineWnd::RefreshEvents()
{
    if (!timeEventBlockList.isEmpty())
        ShownEvents()->table()->UpdateTable(true);
}

void CTimeLineWnd::ShowDockedEvents()
{
    m_pEventWnd->show();
    // A list hidden since the splitter was laid out comes back at its first width.
    QList<int> sizes = m_pSplitter->sizes();
    // Widths of 900 and 0 become 450 and 450. qMax keeps the first width from going negative when
    // the window is narrower than 450.
    if (sizes.size() == 2 && sizes.at(1) < 100) {
        const int total = sizes.at(0) + sizes.at(1);
        m_pSplitter->setSizes({qMax(0, total - 450), 450});
    }
    // ShowEventsPlaying and ShowEventsPaused reach only the list shown at the time, so a list
    // coming into view must be given the present state.
    m_pEventWnd->Refresh(m_bPlaying, m_bPaused);
}

void CTimeLineWnd::OnTimeEvents()
{
    if (m_pEventDlg && m_pEventDlg->isVisible()) {
        m_pEventDlg->close();
    } else if (m_pEventWnd->isVisible()) {
        m_pEventWnd->hide();
    } else {
        ShowDockedEvents();
    }
    // Worked out from what is visible now, because a click has already flipped the button by
    // itself.
    m_pEventsBtn->setChecked(m_pEventWnd->isVisible() || (m_pEventDlg && m_pEventDlg->isVisible()));
}

// Swaps the two places: a floating list is docked, a docked one is made to float.
void CTimeLineWnd::OnTimeEventsLock()
{
    if (m_pEventDlg && m_pEventDlg->isVisible()) {
        m_pEventDlg->close();
        ShowDockedEvents();
        // Closing the dialog rejects it, and OnCloseTimeEventsDlg then unchecks the button. The
        // docked list is now open, so the button is checked again after that.
        m_pEventsBtn->setChecked(true);
        return;
    }
    m_pEventWnd->hide();
    // The dialog is made on first use and kept as a child of the window. Its signals are connected
    // only here, so reopening it does not make a button act twice.
    if (!m_pEventDlg) {
        m_pEventDlg = new CTimeEventDlg(this);
        ConnectEvents(m_pEventDlg->events());
        connect(m_pEventDlg, &QDialog::accepted, this, &CTimeLineWnd::OnCloseTimeEventsDlg);
        connect(m_pEventDlg, &QDialog::rejected, this, &CTimeLineWnd::OnCloseTimeEventsDlg);
    }
    m_pEventDlg->show();
    m_pEventDlg->activateWindow();
    m_pEventDlg->events()->Refresh(m_bPlaying, m_bPaused);
}

void CTimeLineWnd::OnTimeEventsTime(int nTime)
{
    m_pTimeScale->SetCurTime(nTime, true);
}

void CTimeLineWnd::OnCloseTimeEventsDlg()
{
    m_pEventsBtn->setChecked(false);
}

void CTimeLineWnd::OnRemoveEvent(int nType, CTimeBlock* pBlock)
{
    // A row of type 0 is a block's start and takes the whole block with it. Any other row takes
    // only the block's end.
    if (nType == 0)
        m_pTimeLine->RemoveBlock(pBlock);
    else
        m_pTimeLine->RemoveBlockEnd(pBlock);
}

void CTimeLineWnd::DelEvent()
{
    ShownEvents()->Remove();
}
