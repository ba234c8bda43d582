/*
 * Moves time-line tabs between the show's data and the controls that display one of them.
 * SetCurTab loads a tab into the ruler, the lines and the option flags, and GetCurTabParams writes
 * them back, so edits must be written back before another tab is loaded. m_shownTab remembers
 * whose markers the controls hold, because the show's buttons are linked to markers by tab and
 * index and must be unlinked before those markers go. Changing, adding or closing a tab stops
 * playback first, since the transport works on the loaded controls.
 */
#include "timeline/TimeLineWnd.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolButton>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "show/Show.h"
#include "show/TimeLineConvert.h"
#include "show/TimeMarker.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineHeader.h"
#include "timeline/TimeLineHost.h"
#include "timeline/TimeLineWords.h"
#include "timeline/TimeScaleCtrl.h"
#include "timeline/TimeScaleHeader.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBTabsWnd.h"

void CTimeLineWnd::UpdateShow()
{
    QStringList names;
    for (const CTimeLinesData& tab : qAsConst(m_show.timeShow.tabs))
        names.append(tab.name);
    CHTabsWnd* tabBar = m_pTabsWnd->m_pTabs;
    tabBar->Update(names);
    SetCurTab(m_show.timeShow.curTab, false);
    // Read again after SetCurTab, which replaces an index out of range by 0.
    if (m_show.timeShow.curTab >= 0 && m_show.timeShow.curTab < names.size())
        tabBar->m_iCurTab = m_show.timeShow.curTab;
    tabBar->UpdateTabRects();
    tabBar->update();
    if (m_show.timeShow.playing) {
        // Cleared before playback starts, so the stored request is used only once.
        m_show.timeShow.playing = false;
        Play();
    }
}

// Replaces what the controls hold without saving it: a caller that wants to keep the edits runs
// GetCurTabParams first. An empty show gets a blank tab, so there is one to load.
void CTimeLineWnd::SetCurTab(int tab, bool flag)
{
    Q_UNUSED(flag);
    CTimeShowData& timeShow = m_show.timeShow;
    if (timeShow.tabs.isEmpty())
        timeShow.tabs.append(CTimeLinesData());
    if (tab < 0 || tab >= timeShow.tabs.size())
        tab = 0;
    // The buttons pointing at the markers about to go keep their (tab, index) and lose the
    // pointer: a marker created later may take the same address.
    const QList<CTimeMarker*> old = m_pTimeScale->GetMarkers();
    // A negative m_shownTab means that no tab's links are left to clear, as after the shown tab
    // was closed.
    for (int i = 0; m_shownTab >= 0 && i < old.size(); ++i)
        m_show.UpdateMarker(nullptr, m_shownTab, i);
    timeShow.curTab = tab;
    m_shownTab = tab;
    // The event rows point at the blocks about to go.
    ReleaseUndo();

    m_pTimeScale->Release();
    m_pTimeLine->Release();
    // A reference into the tab list, so no tab may be inserted or removed until loading is done.
    const CTimeLinesData& data = timeShow.tabs.at(tab);
    m_bPlayLen = data.playLength;
    m_bLoop = data.loop;
    m_bPlayFrom = data.playFrom;
    m_bKeepPlaying = data.keepPlaying;
    m_pTimeScale->SetMarkerLock(data.lockMarker);
    // A stored length beyond the ruler's limit is cut to MAX_LENGTH; the fields below then take
    // their range from the ruler, not from the data.
    m_pTimeScale->SetTimeMax(qMin<int>(data.length, CTimeScaleCtrl::MAX_LENGTH));
    m_pTimeScale->Init(data.cursorTime, data.zoom, data.scroll);
    m_pTimeLine->SetBlockLock(data.lock);
    m_pTimeLine->moveMarker = data.moveMarker;

    const QList<CTimeMarker*> markers = TimeLineConvert::MarkersFromData(data);
    m_pTimeScale->SetMarkers(markers);
    // Links the buttons stored for this tab and index to the new marker objects, undoing the
    // unlinking above for a tab that is loaded again.
    for (int i = 0; i < markers.size(); ++i)
        m_show.UpdateMarker(markers.at(i), tab, i);
    m_pTimeLine->SetLines(TimeLineConvert::LinesFromData(data));
    m_pTimeScale->SetCurTime(data.cursorTime, false);

    UpdateOptionsMenu();
    UpdateLockTimeLineButton();
    m_pLockMarkerBtn->setChecked(data.lockMarker);
    m_pMoveMarkerBtn->setChecked(data.moveMarker);
    m_pTimeScale->UpdateShow();
    m_pTimeLine->UpdateShow();
    m_pLineHeader->UpdateRects();
    EnableBlock(false);
    EnableMarker(false);
    UpdateMarkers();
    m_pLengthEdit->setTime(m_pTimeScale->GetTimeMax());
    m_pCurTimeEdit->setRange(0, m_pTimeScale->GetTimeMax());
    m_pMarkerTimeEdit->setRange(0, m_pTimeScale->GetTimeMax());
    m_pCurTimeEdit->setTime(m_pTimeScale->GetCurTime());
    // Taken once everything is loaded, so the first edit can be undone back to the tab as it was
    // opened.
    AddUndoPoint();
    // Comes last because it may override the lock flags just taken from the tab.
    CheckMoveLock(false);
}

