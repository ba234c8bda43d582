/*
 * Adapts the generic strip to live command panels; the unchecked casts require every panel in the
 * strip to be a CLiveCmdWnd.
 */
#include "live/MiniCmdList.h"

#include "live/LiveCmdWnd.h"

void CMiniCmdList::AddCmd(CLiveCmdWnd* panel)
{
    AddPanel(panel, panel->GetIcon());
}

CLiveCmdWnd* CMiniCmdList::At(int i) const
{
    return static_cast<CLiveCmdWnd*>(Panel(i));
}

QString CMiniCmdList::PanelTitle(const QWidget* panel) const
{
    return static_cast<const CLiveCmdWnd*>(panel)->GetTitle();
}

int CMiniCmdList::PanelId(const QWidget* panel) const
{
    return static_cast<const CLiveCmdWnd*>(panel)->GetType();
}
