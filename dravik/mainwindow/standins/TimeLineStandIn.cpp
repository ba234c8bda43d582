/*
 * Keeps just enough of a time line to list, add and fill the lines of the show's current tab. The
 * data lives in the show, not here: the methods look the tab up through CurTab() on every call and
 * do nothing, or return an empty answer, when there is none.
 */
#include "mainwindow/standins/TimeLineStandIn.h"

#include "playback/Scene.h"
#include "show/Show.h"

CTimeLineStandIn::CTimeLineStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Time line"), parent), m_show(show)
{
    m_timeLineWndLink.Install(show.links.lifetime, show.links.timeLineWnd, static_cast<ITimeLineWnd*>(this));
    m_timeLineCtrlLink.Install(show.links.lifetime, show.links.timeLineCtrl, static_cast<ITimeLineCtrl*>(this));
}

CTimeLinesData* CTimeLineStandIn::CurTab() const
{
    // Const method, writable result: m_show is a reference, so AddLine and DropScene can change
    // the tab through the returned pointer.
    QList<CTimeLinesData>& tabs = m_show.timeShow.tabs;
    const int tab = m_show.timeShow.curTab;
    return tab >= 0 && tab < tabs.size() ? &tabs[tab] : nullptr;
}

int CTimeLineStandIn::GetNbLines() const
{
    const CTimeLinesData* tab = CurTab();
    return tab ? tab->lines.size() : 0;
}

QString CTimeLineStandIn::GetLineName(int line) const
{
    const CTimeLinesData* tab = CurTab();
    return tab && line >= 0 && line < tab->lines.size() ? tab->lines.at(line).name : QString();
}

int CTimeLineStandIn::GetLineType(int line) const
{
    const CTimeLinesData* tab = CurTab();
    return tab && line >= 0 && line < tab->lines.size() ? tab->lines.at(line).type : -1;
}

void CTimeLineStandIn::AddLine(int index)
{
    CTimeLinesData* tab = CurTab();
    // An index equal to the size is valid and appends: with 3 lines, 0 to 3 are accepted.
    if (!tab || index < 0 || index > tab->lines.size())
        return;
    CTimeLineData line;
    line.name = QStringLiteral("New");
    tab->lines.insert(index, line);
}

void CTimeLineStandIn::DropScene(CPage* page, CScene* scene, int line, int time)
{
    CTimeLinesData* tab = CurTab();
    if (!tab || !scene || line < 0 || line >= tab->lines.size() || tab->lines.at(line).type != CTimeLineData::TYPE_SCENE)
        return;
    CTimeBlockData block;
    // A negative time means "at the cursor": with time -1, cursor 500 and a pass of 2000, the
    // block runs from 500 to 2500.
    block.start = time >= 0 ? time : tab->cursorTime;
    block.length = scene->singlePassLen;
    block.stop = block.start + block.length;
    block.page = page;
    block.scene = scene;
    tab->lines[line].blocks.append(block);
}