void CTimeLineWnd::GetCurTabParams()
{
    CTimeShowData& timeShow = m_show.timeShow;
    if (timeShow.curTab < 0 || timeShow.curTab >= timeShow.tabs.size())
        return;
    CTimeLinesData& tab = timeShow.tabs[timeShow.curTab];
    tab.playLength = m_bPlayLen;
    tab.loop = m_bLoop;
    tab.playFrom = m_bPlayFrom;
    tab.keepPlaying = m_bKeepPlaying;
    tab.length = m_pTimeScale->GetTimeMax();
    tab.cursorTime = m_pTimeScale->GetCurTime();
    tab.lockMarker = m_pTimeScale->IsMarkerLocked();
    tab.lock = m_pTimeLine->IsBlockLocked();
    tab.moveMarker = m_pTimeLine->moveMarker;
    // While the ruler is hidden, the zoom and scroll already stored are kept.
    if (m_pTimeScale->isVisible()) {
        tab.zoom = m_pTimeScale->GetZoomPos();
        tab.scroll = m_pTimeScale->GetZoomSize();
    }
    TimeLineConvert::LinesToData(m_pTimeLine->lines, tab);
    TimeLineConvert::MarkersToData(m_pTimeScale->GetMarkers(), tab);
}

// Stores the ruler's view alone and, unlike GetCurTabParams, does so whether or not the ruler is
// visible.
void CTimeLineWnd::GetCurTabZoom()
{
    CTimeShowData& timeShow = m_show.timeShow;
    if (timeShow.curTab < 0 || timeShow.curTab >= timeShow.tabs.size())
        return;
    timeShow.tabs[timeShow.curTab].zoom = m_pTimeScale->GetZoomPos();
    timeShow.tabs[timeShow.curTab].scroll = m_pTimeScale->GetZoomSize();
}

void CTimeLineWnd::AddTimeLineTab()
{
    if (m_pTabsWnd->m_pTabs->AddTab(GetOBWord(TimeLineWords::NEW), -1))
        OnTabAdded();
}

void CTimeLineWnd::OnTabChanged(int iTab)
{
    // Stopping first ends playback and recording on the old tab while its blocks still exist.
    Stop();
    GetCurTabParams();
    SetCurTab(iTab, false);
}

void CTimeLineWnd::OnTabAdded()
{
    CTimeShowData& timeShow = m_show.timeShow;
    // Follows the tab bar's choice, held between 0 and the number of tabs; the upper bound
    // appends.
    const int index = qBound(0, m_pTabsWnd->m_pTabs->m_iCurTab, timeShow.tabs.size());
    timeShow.tabs.insert(index, CTimeLinesData());
    OnTabChanged(index);
    SetModified();
}

void CTimeLineWnd::OnTabClosed(int iTab)
{
    Stop();
    CTimeShowData& timeShow = m_show.timeShow;
    // The tab shown keeps its edits when another one is closed.
    if (iTab != timeShow.curTab)
        GetCurTabParams();
    if (iTab >= 0 && iTab < timeShow.tabs.size()) {
        timeShow.tabs.removeAt(iTab);
        // The buttons of the closed tab lose their link; those of later tabs follow them.
        m_show.RemoveMarkerTab(iTab);
        // The links of a closed tab are already gone, so -1 keeps SetCurTab from clearing those of
        // the tab that took its index. If an earlier tab closes, the index moves down with the
        // links: with 3 shown, closing 1 leaves 2.
        if (iTab == m_shownTab)
            m_shownTab = -1;
        else if (iTab < m_shownTab)
            --m_shownTab;
    }
    CHTabsWnd* tabBar = m_pTabsWnd->m_pTabs;
    if (tabBar->m_iCurTab > 0) {
        tabBar->m_iCurTab = 0;
        tabBar->update();
    }
    // Closing any tab leads back to the first one. If it was the last tab left, SetCurTab makes a
    // blank one.
    timeShow.curTab = 0;
    SetCurTab(0, false);
    SetModified();
}

void CTimeLineWnd::OnTabDoubleClicked(int iTab)
{
    CTimeShowData& timeShow = m_show.timeShow;
    if (!MainWndHost().EnableAction(EA_TIMELINE_EDIT) || iTab < 0 || iTab >= timeShow.tabs.size())
        return;
    const QString name = OBGetText(this, GetOBWord(TimeLineWords::RENAME), GetOBWord(TimeLineWords::NAME), timeShow.tabs.at(iTab).name);
    // An empty answer keeps the old name.
    if (name.isEmpty())
        return;
    timeShow.tabs[iTab].name = name;
    m_pTabsWnd->m_pTabs->SetTabName(iTab, name);
    m_pTabsWnd->m_pTabs->UpdateTabRects();
    SetModified();
}

// The two tabs change places and those between stay put: dropping the first of A, B, C on the
// third gives C, B, A.
void CTimeLineWnd::OnTabDropped(int iTab1, int iTab2)
{
    QList<CTimeLinesData>& tabs = m_show.timeShow.tabs;
    if (iTab1 < 0 || iTab2 < 0 || iTab1 >= tabs.size() || iTab2 >= tabs.size())
        return;
    // A real copy, since its place in the list is overwritten on the next line.
    const CTimeLinesData first = tabs.at(iTab1);
    tabs[iTab1] = tabs.at(iTab2);
    tabs[iTab2] = first;
    m_show.timeShow.curTab = iTab2;
    SetModified();
}

void CTimeLineWnd::Import()
{
    if (m_bPlaying || m_host->IsEditMode() || !MainWndHost().EnableAction(EA_TIMELINE_EDIT))
        return;
    QString folder = QDir(m_importFolder).exists() ? m_importFolder : QDir::currentPath();
    const QString file = GetOpenFileName(this, QStringLiteral("Open project"), folder, QStringLiteral("Projects (*.xk3)"));
    if (file.isEmpty())
        return;
    m_importFolder = QFileInfo(file).absolutePath();
    // Only a clear Yes replaces. ImportTimeLine takes the opposite flag, so any other answer,
    // closing the box included, passes true.
    const bool replace = OBQuestion(this, QApplication::applicationName(), GetOBWord(TimeLineWords::REMOVE_QUESTION))
                         == QMessageBox::Yes;
    // What the tab shown holds now is the show's before the file is read: an unreadable
    // file then leaves it as it was.
    GetCurTabParams();
    m_host->ImportTimeLine(file, !replace);
    // Loads the controls from the show again, whatever the import changed.
    UpdateShow();
}

void CTimeLineWnd::Open()
{
    // No media is opened by this program; the folder name is kept for when it is.
    static const QString mediaFolder = QStringLiteral("Media");
    Q_UNUSED(mediaFolder);
}
